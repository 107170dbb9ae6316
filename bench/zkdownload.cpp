// The download of a ZK terminal over the network: N pass records (10,000 by default) held by
// the terminal emulator (tools/zkemu) on loopback TCP, downloaded by one polling tick and
// written as movements; beside it the same records from the in-process simulated terminal, and
// the raw read of the records alone (bytes per second), so that the protocol's cost is seen
// apart from the database's.
//   bench_zkdownload [--records N] [--users N] [--help]
#include "data/config.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "devices/simulatedterminals.h"
#include "devices/terminalpoller.h"
#include "devices/zknetterminal.h"
#include "testdatabase.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Setup {
    int records = 10000;
    int users = 500;
};

// A fresh database with the cards, one terminal row at address:port and the settings row.
std::unique_ptr<Tdm> freshDatabase(const QString& dir, const QString& name, const Setup& s, const QString& address, int port)
{
    const QString path = dir + QStringLiteral("/%1.GDB").arg(name);
    testing_support::makeFreshDatabase(path);
    auto tdm = std::make_unique<Tdm>();
    dm = tdm.get();
    tdm->open(path, false);
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG) VALUES (1, 'FİRMA', 'Online', 10)");
    // Slot 2: slot 1 would drop a person's second pass within the hour.
    dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE, DURUMU,"
             " PASSWORD) VALUES (2, 2, 'ANA KAPI', 'Ethernet', ?, ?, 1, 'Parmak İzi Okuyucu', 115200, 'Giriş', 'ZKSOFTWARE')",
             {address, QString::number(port)});
    QSqlQuery card = dm->prepare("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI)"
                                 " VALUES (?, ?, ?, ?, 'SOYAD', 'NORMAL', '08:00', '18:00')");
    for (int c = 1; c <= s.users; ++c) {
        const QVariantList v{c, c, 1000 + c, QStringLiteral("AD%1").arg(c)};
        for (int i = 0; i < v.size(); ++i) card.bindValue(i, v[i]);
        Tdm::execPrepared(card);
    }
    dm->commit();
    dm->IBkoop.open();
    dm->MachineRole = QStringLiteral("server");
    return tdm;
}

// Connect-all, then one polling tick timed; the number of movements written.
qint64 pollOnce(double& seconds)
{
    TerminalPoller poller;
    // The tick takes the whole download (the program's own waits a second and goes on later).
    poller.setAnswerWait(600000);
    poller.btnConnectClick();
    QElapsedTimer t;
    t.start();
    poller.pollTick();
    seconds = t.nsecsElapsed() / 1e9;
    return dm->scalar("SELECT COUNT(*) FROM ISLEM").toLongLong();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    QApplication::setApplicationName(QStringLiteral("kiru"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Downloads pass records from the ZK terminal emulator over loopback TCP and "
                                               "writes them as movements, beside the in-process simulated terminal."));
    p.addHelpOption();
    const QCommandLineOption records("records", "Pass records on the terminal (default 10000, 100 with --smoke).", "N");
    const QCommandLineOption users("users", "Persons the passes belong to (default 500, 10 with --smoke).", "N");
    const QCommandLineOption emulator("zkemu", "The emulator program.", "PATH", QStringLiteral(KIRU_ZKEMU));
    const QCommandLineOption smoke("smoke", "Run once at the small sizes (the test suite does).");
    p.addOption(records);
    p.addOption(users);
    p.addOption(emulator);
    p.addOption(smoke);
    p.process(app);
    Setup s;
    const bool small = p.isSet(smoke);
    s.records = std::max(1, p.isSet(records) ? p.value(records).toInt() : small ? 100 : 10000);
    s.users = std::clamp(p.isSet(users) ? p.value(users).toInt() : small ? 10 : 500, 1, s.records);

    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + "/ZavKIRU");
    QDir().mkpath(dir.path() + "/ZavKIRU");

    // The emulator holds the records; its state is copied so that every run starts from them.
    QProcess emu;
    emu.start(p.value(emulator), {"--port", "0", "--users", QString::number(s.users), "--passes", QString::number(s.records),
                                  "--state", dir.path() + "/zkemu.json"});
    if (!emu.waitForStarted(5000) || !emu.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_zkdownload: the emulator did not start (%s)\n", qPrintable(p.value(emulator)));
        return 1;
    }
    const QStringList ready = QString::fromUtf8(emu.readLine()).trimmed().split(QLatin1Char(' '));
    if (ready.size() != 4) return 1;
    const QString address = ready[2];
    const int port = ready[3].toInt();

    // Raw read: connect, load the log, hand every record over; best of three.
    double rawBest = 1e9;
    int rawRecords = 0, recordSize = 0;
    for (int run = 0; run < 3; ++run) {
        ZkNetTerminal t(QStringLiteral("CZKEM1"));
        QElapsedTimer clock;
        clock.start();
        if (!t.ConnectOverTcp(address, port) || !t.LoadAttendanceLog(1)) {
            std::fprintf(stderr, "bench_zkdownload: %s\n", qPrintable(t.lastErrorText()));
            return 1;
        }
        QString enrol;
        int code = 0, mode = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, work = 0;
        int n = 0;
        while (t.NextAttendanceRecord(1, enrol, code, mode, y, mo, d, h, mi, sec, work)) ++n;
        rawBest = std::min(rawBest, clock.nsecsElapsed() / 1e9);
        rawRecords = n;
        recordSize = t.attendanceRecordSize();
        t.CloseConnection();
    }
    const double rawBytes = double(rawRecords) * recordSize + 4;

    // The pass road over the network.
    config.set(QStringLiteral("terminals/simulated"), false);
    double netSeconds = 0;
    qint64 netWritten = 0;
    {
        auto tdm = freshDatabase(dir.path(), QStringLiteral("NET"), s, address, port);
        netWritten = pollOnce(netSeconds);
        dm = nullptr;
    }
    emu.kill();
    emu.waitForFinished(3000);

    // The same records from the in-process simulated terminal.
    config.set(QStringLiteral("terminals/simulated"), true);
    double simSeconds = 0;
    qint64 simWritten = 0;
    {
        auto tdm = freshDatabase(dir.path(), QStringLiteral("SIM"), s, QStringLiteral("10.0.0.2"), 4370);
        sim::Registry::instance().reset();
        sim::Terminal& t = sim::Registry::instance().placeTcp(sim::Family::Zk, QStringLiteral("10.0.0.2"), 4370);
        const QDateTime end = QDateTime::currentDateTime();
        for (int i = 0; i < s.records; ++i) t.present(i % s.users + 1, end.addSecs(i - s.records + 1), 1, i % 2);
        simWritten = pollOnce(simSeconds);
        dm = nullptr;
    }

    std::printf("records on the terminal: %d (%d-byte records), persons: %d\n", s.records, recordSize, s.users);
    std::printf("raw read over loopback TCP: %d records, %.0f bytes in %.3f s = %.0f bytes/s (%.0f records/s)\n", rawRecords,
                rawBytes, rawBest, rawBytes / std::max(rawBest, 1e-6), rawRecords / std::max(rawBest, 1e-6));
    std::printf("download through the poller, emulator over TCP: %lld movements in %.3f s\n", netWritten, netSeconds);
    std::printf("download through the poller, simulated terminal: %lld movements in %.3f s\n", simWritten, simSeconds);
    std::printf("ratio network / simulated: %.2f\n", netSeconds / std::max(simSeconds, 1e-6));
    if (netWritten != s.records || simWritten != s.records) {
        std::fprintf(stderr, "bench_zkdownload: expected %d movements each\n", s.records);
        return 1;
    }
    return 0;
}
