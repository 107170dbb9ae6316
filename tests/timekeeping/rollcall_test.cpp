/*
 * Checks the roll call from its rules up to its screen. The rule tests feed hand-made movements
 * through gatherDay and statusRows and try the choice of lists and the reading of the time window
 * without a database. The tests on RollCallRun fill a temporary database with cards, movements and
 * leaves, let the run turn them into rows of PERSONELDURUM, and read those back directly, through
 * the list queries or through the screen. They share dm, whose filters SetUp clears; a test sets
 * its filters before it makes the screen, and replaces the screen's preview before the click so
 * that the documents are caught instead of shown.
 */
#include "timekeeping/rollcall.h"
#include "timekeeping/rollcallrun.h"
#include "timekeeping/tfrmperizinsorgula.h"
#include "timekeeping/tfrmperizinsorgula_layouts.h"
#include "forms/recordkit.h"
#include "reports/reportrenderer.h"

#include "testdatabase.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSqlRecord>

using rollcall::List;

namespace {

// Takes hours and minutes, as in "08:50". Text in another form gives an invalid QTime, not an
// error.
QTime t(const char* s) { return QTime::fromString(QString::fromLatin1(s), QStringLiteral("HH:mm")); }

// An entry: the flag is true, the first time is filled and the exit time stays invalid. The door
// is read as UTF-8 because of its Turkish letters.
rollcall::Movement in(const char* time, const char* door = "Ana Kapı")
{
    return {true, t(time), QTime(), QString::fromUtf8(door)};
}
// The mirror of in(): flag false, entry time invalid, exit time filled.
rollcall::Movement out(const char* time, const char* door = "Ana Kapı")
{
    return {false, QTime(), t(time), QString::fromUtf8(door)};
}

// The marks of one row: DURUM, GEC, GECDK, ERKEN, ERKENDK, MESAI, MESAIDK.
struct Marks {
    // Plain pointers that own nothing. The expected marks point at literals; the ones made by
    // marksOf point into its static store.
    const char* durum;
    const char* gec;
    const char* gecdk;
    const char* erken;
    const char* erkendk;
    const char* mesai;
    const char* mesaidk;
};

// Turns each status row into seven C strings, so that a case can be written as a line of literals
// and compared with EXPECT_STREQ.
std::vector<Marks> marksOf(const std::vector<rollcall::StatusRow>& rows)
{
    std::vector<Marks> out;
    // Static, so the bytes outlive the call and the returned pointers stay good. Growth of the
    // vector moves the QByteArray objects but not the characters they hold, so pointers taken for
    // earlier rows stay good too. Nothing may clear it while marks are in use.
    static std::vector<QByteArray> keep;
    for (const auto& r : rows) {
        // The order must be that of the fields of Marks, because the pointers are picked up by
        // position below.
        for (const QString* s : {&r.durum, &r.gec, &r.gecdk, &r.erken, &r.erkendk, &r.mesai, &r.mesaidk}) keep.push_back(s->toUtf8());
        // Taken after the seven texts were added, so the last seven belong to this row. For the
        // first row n is 7 and the indexes run from 0 to 6; for the second they run from 7 to 13.
        const size_t n = keep.size();
        out.push_back({keep[n - 7].constData(), keep[n - 6].constData(), keep[n - 5].constData(), keep[n - 4].constData(),
                       keep[n - 3].constData(), keep[n - 2].constData(), keep[n - 1].constData()});
    }
    return out;
}

} // namespace

