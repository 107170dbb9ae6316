// The daily roll call and the daily attendance e-mail over a temporary database: twelve
// persons with fixed times and a day of passes written as the downloads write them (entry
// and exit terminals), one person on leave.
//   rollcalldemo [--shots DIR] [--smtp-port N --ca FILE] [--wait SECONDS]
// Prints the roll call's status rows. --shots saves the "Personel Sorgula" screen and the
// previews of the outside list, the detail list, the roll-call list, the entry list by person
// and the movement list as PNG files. --smtp-port sets the settings row's mail time a minute
// ahead, as "Şirket Tanım" would, and runs the main window with the e-mail hooks until its
// 1 s timer has mailed the day's list to the SMTP server on 127.0.0.1 (tools/smtpfake.py),
// whose certificate --ca names.

#include "programargs.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "devices/passjournal.h"
#include "devices/passwriter.h"
#include "mainwindow/tfrmmain.h"
#include "messaging/dailymail.h"
#include "reports/tfrpreviewform.h"
#include "timekeeping/tfrmperizinsorgula.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// Everything else about a person is derived from sira in fill(). The times are zero-padded HH:mm
// values separated by single spaces, and an empty string means no pass in that direction. The
// texts are UTF-8 and are converted with fromUtf8 when the cards are written.
struct Person {
    int sira;
    const char* first;
    const char* last;
    const char* kurum;
    const char* departman;
    const char* entries;   // "08:25 13:05": entries of the day
    const char* exits;     // exits of the day
};

// The rows cover different attendance cases against the 08:30 to 17:30 hours that fill() puts on
// each card: Mehmet enters 22 minutes after the start, Ahmet leaves 80 minutes before the end,
// Emine enters twice, Hasan has an exit without an entry, and Mustafa has no pass and no leave.
// Changing a time changes the printed status rows and the pictures.
const Person people[] = {
    {1, "Ayşe", "Yılmaz", "Merkez Şantiye", "Muhasebe", "08:25", "17:35"},
    {2, "Mehmet", "Demir", "Merkez Şantiye", "Üretim", "08:52", "17:31"},
    {3, "Zeynep", "Kaya", "Merkez Şantiye", "Üretim", "08:20", ""},
    {4, "Mustafa", "Çelik", "Kuzey Şantiye", "Lojistik", "", ""},
    {5, "Elif", "Şahin", "Kuzey Şantiye", "İnsan Kaynakları", "", ""},
    {6, "Ahmet", "Öztürk", "Merkez Şantiye", "Üretim", "08:35", "16:10"},
    {7, "Fatma", "Aydın", "Kuzey Şantiye", "Bakım Onarım", "08:28", "18:40"},
    {8, "Ali", "Arslan", "Merkez Şantiye", "Lojistik", "09:40", ""},
    {9, "Emine", "Doğan", "Merkez Şantiye", "Muhasebe", "08:10 13:02", "12:00"},
    {10, "Hasan", "Kılıç", "Kuzey Şantiye", "Üretim", "", "17:00"},
    {11, "Hatice", "Aslan", "Merkez Şantiye", "Üretim", "08:30", "17:30"},
    {12, "Hüseyin", "Çetin", "Kuzey Şantiye", "Bakım Onarım", "", ""},
};

// The number serves as row key, device number and last digit of the address, so it has to be a
// single digit: 1 gives a last part of 201, while 10 would give 2010.
TerminalRow terminal(int sira, const char* name, const char* direction)
{
    TerminalRow t;
    t.sira = sira;
    t.cihazNo = sira;
    t.cihazAdi = QString::fromUtf8(name);
    t.bagTip = QStringLiteral("Ethernet");
    t.ipAdres = QStringLiteral("192.168.1.20%1").arg(sira);
    t.portNo = QStringLiteral("Parmak İzi Okuyucu");
    t.durumu = QString::fromUtf8(direction);
    t.password = QStringLiteral("ZKSOFTWARE");
    return t;
}

