// Shows the main window over a temporary database with a few cards, terminals and
// movements, without the sign-in window: for looking at the layout.
//   maindemo [--quit-after MS] [--shot FILE.png] [--menu CAPTION] [--open-menu PATH] [--english]
//            [--live] [--shot-after MS FILE.png]...
// --menu runs a menu command after a moment (its screen opens modally over the window).
// --open-menu opens a menu of the menu bar, and the submenus of its path, for a look at them.
// --english signs in with the language "Ingilizce", as the sign-in window would store it.
// --live makes the installation the server, online, with three simulated terminals (a ZK
// fingerprint terminal for entries in slot 2, a SMACKBIO terminal that toggles in slot 3, a
// ZK fingerprint terminal for exits in slot 4) that know the sample persons, and lets a
// person present a finger on one of them every 2 seconds; the main window's own polling
// downloads the passes. Each pass and every status-bar text is printed on stderr.
// --zkemu (with --live) puts the two ZK terminals on terminal emulators (tools/zkemu) on
// loopback port 4370 instead, reached over the network; --stop-emulator-after MS then stops the
// first of them, so that its status turns red.
// --shot-after saves the window after MS milliseconds (may be given several times);
// --shot-newest does the same after putting the live list on its top row, as a person
// clicking the newest movement would (the detail panel and photo follow the current row).

#include "accounts/accountscreens.h"
#include "data/config.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "data/textutil.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "devices/simulatedterminals.h"
#include "mainwindow/pollerlink.h"
#include "mainwindow/tfrmmain.h"
#include "messaging/messagingscreens.h"
#include "personnel/personnelscreens.h"
#include "timekeeping/timekeepingscreens.h"
#include "programargs.h"
#include "data/programend.h"

#include <QApplication>
#include <QAction>
#include <cstdio>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <map>

namespace {

void writePhoto(const QString& enrolNo, const QColor& colour, const QString& initials)
{
    QImage image(160, 196, QImage::Format_RGB32);
    image.fill(colour.lighter(170));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(45, 30, 70, 80));
    p.drawRoundedRect(QRect(25, 115, 110, 90), 40, 40);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(45, 30, 70, 80), Qt::AlignCenter, initials);
    p.end();
    image.save(paths::photoFile(enrolNo), "JPG");
}

struct Person {
    int sira, enrol;
    const char* first;
    const char* last;
    const char* kurum;
    const char* departman;
    const char* bolum;
    const char* grup;
    QColor colour;
    QTime giris;        // planned entry time (KART.GIRISSAATI)
    const char* shift;  // shift planned for today
};

const Person people[] = {
    {1, 101, "Ayşe", "Yılmaz", "Merkez Fabrika", "Üretim", "Dokuma", "A Grubu", QColor(0x2E, 0x6B, 0xB0), QTime(6, 0), "Gündüz"},
    {2, 102, "Mehmet", "Demir", "Merkez Fabrika", "Muhasebe", "Finans", "Ofis", QColor(0xA0, 0x45, 0x2A), QTime(23, 59), "Gündüz"},
    {3, 103, "Zeynep", "Kaya", "Şube Depo", "Lojistik", "Sevkiyat", "B Grubu", QColor(0x3C, 0x8D, 0x4E), QTime(6, 0), "Gece"},
    {4, 104, "Mustafa", "Çelik", "Merkez Fabrika", "Bakım Onarım", "Elektrik", "Gece", QColor(0x6D, 0x4C, 0x9E), QTime(23, 59), "Gece"},
};

QString fullName(const Person& p)
{
    return QString::fromUtf8(p.first) + QLatin1Char(' ') + QString::fromUtf8(p.last);
}

// The terminals of --live: they stand in the simulator at their row's address.
struct LiveTerminal {
    int sira;
    const char* name;
    const char* brand;
    const char* address;
    int port;
    const char* direction;
};

const LiveTerminal liveTerminals[] = {
    {2, "Ana Giriş", "ZKSOFTWARE", "192.168.1.201", 4370, "Giriş"},
    {3, "Depo Turnike", "SMACKBIO", "192.168.1.210", 5005, "Giriş / Çıkış"},
    {4, "Personel Çıkış", "ZKSOFTWARE", "192.168.1.202", 4370, "Çıkış"},
};

