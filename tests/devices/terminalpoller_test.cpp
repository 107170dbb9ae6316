/*
 * Runs the road of a pass from a simulated terminal through TerminalPoller to the journal file and
 * the ISLEM table. The fixture gives its tests a fresh database and an empty Registry; a test then
 * inserts the connection, card and plan rows it needs, links the terminals, makes passes and lets
 * the poller read them. Results are checked in the written rows, the journal bytes, the status
 * messages and the Registry's record of device calls. dm and the Registry are shared globals, so
 * they are set up again for each test, and a terminal has to be linked before a tick can read it.
 */
#include "data/paths.h"
#include "data/tdm.h"
#include "data/textutil.h"
#include "devices/passsmshook.h"
#include "devices/simulatedterminals.h"
#include "devices/terminalpoller.h"
#include "devices/terminalrules.h"
#include "devices/tfrmayar.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>

using testing_support::TempDatabase;
using namespace sim;

namespace {

// These literals are compared with stored text, Turkish letters included. kFinger and kCard go
// into PORTNO, while kIn, kOut and kToggle go into DURUMU; kIn and kOut are also the values a
// movement's ISLEMTIPI ends up with. A toggle is resolved to one of those two.
const QString kFinger = QStringLiteral("Parmak İzi Okuyucu");
const QString kCard = QStringLiteral("Kart Okuyucu");
const QString kIn = QStringLiteral("Giriş");
const QString kOut = QStringLiteral("Çıkış");
const QString kToggle = QStringLiteral("Giriş / Çıkış");
const QDate kDay(2024, 3, 5);  // a Tuesday ("Salı")

// One movement as the assertions see it. rows() fills it by position, so the members must stay in
// the order of its value list; two swapped QString members would still compile and mix up the
// columns.
struct Row {
    qint64 sirakod;
    QString tipi, durum, gec, erken, persicil, cihaz, adsoyad;
    QDate tarih, girisTarihi, cikisTarihi;
    QTime saat, girisSaati, cikisSaati;
    int persira;
};

// Turns each hook call into one line of name, slot and row number, for example "entry A IŞIK 3 2"
// for movement 2 written from slot 3. Tests can so compare order and content in one list.
class RecordingSms : public PassSmsHook {
public:
    QStringList calls;
    void entry(const Movement& m) override { calls << QStringLiteral("entry %1 %2 %3").arg(m.perAdSoyad).arg(m.slot).arg(m.sirakod); }
    void exit(const Movement& m) override { calls << QStringLiteral("exit %1 %2 %3").arg(m.perAdSoyad).arg(m.slot).arg(m.sirakod); }
};

class PassRoadTest : public TempDatabase {
protected:
    // Prepares an installation that is allowed to poll: an "Online" company row with a grace of 10
    // minutes, and the server role. The base class comes first because it provides the database
    // that the inserts go to.
    void SetUp() override
    {
        TempDatabase::SetUp();
        Registry::instance().reset();
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG) VALUES (1, 'FİRMA', 'Online', 10)");
        // Opened after the insert, so that the dataset stands on the company row that setting()
        // changes later.
        dm->IBkoop.open();
        dm->MachineRole = "server";
        poller = std::make_unique<TerminalPoller>();
        // Messages are collected for the assertions, and printed too when SHOW_STATUS is set in
        // the environment. The connection belongs to this poller: a test that replaces the poller
        // no longer collects messages.
        QObject::connect(poller.get(), &TerminalPoller::statusMessage, [this](const QString& t) { status << t; if (qEnvironmentVariableIsSet("SHOW_STATUS")) qWarning("%s", qPrintable(t)); });
    }
    // The hook is cleared first because a RecordingSms is a local of the test body and is already
    // gone here. The poller goes before the Registry and the database it works with.
    void TearDown() override
    {
        setPassSmsHook(nullptr);
        poller.reset();
        Registry::instance().reset();
        TempDatabase::TearDown();
    }
    // Changes the company row through the open dataset and not with an UPDATE, so code reading
    // dm->IBkoop meets the new value without reopening it.
    void setting(const QString& column, const QVariant& v)
    {
        dm->IBkoop.setField(column, v);
    }
    Terminal& terminal(int sira, const QString& brand, const QString& reader, const QString& durumu,
                       const QString& name = QString())
    {
        const QString address = QStringLiteral("10.0.0.%1").arg(sira);
        const bool sb = brand == "SMACKBIO";
        const int port = sb ? 5005 : 4370;
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, ?, ?, 115200, ?, ?)",
                 {sira, sira, name.isEmpty() ? QStringLiteral("KAPI %1").arg(sira) : name, address, QString::number(port),
                  sira, reader, durumu.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(durumu), brand});
        return Registry::instance().placeTcp(sb ? Family::Smackbio : Family::Zk, address, port);
    }
    // Creates a person with two separate numbers: sira is the key that movements carry in PERSIRA,
    // parmak is the enrol number the terminal reports. The personnel code is 1000 + sira, so card
    // 7 has code 1007. Lateness and early leaving are measured against giris and cikis, 08:00 and
    // 18:00 unless given.
    void card(int sira, int parmak, const QString& ad, QTime giris = QTime(8, 0), QTime cikis = QTime(18, 0))
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, CEPTEL, KURUM, DEPARTMAN, BOLUM,"
                 " GRUBU, SERVISI, GIRISSAATI, CIKISSAATI) VALUES (?, ?, ?, ?, 'IŞIK', 'NORMAL', '5321234567', 'KURUM',"
                 " 'DEPARTMAN', 'BÖLÜM', 'GRUP', 'SERVİS', ?, ?)",
                 {sira, parmak, 1000 + sira, ad, giris, cikis});
    }
    // A pattern with a day-turn time planned for the person on kDay's weekday and date.
    void plan(int kart, const QString& pattern, QTime dayTurn, const QDate& date = kDay)
    {
        // Static, so the keys keep rising over all calls in the process. Tests that clear
        // PERSONELPUANTAJ between cases leave GUNLUKPUANTAJ filled, and a counter starting again
        // at 1 would collide there.
        static int next = 1;
        const int g = next++;
        // An invalid dayTurn is stored as a typed NULL, which gives a pattern without a day-turn
        // time.
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM) VALUES (?, ?, ?)",
                 {g, pattern, dayTurn.isValid() ? QVariant(dayTurn) : QVariant(QMetaType(QMetaType::QTime))});
        // The weekday name is fixed to that of kDay, so a different date passed in has to be a
        // Tuesday too for TARIH and GUN to agree.
        dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJADI, PUANTAJNO) VALUES (?, ?, ?, ?, ?, ?)",
                 {g, kart, date, QStringLiteral("Salı"), pattern, g});
    }
    // A movement written earlier (by hand or an earlier download).
    void earlier(int persira, const QString& tipi, const QDate& date, QTime time)
    {
        // The device name 'Manuel' is what rows() filters on, so these movements influence a
        // toggle without appearing among the results. They do take a SIRAKOD, so downloaded rows
        // are numbered after them.
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, ISLEMTIPI, TARIH, SAAT, CIHAZ) VALUES (?, ?, ?, ?, ?, 'Manuel')",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), persira, tipi, date, time});
    }
    // Returns movements in SIRAKOD order, so an index in the result tells the order of writing,
    // not the order in which the passes were made. With the filter on, a row whose CIHAZ is NULL
    // drops out as well, since a comparison with NULL is not true.
    std::vector<Row> rows(bool downloadedOnly = true)
    {
        std::vector<Row> out;
        QSqlQuery q = dm->exec(QStringLiteral(
                                   "SELECT SIRAKOD, ISLEMTIPI, DURUM, GEC, ERKEN, PERSICIL, CIHAZ, PERADSOYAD, TARIH,"
                                   " GIRISTARIHI, CIKISTARIHI, SAAT, GIRISSAATI, CIKISSAATI, PERSIRA FROM ISLEM %1"
                                   " ORDER BY SIRAKOD")
                                   .arg(downloadedOnly ? "WHERE CIHAZ <> 'Manuel'" : ""));
        // The columns are read by position; a change to the SELECT list has to be repeated here
        // and in Row.
        while (q.next())
            out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                           q.value(8).toDate(), q.value(9).toDate(), q.value(10).toDate(), q.value(11).toTime(),
                           q.value(12).toTime(), q.value(13).toTime(), q.value(14).toInt()});
        return out;
    }
    // Gives the raw bytes, which are in code page 1254, so expected text with Turkish letters must
    // go through toCp1254. A file that cannot be opened yields an empty array, which counts as no
    // lines.
    QByteArray journal()
    {
        QFile f(paths::journalFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QDateTime at(int h, int m, int s = 0, const QDate& d = kDay) { return QDateTime(d, QTime(h, m, s)); }
    // A pass a person makes on a terminal (code as Terminal::present takes it).
    struct Pass {
        Terminal& terminal;
        int enrolNo;
        QDateTime at;
        int code = 1;
    };
    // Connect-all, the passes made in order, then one polling tick.
    void connectAndPoll(std::initializer_list<Pass> passes)
    {
        // Linking comes before the passes, and it also derives the mode that decides which
        // terminals the tick reads. With several terminals the rows follow the reading order,
        // whatever the order of the list passed in.
        poller->btnConnectClick();
        for (const Pass& p : passes) p.terminal.present(p.enrolNo, p.at, p.code);
        poller->pollTick();
    }
    // Covers the load calls of both device families, each prefixed with the name of the device
    // object, so the result shows which slots were read and in which order.
    QStringList loads()
    {
        return Registry::instance().callsNamed({"LoadAttendanceLog", "LoadPassLog"});
    }

    std::unique_ptr<TerminalPoller> poller;
    QStringList status;
};

} // namespace

