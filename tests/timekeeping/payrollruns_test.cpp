/*
 * Runs the payroll calculations against a temporary database and reads the result tables back. The
 * fixture writes cards and movements, a run reads them with its options and fills its own table,
 * and the tests compare the rows with sums worked out by hand. A run replaces the rows of the one
 * before, so a test can call runs in a row and look only at the last result. Besides the figures,
 * the tests fix which persons a run takes, when it refuses or skips, and how many SQL statements
 * it may use.
 */
#include "timekeeping/payrollruns.h"
#include "timekeeping/weeklyschedule.h"

#include "data/tdm.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <optional>

using namespace payrollrun;

namespace {

// Gives the tests short helpers for cards, movements and queries, so that each test states only
// the values its sums depend on.
class PayrollRuns : public testing_support::TempDatabase {
protected:
    // The three numbers of a card differ on purpose: card 2 has SIRA 2, PARMAKIZINO 102 and
    // CARIKODU 502, so a run that selects by the wrong one finds nobody. Times left out are stored
    // as null.
    void card(int sira, const char* first, const char* last, double wage = 0, const char* status = "NORMAL",
              QTime in = QTime(), QTime out = QTime())
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, AYLIKUCRET, GIRISSAATI, CIKISSAATI, GRUBU) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'A GRUBU')",
                 {sira, 100 + sira, 500 + sira, QString::fromUtf8(first), QString::fromUtf8(last), QString::fromUtf8(status),
                  wage, in.isValid() ? QVariant(in) : QVariant(), out.isValid() ? QVariant(out) : QVariant()});
    }
    // Writes one movement. The time goes into SAAT and into the entry or the exit column, and the
    // other of the two stays null, so a full working day needs two rows.
    void move(int sira, const QDate& d, bool entry, QTime t)
    {
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, SAAT) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), sira, d, entry ? QString("Giriş") : QString("Çıkış"),
                  entry ? QVariant(t) : QVariant(), entry ? QVariant() : QVariant(t), t});
    }
    void day(int sira, const QDate& d, QTime in, QTime out)
    {
        move(sira, d, true, in);
        move(sira, d, false, out);
    }
    // Returns the first row only, so a query that can match several rows needs a WHERE clause. A
    // missing row is recorded as a failure but does not stop the test, because ASSERT_ macros
    // cannot be used in a function that returns a value.
    QSqlRecord row(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q = dm->exec(sql, params);
        EXPECT_TRUE(q.next()) << sql.toStdString();
        return q.record();
    }
    int count(const QString& sql) { return dm->scalar(sql).toInt(); }
    // The person box is left at its default here, which takes everyone.
    MonthOptions month(const QDate& first, const QDate& last)
    {
        MonthOptions o;
        o.first = first;
        o.last = last;
        return o;
    }
};

const QDate kApril1(2024, 4, 1);   // a Monday
const QDate kApril30(2024, 4, 30);

} // namespace

