/*
 * Checks the starting data of a new time pattern and the two loaders that fill the pattern and
 * payroll item tables. The values test needs no database, while the others run on the fixture's
 * `dm` and count on the tables being empty when they start. Each loader returns true when it fills
 * its table and false when rows are already there, so the tests call it, read the rows back with
 * SQL and call it again. Row numbers matter as much as contents, because plan rows refer to a
 * pattern by its SIRA.
 */
#include "data/tdm.h"
#include "testdatabase.h"
#include "timekeeping/patterns.h"

#include <QSqlQuery>

using testing_support::TempDatabase;

class PatternDefaultsTest : public TempDatabase {
protected:
    // The table name becomes part of the SQL text, since a bound parameter cannot stand for a
    // table; the callers here pass literals.
    int count(const QString& table) { return dm->scalar("SELECT COUNT(*) FROM " + table).toInt(); }
};

TEST(PatternValues, NewPatternDefaults)
{
    const QVariantMap v = patterns::newPatternValues();
    EXPECT_EQ(v.value("GUNDONUM").toTime(), QTime(7, 0));
    EXPECT_EQ(v.value("GIRISSAATI").toTime(), QTime(8, 0));
    EXPECT_EQ(v.value("CIKISSAATI").toTime(), QTime(16, 0));
    // Midnight is a real value here: a missing key would give an invalid QTime, which does not
    // equal QTime(0, 0).
    EXPECT_EQ(v.value("GECKALMA").toTime(), QTime(0, 0));
    EXPECT_EQ(v.value("ERKENCIKMA").toTime(), QTime(0, 0));
    EXPECT_FALSE(v.contains("ADI"));
    EXPECT_FALSE(v.contains("MESAI"));
}

TEST_F(PatternDefaultsTest, DefaultPatternsFillAnEmptyTableOnce)
{
    ASSERT_TRUE(patterns::loadDefaultPatterns());
    EXPECT_EQ(count("GUNLUKPUANTAJ"), 13);
    // Two payroll rows for each of the 13 patterns.
    EXPECT_EQ(count("GUNLUKPUANTAJBORDRO"), 26);
    EXPECT_EQ(dm->scalar("SELECT MIN(SIRA) || '-' || MAX(SIRA) FROM GUNLUKPUANTAJ").toString(), QStringLiteral("1-13"));
    // Four of the 13 patterns stand for the rest: a full day, a short day ending at 13:00, and two
    // night patterns whose end, 08:00, belongs to the next morning.
    struct Row {
        int sira;
        const char* name;
        QTime dayTurn, start, end;
    } rows[] = {
        {1, "PAZARTESI SABIT", QTime(7, 0), QTime(9, 0), QTime(18, 0)},
        {6, "CUMARTESI SABIT", QTime(7, 0), QTime(9, 0), QTime(13, 0)},
        {10, "VARDIYA HAFTA IÇI 24-08", QTime(23, 0), QTime(23, 59), QTime(8, 0)},
        {13, "VARDIYA PAZAR 24-08", QTime(23, 0), QTime(0, 0), QTime(8, 0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sira);
        QSqlQuery q = dm->exec("SELECT ADI, GUNDONUM, GIRISSAATI, CIKISSAATI, GECKALMA, ERKENCIKMA, MESAI, TOLERANS "
                               "FROM GUNLUKPUANTAJ WHERE SIRA = ?", {r.sira});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(r.name));
        EXPECT_EQ(q.value(1).toTime(), r.dayTurn);
        EXPECT_EQ(q.value(2).toTime(), r.start);
        EXPECT_EQ(q.value(3).toTime(), r.end);
        // Columns 4 to 6 are GECKALMA, ERKENCIKMA and MESAI. They must hold midnight and not null,
        // as a null reads back as an invalid time; TOLERANS below is the one that stays null.
        for (int c = 4; c <= 6; ++c) EXPECT_EQ(q.value(c).toTime(), QTime(0, 0));
        EXPECT_TRUE(q.value(7).isNull());
    }
    // The two payroll rows of pattern 10, written with the Turkish letters.
    QSqlQuery q = dm->exec("SELECT SIRA, BORDROALANI, BASLAMASAATI, BITISSAATI, CARPAN, UCRET FROM GUNLUKPUANTAJBORDRO "
                           "WHERE KARTID = 10 ORDER BY SIRA");
    ASSERT_TRUE(q.next());
    // Payroll rows are numbered on through all the patterns: nine patterns before this one use 1
    // to 18, so pattern 10 gets 19 and 20.
    EXPECT_EQ(q.value(0).toInt(), 19);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("NORMAL ÇALIŞMA"));
    EXPECT_EQ(q.value(2).toTime(), QTime(23, 59));
    EXPECT_EQ(q.value(3).toTime(), QTime(8, 0));
    EXPECT_EQ(q.value(4).toInt(), 100);
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("Saatlik Ücret"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("FAZLA MESAİ %50"));
    // The second row starts where the first ends and runs to 23:59, where the first begins, so
    // together they close the 24 hours.
    EXPECT_EQ(q.value(2).toTime(), QTime(8, 0));
    EXPECT_EQ(q.value(3).toTime(), QTime(23, 59));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("Mesai Ücreti 1"));
    EXPECT_FALSE(q.next());

    // A second load changes nothing.
    EXPECT_FALSE(patterns::loadDefaultPatterns());
    EXPECT_EQ(count("GUNLUKPUANTAJ"), 13);
    EXPECT_EQ(count("GUNLUKPUANTAJBORDRO"), 26);
    // The next new pattern follows the defaults.
    EXPECT_EQ(dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA"), 14);
}