// The mode comes from the first row, a SMACKBIO terminal, hence 2. A refused link leaves ACIKLAMA
// untouched at NULL and does not stop the later rows.
TEST_F(PassRoadTest, ConnectAllMarksLinkedTerminalsAndDerivesTheModeFromTheFirstRow)
{
    terminal(1, "SMACKBIO", kFinger, kIn);
    Terminal& second = terminal(2, "ZKSOFTWARE", kFinger, kIn);
    terminal(7, "SMACKBIO", kFinger, kIn);
    // Must be set before the connect-all, since that is when the link is tried.
    second.faults.refuseLinks = true;
    poller->btnConnectClick();
    EXPECT_EQ(dm->DeviceKind, 2);
    EXPECT_EQ(dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = 1").toString(), QStringLiteral("Bağlandı"));
    EXPECT_TRUE(dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = 2").isNull());
    EXPECT_EQ(Registry::instance().callsOf("SBXPC1"), (QStringList{"PrepareLink()", "OpenTcpLink(1,10.0.0.1,5005,0)=true"}));
    // PrepareLink shows up for the first SMACKBIO slot only; slot 7 goes straight to opening its
    // link.
    EXPECT_EQ(Registry::instance().callsOf("SBXPC7"), (QStringList{"OpenTcpLink(7,10.0.0.7,5005,0)=true"}));
}

// Follows one pass through every stage, next to one that no card matches. The unmatched pass still
// gets a journal line, with a blank name, but no movement.
TEST_F(PassRoadTest, PassBecomesAJournalLineAndAMovementRow)
{
    Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, kIn, QStringLiteral("ANA GİRİŞ"));
    card(7, 25, QStringLiteral("ŞÜKRÜ"));
    plan(7, QStringLiteral("SABAH"), QTime(6, 0));
    poller->btnConnectClick();
    // Created after the connect-all, so it counts only signals sent by the tick.
    QSignalSpy written(poller.get(), &TerminalPoller::movementsWritten);
    t.present(25, at(8, 7, 5), 1, 0);
    t.present(99, at(8, 9, 0), 1, 1);   // no card carries 99
    poller->pollTick();
    // The fourth argument of present appears as the third column of the line: 0 for the first
    // pass, 1 for the second.
    EXPECT_EQ(journal(), toCp1254(QStringLiteral("1,25,0,05.03.2024,08:07:05,ŞÜKRÜ IŞIK\r\n1,99,1,05.03.2024,08:09:00, \r\n")));
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].sirakod, 1);
    EXPECT_EQ(r[0].tipi, kIn);
    EXPECT_EQ(r[0].durum, QStringLiteral("Personel Geldi Teşekkürler"));
    EXPECT_EQ(r[0].tarih, kDay);
    EXPECT_EQ(r[0].girisTarihi, kDay);
    EXPECT_EQ(r[0].saat, QTime(8, 7, 5));
    EXPECT_EQ(r[0].girisSaati, QTime(8, 7, 5));
    EXPECT_FALSE(r[0].cikisTarihi.isValid());
    EXPECT_EQ(r[0].cihaz, QStringLiteral("ANA GİRİŞ"));
    EXPECT_EQ(r[0].adsoyad, QStringLiteral("ŞÜKRÜ IŞIK"));
    // PERSICIL receives the name of the planned pattern, not a personnel number; the code 1007 is
    // in PERSONELNO.
    EXPECT_EQ(r[0].persicil, "SABAH");
    EXPECT_EQ(r[0].persira, 7);
    // No WHERE is needed because the size check above has shown that there is a single movement.
    QSqlQuery q = dm->exec("SELECT ISLEMAD, PERPARMAKNO, PERSONELNO, PERCEPTEL, KURUMAD, DEPARTMAN, BOLUMU, GRUBU, SERVIS"
                           " FROM ISLEM");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Personel Hareket");
    EXPECT_EQ(q.value(1).toInt(), 25);
    EXPECT_EQ(q.value(2).toString(), "1007");
    EXPECT_EQ(q.value(3).toString(), "5321234567");
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("BÖLÜM"));
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("SERVİS"));
    EXPECT_TRUE(t.attendanceLog.empty());
    EXPECT_GE(written.count(), 1);
    // The movement is lasting: another connection sees it.
    QSqlQuery other(otherConnection());
    ASSERT_TRUE(other.exec("SELECT COUNT(*) FROM ISLEM"));
    ASSERT_TRUE(other.next());
    EXPECT_EQ(other.value(0).toInt(), 1);
}

