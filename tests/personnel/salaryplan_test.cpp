/*
 * Exercises the salary table and the work plan of the card screen against a temporary database.
 * Each test opens the screen on the first card, calls the same actions as its buttons, and then
 * reads the tables directly to see what was stored. Both grids depend on the current card, and the
 * plan grid on a period as well. The last test checks the hourly wage rule by itself.
 */
#include "data/tdm.h"
#include "personnel/cardrules.h"
#include "personnel/tfrmkart.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QTableView>

using testing_support::messages;
using testing_support::TempDatabase;

// Two persons, so that each test can tell whether rows stay with the current card, and two
// patterns numbered 1 (SABAH) and 2 (GECE) for the plan to pick from.
class SalaryPlanTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        for (int i = 0; i < 2; ++i)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (?, ?, 'A', 'B', 'NORMAL')",
                     {dm->nextRowNumber("KART", "SIRA"), 10 + i});
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, 'SABAH')", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA")});
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, 'GECE')", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA")});
        dm->commit();
    }
};

TEST_F(SalaryPlanTest, TabloSeedsTwelveMonthsOnceInMonthOrder)
{
    Tfrmkart screen;
    ASSERT_EQ(screen.currentSira(), 1);
    screen.salarySeed();
    screen.salarySeed();   // the person has rows now: nothing is added
    // These are the stored month keys, not display names: they are spelled without Turkish letters
    // except for "Eylül".
    const QStringList keys{"Ocak", "Subat", "Mart", "Nisan", "Mayis", "Haziran", "Temmuz", "Agustos", QStringLiteral("Eylül"),
                           "Ekim", "Kasim", "Aralik"};
    QSqlQuery q = dm->exec("SELECT SIRA, AY, TIPI, AYLIKMAASUCRETI, TOPLAMSAAT, SAATLIKMAASUCRETI, MESAIUCRET1, MESAIUCRET2,"
                           " MESAIUCRET3 FROM MAASTABLOSU WHERE KARTID = 1 ORDER BY SIRA");
    int n = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toInt(), n + 1);
        EXPECT_EQ(q.value(1).toString(), keys[n]);
        EXPECT_EQ(q.value(2).toString(), "Aylik");
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 1000.0);
        EXPECT_EQ(q.value(4).toInt(), 210);
        // 1000 / 210 is about 4.7619; the tolerance leaves room for rounding in the column.
        EXPECT_NEAR(q.value(5).toDouble(), 1000.0 / 210.0, 1e-4);
        for (int c = 6; c <= 8; ++c) EXPECT_DOUBLE_EQ(q.value(c).toDouble(), 5.0);
        ++n;
    }
    EXPECT_EQ(n, 12);
    EXPECT_EQ(screen.salaryModel()->rowCount(), 12);
    // Seeding must not touch the other person.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM MAASTABLOSU WHERE KARTID = 2").toInt(), 0);
}

TEST_F(SalaryPlanTest, SalaryRowsAreAddedEditedAndDeletedForThePerson)
{
    Tfrmkart screen;
    screen.salaryNew();
    ASSERT_EQ(screen.salaryModel()->rowCount(), 1);
    // Picking August from the "Ay" drop-down stores its key.
    screen.salaryModel()->setData(screen.salaryModel()->index(0, 0), "Agustos", Qt::EditRole);
    // Column 1 is the monthly wage, typed with a decimal comma; it must reach the database as
    // 2500.75. Column 3 below is the total of hours.
    screen.salaryModel()->setData(screen.salaryModel()->index(0, 1), "2500,75", Qt::EditRole);
    screen.salaryModel()->setData(screen.salaryModel()->index(0, 3), "200", Qt::EditRole);
    screen.salarySave();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Bilgileri Kayıt Edildi"));
    EXPECT_EQ(dm->scalar("SELECT AY FROM MAASTABLOSU WHERE KARTID = 1").toString(), "Agustos");
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT AYLIKMAASUCRETI FROM MAASTABLOSU WHERE KARTID = 1").toDouble(), 2500.75);
    EXPECT_EQ(dm->scalar("SELECT TOPLAMSAAT FROM MAASTABLOSU WHERE KARTID = 1").toInt(), 200);
    // Editing the wage leaves the hourly wage as it was: only the seeding computes it.
    EXPECT_TRUE(dm->scalar("SELECT SAATLIKMAASUCRETI FROM MAASTABLOSU WHERE KARTID = 1").isNull());
    // The row is made current first, so that the deletion has a row to act on. It asks a question
    // before the row goes.
    screen.salaryView()->setCurrentIndex(screen.salaryModel()->index(0, 0));
    screen.salaryDelete();
    EXPECT_EQ(messages().kinds.back(), msg::Kind::DeleteQuestion);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM MAASTABLOSU").toInt(), 0);
}