TEST_F(PatternDefaultsTest, DefaultPatternsNeverTakeTheNumbersOfDeletedPatterns)
{
    // This uses up number 1. Deleting the row below does not give the number back, so the defaults
    // start at 2.
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, 'ESKI')", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA")});
    // A plan row that still refers to pattern 1 after that pattern is gone.
    dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, PUANTAJNO) VALUES (1, 1, 1)");
    dm->exec("DELETE FROM GUNLUKPUANTAJ");
    ASSERT_TRUE(patterns::loadDefaultPatterns());
    EXPECT_EQ(dm->scalar("SELECT MIN(SIRA) FROM GUNLUKPUANTAJ").toInt(), 2);
    // The old plan row does not come to point at a default pattern.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELPUANTAJ PP, GUNLUKPUANTAJ PG WHERE PP.PUANTAJNO = PG.SIRA").toInt(), 0);
}

TEST_F(PatternDefaultsTest, DefaultPayrollItemsFillAnEmptyTableOnce)
{
    ASSERT_TRUE(patterns::loadDefaultPayrollItems());
    EXPECT_EQ(count("BORDROTANIM"), 12);
    struct Row {
        int kod;
        const char *name, *gun, *saat, *ucret, *type;
    } rows[] = {
        {1, "NORMAL ÇALISMA", "True", "True", "True", "NORMAL ÇALISMA"},
        {2, "FAZLA MESAI %50", "True", "", "True", "Fazla Mesai"},
        {7, "AVANS", "", "", "True", "Diger Hesaplar ( - )"},
        {12, "DEVREDILEN", "", "", "True", "Diger Hesaplar ( + )"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kod);
        QSqlQuery q = dm->exec("SELECT SIRA, ACIKLAMA, GUN, SAAT, UCRET, BORDROTIPI FROM BORDROTANIM WHERE KOD = ?", {r.kod});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), r.kod);
        EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(r.name));
        EXPECT_EQ(q.value(2).toString(), QString::fromUtf8(r.gun));
        // A null would also compare equal to the empty string on the next line, so only this check
        // shows that an unset flag is stored as empty text.
        EXPECT_FALSE(q.value(3).isNull());
        EXPECT_EQ(q.value(3).toString(), QString::fromUtf8(r.saat));
        EXPECT_EQ(q.value(4).toString(), QString::fromUtf8(r.ucret));
        EXPECT_EQ(q.value(5).toString(), QString::fromUtf8(r.type));
    }
    EXPECT_FALSE(patterns::loadDefaultPayrollItems());
    EXPECT_EQ(count("BORDROTANIM"), 12);
}

TEST_F(PatternDefaultsTest, DefaultPayrollItemsKeepTheirNumbersAfterANumberWasTaken)
{
    // The item editor takes a number for the new item it shows on an empty table.
    EXPECT_EQ(dm->nextRowNumber("BORDROTANIM", "SIRA"), 1);
    ASSERT_TRUE(patterns::loadDefaultPayrollItems());
    // Unlike the patterns, the payroll items ignore the number already taken: SIRA stays equal to
    // KOD, 1 to 12, and the counter then goes on at 13.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM BORDROTANIM WHERE SIRA = KOD").toInt(), 12);
    EXPECT_EQ(dm->nextRowNumber("BORDROTANIM", "SIRA"), 13);
}
