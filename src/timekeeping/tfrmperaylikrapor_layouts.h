#pragma once
// The report layouts of the monthly report screen: for a report kind (1 … 14) the title and
// the document filled from the selected PERSONELRAPORLARI rows, the month chart of AYLIKCIZELGE
// (kind 7, landscape) or the movement list (kind 6).
#include "reports/reportdocument.h"

#include <QDate>
#include <QSqlRecord>
#include <QStringList>

#include <vector>

namespace monthlylayouts {

QStringList titleLines(int kind);
bool usesChart(int kind);       // kind 7
bool usesMovements(int kind);   // kind 6

// rows: PERSONELRAPORLARI rows, AYLIKCIZELGE rows for kind 7, movement rows for kind 6.
report::ReportDocument build(int kind, const std::vector<QSqlRecord>& rows, const QDate& first, const QDate& last,
                             const QString& companyTitle);

} // namespace monthlylayouts
