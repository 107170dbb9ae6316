#pragma once
// The printed lists of the monthly counts, the monthly timesheet and the salary statements,
// built from the rows of their scratch tables (in table order) and the range text
// ("01.04.2024 - 30.04.2024").
#include "reports/reportdocument.h"

#include <QSqlRecord>

#include <vector>

namespace payrolllayouts {

using Rows = std::vector<QSqlRecord>;

// "AYLIK YOKLAMA LİSTESİ" (AYLIKYOKLAMA).
report::ReportDocument attendanceCounts(const Rows& rows, const QString& range);
// "AYLIK MESAİ TOPLAM LİSTESİ" of AYLIKMESAI: the overtime list, or with pay the pay list and
// its "Toplam Maaş :" sum.
report::ReportDocument overtimeTotals(const Rows& rows, const QString& range, bool withPay);
// The timesheet: kind 1 one line per person under five bands (PERSONELMAASDURUM), kind 2
// grouped by person with three sums (PUANTAJDETAY).
report::ReportDocument timesheetSummary(const Rows& rows, const QString& range);
report::ReportDocument timesheetDetail(const Rows& rows, const QString& range);
// The salary statements 1, 2 and 3 of PUANTAJHESAPLA.
report::ReportDocument statement(int kind, const Rows& rows, const QString& range);

} // namespace payrolllayouts
