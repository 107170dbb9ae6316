#include "devices/zkprotocol.h"

#include <gtest/gtest.h>

using namespace zk;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

TEST(ZkProtocol, ChecksumMatchesTheWorkedExamplesAndCapturedPackets)
{
    struct Case {
        const char* what;
        const char* packet;   // as sent, checksum included
        uint16_t sum;
    };
    const Case cases[] = {
        {"connect, reply 0", "E8 03 17 FC 00 00 00 00", 0xFC17},
        {"connect, reply 1", "E8 03 16 FC 00 00 01 00", 0xFC16},
        {"options read of ~Platform (needs a fold)", "0B 00 B9 E6 F3 8D 0C 00 7E 50 6C 61 74 66 6F 72 6D 00", 0xE6B9},
        {"odd length", "D0 07 29 6A F3 8D 0A 00 09", 0x6A29},
        {"auth with key 123456", "4E 04 61 7A F3 8D 01 00 29 7F 32 74", 0x7A61},
        {"buffered read of the log", "DF 05 27 5F F3 8D 05 00 01 0D 00 00 00 00 00 00 00 00 00", 0x5F27},
        {"chunk request", "E0 05 65 6C F3 8D 06 00 00 00 00 00 C0 FF 00 00", 0x6C65},
        {"event with a score", "F4 01 A7 FC 00 01 00 00 64", 0xFCA7},
        {"connect reply", "D0 07 F2 7A 3D 7D 00 00", 0x7AF2},
    };
    for (const Case& c : cases) {
        const QByteArray p = hex(c.packet);
        EXPECT_EQ(checksum(p), c.sum) << c.what;
        const auto decoded = decodePacket(p);
        ASSERT_TRUE(decoded) << c.what;
        EXPECT_TRUE(decoded->checksumOk) << c.what;
        // Built again from its fields, the packet is byte for byte the same.
        EXPECT_EQ(encodePacket(decoded->command, decoded->session, decoded->replyId, decoded->data), p) << c.what;
    }
    EXPECT_EQ(tcpFrame(encodePacket(CMD_CONNECT, 0, 0)), hex("50 50 82 7D 08 00 00 00 E8 03 17 FC 00 00 00 00"));
    EXPECT_EQ(tcpFrame(encodePacket(CMD_DATA_WRRQ, 0x8DF3, 5, attendanceRequest())),
              hex("50 50 82 7D 13 00 00 00 DF 05 27 5F F3 8D 05 00 01 0D 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(usersRequest(), hex("01 09 00 05 00 00 00 00 00 00 00"));
    EXPECT_EQ(templatesRequest(), hex("01 07 00 02 00 00 00 00 00 00 00"));
    // A flipped bit is seen.
    QByteArray bad = hex("D0 07 29 6A F3 8D 0A 00 09");
    bad[8] = 0x08;
    EXPECT_FALSE(decodePacket(bad)->checksumOk);
}

TEST(ZkProtocol, PackedTimeIsMixedRadixWithThirtyOneDayMonths)
{
    struct Case {
        WallTime t;
        uint32_t value;
    };
    const Case cases[] = {
        {{2018, 6, 25, 17, 41, 5}, 0x2368B131},
        {{2024, 2, 29, 8, 30, 0}, 0x2E489008},
        {{2018, 6, 25, 17, 50, 35}, 0x2368B36B},
        {{2000, 1, 1, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeTime(c.t), c.value);
        EXPECT_EQ(decodeTime(c.value), c.t);
    }
    // Garbage decodes to parts in range but a day that does not exist.
    const WallTime feb31 = decodeTime(encodeTime({2024, 2, 31, 0, 0, 0}));
    EXPECT_EQ(feb31.day, 31);
    EXPECT_FALSE(feb31.valid());
}

TEST(ZkProtocol, GarbageTimesComeBackAsTheyCameAndAreNotPlausible)
{
    // Values a faulty record carries: the moment reads as the terminal sent it, is written back
    // to the same bytes (the emulator keeps such records), and is no moment of a pass.
    const struct {
        uint32_t value;
        WallTime reads;
    } cases[] = {
        {0xBF92F7FF, {2099, 12, 31, 23, 59, 59}},   // ff f7 92 bf
        {0x00000000, {2000, 1, 1, 0, 0, 0}},
        {0x2E4B2C00, {2024, 2, 31, 8, 0, 0}},      // 31 February
        {0xFFFFFFFF, {2133, 8, 18, 6, 28, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(decodeTime(c.value), c.reads);
        EXPECT_EQ(encodeTime(decodeTime(c.value)), c.value);
        EXPECT_FALSE(decodeTime(c.value).plausible());
    }
    EXPECT_TRUE(WallTime::from(QDateTime::currentDateTime()).plausible());
    EXPECT_TRUE((WallTime{2024, 3, 5, 8, 0, 0}).plausible());
}

TEST(ZkProtocol, CommKeyScrambleAndItsCheck)
{
    EXPECT_EQ(makeCommKey(123456, 0x8DF3, 50), hex("29 7F 32 74"));
    EXPECT_EQ(makeCommKey(0, 0x8DF3, 50), hex("61 7D 32 F4"));
    EXPECT_TRUE(commKeyMatches(makeCommKey(123456, 0x1234, 77), 123456, 0x1234));
    EXPECT_FALSE(commKeyMatches(makeCommKey(123455, 0x1234, 77), 123456, 0x1234));
    EXPECT_FALSE(commKeyMatches(makeCommKey(123456, 0x1334, 77), 123456, 0x1234));
    EXPECT_FALSE(commKeyMatches(QByteArray("\x01", 1), 0, 0));
}

TEST(ZkProtocol, StreamIsCutByTheLengthPrefixWhateverTheReadBoundaries)
{
    const QByteArray a = encodePacket(CMD_PREPARE_DATA, 7, 3, le32(12) + le32(0));
    const QByteArray b = encodePacket(CMD_DATA, 7, 3, QByteArray("\x50\x50\x82\x7D attendance?", 16));
    const QByteArray c = encodePacket(CMD_ACK_OK, 0x7C, 3);
    const QByteArray stream = tcpFrame(a) + tcpFrame(b) + tcpFrame(c);

    // One byte at a time, and all three in one read.
    for (int piece : {1, 3, 7, int(stream.size())}) {
        TcpStreamParser parser;
        std::vector<Packet> got;
        for (int at = 0; at < stream.size(); at += piece) {
            parser.feed(stream.mid(at, piece));
            while (auto p = parser.next()) got.push_back(*p);
        }
        ASSERT_EQ(got.size(), 3u) << piece;
        EXPECT_EQ(got[0].command, CMD_PREPARE_DATA);
        EXPECT_EQ(got[1].data, QByteArray("\x50\x50\x82\x7D attendance?", 16));   // data that looks like a prefix
        EXPECT_EQ(got[2].session, 0x7C);
        for (const Packet& p : got) EXPECT_TRUE(p.checksumOk);
        EXPECT_EQ(parser.pending(), 0);
    }

    TcpStreamParser broken;
    broken.feed(hex("50 50 72 82 08 00 00 00 E8 03 17 FC 00 00 00 00"));   // the well-known wrong magic
    EXPECT_FALSE(broken.next());
    EXPECT_TRUE(broken.broken());
    TcpStreamParser tooLong;
    tooLong.feed(hex("50 50 82 7D FF FF FF 7F"));
    EXPECT_FALSE(tooLong.next());
    EXPECT_TRUE(tooLong.broken());
}

TEST(ZkProtocol, PassRecordLayoutsDecodeFromKnownBytes)
{
    // 2018-06-25 17:41:05 is 31 B1 68 23.
    struct Case {
        const char* what;
        const char* bytes;
        int size;
        uint16_t uid;
        const char* userId;
        int verify, state;
        uint32_t workCode;
    };
    const Case cases[] = {
        {"8 bytes", "05 00 01 31 B1 68 23 01", 8, 5, "", 1, 1, 0},
        {"8 bytes, verify and state first", "05 00 01 00 31 B1 68 23", 8, 5, "", 1, 0, 0},
        {"16 bytes", "0D 00 00 00 31 B1 68 23 01 00 00 00 07 00 00 00", 16, 13, "13", 0, 1, 7},
        {"16 bytes, user number 0: no user", "00 00 00 00 31 B1 68 23 01 00 00 00 07 00 00 00", 16, 0, "", 0, 1, 7},
        {"40 bytes",
         "0E 00 31 31 32 32 34 34 38 38 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "04 31 B1 68 23 01 00 00 00 00 FF 00 00 00",
         40, 14, "11224488", 4, 1, 0},
        {"49 bytes read as 40",
         "0E 00 31 31 32 32 34 34 38 38 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "0F 31 B1 68 23 04 00 00 00 00 FF 00 00 00 AA BB CC DD EE FF 11 22 33",
         49, 14, "11224488", 15, 4, 0},
    };
    for (const Case& c : cases) {
        const QByteArray b = hex(c.bytes);
        ASSERT_EQ(b.size(), c.size) << c.what;
        const AttendanceRecord r = decodeAttendance(b, 0, c.size);
        EXPECT_EQ(r.uid, c.uid) << c.what;
        EXPECT_EQ(r.userId, QString::fromLatin1(c.userId)) << c.what;
        EXPECT_EQ(r.verify, c.verify) << c.what;
        EXPECT_EQ(r.state, c.state) << c.what;
        EXPECT_EQ(r.workCode, c.workCode) << c.what;
        EXPECT_EQ(r.time, (WallTime{2018, 6, 25, 17, 41, 5})) << c.what;
        // The usual layouts are written back byte for byte (40 bytes: its reserved tail is zeros).
        if (c.size == 16 || (c.size == 8 && c.state == 1)) EXPECT_EQ(encodeAttendance(r, c.size), b) << c.what;
    }
}

TEST(ZkProtocol, UserRecordLayoutsDecodeFromKnownBytes)
{
    // The 72-byte record of user "Nuevo".
    const QByteArray nuevo = hex(
        "0E 00 06 31 32 33 34 35 36 00 00 4E 75 65 76 6F"
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
        "00 00 00 8F 19 00 00 01 00 00 00 00 00 00 00 00"
        "31 31 32 32 34 34 38 38 00 00 00 00 00 00 00 00"
        "00 00 00 00 00 00 00 00");
    const UserRecord u = decodeUser(nuevo, 0, 72);
    EXPECT_EQ(u.uid, 14);
    EXPECT_EQ(u.privilege, 6);
    EXPECT_EQ(privilegeLevel(u.privilege), 2);
    EXPECT_EQ(u.password, QStringLiteral("123456"));
    EXPECT_EQ(u.name, QStringLiteral("Nuevo"));
    EXPECT_EQ(u.card, 6543u);
    EXPECT_EQ(u.group, 1);
    EXPECT_EQ(u.userId, QStringLiteral("11224488"));
    EXPECT_EQ(encodeUser(u, 72), nuevo);

    // 28 bytes: uid 3, super admin, password "1234", name "ALI", card 6543, group 1, user 77.
    const QByteArray old = hex("03 00 0E 31 32 33 34 00 41 4C 49 00 00 00 00 00 8F 19 00 00 00 01 00 00 4D 00 00 00");
    const UserRecord o = decodeUser(old, 0, 28);
    EXPECT_EQ(o.uid, 3);
    EXPECT_EQ(privilegeLevel(o.privilege), 3);
    EXPECT_EQ(o.password, QStringLiteral("1234"));
    EXPECT_EQ(o.name, QStringLiteral("ALI"));
    EXPECT_EQ(o.card, 6543u);
    EXPECT_EQ(o.userId, QStringLiteral("77"));
    EXPECT_EQ(encodeUser(o, 28), old);

    // Junk after the password's NUL is not part of it; a Turkish name goes in the program's code page.
    QByteArray junk = nuevo;
    junk.replace(3, 8, hex("34 34 34 00 C6 9A 80 7C"));
    EXPECT_EQ(decodeUser(junk, 0, 72).password, QStringLiteral("444"));
    UserRecord turkish = u;
    turkish.name = QStringLiteral("Şükrü Öz");
    EXPECT_EQ(decodeUser(encodeUser(turkish, 72), 0, 72).name, QStringLiteral("Şükrü Öz"));
    EXPECT_EQ(privilegeByte(0, false), 1);
    EXPECT_EQ(privilegeByte(3, true), 14);
}

TEST(ZkProtocol, TextFromTheTerminalIsBoundedAndPrintable)
{
    EXPECT_EQ(fieldText(QByteArray("12\x01,3\0tail", 10), 24), QStringLiteral("12??3"));
    EXPECT_EQ(fieldText(QByteArray(40, '7'), 24).size(), 24);
    EXPECT_EQ(nameText(QByteArray("A\nB"), 23), QStringLiteral("A?B"));
    EXPECT_EQ(optionValue(QByteArray("~Platform= ZMM220_TFT\0junk", 26), QStringLiteral("~Platform")), QStringLiteral("ZMM220_TFT"));
    EXPECT_TRUE(optionValue(QByteArray("~OS=1"), QStringLiteral("~Platform")).isEmpty());
}

TEST(ZkProtocol, RecordSizeComesFromTheCountOrFromPlausibleRecords)
{
    QByteArray forty, sixteen;
    for (int i = 0; i < 2; ++i) {
        AttendanceRecord r;
        r.uid = uint16_t(i + 1);
        r.userId = QString::number(i + 1);
        r.time = {2024, 3, 5, 8, i, 0};
        forty.append(encodeAttendance(r, 40));
    }
    for (int i = 0; i < 5; ++i) {
        AttendanceRecord r;
        r.userId = QString::number(i + 1);
        r.time = {2024, 3, 5, 8, i, 0};
        sixteen.append(encodeAttendance(r, 16));
    }
    EXPECT_EQ(attendanceRecordSize(forty, 2), 40);
    EXPECT_EQ(attendanceRecordSize(sixteen, 5), 16);
    // Without a count (newer firmware reports 0), the layout that decodes to real dates wins.
    EXPECT_EQ(attendanceRecordSize(forty, 0), 40);
    EXPECT_EQ(attendanceRecordSize(sixteen, 0), 16);
    EXPECT_EQ(attendanceRecordSize(QByteArray(7, '\x01'), 0), 0);
    EXPECT_EQ(userRecordSize(QByteArray(144, '\0'), 2), 72);
    EXPECT_EQ(userRecordSize(QByteArray(56, '\0'), 2), 28);

    FreeSizes s;
    s.users = 567;
    s.templates = 2;
    s.records = 10000;
    const auto back = decodeFreeSizes(encodeFreeSizes(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->users, 567u);
    EXPECT_EQ(back->templates, 2u);
    EXPECT_EQ(back->records, 10000u);
    EXPECT_FALSE(decodeFreeSizes(QByteArray(20, '\0')));
}