TEST_F(SalaryPlanTest, PlanRowsGetConsecutiveNumbersWeekdayNamesAndPatterns)
{
    Tfrmkart screen;
    screen.planNew();
    screen.planSave();
    screen.planNew();
    screen.planSave();
    QSqlQuery q = dm->exec("SELECT SIRA, GUN, TARIH FROM PERSONELPUANTAJ WHERE KARTID = 1 ORDER BY SIRA");
    ASSERT_TRUE(q.next());
    // Numbers are compared relative to the first row, so the test relies on their being
    // consecutive and not on where they start.
    const int first = q.value(0).toInt();
    EXPECT_EQ(q.value(2).toDate(), QDate::currentDate());
    EXPECT_FALSE(q.value(1).toString().isEmpty());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), first + 1);
    // Ends the first result before q is given another query.
    q.finish();

    // Choosing a Sunday stores "Pazar"; picking a pattern stores its number and name.
    screen.setPlanPeriod(QDate(2000, 1, 1), QDate(2100, 1, 1));
    screen.planQuery();
    ASSERT_EQ(screen.planModel()->rowCount(), 2);
    // 1 March 2026 is a Sunday. There is no planSave() after these two calls, so they must store
    // the change themselves.
    screen.setPlanDate(0, QDate(2026, 3, 1));
    screen.choosePattern(0, 2);
    // The row is looked up by its key, because its position in the grid says nothing about its
    // number in the table.
    const QVariant key = screen.planModel()->key(0);
    q = dm->exec("SELECT GUN, TARIH, PUANTAJNO, PUANTAJADI FROM PERSONELPUANTAJ WHERE SIRA = ?", {key});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Pazar");
    EXPECT_EQ(q.value(1).toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(q.value(2).toInt(), 2);
    EXPECT_EQ(q.value(3).toString(), "GECE");
}

TEST_F(SalaryPlanTest, PlanGridShowsThePersonsRowsInsideThePeriod)
{
    // The first four dates sit on and just outside both ends of March, which shows that the period
    // includes its first and last day. The fifth row lies inside it but belongs to the other
    // person.
    const struct {
        int kartid;
        QDate date;
    } rows[] = {{1, QDate(2026, 2, 28)}, {1, QDate(2026, 3, 1)}, {1, QDate(2026, 3, 31)}, {1, QDate(2026, 4, 1)}, {2, QDate(2026, 3, 10)}};
    for (const auto& r : rows)
        dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH) VALUES (?, ?, ?)",
                 {dm->nextRowNumber("PERSONELPUANTAJ", "SIRA"), r.kartid, r.date});
    Tfrmkart screen;
    screen.setPlanPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31));
    screen.planQuery();
    ASSERT_EQ(screen.planModel()->rowCount(), 2);
    EXPECT_EQ(screen.planModel()->value(0, "TARIH").toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(screen.planModel()->value(1, "TARIH").toDate(), QDate(2026, 3, 31));
    // Moving to card 2 must reload the plan with the same period, leaving its single row of 10
    // March.
    screen.card().next();
    EXPECT_EQ(screen.planModel()->rowCount(), 1);   // reloaded for the next card
}

TEST(SalaryRules, HourlyWageOfAnEmptyMonthIsZero)
{
    // A month without hours gives 0 instead of a division by zero; otherwise the wage is divided
    // by the hours, 2100 / 210 = 10.
    EXPECT_DOUBLE_EQ(cardrules::hourlyWage(1000, 0), 0.0);
    EXPECT_DOUBLE_EQ(cardrules::hourlyWage(2100, 210), 10.0);
}