// Works through dm, so main opens the module first. Config must already point at the temporary
// folder, because the mail password is encrypted through it.
void fill()
{
    // Read once, so that the leave, the passes and the printed date agree even if midnight falls
    // during the run.
    const QDate today = QDate::currentDate();
    // The midnight mail time stays in the row unless --smtp-port is given; main then overwrites
    // it.
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, TEL3, GECLG, OPSIYONGUN, INDIRIM, GONADRES1, "
                            "GONADRES2, KULLANICI, PAROLA, MAILSAAT) VALUES (1, 'ÇAĞRI İNŞAAT A.Ş.', 'Online', 'Türkçe', 10, "
                            "15, 0, 'mudur@cagri.example', 'ik@cagri.example', 'yoklama@cagri.example', ?, '00:00:00')"),
             {Config::instance().encryptSecret(QStringLiteral("demo-parola"))});
    // The numbers are offsets of sira: person 3 gets enrol number 103, CARIKODU 5003 and SICILNO
    // S-103. The pass loop below computes 100 + sira again, so both places must change together or
    // the passes no longer match a card.
    for (const Person& p : people)
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN, GRUBU, "
                                "SICILNO, GIRISSAATI, CIKISSAATI) VALUES (?, ?, ?, ?, ?, 'NORMAL', ?, ?, 'A Grubu', ?, '08:30', '17:30')"),
                 {p.sira, 100 + p.sira, 5000 + p.sira, QString::fromUtf8(p.first), QString::fromUtf8(p.last), QString::fromUtf8(p.kurum),
                  QString::fromUtf8(p.departman), QStringLiteral("S-%1").arg(100 + p.sira)});
    // The leave runs from yesterday to three days ahead, so today lies inside it whatever the
    // date. It belongs to person 5, who has no passes in the table.
    dm->exec(QStringLiteral("INSERT INTO IZIN (SIRA, PERSONELSIRA, BASTAR, BITTAR, IZIN) VALUES (1, 5, ?, ?, 'YILLIK İZİN')"),
             {today.addDays(-1), today.addDays(3)});
    dm->commit();
    dm->IBkoop.open();

    // The day's passes, as the downloads write them from an entry and an exit terminal.
    PassJournal journal;
    PassWriter writer(journal, 10);
    // The loop keeps pointers to these two rows, so they must stay alive until the last pass is
    // written.
    const TerminalRow in = terminal(1, "Ana Giriş", "Giriş"), out = terminal(2, "Personel Çıkış", "Çıkış");
    int written = 0;
    // Each person's entries go through the first terminal, then the exits through the second.
    // Passes are therefore not written in time order: Emine's come as 08:10, 13:02, 12:00.
    // SkipEmptyParts turns an empty string into no pass instead of one with an invalid time.
    for (const Person& p : people)
        for (const auto& [times, row] : {std::pair{p.entries, &in}, std::pair{p.exits, &out}})
            for (const QString& t : QString::fromLatin1(times).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                PassRecord r;
                r.enrolNo = QString::number(100 + p.sira);
                r.machineNo = row->sira;
                r.moment = passrules::PassMoment::of(today, QTime::fromString(t, QStringLiteral("HH:mm")));
                // Other outcomes are not counted and raise no message here. The table holds 9
                // entries and 7 exits, so a printed number below 16 means that some passes were
                // not written.
                if (writer.write(*row, PassVariants{}, r) == PassOutcome::Written) ++written;
            }
    dm->commit();
    std::printf("%d passes written for %zu persons on %s\n", written, std::size(people),
                qPrintable(today.toString(QStringLiteral("dd.MM.yyyy"))));
}

// Shows what the latest roll call left in PERSONELDURUM, so a rollCall() has to come first.
// Sorting by person keeps several rows of one person together.
void printStatusRows()
{
    QSqlQuery q = dm->exec(QStringLiteral("SELECT PERSONELNO, ADI, DURUM, GELISSAAT, CIKISSAAT, GEC, GECDK, ERKENDK, MESAIDK "
                                          "FROM PERSONELDURUM ORDER BY PERSONELNO, DURUM"));
    // A NULL time becomes an invalid QTime, which prints as empty text, so a person without an
    // exit simply has no value there.
    while (q.next())
        std::printf("  %3d %-16s %-16s %s %s %-9s %-14s %-14s %s\n", q.value(0).toInt(), qPrintable(q.value(1).toString()),
                    qPrintable(q.value(2).toString()), qPrintable(q.value(3).toTime().toString(QStringLiteral("HH:mm"))),
                    qPrintable(q.value(4).toTime().toString(QStringLiteral("HH:mm"))), qPrintable(q.value(5).toString()),
                    qPrintable(q.value(6).toString()), qPrintable(q.value(7).toString()), qPrintable(q.value(8).toString()));
}

