#include "data/timeutil.h"

#include <gtest/gtest.h>

using namespace timeutil;

TEST(TimeUtil, TimesOfDayAreMillisecondsSinceMidnight)
{
    EXPECT_EQ(msecsOfDay(QTime(0, 0)), 0);
    EXPECT_EQ(msecsOfDay(QTime(8, 30, 15, 250)), 8 * 3600000 + 30 * 60000 + 15000 + 250);
    EXPECT_EQ(msecsOfDayToSecond(QTime(8, 30, 15, 250)), 8 * 3600000 + 30 * 60000 + 15000);
    EXPECT_EQ(msecsOfDay(QTime()), -1);
    EXPECT_EQ(timeOfMsecs(9 * 3600000), QTime(9, 0));
    EXPECT_EQ(timeOfMsecs(25 * 3600000LL), QTime(1, 0));
    EXPECT_EQ(timeOfMsecs(-3600000), QTime(23, 0));
    EXPECT_EQ(durationMinutes(QTime(0, 15)), 15);
    EXPECT_EQ(durationMinutes(QTime(1, 30, 59)), 90);
    EXPECT_EQ(durationMinutes(QTime()), 0);
}

TEST(TimeUtil, DurationTextsDropSecondsAndKeepTheirSpacing)
{
    struct Case {
        qint64 msecs;
        const char* report;
        const char* rollCall;
        const char* shift;
    } cases[] = {
        {0, "0 saat 0 dk", "0 saat  0 dk", "0 Saat 0 Dakika"},
        {90 * 60000, "1 saat 30 dk", "1 saat  30 dk", "1 Saat 30 Dakika"},
        {65 * 60000 + 59999, "1 saat 5 dk", "1 saat  5 dk", "1 Saat 5 Dakika"},
        {59999, "0 saat 0 dk", "0 saat  0 dk", "0 Saat 0 Dakika"},
        {27 * 3600000LL, "27 saat 0 dk", "27 saat  0 dk", "27 Saat 0 Dakika"},
        {-90 * 60000, "-1 saat -30 dk", "-1 saat  -30 dk", "-1 Saat -30 Dakika"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msecs);
        EXPECT_EQ(durationText(c.msecs), QString::fromUtf8(c.report));
        EXPECT_EQ(durationTextWide(c.msecs), QString::fromUtf8(c.rollCall));
        EXPECT_EQ(hoursMinutesText(c.msecs), QString::fromUtf8(c.shift));
    }
}

TEST(TimeUtil, ShiftLengthOnlyWhenEndIsAfterStart)
{
    struct Case {
        QTime start, end;
        const char* text;
    } cases[] = {
        {QTime(8, 0), QTime(16, 0), "8 Saat 0 Dakika"},
        {QTime(9, 0), QTime(13, 45), "4 Saat 45 Dakika"},
        {QTime(23, 59), QTime(8, 0), ""}, // night pattern: the caller keeps its text
        {QTime(8, 0), QTime(8, 0), ""},
        {QTime(), QTime(16, 0), ""},
        {QTime(8, 0), QTime(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString().toStdString() + "-" + c.end.toString().toStdString());
        EXPECT_EQ(shiftLengthText(c.start, c.end), QString::fromUtf8(c.text));
    }
}

TEST(TimeUtil, WeekdaysStartOnSunday)
{
    // 2026-12-27 is a Sunday.
    const char* names[] = {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"};
    for (int i = 0; i < 7; ++i) {
        const QDate d = QDate(2026, 12, 27).addDays(i);
        EXPECT_EQ(weekdayNumber(d), i + 1);
        EXPECT_EQ(weekdayName(d), QString::fromUtf8(names[i]));
        EXPECT_EQ(weekdayName(i + 1), QString::fromUtf8(names[i]));
    }
    EXPECT_EQ(weekdayName(0), QString());
    EXPECT_EQ(weekdayName(8), QString());
    EXPECT_EQ(weekdayNumber(QDate()), 0);
}

TEST(TimeUtil, MonthNamesAndSalaryKeys)
{
    const char* keys[] = {"Ocak", "Subat", "Mart", "Nisan", "Mayis", "Haziran",
                          "Temmuz", "Agustos", "Eylül", "Ekim", "Kasim", "Aralik"};
    const char* names[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                           "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(salaryMonthKey(m), QString::fromUtf8(keys[m - 1]));
        EXPECT_EQ(monthName(m), QString::fromUtf8(names[m - 1]));
        EXPECT_EQ(salaryMonthOfKey(QString::fromUtf8(keys[m - 1])), m);
    }
    EXPECT_EQ(salaryMonthKey(0), QString());
    EXPECT_EQ(salaryMonthKey(13), QString());
    EXPECT_EQ(monthName(13), QString());
    EXPECT_EQ(salaryMonthOfKey(QStringLiteral("Şubat")), 0);
}

TEST(TimeUtil, DaysOfRangeIncludeBothEnds)
{
    const QDate first(2026, 2, 27);
    EXPECT_EQ(dayCount(first, first), 1);
    EXPECT_EQ(dayCount(first, QDate(2026, 3, 2)), 4);
    EXPECT_EQ(dayCount(first, first.addDays(-1)), 0);
    EXPECT_EQ(dayCount(QDate(), first), 0);
    const QList<QDate> days = daysOfRange(first, QDate(2026, 3, 2));
    ASSERT_EQ(days.size(), 4);
    EXPECT_EQ(days.front(), first);
    EXPECT_EQ(days[2], QDate(2026, 3, 1));
    EXPECT_EQ(days.back(), QDate(2026, 3, 2));
    EXPECT_TRUE(daysOfRange(first, first.addDays(-3)).isEmpty());
}
