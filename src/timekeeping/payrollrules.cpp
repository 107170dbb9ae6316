/*
 * Turns movements, weekly schedules and amounts into the counts, minutes and pay of the monthly
 * lists, without touching the database or keeping state between calls. Times are compared as
 * milliseconds of the day and cut to minutes, and amounts are rounded to four decimals by money().
 * The timesheet functions depend on an order of calls: monthFrame works out the hours and days to
 * divide by, frameFault tests them, and only a frame without a fault may go on to timesheetSummary
 * or supply the hours for timesheetDay.
 */
#include "payrollrules.h"

#include "data/timeutil.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace payroll {

namespace {
// An invalid time gives 0, the same as midnight, so callers that must tell the two apart test
// isValid() first.
qint64 msecs(const QTime& t) { return t.isValid() ? qint64(timeutil::msecsOfDayToSecond(t)) : 0; }
constexpr qint64 kMinute = 60000;
} // namespace

double roundHalfUp(double value, int decimals)
{
    // Because floor follows the added half, a negative half moves up as well: -2.5 becomes
    // floor(-2.0 + 1e-9) = -2.
    const double scale = std::pow(10.0, decimals);
    // A small allowance keeps 2.675 (stored as 2.67499…) from falling to 2.67.
    return std::floor(value * scale + 0.5 + 1e-9) / scale;
}

qint64 roundWhole(double value) { return qint64(roundHalfUp(value, 0)); }

double money(double value) { return roundHalfUp(value, 4); }

int rangeDays(const QDate& first, const QDate& last) { return timeutil::dayCount(first, last); }

// Collects day numbers in sets, so several movements on one date count once. The sets are
// independent: with a fixed exit of 18:00, exits at 17:00 and 19:00 on one date count it as both
// early and overtime.
MonthlyCounts monthlyCounts(const std::vector<Move>& moves, const QDate& first, const QDate& last,
                            const QTime& fixedEntry, const QTime& fixedExit)
{
    QSet<qint64> came, late, overtime, early;
    // -1 marks a missing fixed time, because 0 is a real midnight.
    const qint64 in = fixedEntry.isValid() ? msecs(fixedEntry) : -1;
    const qint64 out = fixedExit.isValid() ? msecs(fixedExit) : -1;
    for (const Move& m : moves) {
        // Dates outside the range must be dropped here, or the absent days could fall below 0 when
        // came is taken from days.
        if (m.date < first || m.date > last) continue;
        const qint64 day = m.date.toJulianDay();
        if (m.entry) {
            // The day counts as attended even when the entry carries no time; only the late test
            // needs one.
            came.insert(day);
            if (in >= 0 && m.entryTime.isValid() && msecs(m.entryTime) > in) late.insert(day);
        } else if (out >= 0 && m.exitTime.isValid()) {
            if (msecs(m.exitTime) > out) overtime.insert(day);
            if (msecs(m.exitTime) < out) early.insert(day);
        }
    }
    MonthlyCounts c;
    c.days = rangeDays(first, last);
    c.came = int(came.size());
    c.absent = c.days - c.came;
    c.late = int(late.size());
    c.overtime = int(overtime.size());
    c.early = int(early.size());
    return c;
}

OvertimePay overtimePay(const std::vector<Move>& moves, const QDate& first, const QDate& last, const QTime& fixedExit,
                        int toleranceMinutes, double monthlyWage, double hourlyWage, double advances)
{
    OvertimePay p;
    if (fixedExit.isValid()) {
        const qint64 out = msecs(fixedExit);
        QHash<qint64, qint64> latest;   // day → latest exit past the fixed exit
        for (const Move& m : moves) {
            if (m.entry || m.date < first || m.date > last || !m.exitTime.isValid()) continue;
            const qint64 t = msecs(m.exitTime);
            if (t <= out) continue;
            // A new day starts at 0, and t is above the fixed exit here, so the first exit
            // replaces it.
            qint64& l = latest[m.date.toJulianDay()];
            l = std::max(l, t);
        }
        qint64 total = 0;
        // The tolerance comes off each day, and only the sum is held at 0. With a fixed exit of
        // 18:00 and 10 minutes of tolerance, latest exits of 18:30:30 and 18:05 give 31 - 10 = 21
        // and 5 - 10 = -5, so 16 minutes.
        for (qint64 t : latest) total += roundWhole(double(t - out) / double(kMinute)) - toleranceMinutes;
        p.minutes = std::max<qint64>(0, total);
    }
    p.overtimePay = money(double(p.minutes) * hourlyWage / 60.0);
    // Without a fixed exit this is the wage less the advances; it may be negative when the
    // advances are larger.
    p.toPay = money(monthlyWage - advances + p.overtimePay);
    return p;
}

// The pointer leads into the hash, so it holds only while the week lives and is not changed. Null
// means a day off.
const ScheduleDay* scheduleOf(const WeekSchedule& week, const QDate& day)
{
    auto it = week.constFind(timeutil::weekdayName(day));
    return it == week.constEnd() ? nullptr : &*it;
}

int scheduledMinutes(const ScheduleDay* day)
{
    if (!day) return 0;
    return int((msecs(day->end) - msecs(day->start)) / kMinute);
}

// Sums two spans of equal length: the calendar month from its first day, and the window from the
// start date. For 15 April these are 1 to 30 April and 15 April to 14 May; for the first of a
// month they are the same.
MonthFrame monthFrame(const WeekSchedule& week, const QDate& start)
{
    MonthFrame f;
    const QDate monthStart(start.year(), start.month(), 1);
    qint64 monthMinutes = 0, windowMinutes = 0;
    for (int i = 0; i < start.daysInMonth(); ++i) {
        if (const ScheduleDay* d = scheduleOf(week, monthStart.addDays(i))) monthMinutes += scheduledMinutes(d);
        if (const ScheduleDay* d = scheduleOf(week, start.addDays(i))) {
            ++f.scheduledDays;
            windowMinutes += scheduledMinutes(d);
        }
    }
    f.requiredHours = double(monthMinutes) / 60.0;
    f.windowHours = double(windowMinutes) / 60.0;
    return f;
}

