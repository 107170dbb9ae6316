#pragma once
#include "smsgateway.h"

#include <QDate>
#include <QString>
#include <QTime>

// The entry and exit SMS after a downloaded pass: the person's own mobile number is texted
// that the entry or exit was recorded, signed with the company title. Only the "Cmfcell"
// gateway kind sends them, and only for SMACKBIO terminals in slots 2 to 8.

// The movement an entry or exit SMS is about, as the download wrote it.
struct SmsMovement {
    QString kind;         // ISLEMTIPI: "Giriş" or "Çıkış"
    QString displayName;  // PERADSOYAD
    QString phone;        // PERCEPTEL, used exactly as stored
    QDate date;           // TARIH
    QTime time;           // SAAT
    int slot = 0;         // terminal slot (BAGLANTI.SIRA)
};

enum class PassDirection { Entry, Exit };

// What a hook did.
enum class PassSmsOutcome {
    NotDue,  // a condition was not met: nothing was sent
    Sent,    // the gateway answered with success
    Failed,  // the request went out but failed (no connection, time-out, HTTP error, no address)
};

// ---- rules -----------------------------------------------------------------------------

inline const QString kEntryKind = QStringLiteral("Giriş");
inline const QString kExitKind = QStringLiteral("Çıkış");

// display name + " personelimiz giriş yapmıştır. Bilginize. " + company title (exit: "çıkış").
QString passSmsText(PassDirection direction, const QString& displayName, const QString& companyTitle);

// True when the SMS of direction goes out: the settings switch (KOOPERATIF.GIRIS or CIKIS)
// is "True", the movement is of that kind, it came from slot 2 to 8, and the sending account
// (first SMSCONNECT row) is of kind "Cmfcell" (an empty kind means no account).
bool passSmsDue(PassDirection direction, const QString& switchValue, const SmsMovement& movement,
                const QString& accountKind);

// ---- hooks -----------------------------------------------------------------------------

// The entry SMS for movement: reads the settings row (GIRIS, UNVANI) and the first account
// row, and when due sends the MainmsgBody request to the "Cmfcell" gateway. The gateway's
// answer text goes to *reply when given (empty when none came). Database errors throw DbError.
PassSmsOutcome btngirisClick(const SmsMovement& movement, QString* reply = nullptr);
// The exit twin (CIKIS, "Çıkış").
PassSmsOutcome btncikisClick(const SmsMovement& movement, QString* reply = nullptr);
// Both in one: the entry hook for an entry, the exit hook for an exit.
PassSmsOutcome sendPassSms(const SmsMovement& movement, QString* reply = nullptr);

// The movement row SIRAKOD of ISLEM as the hooks need it; slot is the terminal slot it came
// from (the row does not hold it). An unknown row gives a movement of no kind (never due).
SmsMovement movementFromRow(qint64 sirakod, int slot);
