/*
 * Runs ZkNetTerminal over real loopback sockets against the emulator, a child process whose
 * options choose the firmware and its faults and whose stdin commands change its behaviour during
 * a test. The usual path is to start the emulator, connect, load a log, user list or template set
 * into the client, and then take the records out one by one. Failure shows in two ways: a refused
 * call returns false, and a link lost in the middle of a load throws TerminalError, with
 * lastErrorText giving the reason in both cases. Erasing the log is tied to the load before it, so
 * the tests check again and again that a failed or outdated load erases nothing.
 */
#include "devices/zknetterminal.h"
#include "zkemulatorprocess.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

// Time-outs short enough for failing cases to end soon; tests that measure time change single
// values in their own copy.
ZkNetOptions quick()
{
    ZkNetOptions o;
    o.connectTimeoutMs = 2000;
    o.replyTimeoutMs = 1500;
    return o;
}

struct Pass {
    QString enrol;
    int code, mode;
    QDateTime at;
    int workCode;
};

// Takes out what the last LoadAttendanceLog brought in until the reader has no more, so a load has
// to come before it. Date and time arrive as six numbers and are joined here for comparison.
std::vector<Pass> readLog(ZkTerminal& t)
{
    std::vector<Pass> out;
    QString enrol;
    int code = 0, mode = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, work = 0;
    while (t.NextAttendanceRecord(1, enrol, code, mode, y, mo, d, h, mi, s, work))
        out.push_back({enrol, code, mode, QDateTime(QDate(y, mo, d), QTime(h, mi, s)), work});
    return out;
}

class ZkNetTest : public ::testing::Test {
protected:
    // Starts an emulator with three users and the given passes ("pass" commands).
    void startEmulator(const QStringList& args, int passes = 0)
    {
        // The three users are 1, 2 and 3, which the passes below refer to. Starting stops an
        // emulator that is still running, so a test may call this more than once.
        ASSERT_TRUE(emu.start(args + QStringList{"--users", "3"}));
        // The values follow from the index, so a test can work them out again: pass 149 is user 3
        // at 08:02:29 with mode 1. Each command waits for the emulator's answer, so the log is
        // complete before a client connects.
        for (int i = 0; i < passes; ++i)
            ASSERT_TRUE(emu.command(QStringLiteral("pass %1 2024-03-05T08:%2:%3 %4")
                                        .arg(i % 3 + 1)
                                        .arg(i / 60, 2, 10, QLatin1Char('0'))
                                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                                        .arg(i % 2)));
    }
    // A member, so the child process is stopped when the test ends, also after a failed assertion.
    ZkEmulatorProcess emu;
};

} // namespace

TEST_F(ZkNetTest, EachFirmwareGenerationAndTransportReadsTheWholeLog)
{
    struct Case {
        const char* what;
        QStringList args;
        int passes;
        const char* transport;
        int recordSize;
    };
    // An inline limit of 64 bytes is far below 150 passes of 40 bytes, which are 6000, so these
    // logs have to come through the buffered read; five passes with the default limit cover the
    // direct answer.
    const Case cases[] = {
        {"colour-screen firmware over TCP, buffered in chunks", {"--inline-limit", "64"}, 150, "TCP", 40},
        {"old firmware over UDP only, 16-byte passes", {"--firmware", "zk6", "--udp-only", "--inline-limit", "64"}, 150, "UDP", 16},
        {"8-byte passes mapped through the users", {"--record-size", "8", "--firmware", "zk6"}, 20, "TCP", 8},
        {"49-byte passes", {"--record-size", "49"}, 30, "TCP", 49},
        {"small log inline", {}, 5, "TCP", 40},
        {"chunk in many DATA packets without PREPARE_DATA", {"--no-prepare", "--data-packet", "333", "--inline-limit", "0", "--odd-session"}, 100, "TCP", 40},
        {"replies split into one-byte pieces", {"--split", "1"}, 10, "TCP", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startEmulator(c.args, c.passes);
        ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
        ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port())) << qPrintable(t.lastErrorText());
        // ConnectOverTcp is the call for both transports; against an emulator that speaks UDP only
        // it ends up with a UDP link.
        EXPECT_EQ(t.transport(), QString::fromLatin1(c.transport));
        ASSERT_TRUE(t.LoadAttendanceLog(1)) << qPrintable(t.lastErrorText());
        // The client is never told the record size by the test, so this checks what it worked out
        // from the data.
        EXPECT_EQ(t.attendanceRecordSize(), c.recordSize);
        const auto log = readLog(t);
        ASSERT_EQ(int(log.size()), c.passes);
        // The records must come out in the order they went in. For index 61 that is user 2 at
        // 08:01:01 with mode 1, as startEmulator made it.
        for (int i = 0; i < c.passes; ++i) {
            EXPECT_EQ(log[size_t(i)].enrol, QString::number(i % 3 + 1));
            EXPECT_EQ(log[size_t(i)].mode, i % 2);
            EXPECT_EQ(log[size_t(i)].at, QDateTime(QDate(2024, 3, 5), QTime(8, i / 60, i % 60)));
        }
        t.CloseConnection();
        emu.stop();
    }
}

