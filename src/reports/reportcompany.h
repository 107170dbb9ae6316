#pragma once
// The settings row's company title and logo for a report's header.

#include "reports/reportdocument.h"

namespace report {

// Sets doc.companyTitle from the settings row's "UNVANI" (when `title`) and doc.logo from its
// "LOGO" picture (when `logo`, and only when the stored picture can be read).
void applyCompany(ReportDocument& doc, bool title = true, bool logo = false);

} // namespace report
