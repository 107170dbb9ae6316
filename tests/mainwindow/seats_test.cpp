#include "../devices/zkemulatorprocess.h"
#include "data/config.h"
#include "data/database.h"
#include "data/tdm.h"
#include "devices/zknetterminal.h"
#include "fbserver.h"
#include "seatprocess.h"
#include "testdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cstdio>

namespace {

// The rights of a client's account, as the README gives them.
const char* const kGrantsToKiru =
    "EXECUTE BLOCK AS DECLARE n VARCHAR(63); BEGIN"
    " FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :n DO"
    "  EXECUTE STATEMENT 'GRANT SELECT, INSERT, UPDATE, DELETE ON \"' || n || '\" TO USER KIRU';"
    " FOR SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :n DO"
    "  EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE \"' || n || '\" TO USER KIRU';"
    " END";

// Several installations as separate processes (tools/seat) on one database of a Firebird
// server of the test's own, polling terminal emulators over loopback.
class SeatsTest : public testing_support::TempEnvironment {
protected:
    void SetUp() override
    {
        TempEnvironment::SetUp();
        ASSERT_TRUE(server.start()) << server.error().toStdString();
    }
    void TearDown() override
    {
        checker.reset();
        dm = nullptr;
        server.stop();
        TempEnvironment::TearDown();
    }
    // A fresh database on the server with the settings row ("Online"), three cards and one
    // terminal row per emulator (slots from 2 on: slot 1 drops a second pass within the hour).
    QString makeDatabase(const QString& name, const std::vector<const ZkEmulatorProcess*>& terminals)
    {
        const QString path = server.databasePath(name);
        database::createDatabaseFile(path, server.user(), server.password());
        Config& c = Config::instance();
        c.set(QStringLiteral("database/user"), server.user());
        c.set(QStringLiteral("database/password"), c.encryptSecret(server.password()));
        checker.reset();
        checker = std::make_unique<Tdm>();
        dm = checker.get();
        checker->open(path, false);
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG) VALUES (1, 'FİRMA', 'Online', 10)");
        for (int i = 1; i <= 3; ++i)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI)"
                     " VALUES (?, ?, ?, ?, 'KAYA', 'NORMAL', '08:00:00', '18:00:00')",
                     {dm->nextRowNumber("KART", "SIRA"), i, 1000 + i, QStringLiteral("KİŞİ%1").arg(i)});
        int slot = 2;
        for (const ZkEmulatorProcess* e : terminals) {
            dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                     " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, 1, 'Parmak İzi Okuyucu', 115200, 'Giriş', 'ZKSOFTWARE')",
                     {slot, slot, QStringLiteral("KAPI %1").arg(slot), e->address(), QString::number(e->port())});
            ++slot;
        }
        dm->commit();
        return path;
    }
    // kiru.conf of one installation in a configuration folder of its own.
    QString seatConfig(const QString& name, const std::vector<std::pair<QString, QVariant>>& values)
    {
        const QString home = root() + QStringLiteral("/") + name + QStringLiteral("/config");
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
        Config& c = Config::instance();
        c.reset();
        c.set(QStringLiteral("paths/dataRoot"), root() + QStringLiteral("/") + name + QStringLiteral("/ZavKIRU"));
        c.set(QStringLiteral("terminals/simulated"), false);
        c.set(QStringLiteral("database/user"), server.user());
        c.set(QStringLiteral("database/password"), c.encryptSecret(server.password()));
        for (const auto& [key, value] : values) c.set(key, value);
        c.save();
        qputenv("XDG_CONFIG_HOME", before);
        c.reset();
        c.set(QStringLiteral("database/user"), server.user());
        c.set(QStringLiteral("database/password"), c.encryptSecret(server.password()));
        return home;
    }
    qint64 count(const QString& sql)
    {
        dm->commit();   // a new snapshot: what the installations committed meanwhile
        return dm->scalar(sql).toLongLong();
    }
    int held(const ZkEmulatorProcess& e)
    {
        ZkNetTerminal t(QStringLiteral("CHECK"));
        if (!t.ConnectOverTcp(e.address(), e.port()) || !t.LoadAttendanceLog(1)) return -1;
        QString enrol;
        int n = 0, a = 0, b = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, w = 0;
        while (t.NextAttendanceRecord(1, enrol, a, b, y, mo, d, h, mi, s, w)) ++n;
        return n;
    }
    testing_support::FirebirdServer server;
    std::unique_ptr<Tdm> checker;
};