// Each case is one card's day. With a fixed entry of 08:50 and 15 grace minutes the late limit is
// 09:05. Someone who came at 09:10 and is still inside is 5 minutes late, counted from that limit;
// once an exit follows, the same entry counts 20 minutes, from 08:50. Someone inside who came at
// 09:00 gets no late mark but keeps the 10 minutes since 08:50.
TEST(RollCallRules, StatusRowsJudgeTheDayAgainstTheCardsFixedTimes)
{
    struct Case {
        const char* name;
        // Null means that the card has no fixed entry. The late check then starts from 08:00: an
        // entry at 09:10 is 70 minutes after it, and the correction of 5 leaves "1 saat  5 dk".
        const char* fin;
        // Must be given in every case, since it is converted without a check for null. A row
        // without an exit counts its early minutes from 00:00, so 18:00 gives "18 saat  0 dk"; an
        // exit at 17:00 gives "1 saat  0 dk".
        const char* fout;
        // Minutes, in the order in which they are handed to statusRows. With a tolerance of 30
        // overtime starts at 18:30: leaving at 18:45 gives 15 minutes and leaving at 18:20 gives
        // none. A correction of 10 turns an entry at 09:00 into 09:10 for someone inside, 5
        // minutes past the limit of 09:05.
        int grace, tolerance, correction;
        std::vector<rollcall::Movement> moves;
        // Leave gives a single "İzinli" row. It still carries the late mark with its minutes and
        // the overtime mark, but the overtime minutes stay empty.
        bool leave;
        // False when the card has no permission for the chosen door; then there is no row at all,
        // not even one for absence.
        bool takesPart;
        // One entry for each row expected, in order. An exit without an entry gives two, the
        // absence first; an empty list means that the day must give no row.
        std::vector<Marks> expected;
    };
    // The case near midnight guards the sum of fixed entry and grace: 23:50 plus 15 minutes would
    // wrap to 00:05, and an entry at 23:58 would then look late.
    const Case cases[] = {
        {"late after the grace minutes, still inside", "08:50", "18:00", 15, 0, 0, {in("09:10")}, false, true,
         {{"Var", "Geç Geldi", "0 saat  5 dk", "Erken Çıktı", "18 saat  0 dk", "", ""}}},
        {"late inside the grace minutes keeps the first lateness", "08:50", "18:00", 15, 0, 0, {in("09:00")}, false, true,
         {{"Var", "", "0 saat  10 dk", "Erken Çıktı", "18 saat  0 dk", "", ""}}},
        {"came and left after the overtime tolerance", "08:50", "18:00", 15, 30, 0, {in("09:10"), out("18:45")}, false, true,
         {{"Yok", "Geç Geldi", "0 saat  20 dk", "", "", "Mesai Kaldı", "0 saat  15 dk"}}},
        {"left inside the overtime tolerance", "08:50", "18:00", 15, 30, 0, {in("08:40"), out("18:20")}, false, true,
         {{"Yok", "", "", "", "", "", ""}}},
        {"an exit without an entry gives two rows", "08:50", "18:00", 15, 0, 0, {out("17:00")}, false, true,
         {{"Tam Gün Gelmedi", "", "", "", "", "", ""}, {"Yok", "", "", "Erken Çıktı", "1 saat  0 dk", "", ""}}},
        {"no movement at all", "08:50", "18:00", 15, 0, 0, {}, false, true, {{"Tam Gün Gelmedi", "", "", "", "", "", ""}}},
        {"the late limit does not wrap past midnight", "23:50", "23:59", 15, 0, 0, {in("23:58")}, false, true,
         {{"Var", "", "0 saat  8 dk", "Erken Çıktı", "23 saat  59 dk", "", ""}}},
        {"on leave: one row, no marks of the later steps", "08:50", "18:00", 15, 0, 0, {in("09:10"), out("18:45")}, true, true,
         {{"İzinli", "Geç Geldi", "0 saat  20 dk", "", "", "Mesai Kaldı", ""}}},
        {"exit at the time of the last entry gives no row", "08:50", "18:00", 15, 0, 0, {in("09:00"), out("09:00")}, false, true, {}},
        {"no permission for the chosen door", "08:50", "18:00", 15, 0, 0, {in("09:10")}, false, false, {}},
        {"without a fixed entry the late check expects 08:00, moved by the correction", nullptr, "18:00", 15, 0, 5,
         {in("09:10"), out("18:00")}, false, true, {{"Yok", "Geç Geldi", "1 saat  5 dk", "", "", "", ""}}},
        {"the correction moves the entry of a row inside", "08:50", "18:00", 15, 0, 10, {in("09:00")}, false, true,
         {{"Var", "Geç Geldi", "0 saat  5 dk", "Erken Çıktı", "18 saat  0 dk", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rollcall::FixedTimes fixed{c.fin ? t(c.fin) : QTime(), t(c.fout)};
        const rollcall::DayTimes day = rollcall::gatherDay(c.moves, rollcall::Window{QTime(6, 0), QTime(23, 59)});
        const auto rows = rollcall::statusRows(fixed, day, c.leave, c.takesPart, QString(), {c.grace, c.tolerance, c.correction});
        const auto got = marksOf(rows);
        // Stops the test if the counts differ, since the loop below reads both lists with the same
        // index.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // EXPECT_STREQ compares the characters; EXPECT_EQ on these pointers would compare
            // addresses.
            EXPECT_STREQ(got[i].durum, c.expected[i].durum);
            EXPECT_STREQ(got[i].gec, c.expected[i].gec);
            EXPECT_STREQ(got[i].gecdk, c.expected[i].gecdk);
            EXPECT_STREQ(got[i].erken, c.expected[i].erken);
            EXPECT_STREQ(got[i].erkendk, c.expected[i].erkendk);
            EXPECT_STREQ(got[i].mesai, c.expected[i].mesai);
            EXPECT_STREQ(got[i].mesaidk, c.expected[i].mesaidk);
        }
    }
}

// The movements are out of time order on purpose: the entry at 09:00 stands after the one at
// 12:00. The last entry must still be 12:00, so the times have to be compared rather than the
// final element taken.
TEST(RollCallRules, TheDayIsReadOverAllItsMovementsInsideTheWindow)
{
    const std::vector<rollcall::Movement> moves = {in("05:00", "Turnike"), in("08:00", "Turnike"), out("10:00"),
                                                   in("12:00", "Yan Kapı"), in("09:00"), out("23:59:30"), out("13:00")};
    const rollcall::DayTimes d = rollcall::gatherDay(moves, rollcall::Window{QTime(6, 0), QTime(23, 59)});
    // The entry at 05:00 lies before the window opens at 06:00 and is dropped, which leaves 08:00
    // as the earliest.
    EXPECT_EQ(d.firstEntry, QTime(8, 0));
    EXPECT_EQ(d.lastEntry, QTime(12, 0));
    // The door has to come from the same movement as the last entry, not from the first one at
    // "Turnike".
    EXPECT_EQ(d.lastEntryDoor, QStringLiteral("Yan Kapı"));
    EXPECT_EQ(d.lastExit, QTime(13, 0));
    // Without an end there is no window: the early entry counts.
    EXPECT_EQ(rollcall::gatherDay(moves, rollcall::Window{QTime(6, 0), std::nullopt}).firstEntry, QTime(5, 0));
}

// The status and late texts can each ask for a list, and together they give two. The mode picks
// one of the lists F to J when both texts are empty.
TEST(RollCallRules, PresetsSelectTheListsInOrder)
{
    struct Case {
        const char* status;
        const char* late;
        const char* mode;
        // Matters here only when status, late and mode are all empty: 0 gives E1 and 1 gives E2.
        int layout;
        std::vector<List> lists;
        // The status filter that the choice leaves behind. It becomes "1" where one of the lists A
        // to D was chosen and keeps its text otherwise, also when the texts are unknown and no
        // list is chosen.
        const char* statusAfter;
    };
    const Case cases[] = {
        {"Yok", "Geç Geldi", "", 0, {List::A, List::B}, "1"},
        {"Yok", "", "", 0, {List::A}, "1"},
        {"", "Geç Geldi", "", 0, {List::B}, "1"},
        {"Tam Gün Gelmedi", "", "", 0, {List::C}, "1"},
        {"Var", "", "", 0, {List::D}, "1"},
        {"", "", "", 0, {List::E1}, ""},
        {"", "", "", 1, {List::E2}, ""},
        {"", "", "Yoklama", 0, {List::F}, ""},
        {"", "", "Erken", 0, {List::G}, ""},
        {"", "", "Yoklama2", 0, {List::H}, ""},
        {"", "", "Yoklama5", 0, {List::I}, ""},
        {"", "", "Yoklama18", 0, {List::J}, ""},
        {"Öğrenci Gelmedi", "Personel Geç Geldi", "", 0, {}, "Öğrenci Gelmedi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + "/" + c.late + "/" + c.mode);
        const auto choice = rollcall::chooseLists(QString::fromUtf8(c.status), QString::fromUtf8(c.late),
                                                  QString::fromUtf8(c.mode), c.layout);
        // Compares the order as well as the content: the outside list has to come before the late
        // list.
        EXPECT_EQ(choice.lists, c.lists);
        EXPECT_EQ(choice.statusFilter, QString::fromUtf8(c.statusAfter));
    }
}

// Both ends may be written with or without seconds. A blank end means an open window, while text
// that is no time, or an hour such as 25, is refused.
TEST(RollCallRules, WindowTextsAreReadOrRefused)
{
    rollcall::Window w;
    ASSERT_TRUE(rollcall::parseWindow("07:30:00", "20:00", &w));
    EXPECT_EQ(w.from, QTime(7, 30));
    EXPECT_EQ(w.to, QTime(20, 0));
    // Uses the same window again on purpose: it still holds 20:00 from the call before, so the
    // check below also shows that a blank end clears the old one.
    ASSERT_TRUE(rollcall::parseWindow("07:30:00", "  ", &w));
    EXPECT_FALSE(w.to.has_value());
    EXPECT_FALSE(rollcall::parseWindow("yedi", "20:00", &w));
    EXPECT_FALSE(rollcall::parseWindow("07:00", "25:00", &w));
}

namespace {

// A fixed day, so that no result hangs on the date of the machine. The daily detail prints it as
// "- 04.03.2026 -".
const QDate kDay(2026, 3, 4);

// Card 101 expects 08:50 to 18:00; the settings give 15 grace minutes and an overtime
// tolerance of 30 minutes.
class RollCallRun : public testing_support::TempDatabase {
protected:
    // The base class goes first, because everything after it works through the database.
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, GECLG, OPSIYONGUN, INDIRIM) VALUES ('1', 'ÇAĞRI İNŞAAT A.Ş.', 15, 30, 0)");
        dm->commit();
        // Opened after the settings row has been inserted and committed, so that the row is there
        // to be read.
        dm->IBkoop.open();
        // Tests that set no filter rely on these being empty, and with layout 0 that choice is
        // list E1.
        dm->StatusFilter = dm->LateFilter = dm->RollCallMode = QString();
        dm->EntryListLayout = 0;
    }
    // A card carries three numbers. sira is the key that movements, leaves and door permissions
    // refer to; enrol ends up as PERSONELNO in the status rows; CARIKODU is 5000 plus enrol, so
    // card 102 is found on the screen as "5102". The caller commits.
    void card(int sira, int enrol, const char* name, const char* status = "NORMAL")
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI, KURUM, SICILNO) "
                 "VALUES (?, ?, ?, ?, 'TEST', ?, '08:50', '18:00', 'MERKEZ', ?)",
                 {sira, enrol, 5000 + enrol, QString::fromUtf8(name), QString::fromLatin1(status), QStringLiteral("S-%1").arg(enrol)});
    }
    // persira is the card's sira, not its enrol number. The time goes into the entry or the exit
    // column and the other one gets a typed null, while SAAT holds it in both cases. The caller
    // commits.
    void move(int persira, const QDate& d, bool entry, const char* time, const char* door = "Ana Kapı")
    {
        const QTime at = t(time);
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, SAAT, KAPI, PERADSOYAD, ISLEMAD, DURUM) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'KİŞİ', 'Personel Hareketi', 'Tamam')",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), persira, d, entry ? QString("Giriş") : QString("Çıkış"),
                  entry ? QVariant(at) : QVariant(QMetaType(QMetaType::QTime)), entry ? QVariant(QMetaType(QMetaType::QTime)) : QVariant(at),
                  at, QString::fromUtf8(door)});
    }
    // persira is again the card's sira. The caller commits.
    void leave(int persira, const QDate& from, const QDate& to)
    {
        dm->exec("INSERT INTO IZIN (SIRA, PERSONELSIRA, BASTAR, BITTAR, IZIN) VALUES (?, ?, ?, ?, 'YILLIK IZIN')",
                 {dm->nextRowNumber("IZIN", "SIRA"), persira, from, to});
    }
    // Sorted by status so that the two rows of card 102 come in a fixed order: "Tam Gün Gelmedi"
    // is r[0] and "Yok" is r[1].
    std::vector<QSqlRecord> rowsOf(int enrol)
    {
        return recordkit::fetchAll("SELECT * FROM PERSONELDURUM WHERE PERSONELNO = ? ORDER BY DURUM", {enrol});
    }
    // Sets the day alone and leaves the rest at the defaults of RunOptions; a test that needs a
    // door sets it on its own copy.
    rollcall::RunOptions options() const
    {
        rollcall::RunOptions o;
        o.day = kDay;
        return o;
    }
    // The day of five cards: late and inside, exit only, leave next week, came late and
    // stayed, on leave; and one card that has left.
    void fillDay()
    {
        // The run makes six status rows of this day: two for card 102, which has an exit without
        // an entry, one each for 101, 103, 104 and 105, and none for 106. The counts in the tests
        // below rest on this, so a card or movement added here changes them.
        card(1, 101, "Ahmet");
        card(2, 102, "Elif");
        card(3, 103, "Mehmet");
        card(4, 104, "Zeynep");
        card(5, 105, "Murat");
        card(6, 106, "Ayşe", "AYRILDI");
        move(1, kDay, true, "09:10");
        move(2, kDay, false, "17:00");
        leave(3, kDay.addDays(5), kDay.addDays(9));
        move(4, kDay, true, "09:10");
        move(4, kDay, false, "18:45");
        leave(5, kDay.addDays(-1), kDay.addDays(1));
        // The card that has left gets no status row, but its movement stays in ISLEM and is the
        // fifth one on list J.
        move(6, kDay, true, "08:00");
        move(1, kDay.addDays(1), false, "18:00");   // another day's exit is not this day's
        dm->commit();
    }
    // Does nothing unless the environment variable names a directory, so an ordinary run writes no
    // files. Only the first page is saved.
    static void maybeWritePng(const report::ReportDocument& doc, const QString& name)
    {
        const QString dir = qEnvironmentVariable("KIRU_REPORT_PNG");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        report::ReportRenderer r(doc);
        r.pageImage(0, 110).save(dir + "/" + name + ".png");
    }
};

} // namespace

