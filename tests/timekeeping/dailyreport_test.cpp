/*
 * Runs the daily and monthly reports against a real, fresh database and compares the rows they
 * leave behind. A test inserts cards, shift patterns, plans, movements and leave through the
 * fixture, commits, starts a run and reads PERSONELRAPORLARI back, either directly or through the
 * selection queries of the report screen. Both reports write to that same table and a new run
 * replaces what the last one left, so rows have to be read before the next run starts. The failure
 * tests add a CHECK constraint that rejects chosen rows, which makes one person fail inside an
 * otherwise normal run.
 */
#include "timekeeping/dailyreport.h"
#include "timekeeping/monthlyreport.h"

#include "testdatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace reportrun;

namespace {

const QDate kDay(2026, 3, 4);   // a Wednesday

// The add helpers only insert; committing is left to the test. A person's SIRA in KART is the
// number that plans, movements, leave and salaries refer to, while the enrol number is what the
// selections filter by.
class DailyReportRun : public testing_support::TempDatabase {
protected:
    // The surname is the same for everybody, and the personnel number is 100 + sira, so card 1 is
    // expected as "101" in the report. An empty kurum is stored as NULL. A card with the status
    // AYRILDI is not an active person and gets no row.
    void addCard(int sira, int enrol, const QString& name, const QString& kurum = {}, const QString& status = "NORMAL")
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {sira, enrol, 100 + sira, name, QString("Yılmaz"), status, kurum.isEmpty() ? QVariant() : kurum});
    }
    // The day turns at 07:00 in every pattern. Without a late argument the allowance is stored as
    // 00:00, whereas a missing break is stored as NULL. An end earlier than the start, such as
    // 22:00 to 06:00, makes a night shift.
    void addPattern(int sira, const QString& name, QTime start, QTime end, QTime late = {}, QTime brk = {},
                    const QString& weekend = {}, double wage = 0)
    {
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM, GIRISSAATI, CIKISSAATI, GECKALMA, ERKENCIKMA, MESAI, "
                 "TOLERANS, MOLA, ACIKLAMA, TUTAR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {sira, name, QTime(7, 0), start, end, late.isValid() ? QVariant(late) : QVariant(QTime(0, 0)),
                  QTime(0, 0), QVariant(), QVariant(), brk.isValid() ? QVariant(brk) : QVariant(), weekend, wage});
    }
    // Does not look for an earlier plan of the same day, so calling it twice leaves two rows, the
    // later one with the higher number.
    void addPlan(int kartid, const QDate& d, int pattern)
    {
        dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (?, ?, ?, ?)",
                 {dm->nextRowNumber("PERSONELPUANTAJ", "SIRA"), kartid, d, pattern});
    }
    // The time goes into SAAT and also into the entry or the exit column, whichever fits the
    // direction; the other column stays NULL.
    void addMove(int persira, const QDate& d, bool entry, QTime t, const QString& terminal = "Kapı 1")
    {
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, SAAT, CIHAZ) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), persira, d, entry ? QString("Giriş") : QString("Çıkış"),
                  entry ? QVariant(t) : QVariant(), entry ? QVariant() : QVariant(t), t, terminal});
    }
    void addLeave(int persira, const QDate& from, const QDate& to, const QString& type)
    {
        dm->exec("INSERT INTO IZIN (SIRA, PERSONELSIRA, BASTAR, BITTAR, IZIN) VALUES (?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("IZIN", "SIRA"), persira, from, to, type});
    }
    // The month is given by its Turkish name, such as "Mart", without a year.
    void addSalary(int kartid, const QString& month, double monthly, double daily, double ot1)
    {
        dm->exec("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY, AYLIKMAASUCRETI, GUNLUKUCRET, MESAIUCRET1) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("MAASTABLOSU", "MAASSIRA"), kartid, month, monthly, daily, ot1});
    }
    // For a daily run, ordering by SIRA gives the order of writing. A monthly run numbers each
    // person's days from 1, so there the rows of different persons mix and tests ask by PERSIRA
    // instead.
    std::vector<QSqlRecord> rows(const QString& sql = "SELECT * FROM PERSONELRAPORLARI ORDER BY SIRA",
                                 const QVariantList& params = {})
    {
        QSqlQuery q = dm->exec(sql, params);
        std::vector<QSqlRecord> out;
        while (q.next()) out.push_back(q.record());
        return out;
    }
    // Keeps the order in which the query returns its rows, so comparing with a vector checks the
    // sorting as well as the selection.
    std::vector<int> enrolsOf(const std::pair<QString, QVariantList>& query)
    {
        std::vector<int> out;
        for (const QSqlRecord& r : rows(query.first, query.second)) out.push_back(r.value("PERPARMAKIZINO").toInt());
        return out;
    }
};

} // namespace