TEST_F(PayrollRuns, AttendanceCountsAgainstTheFixedTimes)
{
    card(1, "Ali", "Kaya", 0, "NORMAL", QTime(8, 30), QTime(17, 30));
    card(2, "Veli", "Öz", 0, "AYRILDI", QTime(8, 30), QTime(17, 30));
    const QDate d1(2024, 3, 1), d2(2024, 3, 2), d3(2024, 3, 3);
    move(1, d1, true, QTime(8, 20));
    // A second entry, after lunch. It lies past 08:30 and is what makes the first day count as
    // late, although the person came at 08:20.
    move(1, d1, true, QTime(13, 5));
    move(1, d1, false, QTime(17, 45));
    day(1, d2, QTime(8, 40), QTime(17, 0));
    day(2, d2, QTime(8, 40), QTime(17, 0));
    dm->exec("INSERT INTO IZIN (SIRA, PERSONELSIRA, TARIHI, BASTAR, BITTAR) VALUES (1, 1, ?, ?, ?)", {d2, d2, d2});
    // A leftover row in the overtime table, there to show at the end of the loop that this run
    // empties that table too.
    dm->exec("INSERT INTO AYLIKMESAI (SIRA) VALUES (9)");

    struct Case {
        QDate first, last;
        int toplam, geldi, gelmedi, geckaldi, mesai, erken, izinli;
    } cases[] = {
        {d1, d3, 3, 2, 1, 2, 1, 1, 1},
        {d1, d1, 1, 1, 0, 1, 1, 0, 0},   // a one-day range
        {d3, d3, 1, 0, 1, 0, 0, 0, 0},
        {d3, d1, 0, 0, 0, 0, 0, 0, 0},   // an end before the start counts nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.first.toString() + " - " + c.last.toString()).toStdString());
        const RunResult r = runAttendanceCounts(month(c.first, c.last));
        ASSERT_TRUE(r.refused.isEmpty());
        // The count stays at 1 through all the cases, which also shows that each run clears the
        // rows of the last.
        EXPECT_EQ(count("SELECT COUNT(*) FROM AYLIKYOKLAMA"), 1) << "only the active card";
        const QSqlRecord y = row("SELECT * FROM AYLIKYOKLAMA");
        EXPECT_EQ(y.value("SIRA").toInt(), 1);
        EXPECT_EQ(y.value("KARTID").toInt(), 1);
        EXPECT_EQ(y.value("ADSOYAD").toString(), "Ali Kaya");
        EXPECT_EQ(y.value("TOPLAM").toInt(), c.toplam);
        EXPECT_EQ(y.value("GELDI").toInt(), c.geldi);
        EXPECT_EQ(y.value("GELMEDI").toInt(), c.gelmedi);
        EXPECT_EQ(y.value("GECKALDI").toInt(), c.geckaldi);
        EXPECT_EQ(y.value("MESAI").toInt(), c.mesai);
        EXPECT_EQ(y.value("ERKEN").toInt(), c.erken);
        EXPECT_EQ(y.value("IZINLI").toInt(), c.izinli);
        EXPECT_EQ(count("SELECT COUNT(*) FROM AYLIKMESAI"), 0);
    }
}

