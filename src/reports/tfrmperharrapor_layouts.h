#pragma once
// The report layouts of the daily report screen: for a report kind (1 … 16) the title and
// the document filled from the selected PERSONELRAPORLARI rows (or, for kinds 6 and 14, from
// the movement list).
#include "reports/reportdocument.h"

#include <QDate>
#include <QSqlRecord>
#include <QStringList>

#include <vector>

namespace dailylayouts {

// The title lines of a kind (two lines where the heading is printed on two).
QStringList titleLines(int kind);
// True for the kinds that print the movement list instead of the report rows.
bool usesMovements(int kind);

// The document of a kind. rows are PERSONELRAPORLARI rows, or movement-list rows for kinds 6
// and 14 (see reportrun::dailyMovementQuery).
report::ReportDocument build(int kind, const std::vector<QSqlRecord>& rows, const QDate& day,
                             const QString& companyTitle);

// "GÜNDÜZ 08:00-16:00": the shift name, then its start and end.
QString shiftText(const QSqlRecord& r, const char* name = "VARDIYAADI", const char* start = "VGIRISSAATI",
                  const char* end = "VCIKISSAATI");

} // namespace dailylayouts