// Three cards are active: one who worked, one with neither plan nor movement, and one on leave.
// The fourth has left and must not be counted.
TEST_F(DailyReportRun, WritesOneCommittedRowPerActivePersonWithItsFigures)
{
    addCard(1, 11, "Ali");
    addCard(2, 12, "Ayşe");
    addCard(3, 13, "Veli");
    addCard(4, 14, "Ayrılan", {}, "AYRILDI");
    addPattern(1, "GÜNDÜZ", QTime(8, 0), QTime(16, 0));
    addPlan(1, kDay, 1);
    addMove(1, kDay, true, QTime(7, 30), "Turnike");
    addMove(1, kDay, false, QTime(17, 0), "Kapı 2");
    addLeave(3, kDay.addDays(-1), kDay.addDays(1), "YILLIK IZIN");
    addSalary(1, "Mart", 30000, 1000, 150);
    dm->commit();

    DailyRunOptions o;
    o.day = kDay;
    const RunResult r = runDailyReport(o);
    EXPECT_EQ(r.rows, 3);
    EXPECT_TRUE(r.skipped.empty());

    // Committed: another connection sees every row.
    QSqlQuery other(otherConnection());
    ASSERT_TRUE(other.exec("SELECT COUNT(*) FROM PERSONELRAPORLARI"));
    ASSERT_TRUE(other.next());
    EXPECT_EQ(other.value(0).toInt(), 3);

    const auto all = rows();
    ASSERT_EQ(all.size(), 3u);
    const QSqlRecord& ali = all[0];
    EXPECT_EQ(ali.value("SIRA").toInt(), 1);
    EXPECT_EQ(ali.value("PERADSOYAD").toString(), "Ali Yılmaz");
    // Ali came 30 minutes before 08:00 and left 60 minutes after 16:00, which makes 90 minutes of
    // overtime. From 07:30 to 17:00 he was present for 9 hours 30 minutes, the 570 minutes in
    // FARK.
    EXPECT_EQ(ali.value("MESAIDK").toString(), "1 saat 30 dk");
    EXPECT_EQ(ali.value("CSAAT").toString(), "9 saat 30 dk");
    EXPECT_EQ(ali.value("FARK").toInt(), 570);
    EXPECT_EQ(ali.value("DURUM").toString(), "Geldi");
    EXPECT_EQ(ali.value("DURUM2").toString(), "Dışarıda");
    EXPECT_EQ(ali.value("VARDIYAADI").toString(), "GÜNDÜZ");
    EXPECT_EQ(ali.value("GIRISCIHAZI").toString(), "Turnike");
    EXPECT_EQ(ali.value("CIKISCIHAZI").toString(), "Kapı 2");
    EXPECT_EQ(ali.value("PERSONELNO").toString(), "101");
    EXPECT_DOUBLE_EQ(ali.value("AYLIKMAASI").toDouble(), 30000.0);
    // Someone who was not late has NULL here, not a text of zero minutes.
    EXPECT_TRUE(ali.value("GECDK").isNull());

    EXPECT_EQ(all[1].value("DURUM").toString(), "Gelmedi");
    EXPECT_TRUE(all[1].value("VARDIYAADI").isNull());
    EXPECT_DOUBLE_EQ(all[1].value("AYLIKMAASI").toDouble(), 0.0);
    // The leave type is taken over as the status, word for word.
    EXPECT_EQ(all[2].value("DURUM").toString(), "YILLIK IZIN");
}