TEST_F(PayrollRuns, OvertimePayAfterTheToleranceAndTheAdvancesOfTheRange)
{
    // OPSIYONGUN is the tolerance in minutes. The row must be in the table before the dataset is
    // opened on the next line.
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, OPSIYONGUN) VALUES (1, 15)");
    dm->IBkoop.open();
    card(1, "Ali", "Kaya", 3000, "NORMAL", QTime(8, 0), QTime(18, 0));
    card(2, "Veli", "Öz", 3000, "AYRILDI", QTime(8, 0), QTime(18, 0));
    // `card` does not set the overtime price. At 60 an hour, each minute pays 1.
    dm->exec("UPDATE KART SET SAAT1UCRET = 60");
    day(1, QDate(2024, 3, 4), QTime(8, 0), QTime(18, 40));
    day(1, QDate(2024, 3, 5), QTime(8, 0), QTime(18, 5));
    day(2, QDate(2024, 3, 4), QTime(8, 0), QTime(18, 5));   // one 5-minute day
    dm->exec("INSERT INTO KESINTI (SIRA, PERSIRA, TARIH, TUTAR) VALUES (1, 1, '2024-03-10', 500)");
    // One day after the range, so this advance must not be deducted.
    dm->exec("INSERT INTO KESINTI (SIRA, PERSIRA, TARIH, TUTAR) VALUES (2, 1, '2024-04-01', 200)");

    const RunResult r = runOvertimePay(month(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    EXPECT_EQ(r.rows, 2) << "left persons are listed too";
    QSqlRecord m = row("SELECT * FROM AYLIKMESAI WHERE KARTID = 1");
    EXPECT_EQ(m.value("SIRA").toInt(), 1);
    EXPECT_EQ(m.value("PERADSOYAD").toString(), "Ali Kaya");
    // 40 - 15 and 5 - 15 make 25 - 10 = 15 minutes. MESAITOPLAM still counts both days, including
    // the one under the tolerance.
    EXPECT_EQ(m.value("MESAITOPLAMDK").toString(), "15");
    EXPECT_EQ(m.value("MESAITOPLAM").toInt(), 2);
    EXPECT_EQ(m.value("TOPLAM").toInt(), 31);
    EXPECT_EQ(m.value("GELDI").toInt(), 2);
    EXPECT_DOUBLE_EQ(m.value("AVANS").toDouble(), 500);
    EXPECT_DOUBLE_EQ(m.value("MAAS").toDouble(), 3000);
    EXPECT_DOUBLE_EQ(m.value("SAATFIYAT").toDouble(), 60);
    EXPECT_DOUBLE_EQ(m.value("TOPLAMMESAI").toDouble(), 15);
    // 3000 + 15 overtime - 500 advance.
    EXPECT_DOUBLE_EQ(m.value("TOPLAMMAAS").toDouble(), 2515);
    m = row("SELECT * FROM AYLIKMESAI WHERE KARTID = 2");
    EXPECT_EQ(m.value("MESAITOPLAMDK").toString(), "0") << "5 minutes under a 15-minute tolerance";
    EXPECT_DOUBLE_EQ(m.value("TOPLAMMESAI").toDouble(), 0);
    EXPECT_DOUBLE_EQ(m.value("TOPLAMMAAS").toDouble(), 3000);
    EXPECT_DOUBLE_EQ(m.value("AVANS").toDouble(), 0);
}

TEST_F(PayrollRuns, ThePersonBoxSelectsOneCardAndMustBeANumber)
{
    card(1, "Ali", "Kaya");
    card(2, "Ayşe", "Çınar");
    MonthOptions o = month(kApril1, kApril30);
    // The box is matched with CARIKODU, 500 + SIRA in this fixture, so 502 means card 2.
    o.personnelNo = "502";
    runAttendanceCounts(o);
    EXPECT_EQ(row("SELECT * FROM AYLIKYOKLAMA").value("KARTID").toInt(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AYLIKYOKLAMA"), 1);
    o.personnelNo = "50x";
    EXPECT_EQ(runAttendanceCounts(o).refused, "Personel numarası bir sayı olmalıdır.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM AYLIKYOKLAMA"), 1) << "a refused run touches nothing";
}

TEST_F(PayrollRuns, TimesheetSummaryAndDetailOfAMonth)
{
    card(1, "Ali", "Kaya", 23400);
    weeklyschedule::buildWeeklySchedule(1, weeklyschedule::defaultLines());
    day(1, kApril1, QTime(9, 0), QTime(18, 0));
    // Ten and a half hours at work, of which only the scheduled 9 count; the half hour after 18:00
    // becomes overtime.
    day(1, kApril1.addDays(1), QTime(8, 0), QTime(18, 30));

    RunResult r = runTimesheetSummary(month(kApril1, kApril30));
    EXPECT_EQ(r.rows, 1);
    QSqlRecord s = row("SELECT * FROM PERSONELMAASDURUM");
    // The default week has 26 scheduled days of 9 hours in April 2024, so an hour is worth 23400 /
    // 234 = 100.
    EXPECT_EQ(s.value("CALISMASIGEREKENSAAT").toInt(), 234);
    EXPECT_EQ(s.value("CALISTIGISAAT").toInt(), 18);
    EXPECT_DOUBLE_EQ(s.value("AMASIGEREKENMAAS").toDouble(), 23400);
    // 9 + 9 hours at 100. The 30 overtime minutes add 5.
    EXPECT_DOUBLE_EQ(s.value("ALACAGIMAAS").toDouble(), 1800);
    EXPECT_EQ(s.value("TOPLAMMESAISAAT").toInt(), 30);
    EXPECT_DOUBLE_EQ(s.value("MESAIUCRETI").toDouble(), 5);
    EXPECT_DOUBLE_EQ(s.value("TOPLAMMAAS").toDouble(), 1805);
    EXPECT_EQ(s.value("TOPLAMGUN").toInt(), 26);

    r = runTimesheetDetail(month(kApril1, kApril30));
    EXPECT_EQ(r.rows, 26) << "one row per scheduled day";
    QSqlRecord d = row("SELECT * FROM PUANTAJDETAY WHERE TARIH = ?", {kApril1});
    EXPECT_DOUBLE_EQ(d.value("MAAS").toDouble(), 900);
    EXPECT_EQ(d.value("FARK").toTime(), QTime(9, 0));
    EXPECT_EQ(d.value("GUN").toString(), "Pazartesi");
    EXPECT_EQ(d.value("VARDIYA").toString(), "09:00:00 - 18:00:00");
    d = row("SELECT * FROM PUANTAJDETAY WHERE TARIH = ?", {kApril1.addDays(1)});
    EXPECT_DOUBLE_EQ(d.value("MAAS").toDouble(), 900) << "capped at the scheduled length";
    EXPECT_EQ(d.value("MESAI").toInt(), 30);
    EXPECT_DOUBLE_EQ(d.value("MESAITUTAR").toDouble(), 5);
    EXPECT_DOUBLE_EQ(d.value("TOPLAM").toDouble(), 905);
    // The detail rows must add up to the summary's 1800, 5 and 1805. COUNT of a column leaves out
    // nulls, so it gives the days that have a first entry.
    d = row("SELECT SUM(MAAS), SUM(MESAITUTAR), SUM(TOPLAM), COUNT(ILKGIRIS) FROM PUANTAJDETAY");
    EXPECT_DOUBLE_EQ(d.value(0).toDouble(), 1800);
    EXPECT_DOUBLE_EQ(d.value(1).toDouble(), 5);
    EXPECT_DOUBLE_EQ(d.value(2).toDouble(), 1805);
    EXPECT_EQ(d.value(3).toInt(), 2) << "a day without movements has no first entry";

    // Work on an unscheduled Sunday counts its hours, and its whole exit time as unpaid overtime.
    day(1, QDate(2024, 4, 7), QTime(10, 0), QTime(12, 0));
    runTimesheetSummary(month(kApril1, kApril30));
    s = row("SELECT * FROM PERSONELMAASDURUM");
    // 18 hours plus the 2 worked on Sunday. Without a scheduled end the exit at 12:00 counts as
    // 720 minutes, which with the earlier 30 makes 750, while the overtime pay stays at 5.
    EXPECT_EQ(s.value("CALISTIGISAAT").toInt(), 20);
    EXPECT_DOUBLE_EQ(s.value("ALACAGIMAAS").toDouble(), 2000);
    EXPECT_EQ(s.value("TOPLAMMESAISAAT").toInt(), 750);
    EXPECT_DOUBLE_EQ(s.value("TOPLAMMAAS").toDouble(), 2005);

    // A start on a Sunday, which has no schedule row: no summary row.
    r = runTimesheetSummary(month(QDate(2024, 9, 1), QDate(2024, 9, 30)));
    // The earlier row is gone as well, and the person is not reported as skipped: a start day
    // without a schedule is a different case from a schedule without hours.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERSONELMAASDURUM"), 0);
    EXPECT_TRUE(r.skipped.empty());
}

TEST_F(PayrollRuns, APersonWithoutRequiredHoursIsNamedAndTheOthersAreListed)
{
    card(1, "Ali", "Kaya", 23400);
    card(2, "Ayşe", "Çınar", 23400);
    weeklyschedule::WeekLines empty = weeklyschedule::defaultLines();
    // The days remain in the schedule but have no length, so the month's required hours are 0 and
    // there is nothing to divide the wage by.
    for (auto& l : empty) l.end = l.start;   // every day 09:00 – 09:00
    weeklyschedule::buildWeeklySchedule(1, empty);
    weeklyschedule::buildWeeklySchedule(2, weeklyschedule::defaultLines());
    day(1, kApril1, QTime(9, 0), QTime(18, 0));
    day(2, kApril1, QTime(9, 0), QTime(18, 0));

    for (auto run : {runTimesheetSummary, runTimesheetDetail}) {
        // The second argument has to be written out, because default arguments are lost when a
        // function is called through a pointer.
        const RunResult r = run(month(kApril1, kApril30), {});
        ASSERT_EQ(r.skipped.size(), 1u);
        EXPECT_EQ(r.skipped[0].sira, 1);
        EXPECT_EQ(r.skipped[0].name, "Ali Kaya");
        EXPECT_TRUE(r.skippedText().contains("Ali Kaya"));
        EXPECT_GT(r.rows, 0);
    }
    // One person without hours must not stop the run: the other still gets a summary row and all
    // 26 detail rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERSONELMAASDURUM WHERE KARTID = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERSONELMAASDURUM WHERE KARTID = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJDETAY WHERE KARTID = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJDETAY WHERE KARTID = 2"), 26);
}

TEST_F(PayrollRuns, GeneralStatementsFromTheSalaryTableAndFromTheCard)
{
    card(1, "Ali", "Kaya", 0);
    card(2, "Veli", "Öz", 0, "AYRILDI");
    // The card's own wage is 0, so the 3000 can only come from the salary table, where the row is
    // found by the Turkish month name.
    dm->exec("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY, AYLIKMAASUCRETI) VALUES (1, 1, 'Nisan', 3000)");
    // 22 days in a row, Sundays included, since the general statement goes by calendar days and
    // not by a weekly schedule.
    for (int i = 0; i < 22; ++i) day(1, kApril1.addDays(i), QTime(9, 0), QTime(18, 0));
    StatementOptions o;
    o.first = kApril1;
    o.last = kApril30;

    RunResult r = runStatement(1, o);
    EXPECT_EQ(r.rows, 1) << "the left card is not taken with Durum NORMAL";
    QSqlRecord s = row("SELECT * FROM PUANTAJHESAPLA");
    EXPECT_EQ(s.value("KARTNO").toString(), "101");
    EXPECT_DOUBLE_EQ(s.value("NETMAAS").toDouble(), 3000);
    // A day is worth 3000 / 30 = 100, so 22 days give 198 hours and 2200, and the 8 absent days
    // give 72 hours and 800.
    EXPECT_DOUBLE_EQ(s.value("NCG").toDouble(), 22);
    EXPECT_EQ(s.value("NCS").toString(), "198:00");
    EXPECT_DOUBLE_EQ(s.value("NCU").toDouble(), 2200);
    EXPECT_DOUBLE_EQ(s.value("TOPLAM").toDouble(), 2200);
    EXPECT_DOUBLE_EQ(s.value("DG").toDouble(), 8);
    EXPECT_EQ(s.value("DS").toString(), "72:00");
    EXPECT_DOUBLE_EQ(s.value("DU").toDouble(), 800);

    // Statement 3 takes the card's wage (0 here) and still writes the absence.
    r = runStatement(3, o);
    s = row("SELECT * FROM PUANTAJHESAPLA");
    EXPECT_EQ(s.value("GRUBU").toString(), "A GRUBU");
    EXPECT_DOUBLE_EQ(s.value("NCU").toDouble(), 0);
    // A null would also read as 0.0 on the next line, so this check is what separates a written
    // zero from no value. Statement 1 below leaves the same column null.
    EXPECT_FALSE(s.value("DU").isNull());
    EXPECT_DOUBLE_EQ(s.value("DU").toDouble(), 0);
    // Statement 1 at a salary of 0 writes no absence.
    dm->exec("UPDATE MAASTABLOSU SET AYLIKMAASUCRETI = 0");
    runStatement(1, o);
    EXPECT_TRUE(row("SELECT DU FROM PUANTAJHESAPLA").value(0).isNull());

    // A one-day range computes no absence; Durum empty takes the left card too.
    o.last = o.first;
    o.filter.status.clear();
    r = runStatement(3, o);
    EXPECT_EQ(r.rows, 2);
    // DG is null in both rows, so the absence columns are left unset and not filled with 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJHESAPLA WHERE DG IS NOT NULL"), 0);
    // Another kind only empties the table.
    runStatement(4, o);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJHESAPLA"), 0);
}

TEST_F(PayrollRuns, DetailedStatementDayByDayWithTheShiftLengthRestartingPerPerson)
{
    card(1, "Ali", "Kaya");
    card(2, "Ayşe", "Çınar");
    dm->exec("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY, AYLIKMAASUCRETI) VALUES (1, 1, 'Nisan', 3000)");
    dm->exec("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY, AYLIKMAASUCRETI) VALUES (2, 2, 'Nisan', 3000)");
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GIRISSAATI, CIKISSAATI) VALUES (1, 'GÜNDÜZ', '08:00', '17:00')");
    // A shift over midnight: its end is earlier than its start, and the statement gives no length
    // text for it.
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GIRISSAATI, CIKISSAATI) VALUES (2, 'GECE', '22:00', '06:00')");
    dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (1, 1, ?, 1)", {kApril1});
    dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (2, 2, ?, 2)", {kApril1});
    day(1, kApril1, QTime(8, 10), QTime(17, 5));
    day(1, kApril1.addDays(1), QTime(8, 0), QTime(12, 0));   // no plan: yesterday's text stays
    // The movements need not match the plan. One hour at work is enough for person 2 to be paid
    // the full day.
    day(2, kApril1, QTime(8, 0), QTime(9, 0));
    StatementOptions o;
    o.first = kApril1;
    o.last = kApril1.addDays(2);

    const RunResult r = runStatement(2, o);
    EXPECT_EQ(r.rows, 6) << "one row per person and day";
    QSqlRecord s = row("SELECT * FROM PUANTAJHESAPLA WHERE KARTNO = '101' AND TARIH = ?", {kApril1});
    EXPECT_EQ(s.value("GIRIS").toTime(), QTime(8, 10));
    EXPECT_EQ(s.value("CIKIS").toTime(), QTime(17, 5));
    // The time really spent, 08:10 to 17:05. NCS on the next line shows the planned length
    // instead, 08:00 to 17:00.
    EXPECT_EQ(s.value("TOPLAMCALISMASAATI").toTime(), QTime(8, 55));
    EXPECT_EQ(s.value("NCS").toString(), "9 Saat 0 Dakika");
    // A day with movements pays a thirtieth of the salary, 3000 / 30, whatever its length.
    EXPECT_DOUBLE_EQ(s.value("NCU").toDouble(), 100);
    EXPECT_DOUBLE_EQ(s.value("TOPLAM").toDouble(), 100);
    s = row("SELECT * FROM PUANTAJHESAPLA WHERE KARTNO = '101' AND TARIH = ?", {kApril1.addDays(1)});
    EXPECT_EQ(s.value("NCS").toString(), "9 Saat 0 Dakika");
    s = row("SELECT * FROM PUANTAJHESAPLA WHERE KARTNO = '101' AND TARIH = ?", {kApril1.addDays(2)});
    EXPECT_TRUE(s.value("NCU").isNull()) << "no movement: absent";
    EXPECT_EQ(s.value("DS").toString(), "");
    EXPECT_DOUBLE_EQ(s.value("DU").toDouble(), 0);
    s = row("SELECT * FROM PUANTAJHESAPLA WHERE KARTNO = '102' AND TARIH = ?", {kApril1});
    // The text is carried from day to day within one person, so it has to be cleared when the next
    // person starts. Otherwise the 9 hours of person 1 would appear here.
    EXPECT_EQ(s.value("NCS").toString(), "") << "a night plan first thing gives no text, not the last person's";
    EXPECT_DOUBLE_EQ(s.value("NCU").toDouble(), 100);
}

