#include "data/config.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "devices/terminalfactory.h"
#include "devices/terminalpoller.h"
#include "devices/tfrmayar.h"
#include "devices/zknetterminal.h"
#include "testdatabase.h"
#include "networkfactory.h"
#include "zkemulatorprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThread>

using testing_support::TempDatabase;

namespace {

const QString kFinger = QStringLiteral("Parmak İzi Okuyucu");

// The pass road over the network: the program's own poller downloads from emulators.
class ZkPassRoadTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        Config::instance().set(QStringLiteral("terminals/simulated"), false);
        TerminalFactory::install(&factory);
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG) VALUES (1, 'FİRMA', 'Online', 10)");
        dm->IBkoop.open();
        dm->MachineRole = "server";
        for (int i = 1; i <= 3; ++i)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI)"
                     " VALUES (?, ?, ?, ?, 'KAYA', 'NORMAL', '08:00:00', '18:00:00')",
                     {i, i, 1000 + i, QStringLiteral("KİŞİ%1").arg(i)});
        poller = std::make_unique<TerminalPoller>();
        // A tick takes a terminal's whole download here, however busy the machine is (the
        // program's own tick waits a second at most and takes the rest at a later tick).
        poller->setAnswerWait(30000);
        // The pauses before a lost link is tried again pass when the test says so.
        poller->setClock([this] { return now; });
        QObject::connect(poller.get(), &TerminalPoller::statusMessage, [this](const QString& t) { status << t; });
        QObject::connect(poller.get(), &TerminalPoller::terminalsChanged, [this] { ++changes; });
    }
    void TearDown() override
    {
        poller.reset();
        TerminalFactory::install(nullptr);
        TempDatabase::TearDown();
    }
    void row(int sira, const ZkEmulatorProcess& e, const QString& direction)
    {
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, 1, ?, 115200, ?, 'ZKSOFTWARE')",
                 {sira, sira, QStringLiteral("KAPI %1").arg(sira), e.address(), QString::number(e.port()), kFinger, direction});
        dm->commit();
    }
    // count passes of users 1..3 on 5 March 2024 from first (seconds after 07:00).
    static void passes(ZkEmulatorProcess& e, int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            ASSERT_TRUE(e.command(QStringLiteral("pass %1 %2 0").arg(i % 3 + 1).arg(
                QDateTime(QDate(2024, 3, 5), QTime(7, 0)).addSecs(i * 7).toString(Qt::ISODate))));
    }
    int movements(const QString& terminal = QString())
    {
        return dm->scalar(terminal.isEmpty() ? QStringLiteral("SELECT COUNT(*) FROM ISLEM")
                                             : QStringLiteral("SELECT COUNT(*) FROM ISLEM WHERE CIHAZ = '%1'").arg(terminal))
            .toInt();
    }
    int distinctMovements()
    {
        return dm->scalar("SELECT COUNT(*) FROM (SELECT DISTINCT PERSIRA, CIHAZ, TARIH, SAAT FROM ISLEM)").toInt();
    }
    QString statusOf(int sira) { return dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = ?", {sira}).toString(); }
    // How many passes the emulator still holds.
    int heldBy(const ZkEmulatorProcess& e)
    {
        ZkNetTerminal t(QStringLiteral("CHECK"), factory.options);
        if (!t.ConnectOverTcp(e.address(), e.port()) || !t.LoadAttendanceLog(1)) return -1;
        QString enrol;
        int n = 0, a = 0, b = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, w = 0;
        while (t.NextAttendanceRecord(1, enrol, a, b, y, mo, d, h, mi, s, w)) ++n;
        return n;
    }

    qint64 now = 0;
    TestNetworkFactory factory;
    std::unique_ptr<TerminalPoller> poller;
    QStringList status;
    int changes = 0;
};

} // namespace

