#pragma once
// The monthly shift-based report run: empties PERSONELRAPORLARI and AYLIKCIZELGE, writes one
// report row per selected person and day of the range and one month-chart row per person,
// reading what it needs in a few statements and committing in batches. Also the query that
// picks the report rows of a kind.
#include "timekeeping/dailyreport.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantList>

#include <utility>

namespace reportrun {

struct MonthlyRunOptions {
    QDate first, last;
    PersonFilter filter;
    daycalc::Window entryWindow{QTime(6, 0), QTime(23, 59)};
};

// The message that refuses a range, or an empty string: both dates must be given and the
// last may not lie before the first.
QString monthlyRangeError(const QDate& first, const QDate& last);

// Fills both tables for the range. A range the check refuses writes nothing (refused is set).
// A person whose computation or rows fail is left out whole (no half-written person) and
// named in the result; the run goes on.
RunResult runMonthlyReport(const MonthlyRunOptions& options, const Progress& progress = {});

struct MonthlySelection {
    int kind = 1;
    std::optional<qint64> enrolFrom, enrolTo;
    QString kurum, departman, bolum, grubu, servisi;
    QString status;   // "Geldi", "Gelmedi", "Izinli" or empty
    int order = 0;    // 0: enrol number then date, 1: name then date, 2: date then enrol number
};
// The SELECT of the report rows of a kind; kinds 10 and 12 are always in date order.
std::pair<QString, QVariantList> monthlyReportQuery(const MonthlySelection& s);

} // namespace reportrun