TEST_F(ZkNetTest, CommKeyIsSentScrambledAndAWrongKeyIsRefused)
{
    startEmulator({"--comm-key", "123456"}, 2);
    struct Case {
        uint32_t key;
        bool links;
    };
    // The same emulator serves all three clients, so a refused key must not spoil it for the next
    // one.
    for (const Case c : {Case{123456, true}, Case{0, false}, Case{654321, false}}) {
        ZkNetOptions o = quick();
        o.commKey = c.key;
        ZkNetTerminal t(QStringLiteral("CZKEM1"), o);
        EXPECT_EQ(t.ConnectOverTcp(emu.address(), emu.port()), c.links) << c.key;
        if (c.links) {
            ASSERT_TRUE(t.LoadAttendanceLog(1));
            EXPECT_EQ(readLog(t).size(), 2u);
        } else {
            EXPECT_TRUE(t.lastErrorText().contains(QStringLiteral("comm key"))) << qPrintable(t.lastErrorText());
            // A client that was refused has no link, and a load without one returns false instead
            // of throwing.
            EXPECT_FALSE(t.LoadAttendanceLog(1));
        }
    }
    // Without a key on the terminal, a client with a key links as well.
    emu.stop();
    startEmulator({}, 1);
    ZkNetOptions o = quick();
    o.commKey = 99;
    ZkNetTerminal t(QStringLiteral("CZKEM1"), o);
    EXPECT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
}

TEST_F(ZkNetTest, ABadChecksumIsAskedForAgainAndEndlessBadOnesLoseTheLink)
{
    startEmulator({"--inline-limit", "64"}, 40);
    ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    // One damaged reply is made good by asking again: the load is complete, and the counter shows
    // that the damage was noticed.
    ASSERT_TRUE(emu.command("corrupt 1"));
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    EXPECT_EQ(readLog(t).size(), 40u);
    EXPECT_EQ(t.badChecksums(), 1);

    // With 1000 damaged replies the asking has to stop somewhere; the client gives up, throws and
    // drops the link.
    ASSERT_TRUE(emu.command("corrupt 1000"));
    EXPECT_THROW(t.LoadAttendanceLog(1), TerminalError);
    EXPECT_TRUE(t.lastErrorText().contains(QStringLiteral("sağlama toplamı"))) << qPrintable(t.lastErrorText());
    EXPECT_FALSE(t.isLinked());
}

