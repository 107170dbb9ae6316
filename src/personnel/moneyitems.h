#pragma once
// Money items of a person (advances and deductions in KESINTI, bonuses and extra earnings in
// PRIM): the record kinds and the payroll fields an item is booked on.
#include <QString>
#include <QStringList>

namespace moneyitems {

// The two tables of money items; both have the same columns.
enum class Kind { Deduction, Bonus };

QString tableName(Kind kind);       // "KESINTI" or "PRIM"
QString recordKind(Kind kind);      // the ISLEMTIPI of the table's rows

// The twelve payroll fields, in the order offered: "NORMAL ÇALISMA" … "DEVREDILEN". The same
// names are the default payroll items of the timekeeping definitions.
const QStringList& payrollFieldNames();

} // namespace moneyitems
