/*
 * Works out a person's attendance for one day from the recorded movements: which entry and exit
 * belong to the day, and the lateness, early leaving, overtime and worked time that follow.
 * dailyRow and monthlyRow drive the work: they pick the entry first, use it to choose the exit,
 * and pass both with the plan to dailyFigures or monthlyFigures. Times are compared as
 * milliseconds from the midnight that starts the day, so a next-morning exit lies beyond msPerDay.
 * The functions keep no state between calls; everything they need comes in as arguments.
 */
#include "daycalc.h"

#include "data/timeutil.h"

#include <algorithm>

namespace daycalc {

// A negative result, standing for no usable time, becomes 0. Callers that must tell an absent time
// from midnight have to test the QTime first.
qint64 msOf(const QTime& t)
{
    const int ms = timeutil::msecsOfDayToSecond(t);
    return ms < 0 ? 0 : ms;
}

// An exit at 02:00 on the next morning gives 93,600,000, which is later than any time of the day
// itself. An absent punch gives 0.
qint64 Punch::ms() const
{
    if (!present()) return 0;
    return msOf(time) + (nextDay ? msPerDay : 0);
}

// For 22:00-06:00 the result is 108,000,000, that is 30 hours after the day's midnight. An end
// equal to the start also moves to the next day, so 08:00-08:00 lasts 24 hours.
qint64 patternEndMs(const Pattern& p)
{
    const qint64 end = msOf(p.end);
    // A night pattern (22:00-06:00) ends on the next morning.
    if (p.end.isValid() && p.start.isValid() && end <= msOf(p.start)) return end + msPerDay;
    return end;
}

// Both ends are included. An invalid upper end marks an empty window, which nextMorningWindow
// relies on; an invalid lower end counts as midnight.
bool Window::contains(const QTime& t) const
{
    if (!t.isValid() || !to.isValid()) return false;
    const qint64 v = msOf(t);
    return v >= msOf(from) && v <= msOf(to);
}

namespace {

// An empty terminal name means that any terminal will do.
bool terminalMatches(const Movement& m, const QString& terminal)
{
    return terminal.isEmpty() || m.terminal == terminal;
}

bool isEntryOf(const Movement& m, const QDate& day, const Window& w, const QString& terminal)
{
    return m.entry && m.date == day && w.contains(m.entryTime) && terminalMatches(m, terminal);
}

QString durationOrEmpty(qint64 ms) { return ms > 0 ? timeutil::durationText(ms) : QString(); }

// Whole minutes of a duration as hours × 60 + minutes (seconds dropped, sign kept).
int wholeMinutes(qint64 ms) { return int(ms / 3600000 * 60 + (ms % 3600000) / 60000); }

const Window kNextMorningDaily{QTime(0, 0, 1), QTime(6, 0)};
const Window kNextMorningMonthly{QTime(0, 0), QTime(7, 0)};

} // namespace

// Scans the whole list, so the movements need not be sorted. Of two entries at the same time the
// one listed first is kept, and with it its terminal.
Punch firstEntry(const std::vector<Movement>& moves, const QDate& day, const Window& w, const QString& terminal)
{
    Punch p;
    for (const Movement& m : moves) {
        if (!isEntryOf(m, day, w, terminal)) continue;
        if (!p.present() || m.entryTime < p.time) p = {m.entryTime, false, m.terminal};
    }
    return p;
}

Punch lastEntry(const std::vector<Movement>& moves, const QDate& day, const Window& w, const QString& terminal)
{
    Punch p;
    for (const Movement& m : moves) {
        if (!isEntryOf(m, day, w, terminal)) continue;
        if (!p.present() || m.entryTime > p.time) p = {m.entryTime, false, m.terminal};
    }
    return p;
}

// An exit of the day before the day's entry belongs to the night before.
static bool closesTheNightBefore(const QTime& exit, const QTime& dayEntry)
{
    return dayEntry.isValid() && msOf(exit) < msOf(dayEntry);
}

// Sets how late on the next morning an exit may still belong to this day. The base window is first
// widened for a night plan and then cut back by the next day's first entry; the other order would
// let the widening undo the cut.
Window nextMorningWindow(const Window& base, const std::optional<Pattern>& plan, const std::vector<Movement>& moves,
                         const QDate& day)
{
    Window w = base;
    if (plan && patternEndMs(*plan) > msPerDay) {
        // The plan's end is turned back into a time of the next day, the allowance is added, and
        // the result is held to 23:59:59 so that it remains a valid QTime.
        const qint64 bound = std::min<qint64>(patternEndMs(*plan) - msPerDay + kNightExitAllowanceMs, msPerDay - 1000);
        if (bound > msOf(w.to)) w.to = QTime::fromMSecsSinceStartOfDay(int(bound));
    }
    // Looks at the entries of every terminal, since coming in again anywhere starts the next day's
    // stay.
    const Punch nextEntry = firstEntry(moves, day.addDays(1), Window{QTime(0, 0), QTime(23, 59, 59)});
    if (nextEntry.present() && msOf(nextEntry.time) <= msOf(w.to)) {
        // With a window up to 07:00 and a next entry at 06:30:00, the window now ends at 06:29:59,
        // and later exits are left to the next day.
        const qint64 before = msOf(nextEntry.time) - 1000;
        // An empty window when the next day's first entry comes before the window opens.
        w.to = before < msOf(w.from) ? QTime() : QTime::fromMSecsSinceStartOfDay(int(before));
    }
    return w;
}

// Returns the latest exit among those of the day and those of the next morning. ms() places a
// next-morning exit after each same-day one, so 02:00 wins over 18:00 the evening before.
Punch dailyExit(const std::vector<Movement>& moves, const QDate& day, const Window& sameDay,
                const Window& nextMorning, const QString& terminal, const QTime& dayEntry)
{
    Punch p;
    const QDate next = day.addDays(1);
    for (const Movement& m : moves) {
        if (!m.exitTime.isValid() || !terminalMatches(m, terminal)) continue;
        Punch c;
        if (m.date == day && sameDay.contains(m.exitTime) && !closesTheNightBefore(m.exitTime, dayEntry))
            c = {m.exitTime, false, m.terminal};
        else if (m.date == next && nextMorning.contains(m.exitTime)) c = {m.exitTime, true, m.terminal};
        else continue;
        // With equal times the later one in the list replaces the earlier, unlike in firstEntry
        // and lastEntry.
        if (!p.present() || c.ms() >= p.ms()) p = c;
    }
    return p;
}

// Takes the day's last exit in the window. Only when there is none, and the person came in, does
// it turn to the next morning, where the earliest exit counts.
Punch monthlyExit(const std::vector<Movement>& moves, const QDate& day, const Window& w,
                  const Window& nextMorning, bool cameIn, const QTime& dayEntry)
{
    Punch p;
    for (const Movement& m : moves) {
        if (m.date != day || !w.contains(m.exitTime) || closesTheNightBefore(m.exitTime, dayEntry)) continue;
        if (!p.present() || m.exitTime > p.time) p = {m.exitTime, false, m.terminal};
    }
    if (p.present() || !cameIn) return p;
    // A night worker's exit of the next morning, used only for a day without an exit.
    const QDate next = day.addDays(1);
    for (const Movement& m : moves) {
        if (m.date != next || !nextMorning.contains(m.exitTime)) continue;
        if (!p.present() || m.exitTime < p.time) p = {m.exitTime, true, m.terminal};
    }
    return p;
}

// The earliest exit between 11:50 and 13:40, or an invalid time if there is none. No terminal
// filter applies to the lunch times.
QTime lunchLeave(const std::vector<Movement>& moves, const QDate& day)
{
    const Window w{QTime(11, 50), QTime(13, 40)};
    QTime best;
    for (const Movement& m : moves)
        if (!m.entry && m.date == day && w.contains(m.exitTime) && (!best.isValid() || m.exitTime < best))
            best = m.exitTime;
    return best;
}

// The latest entry time between 12:00 and 13:40, so of several returns the last one counts.
QTime lunchReturn(const std::vector<Movement>& moves, const QDate& day)
{
    const Window w{QTime(12, 0), QTime(13, 40)};
    QTime best;
    for (const Movement& m : moves)
        if (m.date == day && w.contains(m.entryTime) && (!best.isValid() || m.entryTime > best))
            best = m.entryTime;
    return best;
}

namespace {

// A pattern in milliseconds: start and end are positions counted from the day's midnight, the end
// possibly on the next day, and the other fields are lengths. An unset tolerance or break becomes
// 0.
struct PlanMs {
    qint64 start, end, late, early, overtime, breakTotal, tolerance;
};

PlanMs planMs(const Pattern& p)
{
    return {msOf(p.start), patternEndMs(p), msOf(p.lateTolerance), msOf(p.earlyTolerance),
            msOf(p.overtimeTolerance), msOf(p.breakTotal), msOf(p.dailyTolerance)};
}

bool isSunday(const QDate& d) { return timeutil::weekdayNumber(d) == 1; }
bool isSaturday(const QDate& d) { return timeutil::weekdayNumber(d) == 7; }

// Lateness from the shift start (not from the end of the tolerance) and early leaving; the
// same in both reports.
void lateAndEarly(bool hasE, qint64 E, bool hasX, qint64 X, qint64 ind, const PlanMs& p,
                  QString& lateText, QString& earlyText)
{
    // The tolerance decides whether there is lateness, the correction only changes its amount.
    // With a start at 08:00, 10 minutes of tolerance and a correction of 5, an entry at 08:10
    // gives nothing and one at 08:15 gives 20 minutes.
    if (hasE && E > p.start + p.late) lateText = durationOrEmpty(E + ind - p.start);
    // With an end at 17:00, a tolerance of 10 minutes and a correction of 5, an exit at 16:40
    // gives 15 minutes.
    if (hasX && X < p.end - p.early) earlyText = durationOrEmpty(p.end - (X + ind));
}

} // namespace

// Computes the plan's figures first, then the worked time, and the weekend rule last because it
// overrides what the plan gave. Figures that do not apply keep their defaults.
DailyFigures dailyFigures(const DailyInput& in)
{
    DailyFigures f;
    const qint64 ind = qint64(in.minuteCorrection) * 60000;
    const bool hasE = in.entry.present();
    // An exit earlier than the day's first entry closes no stay of this day (the exit of the
    // morning before a night shift's entry): it is not set against the plan or the entry.
    const bool hasX = in.exit.present() && (!hasE || in.exit.ms() >= in.entry.ms());
    const qint64 E = in.entry.ms(), X = hasX ? in.exit.ms() : 0;   // 0 when absent

    if (in.plan) {
        const PlanMs p = planMs(*in.plan);
        if ((hasX && X > p.end + p.overtime) || E < p.start) {
            // For 08:00-17:00 with a 15 minute break, no daily tolerance and no correction, a stay
            // from 07:30 to 18:00 gives 60 - 15 + 30 = 75 minutes. Leaving early eats up an early
            // arrival: 07:30 to 16:00 comes out negative and gives no overtime.
            qint64 ot = X - (p.end + ind) - p.tolerance - p.breakTotal;
            // Early arrival counts as overtime.
            if (hasE && E < p.start) ot += p.start - (E + ind);
            if (ot > 0) {
                f.overtimeText = timeutil::durationText(ot);
                f.overtimeMs = ot;
            }
        }
        lateAndEarly(hasE, E, hasX, X, ind, p, f.lateText, f.earlyText);
    }

    if (hasE && hasX) {
        const qint64 v = X + ind;
        if (v > E) {
            qint64 w = v - E;
            if (in.plan) {
                const PlanMs p = planMs(*in.plan);
                // The worked time is net of break and daily tolerance: 08:00 to 17:00 with a 60
                // minute break gives 480 minutes. monthlyFigures does not make this deduction.
                w -= p.breakTotal + p.tolerance;
            }
            f.workedText = timeutil::durationText(w);
            f.workedMinutes = wholeMinutes(w);
        }
    }

    // On a weekend a pattern marked "Mesai Olarak Hesapla" counts the whole stay as overtime.
    if (in.plan && in.plan->weekendOvertime && (isSunday(in.day) || isSaturday(in.day)) && hasE && hasX) {
        const qint64 z = X - (E + ind);
        if (z > 0) {
            // Replaces the plan's overtime instead of adding to it, with no break deducted.
            // Lateness and early leaving are cleared because the day is no longer measured against
            // the shift.
            f.overtimeText = timeutil::durationText(z);
            f.overtimeMs = z;
            f.lateText.clear();
            f.earlyText.clear();
        }
    }
    return f;
}

MonthlyFigures monthlyFigures(const DailyInput& in, const std::optional<SalaryRow>& salary)
{
    MonthlyFigures f;
    // Without a salary row the defaults of SalaryRow stand in, so the code below needs no further
    // check.
    const SalaryRow r = salary.value_or(SalaryRow{});
    const qint64 ind = qint64(in.minuteCorrection) * 60000;
    const bool hasE = in.entry.present();
    const bool hasX = in.exit.present() && (!hasE || in.exit.ms() >= in.entry.ms());
    const qint64 E = in.entry.ms(), X = hasX ? in.exit.ms() : 0;

    // A positive plan wage is the rate to start with; it gives way to the salary row's rate as
    // soon as overtime is found.
    f.overtimeRate = in.plan && in.plan->wage > 0 ? in.plan->wage : r.overtimeRate1;
    f.overtimePay = 0;

    if (in.plan) {
        const PlanMs p = planMs(*in.plan);
        if ((hasX && X > p.end + p.overtime) || X < E) {
            qint64 ot = 0;
            if (0 < X && X < p.end + ind) ot = (X + ind) - p.end;
            else if (p.end + ind < X) ot = X - (p.end + ind);
            if (ot > 0) {
                f.overtimeText = timeutil::durationText(ot);
                f.overtimeMs = ot;
                // Overtime is paid at the salary row's first overtime rate.
                f.overtimeRate = r.overtimeRate1;
                // Paid by whole minutes with seconds dropped: 90 minutes at a rate of 20 give 30.
                f.overtimePay = double(wholeMinutes(ot)) / 60.0 * r.overtimeRate1;
            }
        }
        lateAndEarly(hasE, E, hasX, X, ind, p, f.lateText, f.earlyText);
        f.shiftWage = in.plan->wage;
        // A plan without a wage of its own falls back to the salary row's daily wage. Only in this
        // case is dayWage set here.
        if (in.plan->wage == 0) {
            f.shiftWage = r.dailyWage;
            f.dayWage = r.dailyWage;
        }
    }

    if (hasE && hasX) {
        const qint64 v = X + ind;
        if (v > E) {
            f.workedText = timeutil::durationText(v - E);
            f.workedMinutes = wholeMinutes(v - E);
        }
    }

    // On a Sunday the whole stay is overtime, whatever the plan (the pay stays as it is).
    if (isSunday(in.day) && hasE && hasX) {
        const qint64 z = X - (E + ind);
        if (z > 0) {
            f.overtimeText = timeutil::durationText(z);
            f.lateText.clear();
            f.earlyText.clear();
        }
    }
    return f;
}

// Exits before 06:00 are not taken as exits of the day itself; they can still be picked up as
// next-morning exits of the day before.
DailyWindows emailWindows()
{
    DailyWindows w;
    w.entry = {QTime(0, 0), QTime(23, 59, 59)};
    w.terminal.clear();
    w.exitFrom = QTime(6, 0);
    return w;
}

// The entry has to be found before the exit, because dailyExit uses its time to leave out exits
// that close the night before.
DailyRow dailyRow(const std::vector<Movement>& moves, const DayContext& ctx, const DailyWindows& w)
{
    DailyRow row;
    row.plan = ctx.plan;
    row.entry = firstEntry(moves, ctx.day, w.entry, w.terminal);
    row.lastEntry = lastEntry(moves, ctx.day, w.entry, w.terminal).time;
    row.exit = dailyExit(moves, ctx.day, Window{w.exitFrom, QTime(23, 59)},
                         nextMorningWindow(kNextMorningDaily, ctx.plan, moves, ctx.day), w.terminal, row.entry.time);
    row.lunchLeave = lunchLeave(moves, ctx.day);
    row.lunchReturn = lunchReturn(moves, ctx.day);
    // Outside when the exit is not earlier than the last entry (both absent count as 00:00).
    const qint64 lastIn = msOf(row.lastEntry);
    // With a last entry at 13:05 and an exit at 12:00 the person is still inside; so is someone
    // with an entry after midnight and no exit.
    row.inside = row.exit.ms() >= lastIn ? QStringLiteral("Dışarıda") : QStringLiteral("İçeride");
    row.figures = dailyFigures({ctx.day, row.entry, row.exit, ctx.plan, ctx.minuteCorrection});
    row.status = row.entry.present() ? QStringLiteral("Geldi") : QStringLiteral("Gelmedi");
    // Leave overrides the status even when the person has an entry that day.
    if (ctx.leaveType) row.status = *ctx.leaveType;
    row.monthlyWage = ctx.salary ? ctx.salary->monthlyWage : 0.0;
    return row;
}

// The entry window limits the day's exits too, so a same-day exit outside it is not seen.
MonthlyRow monthlyRow(const std::vector<Movement>& moves, const DayContext& ctx, const Window& entryWindow)
{
    MonthlyRow row;
    row.plan = ctx.plan;
    row.entry = firstEntry(moves, ctx.day, entryWindow);
    row.exit = monthlyExit(moves, ctx.day, entryWindow, nextMorningWindow(kNextMorningMonthly, ctx.plan, moves, ctx.day),
                           row.entry.present(), row.entry.time);
    row.came = row.entry.present();
    row.mark = row.came ? QStringLiteral("G") : QStringLiteral("Y");
    row.status = row.came ? QStringLiteral("Geldi") : QStringLiteral("Gelmedi");
    // Changes only what is displayed. came keeps its value, so somebody who works on a leave day
    // is still counted as having come.
    if (ctx.leaveType) {
        row.onLeave = true;
        row.mark = QStringLiteral("İ");
        row.status = QStringLiteral("İzinli - ") + *ctx.leaveType;
    }
    row.shiftName = ctx.plan ? ctx.plan->name : QStringLiteral("Vardiya Tanımsız");
    row.figures = monthlyFigures({ctx.day, row.entry, row.exit, ctx.plan, ctx.minuteCorrection}, ctx.salary);
    return row;
}

// Each row counts as either came or absent, and leave is counted on top: a leave day without an
// entry raises both absent and leave. came plus absent therefore equals the number of rows added.
void ChartCounts::add(const MonthlyRow& r)
{
    if (r.came) ++came;
    else ++absent;
    if (r.onLeave) ++leave;
}

} // namespace daycalc
