/*
 * Checks how one person's punches become attendance figures for a day, in a daily report and in a
 * monthly one, on fixed dates and shift patterns. The figure functions are fed ready-made punches,
 * the punch functions must pick an entry or exit out of a movement list by date and time window,
 * and the row functions go the whole way from movement list to status, exit and figures. Small
 * builders at the top supply the movements, patterns and punches. Tests share only constant dates,
 * so each can run alone. Expected Turkish texts stand next to plain minute counts, so wording and
 * arithmetic are both pinned.
 */
#include "timekeeping/daycalc.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace daycalc;

namespace {

// The weekdays matter, not just the dates: the weekend and Sunday rules are chosen by them, so
// replacement dates must again be a Wednesday, a Saturday and a Sunday.
const QDate kWednesday(2026, 3, 4);
const QDate kSaturday(2026, 3, 7);
const QDate kSunday(2026, 3, 8);

// The length picks the format: "08:10" has five characters and is read as hours and minutes,
// "06:00:00" has eight and is read with seconds. Text that fits neither format gives an invalid
// QTime rather than an error.
QTime t(const char* hhmm) { return QTime::fromString(QString::fromLatin1(hhmm), QString::fromLatin1(hhmm).size() > 5 ? "hh:mm:ss" : "hh:mm"); }

// Only the entry time is set; the exit time keeps its default. The terminal goes through fromUtf8
// because its default name holds a non-ASCII letter that Latin-1 decoding would garble, which
// would make the terminal filter miss.
Movement in(const QDate& d, const char* time, const char* terminal = "Kapı 1", const char* door = "")
{
    Movement m;
    m.date = d;
    m.entry = true;
    m.entryTime = t(time);
    m.terminal = QString::fromUtf8(terminal);
    m.door = QString::fromUtf8(door);
    return m;
}

// Mirror of in(): the entry flag is cleared and only the exit time is filled, so a movement is
// either an entry or an exit, never both.
Movement out(const QDate& d, const char* time, const char* terminal = "Kapı 1")
{
    Movement m;
    m.date = d;
    m.entry = false;
    m.exitTime = t(time);
    m.terminal = QString::fromUtf8(terminal);
    return m;
}

// Tolerances, breaks, wage and the weekend mark stay at the defaults of Pattern. Tests copy this
// pattern and change one or two fields, so a value added here would shift the expected numbers of
// nearly all day-shift cases.
Pattern dayShift()
{
    Pattern p;
    p.name = "GÜNDÜZ";
    p.start = QTime(8, 0);
    p.end = QTime(16, 0);
    p.dayTurn = QTime(7, 0);
    return p;
}

// The end is earlier on the clock than the start, which makes this a shift across midnight: 22:00
// to 06:00 is 8 hours, and an exit has to carry the next-day flag to close it.
Pattern nightShift()
{
    Pattern p;
    p.name = "GECE";
    p.start = QTime(22, 0);
    p.end = QTime(6, 0);
    p.dayTurn = QTime(12, 0);
    return p;
}

// A null pointer stands for a missing punch and must be caught here, before t() would parse it;
// the result is a default Punch, whatever nextDay says.
Punch punch(const char* time, bool nextDay = false) { return time ? Punch{t(time), nextDay, {}} : Punch{}; }

QString u(const char* s) { return QString::fromUtf8(s); }

} // namespace