TEST_F(SeatsTest, ServerPollsWhileAClientWorksAndEveryPassIsOneMovementWithUniqueNumbers)
{
    ZkEmulatorProcess a, b;
    ASSERT_TRUE(a.start({"--users", "3"}));
    ASSERT_TRUE(b.start({"--users", "3"}));
    const QString path = makeDatabase(QStringLiteral("TEMBARO.GDB"), {&a, &b});
    const QString s = seatConfig(QStringLiteral("S"), {{QStringLiteral("database/file"), path}});
    // The client signs in to the server with an account of its own that may read and write the
    // program's tables and take row numbers, and nothing else (the statements of the README).
    const QString clientPassword = QUuid::createUuid().toString(QUuid::Id128).left(10);
    dm->exec(QStringLiteral("CREATE USER KIRU PASSWORD '%1'").arg(clientPassword));
    dm->commit();
    dm->exec(kGrantsToKiru);
    dm->commit();
    const QString c = seatConfig(QStringLiteral("C"), {{QStringLiteral("database/serverPath"), server.dataFolder() + QStringLiteral("/TEMBARO.GDB")},
                                                       {QStringLiteral("database/user"), QStringLiteral("KIRU")},
                                                       {QStringLiteral("database/password"), clientPassword}});
    const QString address = QStringLiteral("localhost/%1").arg(server.port());

    SeatProcess serverSeat, clientSeat;
    ASSERT_TRUE(serverSeat.start(s, {"--role", "server"})) << qPrintable(serverSeat.output());
    ASSERT_TRUE(clientSeat.start(c, {"--role", "client", "--server-address", address, "--work-every", "30"}))
        << qPrintable(clientSeat.output());

    // Passes arrive on both terminals while the client creates cards, edits plans and runs the
    // daily report; each pass of its own moment, today.
    const int kPerTerminal = 600;
    const QDateTime first(QDate::currentDate(), QTime(6, 0));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kPerTerminal; ++i) {
        for (ZkEmulatorProcess* e : {&a, &b})
            ASSERT_TRUE(e->command(QStringLiteral("pass %1 %2 0").arg(i % 3 + 1).arg(first.addSecs(i * 7).toString(Qt::ISODate))));
        if (i % 100 == 99) QThread::msleep(300);
    }
    const qint64 total = 2 * kPerTerminal;
    while (count("SELECT COUNT(*) FROM ISLEM") < total && clock.elapsed() < 60000) QThread::msleep(200);
    const qint64 downloadMs = clock.elapsed();
    // The client's list catches up with the last commit's event.
    QThread::msleep(1500);
    ASSERT_TRUE(clientSeat.quit()) << qPrintable(clientSeat.output());
    ASSERT_TRUE(serverSeat.quit()) << qPrintable(serverSeat.output());

    EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM"), total) << qPrintable(serverSeat.output());
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT PERSIRA, TARIH, SAAT, CIHAZ FROM ISLEM)"), total);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT SIRAKOD) FROM ISLEM"), total);
    EXPECT_EQ(held(a), 0);
    EXPECT_EQ(held(b), 0);
    // Nothing the client wrote is lost, and the card numbers of both are unique.
    const qint64 cards = clientSeat.figure("cards");
    const qint64 plans = clientSeat.figure("plans");
    EXPECT_GT(cards, 0) << qPrintable(clientSeat.output());
    EXPECT_GT(plans, 0);
    EXPECT_GT(clientSeat.figure("reports"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KART"), 3 + cards);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT SIRA) FROM KART"), 3 + cards);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KART WHERE SOYADI = 'İSTEMCİ'"), cards);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERSONELPUANTAJ WHERE PUANTAJADI = 'GÜNDÜZ'"), plans);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT SIRA) FROM PERSONELPUANTAJ"), count("SELECT COUNT(*) FROM PERSONELPUANTAJ"));
    // The client's live list followed the server's movements through the event; the client
    // neither polled a terminal nor sent the e-mail; the server did poll.
    EXPECT_GT(clientSeat.figure("events"), 0) << qPrintable(clientSeat.output());
    EXPECT_EQ(clientSeat.figure("newest"), count("SELECT MAX(SIRAKOD) FROM ISLEM"));
    EXPECT_EQ(clientSeat.figure("polls"), 0);
    EXPECT_EQ(clientSeat.figure("mails"), 0);
    EXPECT_EQ(clientSeat.figure("downloads"), 0);
    EXPECT_GT(serverSeat.figure("polls"), 0);
    EXPECT_GT(serverSeat.figure("mails"), 0);

    // The client's account may not change the database's structure.
    {
        QSqlDatabase kiru = database::openConnection(QStringLiteral("kiru-account"), path, QStringLiteral("KIRU"), clientPassword, false);
        QSqlQuery q(kiru);
        EXPECT_FALSE(q.exec(QStringLiteral("CREATE TABLE KIRU_TRY (A INTEGER)")));
        EXPECT_FALSE(q.exec(QStringLiteral("DROP TABLE ISLEM")));
        q.finish();
        kiru.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kiru-account"));
    // The client's daily report beside the same report while the server is idle.
    const double busyMs = double(clientSeat.figure("ms")) / std::max<qint64>(1, clientSeat.figure("reports"));
    SeatProcess idleServer, idleClient;
    ASSERT_TRUE(idleServer.start(s, {"--role", "server"})) << qPrintable(idleServer.output());
    ASSERT_TRUE(idleClient.start(c, {"--role", "client", "--reports", "10", "--work-every", "30"}));
    ASSERT_TRUE(idleClient.waitForEnd(60000)) << qPrintable(idleClient.output());
    ASSERT_TRUE(idleServer.quit());
    const double idleMs = double(idleClient.figure("runs")) > 0 ? double(idleClient.figure("ms")) / 10.0 : 0;
    std::printf("two installations: %lld passes downloaded in %lld ms (%.0f passes/s) while the client made %lld cards "
                "and %lld plan rows; daily report %.1f ms while the server polls, %.1f ms idle (ratio %.2f)\n",
                total, downloadMs, total * 1000.0 / std::max<qint64>(1, downloadMs), cards, plans, busyMs, idleMs,
                idleMs > 0 ? busyMs / idleMs : 0.0);
}

