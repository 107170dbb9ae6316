/*
 * Renders the day's attendance list to JPEG pages and mails them to the addresses in the settings
 * row, either by timer or by command. On the timer path, tick collects the current values, mailDue
 * decides on them alone, and the outcome either marks the day as sent or sets a retry time. The
 * command path skips that decision and reports its result in a message box. Both paths share one
 * busy mark, so a second send cannot start while one is running.
 */
#include "dailymail.h"

#include "data/config.h"
#include "data/failures.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "messaging/maillayouts.h"
#include "reports/reportcompany.h"
#include "reports/reportrenderer.h"
#include "timekeeping/dailyreport.h"
#include "timekeeping/rollcallrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace dailymail {

namespace {

// Resolution of the mailed page pictures.
constexpr double kPageDpi = 110;
constexpr int kJpegQuality = 85;

// Renaming this key would lose the stored day, and a mail already sent today would go out again.
const QString kLastSentKey = QStringLiteral("mail/lastSent");

// Clears the busy mark however the send ends.
struct BusyMark {
    // The mark holds until the caller's scope ends, so it also covers the message box shown after
    // the send. The referenced flag must outlive this object.
    explicit BusyMark(bool& b) : busy(b) { busy = true; }
    ~BusyMark() { busy = false; }
    bool& busy;
};

// The trailing space is needed because sendListMail appends the company title directly to this
// text.
QString bodyStart(MailKind kind)
{
    return kind == MailKind::DailyList ? QStringLiteral("Personel Günlük Yoklama Listesi ektedir. Bilginize. ")
                                       : QStringLiteral("Tam Gün Gelmeyen Personellerin Listesi ektedir. Bilginize. ");
}

} // namespace

// Works only on the values passed in. With a mail time of 09:00 and yesterday as the last day
// sent, 08:59:59 gives false and 09:00:00 gives true. A server started at 15:00 still sends, as
// the time is a lower bound and not an exact moment.
bool mailDue(const TickState& s)
{
    if (s.busy) return false;
    if (s.machineRole != QLatin1String("server")) return false;
    if (s.tel1 == QLatin1String("Ofline")) return false;
    if (s.recipient1.trimmed().isEmpty()) return false;
    // Midnight counts as no time set, so a mail cannot be scheduled for 00:00.
    if (!s.mailTime.isValid() || s.mailTime == QTime(0, 0)) return false;
    if (s.absentSmsOpen != 0) return false;
    if (!s.now.isValid()) return false;
    // Once a day: the mark is set only after the server took the mail, so a missed second
    // loses nothing and a restart sends nothing twice.
    if (s.lastSent == s.now.date()) return false;
    if (s.now.time() < s.mailTime) return false;
    if (s.retryAt.isValid() && s.now < s.retryAt) return false;
    return true;
}

QDate lastSentDate()
{
    // A missing or unreadable entry gives an invalid date, which equals no real day, so the mail
    // counts as not yet sent.
    return QDate::fromString(Config::instance().get(kLastSentKey).toString(), Qt::ISODate);
}

void markSent(const QDate& day)
{
    // Must stay in the format that lastSentDate parses.
    Config::instance().set(kLastSentKey, day.toString(Qt::ISODate));
    Config::instance().save();
}

QString subjectOf(MailKind kind)
{
    return kind == MailKind::DailyList ? QStringLiteral("Personel Günlük Yoklama Listesi")
                                       : QStringLiteral("Tam Gün Gelmeyen Personellerin Listesi");
}

QString successText(MailKind kind)
{
    return kind == MailKind::DailyList ? QStringLiteral("Personel Günlük Yoklama Listesi E-Mail Adresi Gönderilmiştir!")
                                       : QStringLiteral("Tam Gün Gelmeyen Personeller E-Mail Gönderilmiştir!");
}

void cleanUp(const QString& folder)
{
    QDir dir(folder);
    if (dir.exists()) {
        // Only the pages of an earlier mail: whatever else the folder holds stays.
        const QStringList old = dir.entryList({QStringLiteral("YOKLAMA_*.jpg")}, QDir::Files | QDir::System | QDir::Hidden);
        for (const QString& name : old) QFile::remove(dir.filePath(name));
    }
    QDir().mkpath(folder);
}