TEST_F(ZkNetTest, LinkDroppedMidBufferedReadThrowsErasesNothingAndTheNextLoadIsComplete)
{
    for (const char* transport : {"--tcp-only", "--udp-only"}) {
        SCOPED_TRACE(transport);
        startEmulator({transport, "--inline-limit", "64"}, 200);
        ZkNetOptions o = quick();
        // A lost datagram is noticed only when the reply time-out runs out, so a short one keeps
        // the UDP case quick.
        o.replyTimeoutMs = 400;
        ZkNetTerminal t(QStringLiteral("CZKEM1"), o);
        ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
        // 200 passes of 40 bytes make about 8000 bytes, so a drop after 3000 falls in the middle
        // of the log.
        ASSERT_TRUE(emu.command("drop-after 3000"));
        if (QByteArray(transport) == "--tcp-only") {
            // The stream ends in the middle of the chunk.
            EXPECT_THROW(t.LoadAttendanceLog(1), TerminalError);
            EXPECT_FALSE(t.isLinked());
            // With the link gone, an erase must fail rather than connect again on its own.
            EXPECT_FALSE(t.EraseAttendanceLog(1));
        } else {
            // Lost datagrams: the chunk is asked for again.
            ASSERT_TRUE(t.LoadAttendanceLog(1)) << qPrintable(t.lastErrorText());
            EXPECT_EQ(readLog(t).size(), 200u);
        }
        // Linked again, the next load reads everything.
        if (!t.isLinked()) ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
        // Two loads in a row each give all 200 passes, so neither the broken load nor a complete
        // one takes records off the terminal.
        ASSERT_TRUE(t.LoadAttendanceLog(1)) << qPrintable(t.lastErrorText());
        EXPECT_EQ(readLog(t).size(), 200u);
        ASSERT_TRUE(t.LoadAttendanceLog(1));
        EXPECT_EQ(readLog(t).size(), 200u);   // nothing was erased
        emu.stop();
    }
}

TEST_F(ZkNetTest, EraseOnlyWhenAskedAndNotWhenPassesCameAfterTheLoad)
{
    startEmulator({}, 3);
    ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    EXPECT_EQ(readLog(t).size(), 3u);
    // The terminal holds four passes now while the client has taken in three; an erase at this
    // point would lose the fourth for good.
    ASSERT_TRUE(emu.command("pass 2 2024-03-05T09:00:00 0"));
    EXPECT_FALSE(t.EraseAttendanceLog(1));
    EXPECT_TRUE(t.lastErrorText().contains(QStringLiteral("silinmedi")));
    // After a new load the client has all four, and the same erase is accepted.
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    EXPECT_EQ(readLog(t).size(), 4u);
    EXPECT_TRUE(t.EraseAttendanceLog(1));
    // The buffer already loaded stays readable; the terminal's log is empty.
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    EXPECT_TRUE(readLog(t).empty());
}

