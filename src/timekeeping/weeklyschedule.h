#pragma once
// Weekly schedules (MESAITANIM): one row per person and working weekday with the work and
// lunch times, the tolerances, the overtime wage and the day-turn time. The schedule screen
// builds them, the monthly timesheet reads them by weekday name.
#include <QString>
#include <QTime>

#include <array>
#include <optional>

namespace weeklyschedule {

// One weekday line of the schedule screen.
struct WeekdayLine {
    bool ticked = true;
    QTime start{9, 0}, end{18, 0};
    QTime lunchStart{12, 0}, lunchEnd{13, 30};
    QTime overtimeTolerance{0, 0};
    double overtimeWage = 10.0;
    QTime lateTolerance{0, 0}, earlyTolerance{0, 0};
    QTime dayTurn{23, 0};
};
using WeekLines = std::array<WeekdayLine, 7>;

// The schedule's weekday names in its own order, 1 Pazartesi … 7 Pazar (SIRA); empty outside.
QString scheduleDayName(int number);
// The lines the screen opens with: Pazartesi to Cumartesi ticked, Pazar not, 09:00–18:00,
// lunch 12:00–13:30, tolerances 00:00, wage 10.00, day turn 23:00.
WeekLines defaultLines();

// Rebuilds the schedule of one card (its SIRA) or, with no card, of every card whatever its
// status: the old rows are deleted and one row is written per ticked weekday. All or nothing:
// one commit at the end; a failure throws and leaves the old rows. Returns the rows written.
int buildWeeklySchedule(const std::optional<int>& card, const WeekLines& lines);

} // namespace weeklyschedule