TEST_F(DailyReportRun, APersonWhoseRowFailsIsNamedAndTheRunGoesOn)
{
    addCard(1, 11, "Ali");
    addCard(2, 12, "Bozuk");
    addCard(3, 13, "Veli");
    dm->commit();
    // The table refuses the second person's row.
    dm->exec("ALTER TABLE PERSONELRAPORLARI ADD CONSTRAINT PR_TEST_CHECK CHECK (PERSIRA <> 2)");
    // Firebird applies a schema change at commit, so the constraint must be committed before the
    // run can meet it.
    dm->commit();

    DailyRunOptions o;
    o.day = kDay;
    const RunResult r = runDailyReport(o);
    EXPECT_EQ(r.rows, 2);
    ASSERT_EQ(r.skipped.size(), 1u);
    // Here sira is the card's number, while the 12 in the text below is the enrol number.
    EXPECT_EQ(r.skipped[0].sira, 2);
    EXPECT_TRUE(r.skippedText().contains("Bozuk Yılmaz (12)"));
    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].value("SIRA").toInt(), 1);
    // The failed row uses up no number: Veli is the third card but gets SIRA 2.
    EXPECT_EQ(all[1].value("SIRA").toInt(), 2);   // numbered in the order written
    EXPECT_EQ(all[1].value("PERSIRA").toInt(), 3);

    // The e-mail build goes on the same way.
    const RunResult e = BuildDailyReport(kDay);
    EXPECT_EQ(e.rows, 2);
    EXPECT_EQ(e.skipped.size(), 1u);
}

// The same two early movements are read by both builds. The e-mail build accepts the 05:00 entry
// but not the 05:30 exit; the screen's run, with its window from 06:00, sees neither and reports
// the person as absent.
TEST_F(DailyReportRun, EmailBuildTakesEveryEntryAndTheFixedExitWindow)
{
    addCard(1, 11, "Erken");
    addMove(1, kDay, true, QTime(5, 0));
    addMove(1, kDay, false, QTime(5, 30));
    dm->commit();

    RunResult r = BuildDailyReport(kDay);
    ASSERT_EQ(r.rows, 1);
    auto all = rows();
    EXPECT_EQ(all[0].value("GIRISSAATI").toTime(), QTime(5, 0));
    EXPECT_TRUE(all[0].value("CIKISSAATI").isNull());   // 05:30 is before the 06:00 window

    // The screen's preset window starts at 06:00.
    DailyRunOptions o;
    o.day = kDay;
    runDailyReport(o);
    all = rows();
    EXPECT_EQ(all[0].value("DURUM").toString(), "Gelmedi");

    // The day may also come as text in day.month.year form. Text that is no date is refused with a
    // message in the result instead of being run for some other day.
    r = BuildDailyReport(QString("04.03.2026"));
    EXPECT_EQ(r.rows, 1);
    r = BuildDailyReport(QString("yarın"));
    EXPECT_FALSE(r.refused.isEmpty());
}

TEST_F(DailyReportRun, NoActivePersonsLeavesTheTableEmpty)
{
    addCard(1, 11, "Ayrılan", {}, "AYRILDI");
    // A leftover row of a person who has no card. The run must clear it even though it has nothing
    // to write in its place.
    dm->exec("INSERT INTO PERSONELRAPORLARI (SIRA, PERSIRA) VALUES (1, 99)");
    dm->commit();
    const RunResult r = BuildDailyReport(kDay);
    EXPECT_EQ(r.rows, 0);
    EXPECT_TRUE(rows().empty());
}

