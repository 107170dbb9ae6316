#pragma once
// The payroll runs: the monthly attendance counts and overtime pay (AYLIKYOKLAMA, AYLIKMESAI),
// the monthly timesheet (PERSONELMAASDURUM, PUANTAJDETAY) and the salary statements
// (PUANTAJHESAPLA). Each run empties its table, reads what it needs for every person at once
// (cards, movements, schedules, salaries, plans, leave and advances: a fixed number of
// statements, whatever the number of persons or days), computes with payrollrules.h, writes
// its rows in blocks and commits once.
#include "timekeeping/daycalcdata.h"

#include <QDate>
#include <QString>

#include <optional>

namespace payrollrun {

using reportrun::Progress;
using reportrun::RunResult;

// The range and the "Personel Seçiniz" box (a personnel number CARIKODU, or empty for all).
struct MonthOptions {
    QDate first, last;
    QString personnelNo;
};
// The message that refuses the inputs, or an empty string: both dates must be given and the
// person box must be empty or a number. (An end before the start is allowed: it counts 0.)
QString monthOptionsError(const MonthOptions& o);

// Attendance counts of the active cards into AYLIKYOKLAMA (AYLIKMESAI is emptied too).
RunResult runAttendanceCounts(const MonthOptions& o, const Progress& progress = {});
// Overtime minutes and pay of every card into AYLIKMESAI, against the card's fixed exit time,
// the settings row's OPSIYONGUN tolerance and the advances (KESINTI) of the range.
RunResult runOvertimePay(const MonthOptions& o, const Progress& progress = {});

// The timesheet against the weekly schedules: kind 1 one summary row per active card whose
// schedule has the start date's weekday (PERSONELMAASDURUM), kind 2 one row per card and
// scheduled day (PUANTAJDETAY). A person whose schedule gives no required hours (or, in
// kind 1, no scheduled day) has no row and is named in the result.
RunResult runTimesheetSummary(const MonthOptions& o, const Progress& progress = {});
RunResult runTimesheetDetail(const MonthOptions& o, const Progress& progress = {});

// The filter boxes of the statement and seeding screens. A from-to pair restricts only when
// both are filled; every other box when it is not empty.
struct StatementFilter {
    std::optional<qint64> enrolFrom, enrolTo;   // "Kart/Parmak No"
    QString nameFrom, nameTo;                   // "Adı"
    QString surnameFrom, surnameTo;             // "Soyadı"
    QString kurum, departman, bolum, grubu, servisi;
    QString status = QStringLiteral("NORMAL");  // "Durum"
};
struct StatementOptions {
    QDate first, last;
    StatementFilter filter;
};
QString statementOptionsError(const StatementOptions& o);

// Statement 1 (salary from the salary table), 2 (day by day, salary from the salary table)
// or 3 (salary from the card, with the group) into PUANTAJHESAPLA; another kind only empties it.
RunResult runStatement(int kind, const StatementOptions& o, const Progress& progress = {});

// "Puantaj Hesapla": PUANTAJHESAPLA anew with one row per card (every card, no filter).
// Returns the rows written.
int seedStatementTable(const Progress& progress = {});

} // namespace payrollrun