TEST_F(RollCallRun, TheRunWritesOneStatusRowPerPersonWithItsMarksAndCommits)
{
    fillDay();
    // The result counts the rows written, not the people: five cards are judged and 102 gives two
    // rows.
    EXPECT_EQ(rollcall::runRollCall(options()), 6);

    auto r = rowsOf(101);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value("DURUM").toString(), "Var");
    EXPECT_EQ(r[0].value("GEC").toString(), "Geç Geldi");
    // 08:50 plus the 15 grace minutes is 09:05, and the entry came at 09:10.
    EXPECT_EQ(r[0].value("GECDK").toString(), "0 saat  5 dk");
    EXPECT_EQ(r[0].value("ERKEN").toString(), "Erken Çıktı");
    EXPECT_EQ(r[0].value("ERKENDK").toString(), "18 saat  0 dk");
    EXPECT_EQ(r[0].value("ADI").toString(), "Ahmet TEST");
    EXPECT_EQ(r[0].value("KAPI").toString(), "Ana Kapı");
    EXPECT_EQ(r[0].value("GELISSAAT").toTime(), QTime(9, 10));
    // No exit is stored as 00:00 and not as null, which is also why the early minutes above come
    // to 18 hours.
    EXPECT_EQ(r[0].value("CIKISSAAT").toTime(), QTime(0, 0));
    EXPECT_EQ(r[0].value("GELMESIGERSAAT").toTime(), QTime(8, 50));
    EXPECT_EQ(r[0].value("GITMESIGEREKEN").toString(), "18:00:00");
    EXPECT_EQ(r[0].value("SICILNO").toString(), "S-101");
    EXPECT_EQ(r[0].value("TARIH").toDate(), kDay);

    r = rowsOf(102);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value("DURUM").toString(), "Tam Gün Gelmedi");
    EXPECT_EQ(r[0].value("ACIKLAMA3").toString(), "Tam Gün Gelmedi");
    EXPECT_EQ(r[1].value("DURUM").toString(), "Yok");
    EXPECT_EQ(r[1].value("ACIKLAMA3").toString(), "Geldi");

    // Next week's leave does not cover today: judged by the movements.
    r = rowsOf(103);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value("DURUM").toString(), "Tam Gün Gelmedi");

    r = rowsOf(104);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value("DURUM").toString(), "Yok");
    EXPECT_EQ(r[0].value("GECDK").toString(), "0 saat  20 dk");
    EXPECT_EQ(r[0].value("MESAI").toString(), "Mesai Kaldı");
    // The overtime limit is 18:00 plus the tolerance of 30 minutes, and the exit came at 18:45.
    EXPECT_EQ(r[0].value("MESAIDK").toString(), "0 saat  15 dk");

    r = rowsOf(105);
    ASSERT_EQ(r.size(), 1u);
    // Today lies inside the leave, which runs from yesterday to tomorrow.
    EXPECT_EQ(r[0].value("DURUM").toString(), "İzinli");
    EXPECT_EQ(r[0].value("ACIKLAMA3").toString(), "İzinli");

    // This card has an entry today, so only its status "AYRILDI" keeps it out.
    EXPECT_TRUE(rowsOf(106).empty());
    // Committed: another connection sees the rows.
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM PERSONELDURUM"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 6);

    // A second run empties the table first.
    EXPECT_EQ(rollcall::runRollCall(options()), 6);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELDURUM").toInt(), 6);
}