TEST_F(DailyReportRun, TheLastWrittenOfTwoPlanRowsIsUsedByBothReports)
{
    addCard(1, 11, "Ali");
    addPattern(1, "SABAH", QTime(8, 0), QTime(16, 0));
    addPattern(2, "AKŞAM", QTime(16, 0), QTime(23, 0));
    addPlan(1, kDay, 1);
    addPlan(1, kDay, 2);   // written last
    dm->commit();

    DailyRunOptions o;
    o.day = kDay;
    runDailyReport(o);
    EXPECT_EQ(rows()[0].value("VARDIYAADI").toString(), "AKŞAM");

    MonthlyRunOptions m;
    // A range of one day gives one row for the single person, so rows()[0] is the row of kDay. It
    // was written by the monthly run, which has replaced the daily one's row.
    m.first = m.last = kDay;
    runMonthlyReport(m);
    EXPECT_EQ(rows()[0].value("VARDIYAADI").toString(), "AKŞAM");
}

// Two exits could be taken for this shift. The one at 06:30 on kDay comes before the entry and
// closes the previous night; the right one is at 05:55 on the next calendar day. From 22:00 to
// 05:55 is 7 hours 55 minutes, or 475 minutes, and 05:55 is 5 minutes short of the end at 06:00.
TEST_F(DailyReportRun, NightShiftExitOfTheNextMorning)
{
    addCard(1, 11, "Gece");
    addPattern(1, "GECE", QTime(22, 0), QTime(6, 0));
    addPlan(1, kDay, 1);
    addMove(1, kDay, false, QTime(6, 30));   // end of the night before
    addMove(1, kDay, true, QTime(22, 0));
    addMove(1, kDay.addDays(1), false, QTime(5, 55));
    dm->commit();
    DailyRunOptions o;
    o.day = kDay;
    runDailyReport(o);
    const QSqlRecord r = rows()[0];
    EXPECT_EQ(r.value("CIKISSAATI").toTime(), QTime(5, 55));
    EXPECT_EQ(r.value("ERKENDK").toString(), "0 saat 5 dk");
    EXPECT_EQ(r.value("CSAAT").toString(), "7 saat 55 dk");
    EXPECT_EQ(r.value("FARK").toInt(), 475);
    EXPECT_EQ(r.value("DURUM2").toString(), "Dışarıda");
}

