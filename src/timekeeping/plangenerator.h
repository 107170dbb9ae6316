#pragma once
// Bulk writing of shift plans (PERSONELPUANTAJ): for a date range and a filter over the active
// personnel cards, one plan row per person and day, the pattern taken from a weekly template
// of seven weekday choices. Callable without the screen (benchmark, tests).
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace plans {

// Which persons get plans. Only active cards ("NORMAL") are ever planned.
struct PersonFilter {
    // The enrol-number range (PARMAKIZINO, both ends included) applies only when both are set.
    std::optional<qint64> enrolFrom;
    std::optional<qint64> enrolTo;
    // Each non-empty name must equal the card's column.
    QString kurum, departman, bolum, grubu, servisi;
};

// Pattern names by weekday number: [0] Sunday ("Pazar") … [6] Saturday ("Cumartesi"); an empty
// name plans nothing on that weekday.
using WeekdayPatterns = std::array<QString, 7>;

struct PlanRequest {
    QDate first;
    QDate last;
    PersonFilter filter;
    WeekdayPatterns patterns;
};

// One day of the weekly template applied to a range.
struct PlannedDay {
    QDate date;
    QString weekday;     // "Pazar" … "Cumartesi"
    QString patternName; // never empty
};

// The days of first … last (both included) whose weekday has a pattern name, in date order.
// Empty when a date is missing or last is before first.
QList<PlannedDay> plannedDays(const QDate& first, const QDate& last, const WeekdayPatterns& patterns);

struct PlanResult {
    int persons = 0;              // persons selected by the filter
    int rowsWritten = 0;
    int rowsWithoutPattern = 0;   // rows written with PUANTAJNO 0 (no pattern of that name)
    QStringList unknownPatterns;  // the names that matched no pattern
};

// progress(done, total) is called once with done = 0 and then after each person.
using Progress = std::function<void(int done, int total)>;

// Writes the plans into the shared transaction and commits in batches (after each person
// once at least batchRows rows wait), so a run that stops keeps the rows committed so far.
// Existing rows are left alone: running twice plans those days twice. Throws DbError.
PlanResult generatePlans(const PlanRequest& request, const Progress& progress = {}, int batchRows = 2000);

// Active cards matching the filter, ordered by enrol number: their SIRA values.
QList<qint64> selectPersons(const PersonFilter& filter);

} // namespace plans