// Returns the files in page order, numbered from 1. An empty document gives an empty list and
// leaves the error untouched, so callers must test the error text and not the list to detect a
// failure. The name pattern has to match the one cleanUp deletes.
QStringList writePages(const report::ReportDocument& doc, const QString& folder, QString* error)
{
    QStringList files;
    if (doc.isEmpty()) return files;
    const report::ReportRenderer renderer(doc);
    for (int page = 0; page < renderer.pageCount(); ++page) {
        const QString file = QDir(folder).filePath(QStringLiteral("YOKLAMA_%1.jpg").arg(page + 1));
        if (!renderer.pageImage(page, kPageDpi).save(file, "JPEG", kJpegQuality)) {
            if (error) *error = QStringLiteral("Sayfa resmi yazılamadı: ") + file;
            return {};
        }
        files << file;
    }
    return files;
}

// Returns the first fault found, or an empty text when the mail may go out. Sender and recipients
// are expected already trimmed, since a lone space would otherwise not count as empty.
QString refusedSettings(const QString& title, const QString& sender, const QString& to1, const QString& to2)
{
    // The settings of the mail are kept on the company screen; say which of its fields is at
    // fault, as the person sees it there.
    const auto field = [](const QString& caption, const QString& what) {
        // Both values are filled in by one call, so a "%2" typed into a setting is shown as it is
        // and not replaced.
        return QStringLiteral("Firma Tanim ekranındaki \"%1\" %2; e-posta gönderilemedi.").arg(caption, what);
    };
    const auto notAddress = [](const QString& value) {
        // Line breaks are taken out of the quoted value so that the message stays on one line.
        return QStringLiteral("geçerli bir e-posta adresi değil (\"%1\")").arg(QString(value).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r')));
    };
    // The title becomes the display name of the sender and the recipients, where a line break
    // would split the mail header.
    if (!isSafeHeaderText(title)) return field(QStringLiteral("Firma Adi"), QStringLiteral("bir satır sonu içeriyor"));
    if (sender.isEmpty()) return field(QStringLiteral("Kullanici"), QStringLiteral("(gönderen e-posta adresi) boş"));
    if (!isMailAddress(sender)) return field(QStringLiteral("Kullanici"), notAddress(sender));
    if (to1.isEmpty() && to2.isEmpty())
        return QStringLiteral("Firma Tanim ekranındaki \"Gönderilecek Adres 1\" ve \"Gönderilecek Adres 2\" boş; e-posta "
                              "gönderilemedi.");
    if (!to1.isEmpty() && !isMailAddress(to1)) return field(QStringLiteral("Gönderilecek Adres 1"), notAddress(to1));
    if (!to2.isEmpty() && !isMailAddress(to2)) return field(QStringLiteral("Gönderilecek Adres 2"), notAddress(to2));
    return {};
}

// Every failure handled here comes back as text in the outcome, including exceptions from the
// database or the report, so callers need no handler for those. The folder is emptied before the
// pages are written; otherwise pages of a longer earlier list would remain beside the new ones.
SendOutcome sendListMail(MailKind kind, const SmtpSettings& smtp)
{
    SendOutcome out;
    try {
        const QString folder = paths::emailFolder();
        cleanUp(folder);
        const QDate today = QDate::currentDate();
        // Runs for both kinds of mail, so a refusal here also stops the absent list.
        const reportrun::RunResult built = reportrun::BuildDailyReport(today);
        if (!built.refused.isEmpty()) {
            out.error = built.refused;
            return out;
        }
        report::ReportDocument doc;
        if (kind == MailKind::DailyList) {
            doc = maillayouts::dailyList(recordkit::fetchAll(QStringLiteral("SELECT * FROM PERSONELRAPORLARI ORDER BY PERPARMAKIZINO")),
                                         today);
        } else {
            // Fresh figures: today's roll call first, with no filter and the usual window.
            rollcall::RunOptions o;
            o.day = today;
            rollcall::runRollCall(o);
            doc = maillayouts::absentList(recordkit::fetchAll(
                QStringLiteral("SELECT * FROM PERSONELDURUM WHERE DURUM = ? ORDER BY PERSONELNO, ADI, SOYADI"),
                {QStringLiteral("Tam Gün Gelmedi")}));
        }
        report::applyCompany(doc);
        QString error;
        const QStringList pages = writePages(doc, folder, &error);
        if (!error.isEmpty()) {
            out.error = error;
            return out;
        }

        dm->IBkoop.open();
        const QString user = dm->IBkoop.text(QStringLiteral("KULLANICI")).trimmed();
        const QString title = dm->IBkoop.text(QStringLiteral("UNVANI"));
        const QString to1 = dm->IBkoop.text(QStringLiteral("GONADRES1")).trimmed();
        const QString to2 = dm->IBkoop.text(QStringLiteral("GONADRES2")).trimmed();
        if (const QString refused = refusedSettings(title, user, to1, to2); !refused.isEmpty()) {
            out.error = refused;
            return out;
        }
        MailMessage m;
        m.from = {title, user};
        // One of the two addresses may be empty here, as refusedSettings asks for at least one.
        m.to = {{title, to1}, {title, to2}};
        m.subject = subjectOf(kind);
        m.body = bodyStart(kind) + title;
        for (const QString& file : pages) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) {
                out.error = QStringLiteral("Sayfa resmi okunamadı: ") + file;
                return out;
            }
            // Only the bare file name goes into the mail, not the folder path of this machine.
            m.attachments.push_back({QFileInfo(file).fileName(), f.readAll()});
        }
        QString password = Config::instance().decryptSecret(dm->IBkoop.text(QStringLiteral("PAROLA")));
        const MailResult r = sendMail(smtp, user, password, m);
        password.fill(QLatin1Char('\0'));
        out.ok = r.ok;
        out.error = r.error;
        out.pages = int(pages.size());
    } catch (const std::exception& e) {
        out.error = failureText(e);
    }
    return out;
}