// Four persons are set up so that the report kinds pick different ones. Ali comes at 08:30, past
// the 10 minutes allowed, and leaves at 12:00, so he is late, early and outside at once. Ayşe has
// only an entry and is still inside. Veli stays two hours beyond 16:00. Can has no movement but is
// on leave.
TEST_F(DailyReportRun, SelectionByEnrolRangeStatusAndKind)
{
    addCard(1, 11, "Ali", "MERKEZ");
    addCard(2, 12, "Ayşe", "MERKEZ");
    addCard(3, 13, "Veli", "ŞUBE");
    addCard(4, 14, "Can", "MERKEZ");
    addPattern(1, "GÜNDÜZ", QTime(8, 0), QTime(16, 0), QTime(0, 10));
    for (int p = 1; p <= 4; ++p) addPlan(p, kDay, 1);
    addMove(1, kDay, true, QTime(8, 30));    // late
    addMove(1, kDay, false, QTime(12, 0));   // and left early, so is outside
    addMove(2, kDay, true, QTime(7, 55));    // inside
    addMove(3, kDay, true, QTime(8, 0));
    addMove(3, kDay, false, QTime(18, 0));   // overtime
    addLeave(4, kDay, kDay, "ÜCRETLI IZIN");
    dm->commit();

    DailyRunOptions o;
    o.day = kDay;
    // Both enrol edits: every person of the range is computed and listed.
    o.filter.enrolFrom = 11;
    o.filter.enrolTo = 13;
    EXPECT_EQ(runDailyReport(o).rows, 3);
    DailySelection s;
    s.day = kDay;
    s.enrolFrom = 11;
    s.enrolTo = 13;
    EXPECT_EQ(enrolsOf(dailyReportQuery(s)), (std::vector<int>{11, 12, 13}));
    // Only the first edit: that person.
    s.enrolTo.reset();
    // With no upper end the lower one means that single number, not everything from it upwards.
    EXPECT_EQ(enrolsOf(dailyReportQuery(s)), (std::vector<int>{11}));

    o.filter = {};
    // The run above wrote only enrol numbers 11 to 13. Without a new run over everybody, Can would
    // be missing from the table and the cases that expect 14 would fail.
    runDailyReport(o);
    // Each case is one selection over the same table. Fields left empty do not filter, and enrols
    // holds the expected numbers in the order the query returns them.
    struct Case {
        const char* name;
        int kind;
        QString status;
        QString kurum;
        std::vector<int> enrols;
    } cases[] = {
        {"detail list: everybody", 1, {}, {}, {11, 12, 13, 14}},
        {"late", 2, {}, {}, {11}},
        {"early leaving", 3, {}, {}, {11}},
        {"overtime", 4, {}, {}, {13}},
        {"inside now", 8, {}, {}, {12}},
        {"outside now", 9, {}, {}, {11, 13, 14}},
        {"absent all day", 11, {}, {}, {}},
        {"status Geldi", 5, "Geldi", {}, {11, 12, 13}},
        {"status Izinli lists the persons on leave", 5, "Izinli", {}, {14}},
        {"code-list filter", 1, {}, "MERKEZ", {11, 12, 14}},
    };
    // The absent list is empty because Can's leave excuses him, though he does count as outside.
    // The status "Izinli" finds him although his row carries the leave type, so that choice is not
    // a plain comparison of texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailySelection k;
        k.kind = c.kind;
        k.day = kDay;
        k.status = c.status;
        k.kurum = c.kurum;
        EXPECT_EQ(enrolsOf(dailyReportQuery(k)), c.enrols);
    }

    // Sorted by name.
    DailySelection byName;
    byName.day = kDay;
    byName.order = 1;
    // Ali, Ayşe, Can, Veli: 14 stands before 13, which tells this order apart from the one by
    // enrol number.
    EXPECT_EQ(enrolsOf(dailyReportQuery(byName)), (std::vector<int>{11, 12, 14, 13}));

    // The movement list of kinds 6 and 14.
    DailySelection mv;
    mv.day = kDay;
    mv.enrolFrom = 11;
    const auto moves = rows(dailyMovementQuery(mv).first, dailyMovementQuery(mv).second);
    // Only enrolFrom is set, so these are Ali's two movements alone, the 08:30 entry before the
    // 12:00 exit.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].value("ISLEMTIPI").toString(), "Giriş");
}

TEST_F(DailyReportRun, RunsOverSeveralCommitBatches)
{
    // More rows than one commit batch holds: both runs go on writing after their batch commits.
    QSqlQuery card = dm->prepare("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (?, ?, 'K', 'S', 'NORMAL')");
    for (int i = 1; i <= 1205; ++i) {
        card.bindValue(0, i);
        card.bindValue(1, 10000 + i);
        Tdm::execPrepared(card);
    }
    // Lets go of the prepared statement before the commit.
    card = QSqlQuery();
    dm->commit();
    DailyRunOptions o;
    o.day = kDay;
    const RunResult d = runDailyReport(o);
    EXPECT_EQ(d.rows, 1205);
    EXPECT_TRUE(d.skipped.empty());
    // The highest number equals the row count, so numbering went on across the batches and did not
    // start again.
    EXPECT_EQ(dm->scalar("SELECT MAX(SIRA) FROM PERSONELRAPORLARI").toInt(), 1205);

    MonthlyRunOptions m;
    m.first = QDate(2026, 3, 1);
    m.last = QDate(2026, 3, 31);
    m.filter.enrolFrom = 10001;
    m.filter.enrolTo = 10040;
    const RunResult r = runMonthlyReport(m);
    // Enrol numbers 10001 to 10040 are 40 persons, each with 31 days in March, which makes 1240
    // rows. AYLIKCIZELGE holds one summary row per person, hence 40 there.
    EXPECT_EQ(r.rows, 40 * 31);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELRAPORLARI").toInt(), 40 * 31);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM AYLIKCIZELGE").toInt(), 40);
}