TEST_F(ZkPassRoadTest, PollerDownloadsEveryPassFromTwoEmulatorsWithoutLossOrDuplicate)
{
    ZkEmulatorProcess a, b;
    ASSERT_TRUE(a.start({"--users", "3", "--inline-limit", "256"}));
    ASSERT_TRUE(b.start({"--users", "3", "--firmware", "zk6", "--udp-only", "--inline-limit", "256"}));
    // Slots 2 and 3: slot 1 would drop a person's second pass within the hour.
    row(2, a, QStringLiteral("Giriş"));
    row(3, b, QStringLiteral("Çıkış"));
    passes(a, 0, 120);
    passes(b, 1000, 80);
    poller->btnConnectClick();
    EXPECT_EQ(statusOf(2), QStringLiteral("Bağlandı"));
    EXPECT_EQ(statusOf(3), QStringLiteral("Bağlandı"));
    poller->pollTick();
    EXPECT_EQ(movements(QStringLiteral("KAPI 2")), 120);
    EXPECT_EQ(movements(QStringLiteral("KAPI 3")), 80);
    EXPECT_EQ(heldBy(a), 0);
    EXPECT_EQ(heldBy(b), 0);
    EXPECT_EQ(dm->DeviceKind, 1);

    // The link drops in the middle of the next read: nothing is erased, nothing written twice,
    // the other terminal is still read, and once the link is back the log is read in full.
    passes(a, 200, 30);
    passes(b, 2000, 5);
    ASSERT_TRUE(a.command("drop-after 300"));
    status.clear();
    poller->pollTick();
    EXPECT_EQ(movements(QStringLiteral("KAPI 2")), 120) << qPrintable(status.join(" | "));
    EXPECT_EQ(movements(QStringLiteral("KAPI 3")), 85);
    EXPECT_EQ(heldBy(a), 30);
    EXPECT_EQ(statusOf(2), QStringLiteral("Bağlantı Koptu"));
    EXPECT_TRUE(status.join(" ").contains(QStringLiteral("KAPI 2"))) << qPrintable(status.join(" | "));
    EXPECT_GT(changes, 0);
    now += 600000;
    poller->pollTick();
    EXPECT_EQ(movements(QStringLiteral("KAPI 2")), 150);
    EXPECT_EQ(statusOf(2), QStringLiteral("Bağlandı"));
    EXPECT_EQ(heldBy(a), 0);

    // A terminal that hands the same passes over again gets no second movement; a record
    // whose enrol number is garbage is journalled, said and skipped.
    passes(a, 0, 10);
    ASSERT_TRUE(a.command(QStringLiteral("pass 12,\x01X 2024-03-05T09:00:00 0")));
    status.clear();
    poller->pollTick();
    EXPECT_EQ(movements(), 235);
    EXPECT_EQ(distinctMovements(), movements());
    QFile journal(paths::journalFile());
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(journal.readAll().contains(",12??X,0,05.03.2024,09:00:00,"));
    EXPECT_TRUE(status.join(" ").contains(QStringLiteral("harekete çevrilemedi"))) << qPrintable(status.join(" | "));
    EXPECT_EQ(heldBy(a), 0);
}

TEST_F(ZkPassRoadTest, RecordOfAnImpossibleMomentIsJournalledAsBadSaidAsItCameAndTheLogIsStillErased)
{
    ZkEmulatorProcess a;
    ASSERT_TRUE(a.start({"--users", "3"}));   // 40-byte records
    row(2, a, QStringLiteral("Giriş"));
    poller->btnConnectClick();
    // The packed times as the terminal sends them, and how the moment reads.
    const struct {
        const char* bytes;
        const char* said;
    } cases[] = {
        {"fff792bf", "31.12.2099 23:59:59"},   // far ahead: no terminal clock stands there
        {"00000000", "01.01.2000 00:00:00"},   // the empty time of a garbage record
        {"002c4b2e", "31.02.2024 08:00:00"},   // a day that does not exist
    };
    int good = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        ASSERT_TRUE(a.command(QStringLiteral("pass 1 2024-03-05T08:%1:00 0").arg(good, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(a.command(QStringLiteral("pass-time 2 %1").arg(QLatin1String(c.bytes))));
        status.clear();
        poller->pollTick();
        ++good;
        // The good pass is a movement, the bad record none; both are journalled, the bad one with
        // its moment as it came, and the log is erased all the same.
        EXPECT_EQ(movements(), good);
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ISLEM WHERE PERSIRA = 2").toInt(), 0);
        QFile journal(paths::journalFile());
        ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
        QString said = QString::fromLatin1(c.said);
        EXPECT_TRUE(journal.readAll().contains((",2,0," + said.replace(QLatin1Char(' '), QLatin1Char(',')) + ",").toLatin1()));
        EXPECT_TRUE(status.join(" ").contains(QStringLiteral("KAPI 2: 1 geçiş kaydı harekete çevrilemedi (geçersiz tarih veya saat (%1))")
                                                  .arg(QLatin1String(c.said))))
            << qPrintable(status.join(" | "));
        EXPECT_EQ(heldBy(a), 0);
    }
}

TEST_F(ZkPassRoadTest, RecordWithoutAUserIdIsNobodysPassOnEveryRecordSize)
{
    // A card whose enrol number is a slot that no user of the terminal holds.
    dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM) VALUES (9, 9, 1009, 'KİŞİ9', 'KAYA', 'NORMAL')");
    // The slot each record carries: the slot of user 2 where the record has a user-id field of
    // its own, a slot without a user on the old firmware whose records carry only the slot.
    const struct {
        int size;
        int slot;
    } cases[] = {{8, 9}, {16, 2}, {40, 2}, {49, 2}};
    std::vector<std::unique_ptr<ZkEmulatorProcess>> terminals;
    int sira = 2;
    for (const auto& c : cases) {
        terminals.push_back(std::make_unique<ZkEmulatorProcess>());
        ZkEmulatorProcess& e = *terminals.back();
        ASSERT_TRUE(e.start({"--users", "3", "--record-size", QString::number(c.size)}));
        row(sira, e, QStringLiteral("Giriş"));
        ASSERT_TRUE(e.command(QStringLiteral("pass 1 2024-03-05T08:0%1:00 0").arg(sira)));
        ASSERT_TRUE(e.command(QStringLiteral("pass-no-id %1 2024-03-05T09:0%2:00").arg(c.slot).arg(sira)));
        ++sira;
    }
    poller->btnConnectClick();
    poller->pollTick();
    QFile journal(paths::journalFile());
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray lines = journal.readAll();
    sira = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QString name = QStringLiteral("KAPI %1").arg(sira);
        // Only user 1's pass is a movement; the record without a user id is journalled with an
        // empty number and said, and the log is erased.
        EXPECT_EQ(movements(name), 1);
        EXPECT_EQ(dm->scalar("SELECT PERSIRA FROM ISLEM WHERE CIHAZ = ?", {name}).toInt(), 1);
        EXPECT_TRUE(lines.contains(QStringLiteral("1,,0,05.03.2024,09:0%1:00, \r\n").arg(sira).toLatin1()));
        EXPECT_TRUE(status.join(" ").contains(name + QStringLiteral(": 1 geçiş kaydı harekete çevrilemedi (kayıt numarası boş)")))
            << qPrintable(status.join(" | "));
        EXPECT_EQ(heldBy(*terminals[size_t(sira - 2)]), 0);
        ++sira;
    }
}

