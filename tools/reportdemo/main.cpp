// Renders the sample report (and a receipt and an ID card) to PNG at 100 % and 200 % as the
// preview shows them, to PDF and to every export format, into the folder given as argument.
#include "../../tests/reports/reportsample.h"
#include "reports/reportexport.h"
#include "reports/reportrenderer.h"
#include "reports/tfrpreviewform.h"
#include "programargs.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

using namespace report;

static ReportDocument receipt()
{
    ReportLayout l;
    l.isRecord = true;
    l.record.copies = 2;
    l.record.boxes = {QRectF(0, 0, 190, 128)};
    l.record.texts = {
        {.text = QStringLiteral("TAHSİLAT MAKBUZU"), .rect = QRectF(0, 4, 190, 8), .pointSize = 14, .bold = true,
         .align = Align::Center},
        {.text = QStringLiteral("Makbuz No : "), .field = 0, .rect = QRectF(130, 16, 58, 6), .kind = ValueKind::Integer},
        {.text = QStringLiteral("Tarih : "), .field = 1, .rect = QRectF(130, 23, 58, 6), .kind = ValueKind::Date},
        {.text = QStringLiteral("Öğrenci : "), .field = 2, .rect = QRectF(6, 34, 120, 6)},
        {.text = QStringLiteral("Tutar : "), .field = 3, .rect = QRectF(6, 42, 120, 6), .bold = true,
         .kind = ValueKind::Money, .suffix = QStringLiteral(" TL")},
        {.text = QStringLiteral("Açıklama : "), .field = 4, .rect = QRectF(6, 50, 180, 20), .wrap = true},
        {.text = QStringLiteral("Teslim Alan"), .rect = QRectF(130, 100, 50, 6), .align = Align::Center},
    };
    ReportDocument doc(l);
    doc.addRecord({1042, QDate(2026, 3, 12), QStringLiteral("Gülşen Ünal"), 1250.75,
                   QStringLiteral("Mart ayı yurt ücreti taksiti (2/8). Öğrenci velisi İsmail Ünal tarafından ödendi.")});
    return doc;
}

static ReportDocument idCard()
{
    ReportLayout l;
    l.isRecord = true;
    l.pageSize = QSizeF(85.6, 54);
    l.margin = 0;
    l.record.boxes = {QRectF(1, 1, 83.6, 52)};
    l.record.images = {{.image = 0, .rect = QRectF(4, 12, 26, 32), .frame = true}};
    l.record.texts = {
        {.text = QStringLiteral("VELMORA GIDA A.Ş."), .rect = QRectF(0, 3, 85.6, 7), .pointSize = 10, .bold = true,
         .align = Align::Center},
        {.text = QString(), .field = 0, .rect = QRectF(33, 14, 50, 6), .pointSize = 9, .bold = true},
        {.text = QStringLiteral("Sicil : "), .field = 1, .rect = QRectF(33, 21, 50, 5), .pointSize = 7,
         .kind = ValueKind::Integer},
        {.text = QStringLiteral("Bölüm : "), .field = 2, .rect = QRectF(33, 27, 50, 5), .pointSize = 7},
    };
    ReportDocument doc(l);
    QImage photo(260, 320, QImage::Format_RGB32);
    photo.fill(QColor(180, 200, 230));
    QPainter p(&photo);
    p.setBrush(QColor(90, 110, 150));
    p.drawEllipse(QRect(80, 50, 100, 120));
    p.drawEllipse(QRect(30, 190, 200, 200));
    p.end();
    doc.addRecord({QStringLiteral("Çağrı Işık"), 1203, QStringLiteral("ÜRETİM")}, {photo});
    return doc;
}

static void writeAll(const ReportDocument& doc, const QString& dir, const QString& name)
{
    TfrPreviewForm form(doc);
    for (int page = 0; page < form.renderer().pageCount() && page < 3; ++page) {
        form.pageImage(page).save(QStringLiteral("%1/%2-p%3-100.png").arg(dir, name).arg(page + 1));
    }
    form.zoomCommand();
    form.pageImage(0).save(QStringLiteral("%1/%2-p1-200.png").arg(dir, name));
    for (const ExportFilter& f : exportFilters()) {
        QString error;
        QString path = dir + QLatin1Char('/') + name + f.extension();
        if (!exportReport(doc, f.format, path, &error))
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    }
    exportReport(doc, ExportFormat::Prepared, dir + QLatin1Char('/') + name + QStringLiteral(".frp"));
    std::printf("%s: %d pages\n", qPrintable(name), form.renderer().pageCount());
}

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Renders the sample report, a receipt and an ID card to PNG at 100 % and 200 %, to PDF\n"
                                    "and to every export format."));
    args.flag(QStringLiteral("show"), QStringLiteral("Open the sample in the preview instead."))
        .argument(QStringLiteral("folder"), QStringLiteral("Where the files go (default /tmp/reportdemo)."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    if (args.isSet(QStringLiteral("show"))) {
        // The preview as a person sees it.
        ReportDocument sample = report_sample::overtimeReport(4, 23);
        showReport(nullptr, sample);
        return 0;
    }
    QString dir = args.argumentAt(0, QStringLiteral("/tmp/reportdemo"));
    QDir().mkpath(dir);
    ReportDocument sample = report_sample::overtimeReport(4, 23);
    writeAll(sample, dir, QStringLiteral("ornek"));
    ReportDocument wide = report_sample::overtimeReport(2, 10);
    wide.layout.landscape = true;
    writeAll(wide, dir, QStringLiteral("yatay"));
    writeAll(receipt(), dir, QStringLiteral("makbuz"));
    writeAll(idCard(), dir, QStringLiteral("kimlik"));
    return 0;
}