QString weekdayName(const QDate& d)
{
    static const char* const names[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
    return QString::fromUtf8(names[d.dayOfWeek() - 1]);
}

void fill(bool live, const QString& language)
{
    // GECLG: five grace minutes for the lateness mark of entries.
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, TEL3, GECLG) VALUES (1, 'Velmora Tekstil A.Ş.', 'Online', ?, 5)"),
             {language});
    dm->nextRowNumber(QStringLiteral("KOOPERATIF"), QStringLiteral("BLGLKODU"));
    paths::ensurePhotoFolder();
    const QDate today = QDate::currentDate();
    dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM) VALUES (1, 'Gündüz', '04:00:00')"));
    dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM) VALUES (2, 'Gece', '04:00:00')"));
    for (const Person& p : people) {
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN, BOLUM, GRUBU, "
                                "GIRISSAATI, CIKISSAATI) VALUES (?, ?, ?, ?, ?, 'NORMAL', ?, ?, ?, ?, ?, '18:00:00')"),
                 {p.sira, p.enrol, 1000 + p.sira, QString::fromUtf8(p.first), QString::fromUtf8(p.last), QString::fromUtf8(p.kurum),
                  QString::fromUtf8(p.departman), QString::fromUtf8(p.bolum), QString::fromUtf8(p.grup), p.giris});
        const QString shift = QString::fromUtf8(p.shift);
        dm->exec(QStringLiteral("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJADI, PUANTAJNO) VALUES (?, ?, ?, ?, ?, ?)"),
                 {p.sira, p.sira, today, weekdayName(today), shift, shift == QStringLiteral("Gece") ? 2 : 1});
        if (p.sira != 4) writePhoto(QString::number(p.enrol), p.colour, QString::fromUtf8(p.first).left(1) + QString::fromUtf8(p.last).left(1));
    }
    const char* terminals[][5] = {
        {"Ana Giriş", "ZKSOFTWARE", "Parmak İzi Okuyucu", "192.168.1.201", "Bağlandı"},
        {"Personel Çıkış", "ZKSOFTWARE", "Kart Okuyucu", "192.168.1.202", "Bağlandı"},
        {"Depo Turnike", "SMACKBIO", "Parmak İzi Okuyucu", "192.168.1.210", "Bağlanamadı"},
        {"Yemekhane", "ZKSOFTWARE", "Kart Okuyucu", "192.168.1.215", ""},
    };
    if (live) {
        // Rows as the terminal settings screen stores them; connect-all fills ACIKLAMA.
        for (const LiveTerminal& t : liveTerminals)
            dm->exec(QStringLiteral("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE, "
                                    "DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, 1, 'Parmak İzi Okuyucu', 115200, ?, ?)"),
                     {t.sira, t.sira, QString::fromUtf8(t.name), QString::fromUtf8(t.address), QString::number(t.port),
                      QString::fromUtf8(t.direction), QString::fromUtf8(t.brand)});
    } else {
        int slot = 0;
        for (const auto& t : terminals)
            dm->exec(QStringLiteral("INSERT INTO BAGLANTI (SIRA, CIHAZADI, PASSWORD, PORTNO, IPADRES, ACIKLAMA, DURUMU) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {++slot, QString::fromUtf8(t[0]), QString::fromUtf8(t[1]), QString::fromUtf8(t[2]), QString::fromUtf8(t[3]),
                      QString::fromUtf8(t[4]), slot == 3 ? QStringLiteral("Hata") : QStringLiteral("Aktif")});
    }
    // The sample movements take their numbers from the row-number sequence, so that the
    // downloads number theirs after them.
    const qint64 first = dm->reserveRowNumbers(QStringLiteral("ISLEM"), QStringLiteral("SIRAKOD"), 60);
    // With --live they are yesterday's, so that today's passes start the day afresh.
    const QDate day = live ? today.addDays(-1) : today;
    for (int k = 1; k <= 60; ++k) {
        const Person& p = people[(k * 7) % 4];
        const bool entry = (k % 3) != 0;
        const bool late = entry && k % 5 == 0;
        const QTime time(7 + k / 8, (k * 13) % 60, (k * 7) % 60);
        dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, TARIH, SAAT, ISLEMTIPI, PERSIRA, PERADSOYAD, KURUMAD, DEPARTMAN, BOLUMU, GRUBU, "
                                "PERSICIL, CIHAZ, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, CIKISSAATI, DURUM) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {first + k - 1, day, time, entry ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"), p.sira,
                  fullName(p), QString::fromUtf8(p.kurum),
                  QString::fromUtf8(p.departman), QString::fromUtf8(p.bolum), QString::fromUtf8(p.grup), QString::fromUtf8(p.shift),
                  QString::fromUtf8(terminals[k % 4][0]), entry ? QVariant(day) : QVariant(QMetaType(QMetaType::QDate)),
                  entry ? QVariant(time) : QVariant(QMetaType(QMetaType::QTime)), entry ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(day),
                  entry ? QVariant(QMetaType(QMetaType::QTime)) : QVariant(time),
                  late ? QStringLiteral("Personel Geç Geldi")
                       : (entry ? QStringLiteral("Personel Geldi Teşekkürler") : QStringLiteral("Personel Çıktı Teşekkürler"))});
    }
    dm->commit();
}

