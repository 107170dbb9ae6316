// seat: one installation of the program without the sign-in window, for the tests of several
// seats on a Firebird server. It runs the program's own data module, main window (live list,
// timers, event listener) and terminal poller on the kiru.conf of its configuration folder
// (XDG_CONFIG_HOME), as role "server" (the database of [database] file, polling the terminal
// rows over the network) or "client" (its local file first, then the server named by the
// settings row's REGISTER and [database] serverPath, as the sign-in does), and prints what it
// did, one "seat ROLE WHAT ..." line at a time.
//
// A client works while it runs: it creates cards, adds and edits plan rows and runs the daily
// report, over and over. --kill-at POINT:N (or KIRU_SEAT_KILL_AT) ends the process with SIGKILL
// the N-th time a download reaches POINT (read, journal, commit, committed, erase), to show
// what a crash there leaves behind. The run ends after --seconds, when stdin says "quit" or
// closes, or (server, --until-idle) once the terminals have been read empty; SIGTERM ends it
// as it ends the program.

#include "app/signinrules.h"
#include "data/config.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "devices/downloadsteps.h"
#include "devices/terminalpoller.h"
#include "mainwindow/movementlistmodel.h"
#include "mainwindow/pollerlink.h"
#include "mainwindow/tfrmmain.h"
#include "personnel/personneldata.h"
#include "timekeeping/dailyreport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString& role, const QString& text)
{
    std::printf("seat %s %s\n", qPrintable(role), qPrintable(text));
    std::fflush(stdout);
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// One piece of a client's work, in turn: a new card, a plan row added and one edited, the
// daily report. Each ends with a commit, as the screens do.
struct ClientWork {
    QString role;
    int step = 0;
    int cards = 0;
    int plans = 0;
    int reports = 0;
    qint64 reportMs = 0;
    int enrolBase = 5000;
    QList<qint64> myCards;

    void one()
    {
        try {
            switch (step++ % 3) {
            case 0: {
                const qint64 sira = dm->nextRowNumber(QStringLiteral("KART"), QStringLiteral("SIRA"));
                dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI)"
                                        " VALUES (?, ?, ?, ?, 'İSTEMCİ', 'NORMAL', '08:00:00', '18:00:00')"),
                         {sira, enrolBase + cards, 90000 + cards, QStringLiteral("YENİ%1").arg(cards)});
                personneldata::seedSalaryTable(sira);
                dm->commit();
                myCards << sira;
                ++cards;
                break;
            }
            case 1: {
                if (myCards.isEmpty()) break;
                const qint64 card = myCards.at(plans % myCards.size());
                const qint64 plan = personneldata::insertPlanRow(card, QDate::currentDate().addDays(plans));
                dm->exec(QStringLiteral("UPDATE PERSONELPUANTAJ SET PUANTAJADI = ? WHERE SIRA = ?"), {QStringLiteral("GÜNDÜZ"), plan});
                dm->commit();
                ++plans;
                break;
            }
            default: {
                QElapsedTimer t;
                t.start();
                reportrun::BuildDailyReport(QDate::currentDate());
                reportMs += t.elapsed();
                ++reports;
                break;
            }
            }
        } catch (const std::exception& e) {
            say(role, QStringLiteral("error %1").arg(QString::fromUtf8(e.what()).simplified()));
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The installation runs without a screen unless one is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    app.setApplicationName(QStringLiteral("kiru"));
    // kill (SIGTERM) ends it as it ends the program: "Çıkış", committing first.
    endProgramOnTerminationSignals();
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("One installation of the program on a kiru.conf, for the several-seats tests."));
    p.addHelpOption();
    const QCommandLineOption role("role", "server (polls the terminals) or client (works on the server's database).", "ROLE", "server");
    const QCommandLineOption seconds("seconds", "End after this many seconds (0: run until stdin says quit).", "N", "0");
    const QCommandLineOption untilIdle("until-idle", "Server: end once a tick has found every terminal empty after a download.");
    const QCommandLineOption killAt("kill-at", "End with SIGKILL the N-th time a download reaches POINT (read, journal, commit, committed, erase).", "POINT:N");
    const QCommandLineOption waitAt("wait-at", "Stop the N-th time a download reaches POINT until stdin says go.", "POINT:N");
    const QCommandLineOption commitEvery("commit-every", "Server: rows written between two commits of a download.", "N", "10000");
    const QCommandLineOption workEvery("work-every", "Client: milliseconds between two pieces of work.", "MS", "50");
    const QCommandLineOption enrolBase("enrol-base", "Client: enrol number of its first new card.", "N", "5000");
    const QCommandLineOption serverAddress("server-address", "Client: store this server address in the local settings row first, as \"Ana Makina Bağlantısı\" does.", "ADDRESS");
    const QCommandLineOption reports("reports", "Client: run only the daily report, this many times, then end.", "N", "0");
    const QCommandLineOption warmAt("warm-at", "Print the memory as \"warm memory\" after this many seconds (and every minute as \"memory at\").", "S", "5");
    for (const auto& o : {role, seconds, untilIdle, killAt, waitAt, commitEvery, workEvery, enrolBase, serverAddress, reports, warmAt})
        p.addOption(o);
    p.process(app);
    const QString who = p.value(role);
    if (who != QLatin1String("server") && who != QLatin1String("client")) {
        std::fprintf(stderr, "seat: --role is server or client\n");
        return 2;
    }
    QString kill = p.value(killAt);
    if (kill.isEmpty()) kill = qEnvironmentVariable("KIRU_SEAT_KILL_AT");

    Config::instance().load();
    Tdm module;
    int downloads = 0;
    try {
        if (who == QLatin1String("server")) {
            module.open(Config::instance().databaseFile(), false);
            dm->MachineRole = QStringLiteral("server");
        } else {
            // As the sign-in does: the local file first, whose settings row names the server.
            module.open(Config::instance().databaseFile(), true);
            if (p.isSet(serverAddress)) {
                if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KOOPERATIF")).toInt() == 0)
                    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU) VALUES (1)"));
                dm->IBkoop.open();
                dm->IBkoop.setField(QStringLiteral("REGISTER"), p.value(serverAddress));
                dm->commit();
            }
            dm->IBkoop.open();
            const QString address = dm->IBkoop.text(QStringLiteral("REGISTER")).trimmed();
            dm->MachineRole = QStringLiteral("client");
            if (address.isEmpty() || !switchToServer(address)) {
                say(who, QStringLiteral("error the server does not answer"));
                return 1;
            }
        }
        dm->IBkoop.open();
        dm->UserLogin = QStringLiteral("SEAT");
        dm->CompanyCode = QStringLiteral("1");
    } catch (const std::exception& e) {
        say(who, QStringLiteral("error %1").arg(QString::fromUtf8(e.what()).simplified()));
        return 1;
    }
    say(who, QStringLiteral("opened %1 pid %2").arg(dm->databasePath()).arg(::getpid()));

    int rc = 0;
    {
        Tfrmmain w(nullptr, true);
        installTerminalPoller(w);
        if (auto* poller = w.findChild<TerminalPoller*>()) poller->setCommitEvery(p.value(commitEvery).toInt());
        // The hooks the main window's guards must keep from running on a client.
        int polls = 0, mails = 0;
        auto pollTick = w.hooks.pollTick;
        w.hooks.pollTick = [&, pollTick](Tfrmmain& window) {
            ++polls;
            pollTick(window);
        };
        w.hooks.mailTick = [&](Tfrmmain&) { ++mails; };
        const QString wait = p.value(waitAt);
        downloadsteps::setHook([&, kill, wait, who, count = std::make_shared<int>(0), waits = std::make_shared<int>(0)](const QString& point) {
            if (point == QLatin1String("read")) ++downloads;
            if (!wait.isEmpty() && point == wait.section(QLatin1Char(':'), 0, 0) &&
                ++*waits == std::max(1, wait.section(QLatin1Char(':'), 1, 1).toInt())) {
                say(who, QStringLiteral("waiting %1 %2").arg(point).arg(*waits));
                // The download stands still here until the test has done its part.
                QByteArray line;
                char ch = 0;
                while (::read(STDIN_FILENO, &ch, 1) == 1 && ch != '\n') line += ch;
                say(who, QStringLiteral("going on after %1").arg(point));
            }
            if (!kill.isEmpty() && point == kill.section(QLatin1Char(':'), 0, 0) &&
                ++*count == std::max(1, kill.section(QLatin1Char(':'), 1, 1).toInt())) {
                say(who, QStringLiteral("killed %1 %2").arg(point).arg(*count));
                ::raise(SIGKILL);
            }
        });
        QObject::connect(w.statusBar(), &QStatusBar::messageChanged, [&](const QString& text) {
            if (!text.isEmpty()) say(who, QStringLiteral("status %1").arg(text));
        });
        QElapsedTimer clock;
        clock.start();
        long peakKb = 0;
        qint64 longestGapMs = 0, lastTickMs = 0;
        ClientWork work;
        work.role = who;
        work.enrolBase = p.value(enrolBase).toInt();
        bool finished = false;
        QTimer worker;
        auto finish = [&] {
            if (finished) return;
            finished = true;
            // No work after the figures are printed.
            worker.stop();
            if (who == QLatin1String("client"))
                say(who, QStringLiteral("work cards %1 plans %2 reports %3 report ms %4")
                             .arg(work.cards)
                             .arg(work.plans)
                             .arg(work.reports)
                             .arg(work.reportMs));
            const qint64 movements = dm->connectionLost() ? -1 : dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ISLEM")).toLongLong();
            say(who, QStringLiteral("movements %1 newest %2 events %3 polls %4 mails %5 downloads %6")
                         .arg(movements)
                         .arg(w.movements()->rowCount() > 0 ? w.movements()->keyAt(0) : 0)
                         .arg(w.eventsReceived())
                         .arg(polls)
                         .arg(mails)
                         .arg(downloads));
            say(who, QStringLiteral("memory %1 kB peak %2 kB longest tick gap %3 ms after %4 ms")
                         .arg(residentKb())
                         .arg(peakKb)
                         .arg(longestGapMs)
                         .arg(clock.elapsed()));
            QTimer::singleShot(0, qApp, &QApplication::quit);
        };
        QTimer watch;
        watch.setInterval(200);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            peakKb = std::max(peakKb, residentKb());
            if (polls > 0) {
                static int seenPolls = 0;
                if (polls != seenPolls) {
                    if (lastTickMs > 0) longestGapMs = std::max(longestGapMs, clock.elapsed() - lastTickMs);
                    lastTickMs = clock.elapsed();
                    seenPolls = polls;
                }
            }
        });
        watch.start();
        QTimer::singleShot(std::max(1, p.value(warmAt).toInt()) * 1000, &w,
                           [&] { say(who, QStringLiteral("warm memory %1 kB").arg(residentKb())); });
        // The memory once a minute, for the soak's record of how it grows.
        QTimer minute;
        minute.setInterval(60000);
        QObject::connect(&minute, &QTimer::timeout, [&] {
            say(who, QStringLiteral("memory at %1 s %2 kB").arg(clock.elapsed() / 1000).arg(residentKb()));
        });
        minute.start();
        const int reportRuns = p.value(reports).toInt();
        if (who == QLatin1String("client")) {
            worker.setInterval(p.value(workEvery).toInt());
            QObject::connect(&worker, &QTimer::timeout, [&] {
                if (reportRuns > 0) {
                    work.step = 2;
                    work.one();
                    if (work.reports >= reportRuns) {
                        worker.stop();
                        say(who, QStringLiteral("report %1 runs %2 ms").arg(work.reports).arg(work.reportMs));
                        finish();
                    }
                    return;
                }
                work.one();
            });
            worker.start();
        }
        if (p.isSet(untilIdle)) {
            // Idle: the poller has downloaded at least once and a later tick found nothing new.
            auto last = std::make_shared<qint64>(-1);
            auto quiet = std::make_shared<int>(0);
            auto* t = new QTimer(&w);
            t->setInterval(700);
            QObject::connect(t, &QTimer::timeout, [&, last, quiet] {
                if (dm->connectionLost() || downloads == 0) return;
                const qint64 n = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ISLEM")).toLongLong();
                *quiet = n == *last ? *quiet + 1 : 0;
                *last = n;
                if (*quiet >= 2) finish();
            });
            t->start();
        }
        if (const int s = p.value(seconds).toInt(); s > 0) QTimer::singleShot(s * 1000, &w, finish);
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char buf[256];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0 || QByteArray(buf, int(n)).contains("quit")) {
                input.setEnabled(false);
                finish();
            }
        });
        w.show();
        rc = app.exec();
        worker.stop();
    }
    return rc;
}
