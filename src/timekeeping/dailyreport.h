#pragma once
// The daily shift-based report run: empties PERSONELRAPORLARI and writes one row per selected
// person for one day, reading what it needs in a few statements and committing in batches.
// Also BuildDailyReport, the same run with fixed settings for the daily attendance e-mail, and
// the queries that pick the report rows and the movement list of a report kind.
#include "timekeeping/daycalcdata.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <utility>

namespace reportrun {

struct DailyRunOptions {
    QDate day;
    PersonFilter filter;
    daycalc::DailyWindows windows;
};

// Fills PERSONELRAPORLARI for the day. A person whose computation or row fails is left out and
// named in the result; the run goes on. Database errors outside one person's row end the run.
RunResult runDailyReport(const DailyRunOptions& options, const Progress& progress = {});

// Fills PERSONELRAPORLARI for one day and every active person, with no entry window and no
// terminal condition, exits of the day from 06:00:00 on: what the daily attendance e-mail
// prints. On return the rows are committed; the caller selects them ordered by enrol number.
RunResult BuildDailyReport(const QDate& day);
// The same with the date as text, in the machine's short date format (or "dd.MM.yyyy").
// An unreadable date refuses the run (RunResult::refused).
RunResult BuildDailyReport(const QString& dateText);

// The filters of the report-row selection of one kind (1 … 16).
struct DailySelection {
    int kind = 1;
    std::optional<qint64> enrolFrom, enrolTo;
    QDate day;
    QDate lastDay;    // the movement list over a range (the monthly screen): day .. lastDay
    QString kurum, departman, bolum, grubu, servisi;
    QString terminal;
    QString status;   // "Geldi", "Gelmedi", "Izinli" or empty
    int order = 0;    // 0: enrol number, 1: name, 2: date then enrol number
};

// The SELECT of the report rows of a kind with its parameters. Both enrol numbers given: the
// rows of that range; only the first: that number. "Izinli" selects the persons on leave.
std::pair<QString, QVariantList> dailyReportQuery(const DailySelection& s);
// The movement list of kinds 6 and 14 (movements joined with their cards).
std::pair<QString, QVariantList> dailyMovementQuery(const DailySelection& s);

// Empties the report table (and the month chart when chart is set).
void clearReportTables(bool chart);

} // namespace reportrun