TEST_F(ZkPassRoadTest, StoppedEmulatorTurnsItsStatusRedAtOnceAndComesBackLinked)
{
    ZkEmulatorProcess a;
    ASSERT_TRUE(a.start({"--users", "3"}));
    row(2, a, QStringLiteral("Giriş"));
    poller->btnConnectClick();
    passes(a, 0, 2);
    poller->pollTick();
    EXPECT_EQ(movements(), 2);
    const int port = a.port();
    a.stop();
    QElapsedTimer clock;
    clock.start();
    poller->pollTick();
    poller->pollTick();
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(statusOf(2), QStringLiteral("Bağlantı Koptu"));
    EXPECT_EQ(dm->DeviceKind, 1);
    // Back on the same port: the next tick links again.
    ASSERT_TRUE(a.start({"--users", "3", "--port", QString::number(port)}));
    passes(a, 10, 1);
    now += 600000;
    poller->pollTick();
    EXPECT_EQ(statusOf(2), QStringLiteral("Bağlandı"));
    EXPECT_EQ(movements(), 3);
}

TEST_F(ZkPassRoadTest, ConnectAllLinksNetworkTerminalsInParallel)
{
    // Three terminals that accept the link but answer too late: each costs one connect
    // time-out (1 s), and together they cost about one, not three (a loaded machine adds to
    // the one).
    ZkEmulatorProcess e[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(e[i].start({"--slow", "3000"}));
        row(i + 2, e[i], QStringLiteral("Giriş"));
    }
    QElapsedTimer clock;
    clock.start();
    poller->btnConnectClick();
    EXPECT_LT(clock.elapsed(), 2900);  // one after another they would take 3 s
    for (int i = 0; i < 3; ++i) EXPECT_EQ(statusOf(i + 2), QStringLiteral("Bağlanamadı"));
    // The polling tick tries them again in parallel as well.
    now += 600000;
    clock.restart();
    poller->pollTick();
    EXPECT_LT(clock.elapsed(), 2900);  // one after another they would take 3 s
    EXPECT_EQ(dm->DeviceKind, 1);
}