// With a shift start of 08:00 and a grace of 5 minutes, slot 3 lets 08:05:40 pass and marks
// 08:06:00, so the seconds within the fifth minute still belong to the grace. Slot 1 stores a
// duration in place of the text, measured from 08:00 itself, and does so even for the 5 minutes 40
// seconds that slot 3 forgives.
TEST_F(PassRoadTest, LatenessGraceMarkInLaterSlotsAndDurationsInSlotOne)
{
    Terminal& one = terminal(1, "ZKSOFTWARE", kFinger, kIn);
    Terminal& three = terminal(3, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    card(2, 12, "B");
    setting("GECLG", 5);
    connectAndPoll({
        {three, 11, at(8, 5, 40)},
        {three, 12, at(8, 6, 0)},
        {one, 11, at(8, 5, 40, kDay.addDays(1))},
        {one, 12, at(8, 6, 0, kDay.addDays(1))},
    });
    // Keyed by device and person, so the checks do not depend on which terminal was read first.
    QMap<QString, QString> gec;
    for (const Row& r : rows()) gec[r.cihaz + " " + r.adsoyad] = r.gec;
    EXPECT_EQ(gec.value("KAPI 3 A IŞIK"), "");
    EXPECT_EQ(gec.value("KAPI 3 B IŞIK"), QStringLiteral("Personel Geç Geldi"));
    EXPECT_EQ(gec.value("KAPI 1 A IŞIK"), "00:05:40");
    EXPECT_EQ(gec.value("KAPI 1 B IŞIK"), "00:06:00");
}

// Slot 1 stores how long before the end of the shift the person left: 18:00 minus 17:20 is
// 00:40:00. Slot 2 writes the exit at 16:00 but leaves ERKEN empty, although that is two hours
// early.
TEST_F(PassRoadTest, EarlyLeavingOnlyWhereTheDownloadAppliesIt)
{
    Terminal& one = terminal(1, "ZKSOFTWARE", kFinger, kOut);
    Terminal& two = terminal(2, "ZKSOFTWARE", kFinger, kOut);
    card(1, 11, "A");
    connectAndPoll({
        {one, 11, at(17, 20)},
        {two, 11, at(16, 0)},
    });
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].erken, "00:40:00");
    EXPECT_EQ(r[0].tipi, kOut);
    EXPECT_EQ(r[0].cikisSaati, QTime(17, 20));
    EXPECT_FALSE(r[0].girisSaati.isValid());
    EXPECT_EQ(r[1].erken, "");
}

// A toggle in slot 2 with a day turn at 07:00. Before the day turn yesterday's entry is still
// open, so 06:30 closes it with an exit. After it only today's movements count, and today starts
// at 04:00: an entry at 03:00 is ignored and 07:30 becomes an entry, while an entry at 07:30 turns
// 17:00 into an exit.
TEST_F(PassRoadTest, ZkToggleUsesTheDayTurnTimeAndCountsTodayFromFourOClock)
{
    struct Case {
        const char* name;
        QTime pass;
        std::vector<std::pair<QString, QDateTime>> before;
        QString expected;
    } cases[] = {
        {"06:30 before the day turn after yesterday's entry", QTime(6, 30), {{kIn, at(22, 0, 0, kDay.addDays(-1))}}, kOut},
        {"07:30 after the day turn", QTime(7, 30), {{kIn, at(22, 0, 0, kDay.addDays(-1))}}, kIn},
        {"03:00 today does not count as today", QTime(7, 30), {{kIn, at(3, 0)}}, kIn},
        {"after today's entry at 07:30", QTime(17, 0), {{kIn, at(7, 30)}}, kOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->exec("DELETE FROM ISLEM");
        dm->exec("DELETE FROM BAGLANTI");
        dm->exec("DELETE FROM KART");
        dm->exec("DELETE FROM PERSONELPUANTAJ");
        // Comes before terminal(), which places a new simulated terminal at the address used by
        // the previous case.
        Registry::instance().reset();
        Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, kToggle);
        card(1, 11, "A");
        plan(1, "GECE", QTime(7, 0));
        for (const auto& [tipi, when] : c.before) earlier(1, tipi, when.date(), when.time());
        // A new poller for each case, so nothing the last one remembered about links or records
        // already read can affect the result.
        poller = std::make_unique<TerminalPoller>();
        connectAndPoll({{t, 11, QDateTime(kDay, c.pass)}});
        const auto r = rows();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].tipi, c.expected);
        // A toggled exit of the ZK downloads keeps the entry columns.
        EXPECT_EQ(r[0].girisSaati, c.pass);
        if (c.expected == kOut) EXPECT_EQ(r[0].cikisSaati, c.pass);
        // The 17:00 exit also fills the entry columns, long after the 08:00 start, and still must
        // not be marked late.
        EXPECT_EQ(r[0].gec, "");
    }
}

// A row without a direction alternates in slot 1: yesterday's entry makes 08:00 an exit, and
// 09:00:01 is an entry again. 08:45 is dropped as a repeat of 08:00. 09:00:01 is written although
// it comes only 15 minutes after the dropped pass, so a dropped pass does not prolong the waiting
// time. The next day 00:20 is written and 00:50 dropped.
TEST_F(PassRoadTest, SlotOneDropsARepeatedPassWithinTheHourAndFallsBackOnAnUnknownDirection)
{
    Terminal& t = terminal(1, "ZKSOFTWARE", kFinger, QString());
    card(1, 11, "A");
    earlier(1, kIn, kDay.addDays(-1), QTime(9, 0));
    connectAndPoll({
        {t, 11, at(8, 0)},
        {t, 11, at(8, 45)},
        {t, 11, at(9, 0, 1)},
        {t, 11, at(0, 20, 0, kDay.addDays(1))},
        {t, 11, at(0, 50, 0, kDay.addDays(1))},
    });
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    // Each is the opposite of the one before.
    EXPECT_EQ(r[0].tipi, kOut);
    EXPECT_EQ(r[0].saat, QTime(8, 0));
    EXPECT_EQ(r[1].tipi, kIn);
    EXPECT_EQ(r[1].saat, QTime(9, 0, 1));
    EXPECT_EQ(r[2].saat, QTime(0, 20));
    // Every record taken is journalled, dropped or not.
    EXPECT_EQ(journal().count('\n'), 5);
}

// A code of 180000 is refused where 179999 is accepted, on a ZKSOFTWARE terminal in slot 2 and a
// SMACKBIO terminal in slot 3. Refused records do not reach the journal either, hence two lines
// for four passes.
TEST_F(PassRoadTest, CodeLimitPerFamilyAndSlot)
{
    Terminal& zk2 = terminal(2, "ZKSOFTWARE", kFinger, kIn);
    Terminal& sb1 = terminal(3, "SMACKBIO", kFinger, kIn);
    card(1, 11, "A");
    card(2, 12, "B");
    connectAndPoll({
        {zk2, 11, at(8, 0), 180000},
        {zk2, 12, at(8, 0), 179999},
        {sb1, 11, at(8, 0), 180000},
        {sb1, 12, at(8, 0), 179999},
    });
    QStringList written;
    for (const Row& r : rows()) written << r.cihaz + " " + r.adsoyad;
    EXPECT_EQ(written, (QStringList{"KAPI 2 B IŞIK", "KAPI 3 B IŞIK"}));
    EXPECT_EQ(journal().count('\n'), 2);

    // SMACKBIO slot 1 applies no limit.
    dm->exec("UPDATE BAGLANTI SET SIRA = 1 WHERE SIRA = 3");
    Registry::instance().reset();
    // The update changed only SIRA, so the row still holds the address and port made for number 3;
    // the terminal has to be placed there to be found.
    Terminal& sbSlot1 = Registry::instance().placeTcp(Family::Smackbio, "10.0.0.3", 5005);
    poller = std::make_unique<TerminalPoller>();
    poller->btnConnectClick();
    sbSlot1.present(11, at(9, 0), 180000);
    poller->Button3Click();
    // The two earlier movements plus the one with code 180000, which slot 1 lets through.
    EXPECT_EQ(rows().size(), 3u);
}

