#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// One row of the terminal table BAGLANTI as read from the database.
struct TerminalRow {
    int sira = 0;            // slot
    int cihazNo = 0;
    QString cihazAdi;        // name, copied into every downloaded movement
    QString bagTip;          // "Ethernet", "Comm Port", "USB"
    QString ipAdres;         // address or "COMn"
    QString ipPort;
    QVariant makineNo;
    QString portNo;          // reader kind
    QVariant baudRate;
    QString aciklama;        // connection status
    QString durumu;          // direction
    QString password;        // brand
    QString kapiAdi;
};

// Every terminal row in slot order.
std::vector<TerminalRow> readTerminalRows();
// The first row of a slot.
std::optional<TerminalRow> terminalRowOfSlot(int sira);