TEST_F(ZkPassRoadTest, SerialRowSaysInTurkishThatItCannotBeReached)
{
    dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZADI, BAGTIP, IPADRES, IPPORT, PORTNO, BAUDRATE, PASSWORD)"
             " VALUES (1, 'SERİ', 'Comm Port', 'COM2', '4370', ?, 9600, 'ZKSOFTWARE')",
             {kFinger});
    poller->btnConnectClick();
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status[0].contains(QStringLiteral("SERİ: COM2: seri bağlantı desteklenmiyor"))) << qPrintable(status[0]);

    Tfrmayar f;
    f.testConnection();
    EXPECT_TRUE(f.statusBox->toPlainText().startsWith(QStringLiteral("Disconnect Bağlantı Kurulamadı\nCOM2: seri bağlantı")))
        << qPrintable(f.statusBox->toPlainText());
}

TEST_F(ZkPassRoadTest, TestConnectionInTheTerminalEditorLinksToAnEmulatorOnPort4370)
{
    ZkEmulatorProcess e;
    // The editor always links on 4370, so the emulator takes a loopback address of its own.
    bool started = false;
    for (int i = 0; i < 5 && !started; ++i) started = e.start({"--port", "4370"}, ZkEmulatorProcess::randomLoopback());
    ASSERT_TRUE(started);
    dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE, DURUMU,"
             " PASSWORD) VALUES (1, 1, 'GİRİŞ', 'Ethernet', ?, '4370', 1, ?, 115200, 'Giriş', 'ZKSOFTWARE')",
             {e.address(), kFinger});
    Tfrmayar f;
    f.testConnection();
    EXPECT_EQ(f.statusBox->toPlainText(), QStringLiteral("Connect Bağlantı Kuruldu"));
    EXPECT_TRUE(f.isLinkTested());
    f.testConnection();
    EXPECT_FALSE(f.isLinkTested());
    e.stop();
    f.testConnection();
    EXPECT_TRUE(f.statusBox->toPlainText().startsWith(QStringLiteral("Disconnect Bağlantı Kurulamadı\nCihaza bağlanılamadı")))
        << qPrintable(f.statusBox->toPlainText());
}

TEST_F(ZkPassRoadTest, ATerminalThatNeverFinishesAChunkLosesItsLinkWithinTheLimitKeepsItsLogAndSaysWhy)
{
    ZkEmulatorProcess a;
    ASSERT_TRUE(a.start({"--users", "3", "--inline-limit", "64"}));
    row(2, a, QStringLiteral("Giriş"));
    factory.options.operationMs = 1500;
    poller->setAnswerWait(1000);   // the program's own
    poller->btnConnectClick();
    passes(a, 0, 20);
    ASSERT_TRUE(a.command("chunk-fault endless-prepare"));
    // Ticks as the timer gives them, until the terminal's link counts as lost: no tick waits
    // for the terminal more than a second, and the read ends within its limit.
    QElapsedTimer clock;
    clock.start();
    qint64 longestTick = 0;
    while (statusOf(2) != QStringLiteral("Bağlantı Koptu") && clock.elapsed() < 10000) {
        QElapsedTimer tick;
        tick.start();
        poller->pollTick();
        longestTick = std::max(longestTick, tick.elapsed());
        QThread::msleep(50);
    }
    EXPECT_LT(clock.elapsed(), 1500 + 2000);
    EXPECT_LT(longestTick, 1000 + 500);
    EXPECT_EQ(movements(), 0);
    EXPECT_EQ(statusOf(2), QStringLiteral("Bağlantı Koptu"));
    EXPECT_TRUE(status.join(" ").contains(QStringLiteral("KAPI 2: Cihaz bağlantısı koptu"))) << qPrintable(status.join(" | "));
    EXPECT_TRUE(status.join(" ").contains(QStringLiteral("sn içinde bitirmedi"))) << qPrintable(status.join(" | "));
    EXPECT_TRUE(status.join(" ").contains(QStringLiteral("okunamayan kayıtlar cihazda kaldı"))) << qPrintable(status.join(" | "));
    ASSERT_TRUE(a.command("chunk-fault none"));
    EXPECT_EQ(heldBy(a), 20);
    // Linked again, the log comes in whole.
    poller->setAnswerWait(30000);
    now += 600000;
    poller->pollTick();
    EXPECT_EQ(movements(), 20);
    EXPECT_EQ(heldBy(a), 0);
}