TEST_F(DailyReportRun, MonthlyRunLeavesOutAFailingPersonWhole)
{
    addCard(1, 11, "Ali");
    addCard(2, 12, "Bozuk");
    addCard(3, 13, "Veli");
    dm->commit();
    // Only the 3rd day of the second person fails: none of that person's rows stays.
    dm->exec("ALTER TABLE PERSONELRAPORLARI ADD CONSTRAINT PR_TEST_MONTH CHECK (NOT (PERSIRA = 2 AND SIRA = 3))");
    dm->commit();
    MonthlyRunOptions m;
    m.first = QDate(2026, 3, 1);
    m.last = QDate(2026, 3, 5);
    const RunResult r = runMonthlyReport(m);
    // Three persons over five days would give 15 rows. Bozuk's first two days pass the constraint,
    // yet they must go along with the third, which leaves 10.
    EXPECT_EQ(r.rows, 10);
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].name, "Bozuk Yılmaz");
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELRAPORLARI WHERE PERSIRA = 2").toInt(), 0);
    // The summary row must be missing too, or the totals would name a person who has no days.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM AYLIKCIZELGE WHERE PERSIRA = 2").toInt(), 0);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM AYLIKCIZELGE").toInt(), 2);
}

// The range is long enough for one person's days to be written in more than one stretch, so a
// failure in the second has to take back the first as well. From 1 February to 11 April 2026 is 28
// + 31 + 11 = 70 days, and the two persons who succeed give 140 rows.
TEST_F(DailyReportRun, LongMonthlyRangeIsWrittenWholeOrNotAtAll)
{
    addCard(1, 11, "Ali");
    addCard(2, 12, "Bozuk");
    addCard(3, 13, "Veli");
    // 12 March is day 28 + 12 = 40 of the range, the same position at which Bozuk fails. Veli, who
    // comes after him, must still have that day written correctly.
    addMove(3, QDate(2026, 3, 12), true, QTime(8, 0));
    dm->commit();
    // The 40th day of the second person fails, in the second stretch of statements.
    dm->exec("ALTER TABLE PERSONELRAPORLARI ADD CONSTRAINT PR_TEST_LONG CHECK (NOT (PERSIRA = 2 AND SIRA = 40))");
    dm->commit();
    MonthlyRunOptions m;
    m.first = QDate(2026, 2, 1);
    m.last = QDate(2026, 4, 11);   // 70 days
    const RunResult r = runMonthlyReport(m);
    EXPECT_EQ(r.rows, 140);
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELRAPORLARI WHERE PERSIRA = 2").toInt(), 0);
    // The last number and its date together show that no day was lost or doubled where one stretch
    // meets the next: row 70 is 11 April.
    EXPECT_EQ(dm->scalar("SELECT MAX(SIRA) FROM PERSONELRAPORLARI WHERE PERSIRA = 3").toInt(), 70);
    EXPECT_EQ(dm->scalar("SELECT TARIH FROM PERSONELRAPORLARI WHERE PERSIRA = 3 AND SIRA = 70").toDate(), QDate(2026, 4, 11));
    EXPECT_EQ(dm->scalar("SELECT DURUM FROM PERSONELRAPORLARI WHERE PERSIRA = 3 AND TARIH = ?", {QDate(2026, 3, 12)}).toString(),
              "Geldi");
    // The summary covers the whole range, not just its last stretch: one day present and 69 absent
    // make up the 70.
    EXPECT_EQ(dm->scalar("SELECT GELDI FROM AYLIKCIZELGE WHERE PERSIRA = 3").toInt(), 1);
    EXPECT_EQ(dm->scalar("SELECT GELMEDI FROM AYLIKCIZELGE WHERE PERSIRA = 3").toInt(), 69);
}