// A chosen door works twice: it narrows the movements that are read and the cards that take part.
// KARTID in KAPITANIM is the card's sira.
TEST_F(RollCallRun, AChosenDoorCountsOnlyItsMovementsAndItsPermittedCards)
{
    fillDay();
    dm->exec("INSERT INTO KAPI (SIRA, GRUPAD) VALUES (1, 'Ana Kapı')");
    dm->exec("INSERT INTO KAPITANIM (SIRA, KARTID, KAPIAD) VALUES (1, 1, 'Ana Kapı')");
    dm->exec("INSERT INTO KAPITANIM (SIRA, KARTID, KAPIAD) VALUES (0, 2, 'Ana Kapı')");   // grants nothing
    // An entry at another door. The row checked below must still show 09:10 and "Ana Kapı".
    move(1, kDay, true, "08:00", "Turnike");
    dm->commit();
    rollcall::RunOptions o = options();
    o.door = "Ana Kapı";
    // Only card 1 has a permission that counts. The others are left out altogether and are not
    // written as absent.
    EXPECT_EQ(rollcall::runRollCall(o), 1);
    const auto r = rowsOf(101);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value("GELISSAAT").toTime(), QTime(9, 10));
    EXPECT_EQ(r[0].value("KAPI").toString(), "Ana Kapı");
}