TEST_F(SeatsTest, APollingProcessKilledAnywhereInADownloadLosesNoPassAndWritesNoneTwice)
{
    // Where the process dies: before the first commit, between two commits, after the last
    // commit before the log is erased, and in the middle of the journal.
    const struct {
        const char* point;
        int at;
    } cases[] = {{"read", 1}, {"committed", 2}, {"erase", 1}, {"journal", 2500}};
    const int kPasses = 5000;
    const QString path = makeDatabase(QStringLiteral("CRASH.GDB"), {});
    const QString s = seatConfig(QStringLiteral("S"), {{QStringLiteral("database/file"), path}});
    int slot = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        ZkEmulatorProcess e;
        ASSERT_TRUE(e.start({"--users", "3", "--passes", QString::number(kPasses)}));
        const QString terminal = QStringLiteral("KAPI %1").arg(slot);
        dm->exec("DELETE FROM BAGLANTI");
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, 1, 'Parmak İzi Okuyucu', 115200, 'Giriş', 'ZKSOFTWARE')",
                 {slot, slot, terminal, e.address(), QString::number(e.port())});
        dm->commit();
        ++slot;
        const QString kill = QStringLiteral("%1:%2").arg(QLatin1String(c.point)).arg(c.at);
        SeatProcess crashing;
        ASSERT_TRUE(crashing.start(s, {"--role", "server", "--commit-every", "1000", "--kill-at", kill})) << qPrintable(crashing.output());
        ASSERT_TRUE(crashing.waitForEnd(60000)) << qPrintable(crashing.output());
        EXPECT_TRUE(crashing.killedItself()) << qPrintable(crashing.output());
        EXPECT_TRUE(crashing.output().contains(QStringLiteral("killed %1 %2").arg(QLatin1String(c.point)).arg(c.at)))
            << qPrintable(crashing.output());
        const QString mine = QStringLiteral("SELECT COUNT(*) FROM ISLEM WHERE CIHAZ = '%1'").arg(terminal);
        const qint64 atCrash = count(mine);
        EXPECT_EQ(held(e), kPasses);

        SeatProcess again;
        ASSERT_TRUE(again.start(s, {"--role", "server", "--commit-every", "1000", "--until-idle"})) << qPrintable(again.output());
        ASSERT_TRUE(again.waitForEnd(90000)) << qPrintable(again.output());
        EXPECT_EQ(count(mine), kPasses) << qPrintable(again.output());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT PERSIRA, TARIH, SAAT FROM ISLEM WHERE CIHAZ = '%1')").arg(terminal)),
                  kPasses);
        EXPECT_EQ(count("SELECT COUNT(DISTINCT SIRAKOD) FROM ISLEM"), count("SELECT COUNT(*) FROM ISLEM"));
        EXPECT_EQ(held(e), 0);
        std::printf("killed at %s %d: %lld of %d passes committed at the crash, after the restart %lld, log erased after\n",
                    c.point, c.at, atCrash, kPasses, count(mine));
    }
}

