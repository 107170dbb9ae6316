#include "devices/passrules.h"

#include <gtest/gtest.h>

using namespace passrules;

TEST(PassRules, JournalLineHasSixCommaFieldsAndABlankNameWhenNoCardMatches)
{
    EXPECT_EQ(journalLine(1, "25", 0, QDate(2024, 3, 5), QTime(8, 7, 0), QStringLiteral("ŞÜKRÜ IŞIK")),
              QStringLiteral("1,25,0,05.03.2024,08:07:00,ŞÜKRÜ IŞIK"));
    EXPECT_EQ(journalLine(4370, "7", 1, QDate(2024, 12, 31), QTime(23, 59, 59), QString()),
              QStringLiteral("4370,7,1,31.12.2024,23:59:59, "));
}

TEST(PassRules, MomentIsSaidAsItCameAndOnlyAPlausibleOneIsAPass)
{
    const QDate today(2027, 1, 5);
    const struct {
        PassMoment moment;
        const char* date;
        const char* time;
        bool plausible;
    } cases[] = {
        {{2024, 3, 5, 8, 7, 0}, "05.03.2024", "08:07:00", true},
        {{2024, 2, 31, 8, 0, 0}, "31.02.2024", "08:00:00", false},    // no such day
        {{2024, 3, 5, 24, 0, 0}, "05.03.2024", "24:00:00", false},    // no such time
        {{2000, 1, 1, 0, 0, 0}, "01.01.2000", "00:00:00", false},     // the empty time
        {{2000, 6, 1, 8, 0, 0}, "01.06.2000", "08:00:00", false},     // a clock that was lost
        {{2001, 1, 1, 0, 0, 0}, "01.01.2001", "00:00:00", true},
        {{2028, 12, 31, 23, 59, 59}, "31.12.2028", "23:59:59", true}, // next year
        {{2029, 1, 1, 0, 0, 0}, "01.01.2029", "00:00:00", false},
        {{2099, 12, 31, 23, 59, 59}, "31.12.2099", "23:59:59", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(dateText(c.moment), QLatin1String(c.date));
        EXPECT_EQ(timeText(c.moment), QLatin1String(c.time));
        EXPECT_EQ(plausibleMoment(c.moment, today), c.plausible);
    }
    EXPECT_EQ(journalLine(1, "", 0, PassMoment{2024, 2, 31, 8, 0, 0}, QString()), QStringLiteral("1,,0,31.02.2024,08:00:00, "));
}

TEST(PassRules, LateOnlyAfterGraceMinuteEnds)
{
    struct Case {
        QTime entry;
        int grace;
        QTime pass;
        bool late;
        const char* amount;
    } cases[] = {
        {QTime(8, 0), 10, QTime(8, 10, 59), false, ""},
        {QTime(8, 0), 10, QTime(8, 11, 0), true, "00:01:00"},
        {QTime(8, 0), 10, QTime(8, 12, 30), true, "00:02:00"},
        {QTime(8, 45), 30, QTime(9, 15, 40), false, ""},   // 75 minutes carry into the hour
        {QTime(8, 45), 30, QTime(9, 16, 0), true, "00:01:00"},
        {QTime(8, 0), 5, QTime(8, 5, 40), false, ""},
        {QTime(8, 0), 5, QTime(8, 6, 0), true, "00:01:00"},
        {QTime(23, 50), 30, QTime(23, 59, 59), false, ""},  // the limit does not wrap past midnight
        {QTime(), 10, QTime(9, 0), false, ""},              // no fixed entry time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass.toString().toStdString());
        EXPECT_EQ(isGraceLate(c.entry, c.grace, c.pass), c.late);
        EXPECT_EQ(lateAmount(c.entry, c.grace, c.pass), QString::fromLatin1(c.amount));
    }
}

TEST(PassRules, DurationsAreTimeTextsOfTheDifference)
{
    EXPECT_EQ(lateDuration(QTime(8, 0), QTime(8, 12, 30)), "00:12:30");
    EXPECT_EQ(lateDuration(QTime(8, 0), QTime(8, 5, 40)), "00:05:40");
    EXPECT_EQ(lateDuration(QTime(8, 0), QTime(8, 0)), "");
    EXPECT_EQ(lateDuration(QTime(8, 0), QTime(7, 30)), "");
    EXPECT_EQ(lateDuration(QTime(), QTime(9, 0)), "");
    EXPECT_EQ(earlyLeaving(QTime(18, 0), QTime(17, 20)), "00:40:00");
    EXPECT_EQ(earlyLeaving(QTime(18, 0), QTime(6, 59, 1)), "11:00:59");
    EXPECT_EQ(earlyLeaving(QTime(18, 0), QTime(18, 30)), "");
}

TEST(PassRules, ToggleMakesTheFirstPassAfterTheDayTurnAnEntryAndOtherwiseTheOpposite)
{
    struct Case {
        const char* name;
        QTime time;
        QTime dayTurn;
        bool firstOfDay;
        std::optional<Kind> today;
        std::optional<Kind> since;
        Kind expected;
    } cases[] = {
        {"first after day turn", QTime(7, 30), QTime(7, 0), true, std::nullopt, Kind::Entry, Kind::Entry},
        {"before day turn after yesterday's entry", QTime(6, 30), QTime(7, 0), true, std::nullopt, Kind::Entry,
         Kind::Exit},
        {"before day turn after an exit", QTime(6, 30), QTime(7, 0), true, std::nullopt, Kind::Exit, Kind::Entry},
        {"before day turn, nothing since yesterday", QTime(6, 30), QTime(7, 0), true, std::nullopt, std::nullopt,
         Kind::Entry},
        {"after today's entry", QTime(17, 0), QTime(7, 0), true, Kind::Entry, Kind::Entry, Kind::Exit},
        {"after today's exit", QTime(18, 0), QTime(7, 0), true, Kind::Exit, Kind::Exit, Kind::Entry},
        {"skipping the first-of-day check", QTime(7, 30), QTime(7, 0), false, std::nullopt, Kind::Entry, Kind::Exit},
        {"midnight is not after 00:00:00", QTime(0, 0), QTime(0, 0), true, std::nullopt, Kind::Entry, Kind::Exit},
    };
    for (const Case& c : cases) {
        ToggleFacts f;
        f.recordTime = c.time;
        f.dayTurn = c.dayTurn;
        f.firstOfDayCheck = c.firstOfDay;
        f.lastToday = c.today;
        f.lastSinceYesterday = c.since;
        EXPECT_EQ(toggleKind(f), c.expected) << c.name;
    }
}

TEST(PassRules, FallbackCodeRuleAndCodeLimit)
{
    EXPECT_EQ(fallbackKind(Kind::Entry), Kind::Exit);
    EXPECT_EQ(fallbackKind(Kind::Exit), Kind::Entry);
    EXPECT_EQ(fallbackKind(std::nullopt), Kind::None);
    EXPECT_EQ(codeKind(1587), Kind::Entry);
    EXPECT_EQ(codeKind(1), Kind::Exit);
    EXPECT_TRUE(codeAccepted(179999, true));
    EXPECT_FALSE(codeAccepted(180000, true));
    EXPECT_TRUE(codeAccepted(180000, false));
}

TEST(PassRules, DirectionsAreClassifiedExactly)
{
    EXPECT_EQ(classifyDirection(QStringLiteral("Giriş"), false), Direction::Entry);
    EXPECT_EQ(classifyDirection(QStringLiteral("Çıkış"), false), Direction::Exit);
    EXPECT_EQ(classifyDirection(QStringLiteral("Giriş / Çıkış"), false), Direction::Toggle);
    EXPECT_EQ(classifyDirection(QStringLiteral("Giris / Çikis"), false), Direction::Other);
    EXPECT_EQ(classifyDirection(QStringLiteral("Giris / Çikis"), true), Direction::Toggle);
    EXPECT_EQ(classifyDirection(QString(), false), Direction::Empty);
    EXPECT_EQ(classifyDirection(QStringLiteral("Giris"), false), Direction::Other);
}
