#pragma once
// Rules of the personnel card and its salary table: plain functions of values.
#include <QString>
#include <QVariantMap>

#include <vector>

namespace cardrules {

// The message shown when a card cannot be saved, or an empty string: enrol number, first
// name and surname must be filled (one message for all three).
QString saveProblem(const QString& enrolNo, const QString& firstName, const QString& surname);

// The columns of a card the screen starts by itself: status "NORMAL", "True", 09:00, 18:00,
// monthly wage 0 (the row number is added by the caller).
QVariantMap newCardDefaults();

// The display name of a card: first name, a blank, surname.
QString displayName(const QString& firstName, const QString& surname);

// The search text as stored names are written (Turkish upper case), between two % wildcards.
QString containsPattern(const QString& text);
// The condition of the name searches, with two parameters for containsPattern: the first name
// or the surname folded to upper case in the database holds the pattern. The name columns
// collate PXW_TURK, whose UPPER folds i to İ and ı to I as turkishUpper does, so a name stored
// as "Işıl" or "ibrahim" is found like "IŞIL" and "İBRAHİM".
QString nameContainsCondition();

// One seeded salary month.
struct SalaryMonth {
    int month;          // 1 … 12, stored as SIRA
    QString key;        // "Ocak" … "Aralik"
    QString kind;       // "Aylik"
    double monthly;     // 1000
    int hours;          // 210
    double hourly;      // monthly / hours
    double overtime;    // 5 for each of the three rates
};
// The twelve rows the "Tablo" command writes for a person without salary rows.
std::vector<SalaryMonth> salarySeed();

// The hourly wage of a month: monthly / hours; 0 when the hours are 0 or less.
double hourlyWage(double monthly, int hours);

} // namespace cardrules
