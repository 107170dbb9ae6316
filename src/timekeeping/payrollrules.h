#pragma once
// The rules of the monthly counts and overtime pay, the monthly timesheet and the salary
// statements: plain functions of times, schedules and amounts. The runs (payrollruns.h)
// gather the inputs from the database and write what these return.
#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace payroll {

// Rounding half up: 2.5 → 3, 2.49 → 2 (and -2.5 → -2).
double roundHalfUp(double value, int decimals);
qint64 roundWhole(double value);
// A money amount as stored (four decimals, half up).
double money(double value);

// Whole days of a range: 1 for the same day, end − start + 1 when the end is later, 0 when the
// end lies before the start.
int rangeDays(const QDate& first, const QDate& last);

// One movement of a person as the payroll rules read it.
struct Move {
    QDate date;
    bool entry = false;      // ISLEMTIPI "Giriş"
    QTime entryTime;         // GIRISSAATI
    QTime exitTime;          // CIKISSAATI
    QTime time;              // SAAT
};

// ---- Monthly counts against the card's fixed entry and exit times -----------------------

struct MonthlyCounts {
    int days = 0;       // days in the range
    int came = 0;       // days with an entry
    int absent = 0;     // days in the range − days with an entry
    int late = 0;       // days with an entry later than the fixed entry time
    int overtime = 0;   // days with an exit later than the fixed exit time
    int early = 0;      // days with an exit earlier than the fixed exit time
};
// Each count is of distinct dates in first … last; an empty fixed time counts nothing late,
// early or overtime.
MonthlyCounts monthlyCounts(const std::vector<Move>& moves, const QDate& first, const QDate& last,
                            const QTime& fixedEntry, const QTime& fixedExit);

struct OvertimePay {
    qint64 minutes = 0;       // M, never below 0
    double overtimePay = 0;   // M × hourly wage ÷ 60
    double toPay = 0;         // monthly wage − advances + overtime pay
};
// M: for each date whose latest exit is later than the fixed exit, the whole minutes of that
// difference (rounded half up) less the tolerance minutes; a day below the tolerance lowers M,
// and a total below 0 counts 0, so the overtime pay is never negative.
OvertimePay overtimePay(const std::vector<Move>& moves, const QDate& first, const QDate& last, const QTime& fixedExit,
                        int toleranceMinutes, double monthlyWage, double hourlyWage, double advances);

// ---- Monthly timesheet against the weekly schedule --------------------------------------

// One weekday of a person's weekly schedule.
struct ScheduleDay {
    QTime start, end;          // BASTIME, BITTIME
    QTime overtimeTolerance;   // MESAITOLERANS, a time of day read as a duration
    double wage = 0;           // MESAIUCRETI
};
// A person's schedule by weekday name ("Pazartesi" …); a weekday without a row is a day off.
using WeekSchedule = QHash<QString, ScheduleDay>;
// The schedule row of a date, by its weekday name.
const ScheduleDay* scheduleOf(const WeekSchedule& week, const QDate& day);

// The scheduled length (end − start) in whole minutes; 0 without a row.
int scheduledMinutes(const ScheduleDay* day);

struct MonthFrame {
    double requiredHours = 0;   // R: scheduled hours of the start date's calendar month
    int scheduledDays = 0;      // S: scheduled days of the window
    double windowHours = 0;     // H_w: their scheduled hours
};
// The window: as many days from the start date as the start date's month has.
MonthFrame monthFrame(const WeekSchedule& week, const QDate& start);

// A day's first entry and last exit (empty when missing).
struct DayTimes {
    QTime firstEntry, lastExit;
};
// The worked time X − E in whole minutes; a missing time counts as 00:00:00 and a negative
// difference counts by its size.
int workedMinutes(const DayTimes& t);
// The whole minutes of X past the scheduled end plus the overtime tolerance, 0 when not later;
// without a row the end is 00:00:00. With exitRequired a missing (or 00:00:00) exit gives 0.
int overtimeMinutes(const ScheduleDay* day, const DayTimes& t, bool exitRequired);

// Why a person gets no timesheet row: nothing to divide by.
enum class FrameFault { None, NoRequiredHours, NoScheduledDays };
FrameFault frameFault(const MonthFrame& f, bool needsDays);

struct TimesheetSummary {
    qint64 requiredHours = 0;   // R rounded
    double workedHours = 0;     // W
    qint64 workedRounded = 0;   // W rounded, as stored
    double earned = 0;          // the salary earned
    qint64 overtimeMinutes = 0;
    double overtimePay = 0;
    double toPay = 0;           // wage × W ÷ R + overtime pay
    int scheduledDays = 0;      // S
};
// The summary of first … last for one person; the frame must have no fault. A day whose worked
// whole hours are more than H_w ÷ S counts its scheduled length instead.
TimesheetSummary timesheetSummary(const WeekSchedule& week, const MonthFrame& frame,
                                  const QHash<qint64, DayTimes>& days, const QDate& first, const QDate& last,
                                  double monthlyWage);

struct TimesheetDay {
    int workedMinutes = 0;     // FARK
    double salary = 0;         // the day's share of the salary
    int overtimeMinutes = 0;
    double overtimePay = 0;
    double total = 0;
};
// A scheduled day of the detailed timesheet: the day's share is wage ÷ R × the smaller of the
// worked and the scheduled hours (0 without worked time).
TimesheetDay timesheetDay(const ScheduleDay& day, const DayTimes& t, double requiredHours, double monthlyWage);

// ---- Salary statements --------------------------------------------------------------------

// Salary days of a month: one thirtieth each, nine hours each.
struct StatementFigures {
    std::optional<double> workedDays, workedPay, total;   // NCG, NCU, TOPLAM (D > 0)
    QString workedHours;                                  // NCS: "198:00"
    std::optional<double> absentDays, absentPay;          // DG, DU
    QString absentHours;                                  // DS: "72:00"
};
// Statement 1 (requireAbsentPay) and statement 3: D entry days of the range first … last.
StatementFigures generalStatement(double netSalary, int entryDays, const QDate& first, const QDate& last,
                                  bool requireAbsentPay);

struct StatementDay {
    QTime worked;                          // TOPLAMCALISMASAATI, when the exit is after the entry
    QString shiftText;                     // NCS
    std::optional<double> pay, total;      // NCU, TOPLAM
    bool absent = false;                   // DS emptied, DU 0
};
// A day of statement 2: a day whose last exit is after its first entry earns a thirtieth.
StatementDay detailedStatementDay(const QTime& firstEntry, const QTime& lastExit, const QString& shiftText,
                                  double netSalary);

} // namespace payroll