TEST_F(ZkNetTest, SlowAnswersTimeOutPerCall)
{
    startEmulator({}, 1);
    ZkNetOptions o = quick();
    // Two waits of 150 ms are over after 300 ms, before an answer that is held back for 400 ms, so
    // the load fails on time and not on content.
    o.replyTimeoutMs = 150;
    o.retries = 1;
    ZkNetTerminal t(QStringLiteral("CZKEM1"), o);
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    ASSERT_TRUE(emu.command("slow 400"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(t.LoadAttendanceLog(1), TerminalError);
    // The bound leaves room for a busy machine but would catch a client that goes on waiting for
    // the slow answers.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(t.lastErrorText().contains(QStringLiteral("cevap vermedi"))) << qPrintable(t.lastErrorText());

    // A terminal that accepts the link but never answers fails the connect within its time-out.
    QTcpServer silent;
    // The system accepts connections for a listening socket by itself, so the client gets its TCP
    // link although no code here ever answers.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    ZkNetOptions c = quick();
    c.connectTimeoutMs = 300;
    ZkNetTerminal u(QStringLiteral("CZKEM2"), c);
    clock.restart();
    EXPECT_FALSE(u.ConnectOverTcp(QStringLiteral("127.0.0.1"), silent.serverPort()));
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(ZkNetTest, ClockIsWrittenAndReadBack)
{
    startEmulator({});
    ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    ASSERT_TRUE(t.SetDeviceClock(1, 2031, 12, 30, 23, 59, 40));
    zk::WallTime back;
    ASSERT_TRUE(t.readClock(back));
    EXPECT_EQ(back.toDateTime().date(), QDate(2031, 12, 30));
    // The emulator's clock goes on after it is set, so two seconds of difference are allowed.
    // Starting at 23:59:40, that is still well short of midnight, and the date check above holds.
    EXPECT_LE(std::abs(back.toDateTime().secsTo(QDateTime(QDate(2031, 12, 30), QTime(23, 59, 40)))), 2);
    // The 30th of February does not exist, and 1999 lies before the years the terminal's clock can
    // express; both are refused instead of being turned into another date.
    EXPECT_FALSE(t.SetDeviceClock(1, 2024, 2, 30, 8, 0, 0));
    EXPECT_FALSE(t.SetDeviceClock(1, 1999, 1, 1, 8, 0, 0));
    QString info;
    ASSERT_TRUE(t.ReadDeviceInfoText(1, info));
    EXPECT_TRUE(info.contains(QStringLiteral("Seri No: ZKEMU"))) << qPrintable(info);
    // The count comes from the three users that startEmulator creates.
    EXPECT_TRUE(info.contains(QStringLiteral("Kullanıcı: 3"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("Saat: 30.12.2031"))) << qPrintable(info);
}

TEST_F(ZkNetTest, UserIsWrittenReadAndDeletedOnBothRecordSizes)
{
    // The two firmware generations store users in records of different sizes, so the same steps
    // run against each.
    for (const char* firmware : {"zk8", "zk6"}) {
        SCOPED_TRACE(firmware);
        startEmulator({"--firmware", firmware});
        ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
        ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
        // The card number has to be set before the write, since WriteUserRecord has no parameter
        // for it and takes the pending one along.
        ASSERT_TRUE(t.SetPendingCardText(QStringLiteral("6543")));
        ASSERT_TRUE(t.WriteUserRecord(1, QStringLiteral("4711"), QStringLiteral("Şule"), QStringLiteral("12"), 3, true))
            << qPrintable(t.lastErrorText());
        // Read back by a fresh reader, as the terminal keeps it.
        ZkNetTerminal r(QStringLiteral("CZKEM9"), quick());
        ASSERT_TRUE(r.ConnectOverTcp(emu.address(), emu.port()));
        ASSERT_TRUE(r.LoadUserList(1));
        QString enrol, name, password, card;
        int privilege = 0;
        bool enabled = false;
        int found = 0;
        while (r.NextUserRecord(1, enrol, name, password, privilege, enabled)) {
            // The emulator's own three users come in the same list and are passed over.
            if (enrol != QLatin1String("4711")) continue;
            ++found;
            EXPECT_EQ(name, QStringLiteral("Şule"));
            EXPECT_EQ(password, QStringLiteral("12"));
            EXPECT_EQ(privilege, 3);
            EXPECT_TRUE(enabled);
            // Gives the card of the record that NextUserRecord returned last, so it has to be
            // called inside the loop.
            r.ReadCardText(card);
            EXPECT_EQ(card, QStringLiteral("6543"));
        }
        // Exactly one, so the user was neither lost nor stored twice.
        EXPECT_EQ(found, 1);
        // Written again as a normal user: the same slot, the card kept.
        ASSERT_TRUE(r.WriteUserRecord(1, QStringLiteral("4711"), QStringLiteral("Şule"), QStringLiteral("12"), 0, true));
        // The list is loaded again because the loop above has used up the earlier one, and because
        // the change has to be read from the terminal.
        ASSERT_TRUE(r.LoadUserList(1));
        int users = 0;
        while (r.NextUserRecord(1, enrol, name, password, privilege, enabled)) {
            ++users;
            if (enrol == QLatin1String("4711")) {
                EXPECT_EQ(privilege, 0);
                r.ReadCardText(card);
                EXPECT_EQ(card, QStringLiteral("6543"));
            }
        }
        // Three users from the start and 4711 make four; a second write that took a new slot would
        // give five.
        EXPECT_EQ(users, 4);
        // With 12 in place of a finger number the whole user goes, as the count of three below
        // shows; asking a second time fails because the user is no longer there.
        ASSERT_TRUE(r.DeleteUserEnrollment(1, QStringLiteral("4711"), 12));
        EXPECT_FALSE(r.DeleteUserEnrollment(1, QStringLiteral("4711"), 12));
        ASSERT_TRUE(r.LoadUserList(1));
        users = 0;
        while (r.NextUserRecord(1, enrol, name, password, privilege, enabled)) ++users;
        EXPECT_EQ(users, 3);
        // Numbers that the terminal cannot hold are refused, not cut.
        EXPECT_FALSE(r.WriteUserRecord(1, QStringLiteral("12,3"), QStringLiteral("X"), QString(), 0, true));
        EXPECT_FALSE(r.WriteUserRecord(1, QString(40, QLatin1Char('9')), QStringLiteral("X"), QString(), 0, true));
        emu.stop();
    }
}

TEST_F(ZkNetTest, TerminalWithoutUsersOfEitherGenerationTakesAUserWithTheLargestCard)
{
    // No user to measure the record size by: over TCP the newer record is tried first, and a
    // terminal of the old generation that refuses it gets its own.
    for (const char* firmware : {"zk8", "zk6"}) {
        SCOPED_TRACE(firmware);
        // Starts the emulator directly, because startEmulator would add three users and give the
        // client records to measure.
        ASSERT_TRUE(emu.start({"--firmware", firmware}));
        ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
        ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
        // 4294967295 is the largest value that fits into 32 bits without a sign.
        ASSERT_TRUE(t.SetPendingCardText(QStringLiteral("4294967295")));
        ASSERT_TRUE(t.WriteUserRecord(1, QStringLiteral("25"), QStringLiteral("ALİ"), QString(), 0, true))
            << qPrintable(t.lastErrorText());
        // One more no longer fits and would wrap round to 0, so it is refused at this point,
        // before any write.
        EXPECT_FALSE(t.SetPendingCardText(QStringLiteral("4294967296")));
        // A second reader with nothing remembered from the write, so the result comes from the
        // terminal itself.
        ZkNetTerminal r(QStringLiteral("CZKEM9"), quick());
        ASSERT_TRUE(r.ConnectOverTcp(emu.address(), emu.port()));
        ASSERT_TRUE(r.LoadUserList(1));
        QString enrol, name, password, card;
        int privilege = 0;
        bool enabled = false;
        ASSERT_TRUE(r.NextUserRecord(1, enrol, name, password, privilege, enabled));
        EXPECT_EQ(enrol, QStringLiteral("25"));
        r.ReadCardText(card);
        EXPECT_EQ(card, QStringLiteral("4294967295"));
        emu.stop();
    }
}

TEST_F(ZkNetTest, FingerprintTemplateIsWrittenReadAndDeleted)
{
    startEmulator({});
    ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    QByteArray raw(1214, '\0');
    // The pattern runs through all byte values, zeros included, because 7 and 256 share no factor.
    // Code that stops at a zero byte or changes high bytes would spoil the comparison.
    for (int i = 0; i < raw.size(); ++i) raw[i] = char(i * 7);
    const QString text = QString::fromLatin1(raw.toBase64());
    ASSERT_TRUE(t.WriteFingerprintTemplateText(1, QStringLiteral("2"), 6, text)) << qPrintable(t.lastErrorText());
    // The user must exist before a template can be stored; this number is not among the three.
    EXPECT_FALSE(t.WriteFingerprintTemplateText(1, QStringLiteral("99"), 6, text));   // no such user
    // Text that does not decode is refused, and the template written above stays as it was, as the
    // read below shows.
    EXPECT_FALSE(t.WriteFingerprintTemplateText(1, QStringLiteral("2"), 6, QStringLiteral("not base64!")));
    ZkNetTerminal r(QStringLiteral("CZKEM2"), quick());
    ASSERT_TRUE(r.ConnectOverTcp(emu.address(), emu.port()));
    ASSERT_TRUE(r.LoadFingerprintTemplates(1));
    QString back;
    int length = 0;
    ASSERT_TRUE(r.ReadFingerprintTemplateText(1, QStringLiteral("2"), 6, back, length));
    EXPECT_EQ(back, text);
    // The length counts the characters of the base64 text and not the bytes: 1214 bytes become
    // 1620 characters.
    EXPECT_EQ(length, text.size());
    // Finger 5 was never written; a reader that ignored the finger number would return the
    // template of finger 6 here.
    EXPECT_FALSE(r.ReadFingerprintTemplateText(1, QStringLiteral("2"), 5, back, length));
    // The finger number as last argument removes that one template, unlike 12 in the user test
    // above.
    ASSERT_TRUE(r.DeleteUserEnrollment(1, QStringLiteral("2"), 6));
    // The reader answers from what it has loaded, so the templates are loaded again before the
    // deletion is checked.
    ASSERT_TRUE(r.LoadFingerprintTemplates(1));
    EXPECT_FALSE(r.ReadFingerprintTemplateText(1, QStringLiteral("2"), 6, back, length));
}

TEST_F(ZkNetTest, SerialAndUnreachableAddressesDoNotLinkAndSaySo)
{
    ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
    t.setCommPort(3);
    // The network client has no serial link, so the call fails with a message of its own rather
    // than trying the number as a network port.
    EXPECT_FALSE(t.ConnectOverSerial(3, 4370, 115200));
    EXPECT_TRUE(t.lastErrorText().contains(QStringLiteral("seri bağlantı desteklenmiyor"))) << qPrintable(t.lastErrorText());

    // A port nobody listens on, TCP and UDP: refused at once.
    QTcpServer probe;
    // The system picks a free port, and closing the server right away leaves a number that is
    // known to have no listener.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(t.ConnectOverTcp(QStringLiteral("127.0.0.1"), port));
    // A refusal is an answer, so the client need not wait for its time-outs one after the other.
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_TRUE(t.lastErrorText().contains(QStringLiteral("Cihaza bağlanılamadı"))) << qPrintable(t.lastErrorText());
    EXPECT_FALSE(t.LoadAttendanceLog(1));
    int code = 0;
    t.ReadLastErrorCode(code);
    // Callers that know only the numeric code must also see that something went wrong.
    EXPECT_NE(code, 0);
}

TEST_F(ZkNetTest, MalformedRecordsComeOutBoundedAndPrintable)
{
    // A user id with a comma and a control character, and one far too long.
    startEmulator({});
    ASSERT_TRUE(emu.command(QStringLiteral("pass 12,\x01X 2024-03-05T08:00:00 0")));
    ASSERT_TRUE(emu.command(QStringLiteral("pass %1 2024-03-05T08:01:00 0").arg(QString(30, QLatin1Char('7')))));
    ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    const auto log = readLog(t);
    // Both odd records come out, so neither one is skipped nor upsets the reading of its
    // neighbour.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].enrol, QStringLiteral("12??X"));
    // Thirty digits go in and 24 come out, the most the user id field of a pass holds.
    EXPECT_EQ(log[1].enrol, QString(24, QLatin1Char('7')));
}

TEST(ZkEmulatorProgram, AnswersHelpAndRefusesUnknownOptions)
{
    QProcess help;
    help.start(QStringLiteral(KIRU_ZKEMU), {"--help"});
    ASSERT_TRUE(help.waitForFinished(5000));
    EXPECT_EQ(help.exitCode(), 0);
    const QByteArray text = help.readAllStandardOutput();
    // Reads the real help text, so an option that is renamed or removed in the emulator is noticed
    // here.
    for (const char* option : {"--comm-key", "--chunk-fault", "--silent", "--free-sizes-extra", "--answer-1503", "--announce-size",
                               "--leading-size"})
        EXPECT_TRUE(text.contains(option)) << option;
    for (const QStringList& bad : {QStringList{"--bogus"}, QStringList{"--record-size", "12"}, QStringList{"--firmware", "zk9"},
                                   QStringList{"--chunk-fault", "sideways"}}) {
        // An emulator that accepted such an option would start to listen and not end, so the wait
        // would fail as well as the exit code.
        QProcess p;
        p.start(QStringLiteral(KIRU_ZKEMU), bad);
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_NE(p.exitCode(), 0) << qPrintable(bad.join(' '));
    }
}

TEST_F(ZkNetTest, EventBetweenARequestAndItsReplyIsAcknowledgedAndSetAside)
{
    startEmulator({"--inline-limit", "64"}, 5);
    ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    // The event stands for a new pass by user 2, which the emulator sends in before its next
    // reply. The client must not take it for the answer it is waiting for.
    ASSERT_TRUE(emu.command("event 2"));
    ASSERT_TRUE(t.LoadAttendanceLog(1)) << qPrintable(t.lastErrorText());
    const auto log = readLog(t);
    // Five passes from the start and the one from the event; it was added last, so it is the last
    // in the log.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log.back().enrol, QStringLiteral("2"));
}

namespace {

// Loads the log on a thread of its own, so that a load that never returns shows as a failure
// instead of holding the test: after waitMs the emulator is stopped, which ends any load.
struct TimedLoad {
    // False when the load had to be ended from outside; threw and ms are then the result of
    // stopping the emulator and say nothing about the client's own limits.
    bool returned = false;   // within waitMs
    bool threw = false;
    qint64 ms = 0;
};

// The client and the emulator are used by reference from the other thread, which is sound because
// the function does not return before that thread has finished.
TimedLoad loadWithin(ZkNetTerminal& t, ZkEmulatorProcess& emu, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    // The explicit launch policy matters: a deferred call would not start until get, and wait_for
    // would report it as not ready.
    auto load = std::async(std::launch::async, [&t] {
        try {
            t.LoadAttendanceLog(1);
            return false;
        } catch (const TerminalError&) {
            return true;
        }
    });
    TimedLoad r;
    r.returned = load.wait_for(std::chrono::milliseconds(waitMs)) == std::future_status::ready;
    // Ending the process breaks the link, so the load comes back with an error and the get below
    // cannot wait for ever.
    if (!r.returned) emu.stop();
    // TerminalError has been turned into a flag on the other thread; any other exception would
    // come out here and fail the test.
    r.threw = load.get();
    r.ms = clock.elapsed();
    return r;
}

} // namespace

TEST_F(ZkNetTest, AChunkThatComesWithoutEndOrAtACrawlEndsWithinTheOperationsLimitAndTheLogStays)
{
    struct Case {
        const char* what;
        QStringList args;
    };
    // In each case something keeps arriving, so the time-out for a single reply is not enough to
    // end the load; a limit over the whole operation has to do it.
    const Case cases[] = {
        {"PREPARE_DATA again and again", {"--chunk-fault", "endless-prepare"}},
        {"empty DATA packets without end", {"--chunk-fault", "empty-data"}},
        {"the chunk one byte a second", {"--chunk-fault", "byte-a-second"}},
        {"PREPARE_DATA again and again over UDP", {"--chunk-fault", "endless-prepare", "--udp-only"}},
        {"the chunk one byte a second over UDP", {"--chunk-fault", "byte-a-second", "--udp-only"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startEmulator(c.args + QStringList{"--inline-limit", "64"}, 50);
        ZkNetOptions o = quick();
        // The limit for the whole load. At the floor rate set below, the 50 passes add about 2 ms
        // to it.
        o.operationMs = 2000;
        o.floorBytesPerSecond = 1000000;   // the dataset itself adds next to nothing
        ZkNetTerminal t(QStringLiteral("CZKEM1"), o);
        ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
        // Eight seconds are well beyond the limit, so a load that has not ended by then is taken
        // as one that would not end.
        const TimedLoad r = loadWithin(t, emu, 8000);
        ASSERT_TRUE(r.returned) << "the load did not end";
        EXPECT_TRUE(r.threw);
        // The limit of 2000 ms and at most one more reply time-out of 1500 ms.
        EXPECT_LT(r.ms, 2000 + 1500);
        EXPECT_FALSE(t.isLinked());
        EXPECT_TRUE(t.lastErrorText().startsWith(QStringLiteral("Cihaz bağlantısı koptu"))) << qPrintable(t.lastErrorText());
        EXPECT_FALSE(t.EraseAttendanceLog(1));
        // The terminal kept its log: once it answers properly, a new link reads all of it.
        ASSERT_TRUE(emu.command("chunk-fault none"));
        // The same client object links again, so nothing of the broken load may stay behind in it.
        ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port())) << qPrintable(t.lastErrorText());
        ASSERT_TRUE(t.LoadAttendanceLog(1)) << qPrintable(t.lastErrorText());
        EXPECT_EQ(readLog(t).size(), 50u);
        emu.stop();
    }
}

TEST_F(ZkNetTest, TheOperationsLimitGrowsWithTheAnnouncedDatasetUpToItsCeiling)
{
    // 50 passes of 40 bytes and the leading length: 2004 bytes, one byte a second.
    struct Case {
        const char* what;
        int floorBytesPerSecond;
        int ceilingMs;
        qint64 limitMs;
    };
    // The limit is the base of 1000 ms plus the announced bytes divided by the floor rate, held to
    // the ceiling. 2004 bytes at 1336 a second give 1500 ms, so 2500 in all; at 1 a second they
    // would give over half an hour, and the ceiling of 2000 applies.
    const Case cases[] = {
        {"a fast floor rate adds nothing", 1000000, 60000, 1000},
        {"1336 bytes a second add one and a half seconds", 1336, 60000, 2500},
        {"a crawling floor rate meets the ceiling", 1, 2000, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startEmulator({"--chunk-fault", "byte-a-second", "--inline-limit", "64"}, 50);
        ZkNetOptions o = quick();
        o.operationMs = 1000;
        o.floorBytesPerSecond = c.floorBytesPerSecond;
        o.operationCeilingMs = c.ceilingMs;
        ZkNetTerminal t(QStringLiteral("CZKEM1"), o);
        ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
        const TimedLoad r = loadWithin(t, emu, 8000);
        ASSERT_TRUE(r.returned) << "the load did not end";
        EXPECT_TRUE(r.threw);
        // Checked from both sides: ending too early would cut off slow but working terminals. The
        // 50 ms below allow for timer rounding, the 2000 above for a loaded machine.
        EXPECT_GE(r.ms, c.limitMs - 50);
        EXPECT_LT(r.ms, c.limitMs + 2000);
        // The text is that of the limit for the whole operation, which tells this end apart from a
        // missing reply.
        EXPECT_TRUE(t.lastErrorText().contains(QStringLiteral("sn içinde bitirmedi"))) << qPrintable(t.lastErrorText());
        emu.stop();
    }
}

TEST_F(ZkNetTest, InterruptEndsAnOperationUnderWayOnAnotherThreadAtOnce)
{
    startEmulator({"--chunk-fault", "endless-prepare", "--inline-limit", "64"}, 50);
    ZkNetOptions o = quick();
    // Both limits are far longer than the eight seconds allowed below, so an early end can come
    // only from interrupt.
    o.operationMs = 60000;
    o.replyTimeoutMs = 60000;
    ZkNetTerminal t(QStringLiteral("CZKEM1"), o);
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    QElapsedTimer clock;
    clock.start();
    // The pause lets the load get under way first, so that interrupt meets an operation that is
    // really running.
    std::thread stopper([&t] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        t.interrupt();
    });
    const TimedLoad r = loadWithin(t, emu, 8000);
    // Joined before the first ASSERT, because leaving the test with a thread that is still
    // joinable would end the whole program.
    stopper.join();
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.threw);
    // 300 ms of pause and a margin; a client that noticed the interrupt only at its next time-out
    // would need 60 seconds.
    EXPECT_LT(r.ms, 1500);
    EXPECT_FALSE(t.isLinked());
    // The next connect starts afresh.
    ASSERT_TRUE(emu.command("chunk-fault none"));
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    EXPECT_EQ(readLog(t).size(), 50u);
}

TEST_F(ZkNetTest, TheLogIsErasedOnlyWhenTheTerminalsOwnCountIsWhatWasTakenIn)
{
    // The free-sizes answer counts 12 records while the dataset holds 6.
    startEmulator({"--free-sizes-extra", "6"}, 6);
    ZkNetTerminal t(QStringLiteral("CZKEM1"), quick());
    ASSERT_TRUE(t.ConnectOverTcp(emu.address(), emu.port()));
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    EXPECT_EQ(readLog(t).size(), 6u);
    EXPECT_FALSE(t.EraseAttendanceLog(1));
    // The refusal names both counts, so the operator can see how many passes the load did not
    // bring.
    EXPECT_EQ(t.lastErrorText(), QStringLiteral("cihaz 12 geçiş kaydı bildiriyor, 6 kayıt alındı; cihazdaki kayıtlar silinmedi"));
    // A second load still finds the six passes, which shows that the refused erase did not reach
    // the log.
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    EXPECT_EQ(readLog(t).size(), 6u);
    // Once the counts agree, the erase goes through.
    ASSERT_TRUE(emu.command("free-sizes-extra 0"));
    // The emulator now reports six, as many as the last load took in, so no further load is needed
    // before the erase.
    EXPECT_TRUE(t.EraseAttendanceLog(1)) << qPrintable(t.lastErrorText());
    ASSERT_TRUE(t.LoadAttendanceLog(1));
    EXPECT_TRUE(readLog(t).empty());
}