// Places the simulated terminals of the --live rows and enrols every sample person on each,
// as the terminals of a running installation would know them.
std::vector<sim::Terminal*> placeLiveTerminals()
{
    sim::Registry& registry = sim::Registry::instance();
    registry.reset();
    std::vector<sim::Terminal*> out;
    for (const LiveTerminal& t : liveTerminals) {
        const bool sb = QByteArray(t.brand) == "SMACKBIO";
        sim::Terminal& terminal =
            registry.placeTcp(sb ? sim::Family::Smackbio : sim::Family::Zk, QString::fromUtf8(t.address), t.port);
        for (const Person& p : people) {
            const QString enrol = QString::number(p.enrol);
            if (sb) {
                sim::Enrollment e;
                e.enrolNo = p.enrol;
                e.backupNo = 0;
                terminal.enrollments.push_back(e);
                terminal.names.insert(p.enrol, fullName(p));
            } else {
                sim::User u;
                u.enrolNo = enrol;
                u.name = fullName(p);
                terminal.users.insert(enrol, u);
            }
        }
        out.push_back(&terminal);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral(
        "Shows the main window over a temporary database with sample cards, terminals and movements,\n"
        "without the sign-in window."));
    args.option(QStringLiteral("quit-after"), QStringLiteral("MS"), QStringLiteral("Quit after MS milliseconds."))
        .option(QStringLiteral("shot"), QStringLiteral("FILE.png"), QStringLiteral("Save the window just before quitting."))
        .option(QStringLiteral("menu"), QStringLiteral("CAPTION"), QStringLiteral("Run the menu command CAPTION after a moment."))
        .option(QStringLiteral("open-menu"), QStringLiteral("PATH"),
                QStringLiteral("Open the menu PATH of the menu bar after a moment (\"Raporlar{Dökümler}/Personel Raporları\")."))
        .flag(QStringLiteral("english"), QStringLiteral("Signed in with the language \"Ingilizce\": the screens show their English captions."))
        .flag(QStringLiteral("live"), QStringLiteral("Server installation with three simulated terminals and a pass every 2 s."))
        .option(QStringLiteral("shot-after"), QStringLiteral("MS FILE.png"),
                QStringLiteral("Save the window after MS milliseconds (may be repeated)."))
        .option(QStringLiteral("shot-newest"), QStringLiteral("MS FILE.png"),
                QStringLiteral("The same, with the live list on its newest row first."))
        .flag(QStringLiteral("zkemu"), QStringLiteral("With --live: the two ZK terminals on terminal emulators (tools/zkemu) on loopback."))
        .option(QStringLiteral("stop-emulator-after"), QStringLiteral("MS"), QStringLiteral("With --zkemu: stop the emulators after MS milliseconds."));
    // --shot-after and --shot-newest take two values: they are joined into one for the parser.
    QStringList given;
    for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    for (int i = 1; i + 2 < given.size(); ++i)
        if (given[i] == QLatin1String("--shot-after") || given[i] == QLatin1String("--shot-newest")) {
            given[i + 1] += QLatin1Char('\n') + given[i + 2];
            given.removeAt(i + 2);
        }
    args.parse(given);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    endProgramOnTerminationSignals();
    const int quitAfter = args.number(QStringLiteral("quit-after"));
    const bool live = args.isSet(QStringLiteral("live"));
    const QString shot = args.value(QStringLiteral("shot"));
    const QString menu = args.value(QStringLiteral("menu"));
    const QString openMenu = args.value(QStringLiteral("open-menu"));
    struct Shot {
        int after;
        QString file;
        bool newest;
    };
    std::vector<Shot> shotsAfter;
    for (const char* name : {"shot-after", "shot-newest"})
        for (const QString& v : args.values(QString::fromLatin1(name))) {
            bool ok = false;
            const int after = v.section(QLatin1Char('\n'), 0, 0).toInt(&ok);
            if (!ok || !v.contains(QLatin1Char('\n'))) args.fail(QStringLiteral("--%1 needs MS and FILE.png").arg(QString::fromLatin1(name)));
            shotsAfter.push_back({after, v.section(QLatin1Char('\n'), 1), QByteArray(name) == "shot-newest"});
        }
    const bool zkemu = live && args.isSet(QStringLiteral("zkemu"));
    const int stopEmulatorAfter = args.number(QStringLiteral("stop-emulator-after"));
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + QStringLiteral("/ZavKIRU"));
    Config::instance().set(QStringLiteral("terminals/simulated"), !zkemu);
    QDir().mkpath(dir.path() + QStringLiteral("/ZavKIRU"));
    Tdm module;
    module.open(dir.path() + QStringLiteral("/ZavKIRU/TEMBARO.GDB"), true);
    fill(live, args.isSet(QStringLiteral("english")) ? QStringLiteral("Ingilizce") : QStringLiteral("Türkçe"));
    dm->MachineRole = QStringLiteral("server");
    // The screens that others open by name, as the program registers them at start-up.
    personnel::registerScreens();
    timekeeping::registerScreens();
    messaging::registerScreens();
    accounts::registerScreens();
    // The demo stands for a signed-in user (the screens that only such a user may open).
    dm->UserLogin = QStringLiteral("DEMO");
    std::vector<sim::Terminal*> terminals;
    if (live) terminals = placeLiveTerminals();
    // With --zkemu the ZK rows stand on emulators: one per row, on 4370 of a loopback address of
    // its own (as the terminal settings screen links on 4370), knowing the sample persons.
    std::map<size_t, std::unique_ptr<QProcess>> emulators;
    if (zkemu) {
        const int net = QRandomGenerator::global()->bounded(1, 250);
        for (size_t t = 0; t < std::size(liveTerminals); ++t) {
            if (QByteArray(liveTerminals[t].brand) != "ZKSOFTWARE") continue;
            auto e = std::make_unique<QProcess>();
            const QString address = QStringLiteral("127.%1.0.%2").arg(net).arg(liveTerminals[t].sira);
            e->start(QStringLiteral(KIRU_ZKEMU), {"--address", address, "--port", "4370"});
            const QStringList ready = e->waitForReadyRead(5000) ? QString::fromUtf8(e->readLine()).trimmed().split(' ') : QStringList();
            if (ready.size() != 4) {
                std::fprintf(stderr, "zkemu did not start on %s:4370\n", qPrintable(address));
                return 1;
            }
            for (const Person& p : people) e->write(QStringLiteral("user %1 %2\n").arg(p.enrol).arg(fullName(p)).toUtf8());
            dm->exec(QStringLiteral("UPDATE BAGLANTI SET IPADRES = ?, IPPORT = ? WHERE SIRA = ?"), {ready[2], ready[3], liveTerminals[t].sira});
            std::fprintf(stderr, "%s on zkemu %s:%s\n", liveTerminals[t].name, qPrintable(ready[2]), qPrintable(ready[3]));
            emulators[t] = std::move(e);
        }
        dm->commit();
    }

    int rc = 0;
    {
        // The window (and its timers) goes before the database is closed.
        Tfrmmain w(nullptr, true);
        QTimer passes;
        int passCount = 0;
        if (live) {
            // The window's own first show connects the terminals and its 600 ms tick downloads.
            installTerminalPoller(w);
            QObject::connect(w.statusBar(), &QStatusBar::messageChanged, [](const QString& text) {
                if (!text.isEmpty()) std::fprintf(stderr, "%s status: %s\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))), qPrintable(text));
            });
            passes.setInterval(2000);
            QObject::connect(&passes, &QTimer::timeout, [&] {
                const Person& p = people[passCount % 4];
                const size_t t = size_t(passCount + 1) % terminals.size();
                ++passCount;
                const QDateTime now = QDateTime::currentDateTime();
                const QDateTime at(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
                if (emulators.count(t))
                    emulators[t]->write(QStringLiteral("pass %1\n").arg(p.enrol).toUtf8());
                else
                    terminals[t]->present(p.enrol, at);
                std::fprintf(stderr, "%s pass %d: %s (%d) on %s\n", qPrintable(now.time().toString(QStringLiteral("HH:mm:ss.zzz"))),
                             passCount, qPrintable(fullName(p)), p.enrol, qPrintable(QString::fromUtf8(liveTerminals[t].name)));
            });
            passes.start();
        }
        if (stopEmulatorAfter > 0 && !emulators.empty())
            QTimer::singleShot(stopEmulatorAfter, &w, [&] {
                emulators.begin()->second->kill();
                std::fprintf(stderr, "%s emulator of %s stopped\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))),
                             liveTerminals[emulators.begin()->first].name);
            });
        w.show();
        // Without a window manager the maximised state is not applied: take the screen's area.
        if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->availableGeometry());
        if (!shot.isEmpty())
            QTimer::singleShot(std::max(quitAfter - 200, 800), &w, [&] { w.grab().save(shot); });
        for (const Shot& timed : shotsAfter)
            QTimer::singleShot(timed.after, &w, [&w, file = timed.file, newest = timed.newest] {
                if (newest) w.setCurrentMovementRow(0);
                w.grab().save(file);
                std::fprintf(stderr, "%s shot %s\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))), qPrintable(file));
            });
        if (quitAfter > 0)
            QTimer::singleShot(quitAfter, &app, [] {
                std::fprintf(stderr, "%s quit\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))));
                // A modal screen runs its own loop; leave that too.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) d->reject();
                QTimer::singleShot(0, qApp, &QApplication::quit);
            });
        if (!menu.isEmpty())
            QTimer::singleShot(600, &w, [&w, menu] {
                QAction* a = w.menuAction(menu);
                if (!a) std::fprintf(stderr, "no menu command \"%s\"\n", qPrintable(menu));
                // What the command opened, once it is up.
                QTimer::singleShot(1500, [] {
                    if (QWidget* m = QApplication::activeModalWidget())
                        std::fprintf(stderr, "opened %s \"%s\"\n", m->metaObject()->className(), qPrintable(m->windowTitle()));
                    else
                        std::fprintf(stderr, "no screen open\n");
                });
                if (a) a->trigger();
            });
        if (!openMenu.isEmpty())
            QTimer::singleShot(600, &w, [&w, openMenu] {
                // Each level by its Turkish caption (the item keeps it when it shows the English one).
                auto find = [](const QList<QAction*>& actions, const QString& caption) -> QAction* {
                    for (QAction* a : actions)
                        if (a->menu() && (a->data().toString() == caption || a->text() == caption)) return a;
                    return nullptr;
                };
                const QStringList path = openMenu.split(QLatin1Char('/'));
                QAction* a = find(w.menuBar()->actions(), path.first());
                if (!a) {
                    std::fprintf(stderr, "no menu \"%s\"\n", qPrintable(path.first()));
                    return;
                }
                w.menuBar()->setActiveAction(a);
                QMenu* m = a->menu();
                for (int i = 1; i < path.size() && m; ++i) {
                    QAction* sub = find(m->actions(), path[i]);
                    if (!sub) {
                        std::fprintf(stderr, "no menu \"%s\"\n", qPrintable(path[i]));
                        return;
                    }
                    m->setActiveAction(sub);
                    sub->menu()->popup(m->mapToGlobal(m->actionGeometry(sub).topRight()));
                    m = sub->menu();
                }
            });
        rc = QApplication::exec();
        passes.stop();
        for (auto& [t, e] : emulators) {
            e->kill();
            e->waitForFinished(2000);
        }
        if (live) {
            // What the demo leaves behind: the raw journal of the passes taken.
            QFile journal(paths::journalFile());
            if (journal.open(QIODevice::ReadOnly))
            {
                // The journal is written in code page 1254; shown here in UTF-8.
                const QByteArray bytes = journal.readAll();
                std::fprintf(stderr, "journal %s (%lld lines):\n%s", qPrintable(paths::journalFile()),
                             static_cast<long long>(bytes.count('\n')), qPrintable(fromCp1254(bytes)));
            }
            // And the movements the downloads wrote.
            try {
                QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRAKOD, SAAT, ISLEMTIPI, PERADSOYAD, CIHAZ, PERSICIL, GEC, ERKEN, DURUM "
                                                      "FROM ISLEM WHERE SIRAKOD > 60 ORDER BY SIRAKOD"));
                std::fprintf(stderr, "movements (SIRAKOD|SAAT|ISLEMTIPI|PERADSOYAD|CIHAZ|PERSICIL|GEC|ERKEN|DURUM):\n");
                while (q.next()) {
                    QStringList cells;
                    for (int c = 0; c < 9; ++c)
                        cells << (c == 1 ? q.value(c).toTime().toString(QStringLiteral("HH:mm:ss")) : q.value(c).toString());
                    std::fprintf(stderr, "%s\n", qPrintable(cells.join(QLatin1Char('|'))));
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "movements: %s\n", e.what());
            }
        }
    }
    module.close();
    return rc;
}
