/*
 * Runs the main window and its terminal poller against two emulator processes, one of which goes
 * silent midway. While the test waits in nested event loops, timers feed passes to the answering
 * terminal and request repaints, and a paint clock records the longest gap. Results are then read
 * from the database: ISLEM for the passes that arrived, BAGLANTI for each terminal's state.
 */
#include "../devices/networkfactory.h"
#include "../devices/zkemulatorprocess.h"
#include "data/config.h"
#include "data/tdm.h"
#include "devices/terminalfactory.h"
#include "devices/terminalpoller.h"
#include "devices/zknetterminal.h"
#include "mainwindow/pollerlink.h"
#include "mainwindow/tfrmmain.h"
#include "paintclock.h"
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

namespace {

// Waits without blocking: timers, paints and queued signals are still handled, which a plain sleep
// would hold up.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program's main window with its poller, polling terminal emulators over loopback.
class PollerLinkTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        factory.options.operationMs = 2500;
        Config::instance().set(QStringLiteral("terminals/simulated"), false);
        // Only the address of the fixture's member is handed over, so TearDown installs nullptr
        // before the fixture is destroyed.
        TerminalFactory::install(&factory);
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG) VALUES (1, 'FİRMA', 'Online', 10)");
        // PARMAKIZINO runs from 1 to 3, the same numbers the test later sends with "pass".
        for (int i = 1; i <= 3; ++i)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI)"
                     " VALUES (?, ?, ?, ?, 'KAYA', 'NORMAL', '08:00:00', '18:00:00')",
                     {i, i, 1000 + i, QStringLiteral("KİŞİ%1").arg(i)});
        dm->commit();
        dm->IBkoop.open();
        dm->MachineRole = QStringLiteral("server");
    }
    void TearDown() override
    {
        TerminalFactory::install(nullptr);
        TempDatabase::TearDown();
    }
    // Registers an emulator under slot sira. The same number forms the device name, so slot 2
    // becomes "KAPI 2", the name movements() looks for in ISLEM.
    void row(int sira, const ZkEmulatorProcess& e)
    {
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, 1, 'Parmak İzi Okuyucu', 115200, 'Giriş', 'ZKSOFTWARE')",
                 {sira, sira, QStringLiteral("KAPI %1").arg(sira), e.address(), QString::number(e.port())});
        dm->commit();
    }
    qint64 movements(const QString& terminal)
    {
        return dm->scalar("SELECT COUNT(*) FROM ISLEM WHERE CIHAZ = ?", {terminal}).toLongLong();
    }
    QString statusOf(int sira) { return dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = ?", {sira}).toString(); }
    TestNetworkFactory factory;
};

} // namespace

TEST_F(PollerLinkTest, TheWindowKeepsPaintingAndTheOtherTerminalIsReadWhileOneTerminalIsSilent)
{
    ZkEmulatorProcess answering, hanging;
    ASSERT_TRUE(answering.start({"--users", "3"}));
    ASSERT_TRUE(hanging.start({"--users", "3"}));
    // Slots 2 and 3: slot 1 would drop a person's second pass within the hour.
    row(2, answering);
    row(3, hanging);
    Tfrmmain w(nullptr, true);
    installTerminalPoller(w);
    QStringList said;
    // The signal also comes with empty text when a message is cleared; those are left out.
    QObject::connect(w.statusBar(), &QStatusBar::messageChanged, [&](const QString& t) {
        if (!t.isEmpty()) said << t;
    });
    testing_support::PaintClock paints(&w);
    w.show();
    runFor(1500);   // connect-all and the first ticks
    // The terminal must be connected before it goes silent, or the lost state expected at the end
    // would not show a change.
    ASSERT_EQ(statusOf(3), QStringLiteral("Bağlandı"));

    // The terminal in slot 3 hangs; a person passes the other one every second meanwhile.
    ASSERT_TRUE(hanging.command("silent 1"));
    // An idle window has no reason to paint. Asking every 20 ms makes a long gap mean that the
    // event loop was held up.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &w, [&w] { w.update(); });
    repaint.start(20);
    int fed = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        // Cycles through the people: fed 0, 1, 2, 3 sends pass 1, 2, 3, 1. A failed assertion
        // leaves only this lambda, before fed is raised, so fed counts just the commands that
        // succeeded.
        ASSERT_TRUE(answering.command(QStringLiteral("pass %1").arg(fed % 3 + 1)));
        ++fed;
    });
    feed.start(1000);
    // Drops the gaps from start-up and connecting, so that only the silent period is measured.
    paints.restart();
    runFor(7000);
    feed.stop();
    // Taken before the catch-up loop, whose waits of 200 ms, at most 50 of them or about 10 s,
    // must not count towards the gap.
    const qint64 longest = paints.longest;
    // The last pass comes in.
    for (int i = 0; i < 50 && movements(QStringLiteral("KAPI 2")) < fed; ++i) runFor(200);
    std::printf("one of two terminals silent for 7 s: longest gap between two paints of the main window %lld ms, "
                "%lld of %d passes of the other terminal in\n",
                longest, movements(QStringLiteral("KAPI 2")), fed);
    // Waiting for terminals the window stopped painting 15 s at a time; now it waits for none.
    EXPECT_LT(longest, 1000);
    // Equality catches a pass stored twice as well as one that was lost.
    EXPECT_EQ(movements(QStringLiteral("KAPI 2")), fed);
    EXPECT_EQ(movements(QStringLiteral("KAPI 3")), 0);
    // The silent terminal counts as lost within its limit, and the status bar says why.
    EXPECT_EQ(statusOf(3), QStringLiteral("Bağlantı Koptu"));
    EXPECT_FALSE(said.filter(QStringLiteral("KAPI 3: Cihaz bağlantısı koptu")).isEmpty()) << qPrintable(said.join(" | "));
}