// The daily figures of one person's day: a table of the report's own examples and their
// boundaries. E and X are the chosen entry and exit (X may come from the next morning).
TEST(DailyFigures, TableOfDays)
{
    struct Case {
        const char* name;
        QDate day;
        // Empty means that no shift is planned: the stay is still measured, but there is nothing
        // to be late for, leave early from or work beyond.
        std::optional<Pattern> plan;
        const char* entry;
        const char* exit;
        bool exitNextDay;
        // Minutes of correction. With 5, an entry at 08:20 and an exit at 16:00 give 25 minutes
        // late instead of 20, and 465 minutes worked instead of 460.
        int ind;
        const char* overtime;
        const char* late;
        const char* early;
        const char* worked;
        // Empty when no stay could be measured, which differs from zero; the worked text is then
        // empty too.
        std::optional<int> minutes;
    };
    Pattern lateTol = dayShift();
    // A tolerance is a threshold, not a deduction: 08:10 is exactly 10 minutes late and still
    // forgiven, while 08:20 is written as the full 20 minutes.
    lateTol.lateTolerance = QTime(0, 10);
    Pattern earlyTol = dayShift();
    earlyTol.earlyTolerance = QTime(0, 10);
    Pattern withBreak = dayShift();
    withBreak.breakTotal = QTime(1, 0);
    Pattern breakAndTol = dayShift();
    breakAndTol.breakTotal = QTime(0, 30);
    // Unlike the other tolerances this one is subtracted. From 08:00 to 18:00 is 600 minutes; less
    // 30 break and 15 tolerance leaves 555 worked, and the 120 minutes past the end shrink to 75,
    // or 1 hour 15.
    breakAndTol.dailyTolerance = QTime(0, 15);
    Pattern overtimeTol = dayShift();
    // Again a threshold: leaving at 16:20 earns nothing, leaving at 16:40 earns all 40 minutes
    // since 16:00. The worked time counts the extra minutes in both cases.
    overtimeTol.overtimeTolerance = QTime(0, 30);
    Pattern weekend = dayShift();
    // On a Saturday or Sunday the mark turns the whole stay into overtime and drops lateness and
    // early leaving: 09:00 to 13:00 gives 4 hours of overtime, though the shift starts at 08:00.
    weekend.weekendOvertime = true;
    Pattern longBreak = dayShift();
    // A break longer than the stay drives the result below zero: 90 minutes less 180 is -90. The
    // text splits that into hours and minutes that both keep the sign, hence "-1 saat -30 dk".
    longBreak.breakTotal = QTime(3, 0);

    // Early arrival and late leaving add up: 07:30 to 17:00 gives 30 + 60 = 90 minutes of
    // overtime. Time missing at the end is set against early arrival, so 21:55 to 05:58 gives 5 -
    // 2 = 3 minutes of overtime, while the 2 minutes still appear as early leaving. An exit that
    // lies before the entry without the next-day flag, or in the same minute, closes no stay.
    const Case cases[] = {
        {"overtime with early arrival", kWednesday, dayShift(), "07:30", "17:00", false, 0,
         "1 saat 30 dk", "", "", "9 saat 30 dk", 570},
        {"late beyond the tolerance counts from the shift start", kWednesday, lateTol, "08:20", "16:00", false, 0,
         "", "0 saat 20 dk", "", "7 saat 40 dk", 460},
        {"late within the tolerance", kWednesday, lateTol, "08:10", "16:00", false, 0,
         "", "", "", "7 saat 50 dk", 470},
        {"break taken off the worked time", kWednesday, withBreak, "08:00", "16:00", false, 0,
         "", "", "", "7 saat 0 dk", 420},
        {"break and tolerance taken off overtime and worked time", kWednesday, breakAndTol, "08:00", "18:00", false, 0,
         "1 saat 15 dk", "", "", "9 saat 15 dk", 555},
        {"early leaving beyond the tolerance", kWednesday, earlyTol, "08:00", "15:30", false, 0,
         "", "", "0 saat 30 dk", "7 saat 30 dk", 450},
        {"early leaving within the tolerance", kWednesday, earlyTol, "08:00", "15:50", false, 0,
         "", "", "", "7 saat 50 dk", 470},
        {"exit within the overtime tolerance", kWednesday, overtimeTol, "08:00", "16:20", false, 0,
         "", "", "", "8 saat 20 dk", 500},
        {"exit past the overtime tolerance counts from the end", kWednesday, overtimeTol, "08:00", "16:40", false, 0,
         "0 saat 40 dk", "", "", "8 saat 40 dk", 520},
        {"minute correction added to the punches", kWednesday, lateTol, "08:20", "16:00", false, 5,
         "", "0 saat 25 dk", "", "7 saat 45 dk", 465},
        {"weekend rule: the whole stay is overtime", kSaturday, weekend, "09:00", "13:00", false, 0,
         "4 saat 0 dk", "", "", "4 saat 0 dk", 240},
        {"Sunday with the weekend rule", kSunday, weekend, "10:00", "12:30", false, 0,
         "2 saat 30 dk", "", "", "2 saat 30 dk", 150},
        {"Saturday without the weekend mark", kSaturday, dayShift(), "09:00", "13:00", false, 0,
         "", "1 saat 0 dk", "3 saat 0 dk", "4 saat 0 dk", 240},
        {"weekend mark on a weekday changes nothing", kWednesday, weekend, "09:00", "13:00", false, 0,
         "", "1 saat 0 dk", "3 saat 0 dk", "4 saat 0 dk", 240},
        {"whole-hour night stay", kWednesday, nightShift(), "22:00", "06:00", true, 0,
         "", "", "", "8 saat 0 dk", 480},
        {"night shift left five minutes early", kWednesday, nightShift(), "22:00", "05:55", true, 0,
         "", "", "0 saat 5 dk", "7 saat 55 dk", 475},
        {"night shift with early arrival", kWednesday, nightShift(), "21:55", "05:58", true, 0,
         "0 saat 3 dk", "", "0 saat 2 dk", "8 saat 3 dk", 483},
        {"night shift left on the same evening", kWednesday, nightShift(), "22:00", "23:30", false, 0,
         "", "", "6 saat 30 dk", "1 saat 30 dk", 90},
        {"day shift that stayed past midnight", kWednesday, dayShift(), "08:00", "01:00", true, 0,
         "9 saat 0 dk", "", "", "17 saat 0 dk", 1020},
        {"no plan: plain stay, no lateness", kWednesday, std::nullopt, "08:20", "17:00", false, 0,
         "", "", "", "8 saat 40 dk", 520},
        {"no exit: no worked time and no early leaving", kWednesday, dayShift(), "08:00", nullptr, false, 0,
         "", "", "", "", std::nullopt},
        {"exit without entry: overtime after the end only", kWednesday, dayShift(), nullptr, "17:00", false, 0,
         "1 saat 0 dk", "", "", "", std::nullopt},
        {"break longer than the stay is written negative", kWednesday, longBreak, "08:00", "09:30", false, 0,
         "", "", "6 saat 30 dk", "-1 saat -30 dk", -90},
        {"exit of the morning before a night entry closes no stay", kWednesday, nightShift(), "22:00", "06:30", false, 0,
         "", "", "", "", std::nullopt},
        {"same minute in and out writes no worked time", kWednesday, std::nullopt, "08:00", "08:00", false, 0,
         "", "", "", "", std::nullopt},
        {"weekend rule needs an entry: an exit alone is no stay", kSaturday, weekend, nullptr, "13:00", false, 0,
         "", "", "3 saat 0 dk", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message. The EXPECT macros don't stop the loop, so one
        // run reports every failing row.
        SCOPED_TRACE(c.name);
        const DailyFigures f = dailyFigures({c.day, punch(c.entry), punch(c.exit, c.exitNextDay), c.plan, c.ind});
        EXPECT_EQ(f.overtimeText, u(c.overtime));
        EXPECT_EQ(f.lateText, u(c.late));
        EXPECT_EQ(f.earlyText, u(c.early));
        EXPECT_EQ(f.workedText, u(c.worked));
        EXPECT_EQ(f.workedMinutes, c.minutes);
    }
}

TEST(DailyPunches, FirstEntryIsTheEarliestWhateverDoorOrTerminal)
{
    // The list is deliberately out of order, and the 07:00 entry of the day before would win if
    // the date were not checked. The earliest entry also comes from another terminal and door than
    // the rest.
    const std::vector<Movement> moves = {in(kWednesday, "08:10", "Kapı 1", "A"), in(kWednesday, "07:55", "Turnike", "B"),
                                         in(kWednesday, "12:30", "Kapı 1", "A"), in(kWednesday.addDays(-1), "07:00")};
    const Window w{QTime(6, 0), QTime(23, 59)};
    const Punch first = firstEntry(moves, kWednesday, w);
    EXPECT_EQ(first.time, QTime(7, 55));
    EXPECT_EQ(first.terminal, "Turnike");
    EXPECT_EQ(lastEntry(moves, kWednesday, w).time, QTime(12, 30));
    // A terminal filter keeps only that terminal's entries.
    EXPECT_EQ(firstEntry(moves, kWednesday, w, u("Kapı 1")).time, QTime(8, 10));
}

TEST(DailyPunches, EntryWindowOfTheScreenAndOfTheEmailBuild)
{
    const std::vector<Movement> moves = {in(kWednesday, "05:00"), in(kWednesday, "08:00")};
    DailyWindows screen;   // 06:00:00 - 23:59:00
    EXPECT_EQ(firstEntry(moves, kWednesday, screen.entry).time, QTime(8, 0));
    // The 05:00 entry lies before the screen's window opens but inside the one from
    // emailWindows(), so the same movements give a different first entry in each.
    EXPECT_EQ(firstEntry(moves, kWednesday, emailWindows().entry).time, QTime(5, 0));
}

TEST(DailyPunches, ExitWindowsOfTheDayAndTheNextMorning)
{
    struct Case {
        const char* name;
        std::vector<Movement> moves;
        const char* exit;
        bool nextDay;
    };
    // In these rows a next-morning exit inside its window beats a same-day exit, even a
    // later-looking one: 05:55 is chosen over 17:05. Among same-day exits the latest counts.
    const QDate next = kWednesday.addDays(1);
    const Case cases[] = {
        {"early-morning exit of the same day is outside the window", {out(kWednesday, "05:30")}, nullptr, false},
        {"latest exit of the day", {out(kWednesday, "12:00"), out(kWednesday, "17:05")}, "17:05", false},
        {"next-morning exit wins over the day's exits", {out(kWednesday, "17:05"), out(next, "05:55")}, "05:55", true},
        {"next-morning window ends at 06:00:00", {out(next, "06:00:00")}, "06:00:00", true},
        {"06:05 the next morning is outside the window", {out(next, "06:05")}, nullptr, false},
        {"midnight itself is not in the next-morning window", {out(next, "00:00:00")}, nullptr, false},
        {"exits after 23:59:00 are outside the day window", {out(kWednesday, "23:59:30")}, nullptr, false},
        {"entries are no exits", {in(kWednesday, "17:00")}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ends of a window belong to it: 06:00:00 is accepted the next morning. The window
        // starts one second after midnight, which keeps a 00:00:00 exit out, and the day window
        // stops at 23:59:00, so 23:59:30 is lost.
        const Punch x = dailyExit(c.moves, kWednesday, Window{QTime(6, 0), QTime(23, 59)}, Window{QTime(0, 0, 1), QTime(6, 0)});
        EXPECT_EQ(x.present(), c.exit != nullptr);
        // Time and flag are compared only when an exit is expected; c.exit is null otherwise and
        // must not reach t().
        if (c.exit) {
            EXPECT_EQ(x.time, t(c.exit));
            EXPECT_EQ(x.nextDay, c.nextDay);
        }
    }
}

TEST(DailyPunches, LunchTimesHaveTheirOwnWindows)
{
    const std::vector<Movement> moves = {in(kWednesday, "08:00"), out(kWednesday, "11:45"), out(kWednesday, "12:10"),
                                         out(kWednesday, "12:30"), in(kWednesday, "12:50"), in(kWednesday, "13:45"),
                                         out(kWednesday, "17:00")};
    // The 11:45 exit is too early for the window, and of the two exits inside it the earlier one,
    // 12:10, is taken. The day's first entry at 08:00 is likewise no lunch return.
    EXPECT_EQ(lunchLeave(moves, kWednesday), QTime(12, 10));
    EXPECT_EQ(lunchReturn(moves, kWednesday), QTime(12, 50));
    EXPECT_FALSE(lunchLeave({out(kWednesday, "13:41")}, kWednesday).isValid());
}

TEST(DailyRow, StatusLeaveInsideOutsideAndSalary)
{
    // The context is reused and changed step by step, so the order of the blocks matters: the
    // night plan set further down still applies in the leave case.
    DayContext ctx;
    ctx.day = kWednesday;
    ctx.plan = dayShift();
    const DailyWindows w;
    const QDate next = kWednesday.addDays(1);

    // Inside or outside follows from the last entry against the exit: the entry at 13:00 is later
    // than the exit at 12:00, so the person is back in.
    DailyRow r = dailyRow({in(kWednesday, "08:00"), out(kWednesday, "12:00"), in(kWednesday, "13:00")}, ctx, w);
    EXPECT_EQ(r.status, "Geldi");
    EXPECT_EQ(r.inside, u("İçeride"));
    EXPECT_EQ(r.lastEntry, QTime(13, 0));
    EXPECT_EQ(r.monthlyWage, 0.0);   // no salary row

    r = dailyRow({in(kWednesday, "08:00"), out(kWednesday, "17:00")}, ctx, w);
    EXPECT_EQ(r.inside, u("Dışarıda"));

    r = dailyRow({}, ctx, w);
    EXPECT_EQ(r.status, "Gelmedi");
    EXPECT_EQ(r.inside, u("Dışarıda"));   // both absent count as 00:00

    // A night worker who left the next morning is outside.
    ctx.plan = nightShift();
    // On the clock 22:00 is later than 05:55, so comparing bare times would report the person as
    // inside; the exit's next-day flag has to decide.
    r = dailyRow({in(kWednesday, "22:00"), out(next, "05:55")}, ctx, w);
    EXPECT_EQ(r.inside, u("Dışarıda"));
    EXPECT_EQ(r.figures.earlyText, "0 saat 5 dk");

    // Leave: the leave type's name replaces the status, also when the person came.
    ctx.leaveType = u("YILLIK IZIN");
    ctx.salary = SalaryRow{25000, 800, 150};
    r = dailyRow({in(kWednesday, "08:00")}, ctx, w);
    EXPECT_EQ(r.status, "YILLIK IZIN");
    EXPECT_EQ(r.monthlyWage, 25000.0);
}

TEST(DailyRow, NightEntryWithAnExitJustAfterTheShiftEndTakesThatExit)
{
    // 21:55 in, 06:05 out the next morning on a 22:00-06:00 pattern: the exit belongs to the night.
    DayContext ctx;
    ctx.day = kWednesday;
    ctx.plan = nightShift();
    // A next-morning window ending at 06:00:00, as in the exit table, would drop this 06:05 exit,
    // so the row must reach past the shift end for a night pattern.
    const DailyRow r = dailyRow({in(kWednesday, "21:55"), out(kWednesday.addDays(1), "06:05")}, ctx, DailyWindows{});
    EXPECT_EQ(r.exit.time, QTime(6, 5));
    EXPECT_TRUE(r.exit.nextDay);
    // 21:55 to midnight is 125 minutes and midnight to 06:05 is 365, together 490. Against the
    // planned 480 that leaves 10 minutes of overtime, 5 before the shift and 5 after it.
    EXPECT_EQ(r.figures.workedMinutes, 490);
    EXPECT_EQ(r.figures.workedText, "8 saat 10 dk");
    EXPECT_EQ(r.figures.overtimeText, "0 saat 10 dk");
    EXPECT_EQ(r.status, "Geldi");
}

// Night workers: the exit of the next morning belongs to the night it closes, up to the
// pattern's end plus the allowance and never past the next day's own first entry; the morning
// exit of the night before is never the day's exit. Daily and monthly alike.
TEST(NightWorkers, NextMorningExitBelongsToTheNightItCloses)
{
    Pattern night = nightShift();
    night.end = QTime(6, 30);
    const QDate d1 = kWednesday, d2 = d1.addDays(1), d3 = d1.addDays(2), d4 = d1.addDays(3);
    // On the second and third day the list holds an exit at 06:30 and an entry at 22:00 of the
    // same date. That exit closes the night before; taking it for the day's own would leave the
    // new night without a stay.
    const std::vector<Movement> threeNights = {in(d1, "22:00"), out(d2, "06:30"), in(d2, "22:00"),
                                               out(d3, "06:30"), in(d3, "22:00"), out(d4, "06:30")};
    struct Case {
        const char* name;
        Pattern plan;
        std::vector<Movement> moves;
        QDate day;
        std::optional<int> minutes;   // worked minutes, daily and monthly
        const char* exit;
        bool nextDay;
    };
    // Each night from 22:00 to 06:30 is 510 minutes. The 05:40 exit belongs to the stay that began
    // at 05:00 that same morning, so the day before keeps its 16:00 exit, or has none. An exit at
    // 10:31 comes 4 hours and 1 minute after the shift end, which is past the allowance.
    const Case cases[] = {
        {"entry 21:55, exit 06:05 the next morning", nightShift(), {in(d1, "21:55"), out(d2, "06:05")}, d1, 490, "06:05", true},
        {"22:00-06:30, night 1", night, threeNights, d1, 510, "06:30", true},
        {"22:00-06:30, night 2", night, threeNights, d2, 510, "06:30", true},
        {"22:00-06:30, night 3", night, threeNights, d3, 510, "06:30", true},
        {"day worker whose next day starts at 05:00 keeps the day's exit", dayShift(),
         {in(d1, "08:00"), out(d1, "16:00"), in(d2, "05:00"), out(d2, "05:40")}, d1, 480, "16:00", false},
        {"day worker without an exit does not get the next day's stay", dayShift(),
         {in(d1, "08:00"), in(d2, "05:00"), out(d2, "05:40")}, d1, std::nullopt, nullptr, false},
        {"night worker leaving past the allowance has no exit", night, {in(d1, "22:00"), out(d2, "10:31")}, d1,
         std::nullopt, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayContext ctx;
        ctx.day = c.day;
        ctx.plan = c.plan;
        const DailyRow daily = dailyRow(c.moves, ctx, DailyWindows{});
        const MonthlyRow monthly = monthlyRow(c.moves, ctx, Window{QTime(6, 0), QTime(23, 59)});
        // Both reports go through the same checks. The tuple deduces its first member as a plain
        // const char pointer, so the two entries have one type although the names differ in
        // length; the list in braces needs that.
        for (const auto& [report, exit, minutes] :
             {std::tuple{"daily", daily.exit, daily.figures.workedMinutes},
              std::tuple{"monthly", monthly.exit, monthly.figures.workedMinutes}}) {
            SCOPED_TRACE(report);
            EXPECT_EQ(exit.present(), c.exit != nullptr);
            if (c.exit) {
                EXPECT_EQ(exit.time, t(c.exit));
                EXPECT_EQ(exit.nextDay, c.nextDay);
            }
            EXPECT_EQ(minutes, c.minutes);
        }
    }
}

// The monthly figures: overtime after the shift end only, the plain stay, the Sunday rule and
// the day's pay from the month's salary row.
TEST(MonthlyFigures, TableOfDaysWithPay)
{
    struct Case {
        const char* name;
        QDate day;
        std::optional<Pattern> plan;
        std::optional<SalaryRow> salary;
        const char* entry;
        const char* exit;
        bool exitNextDay;
        const char* overtime;
        const char* late;
        const char* worked;
        std::optional<int> minutes;
        double rate, pay;
        // Both stay empty without a plan. A shift with its own wage fills only the first; a shift
        // without one takes the day's wage from the salary row, and then both hold it, 400 in this
        // table.
        std::optional<double> shiftWage, dayWage;
    };
    Pattern paid = dayShift();
    paid.overtimeTolerance = QTime(0, 0);
    paid.wage = 50;
    Pattern unpaid = dayShift();
    Pattern withBreak = dayShift();
    // Set to show a difference from the daily figures: 07:00 to 16:00 stays 540 minutes here, with
    // neither the hour's break taken off nor the early hour counted as overtime.
    withBreak.breakTotal = QTime(1, 0);
    withBreak.lateTolerance = QTime(0, 10);
    Pattern night = nightShift();
    // Of these values the table sees the second as the day's wage and the third as the hourly
    // overtime rate.
    const SalaryRow salary{30000, 400, 20};

    // Overtime is paid by the hour: 90 minutes at 20 make 30, and 30 minutes at 20 make 10. The
    // shift wage of 50 shows up as the rate only on a day without overtime. Without a salary row
    // rate and pay are 0 even with 90 minutes of overtime, but the shift wage stays. Sunday
    // overtime without a plan is written as time and pays 0.
    const Case cases[] = {
        {"overtime paid at the first overtime rate whatever the shift wage", kWednesday, paid, salary, "08:00", "17:30", false,
         "1 saat 30 dk", "", "9 saat 30 dk", 570, 20, 30, 50.0, std::nullopt},
        {"a day without overtime keeps the shift wage as rate", kWednesday, paid, salary, "08:00", "16:00", false,
         "", "", "8 saat 0 dk", 480, 50, 0, 50.0, std::nullopt},
        {"a shift without wage pays the day's wage", kWednesday, unpaid, salary, "08:00", "16:00", false,
         "", "", "8 saat 0 dk", 480, 20, 0, 400.0, 400.0},
        {"no early-arrival overtime, break not taken off", kWednesday, withBreak, salary, "07:00", "16:00", false,
         "", "", "9 saat 0 dk", 540, 20, 0, 400.0, 400.0},
        {"lateness as in the daily report", kWednesday, withBreak, salary, "08:25", "16:00", false,
         "", "0 saat 25 dk", "7 saat 35 dk", 455, 20, 0, 400.0, 400.0},
        {"no plan: no lateness, worked time still written", kWednesday, std::nullopt, salary, "09:00", "16:00", false,
         "", "", "7 saat 0 dk", 420, 20, 0, std::nullopt, std::nullopt},
        {"Sunday without plan: the stay is overtime, not paid", kSunday, std::nullopt, salary, "10:00", "14:00", false,
         "4 saat 0 dk", "", "4 saat 0 dk", 240, 20, 0, std::nullopt, std::nullopt},
        {"night stay with the next morning's exit", kWednesday, night, salary, "22:00", "06:30", true,
         "0 saat 30 dk", "", "8 saat 30 dk", 510, 20, 10, 400.0, 400.0},
        {"no salary row: everything 0", kWednesday, paid, std::nullopt, "08:00", "17:30", false,
         "1 saat 30 dk", "", "9 saat 30 dk", 570, 0, 0, 50.0, std::nullopt},
        {"Sunday rule needs an entry: an exit alone is no stay", kSunday, std::nullopt, salary, nullptr, "17:00", false,
         "", "", "", std::nullopt, 20, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MonthlyFigures f = monthlyFigures({c.day, punch(c.entry), punch(c.exit, c.exitNextDay), c.plan, 0}, c.salary);
        EXPECT_EQ(f.overtimeText, u(c.overtime));
        EXPECT_EQ(f.lateText, u(c.late));
        EXPECT_EQ(f.workedText, u(c.worked));
        EXPECT_EQ(f.workedMinutes, c.minutes);
        EXPECT_DOUBLE_EQ(f.overtimeRate, c.rate);
        EXPECT_DOUBLE_EQ(f.overtimePay, c.pay);
        // Comparing the optionals themselves keeps an absent wage apart from a wage of 0.
        EXPECT_EQ(f.shiftWage, c.shiftWage);
        EXPECT_EQ(f.dayWage, c.dayWage);
    }
}

TEST(MonthlyRow, NextMorningExitOnlyForADayWithoutItsOwnExit)
{
    DayContext ctx;
    ctx.day = kWednesday;
    ctx.plan = nightShift();
    const Window w{QTime(6, 0), QTime(23, 59)};
    const QDate next = kWednesday.addDays(1);

    MonthlyRow r = monthlyRow({in(kWednesday, "22:00"), out(next, "06:30")}, ctx, w);
    EXPECT_EQ(r.exit.time, QTime(6, 30));
    EXPECT_TRUE(r.exit.nextDay);
    EXPECT_EQ(r.figures.workedText, "8 saat 30 dk");

    // The day has an exit of its own after the entry, so 23:00 stands and the next morning is
    // ignored. This is the reverse of dailyExit(), where the next morning wins.
    r = monthlyRow({in(kWednesday, "08:00"), out(kWednesday, "23:00"), out(next, "06:30")}, ctx, w);
    EXPECT_EQ(r.exit.time, QTime(23, 0));
    EXPECT_FALSE(r.exit.nextDay);

    // Without an entry the next morning is not looked at.
    r = monthlyRow({out(next, "06:30")}, ctx, w);
    EXPECT_FALSE(r.exit.present());

    // The next-morning window runs to 07:00:00 and takes the earliest exit.
    r = monthlyRow({in(kWednesday, "22:00"), out(next, "06:50"), out(next, "06:40"), out(next, "07:01")}, ctx, w);
    EXPECT_EQ(r.exit.time, QTime(6, 40));
}

TEST(MonthlyRow, ChartMarksAndCounts)
{
    struct Case {
        const char* name;
        bool came;
        bool leave;
        const char* mark;
        const char* status;
    } cases[] = {
        {"came", true, false, "G", "Geldi"},
        {"absent", false, false, "Y", "Gelmedi"},
        {"on leave and came", true, true, "İ", "İzinli - YILLIK IZIN"},
        {"on leave", false, true, "İ", "İzinli - YILLIK IZIN"},
    };
    // Lives outside the loop because it gathers all rows; the totals are checked after the last
    // one.
    ChartCounts counts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayContext ctx;
        ctx.day = kWednesday;
        // Leave decides mark and status whether or not the person came. The monthly status puts a
        // prefix before the leave type's name, while the daily row shows the name alone.
        if (c.leave) ctx.leaveType = u("YILLIK IZIN");
        std::vector<Movement> moves;
        if (c.came) moves.push_back(in(kWednesday, "08:00"));
        const MonthlyRow r = monthlyRow(moves, ctx, Window{QTime(6, 0), QTime(23, 59)});
        EXPECT_EQ(r.mark, u(c.mark));
        EXPECT_EQ(r.status, u(c.status));
        // No plan is set in this test, so each row must show the text for an undefined shift.
        EXPECT_EQ(r.shiftName, u("Vardiya Tanımsız"));
        counts.add(r);
    }
    // A leave day counts as leave and also as came or as absent.
    EXPECT_EQ(counts.came, 2);
    EXPECT_EQ(counts.absent, 2);
    EXPECT_EQ(counts.leave, 2);
}