int workedMinutes(const DayTimes& t) { return int(std::llabs(msecs(t.lastExit) - msecs(t.firstEntry)) / kMinute); }

// The tolerance moves the point where overtime begins. With an end of 18:00 and a tolerance of
// 00:15, an exit at 18:40 gives 25 minutes and one at 18:15 gives none.
int overtimeMinutes(const ScheduleDay* day, const DayTimes& t, bool exitRequired)
{
    const qint64 x = msecs(t.lastExit);
    if (exitRequired && x == 0) return 0;
    const qint64 limit = day ? msecs(day->end) + msecs(day->overtimeTolerance) : 0;
    return x > limit ? int((x - limit) / kMinute) : 0;
}

FrameFault frameFault(const MonthFrame& f, bool needsDays)
{
    // Written as a negated comparison so that NaN is also a fault, besides zero and negative
    // hours.
    if (!(f.requiredHours > 0)) return FrameFault::NoRequiredHours;
    if (needsDays && f.scheduledDays <= 0) return FrameFault::NoScheduledDays;
    return FrameFault::None;
}

TimesheetSummary timesheetSummary(const WeekSchedule& week, const MonthFrame& frame,
                                  const QHash<qint64, DayTimes>& days, const QDate& first, const QDate& last,
                                  double monthlyWage)
{
    TimesheetSummary s;
    s.scheduledDays = frame.scheduledDays;
    s.requiredHours = roundWhole(frame.requiredHours);
    const double dayLimit = frame.windowHours / frame.scheduledDays;
    double overtimePay = 0;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const ScheduleDay* sched = scheduleOf(week, d);
        const DayTimes t = days.value(d.toJulianDay());
        const int worked = workedMinutes(t);
        // The test uses whole hours. With 198 window hours over 22 days the limit is 9: 605
        // minutes make 10 hours and count as the scheduled length, while 599 minutes make 9 and
        // count in full as 9.98.
        s.workedHours += (worked / 60) > dayLimit ? scheduledMinutes(sched) / 60.0 : worked / 60.0;
        const int ot = overtimeMinutes(sched, t, false);
        s.overtimeMinutes += ot;
        // A day off has no wage, so its overtime adds minutes but no pay.
        overtimePay += (sched ? sched->wage : 0.0) * ot / 60.0;
    }
    s.workedRounded = roundWhole(s.workedHours);
    const double share = monthlyWage * s.workedHours / frame.requiredHours;
    s.earned = money(double(s.workedRounded) <= frame.windowHours ? share : monthlyWage);
    s.overtimePay = money(overtimePay);
    s.toPay = money(share + overtimePay);
    return s;
}

TimesheetDay timesheetDay(const ScheduleDay& day, const DayTimes& t, double requiredHours, double monthlyWage)
{
    TimesheetDay r;
    r.workedMinutes = workedMinutes(t);
    // Time beyond the schedule earns no salary here. At a wage of 19800 and 198 required hours,
    // 600 minutes worked on a 540-minute day give 100 × 9 = 900.
    const double hours = std::min(r.workedMinutes, scheduledMinutes(&day)) / 60.0;
    r.salary = r.workedMinutes == 0 ? 0.0 : money(monthlyWage / requiredHours * hours);
    r.overtimeMinutes = overtimeMinutes(&day, t, true);
    r.overtimePay = money(day.wage * r.overtimeMinutes / 60.0);
    r.total = money(r.salary + r.overtimePay);
    return r;
}

// For a net salary of 30000, 22 entry days in a 30-day range give 22000 and "198:00" worked, 8
// days, 8000 and "72:00" absent. The total is the worked pay alone. Figures that do not apply stay
// unset.
StatementFigures generalStatement(double netSalary, int entryDays, const QDate& first, const QDate& last,
                                  bool requireAbsentPay)
{
    StatementFigures f;
    const int days = rangeDays(first, last);
    const double dayPay = netSalary / 30.0;
    if (entryDays > 0) {
        f.workedDays = entryDays;
        f.workedPay = money(dayPay * entryDays);
        f.workedHours = QStringLiteral("%1:00").arg(entryDays * 9);
        f.total = f.workedPay;
    }
    const int absent = days - entryDays;
    // A one-day range reports no absence, and with requireAbsentPay a salary of 0 hides it as
    // well.
    if (absent > 0 && first != last && (!requireAbsentPay || absent * dayPay > 0)) {
        f.absentDays = absent;
        f.absentHours = QStringLiteral("%1:00").arg(days * 9 - entryDays * 9);
        f.absentPay = money(absent * dayPay);
    }
    return f;
}

StatementDay detailedStatementDay(const QTime& firstEntry, const QTime& lastExit, const QString& shiftText,
                                  double netSalary)
{
    StatementDay d;
    // Equal times, or an exit before the entry, make the day absent. The pay does not depend on
    // the length worked.
    if (firstEntry.isValid() && lastExit.isValid() && msecs(lastExit) > msecs(firstEntry)) {
        d.worked = QTime(0, 0).addMSecs(int(msecs(lastExit) - msecs(firstEntry)));
        d.shiftText = shiftText;
        d.pay = money(netSalary / 30.0);
        d.total = d.pay;
    } else {
        d.absent = true;
    }
    return d;
}

} // namespace payroll