// Seconds are cut before anything is computed: 17:30:45 is stored as 17:30 and the early leaving
// is 00:30:00, not 00:29:15. The journal carries the cut time as well.
TEST_F(PassRoadTest, CardDownloadStoresWholeMinutesAndUsesTheMachineNumberTheReaderWritesBack)
{
    Terminal& t = terminal(8, "ZKSOFTWARE", kCard, kOut);
    // Differs from the port number 4370 with which the reading starts, so the recorded calls show
    // which of the two numbers is in use at each step.
    t.machineNumber = 7;
    card(1, 11, "A");
    poller->btnConnectClick();
    EXPECT_EQ(dm->DeviceKind, 4);
    t.present(0, at(8, 0));            // enrol number 0 is no user: journalled as bad, no movement
    t.present(11, at(17, 30, 45));
    t.present(11, at(17, 31, 10));
    poller->pollTick();
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].saat, QTime(17, 30));
    EXPECT_EQ(r[0].erken, "00:30:00");
    EXPECT_EQ(journal(), toCp1254("7,0,0,05.03.2024,08:00:00, \r\n7,11,0,05.03.2024,17:30:00,A IŞIK\r\n"
                                  "7,11,0,05.03.2024,17:31:00,A IŞIK\r\n"));
    EXPECT_TRUE(status.join(" ").contains(QStringLiteral("1 geçiş kaydı harekete çevrilemedi (kayıt numarası boş)")))
        << qPrintable(status.join(" | "));
    const QStringList calls = Registry::instance().callsOf("CZKEM8");
    EXPECT_TRUE(calls.contains("NextAttendanceRecordNumeric(4370,4370,4370)=true"));
    // The first call passes 4370 and gets the terminal's own number back in the same arguments;
    // later calls, and the erase, go on with 7.
    EXPECT_TRUE(calls.contains("NextAttendanceRecordNumeric(7,7,7)=true"));
    EXPECT_EQ(calls.last(), "EraseAttendanceLog(7)=true");
    EXPECT_TRUE(t.attendanceLog.empty());
    EXPECT_EQ(dm->DeviceKind, 4);
}

// The erase depends on at least one usable record. Here the log holds nothing but enrol number 0,
// so it stays on the terminal; in the download with two good passes beside such a record, the
// whole log was erased.
TEST_F(PassRoadTest, CardTerminalHoldingOnlySkippedRecordsKeepsItsLog)
{
    Terminal& t = terminal(1, "ZKSOFTWARE", kCard, kIn);
    connectAndPoll({{t, 0, at(8, 0)}});
    EXPECT_EQ(t.attendanceLog.size(), 1u);
    EXPECT_FALSE(Registry::instance().callsOf("CZKEM1").join(" ").contains("EraseAttendanceLog"));
}

// Without a direction in slot 2 the record's code decides: 1587 gives an entry and 1 an exit, and
// neither 09:00 pass gets a late or early mark. Slot 3 stores only the lateness beyond the 10
// minutes of grace: 08:10:59 is still within it, and 08:11:00 gives 00:01:00.
TEST_F(PassRoadTest, SmackbioCodeRuleAndLateAmount)
{
    Terminal& noDirection = terminal(2, "SMACKBIO", kFinger, QString());
    Terminal& entry = terminal(3, "SMACKBIO", kFinger, kIn);
    card(1, 11, "A");
    card(2, 12, "B");
    connectAndPoll({
        {noDirection, 11, at(9, 0), 1587},
        {noDirection, 12, at(9, 0), 1},
        {entry, 11, at(8, 10, 59, kDay.addDays(1))},
        {entry, 12, at(8, 11, 0, kDay.addDays(1))},
    });
    const auto r = rows();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].tipi, kIn);
    EXPECT_EQ(r[0].gec, "");
    EXPECT_EQ(r[1].tipi, kOut);
    EXPECT_EQ(r[1].erken, "");
    EXPECT_EQ(r[2].gec, "");
    EXPECT_EQ(r[3].gec, "00:01:00");
}

// Two ways of toggling on SMACKBIO terminals. Person B has no day-turn time: slot 1 alternates
// against the last movement, whereas slot 3 writes an entry for each pass. Person A, planned with
// a day turn at 07:00, gets an exit at 06:30 that closes yesterday's entry.
TEST_F(PassRoadTest, SmackbioToggleClearsTheEntryColumnsAndSlotOneGoesByYesterdayWithoutADayTurn)
{
    Terminal& three = terminal(3, "SMACKBIO", kFinger, kToggle);
    // Slot 1 is inserted and used after slot 3, yet its rows come first in the result, since
    // reading goes by slot number.
    Terminal& one = terminal(1, "SMACKBIO", kFinger, kToggle);
    card(1, 11, "A");
    plan(1, "GECE", QTime(7, 0));
    card(2, 12, "B");   // no plan
    earlier(1, kIn, kDay.addDays(-1), QTime(22, 0));
    connectAndPoll({
        {three, 11, at(6, 30)},
        {three, 12, at(9, 0)},
        {three, 12, at(17, 0)},
        {one, 12, at(9, 0, 0, kDay.addDays(1))},
        {one, 12, at(17, 0, 0, kDay.addDays(1))},
    });
    const auto r = rows();
    ASSERT_EQ(r.size(), 5u);
    // Slot 1 is read first: without a day-turn time, alternating against the last movement.
    EXPECT_EQ(r[0].tipi, kIn);
    EXPECT_EQ(r[1].tipi, kOut);
    // Slot 3: before the day turn after yesterday's entry, an exit without the entry columns.
    EXPECT_EQ(r[2].tipi, kOut);
    EXPECT_FALSE(r[2].girisSaati.isValid());
    EXPECT_FALSE(r[2].girisTarihi.isValid());
    EXPECT_EQ(r[2].cikisSaati, QTime(6, 30));
    // Slot 3 without a day-turn time: every pass an entry.
    EXPECT_EQ(r[3].tipi, kIn);
    EXPECT_EQ(r[4].tipi, kIn);
}

// Mode 1 reads the ZKSOFTWARE slots, then the SMACKBIO slot twice, then the ZKSOFTWARE slots
// again. Mode 2 reads SMACKBIO first and ends in mode 1. Mode 4 reads only the card terminal and
// stays, and mode 0 reads nothing. In modes 1 and 2 the card terminal in slot 3 is loaded together
// with the fingerprint terminals, with number 1 instead of 4370.
TEST_F(PassRoadTest, TickOrderFollowsTheMode)
{
    terminal(1, "ZKSOFTWARE", kFinger, kIn);
    terminal(2, "SMACKBIO", kFinger, kIn);
    terminal(3, "ZKSOFTWARE", kCard, kIn);
    poller->btnConnectClick();
    struct Case {
        int mode;
        QStringList expected;
        int after;
    } cases[] = {
        {1,
         {"CZKEM1 LoadAttendanceLog(1)=true", "CZKEM3 LoadAttendanceLog(1)=true", "SBXPC2 LoadPassLog(2)=true",
          "SBXPC2 LoadPassLog(2)=true", "CZKEM1 LoadAttendanceLog(1)=true", "CZKEM3 LoadAttendanceLog(1)=true"},
         1},
        {2,
         {"SBXPC2 LoadPassLog(2)=true", "CZKEM1 LoadAttendanceLog(1)=true", "CZKEM3 LoadAttendanceLog(1)=true"},
         1},
        {4, {"CZKEM3 LoadAttendanceLog(4370)=true"}, 4},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that loads() shows the calls of this one tick.
        Registry::instance().journal.clear();
        dm->DeviceKind = c.mode;
        poller->pollTick();
        EXPECT_EQ(loads(), c.expected) << c.mode;
        EXPECT_EQ(dm->DeviceKind, c.after) << c.mode;
    }
}