TEST_F(PayrollRuns, SeedingTwiceLeavesOneRowPerCard)
{
    card(1, "Ali", "Kaya", 3000);
    card(2, "Veli", "Öz", 4000, "AYRILDI");
    EXPECT_EQ(seedStatementTable(), 2);
    // The second call returns the same number, but the table still holds two rows: the old ones
    // are replaced. Seeding takes every status, so the card that has left is included.
    EXPECT_EQ(seedStatementTable(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJHESAPLA"), 2);
    const QSqlRecord s = row("SELECT * FROM PUANTAJHESAPLA WHERE SIRA = 2");
    EXPECT_EQ(s.value("KARTNO").toString(), "102");
    EXPECT_EQ(s.value("ADI").toString(), "Veli");
    EXPECT_DOUBLE_EQ(s.value("NETMAAS").toDouble(), 4000);
}

TEST_F(PayrollRuns, StatementsTakeThePersonsOfTheFilterBoxes)
{
    // Odd numbers are Ali and even ones Zeki, with enrol numbers 101 to 104, so each filter picks
    // a pair that can be told in advance.
    for (int i = 1; i <= 4; ++i) card(i, i % 2 ? "Ali" : "Zeki", "Kaya");
    StatementOptions o;
    o.first = kApril1;
    o.last = kApril30;
    struct Case {
        const char* what;
        std::optional<qint64> from, to;
        const char *nameFrom, *nameTo;
        int rows;
    } cases[] = {
        {"everyone", {}, {}, "", "", 4},
        {"enrol range", 102, 103, "", "", 2},
        {"only one end of a pair does not restrict", 102, {}, "", "", 4},
        {"name range", {}, {}, "A", "B", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `o` is used again for each case, so all four boxes are set every time and none keeps a
        // value from the case before.
        o.filter.enrolFrom = c.from;
        o.filter.enrolTo = c.to;
        o.filter.nameFrom = c.nameFrom;
        o.filter.nameTo = c.nameTo;
        EXPECT_EQ(runStatement(1, o).rows, c.rows);
    }
}

// The runs read every person at once: the number of reads does not grow with the persons or
// the days; only the block inserts do, one per full or last block of rows.
TEST_F(PayrollRuns, TheReadsStayTheSameForOnePersonAndForManyAndTheRowsGoInBlocks)
{
    // A block executed by the server creates all 220 persons with their salary and plan rows in
    // one statement.
    dm->exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 220) DO BEGIN "
             "INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, AYLIKUCRET) "
             "VALUES (:I, 100 + :I, 500 + :I, 'Ali', 'Kaya', 'NORMAL', 3000); "
             "INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY, AYLIKMAASUCRETI) VALUES (:I, :I, 'Nisan', 3000); "
             "INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (:I, :I, '2024-04-01', 1); "
             "I = I + 1; END END");
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GIRISSAATI, CIKISSAATI) VALUES (1, 'GÜNDÜZ', '09:00', '18:00')");
    // No person is given, so the schedule is for everyone; the cards have to be there first.
    weeklyschedule::buildWeeklySchedule(std::nullopt, weeklyschedule::defaultLines());
    // Only the first two persons and the last have movements. The others still produce rows, which
    // is what makes the tables large.
    for (int sira : {1, 2, 220}) day(sira, kApril1, QTime(9, 0), QTime(18, 30));

    // One person is picked in two ways, as the month runs and the statements use different boxes:
    // 501 and 101 are both card 1.
    struct Size {
        const char* what;
        QDate last;
        QString personnelNo;          // the month runs' person box
        std::optional<qint64> enrol;  // the statements' enrol range, from and to
    } sizes[] = {{"one person, one day", kApril1, "501", 101}, {"220 persons, 12 days", kApril1.addDays(11), "", {}}};
    struct Run {
        const char* what;
        std::function<RunResult(const Size&)> run;
    } runs[] = {
        {"attendance counts", [&](const Size& s) { return runAttendanceCounts({kApril1, s.last, s.personnelNo}); }},
        {"overtime pay", [&](const Size& s) { return runOvertimePay({kApril1, s.last, s.personnelNo}); }},
        {"timesheet kind 1", [&](const Size& s) { return runTimesheetSummary({kApril1, s.last, s.personnelNo}); }},
        {"timesheet kind 2", [&](const Size& s) { return runTimesheetDetail({kApril1, s.last, s.personnelNo}); }},
        {"statement 1", [&](const Size& s) { return runStatement(1, {kApril1, s.last, {s.enrol, s.enrol}}); }},
        {"statement 2", [&](const Size& s) { return runStatement(2, {kApril1, s.last, {s.enrol, s.enrol}}); }},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        // Set by the first size and compared with the second. It starts empty for each run,
        // because the runs may differ from one another in their number of reads.
        std::optional<int> fixed;
        for (const Size& size : sizes) {
            SCOPED_TRACE(size.what);
            const RunResult r = run.run(size);
            ASSERT_TRUE(r.refused.isEmpty());
            // The next line divides by this value, so the test must stop if it is 0.
            ASSERT_GT(r.rowsPerBlock, 0);
            // Division rounded up: with blocks of 100, for example, 220 rows would need (220 + 99)
            // / 100 = 3 writes, and no rows need none.
            EXPECT_EQ(r.blockWrites, (r.rows + r.rowsPerBlock - 1) / r.rowsPerBlock) << r.rows << " rows";
            if (!fixed) fixed = r.statements - r.blockWrites;
            else EXPECT_EQ(r.statements - r.blockWrites, *fixed);
        }
        // Without this the formula above could pass with a single block in both sizes. The
        // smallest large results have 220 rows, one per person, so a block size of 220 or more
        // would fail here.
        EXPECT_GT(run.run(sizes[1]).blockWrites, 1) << "the large size fills more than one block";
    }
}