TEST_F(SeatsTest, ServerStoppedInTheMiddleOfADownloadIsSaidAndPollingGoesOnByItselfWhenItIsBack)
{
    const int kPasses = 5000;
    ZkEmulatorProcess e;
    ASSERT_TRUE(e.start({"--users", "3", "--passes", QString::number(kPasses)}));
    const QString path = makeDatabase(QStringLiteral("STOP.GDB"), {&e});
    const QString s = seatConfig(QStringLiteral("S"), {{QStringLiteral("database/file"), path}});
    SeatProcess seat;
    ASSERT_TRUE(seat.start(s, {"--role", "server", "--commit-every", "1000", "--wait-at", "journal:2500"})) << qPrintable(seat.output());
    ASSERT_TRUE(seat.waitFor(QStringLiteral("waiting journal 2500"), 60000)) << qPrintable(seat.output());
    const qint64 before = count("SELECT COUNT(*) FROM ISLEM");
    checker.reset();   // this test's own connection goes with the server
    dm = nullptr;
    server.stop();
    seat.write("go\n");
    ASSERT_TRUE(seat.waitFor(QStringLiteral("Veritabanı bağlantısı koptu"), 30000)) << qPrintable(seat.output());
    EXPECT_EQ(held(e), kPasses);
    QThread::msleep(2000);   // ticks while the server is away
    EXPECT_EQ(held(e), kPasses);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    ASSERT_TRUE(seat.waitFor(QStringLiteral("Veritabanı bağlantısı yeniden kuruldu"), 30000)) << qPrintable(seat.output());
    checker = std::make_unique<Tdm>();
    dm = checker.get();
    checker->open(path, false);
    QElapsedTimer clock;
    clock.start();
    while ((count("SELECT COUNT(*) FROM ISLEM") < kPasses || held(e) != 0) && clock.elapsed() < 60000) QThread::msleep(300);
    ASSERT_TRUE(seat.quit()) << qPrintable(seat.output());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM"), kPasses) << qPrintable(seat.output());
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT PERSIRA, TARIH, SAAT, CIHAZ FROM ISLEM)"), kPasses);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT SIRAKOD) FROM ISLEM"), kPasses);
    EXPECT_EQ(held(e), 0);
    std::printf("server stopped after %lld of %d passes were committed; the program said so, kept the log and, with the "
                "server back, brought in all %lld by itself\n",
                before, kPasses, count("SELECT COUNT(*) FROM ISLEM"));
}