// The record of device calls stays empty, so the tick stops before it asks a terminal anything,
// not merely before it writes.
TEST_F(PassRoadTest, ClientOrOfflineInstallationNeverPolls)
{
    Terminal& t = terminal(1, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    poller->btnConnectClick();
    t.present(11, at(8, 0));
    Registry::instance().journal.clear();
    dm->MachineRole = "client";
    poller->pollTick();
    // The role is put back so that the second tick is held up by the empty TEL1 alone.
    dm->MachineRole = "server";
    setting("TEL1", QVariant(QMetaType(QMetaType::QString)));
    poller->pollTick();
    EXPECT_TRUE(Registry::instance().journal.empty());
    EXPECT_TRUE(rows().empty());
}

// The middle record has an enrol number that is not numeric. It is journalled as it was read,
// counted in the status message and passed over, and the log is erased even so, because the
// journal keeps the record.
TEST_F(PassRoadTest, RecordThatFailsMidLogIsJournalledAndTheRestAreWrittenBeforeTheLogIsErased)
{
    Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    card(2, 12, "B");
    poller->btnConnectClick();
    t.present(11, at(8, 0));
    t.presentText("12X", at(8, 1));
    t.present(12, at(8, 2));
    poller->pollTick();
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_TRUE(journal().contains("12X,0,05.03.2024,08:01:00, "));
    EXPECT_TRUE(t.attendanceLog.empty());
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status[0].contains("1 geçiş kaydı harekete çevrilemedi"));
    // The erase came after the movements were committed.
    const QStringList calls = Registry::instance().callsOf("CZKEM2");
    const int erased = int(calls.indexOf("EraseAttendanceLog(1)=true"));
    // indexOf gives -1 when the erase never happened; stopping here keeps the slice below
    // meaningful.
    ASSERT_GT(erased, 0);
    // Three records and the call that finds no more make four calls for each reading.
    EXPECT_EQ(calls.mid(0, erased).filter("NextAttendanceRecord").size(), 4 + 4);  // read, then read again before erasing
    EXPECT_EQ(dm->DeviceKind, 1);
}

// The link breaks after two of four records. Those two are committed, but the log must not be
// erased, or the other two would be lost. The next read starts from the beginning and has to
// recognise the first two as already written.
TEST_F(PassRoadTest, LinkLostMidLogKeepsTheLogAndTheNextReadWritesNothingTwice)
{
    Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    poller->btnConnectClick();
    for (int i = 0; i < 4; ++i) t.present(11, at(8, i));
    t.faults.dropAfterRecords = 2;
    poller->pollTick();
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(t.attendanceLog.size(), 4u);
    EXPECT_TRUE(status.join(" ").contains("okunamayan kayıtlar cihazda kaldı"));
    EXPECT_EQ(dm->DeviceKind, 1);
    // -1 switches the simulated break off; left at 2, the next read would stop at the same place.
    t.faults.dropAfterRecords = -1;
    poller->btnConnectClick();
    poller->pollTick();
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_TRUE(t.attendanceLog.empty());
}

// The same person, time and terminal count as one pass, whether the repeat is inside one log or
// comes with a later read. The ZKSOFTWARE log was erased, so the pass is made again; on the
// SMACKBIO side, setting the hand-over counter back to 0 makes the terminal deliver its pass once
// more.
TEST_F(PassRoadTest, ReReadingTheSameLogWritesNoDuplicates)
{
    Terminal& zkT = terminal(1, "ZKSOFTWARE", kFinger, kIn);
    Terminal& sbT = terminal(2, "SMACKBIO", kFinger, kIn);
    card(1, 11, "A");
    connectAndPoll({
        {zkT, 11, at(8, 0)},
        {zkT, 11, at(8, 0)},   // the terminal hands the same pass twice
        {sbT, 11, at(9, 0)},
    });
    EXPECT_EQ(rows().size(), 2u);
    // The terminals hand everything over again.
    zkT.present(11, at(8, 0));
    sbT.passesHandedOver = 0;
    poller->pollTick();
    poller->pollTick();
    EXPECT_EQ(rows().size(), 2u);
}

// The journal is the condition for everything after it: if it cannot be written, there is no
// movement and no erase. Once the folder can be created, the next tick finishes the work without a
// new connect-all.
TEST_F(PassRoadTest, JournalThatCannotBeWrittenKeepsTheLogAndSaysSo)
{
    Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    poller->btnConnectClick();
    // A file where the journal folder should be.
    QFile blocker(paths::dataRoot() + "/Yedek");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    t.present(11, at(8, 0));
    poller->pollTick();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(t.attendanceLog.size(), 1u);
    EXPECT_TRUE(status.join(" ").contains("yedek dosyasına yazılamadı"));
    // The journal's file is named in Turkish, the system's own text in parentheses.
    EXPECT_TRUE(status.join(" ").contains("yedek.txt açılamadı (")) << status.join(" ").toStdString();
    EXPECT_EQ(dm->DeviceKind, 1);
    QFile::remove(paths::dataRoot() + "/Yedek");
    poller->pollTick();
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(t.attendanceLog.empty());
}

// An exception from the load must not leave the poller in another mode, or later ticks would read
// the wrong terminals. The direction "Giris", with a plain s, is not one that slot 2 knows, so the
// pass is written as an entry and a message says so.
TEST_F(PassRoadTest, FailedDownloadRestoresTheModeAndAnUncoveredDirectionIsAnEntry)
{
    Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, QStringLiteral("Giris"));
    card(1, 11, "A");
    poller->btnConnectClick();
    t.faults.throwOn.insert("LoadAttendanceLog");
    t.present(11, at(8, 0));
    poller->pollTick();
    EXPECT_EQ(dm->DeviceKind, 1);
    EXPECT_TRUE(rows().empty());
    t.faults.throwOn.clear();
    poller->btnConnectClick();
    // Drops what the failed download reported, so the check below sees only the messages of the
    // second read.
    status.clear();
    poller->pollTick();
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].tipi, kIn);
    EXPECT_EQ(r[0].saat, QTime(8, 0));
    EXPECT_TRUE(status.join(" ").contains("giriş olarak yazıldı"));
}

// GIRIS enables the message for entries and CIKIS the one for exits. The first read writes rows 1,
// 2 and 3 from slots 1, 3 and 4, but only row 2 is announced: slot 1 sends nothing and exits are
// still off. After CIKIS is set, the next exit is row 4.
TEST_F(PassRoadTest, EntryAndExitSmsFollowCommittedMovementsOfSlotsTwoToEight)
{
    RecordingSms sms;
    setPassSmsHook(&sms);
    setting("GIRIS", "True");
    Terminal& one = terminal(1, "SMACKBIO", kFinger, kIn);
    Terminal& three = terminal(3, "SMACKBIO", kFinger, kIn);
    Terminal& four = terminal(4, "SMACKBIO", kFinger, kOut);
    card(1, 11, "A");
    poller->btnConnectClick();
    one.present(11, at(8, 0));
    three.present(11, at(8, 1));
    four.present(11, at(17, 0));
    poller->Button3Click();
    EXPECT_EQ(sms.calls, (QStringList{"entry A IŞIK 3 2"}));
    setting("CIKIS", "True");
    four.present(11, at(17, 5));
    poller->Button3Click();
    EXPECT_EQ(sms.calls.last(), "exit A IŞIK 4 4");
}

