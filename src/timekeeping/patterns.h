#pragma once
// Timekeeping patterns (GUNLUKPUANTAJ) and payroll items (BORDROTANIM): the values of a new
// pattern and the two one-off loaders of default rows.
#include <QString>
#include <QTime>
#include <QVariantMap>

namespace patterns {

// Column values of a new pattern (without its number): day turn 07:00, start 08:00,
// end 16:00 and both tolerances 00:00; everything else empty.
QVariantMap newPatternValues();

struct DefaultPattern {
    const char* name;
    QTime dayTurn, start, end;
};
struct DefaultPayrollItem {
    int code;
    bool days, hours, wage;
    const char* type;
};
// The 13 default patterns and 12 default payroll items, in loading order.
const DefaultPattern* defaultPatterns(int* count);
const DefaultPayrollItem* defaultPayrollItems(int* count);
// An item's name: the payroll field of the same place (code 1 is "NORMAL ÇALISMA").
QString defaultPayrollItemName(const DefaultPayrollItem& item);

// The payroll types offered for an item, and the wage names of a pattern's payroll row.
QStringList payrollTypes();
QStringList wageNames();

// Writes the 13 default patterns, each with its two payroll rows ("NORMAL ÇALIŞMA" from start
// to end, "FAZLA MESAİ %50" from end to 23:59), and commits. Does nothing and returns false
// when the pattern table is not empty. Numbers come from the row-number rule, so an unused
// table gives 1 … 13 and a table whose patterns were deleted never hands their numbers out
// again. Throws DbError.
bool loadDefaultPatterns();
// Writes the 12 default payroll items (row number and code 1 … 12) into the shared
// transaction without committing. Does nothing and returns false when the item table is not empty.
bool loadDefaultPayrollItems();

} // namespace patterns