TEST_F(RollCallRun, ListsReadTheRowsOfTheirKindWithTheBoxes)
{
    fillDay();
    rollcall::runRollCall(options());
    // Runs the query of a list as the lists themselves would and returns only how many rows it
    // finds.
    auto count = [](List list, const rollcall::ListFilter& f) {
        const auto [sql, params] = rollcall::listQuery(list, f);
        return recordkit::fetchAll(sql, params).size();
    };
    rollcall::ListFilter f = rollcall::listFilterOf(options(), QString(), 0);
    // Holds both the absent and those who came and went again. Card 105, on leave, is not among
    // them.
    EXPECT_EQ(count(List::A, f), 4u);   // 102 twice, 103, 104
    EXPECT_EQ(count(List::B, f), 2u);   // 101, 104
    EXPECT_EQ(count(List::E1, f), 6u);
    // Only card 104 stayed past 18:30.
    EXPECT_EQ(count(List::F, f), 1u);
    EXPECT_EQ(count(List::G, f), 2u);   // 101 inside, 102 left early
    EXPECT_EQ(count(List::J, f), 5u);   // the day's movements, the card that left included
    f.status = "Tam Gün Gelmedi";
    EXPECT_EQ(count(List::C, f), 2u);
    // The same filter is used on, so the status has to be cleared before the person is set;
    // otherwise both would apply.
    f.status.clear();
    // The number matched here is CARIKODU, 5000 plus 102, and not the enrol number.
    f.personNo = "5102";
    EXPECT_EQ(count(List::A, f), 2u);
    EXPECT_EQ(count(List::J, f), 1u);

    // Takes no filter: it counts the whole status table, so the person set above has no effect on
    // it.
    const auto counts = rollcall::statusCounts();
    EXPECT_EQ(counts.value("Var"), 1);
    EXPECT_EQ(counts.value("Tam Gün Gelmedi"), 2);
    EXPECT_EQ(counts.value("İzinli"), 1);
}