// Runs the roll call with the presets of one opener; each list's preview is saved.
void rollCall(const QString& dir, const QString& name, const QString& status, const QString& mode, int layout)
{
    // The presets live on the shared dm, not on the screen. All four are assigned on every call,
    // so nothing carries over from the previous opener, and they are in place before the screen is
    // built.
    dm->StatusFilter = status;
    dm->LateFilter = QString();
    dm->RollCallMode = mode;
    dm->EntryListLayout = layout;
    Tfrmperizinsorgula screen;
    // Numbers the previews of this call only, giving A_1.png, then A_2.png; the next opener starts
    // at 1 again.
    int n = 0;
    // Captures by reference, which holds because the screen that keeps this callback is itself
    // local to rollCall(). The preview is shown without a modal loop, so the callback returns and
    // the screen can go on to its next list.
    screen.preview = [&](QWidget* parent, const report::ReportDocument& doc) {
        TfrPreviewForm preview(doc, parent);
        preview.resize(1340, 900);
        preview.show();
        // Lets the shown window handle its pending layout and paint events before it is grabbed.
        QApplication::processEvents();
        if (dir.isEmpty()) {
            std::printf("%s: %s, %d rows\n", qPrintable(name), qPrintable(doc.titleLines.join(QLatin1Char(' '))), doc.rowCount());
            return;
        }
        const QString file = QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(name).arg(++n));
        preview.grab().save(file);
        std::printf("%s: %s, %d rows -> %s\n", qPrintable(name), qPrintable(doc.titleLines.join(QLatin1Char(' '))), doc.rowCount(),
                    qPrintable(file));
    };
    screen.TBItem3Click();
}

} // namespace