// The inner tick starts from a signal sent while the outer one is still at work. If it got
// through, it would call the terminal and the call record would grow, so the difference has to be
// 0.
TEST_F(PassRoadTest, TickDoesNothingWhileAnotherTickIsRunning)
{
    Terminal& t = terminal(1, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    poller->btnConnectClick();
    t.present(11, at(8, 0));
    int nested = 0;
    QObject::connect(poller.get(), &TerminalPoller::movementsWritten, [&] {
        // A modal message shown here would let the timer fire again.
        const auto before = Registry::instance().journal.size();
        poller->pollTick();
        nested += int(Registry::instance().journal.size() - before);
    });
    poller->pollTick();
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(rows().size(), 1u);
}

// For a serial row the 2 comes from "COM2", 4370 from IPPORT and 9600 from BAUDRATE. ACIKLAMA
// stays NULL although the serial link succeeds, and slot 9 is not tried at all.
TEST_F(PassRoadTest, ConnectAllLinksSerialRowsThroughTheFirstReaderAndSkipsUnservedSlots)
{
    dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZADI, BAGTIP, IPADRES, IPPORT, PORTNO, BAUDRATE, PASSWORD)"
             " VALUES (1, 'SERİ', 'Comm Port', 'COM2', '4370', ?, 9600, 'ZKSOFTWARE')",
             {kCard});
    Registry::instance().place(Family::Zk, Registry::serialKey(2));
    terminal(9, "ZKSOFTWARE", kFinger, kIn);
    poller->btnConnectClick();
    EXPECT_EQ(Registry::instance().callsOf("CZKEM1"), (QStringList{"CommPort(2)", "ConnectOverSerial(2,4370,9600)=true"}));
    EXPECT_TRUE(Registry::instance().callsOf("CZKEM9").isEmpty());
    EXPECT_TRUE(dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = 1").isNull());
    EXPECT_EQ(dm->DeviceKind, 4);   // derived from the first row: a ZK card reader
    EXPECT_EQ(poller->machineNo(), 1);

    // "Ofline": nothing is linked, the mode is still derived.
    Registry::instance().journal.clear();
    setting("TEL1", "Ofline");
    // Set to 0 beforehand, so the 4 at the end can only come from deriving the mode again.
    dm->DeviceKind = 0;
    poller->btnConnectClick();
    EXPECT_TRUE(Registry::instance().journal.empty());
    EXPECT_EQ(dm->DeviceKind, 4);
}

// pause() sets mode 0, in which a tick reads nothing, and deriveMode() takes it out again
// according to the given row. An unknown brand changes nothing, so a mode derived earlier stays in
// force.
TEST_F(PassRoadTest, PauseAndDeriveFromTheRowTheTerminalListStandsOn)
{
    terminal(1, "ZKSOFTWARE", kFinger, kIn);
    terminal(2, "SMACKBIO", kFinger, kIn);
    terminal(3, "MAGICPASS", kFinger, kIn);
    poller->pause();
    EXPECT_EQ(dm->DeviceKind, 0);
    poller->deriveMode(2);
    EXPECT_EQ(dm->DeviceKind, 2);
    poller->deriveMode(3);   // a row of no known kind keeps the mode
    EXPECT_EQ(dm->DeviceKind, 2);
    poller->deriveMode(1);
    EXPECT_EQ(dm->DeviceKind, 1);
    poller->Button3Click();
    EXPECT_EQ(poller->lastRowSlot(), 3);   // a pass leaves the list on its last row
}

// "Giris / Çikis" toggles in slot 2, while slot 3 does not know this spelling and takes both
// passes as entries. The second half shows the effect of ADI_SOYADI in slot 1. With "True" the
// last movement decides, so yesterday's entry makes 07:30 an exit. With "False" the day turn at
// 07:00 decides, and since today has no movement yet, 07:30 is an entry.
TEST_F(PassRoadTest, SmackbioSlotTwoTogglesOnTheOldSpellingAndSlotOneCanGoByYesterdayOnly)
{
    Terminal& two = terminal(2, "SMACKBIO", kFinger, QStringLiteral("Giris / Çikis"));
    Terminal& three = terminal(3, "SMACKBIO", kFinger, QStringLiteral("Giris / Çikis"));
    card(1, 11, "A");
    card(2, 12, "B");
    plan(1, "GÜNDÜZ", QTime(7, 0));
    poller->btnConnectClick();
    two.present(11, at(9, 0));
    two.present(11, at(17, 0));
    three.present(12, at(9, 0));
    three.present(12, at(17, 0));
    poller->Button3Click();
    auto r = rows();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].tipi, kIn);
    EXPECT_EQ(r[1].tipi, kOut);   // toggled in slot 2
    EXPECT_EQ(r[2].tipi, kIn);
    EXPECT_EQ(r[3].tipi, kIn);    // not a direction of slot 3: taken as an entry

    // Slot 1 with "Vardiyasiz Giris ve Çikislari Isle": the opposite of the last movement.
    for (const char* shiftless : {"True", "False"}) {
        SCOPED_TRACE(shiftless);
        dm->exec("DELETE FROM ISLEM");
        dm->exec("DELETE FROM BAGLANTI");
        dm->exec("DELETE FROM PERSONELPUANTAJ");
        // KART is left alone, so person 1 still exists and only the terminal, the plan and the
        // earlier movement are made again.
        Registry::instance().reset();
        setting("ADI_SOYADI", shiftless);
        Terminal& one = terminal(1, "SMACKBIO", kFinger, kToggle);
        plan(1, "GÜNDÜZ 2", QTime(7, 0));
        earlier(1, kIn, kDay.addDays(-1), QTime(9, 0));
        poller = std::make_unique<TerminalPoller>();
        poller->btnConnectClick();
        one.present(11, at(7, 30));
        poller->Button3Click();
        r = rows();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].tipi, QString(shiftless) == "True" ? kOut : kIn);
    }
}

// The trigger refuses the second of three inserts. That record is counted as failed and the third
// is still written, so one error does not undo its neighbours. The log is erased all the same,
// since the journal holds all three lines.
TEST_F(PassRoadTest, DatabaseErrorOnOneRowSkipsThatRecordOnly)
{
    // A movement of person 2 is refused by the database.
    dm->exec("CREATE EXCEPTION REFUSED 'refused'");
    // Definitions take effect with the commit, so the exception must be in place before the
    // trigger names it, and the trigger before the download inserts.
    dm->commit();
    dm->exec("CREATE TRIGGER ISLEM_REFUSE FOR ISLEM BEFORE INSERT AS BEGIN IF (NEW.PERSIRA = 2) THEN EXCEPTION REFUSED; END");
    dm->commit();
    Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    card(2, 12, "B");
    card(3, 13, "C");
    connectAndPoll({
        {t, 11, at(8, 0)},
        {t, 12, at(8, 1)},
        {t, 13, at(8, 2)},
    });
    QStringList names;
    for (const Row& r : rows()) names << r.adsoyad;
    EXPECT_EQ(names, (QStringList{"A IŞIK", "C IŞIK"}));
    EXPECT_EQ(journal().count('\n'), 3);
    EXPECT_TRUE(t.attendanceLog.empty());
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status[0].contains("1 geçiş kaydı harekete çevrilemedi"));
    EXPECT_EQ(dm->DeviceKind, 1);
}

