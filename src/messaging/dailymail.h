#pragma once
// The daily attendance e-mail: the day's list (EMailYoklamaClick) and the list of persons
// absent all day (EMailTamClick), printed as page pictures YOKLAMA_1.jpg … in the e-mail work
// folder and mailed over SMTP to the settings row's recipients; and the 1 s timer rule that
// sends the day's list once a day, at or after the set time, on the server.
#include "messaging/smtpmail.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

class QWidget;

namespace report {
class ReportDocument;
}

namespace dailymail {

// What one tick of the timer looks at.
struct TickState {
    QString machineRole;    // dm->MachineRole
    QString tel1;           // the settings row's TEL1 ("Ofline": no automatic mail)
    QString recipient1;     // GONADRES1
    QTime mailTime;         // MAILSAAT; empty or 00:00:00: off
    int absentSmsOpen = 0;  // dm->AbsentSmsOpen
    QDateTime now;
    QDate lastSent;         // the date marked as sent (configuration "mail/lastSent")
    bool busy = false;      // a send, or its message box, is open
    QDateTime retryAt;      // after a failed send: not before this (invalid: no failure)
};

// True when the day's list is due: on the server, online, with a first recipient and a set
// time that has come today, the absent-student SMS screen closed, today not marked as sent,
// nothing else sending, and a failed send of today 15 minutes behind.
bool mailDue(const TickState& s);

// Minutes between two tries after a failed automatic send.
constexpr int kRetryMinutes = 15;

// The date marked as sent, and marking it (written to the configuration file at once).
QDate lastSentDate();
void markSent(const QDate& day);

enum class MailKind { DailyList, AbsentList };

// Subject, the body's first words and the success message of a kind.
QString subjectOf(MailKind kind);
QString successText(MailKind kind);

// Deletes the pages of an earlier mail (YOKLAMA_*.jpg, nothing else) in the folder and makes
// the folder when it is missing.
void cleanUp(const QString& folder);
// Writes one JPEG per page, YOKLAMA_1.jpg, YOKLAMA_2.jpg, …; an empty list writes none.
// Returns the files in page order; on failure an empty list and *error.
QStringList writePages(const report::ReportDocument& doc, const QString& folder, QString* error);

struct SendOutcome {
    bool ok = false;
    QString error;          // why nothing went out (never holds the password)
    int pages = 0;          // attached pages
};

// Why the company screen's mail fields cannot make a mail (empty when they can): the title
// (UNVANI, the sender's and recipients' name) holds a line break, the sender KULLANICI is
// empty or not an address, both recipients are empty, or one is not an address.
QString refusedSettings(const QString& title, const QString& sender, const QString& to1, const QString& to2);

// Runs one mail of the kind now: clean-up, the daily report for today (and, for the absent
// list, the roll call of today with no filter), the pages, the mail to GONADRES1 and
// GONADRES2 (left out when empty) with the account KULLANICI / PAROLA of the settings row.
// Database errors are caught and said in the outcome.
SendOutcome sendListMail(MailKind kind, const SmtpSettings& smtp);

// The timer and the two commands of the main window. Only one send runs at a time: a tick
// while a send or its box is open starts nothing.
class DailyMail {
public:
    DailyMail();
    // Replaced by tests: the send itself, the clock and where the messages go.
    std::function<SendOutcome(MailKind)> send;
    std::function<QDateTime()> clock;
    std::function<void(QWidget* window, const QString& text)> statusText;   // the status bar

    // One tick of the 1 s timer; window is the main window (its status bar says a failure).
    void tick(QWidget* window);
    // The commands: clean-up, then the mail; the result is said in a message box.
    void command(MailKind kind, QWidget* parent);

    bool busy() const { return busy_; }
    QDateTime retryAt() const { return retryAt_; }

private:
    bool busy_ = false;
    QDateTime retryAt_;
};

// The one instance the main window's hooks use.
DailyMail& dailyMail();

// Hangs the timer and the two commands on the main window's hooks (mailTick, mailCommand1
// for the day's list, mailCommand2 for the absent list). Hooks is the main window's hook set;
// its functions take the window.
template <class Hooks>
void installDailyMailHooks(Hooks& hooks)
{
    hooks.mailTick = [](auto& window) { dailyMail().tick(&window); };
    hooks.mailCommand1 = [](auto& window) { dailyMail().command(MailKind::DailyList, &window); };
    hooks.mailCommand2 = [](auto& window) { dailyMail().command(MailKind::AbsentList, &window); };
}

} // namespace dailymail
