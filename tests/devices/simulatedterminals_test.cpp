#include "devices/simulatedterminals.h"

#include <gtest/gtest.h>

using namespace sim;

namespace {

class SimulatedTerminalsTest : public ::testing::Test {
protected:
    void SetUp() override { Registry::instance().reset(); }
    void TearDown() override { Registry::instance().reset(); }
    const QDateTime at{QDate(2024, 3, 5), QTime(8, 1, 2)};
};

struct ZkRecord {
    QString enrol;
    int second = -1;
};

ZkRecord next(SimulatedZk& zk)
{
    ZkRecord r;
    int code, mode, y, mo, d, h, mi, s, w;
    if (!zk.NextAttendanceRecord(1, r.enrol, code, mode, y, mo, d, h, mi, s, w)) return {};
    r.second = s;
    return r;
}

} // namespace

TEST_F(SimulatedTerminalsTest, EraseDeletesTheStoredLogButKeepsTheLoadedBuffer)
{
    Terminal& t = Registry::instance().placeTcp(Family::Zk, "10.0.0.5", 4370);
    t.present(7, at);
    t.present(8, at.addSecs(1));
    SimulatedZk zk("CZKEM1");
    ASSERT_TRUE(zk.ConnectOverTcp("10.0.0.5", 4370));
    ASSERT_TRUE(zk.LoadAttendanceLog(1));
    ASSERT_TRUE(zk.EraseAttendanceLog(1));
    EXPECT_TRUE(t.attendanceLog.empty());
    EXPECT_EQ(next(zk).enrol, "7");
    EXPECT_EQ(next(zk).second, 3);
    EXPECT_TRUE(next(zk).enrol.isEmpty());
    // A new load sees only what the terminal stores now.
    t.present(9, at);
    ASSERT_TRUE(zk.LoadAttendanceLog(1));
    EXPECT_EQ(next(zk).enrol, "9");
    EXPECT_TRUE(next(zk).enrol.isEmpty());
}

TEST_F(SimulatedTerminalsTest, OneInstanceLinkDoesNotServeAnother)
{
    Terminal& t = Registry::instance().placeTcp(Family::Zk, "10.0.0.5", 4370);
    t.present(7, at);
    SimulatedZk linked("CZKEM1"), other("CZKEM2");
    ASSERT_TRUE(linked.ConnectOverTcp("10.0.0.5", 4370));
    EXPECT_FALSE(other.LoadAttendanceLog(1));
    EXPECT_TRUE(linked.LoadAttendanceLog(1));
    // Both instances linked to one address see one terminal.
    ASSERT_TRUE(other.ConnectOverTcp("10.0.0.5", 4370));
    ASSERT_TRUE(other.EraseAttendanceLog(1));
    ASSERT_TRUE(linked.LoadAttendanceLog(1));
    EXPECT_TRUE(next(linked).enrol.isEmpty());
    EXPECT_EQ(Registry::instance().callsOf("CZKEM2").first(), "LoadAttendanceLog(1)=false");
}

TEST_F(SimulatedTerminalsTest, SmackbioLoadHandsOverOnlyPassesNotHandedOverBefore)
{
    Terminal& t = Registry::instance().placeTcp(Family::Smackbio, "10.0.0.7", 5005);
    t.present(7, at);
    t.present(8, at);
    SimulatedSb sb("SBXPC1");
    QString address = "10.0.0.7";
    ASSERT_TRUE(sb.OpenTcpLink(1, address, 5005, 0));
    auto readAll = [&] {
        QList<int> enrols;
        int a, e, b, c, y, mo, d, h, mi, s;
        while (sb.NextPassRecord(1, a, e, b, c, y, mo, d, h, mi, s)) enrols << e;
        return enrols;
    };
    ASSERT_TRUE(sb.LoadPassLog(1));
    EXPECT_EQ(readAll(), (QList<int>{7, 8}));
    ASSERT_TRUE(sb.LoadPassLog(1));
    EXPECT_TRUE(readAll().isEmpty());
    t.present(9, at);
    ASSERT_TRUE(sb.LoadPassLog(1));
    EXPECT_EQ(readAll(), (QList<int>{9}));
    EXPECT_EQ(t.passLog.size(), 3u);  // never erased by a download
}

TEST_F(SimulatedTerminalsTest, LinkDroppedMidwayThrowsAndLeavesTheInstanceUnlinked)
{
    Terminal& t = Registry::instance().placeTcp(Family::Zk, "10.0.0.5", 4370);
    for (int i = 1; i <= 3; ++i) t.present(i, at);
    t.faults.dropAfterRecords = 2;
    SimulatedZk zk("CZKEM1");
    ASSERT_TRUE(zk.ConnectOverTcp("10.0.0.5", 4370));
    ASSERT_TRUE(zk.LoadAttendanceLog(1));
    next(zk);
    next(zk);
    EXPECT_THROW(next(zk), TerminalError);
    EXPECT_FALSE(zk.isLinked());
    EXPECT_FALSE(zk.LoadAttendanceLog(1));
    EXPECT_EQ(t.attendanceLog.size(), 3u);
}

TEST_F(SimulatedTerminalsTest, InjectedFaultsFailConnectsAndLoadsAndThrowOnOperations)
{
    Terminal& t = Registry::instance().placeTcp(Family::Zk, "10.0.0.5", 4370);
    SimulatedZk zk("CZKEM1");
    t.faults.refuseLinks = true;
    EXPECT_FALSE(zk.ConnectOverTcp("10.0.0.5", 4370));
    t.faults.refuseLinks = false;
    ASSERT_TRUE(zk.ConnectOverTcp("10.0.0.5", 4370));
    t.faults.failLoads = true;
    EXPECT_FALSE(zk.LoadAttendanceLog(1));
    t.faults.throwOn.insert("EraseAttendanceLog");
    EXPECT_THROW(zk.EraseAttendanceLog(1), TerminalError);
    EXPECT_EQ(Registry::instance().callsOf("CZKEM1").last(), "EraseAttendanceLog(1)=throw");
    // A terminal of the other family does not link, nor does an address where none stands.
    Registry::instance().placeTcp(Family::Smackbio, "10.0.0.7", 5005);
    EXPECT_FALSE(zk.ConnectOverTcp("10.0.0.7", 5005));
    EXPECT_FALSE(zk.ConnectOverTcp("10.0.0.9", 4370));
}

TEST_F(SimulatedTerminalsTest, NumericRecordWritesBackTheTerminalsMachineNumber)
{
    Terminal& t = Registry::instance().place(Family::Zk, Registry::serialKey(2));
    t.machineNumber = 5;
    t.present(12, at);
    SimulatedZk zk("CZKEM1");
    ASSERT_TRUE(zk.ConnectOverSerial(2, 4370, 9600));
    ASSERT_TRUE(zk.LoadAttendanceLog(4370));
    int machine = 4370, enrol = 0, fifth = 0, mode = 0, y, mo, d, h, mi;
    ASSERT_TRUE(zk.NextAttendanceRecordNumeric(machine, machine, enrol, machine, fifth, mode, y, mo, d, h, mi));
    EXPECT_EQ(machine, 5);
    EXPECT_EQ(enrol, 12);
    EXPECT_EQ(mi, 1);
}
