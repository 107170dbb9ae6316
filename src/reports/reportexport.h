#pragma once
// Exports of a report document, and the prepared report file that the preview opens again.
//
//     QString error;
//     if (!report::exportReport(doc, report::ExportFormat::Excel, "/tmp/rapor.xlsx", &error))
//         msg::error(this, error);
//
// Every format is written to a temporary file beside the target and moved into place when
// complete, so a failed export never leaves a half-written file under the chosen name.

#include "reports/reportdocument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace report {

// Formats by identity; the preview's quick-export buttons choose by these, never by the
// description text.
enum class ExportFormat { Prepared, Excel, Rtf, Html, Csv, Text, Bmp, Jpeg, Pdf };

struct ExportFilter {
    ExportFormat format;
    QString description;   // as listed in the save dialog: "BMP file (*.bmp)"
    QString mask;          // "*.bmp"
    QString extension() const { return mask.mid(1); }   // ".bmp"
};

// The prepared-report entry of the save dialog ("Rapor dosyasi (*.frp)").
const ExportFilter& preparedReportFilter();
// The export filters in registration order (the prepared report is not among them).
const QList<ExportFilter>& exportFilters();
// The filter of a format (the prepared report included).
const ExportFilter& filterFor(ExportFormat format);

// Writes `doc` in `format` to `path`. BMP and JPEG write one image per page (see
// ReportRenderer::imagePageName). Returns false with a Turkish message in *error on failure.
bool exportReport(const ReportDocument& doc, ExportFormat format, const QString& path,
                  QString* error = nullptr);

// The prepared report: the whole document (layout, values, images) in the program's own
// versioned JSON format.
bool savePreparedReport(const ReportDocument& doc, const QString& path, QString* error = nullptr);
bool loadPreparedReport(const QString& path, ReportDocument& doc, QString* error = nullptr);
QByteArray preparedReportBytes(const ReportDocument& doc);
bool preparedReportFromBytes(const QByteArray& bytes, ReportDocument& doc, QString* error = nullptr);

// The file name ending in `extension`: the extension of a format the save dialog offers
// (or another common name of one, ".xls", ".html", ".jpeg") is replaced ("a/rapor.txt" and
// ".xlsx" give "a/rapor.xlsx"); any other name gets the extension added ("günlük-04.01" and
// ".pdf" give "günlük-04.01.pdf"); a dot in a folder name or at the start of a name is not an
// extension.
QString replaceExtension(const QString& fileName, const QString& extension);

// The save dialog of the preview: its filter list (the prepared report first, then every
// export filter once, in registration order), the 1-based index to preselect for a format
// (the prepared report's 1 when the format is not among the export filters, or none is given),
// and what a choice means.
QStringList saveDialogFilters();
int preselectedFilter(std::optional<ExportFormat> format);
struct SaveTarget {
    ExportFormat format = ExportFormat::Prepared;
    QString path;              // the file to write
    bool renamed = false;      // path differs from the chosen name (its extension was replaced)
};
// The chosen index 1 saves the prepared report under the chosen name unchanged; any other
// index exports through that filter, the name ending in the filter's extension (replaceExtension).
std::optional<SaveTarget> resolveSaveChoice(int filterIndex, const QString& fileName);

// The separate exporters (exportReport calls these).
bool writeXlsx(const ReportDocument& doc, const QString& path, QString* error = nullptr);
QByteArray htmlBytes(const ReportDocument& doc);
QByteArray csvBytes(const ReportDocument& doc);
QByteArray textBytes(const ReportDocument& doc);
QByteArray rtfBytes(const ReportDocument& doc);

// HTML text with &, <, >, " and ' replaced by character references.
QString htmlEscape(const QString& text);

} // namespace report
