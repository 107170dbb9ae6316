#include "data/config.h"
#include "data/database.h"
#include "data/tdm.h"
#include "devices/downloadsteps.h"
#include "devices/terminalfactory.h"
#include "devices/terminalpoller.h"
#include "devices/zknetterminal.h"
#include "fbserver.h"
#include "testdatabase.h"
#include "networkfactory.h"
#include "zkemulatorprocess.h"

#include <QSqlQuery>

namespace {

// The server installation's poller on a database of a Firebird server that goes away in the
// middle of a download and comes back.
class LostDatabaseTest : public testing_support::TempEnvironment {
protected:
    void SetUp() override
    {
        TempEnvironment::SetUp();
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        Config& c = Config::instance();
        c.set(QStringLiteral("database/user"), server.user());
        c.set(QStringLiteral("database/password"), c.encryptSecret(server.password()));
        c.set(QStringLiteral("terminals/simulated"), false);
        TerminalFactory::install(&factory);
        const QString path = server.databasePath(QStringLiteral("TEMBARO.GDB"));
        database::createDatabaseFile(path, server.user(), server.password());
        tdm = std::make_unique<Tdm>();
        dm = tdm.get();
        tdm->setClock([this] { return now; });
        tdm->open(path, false);
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG) VALUES (1, 'FİRMA', 'Online', 10)");
        for (int i = 1; i <= 3; ++i)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI)"
                     " VALUES (?, ?, ?, ?, 'KAYA', 'NORMAL', '08:00:00', '18:00:00')",
                     {i, i, 1000 + i, QStringLiteral("KİŞİ%1").arg(i)});
        dm->commit();
        dm->IBkoop.open();
        dm->MachineRole = "server";
        poller = std::make_unique<TerminalPoller>();
        // A tick takes a terminal's whole download here, however busy the machine is (the
        // program's own tick waits a second at most and takes the rest at a later tick).
        poller->setAnswerWait(30000);
        poller->setClock([this] { return now; });
        QObject::connect(poller.get(), &TerminalPoller::statusMessage, [this](const QString& t) { status << t; });
    }
    void TearDown() override
    {
        downloadsteps::setHook(nullptr);
        poller.reset();
        tdm.reset();
        dm = nullptr;
        TerminalFactory::install(nullptr);
        server.stop();
        TempEnvironment::TearDown();
    }
    int held(const ZkEmulatorProcess& e)
    {
        ZkNetTerminal t(QStringLiteral("CHECK"), factory.options);
        if (!t.ConnectOverTcp(e.address(), e.port()) || !t.LoadAttendanceLog(1)) return -1;
        QString enrol;
        int n = 0, a = 0, b = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, w = 0;
        while (t.NextAttendanceRecord(1, enrol, a, b, y, mo, d, h, mi, s, w)) ++n;
        return n;
    }
    qint64 now = 0;
    testing_support::FirebirdServer server;
    TestNetworkFactory factory{1000, 2000};
    std::unique_ptr<Tdm> tdm;
    std::unique_ptr<TerminalPoller> poller;
    QStringList status;
};

TEST_F(LostDatabaseTest, TheLogStaysOnTheTerminalAndPollingGoesOnByItselfOnceTheServerIsBack)
{
    // Where in the download the server goes: before any record is written, after some records
    // are written and journalled but not committed, and just before the commit.
    const struct {
        const char* point;
        int at;
    } cases[] = {{"read", 1}, {"journal", 120}, {"commit", 1}};
    const int kPasses = 400;
    int expected = 0;
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        ZkEmulatorProcess e;
        ASSERT_TRUE(e.start({"--users", "3"}));
        // Slots 2 and on: slot 1 drops a person's second pass within the hour.
        const int slot = 1 + ++round;
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, 1, 'Parmak İzi Okuyucu', 115200, 'Giriş', 'ZKSOFTWARE')",
                 {slot, slot, QStringLiteral("KAPI %1").arg(slot), e.address(), QString::number(e.port())});
        dm->exec("DELETE FROM BAGLANTI WHERE SIRA < ?", {slot});
        dm->commit();
        poller->btnConnectClick();
        ASSERT_TRUE(e.command(QStringLiteral("passes %1").arg(kPasses)));
        int reached = 0;
        downloadsteps::setHook([&](const QString& point) {
            if (point == QLatin1String(c.point) && ++reached == c.at) server.stop();
        });
        status.clear();
        poller->pollTick();
        downloadsteps::setHook(nullptr);
        EXPECT_TRUE(dm->connectionLost());
        EXPECT_TRUE(status.join(" ").contains(QStringLiteral("Veritabanı bağlantısı koptu"))) << qPrintable(status.join(" | "));
        EXPECT_EQ(held(e), kPasses);
        EXPECT_EQ(dm->DeviceKind, 1);
        // A screen command meanwhile ends with the Turkish message, and the program goes on.
        try {
            dm->exec("SELECT COUNT(*) FROM KART");
            ADD_FAILURE() << "a statement ran without the server";
        } catch (const DbConnectionLost& lost) {
            EXPECT_TRUE(QString::fromUtf8(lost.what()).startsWith(Tdm::connectionLostText()));
        }
        // Ticks while the server is away change nothing.
        now += 1000;
        poller->pollTick();
        EXPECT_TRUE(dm->connectionLost());
        EXPECT_EQ(held(e), kPasses);

        ASSERT_TRUE(server.start()) << server.error().toStdString();
        now += 20000;
        status.clear();
        poller->pollTick();
        EXPECT_FALSE(dm->connectionLost()) << qPrintable(status.join(" | "));
        EXPECT_TRUE(status.join(" ").contains(QStringLiteral("yeniden kuruldu"))) << qPrintable(status.join(" | "));
        if (held(e) != 0) poller->pollTick();   // the terminal is linked again first
        expected += kPasses;
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ISLEM").toInt(), expected) << qPrintable(status.join(" | "));
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM (SELECT DISTINCT PERSIRA, TARIH, SAAT, CIHAZ FROM ISLEM)").toInt(), expected);
        EXPECT_EQ(dm->scalar("SELECT COUNT(DISTINCT SIRAKOD) FROM ISLEM").toInt(), expected);
        EXPECT_EQ(held(e), 0);
    }
}

} // namespace