// The three functions are defaults that can be replaced, for instance to run tick with a fixed
// clock. The SMTP settings are read at each send, so a change applies to the next mail.
DailyMail::DailyMail()
{
    send = [](MailKind kind) { return sendListMail(kind, SmtpSettings::fromConfig()); };
    clock = [] { return QDateTime::currentDateTime(); };
    statusText = [](QWidget* window, const QString& text) {
        if (auto* w = qobject_cast<QMainWindow*>(window)) {
            if (text.isEmpty()) w->statusBar()->clearMessage();
            else w->statusBar()->showMessage(text);
        }
    };
}

void DailyMail::tick(QWidget* window)
{
    // Tested before the settings row is opened, so a tick during a send does not touch the
    // database.
    if (busy_ || !dm || !dm->isOpen()) return;
    TickState s;
    try {
        dm->IBkoop.open();
        s.machineRole = dm->MachineRole;
        s.tel1 = dm->IBkoop.text(QStringLiteral("TEL1"));
        s.recipient1 = dm->IBkoop.text(QStringLiteral("GONADRES1"));
        const QVariant at = dm->IBkoop.field(QStringLiteral("MAILSAAT"));
        // An empty MAILSAAT becomes an invalid time, which mailDue treats as no mail wanted.
        s.mailTime = at.isNull() ? QTime() : at.toTime();
    } catch (const std::exception&) {
        return;   // the database is not answering: the next tick tries again
    }
    s.absentSmsOpen = dm->AbsentSmsOpen;
    // This one reading serves the decision, the sent mark and the retry time. A send that starts
    // at 23:59:58 and ends after midnight therefore marks the day it started, and the new day
    // still gets its own mail.
    s.now = clock();
    s.lastSent = lastSentDate();
    s.busy = busy_;
    s.retryAt = retryAt_;
    if (!mailDue(s)) return;

    BusyMark mark(busy_);
    const SendOutcome o = send(MailKind::DailyList);
    if (o.ok) {
        markSent(s.now.date());
        retryAt_ = QDateTime();
        if (statusText) statusText(window, QString());
        msg::info(window, successText(MailKind::DailyList));
    } else {
        // Said once in the status bar, no box on an unattended server; tried again later today.
        retryAt_ = s.now.addSecs(kRetryMinutes * 60);
        if (statusText)
            statusText(window, QStringLiteral("Günlük yoklama e-postası gönderilemedi (%1 dakika sonra yeniden denenecek): %2")
                                   .arg(kRetryMinutes)
                                   .arg(o.error));
    }
}

// Neither reads nor sets the sent mark, so a list mailed by hand does not replace the automatic
// mail of that day.
void DailyMail::command(MailKind kind, QWidget* parent)
{
    if (busy_) {
        msg::warning(parent, QStringLiteral("Bir e-posta gönderimi sürüyor, lütfen bekleyiniz."));
        return;
    }
    BusyMark mark(busy_);
    cleanUp(paths::emailFolder());
    const SendOutcome o = send(kind);
    if (o.ok) msg::info(parent, successText(kind));
    else msg::error(parent, o.error);
}

// The timer and the commands must both use this single object, because the busy mark and the retry
// time live in it.
DailyMail& dailyMail()
{
    static DailyMail mail;
    return mail;
}

} // namespace dailymail