TEST_F(SeatsTest, SigtermInTheMiddleOfAReadThatDoesNotEndEndsThePollingProcessAtOnceAndLosesNoPass)
{
    ZkEmulatorProcess e;
    ASSERT_TRUE(e.start({"--users", "3", "--inline-limit", "64", "--passes", "200"}));
    const QString path = makeDatabase(QStringLiteral("TERM.GDB"), {&e});
    const QString s = seatConfig(QStringLiteral("S"), {{QStringLiteral("database/file"), path}});
    SeatProcess seat;
    ASSERT_TRUE(seat.start(s, {"--role", "server"})) << qPrintable(seat.output());
    QElapsedTimer clock;
    clock.start();
    while ((count("SELECT COUNT(*) FROM ISLEM") < 200 || held(e) != 0) && clock.elapsed() < 30000) QThread::msleep(200);
    ASSERT_EQ(count("SELECT COUNT(*) FROM ISLEM"), 200) << qPrintable(seat.output());

    // The next read crawls, one byte a second: the program is ended in the middle of it.
    ASSERT_TRUE(e.command("chunk-fault byte-a-second"));
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(e.command(QStringLiteral("pass %1 %2 0").arg(i % 3 + 1).arg(
            QDateTime(QDate(2024, 3, 5), QTime(7, 0)).addSecs(i * 7).toString(Qt::ISODate))));
    QThread::msleep(2000);
    clock.restart();
    seat.terminate();
    ASSERT_TRUE(seat.waitForEnd(5000)) << qPrintable(seat.output());
    const qint64 endedMs = clock.elapsed();
    EXPECT_FALSE(seat.killedItself());
    EXPECT_LT(endedMs, 2000);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM"), 200);
    ASSERT_TRUE(e.command("chunk-fault none"));
    EXPECT_EQ(held(e), 100);

    // Started again, it takes in the rest once.
    SeatProcess again;
    ASSERT_TRUE(again.start(s, {"--role", "server", "--until-idle"})) << qPrintable(again.output());
    ASSERT_TRUE(again.waitForEnd(60000)) << qPrintable(again.output());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM"), 300);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT PERSIRA, TARIH, SAAT, CIHAZ FROM ISLEM)"), 300);
    EXPECT_EQ(held(e), 0);
    std::printf("SIGTERM in the middle of a crawling read: the polling process ended after %lld ms, the log stayed on "
                "the terminal and came in whole at the next start\n",
                endedMs);
}