TEST_F(RollCallRun, ScreenRunShowsTheOutsideAndLateListsAndMarksTheStatusFilter)
{
    fillDay();
    // Set before the screen is made, because the screen fills its status box from dm when it is
    // built.
    dm->StatusFilter = "Yok";
    dm->LateFilter = "Geç Geldi";
    Tfrmperizinsorgula screen;
    EXPECT_EQ(screen.windowTitle(), "Personel Sorgula");
    EXPECT_EQ(screen.statusBox()->currentText(), "Yok");
    EXPECT_EQ(screen.windowFromEdit()->text(), "06:00:00");
    EXPECT_EQ(screen.windowToEdit()->text(), "23:59:00");
    EXPECT_EQ(screen.orderBox()->currentText(), "Parmak izi Numarasina Göre Sirala");
    // A picture of the screen is saved only when the environment variable names a directory; the
    // checks do not depend on it.
    if (!qEnvironmentVariable("KIRU_REPORT_PNG").isEmpty()) {
        QDir().mkpath(qEnvironmentVariable("KIRU_REPORT_PNG"));
        screen.resize(520, 520);
        screen.grab().save(qEnvironmentVariable("KIRU_REPORT_PNG") + "/screen_rollcall.png");
    }
    screen.dayEdit()->setValue(kDay);
    std::vector<report::ReportDocument> shown;
    // Called once for each list, so the documents arrive in the order of the choice, the outside
    // list first.
    screen.preview = [&](QWidget*, const report::ReportDocument& doc) { shown.push_back(doc); };
    screen.TBItem3Click();
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].titleLines, QStringList{"DIŞARIDA OLANLARIN LİSTESİ"});
    EXPECT_EQ(shown[0].companyTitle, "ÇAĞRI İNŞAAT A.Ş.");
    // Rows and not people: 102 twice, 103 and 104. The closing line gives the same number.
    EXPECT_EQ(shown[0].rowCount(), 4);
    EXPECT_TRUE(shown[0].summaryLines.contains("Personel Sayısı 4"));
    EXPECT_EQ(shown[1].titleLines, QStringList{"GEÇ GELENLERİN LİSTESİ"});
    EXPECT_EQ(shown[1].rowCount(), 2);
    EXPECT_EQ(shown[1].cellText(0, 0, 9), "0 dk");   // "Tolerans": INDIRIM
    EXPECT_EQ(shown[1].cellText(0, 0, 11), "Geç Geldi");
    EXPECT_EQ(shown[1].cellText(0, 0, 12), "0 saat  5 dk");
    // The choice of lists replaces the filter "Yok" with "1", and the screen writes that back to
    // dm, where it stays after the run.
    EXPECT_EQ(dm->StatusFilter, "1");
    maybeWritePng(shown[0], "rollcall_A");
}