// A port that is not a number is reported, and its slot gets no device call. The row still counts
// as the first one when the mode is derived, hence mode 1.
TEST_F(PassRoadTest, ConnectAllSaysARowWithABadPortAndLinksTheOthers)
{
    terminal(1, "ZKSOFTWARE", kFinger, kIn);
    terminal(2, "ZKSOFTWARE", kFinger, kIn);
    dm->exec("UPDATE BAGLANTI SET IPPORT = 'abc' WHERE SIRA = 1");
    poller->btnConnectClick();
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status[0].contains("port numarası geçersiz"));
    EXPECT_TRUE(Registry::instance().callsOf("CZKEM1").isEmpty());
    EXPECT_EQ(dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = 2").toString(), QStringLiteral("Bağlandı"));
    EXPECT_EQ(dm->DeviceKind, 1);
}

// Erasing empties the whole log, including a pass that arrived after the load. The log therefore
// has to be read once more just before the erase, and the new pass written too.
TEST_F(PassRoadTest, PassMadeWhileTheLogIsBeingWrittenIsReadBeforeTheLogIsErased)
{
    Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    card(2, 12, "B");
    poller->btnConnectClick();
    t.present(11, at(8, 0));
    bool once = false;
    QObject::connect(poller.get(), &TerminalPoller::movementsWritten, [&] {
        // Limited to the first signal, because writing the new pass emits the signal again and
        // would otherwise make yet another pass.
        if (!once) t.present(12, at(8, 1));   // between the load and the erase
        once = true;
    });
    poller->Button2Click();
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_TRUE(t.attendanceLog.empty());
}

// The link breaks at clock 0 after two of four records. Attempts follow at 2000 and 4000, both
// refused, and the third is due after a pause of 4 seconds, at 8000. The records read before the
// break are neither written nor journalled again.
TEST_F(PassRoadTest, LinkDroppedDuringAReadIsRelinkedByTheNextTicksAndEveryRecordComesInOnce)
{
    struct Case {
        const char* brand;
        QString reader;
        const char* connect;
    } cases[] = {
        {"ZKSOFTWARE", kFinger, "ConnectOverTcp"},
        {"ZKSOFTWARE", kCard, "ConnectOverTcp"},
        {"SMACKBIO", kFinger, "OpenTcpLink"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.reader.toStdString());
        // Run by hand so that each brand starts with an empty database, journal and Registry; the
        // test framework itself does this only once per test.
        TearDown();
        SetUp();
        status.clear();
        qint64 now = 0;
        // Time stands still unless the test moves it, so the pauses can be checked to the
        // millisecond without waiting. The clock belongs to this poller and is set again after
        // each SetUp.
        poller->setClock([&now] { return now; });
        Terminal& t = terminal(2, c.brand, c.reader, kIn);
        card(1, 11, "A");
        poller->btnConnectClick();
        for (int i = 0; i < 4; ++i) t.present(11, at(8, i));
        t.faults.dropAfterRecords = 2;
        const auto linkStatus = [] { return dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = 2").toString(); };
        const auto attempts = [&] { return Registry::instance().callsNamed({c.connect}).size(); };
        // The connect-all made attempts too; counting from here leaves only those of the ticks.
        const qsizetype connectAll = attempts();

        poller->pollTick();
        EXPECT_EQ(rows().size(), 2u);
        EXPECT_EQ(linkStatus(), QStringLiteral("Bağlantı Koptu"));
        EXPECT_EQ(status.size(), 1);

        // The terminal does not answer for a while: attempts after 2 s, then after pauses of 2 s and 4 s.
        t.faults.dropAfterRecords = -1;
        t.faults.refuseLinks = true;
        const struct {
            qint64 at;
            qsizetype attempts;
        } ticks[] = {{1000, 0}, {2000, 1}, {3000, 1}, {4000, 2}, {7000, 2}};
        for (const auto& tick : ticks) {
            now = tick.at;
            poller->pollTick();
            EXPECT_EQ(attempts(), connectAll + tick.attempts) << tick.at;
        }
        EXPECT_EQ(rows().size(), 2u);
        EXPECT_EQ(linkStatus(), QStringLiteral("Bağlantı Koptu"));

        t.faults.refuseLinks = false;
        now = 8000;
        poller->pollTick();
        poller->pollTick();
        EXPECT_EQ(attempts(), connectAll + 3);
        EXPECT_EQ(rows().size(), 4u);
        EXPECT_EQ(journal().count('\n'), 4);
        EXPECT_EQ(linkStatus(), QStringLiteral("Bağlandı"));
        EXPECT_EQ(status.filter("bağlantı yeniden kuruldu").size(), 1);
        // One message for the break and one for the new link; the refused attempts in between add
        // none.
        EXPECT_EQ(status.size(), 2);
    }
}

// Both passes are stored as 17:30, so time alone cannot tell a second pass from a repeated one;
// the number of passes in that minute has to be compared. Two in the log against two rows adds
// nothing, and a third in the log adds one row.
TEST_F(PassRoadTest, CardDownloadWritesTwoPassesOfOneMinuteAndNothingTwiceWhenTheLogComesAgain)
{
    Terminal& t = terminal(8, "ZKSOFTWARE", kCard, kOut);
    card(1, 11, "A");
    t.present(11, at(17, 30, 10));
    t.present(11, at(17, 30, 45));
    // Copied before the tick, because the download erases the terminal's log and the cases below
    // put it back.
    const std::vector<AttendanceRecord> log = t.attendanceLog;
    poller->btnConnectClick();
    poller->pollTick();
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1].saat, QTime(17, 30));
    EXPECT_TRUE(t.attendanceLog.empty());

    struct Case {
        int passesInLog;
        size_t movements;
        int journalLines;
    } cases[] = {
        {2, 2, 2},   // the same log read again (by a program started again): nothing twice
        {1, 2, 2},
        {3, 3, 3},   // a third pass of the same minute is written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passesInLog);
        // A new poller remembers nothing, so what was already taken in has to be recognised from
        // stored data. Movements and journal are not cleared between the cases, so the expected
        // counts build on one another.
        poller = std::make_unique<TerminalPoller>();
        poller->btnConnectClick();
        t.attendanceLog = log;
        // Cuts the copy to one record for the second case; the third case keeps both and gets its
        // extra pass from the next line.
        t.attendanceLog.resize(std::min<size_t>(log.size(), c.passesInLog));
        if (c.passesInLog > 2) t.present(11, at(17, 30, 50));
        poller->pollTick();
        EXPECT_EQ(rows().size(), c.movements);
        EXPECT_EQ(journal().count('\n'), c.journalLines);
    }
}