// The soak run: eight card terminals, one pass a second each, links dropped and answers slowed
// now and then. KIRU_SOAK_SECONDS sets its length (scripts/soak.sh runs it for ten minutes);
// the test suite runs it for a few seconds.
TEST_F(SeatsTest, SoakEightTerminalsWithDropsAndSlowAnswersLosesNothingAndKeepsMemoryAndPollingInBounds)
{
    const int seconds = qEnvironmentVariableIsSet("KIRU_SOAK_SECONDS") ? qEnvironmentVariableIntValue("KIRU_SOAK_SECONDS") : 15;
    // Each person passes a terminal less than once a minute: the card log has no seconds.
    const int kPeople = 150;
    const int kTerminals = 8;
    std::vector<std::unique_ptr<ZkEmulatorProcess>> emulators;
    for (int i = 0; i < kTerminals; ++i) {
        emulators.push_back(std::make_unique<ZkEmulatorProcess>());
        ASSERT_TRUE(emulators.back()->start({}));
    }
    const QString path = makeDatabase(QStringLiteral("SOAK.GDB"), {});
    for (int i = 4; i <= kPeople; ++i)
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI)"
                 " VALUES (?, ?, ?, ?, 'KAYA', 'NORMAL', '08:00:00', '18:00:00')",
                 {dm->nextRowNumber("KART", "SIRA"), i, 1000 + i, QStringLiteral("KİŞİ%1").arg(i)});
    for (int i = 0; i < kTerminals; ++i)
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, 1, 'Kart Okuyucu', 115200, 'Giriş', 'ZKSOFTWARE')",
                 {i + 1, i + 1, QStringLiteral("KAPI %1").arg(i + 1), emulators[i]->address(), QString::number(emulators[i]->port())});
    dm->commit();
    const QString s = seatConfig(QStringLiteral("S"), {{QStringLiteral("database/file"), path}});
    SeatProcess seat;
    // Warm: after the first fifth of the run, at least 5 s and at most two minutes in.
    const int warmAt = std::clamp(seconds / 5, 5, 120);
    ASSERT_TRUE(seat.start(s, {"--role", "server", "--warm-at", QString::number(warmAt)})) << qPrintable(seat.output());

    QElapsedTimer clock;
    clock.start();
    int fed = 0, drops = 0, slows = 0, fedWarm = 0;
    for (int second = 0; second < seconds; ++second) {
        for (int i = 0; i < kTerminals; ++i) {
            const int person = (second + i * 19) % kPeople + 1;
            ASSERT_TRUE(emulators[i]->command(QStringLiteral("pass %1").arg(person)));
            ++fed;
        }
        // Every few seconds one terminal drops its link in the middle of a read, another answers slowly.
        if (second % 4 == 1) {
            ASSERT_TRUE(emulators[second % kTerminals]->command(QStringLiteral("drop-after 200")));
            ++drops;
        }
        if (second % 6 == 2) {
            ASSERT_TRUE(emulators[(second + 3) % kTerminals]->command(QStringLiteral("slow 400")));
            ++slows;
        }
        if (second % 6 == 5) ASSERT_TRUE(emulators[(second + 0) % kTerminals]->command(QStringLiteral("slow 0")));
        const qint64 next = qint64(second + 1) * 1000;
        while (clock.elapsed() < next) QThread::msleep(20);
        if (second + 1 == warmAt) fedWarm = fed;
    }
    for (auto& e : emulators) ASSERT_TRUE(e->command(QStringLiteral("slow 0")));
    while (count("SELECT COUNT(*) FROM ISLEM") < fed && clock.elapsed() < (seconds + 60) * 1000LL) QThread::msleep(300);
    ASSERT_TRUE(seat.quit()) << qPrintable(seat.output());

    EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM"), fed) << qPrintable(seat.output());
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT PERSIRA, TARIH, SAAT, CIHAZ FROM ISLEM)"), fed);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT SIRAKOD) FROM ISLEM"), fed);
    for (auto& e : emulators) EXPECT_EQ(held(*e), 0);
    const qint64 warm = seat.figure("memory");   // the last "memory" line: at the end
    const qint64 peak = seat.figure("peak");
    const qint64 gap = seat.figure("gap");
    qint64 warmStart = -1;
    {
        const QRegularExpression re(QStringLiteral("warm memory (\\d+)"));
        const auto m = re.match(seat.output());
        if (m.hasMatch()) warmStart = m.captured(1).toLongLong();
    }
    // Bounds: once warm, the resident memory grows by a small fixed amount however long the run
    // and however many passes it takes in (not by a figure per pass), and no more than ten
    // seconds pass between two polling ticks.
    EXPECT_GT(warmStart, 0) << qPrintable(seat.output());
    if (warmStart > 0) EXPECT_LT(peak - warmStart, 4 * 1024) << qPrintable(seat.output());
    EXPECT_LT(gap, 10000) << qPrintable(seat.output());
    std::printf("soak: %d terminals, %d s, %d passes, %lld movements, %d link drops, %d slow phases; memory %lld kB at "
                "%d s (%d passes), %lld kB at the end, peak %lld kB (%+lld kB since warm); longest gap between polling "
                "ticks %lld ms\n",
                kTerminals, seconds, fed, count("SELECT COUNT(*) FROM ISLEM"), drops, slows, warmStart, warmAt, fedWarm, warm,
                peak, peak - warmStart, gap);
    for (const QString& line : seat.output().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("memory at"))) std::printf("%s\n", qPrintable(line));
}

} // namespace