TEST_F(ZkPassRoadTest, ALogWhoseCountTheTerminalGivesOtherwiseIsTakenInKeptAndSaidOnce)
{
    ZkEmulatorProcess a;
    ASSERT_TRUE(a.start({"--users", "3", "--free-sizes-extra", "6"}));
    row(2, a, QStringLiteral("Giriş"));
    poller->btnConnectClick();
    passes(a, 0, 6);
    poller->pollTick();
    poller->pollTick();
    EXPECT_EQ(movements(), 6);
    EXPECT_EQ(distinctMovements(), 6);
    const QStringList said = status.filter(QStringLiteral("silinmedi"));
    ASSERT_EQ(said.size(), 1) << qPrintable(status.join(" | "));
    EXPECT_EQ(said[0], QStringLiteral("KAPI 2: cihaz 12 geçiş kaydı bildiriyor, 6 kayıt alındı; cihazdaki kayıtlar silinmedi"));
    EXPECT_EQ(statusOf(2), QStringLiteral("Bağlandı"));
    ASSERT_TRUE(a.command("free-sizes-extra 0"));
    EXPECT_EQ(heldBy(a), 6);
    poller->pollTick();
    EXPECT_EQ(heldBy(a), 0);
    EXPECT_EQ(movements(), 6);
}

TEST_F(ZkPassRoadTest, ALogThatDoesNotLoadIsSaidOnceInTheRowAndTheStatusAndTheTerminalLinksAgainLater)
{
    struct Case {
        const char* what;
        QString fault;
        QString says;
    };
    const Case cases[] = {
        {"newer firmware answers 1503 with 4989", "answer-1503 4989", "4989 koduyla geri çevirdi"},
        {"an impossible dataset size", "announce-size 100000000", "olanaksız bir veri boyu"},
        {"a leading size apart from the dataset's length", "leading-size 999", "uzunluğu tutarsız"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        status.clear();
        ZkEmulatorProcess a;
        ASSERT_TRUE(a.start({"--users", "3"}));
        row(2, a, QStringLiteral("Giriş"));
        poller->btnConnectClick();
        passes(a, 0, 3);
        ASSERT_TRUE(a.command(c.fault));
        poller->pollTick();
        poller->pollTick();
        now += 600000;   // linked again: the same refusal is not said again
        poller->pollTick();
        EXPECT_EQ(movements(), 0);
        const QStringList said = status.filter(QStringLiteral("geçiş kayıtları alınamadı"));
        ASSERT_EQ(said.size(), 1) << qPrintable(status.join(" | "));
        EXPECT_TRUE(said[0].startsWith(QStringLiteral("KAPI 2: geçiş kayıtları alınamadı ("))) << qPrintable(said[0]);
        EXPECT_TRUE(said[0].contains(c.says)) << qPrintable(said[0]);
        EXPECT_TRUE(statusOf(2).startsWith(QStringLiteral("Kayıtlar Alınamadı ("))) << qPrintable(statusOf(2));
        EXPECT_TRUE(statusOf(2).contains(c.says.left(12))) << qPrintable(statusOf(2));
        // Once the terminal gives its log, the next link takes it in and the row is linked.
        ASSERT_TRUE(a.command(c.fault.section(' ', 0, 0) + (c.fault.startsWith("answer") ? " 0" : " -1")));
        EXPECT_EQ(heldBy(a), 3);
        now += 600000;
        poller->pollTick();
        EXPECT_EQ(movements(), 3);
        EXPECT_EQ(statusOf(2), QStringLiteral("Bağlandı"));
        EXPECT_EQ(status.filter(QStringLiteral("yeniden alınıyor")).size(), 1) << qPrintable(status.join(" | "));
        EXPECT_EQ(heldBy(a), 0);
    }
}

TEST_F(ZkPassRoadTest, ATerminalAddedInTheEditorWhileThePollingRunsIsLinkedAndRead)
{
    ZkEmulatorProcess e;
    // The editor's rows are reached on 4370, so the emulator takes a loopback address of its own.
    bool started = false;
    for (int i = 0; i < 5 && !started; ++i) started = e.start({"--port", "4370", "--users", "3"}, ZkEmulatorProcess::randomLoopback());
    ASSERT_TRUE(started);
    poller->btnConnectClick();
    poller->pollTick();
    passes(e, 0, 5);
    {
        Tfrmayar f;
        f.newRecord();
        f.edSira->setText("2");
        f.edCihazAdi->setText(QStringLiteral("YENİ KAPI"));
        f.edIpAdres->setText(e.address() + QStringLiteral(":14370"));
        EXPECT_FALSE(f.saveRecord());   // the port follows the brand
        f.edIpAdres->setText(e.address());
        ASSERT_TRUE(f.saveRecord());
    }
    // The main window derives the mode from the terminal list's first row after the screen.
    poller->deriveMode(2);
    poller->pollTick();
    EXPECT_EQ(statusOf(2), QStringLiteral("Bağlandı"));
    EXPECT_EQ(movements(QStringLiteral("YENİ KAPI")), 5);
    EXPECT_EQ(heldBy(e), 0);
}
