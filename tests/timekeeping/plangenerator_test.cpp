/*
 * Tests how a weekday template becomes dated plan rows for the selected persons. The first test
 * checks the pure date expansion without a database. The others use a fixture with four cards and
 * two named patterns, build a request from a date range, a person filter and a template, and then
 * compare the returned counts with the rows in the table.
 */
#include "data/tdm.h"
#include "testdatabase.h"
#include "timekeeping/plangenerator.h"

#include <QSqlQuery>

using testing_support::TempDatabase;

namespace {
struct Card {
    int sira;
    int enrol;
    const char* islem;
    const char* kurum;
    const char* departman;
};
} // namespace

class PlanGeneratorTest : public TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        // The enrol numbers run in a different order from SIRA, so sorting by the wrong one shows
        // up. By enrol number the active cards are 2, 1 and 4. Card 3, with number 20, has left
        // and sits inside the 10 to 30 range used below.
        const Card cards[] = {
            {1, 30, "NORMAL", "MERKEZ", "ÜRETİM"}, {2, 10, "NORMAL", "MERKEZ", "İDARİ"},
            {3, 20, "AYRILDI", "MERKEZ", "ÜRETİM"}, {4, 40, "NORMAL", "ŞUBE", "ÜRETİM"},
        };
        for (const Card& c : cards)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, ISLEM, KURUM, DEPARTMAN) VALUES (?, ?, ?, ?, ?, ?)",
                     {c.sira, c.enrol, QStringLiteral("KİŞİ %1").arg(c.sira), QString::fromUtf8(c.islem),
                      QString::fromUtf8(c.kurum), QString::fromUtf8(c.departman)});
        // The pattern numbers 5 and 6 are what plan rows must carry in PUANTAJNO, looked up by
        // name.
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (5, ?)", {QStringLiteral("VARDIYA HAFTA IÇI 08-16")});
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (6, ?)", {QStringLiteral("CUMARTESI SABIT")});
        dm->commit();
    }
    // Builds a template with a single weekday filled. Weekdays count from 1 for Sunday, so 2 is
    // Monday and 7 is Saturday, stored at indexes 1 and 6.
    static plans::WeekdayPatterns only(int weekdayNo, const QString& name)
    {
        plans::WeekdayPatterns p;
        p[size_t(weekdayNo - 1)] = name;
        return p;
    }
    // The condition is pasted into the statement, so values belong in params, in the order of
    // their question marks.
    int count(const QString& where = QStringLiteral("1=1"), const QVariantList& params = {})
    {
        return dm->scalar("SELECT COUNT(*) FROM PERSONELPUANTAJ WHERE " + where, params).toInt();
    }
    const QString weekday = QStringLiteral("VARDIYA HAFTA IÇI 08-16");
};

TEST(PlannedDays, WeekdayTemplateOverARange)
{
    plans::WeekdayPatterns p;
    p[1] = QStringLiteral("A"); // Monday
    p[6] = QStringLiteral("S"); // Saturday
    // 2026-12-07 is a Monday; 8 days reach the next Monday.
    const auto days = plans::plannedDays(QDate(2026, 12, 7), QDate(2026, 12, 14), p);
    // Both ends are included: Monday the 7th, Saturday the 12th and Monday the 14th.
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[0].date, QDate(2026, 12, 7));
    EXPECT_EQ(days[0].weekday, QStringLiteral("Pazartesi"));
    EXPECT_EQ(days[1].date, QDate(2026, 12, 12));
    EXPECT_EQ(days[1].weekday, QStringLiteral("Cumartesi"));
    EXPECT_EQ(days[1].patternName, QStringLiteral("S"));
    EXPECT_EQ(days[2].date, QDate(2026, 12, 14));
    // A reversed range and an invalid date both give an empty list.
    EXPECT_TRUE(plans::plannedDays(QDate(2026, 12, 14), QDate(2026, 12, 7), p).isEmpty());
    EXPECT_TRUE(plans::plannedDays(QDate(), QDate(2026, 12, 7), p).isEmpty());
    EXPECT_EQ(plans::plannedDays(QDate(2026, 12, 7), QDate(2026, 12, 7), p).size(), 1);
}

TEST_F(PlanGeneratorTest, EightDaysFromAMondayWithOnlyMondayGivesTwoRowsPerActivePerson)
{
    // An empty filter selects all active persons. The range holds two Mondays, so three persons
    // give six rows.
    plans::PlanRequest r{QDate(2026, 12, 7), QDate(2026, 12, 14), {}, only(2, weekday)};
    std::vector<std::pair<int, int>> calls;
    // The last argument, 1, asks for progress after each person. Together with the opening call at
    // 0 that makes four calls, from (0, 3) to (3, 3).
    const auto res = plans::generatePlans(r, [&](int done, int total) { calls.push_back({done, total}); }, 1);
    EXPECT_EQ(res.persons, 3);
    EXPECT_EQ(res.rowsWritten, 6);
    EXPECT_EQ(res.rowsWithoutPattern, 0);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls.front(), std::make_pair(0, 3));
    EXPECT_EQ(calls.back(), std::make_pair(3, 3));
    EXPECT_EQ(count("GUN = ? AND PUANTAJNO = 5 AND PUANTAJADI = ?", {QStringLiteral("Pazartesi"), weekday}), 6);
    EXPECT_EQ(count("KARTID = 3"), 0); // left the company
    // Rows are numbered 1.. in enrol-number order, person by person.
    QSqlQuery q = dm->exec("SELECT SIRA, KARTID, TARIH FROM PERSONELPUANTAJ ORDER BY SIRA");
    const std::tuple<int, int, QDate> expected[] = {
        {1, 2, QDate(2026, 12, 7)}, {2, 2, QDate(2026, 12, 14)}, {3, 1, QDate(2026, 12, 7)},
        {4, 1, QDate(2026, 12, 14)}, {5, 4, QDate(2026, 12, 7)}, {6, 4, QDate(2026, 12, 14)}};
    // The query is sorted by SIRA, so walking it in step with the list checks the numbering and
    // the order of persons together.
    for (const auto& [sira, kart, tarih] : expected) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), sira);
        EXPECT_EQ(q.value(1).toInt(), kart);
        EXPECT_EQ(q.value(2).toDate(), tarih);
    }
    // Committed: another connection sees the rows.
    QSqlDatabase other = otherConnection();
    QSqlQuery o(other);
    ASSERT_TRUE(o.exec("SELECT COUNT(*) FROM PERSONELPUANTAJ"));
    ASSERT_TRUE(o.next());
    EXPECT_EQ(o.value(0).toInt(), 6);
}

