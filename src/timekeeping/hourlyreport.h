#pragma once
// The hourly-wage report: for one day and every active person paid by the hour, the time
// between each entry and the exit that closes it, paid at the person's hourly wage. The rule
// is a plain function; the run empties SAATRAPORLARI and writes one row per person.
#include "timekeeping/daycalcdata.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantList>

#include <optional>
#include <utility>
#include <vector>

namespace hourly {

// One punch of the day: its time and terminal.
struct Punch {
    QTime time;
    QString terminal;
};

// What one person's day comes to.
struct HourlyDay {
    QTime firstEntry;            // GIRISSAAT, set only when there is pay
    QTime lastExit;              // CIKISSAAT, likewise
    std::optional<int> minutes;  // NSAAT: time inside plus the minute correction
    QString insideText;          // CSAAT: "H saat M dk"
    QString spanText;            // FARKSAAT: first entry to last exit used, plus the correction
    std::optional<double> pay;   // TOPLAM: wage ÷ 60 × minutes
    QString entryTerminal;       // terminal of the last entry examined
    QString exitTerminal;        // terminal of the exit of the last stay
};

// Pairs the day's entries and exits: entries in time order, each closed by the first exit
// later than it. An entry before the exit already used is a repeated badge and adds nothing,
// so each exit closes one stay (entries 08:00 and 08:05, exit 12:00: 4 hours). Exits of the
// next day are not given here: a stay over midnight is not paid. minuteCorrection is added
// once to the time inside and to the span.
HourlyDay hourlyDay(std::vector<Punch> entries, std::vector<Punch> exits, int minuteCorrection, double hourlyWage);

struct HourlyRunOptions {
    QDate day;
    reportrun::PersonFilter filter;
    QTime windowFrom, windowTo;   // entries of this window only
    QString terminal;             // empty: every terminal
};

// Fills SAATRAPORLARI for the day. A person whose computation or row fails is left out and
// named in the result; the run goes on.
reportrun::RunResult runHourlyReport(const HourlyRunOptions& options, const reportrun::Progress& progress = {});

// The rows to print: restricted, where given, to one enrol number, the day, the five code
// lists and the terminal; ordered by enrol number.
struct HourlySelection {
    std::optional<qint64> enrol;
    QDate day;
    QString kurum, departman, bolum, grubu, servisi;
    QString terminal;
};
std::pair<QString, QVariantList> hourlyReportQuery(const HourlySelection& s);

} // namespace hourly
