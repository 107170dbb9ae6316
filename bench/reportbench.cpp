// Report layer benchmark: a report of 10,000 rows in 20 groups. Prints the time to the first
// page in the preview, the whole export to .xlsx, PDF and HTML, and beside them the time of
// writing the same cells as plain CSV (the plainest way), with the ratios.
#include "../tests/reports/reportsample.h"
#include "data/turkishlocale.h"
#include "reports/reportexport.h"
#include "reports/tfrpreviewform.h"

#include "programargs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace report;

// The same cells written the plainest way: one line per row, formatted values joined by ';'.
static double plainCsv(const ReportDocument& doc, const QString& path)
{
    // Started before the file is opened, so the time covers opening, formatting, writing and
    // closing.
    QElapsedTimer t;
    t.start();
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QTextStream out(&f);
    for (size_t g = 0; g < doc.groups().size(); ++g)
        for (size_t r = 0; r < doc.groups()[g].rows.size(); ++r) {
            for (int c = 0; c < doc.layout.columns.size(); ++c) {
                // The separator goes before every column but the first, so three columns give
                // a;b;c with none at the end.
                if (c)
                    out << ';';
                out << doc.cellText(int(g), int(r), c);
            }
            out << '\n';
        }
    // QTextStream buffers its output: the rest must reach the file before it is closed, and before
    // the time is taken.
    out.flush();
    f.close();
    return t.nsecsElapsed() / 1e6;
}

// Builds one sample report and takes it through the preview, the plain CSV baseline, every listed
// export format and the reading back of the prepared file. One timer is restarted for the stages
// in main, and the results are printed together at the end.
int main(int argc, char** argv)
{
    // An unset or empty variable becomes offscreen; it has to be in place before QApplication is
    // constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ProgramArgs args(QStringLiteral("Report layer benchmark: first page in the preview and every export of a large\n"
                                    "report, beside writing the same cells as plain CSV."));
    args.size(QStringLiteral("groups"), QStringLiteral("Groups of the report"), 20, 2)
        .size(QStringLiteral("rows"), QStringLiteral("Rows of each group"), 500, 10);
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    QTemporaryDir dir;
    QElapsedTimer t;

    t.start();
    // The defaults give 20 x 500 = 10,000 rows.
    ReportDocument doc = report_sample::overtimeReport(int(args.size(QStringLiteral("groups"))),
                                                       int(args.size(QStringLiteral("rows"))));
    double build = t.nsecsElapsed() / 1e6;

    t.restart();
    double firstPage = 0;
    int pages = 0;
    {
        // The first page's time includes constructing the form, but not building the document. The
        // form is destroyed at the end of this block, before the exports start.
        TfrPreviewForm form(doc);
        QImage page = form.pageImage(0);
        firstPage = t.nsecsElapsed() / 1e6;
        // Read after the time is taken, so counting the pages is not part of the figure.
        pages = form.renderer().pageCount();
        if (page.isNull())
            std::printf("first page empty!\n");
    }

    double csvPlain = plainCsv(doc, dir.filePath(QStringLiteral("plain.csv")));

    struct Run {
        const char* name;
        ExportFormat format;
        const char* file;
        // Not given in the table below; the export loop fills in both results.
        double ms = 0;
        qint64 size = 0;
    } runs[] = {
        {"xlsx", ExportFormat::Excel, "r.xlsx"},
        {"pdf", ExportFormat::Pdf, "r.pdf"},
        {"html", ExportFormat::Html, "r.htm"},
        {"csv", ExportFormat::Csv, "r.csv"},
        {"rtf", ExportFormat::Rtf, "r.rtf"},
        {"text", ExportFormat::Text, "r.txt"},
        {"prepared", ExportFormat::Prepared, "r.frp"},
    };
    // By reference, so the measured values stay in the table for the printing loop.
    for (Run& r : runs) {
        QString path = dir.filePath(QString::fromLatin1(r.file));
        QString error;
        t.restart();
        // A failed export is reported and the loop goes on; its line is still printed, with size 0
        // if no file was made.
        if (!exportReport(doc, r.format, path, &error))
            std::printf("%s failed: %s\n", r.name, qPrintable(error));
        r.ms = t.nsecsElapsed() / 1e6;
        r.size = QFileInfo(path).size();
    }
    t.restart();
    ReportDocument back;
    // Reads the file the "prepared" run wrote, so it must come after the export loop.
    loadPreparedReport(dir.filePath(QStringLiteral("r.frp")), back);
    double load = t.nsecsElapsed() / 1e6;

    std::printf("report: %d rows in %zu groups, %d pages (built in %.0f ms)\n", doc.rowCount(), doc.groups().size(),
                pages, build);
    std::printf("%-22s %9.0f ms   (limit 1000 ms)\n", "first page in preview", firstPage);
    std::printf("%-22s %9.0f ms\n", "plain CSV (baseline)", csvPlain);
    // An export of 300 ms beside a plain CSV of 50 ms prints 6.0x. The limits are only text here:
    // exceeding one does not change the exit code.
    for (const Run& r : runs)
        std::printf("%-22s %9.0f ms   %6.1fx plain CSV   %8lld bytes%s\n", r.name, r.ms, r.ms / csvPlain, r.size,
                    (r.format == ExportFormat::Excel || r.format == ExportFormat::Pdf || r.format == ExportFormat::Html)
                        ? "   (limit 3000 ms)" : "");
    std::printf("%-22s %9.0f ms\n", "open prepared report", load);
    return 0;
}