TEST_F(PlanGeneratorTest, FiltersSelectPersons)
{
    struct Case {
        const char* name;
        plans::PersonFilter filter;
        // Expected SIRA values in the order returned, not enrol numbers.
        QList<qint64> persons;
    } cases[] = {
        {"all active, by enrol number", {}, {2, 1, 4}},
        {"enrol range", {10, 30}, {2, 1}},
        {"only the lower end: no range", {10, std::nullopt}, {2, 1, 4}},
        {"only the upper end: no range", {std::nullopt, 10}, {2, 1, 4}},
        {"one person", {40, 40}, {4}},
        {"left person is never planned", {20, 20}, {}},
        {"institution", {std::nullopt, std::nullopt, QStringLiteral("MERKEZ")}, {2, 1}},
        {"institution and department",
         {std::nullopt, std::nullopt, QStringLiteral("MERKEZ"), QStringLiteral("ÜRETİM")}, {1}},
        {"quote in a name stays a value", {std::nullopt, std::nullopt, QStringLiteral("X' OR '1'='1")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plans::selectPersons(c.filter), c.persons);
    }
}

TEST_F(PlanGeneratorTest, SameDayPlansOneDayAndASecondRunAddsRowsAgain)
{
    // 2026-12-12 is a Saturday.
    plans::PlanRequest r{QDate(2026, 12, 12), QDate(2026, 12, 12), {40, 40}, only(7, QStringLiteral("CUMARTESI SABIT"))};
    EXPECT_EQ(plans::generatePlans(r).rowsWritten, 1);
    // The generator does not look for existing plans, so the same request adds a second row for
    // the same day.
    EXPECT_EQ(plans::generatePlans(r).rowsWritten, 1);
    EXPECT_EQ(count("KARTID = 4 AND TARIH = ? AND PUANTAJNO = 6 AND GUN = ?", {QDate(2026, 12, 12), QStringLiteral("Cumartesi")}), 2);
    // A Saturday-only template on a Sunday writes nothing.
    r.first = r.last = QDate(2026, 12, 13);
    EXPECT_EQ(plans::generatePlans(r).rowsWritten, 0);
    // Still the two Saturday rows.
    EXPECT_EQ(count(), 2);
}

TEST_F(PlanGeneratorTest, UnknownPatternNameIsWrittenWithNumberZeroAndReported)
{
    plans::WeekdayPatterns p = only(2, weekday);
    // No pattern of this name is in the table.
    p[2] = QStringLiteral("SILINMIS VARDIYA"); // Tuesday
    plans::PlanRequest r{QDate(2026, 12, 7), QDate(2026, 12, 13), {10, 30}, p};
    const auto res = plans::generatePlans(r);
    // Numbers 10 to 30 select cards 2 and 1. Two persons with a Monday and a Tuesday each give
    // four rows, and the two Tuesday rows have no known pattern.
    EXPECT_EQ(res.rowsWritten, 4);
    EXPECT_EQ(res.rowsWithoutPattern, 2);
    // The name is listed once although two rows use it.
    EXPECT_EQ(res.unknownPatterns, QStringList{QStringLiteral("SILINMIS VARDIYA")});
    EXPECT_EQ(count("PUANTAJNO = 0 AND PUANTAJADI = ?", {QStringLiteral("SILINMIS VARDIYA")}), 2);
}

TEST_F(PlanGeneratorTest, RowNumbersFollowDeletedRowsWithoutReuse)
{
    plans::PlanRequest r{QDate(2026, 12, 7), QDate(2026, 12, 7), {10, 10}, only(2, weekday)};
    plans::generatePlans(r);
    dm->exec("DELETE FROM PERSONELPUANTAJ");
    plans::generatePlans(r);
    // The first run used number 1. Taking the highest number in the emptied table plus one would
    // give 1 again, so 2 shows that the numbering does not depend on the remaining rows.
    EXPECT_EQ(dm->scalar("SELECT MIN(SIRA) FROM PERSONELPUANTAJ").toInt(), 2);
}

TEST_F(PlanGeneratorTest, ReversedRangeWritesNothingButStillCountsPersons)
{
    plans::PlanRequest r{QDate(2026, 12, 14), QDate(2026, 12, 7), {}, only(2, weekday)};
    // Starts at -1 so that a callback that was never called cannot pass for a count.
    int last = -1;
    const auto res = plans::generatePlans(r, [&](int done, int) { last = done; });
    EXPECT_EQ(res.persons, 3);
    EXPECT_EQ(res.rowsWritten, 0);
    // Progress still runs to the last person although there is no day to write.
    EXPECT_EQ(last, 3);
    EXPECT_EQ(count(), 0);
}
