/*
 * Gives the personnel card its save check, starting values, name search and salary seed as
 * functions that keep no state and touch no database. containsPattern and nameContainsCondition
 * belong together: the condition has two placeholders, so the same pattern must be bound twice.
 */
#include "cardrules.h"

#include "data/textutil.h"
#include "data/timeutil.h"

#include <QTime>

namespace cardrules {

QString saveProblem(const QString& enrolNo, const QString& firstName, const QString& surname)
{
    // Trimmed first, so a field of blanks counts as empty.
    if (enrolNo.trimmed().isEmpty() || firstName.trimmed().isEmpty() || surname.trimmed().isEmpty())
        return QStringLiteral("Lütfen Parmak İzi No, Adı ve Soyadı Alanını Boş Geçmeyiniz!");
    return {};
}

QVariantMap newCardDefaults()
{
    return {{QStringLiteral("ISLEM"), QStringLiteral("NORMAL")},
            {QStringLiteral("SINIRSIZ"), QStringLiteral("True")},
            {QStringLiteral("GIRISSAATI"), QTime(9, 0)},
            {QStringLiteral("CIKISSAATI"), QTime(18, 0)},
            {QStringLiteral("AYLIKUCRET"), 0.0}};
}

QString displayName(const QString& firstName, const QString& surname) { return firstName + QLatin1Char(' ') + surname; }

QString containsPattern(const QString& text) { return QLatin1Char('%') + turkishUpper(text) + QLatin1Char('%'); }

QString nameContainsCondition() { return QStringLiteral("(UPPER(ADI) LIKE ? OR UPPER(SOYADI) LIKE ?)"); }

double hourlyWage(double monthly, int hours) { return hours > 0 ? monthly / hours : 0.0; }

// Each month starts with the same figures; the hourly wage comes from hourlyWage, here 1000 / 210,
// about 4.76.
std::vector<SalaryMonth> salarySeed()
{
    std::vector<SalaryMonth> rows;
    for (int m = 1; m <= 12; ++m)
        rows.push_back({m, timeutil::salaryMonthKey(m), QStringLiteral("Aylik"), 1000.0, 210, hourlyWage(1000.0, 210), 5.0});
    return rows;
}

} // namespace cardrules