// Pins down that the closing line counts rows: one person with an exit and no entry has two status
// rows, so the list says 2.
TEST_F(RollCallRun, OneCardWithAnExitAloneIsListedTwiceOutside)
{
    fillDay();
    dm->StatusFilter = "Yok";
    Tfrmperizinsorgula screen;
    // The box takes the CARIKODU of card 102.
    screen.personBox()->setEditText("5102");
    screen.dayEdit()->setValue(kDay);
    std::vector<report::ReportDocument> shown;
    screen.preview = [&](QWidget*, const report::ReportDocument& doc) { shown.push_back(doc); };
    screen.TBItem3Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].summaryLines.contains("Personel Sayısı 2"));
    // The page number stands in the header of this list.
    ASSERT_FALSE(shown[0].layout.headerFields.isEmpty());
    EXPECT_EQ(shown[0].layout.headerFields[0].label, "Sayfa :");
}

// Makes two screens one after the other, each in its own block, so that the first is gone before
// the second is built with another mode. Both add to the same list of documents, so shown[0] is
// the detail and shown[1] the roll call.
TEST_F(RollCallRun, DetailListPrintsTheDayAndTheRollCallListItsCounts)
{
    fillDay();
    dm->RollCallMode = "Yoklama5";
    std::vector<report::ReportDocument> shown;
    {
        Tfrmperizinsorgula screen;
        screen.dayEdit()->setValue(kDay);
        screen.preview = [&](QWidget*, const report::ReportDocument& doc) { shown.push_back(doc); };
        screen.TBItem3Click();
    }
    dm->RollCallMode = "Yoklama2";
    {
        Tfrmperizinsorgula screen;
        screen.dayEdit()->setValue(kDay);
        screen.preview = [&](QWidget*, const report::ReportDocument& doc) { shown.push_back(doc); };
        screen.TBItem3Click();
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].titleLines, (QStringList{"GÜNLÜK PERSONEL DETAY LİSTESİ", "- 04.03.2026 -"}));
    // The detail list takes every status row, with the absent and the one on leave.
    EXPECT_EQ(shown[0].rowCount(), 6);
    EXPECT_EQ(shown[1].titleLines, QStringList{"PERSONEL YOKLAMA LİSTESİ"});
    EXPECT_TRUE(shown[1].summaryLines.contains("Gelen Personel Sayısı 1"));
    // Cards 102 and 103. The first of them also has a "Yok" row, which none of the three closing
    // lines counts.
    EXPECT_TRUE(shown[1].summaryLines.contains("Tam Gün Devamsız Personel Sayısı 2"));
    EXPECT_TRUE(shown[1].summaryLines.contains("İzinli Personel Sayısı 1"));
    // The roll-call list has no page number.
    for (const auto& f : shown[1].layout.headerFields) EXPECT_NE(f.what, report::HeaderField::Page);
    maybeWritePng(shown[0], "rollcall_I");
}

