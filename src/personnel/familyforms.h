#pragma once
// The two printed forms of the family screen: "Aile Bilgi Formu" (one page per member shown,
// with the member's picture) and "Aile Detay Formu" (the person's general details and the table
// of members). Built from plain rows; the screen shows them in the preview.
#include "reports/reportdocument.h"

#include <QSqlRecord>

#include <vector>

namespace familyforms {

report::ReportDocument infoForm(const std::vector<QSqlRecord>& members);
report::ReportDocument detailForm(const QSqlRecord& card, const std::vector<QSqlRecord>& members);

} // namespace familyforms
