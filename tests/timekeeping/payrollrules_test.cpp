/*
 * Checks the payroll arithmetic on plain values, without a database: rounding, the hours and pay
 * of a day, the month's required hours, and overtime after a tolerance. A weekly schedule leads to
 * a month frame, and the frame together with the day times leads to the pay. The wages are chosen
 * so that an hour or an overtime minute is worth a round amount and the expected sums can be
 * worked out by hand.
 */
#include "timekeeping/payrollrules.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {
const QDate kMonday(2024, 4, 1);

// Monday to Saturday, 09:00 to 18:00. Sunday has no entry, which makes it an unscheduled day. The
// keys are the Turkish day names, so their spelling has to match what the schedule lookup uses.
WeekSchedule nineHourWeek()
{
    WeekSchedule w;
    for (const char* d : {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"})
        w.insert(QString::fromUtf8(d), {QTime(9, 0), QTime(18, 0), QTime(0, 0), 60});
    return w;
}

Move exitAt(const QDate& d, QTime t)
{
    Move m;
    m.date = d;
    m.exitTime = t;
    m.time = t;
    return m;
}
} // namespace

TEST(PayrollRules, RoundingIsHalfUp)
{
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {{2.5, 0, 3}, {2.49, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {1.00005, 4, 1.0001}, {2.675, 2, 2.68}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(roundHalfUp(c.value, c.decimals), c.expected) << c.value;
}

TEST(PayrollRules, ADayLongerThanTheAverageScheduledDayCountsItsScheduledLength)
{
    const WeekSchedule week = nineHourWeek();
    const MonthFrame frame = monthFrame(week, kMonday);
    // April 2024 has 30 days and four Sundays, which leaves 26 scheduled days of 9 hours, or 234.
    ASSERT_DOUBLE_EQ(frame.requiredHours, 234);
    ASSERT_EQ(frame.scheduledDays, 26);
    struct Case {
        const char* what;
        QTime in, out;
        double hours;
        // Only time after the scheduled end of 18:00 counts: leaving at 18:05 gives 5, and coming
        // an hour early gives nothing.
        qint64 overtime;
    } cases[] = {
        {"09:45 of work counts 9.75 hours", QTime(8, 0), QTime(17, 45), 9.75, 0},
        {"10:05 of work counts the scheduled 9", QTime(8, 0), QTime(18, 5), 9, 5},
        {"an entry without an exit counts the entry time of day", QTime(7, 30), QTime(), 7.5, 0},
        {"nothing counts nothing", QTime(), QTime(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QHash<qint64, DayTimes> days;
        days.insert(kMonday.toJulianDay(), {c.in, c.out});
        const TimesheetSummary s = timesheetSummary(week, frame, days, kMonday, kMonday, 23400);
        EXPECT_DOUBLE_EQ(s.workedHours, c.hours);
        EXPECT_EQ(s.overtimeMinutes, c.overtime);
        // An hour is worth 23400 / 234 = 100 and an overtime minute 1, so the second case pays 900
        // + 5 = 905.
        EXPECT_DOUBLE_EQ(s.toPay, roundHalfUp(23400 * c.hours / 234 + c.overtime, 4));
    }
}

TEST(PayrollRules, TheFrameIsOfTheStartDatesMonthAndAWindowAsLong)
{
    const WeekSchedule week = nineHourWeek();
    // 15 April to 14 May: R still counts April (26 days), the window 30 days from the 15th.
    const MonthFrame f = monthFrame(week, QDate(2024, 4, 15));
    EXPECT_DOUBLE_EQ(f.requiredHours, 234);
    EXPECT_EQ(f.scheduledDays, 26);
    EXPECT_EQ(frameFault(f, true), FrameFault::None);
    // An empty schedule has no hours to divide a wage by, so it is reported as a fault.
    EXPECT_EQ(frameFault(monthFrame({}, kMonday), false), FrameFault::NoRequiredHours);
    const ScheduleDay* monday = scheduleOf(week, kMonday);
    ASSERT_NE(monday, nullptr);
    EXPECT_EQ(overtimeMinutes(monday, {QTime(9, 0), QTime()}, true), 0) << "no exit, no overtime in the detail";
    EXPECT_EQ(overtimeMinutes(nullptr, {QTime(), QTime(12, 0)}, false), 720) << "an unscheduled day's whole exit";
}

TEST(PayrollRules, OvertimeBelowTheToleranceLowersTheTotalButNeverBelowZero)
{
    const QDate d(2024, 3, 4);
    struct Case {
        const char* what;
        std::vector<Move> moves;
        qint64 minutes;
        double toPay;
    } cases[] = {
        {"40 and 5 minutes", {exitAt(d, QTime(18, 40)), exitAt(d.addDays(1), QTime(18, 5))}, 15, 3000 - 500 + 15},
        {"the latest exit of a day counts", {exitAt(d, QTime(18, 20)), exitAt(d, QTime(18, 40))}, 25, 3000 - 500 + 25},
        {"one 5-minute day", {exitAt(d, QTime(18, 5))}, 0, 2500},
        {"seconds round half up", {exitAt(d, QTime(18, 30, 30))}, 16, 3000 - 500 + 16},
        {"outside the range", {exitAt(d.addMonths(1), QTime(20, 0))}, 0, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OvertimePay p = overtimePay(c.moves, QDate(2024, 3, 1), QDate(2024, 3, 31), QTime(18, 0), 15, 3000, 60, 500);
        EXPECT_EQ(p.minutes, c.minutes);
        EXPECT_DOUBLE_EQ(p.overtimePay, double(c.minutes));
        EXPECT_DOUBLE_EQ(p.toPay, c.toPay);
    }
}