TEST_F(RollCallRun, BadBoxTextIsRefusedWithAMessageAndNothingIsWritten)
{
    fillDay();
    // A row from an earlier run. Since a run empties the table first, this row still being there
    // at the end shows that the refused clicks never got that far.
    dm->exec("INSERT INTO PERSONELDURUM (ADI, DURUM) VALUES ('ESKİ', 'Var')");
    dm->commit();
    Tfrmperizinsorgula screen;
    screen.preview = [](QWidget*, const report::ReportDocument&) {};
    screen.windowToEdit()->setText("25:99");
    testing_support::messages().clear();
    screen.TBItem3Click();
    EXPECT_TRUE(testing_support::messages().contains("Basl.-Bitis Saati"));
    // The window is put right again so that the second click gets as far as the person number.
    screen.windowToEdit()->setText("23:59:00");
    screen.personBox()->setEditText("abc");
    screen.TBItem3Click();
    EXPECT_TRUE(testing_support::messages().contains("Personel No bir sayı olmalıdır."));
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELDURUM").toInt(), 1);
}

TEST_F(RollCallRun, ARunThatFailsMidwayKeepsTheLastRunsRowsAndTheScreenOpen)
{
    fillDay();
    rollcall::runRollCall(options());
    // A row the database refuses: the run ends with the database's message.
    dm->exec("CREATE EXCEPTION KIRU_TEST_REFUSED 'refused'");
    // The exception is committed before the trigger that names it is created.
    dm->commit();
    // Refuses only the row of card 104, so the other cards' rows do not cause the failure.
    dm->exec("CREATE TRIGGER KIRU_TEST_REFUSE FOR PERSONELDURUM BEFORE INSERT AS BEGIN "
             "IF (NEW.PERSONELNO = 104) THEN EXCEPTION KIRU_TEST_REFUSED; END");
    dm->commit();
    Tfrmperizinsorgula screen;
    // Another day than the first run, so that rows left by the failed run could be told from the
    // old ones by their TARIH.
    screen.dayEdit()->setValue(kDay.addDays(1));
    bool previewed = false;
    screen.preview = [&](QWidget*, const report::ReportDocument&) { previewed = true; };
    testing_support::messages().clear();
    screen.TBItem3Click();
    EXPECT_FALSE(previewed);
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(testing_support::messages().contains("refused"));
    // The two counts belong together. Six rows of the old day show that the emptying was undone,
    // and six in all show that nothing of the failed run stayed.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELDURUM WHERE TARIH = ?", {kDay}).toInt(), 6);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELDURUM").toInt(), 6);
}

TEST_F(RollCallRun, TheStatusTableHasItsColumnsAndSurvivesTheSchemaUpgrade)
{
    // Reads the columns and their lengths in characters from Firebird's system tables. The names
    // there are padded with blanks, so they are trimmed before they are compared.
    const auto cols = recordkit::fetchAll(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS NAME, F.RDB$CHARACTER_LENGTH AS LEN FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'PERSONELDURUM'");
    EXPECT_EQ(cols.size(), 29u);
    for (const QSqlRecord& c : cols) {
        if (c.value("NAME").toString() == "ADI") EXPECT_EQ(c.value("LEN").toInt(), 170);
        if (c.value("NAME").toString() == "KAPI") EXPECT_EQ(c.value("LEN").toInt(), 80);
    }
    dm->exec("INSERT INTO PERSONELDURUM (ADI, DURUM) VALUES ('ESKİ', 'Tam Gün Gelmedi')");
    dm->commit();
    // Closing and opening again takes the same database file through the opening steps a second
    // time; the row inserted above must still be there afterwards.
    tdm_->close();
    tdm_->open(dbPath(), false);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELDURUM").toInt(), 1);
    // A database without the table gets it back.
    dm->exec("DROP TABLE PERSONELDURUM");
    // The drop has to be committed before the database is closed, so that the next opening really
    // finds the table missing.
    dm->commit();
    tdm_->close();
    tdm_->open(dbPath(), false);
    EXPECT_TRUE(recordkit::tableExists("PERSONELDURUM"));
}
