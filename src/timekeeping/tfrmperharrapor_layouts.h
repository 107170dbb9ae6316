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

// What the monthly layouts share with these.
// A printable column: its heading (and second heading line), width, kind of value, alignment.
report::Column makeColumn(const QString& heading, double width, report::ValueKind kind = report::ValueKind::Text,
                          const QString& heading2 = {}, report::Align align = report::Align::Left);
// The column with its values wrapping onto further lines (terminal and door names: a terminal
// is named with up to 120 letters).
report::Column wrapped(report::Column c);
// A record's value by column name.
QVariant recordValue(const QSqlRecord& r, const char* column);
// The title of the kinds both screens print alike (2 late, 3 early, 4 overtime, 11 absent the
// whole day); empty for the others.
QStringList commonTitleLines(int kind);
// Sets the title lines (of the document and of its layout) and the company title.
void setTitles(report::ReportDocument& doc, const QStringList& titleLines, const QString& companyTitle);

} // namespace dailylayouts
