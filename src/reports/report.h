#pragma once
// The report layer in one include: declare a ReportLayout, fill a ReportDocument with rows
// (reportdocument.h shows how), then
//
//     report::applyCompany(doc);                 // company title from the settings row
//     report::showReport(this, doc);             // modal preview: zoom, print, find, save, exports
//     report::exportReport(doc, report::ExportFormat::Pdf, path, &error);   // without a window
//
// ReportRenderer (reportrenderer.h) draws pages on any QPainter, e.g. for an e-mailed picture.

#include "reports/reportcompany.h"
#include "reports/reportdocument.h"
#include "reports/reportexport.h"
#include "reports/reportrenderer.h"
#include "reports/tfrpreviewform.h"