// The order matters: temporary configuration, database, sample data, roll calls, then the optional
// mail run. The exit code is 1 only when the mail run ends without the day being marked as sent.
int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("The daily roll call over a day of simulated passes; with --smtp-port the day's list is\n"
                                    "mailed by the main window's timer a minute after start to the SMTP server on 127.0.0.1."));
    args.option(QStringLiteral("shots"), QStringLiteral("DIR"), QStringLiteral("Save pictures of the screens into DIR."))
        .option(QStringLiteral("smtp-port"), QStringLiteral("N"), QStringLiteral("Port of the SMTP server on 127.0.0.1."))
        .option(QStringLiteral("ca"), QStringLiteral("FILE"), QStringLiteral("The SMTP server's certificate (PEM)."))
        .option(QStringLiteral("wait"), QStringLiteral("SECONDS"), QStringLiteral("How long to wait for the mail (default 150)."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    const QString shots = args.value(QStringLiteral("shots"));
    const QString ca = args.value(QStringLiteral("ca"));
    const int smtpPort = args.number(QStringLiteral("smtp-port"));
    // The mail falls due 60 s after its time is set, so the default leaves about 90 s for sending;
    // a --wait of 30 would give up before the mail is due.
    const int wait = args.isSet(QStringLiteral("wait")) ? args.number(QStringLiteral("wait")) : 150;
    // Deletes its folder when destroyed. It is declared before the data module, so the module goes
    // first, while its database file still exists.
    QTemporaryDir dir;
    // Has to come before the first Config::instance() call, so that the settings are looked up in
    // the temporary folder and not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + QStringLiteral("/ZavKIRU"));
    QDir().mkpath(dir.path() + QStringLiteral("/ZavKIRU"));
    // The demo answers every message box by printing it.
    msg::setHandler([](msg::Kind, const QString& text) {
        // The kind of box is ignored: each one gets the same answer, true, and none waits for a
        // click.
        std::printf("%s message: %s\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))), qPrintable(text));
        return true;
    });
    Tdm module;
    module.open(dir.path() + QStringLiteral("/ZavKIRU/TEMBARO.GDB"), true);
    fill();
    dm->MachineRole = QStringLiteral("server");
    dm->UserLogin = QStringLiteral("DEMO");

    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        dm->StatusFilter = QStringLiteral("Yok");
        {
            // The inner scope destroys this screen before rollCall() builds its own.
            Tfrmperizinsorgula screen;
            screen.resize(520, 520);
            screen.show();
            QApplication::processEvents();
            screen.grab().save(QDir(shots).filePath(QStringLiteral("screen.png")));
            screen.personBox()->showPopup();
            QApplication::processEvents();
            // The open list is a window of its own and would be missing from a grab of the screen,
            // so it is fetched as the active popup, which may be null.
            if (QWidget* popup = QApplication::activePopupWidget()) popup->grab().save(QDir(shots).filePath(QStringLiteral("screen_persons.png")));
            screen.personBox()->hidePopup();
        }
        rollCall(shots, QStringLiteral("A"), QStringLiteral("Yok"), QString(), 0);
        rollCall(shots, QStringLiteral("I"), QString(), QStringLiteral("Yoklama5"), 0);
        rollCall(shots, QStringLiteral("H"), QString(), QStringLiteral("Yoklama2"), 0);
        rollCall(shots, QStringLiteral("E2"), QString(), QString(), 1);
        // Being the last call, this one determines the status rows printed below.
        rollCall(shots, QStringLiteral("J"), QString(), QStringLiteral("Yoklama18"), 0);
    } else {
        // Without --shots one roll call still runs, so that there are status rows to print; the
        // empty folder makes it print figures and save nothing.
        rollCall(QString(), QStringLiteral("I"), QString(), QStringLiteral("Yoklama5"), 0);
    }
    std::printf("status rows of the last roll call:\n");
    printStatusRows();

    int rc = 0;
    if (smtpPort > 0) {
        config.set(QStringLiteral("mail/smtpHost"), QStringLiteral("127.0.0.1"));
        config.set(QStringLiteral("mail/smtpPort"), smtpPort);
        config.set(QStringLiteral("mail/caFile"), ca);
        // addSecs wraps at midnight, so 23:59:30 gives 00:00:30. The UPDATE below rebuilds the
        // time from hour, minute and second, dropping the milliseconds.
        const QTime at = QTime::currentTime().addSecs(60);
        // What "Şirket Tanım" does with a new mail time: the column, a commit, the row reopened.
        dm->exec(QStringLiteral("UPDATE KOOPERATIF SET MAILSAAT = ?"), {QTime(at.hour(), at.minute(), at.second())});
        dm->commit();
        dm->IBkoop.open();
        std::printf("mail time set to %s\n", qPrintable(at.toString(QStringLiteral("HH:mm:ss"))));
        // Installed before the main window is built and its timers start.
        dailymail::installDailyMailHooks(mainWindowHooks());
        Tfrmmain w(nullptr, true);
        QObject::connect(w.statusBar(), &QStatusBar::messageChanged, [](const QString& text) {
            // The signal also fires with empty text when a message is cleared.
            if (!text.isEmpty()) std::printf("status: %s\n", qPrintable(text));
        });
        w.show();
        QElapsedTimer waited;
        waited.start();
        QTimer check;
        check.setInterval(500);
        // Failure is assumed until the check below sees the mark, so closing the window early also
        // ends with 1.
        rc = 1;
        QObject::connect(&check, &QTimer::timeout, [&] {
            // Tests the program's own mark for today, looked up every 500 ms, and not what the
            // server received.
            if (dailymail::lastSentDate() == QDate::currentDate()) {
                std::printf("%s the day's list is marked as sent\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
                rc = 0;
                QApplication::quit();
            } else if (waited.elapsed() > wait * 1000) {
                std::printf("no mail within %d s\n", wait);
                QApplication::quit();
            }
        });
        check.start();
        QApplication::exec();
    }
    return rc;
}
