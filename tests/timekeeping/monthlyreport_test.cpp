/*
 * Checks the monthly run, which turns shift plans, movements, leave and wages into one
 * PERSONELRAPORLARI row per day and one AYLIKCIZELGE row per person, with a mark for each of the
 * first 31 days. The fixture holds one person and one day shift from 08:00 to 16:00; each test
 * adds the plans and movements it needs, commits, runs a date range and reads the rows back by day
 * number. The selections that a report makes from the finished day rows are checked on the same
 * data.
 */
#include "timekeeping/monthlyreport.h"

#include "testdatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace reportrun;

namespace {

class MonthlyReportRun : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM) VALUES (1, 21, 201, 'Ali', 'Kaya', 'NORMAL')");
        // The shift's tolerances are all zero and its TUTAR is 50, the base of the pay figures
        // checked later.
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GIRISSAATI, CIKISSAATI, GECKALMA, ERKENCIKMA, MESAI, TUTAR) "
                 "VALUES (1, 'GÜNDÜZ', '08:00:00', '16:00:00', '00:00:00', '00:00:00', '00:00:00', 50)");
    }
    void plan(const QDate& d)
    {
        dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (?, 1, ?, 1)",
                 {dm->nextRowNumber("PERSONELPUANTAJ", "SIRA"), d});
    }
    void move(const QDate& d, bool entry, QTime t)
    {
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, SAAT) VALUES (?, 1, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), d, entry ? QString("Giriş") : QString("Çıkış"),
                  entry ? QVariant(t) : QVariant(), entry ? QVariant() : QVariant(t), t});
    }
    // SIRA is the day's position in the range, starting at 1, so day 1 is the first date. The
    // check does not stop the test, because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value.
    QSqlRecord dayRow(int j)
    {
        QSqlQuery q = dm->exec("SELECT * FROM PERSONELRAPORLARI WHERE PERSIRA = 1 AND SIRA = ?", {j});
        EXPECT_TRUE(q.next());
        return q.record();
    }
    QSqlRecord chart()
    {
        QSqlQuery q = dm->exec("SELECT * FROM AYLIKCIZELGE WHERE PERSIRA = 1");
        EXPECT_TRUE(q.next());
        return q.record();
    }
};

const QDate kFirst(2026, 3, 2);   // a Monday

} // namespace

TEST_F(MonthlyReportRun, RangeEndingBeforeItsStartIsRefusedAndNothingIsTouched)
{
    // A row left by some other person: if it is still there afterwards, the refusal came before
    // any old rows were cleared.
    dm->exec("INSERT INTO PERSONELRAPORLARI (SIRA, PERSIRA) VALUES (1, 99)");
    MonthlyRunOptions o;
    o.first = kFirst;
    o.last = kFirst.addDays(-1);
    const RunResult r = runMonthlyReport(o);
    EXPECT_EQ(r.refused, "Bitiş tarihi başlangıç tarihinden önce olamaz.");
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELRAPORLARI").toInt(), 1);
}