// This terminal delivers its whole log on each tick. Seven passes give six movements and seven
// journal lines after ten ticks. Enrol number 99 never gets a movement, so the check for existing
// rows alone could not keep its line from being repeated.
TEST_F(PassRoadTest, SmackbioLogHandedOverWholeOnEveryTickIsJournalledOnce)
{
    Terminal& t = terminal(2, "SMACKBIO", kFinger, kIn);
    t.handsOverFullLog = true;
    card(1, 11, "A");
    card(2, 12, "B");
    poller->btnConnectClick();
    for (int i = 0; i < 5; ++i) t.present(11, at(8, i));
    t.present(99, at(9, 0));   // no card carries it
    t.present(12, at(9, 5));
    for (int tick = 0; tick < 10; ++tick) poller->pollTick();
    EXPECT_EQ(rows().size(), 6u);
    EXPECT_EQ(journal().count('\n'), 7);
    // A pass made later is taken in once as well.
    t.present(12, at(17, 0));
    for (int tick = 0; tick < 3; ++tick) poller->pollTick();
    EXPECT_EQ(rows().size(), 7u);
    EXPECT_EQ(journal().count('\n'), 8);
}

// After a refused load the terminal is left alone until it has been linked again; three ticks
// therefore make one load call and one message. The first relink comes at 2000 and fails in the
// same way, so the next pause is 4 seconds: nothing happens at 5999, and 6000 succeeds.
TEST_F(PassRoadTest, ALogThatDoesNotLoadIsSaidOnceAndNotAskedForAgainBeforeTheTerminalHasLinkedAgain)
{
    qint64 now = 0;
    poller->setClock([&now] { return now; });
    Terminal& t = terminal(2, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    poller->btnConnectClick();
    t.present(11, at(8, 0));
    t.faults.failLoads = true;
    const auto linkStatus = [] { return dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = 2").toString(); };
    for (int tick = 0; tick < 3; ++tick) poller->pollTick();
    EXPECT_EQ(loads().size(), 1);
    EXPECT_EQ(status, (QStringList{"KAPI 2: geçiş kayıtları alınamadı"}));
    EXPECT_EQ(linkStatus(), QStringLiteral("Kayıtlar Alınamadı"));

    // Its next link, after the pause, asks again; the same refusal is not said twice, and the
    // pause before the next link grows.
    now = 2000;
    poller->pollTick();
    EXPECT_EQ(Registry::instance().callsNamed({"ConnectOverTcp"}).size(), 2);
    // The relink and the new load happen within the same tick.
    EXPECT_EQ(loads().size(), 2);
    EXPECT_EQ(status.size(), 1);
    EXPECT_EQ(linkStatus(), QStringLiteral("Kayıtlar Alınamadı"));
    now = 5999;
    poller->pollTick();
    EXPECT_EQ(loads().size(), 2);

    t.faults.failLoads = false;
    now = 6000;
    poller->pollTick();
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(t.attendanceLog.empty());
    EXPECT_EQ(linkStatus(), QStringLiteral("Bağlandı"));
    EXPECT_EQ(status.last(), QStringLiteral("KAPI 2: geçiş kayıtları yeniden alınıyor"));
    EXPECT_EQ(dm->DeviceKind, 1);
}

// The polling has to notice changes in the connection rows without another connect-all. A new row
// is linked and read on the next tick, a changed address drops the old link for a new one, and an
// address without an answer is retried after the usual pauses.
TEST_F(PassRoadTest, ATerminalAddedOrChangedInTheEditorWhileThePollingRunsIsLinkedByThePolling)
{
    qint64 now = 0;
    poller->setClock([&now] { return now; });
    terminal(2, "ZKSOFTWARE", kFinger, kIn);
    card(1, 11, "A");
    poller->btnConnectClick();
    const auto linkStatus = [](int sira) {
        return dm->scalar("SELECT ACIKLAMA FROM BAGLANTI WHERE SIRA = ?", {sira}).toString();
    };
    // Counts by the device name stored in the movement, so the new terminal's rows stay apart from
    // those of "KAPI 2".
    const auto fromTerminal = [this](const QString& name) {
        int n = 0;
        for (const Row& r : rows()) n += r.cihaz == name;
        return n;
    };

    // Added while the program runs: the next tick links it and reads it.
    Terminal& added = Registry::instance().placeTcp(Family::Zk, "10.0.0.4", 4370);
    {
        Tfrmayar f;
        f.newRecord();
        f.edCihazAdi->setText(QStringLiteral("YENİ KAPI"));
        f.edIpAdres->setText("10.0.0.4");
        ASSERT_TRUE(f.saveRecord());
    }
    added.present(11, at(8, 0));
    poller->pollTick();
    EXPECT_EQ(fromTerminal(QStringLiteral("YENİ KAPI")), 1);
    EXPECT_EQ(linkStatus(3), QStringLiteral("Bağlandı"));
    EXPECT_TRUE(status.contains(QStringLiteral("YENİ KAPI: cihaza bağlanıldı"))) << qPrintable(status.join(" | "));
    EXPECT_TRUE(added.attendanceLog.empty());

    // Its address changed: linked at the new one, and the old terminal is no longer read.
    Terminal& moved = Registry::instance().placeTcp(Family::Zk, "10.0.0.9", 4370);
    {
        Tfrmayar f;
        f.reload(3);
        f.edIpAdres->setText("10.0.0.9");
        ASSERT_TRUE(f.saveRecord());
    }
    moved.present(11, at(9, 0));
    added.present(11, at(9, 30));
    poller->pollTick();
    EXPECT_TRUE(Registry::instance().callsOf("CZKEM3").contains("ConnectOverTcp(10.0.0.9,4370)=true"));
    EXPECT_EQ(fromTerminal(QStringLiteral("YENİ KAPI")), 2);
    EXPECT_TRUE(moved.attendanceLog.empty());
    // The pass made at the old address after the change stays in that terminal's log, which shows
    // that it is no longer read.
    EXPECT_EQ(added.attendanceLog.size(), 1u);

    // Added at an address where nothing answers: the row and the status bar say so once, and
    // the next attempts come after the pauses.
    {
        Tfrmayar f;
        f.newRecord();
        f.edCihazAdi->setText(QStringLiteral("UZAK"));
        f.edIpAdres->setText("10.0.0.5");
        ASSERT_TRUE(f.saveRecord());
    }
    const auto attempts = [] { return Registry::instance().callsOf("CZKEM4").filter("ConnectOverTcp").size(); };
    poller->pollTick();
    poller->pollTick();
    // The second tick runs at the same clock time, inside the pause, so it makes no attempt.
    EXPECT_EQ(attempts(), 1);
    EXPECT_EQ(linkStatus(4), QStringLiteral("Bağlanamadı"));
    EXPECT_EQ(status.filter(QStringLiteral("UZAK")), (QStringList{"UZAK: cihaza bağlanılamadı"}));
    now = 2000;
    poller->pollTick();
    EXPECT_EQ(attempts(), 2);
    EXPECT_EQ(status.filter(QStringLiteral("UZAK")).size(), 1);
    EXPECT_EQ(fromTerminal(QStringLiteral("KAPI 2")), 0);
    EXPECT_EQ(dm->DeviceKind, 1);
}

// The pause doubles from 2000 ms: the fifth failed try gives 32000, and the sixth would give 64000
// but is capped at 60000. The case of 40 tries checks that the result stays at the cap where plain
// doubling would no longer fit in an int.
TEST(RelinkPause, GrowsFromTwoSecondsToAMinute)
{
    const struct {
        int failedTries;
        int pauseMs;
    } cases[] = {{1, 2000}, {2, 4000}, {3, 8000}, {4, 16000}, {5, 32000}, {6, 60000}, {7, 60000}, {40, 60000}};
    for (const auto& c : cases) EXPECT_EQ(terminal::relinkPauseMs(c.failedTries), c.pauseMs) << c.failedTries;
}
