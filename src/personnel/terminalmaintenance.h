#pragma once
#include "devices/terminalrows.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// The frame of the terminal maintenance screens: a heading, the terminal list (and, where the
// screen needs them, the person list and a second terminal list), the masked "Şifre Onayı",
// a status line and the bar with the screen's command, "Kapat" and "Rapor Al". The command
// first checks the operator access code, then runs the screen's work. Each screen makes its
// own reader controls and closes every link it opened, also after a failure.
class TerminalMaintenance : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString caption;
        QString heading;
        QString explanation;     // a line under the heading (may be empty)
        QString terminalLabel;   // the label of the terminal list
        QString status;          // the status line at start
        QString command;         // the bar command
        QString confirmation;    // the "Tebrikler" box after a right code (empty: none)
        bool person = false;     // "Kişi Seçiniz": a list of the cards
        bool target = false;     // "Aktarılacak Cihazı Seçiniz": a second terminal list
        bool codeEndsProgram = true;  // a wrong code ends the program (else it is refused)
    };
    TerminalMaintenance(const Texts& texts, QWidget* parent = nullptr);

    // What the person picks and types.
    void chooseTerminal(int slot);          // 0: none
    void chooseTarget(int slot);
    void setPersonText(const QString& enrolNo);
    void setCode(const QString& code);
    QString statusText() const;

    // The bar command: the code check, the confirmation, then the screen's work.
    void runCommand();

protected:
    virtual void work() = 0;
    std::optional<TerminalRow> chosenTerminal() const;
    std::optional<TerminalRow> chosenTarget() const;
    QString personText() const;
    void setStatus(const QString& text);

    std::vector<TerminalRow> terminals_;

private:
    std::optional<TerminalRow> rowOf(const QComboBox* box) const;
    Texts texts_;
    QComboBox* terminal_ = nullptr;
    QComboBox* target_ = nullptr;
    QComboBox* person_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* status_ = nullptr;
};

// The machine number of a terminal row (MAKINENO; its slot when empty).
int machineOf(const TerminalRow& row);
// The port of a SMACKBIO link (IPPORT; 5005 when it does not read).
int smackbioPort(const TerminalRow& row);
// True for the ZK fingerprint reader kinds ("Parmak İzi Okuyucu", also with a plain I).
bool isFingerprintReader(const QString& readerKind);