// One week holds a different case on nearly every day, so that the marks and the totals of the
// chart can be checked against each other.
TEST_F(MonthlyReportRun, DayRowsPayFieldsAndTheChart)
{
    // Monday: overtime; Tuesday: no overtime; Wednesday: on leave and came; Thursday: absent;
    // Friday: no plan; Saturday off; Sunday: came without plan.
    for (int d = 0; d < 4; ++d) plan(kFirst.addDays(d));
    plan(kFirst.addDays(5));   // Saturday planned again after an unplanned Friday
    move(kFirst, true, QTime(8, 0));
    move(kFirst, false, QTime(17, 30));
    move(kFirst.addDays(1), true, QTime(8, 0));
    move(kFirst.addDays(1), false, QTime(16, 0));
    move(kFirst.addDays(2), true, QTime(8, 0));
    move(kFirst.addDays(2), false, QTime(16, 0));
    move(kFirst.addDays(4), true, QTime(9, 0));
    move(kFirst.addDays(4), false, QTime(17, 0));
    move(kFirst.addDays(6), true, QTime(10, 0));
    move(kFirst.addDays(6), false, QTime(14, 0));
    dm->exec("INSERT INTO IZIN (SIRA, PERSONELSIRA, BASTAR, BITTAR, IZIN) VALUES (1, 1, ?, ?, 'YILLIK IZIN')",
             {kFirst.addDays(2), kFirst.addDays(2)});
    // AY holds the Turkish name of the month, and the range lies in March. The overtime rate of 20
    // an hour is the one used for Monday's pay.
    dm->exec("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY, AYLIKMAASUCRETI, GUNLUKUCRET, MESAIUCRET1) "
             "VALUES (1, 1, 'Mart', 30000, 1000, 20)");
    dm->commit();

    MonthlyRunOptions o;
    o.first = kFirst;
    o.last = kFirst.addDays(6);
    const RunResult r = runMonthlyReport(o);
    EXPECT_EQ(r.rows, 7);
    EXPECT_TRUE(r.skipped.empty());

    QSqlRecord mon = dayRow(1);
    EXPECT_EQ(mon.value("TARIH").toDate(), kFirst);
    // The exit at 17:30 is 90 minutes after the shift's end at 16:00, and 90 / 60 x 20 gives 30.
    EXPECT_EQ(mon.value("MESAIDK").toString(), "1 saat 30 dk");
    EXPECT_DOUBLE_EQ(mon.value("MESAIUCRETI").toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(mon.value("SAATMESAIUCRETI").toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(mon.value("VARDIYAMAAS").toDouble(), 50.0);
    EXPECT_TRUE(mon.value("AYLIKMAASI").isNull());
    EXPECT_EQ(mon.value("TMESAIDK").toString(), "0");
    EXPECT_TRUE(mon.value("DURUM2").isNull());

    QSqlRecord tue = dayRow(2);
    EXPECT_DOUBLE_EQ(tue.value("MESAIUCRETI").toDouble(), 0.0);
    // With no overtime the field equals the shift's amount of 50, where Monday gave 20.
    EXPECT_DOUBLE_EQ(tue.value("SAATMESAIUCRETI").toDouble(), 50.0);

    // Leave wins over the movements of that day in the status text.
    EXPECT_EQ(dayRow(3).value("DURUM").toString(), "İzinli - YILLIK IZIN");
    EXPECT_EQ(dayRow(4).value("DURUM").toString(), "Gelmedi");
    // A day without a plan has no shift times and so no lateness, but the hours from 09:00 to
    // 17:00 are still worked out.
    QSqlRecord fri = dayRow(5);
    EXPECT_EQ(fri.value("VARDIYAADI").toString(), "Vardiya Tanımsız");
    EXPECT_TRUE(fri.value("GECDK").isNull());
    EXPECT_EQ(fri.value("CSAAT").toString(), "8 saat 0 dk");
    // On the unplanned Sunday the whole stay from 10:00 to 14:00 counts as overtime.
    EXPECT_EQ(dayRow(7).value("MESAIDK").toString(), "4 saat 0 dk");
    EXPECT_TRUE(fri.value("VGIRISSAATI").isNull());
    // The shift has to come back after Friday's gap; Saturday is planned, though nobody came.
    EXPECT_EQ(dayRow(6).value("VGIRISSAATI").toTime(), QTime(8, 0));
    EXPECT_EQ(dayRow(6).value("VARDIYAADI").toString(), "GÜNDÜZ");
    EXPECT_EQ(dayRow(2).value("VCIKISSAATI").toTime(), QTime(16, 0));

    const QSqlRecord c = chart();
    EXPECT_EQ(c.value("PARADSOYAD").toString(), "Ali Kaya");
    const char* marks[] = {"G", "G", "İ", "Y", "G", "Y", "G"};
    for (int d = 0; d < 7; ++d) EXPECT_EQ(c.value(QString("GUN%1").arg(d + 1)).toString(), QString::fromUtf8(marks[d])) << d;
    EXPECT_TRUE(c.value("GUN8").isNull());
    // Wednesday is marked as leave but also counted as came, since there were movements. That
    // gives 5 came and 2 absent for the 7 days, and the 1 day of leave is counted on top and is
    // not a third share.
    EXPECT_EQ(c.value("GELDI").toInt(), 5);
    EXPECT_EQ(c.value("GELMEDI").toInt(), 2);
    EXPECT_EQ(c.value("IZINLI").toInt(), 1);

    // The selections of the kinds.
    MonthlySelection s;
    s.kind = 4;
    QSqlQuery q = dm->exec(monthlyReportQuery(s).first, monthlyReportQuery(s).second);
    int n = 0;
    while (q.next()) ++n;
    // Friday is unplanned too, yet it is not selected.
    EXPECT_EQ(n, 2);   // Monday and Sunday
    s = {};
    s.status = "Izinli";
    q = dm->exec(monthlyReportQuery(s).first, monthlyReportQuery(s).second);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("TARIH").toDate(), kFirst.addDays(2));
    EXPECT_FALSE(q.next());
}

// 31 days of January and 4 of February make 35. The movement on 3 February falls on day 31 + 3 =
// 34, which has a row and enters the totals although the chart has no column for it.
TEST_F(MonthlyReportRun, LongRangeCountsEveryDayButMarksOnly31)
{
    MonthlyRunOptions o;
    o.first = QDate(2026, 1, 1);
    o.last = QDate(2026, 2, 4);   // 35 days
    move(QDate(2026, 2, 3), true, QTime(8, 0));
    dm->commit();
    const RunResult r = runMonthlyReport(o);
    EXPECT_EQ(r.rows, 35);
    const QSqlRecord c = chart();
    EXPECT_EQ(c.value("GUN31").toString(), "Y");
    EXPECT_EQ(c.value("GELDI").toInt(), 1);    // the 34th day, no mark of its own
    EXPECT_EQ(c.value("GELMEDI").toInt(), 34);
    EXPECT_EQ(dayRow(34).value("DURUM").toString(), "Geldi");
}

// The range is a single day, so the exit at 06:30 lies outside it and must be fetched from the
// following date. From 22:00 it is 2 hours to midnight and 6.5 after it: 8 hours 30 minutes, or
// 510 minutes.
TEST_F(MonthlyReportRun, NightWorkerTakesTheNextMorningExit)
{
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GIRISSAATI, CIKISSAATI) VALUES (2, 'GECE', '22:00:00', '06:00:00')");
    dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (?, 1, ?, 2)",
             {dm->nextRowNumber("PERSONELPUANTAJ", "SIRA"), kFirst});
    move(kFirst, true, QTime(22, 0));
    move(kFirst.addDays(1), false, QTime(6, 30));
    dm->commit();
    MonthlyRunOptions o;
    o.first = o.last = kFirst;
    runMonthlyReport(o);
    const QSqlRecord r = dayRow(1);
    EXPECT_EQ(r.value("CIKISSAATI").toTime(), QTime(6, 30));
    EXPECT_EQ(r.value("CSAAT").toString(), "8 saat 30 dk");
    EXPECT_EQ(r.value("FARK").toInt(), 510);
}
