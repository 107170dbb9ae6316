/*
 * Checks how ReportRenderer breaks a report into pages, finds text in it and writes it out. The
 * tests fill a ReportDocument first and then build a renderer on it. Geometry is read from
 * pages(), in millimetres, while the texts of a page come from replaying it into a TextRecorder.
 * The output tests write into a temporary folder and read the files back, using pdfinfo and
 * pdftotext for PDF, so both tools must be installed.
 */
#include "reports/reportexport.h"
#include "reports/reportrenderer.h"
#include "reportfit.h"
#include "reportsample.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// The texts one page shows.
class TextRecorder : public PageSink {
public:
    // `texts` and `rects` grow together: rects[i] is the place of texts[i], which lets a test find
    // where a given text stands.
    QStringList texts;
    std::vector<QRectF> rects;
    int images = 0;
    void text(const QRectF& r, const QString& t, const TextStyle&) override
    {
        texts << t;
        rects.push_back(r);
    }
    // Lines and boxes are dropped, since the tests look only at texts and images.
    void line(const QLineF&) override {}
    void box(const QRectF&, bool) override {}
    void image(const QRectF&, const QImage&) override { ++images; }
};

// Starts with an empty recorder on each call, so counts concern one page only. `page` counts from
// 0.
TextRecorder pageTexts(const ReportRenderer& r, int page)
{
    TextRecorder rec;
    r.emitPage(page, rec);
    return rec;
}

} // namespace

TEST(ReportPagination, HeadingsTitleAndPageNumbersOnEveryPage)
{
    ReportDocument doc = report_sample::overtimeReport(4, 23);
    ReportRenderer r(doc);
    // Three pages give a first, a middle and a last one to check.
    ASSERT_GE(r.pageCount(), 3);
    for (int p = 0; p < r.pageCount(); ++p) {
        TextRecorder rec = pageTexts(r, p);
        SCOPED_TRACE(p);
        EXPECT_TRUE(rec.texts.contains(QStringLiteral("VELMORA GIDA SANAYİ VE TİCARET A.Ş.")));
        EXPECT_TRUE(rec.texts.contains(QStringLiteral("Aylık Fazla Mesai Raporu")));
        EXPECT_TRUE(rec.texts.contains(QStringLiteral("Adı Soyadı")));
        EXPECT_TRUE(rec.texts.contains(QStringLiteral("Mesai Bilgileri")));
        EXPECT_TRUE(rec.texts.contains(QStringLiteral("Saatler")));
        EXPECT_TRUE(rec.texts.contains(QStringLiteral("Mesai")));   // second heading line
        // Page indexes start at 0 and printed numbers at 1: index 0 shows "Sayfa : 1".
        EXPECT_TRUE(rec.texts.contains(QStringLiteral("Sayfa : %1").arg(p + 1)));
        EXPECT_TRUE(rec.texts.contains(QStringLiteral("Sayfa %1 / %2").arg(p + 1).arg(r.pageCount())));
    }
}

TEST(ReportPagination, EveryRowOnceInOrderAndInsideTheBody)
{
    ReportDocument doc = report_sample::overtimeReport(5, 37);
    ReportRenderer r(doc);
    // The row the walk should meet next. Comparing each row with it catches lost, repeated and
    // swapped rows alike.
    int expectedGroup = 0, expectedRow = 0, rows = 0;
    for (const Page& page : r.pages())
        for (const PageItem& item : page.items) {
            // The small tolerance absorbs rounding from adding up heights. Headings and the
            // summary have to keep within the body too.
            EXPECT_GE(item.y, r.bodyTop() - 1e-6);
            EXPECT_LE(item.y + item.height, r.bodyBottom() + 1e-6);
            if (item.kind != PageItem::Row)
                continue;
            // Moves on by one group only. If group 1 were skipped, a row of group 2 would meet an
            // expected 1 and fail below.
            if (item.group != expectedGroup) {
                ++expectedGroup;
                expectedRow = 0;
            }
            EXPECT_EQ(item.group, expectedGroup);
            EXPECT_EQ(item.row, expectedRow);
            ++expectedRow;
            ++rows;
        }
    // 5 groups of 37 rows make 185. This catches rows missing at the end, which the walk alone
    // would not notice.
    EXPECT_EQ(rows, doc.rowCount());
    EXPECT_EQ(r.pages().back().items.back().kind, PageItem::Summary);
}

TEST(ReportPagination, GroupHeadingNeverAloneAtThePageFoot)
{
    // Group sizes chosen so that headings fall on every position near a page's foot.
    bool sawHeadingMoved = false;
    for (int rowsPerGroup = 1; rowsPerGroup <= 45; ++rowsPerGroup) {
        ReportDocument doc = report_sample::overtimeReport(6, rowsPerGroup);
        ReportRenderer r(doc);
        for (int p = 0; p < r.pageCount(); ++p) {
            const auto& items = r.pages()[size_t(p)].items;
            ASSERT_FALSE(items.empty());
            for (size_t i = 0; i < items.size(); ++i) {
                if (items[i].kind != PageItem::GroupHeader)
                    continue;
                // Has to stop the test, because the next lines read items[i + 1].
                ASSERT_LT(i + 1, items.size()) << "heading alone at the foot of page " << p + 1
                                                << " with " << rowsPerGroup << " rows per group";
                EXPECT_EQ(items[i + 1].kind, PageItem::Row);
                // Row 0 means the heading stands above the start of its own group.
                EXPECT_EQ(items[i + 1].row, 0);
                // The heading moved to a new page although it alone would have fitted.
                if (i == 0 && p > 0) {
                    // Page p - 1 has passed the check for items, so back() is valid. If, say, the
                    // body ends at 280, the last item at 270 and the heading is 8 high, then 278
                    // would have fitted, and the heading moved only because its first row did not.
                    const PageItem& last = r.pages()[size_t(p - 1)].items.back();
                    if (last.y + last.height + items[i].height <= r.bodyBottom())
                        sawHeadingMoved = true;
                }
            }
        }
    }
    // Without this the test could pass although no group size ever brought a heading near the
    // foot.
    EXPECT_TRUE(sawHeadingMoved);
}

TEST(ReportPagination, NewPagePerGroupAndLandscape)
{
    ReportDocument doc = report_sample::overtimeReport(3, 5);
    doc.layout.group.newPagePerGroup = true;
    doc.layout.landscape = true;
    ReportRenderer r(doc);
    // 3 groups of 5 rows give exactly 3 pages, so no empty page comes before the first group or
    // after the last.
    EXPECT_EQ(r.pageCount(), 3);
    // A4 on its side, in millimetres.
    EXPECT_EQ(r.paperSize(), QSizeF(297, 210));
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(r.pages()[size_t(p)].items.front().kind, PageItem::GroupHeader);
}

TEST(ReportPagination, GroupHeadingAndTotalsShowTheirTexts)
{
    ReportDocument doc = report_sample::overtimeReport(2, 3);
    ReportRenderer r(doc);
    // All texts below are looked for on page 0, so the report must fit on it.
    ASSERT_EQ(r.pageCount(), 1);
    TextRecorder rec = pageTexts(r, 0);
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("Bölüm : MUHASEBE")));
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("Şef : Çağrı Işık")));
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("Vardiya : Gündüz")));
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("3 kayıt")));
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("Toplam : 3 dk fazla mesai yaptı")));  // 0+1+2
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("Genel Toplam :")));
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("6")));   // rows in the report
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("Bu rapor KIRU tarafından hazırlanmıştır.")));
}

TEST(ReportRecords, OnePagePerRecordAndCopiesOnAPage)
{
    ReportLayout l;
    l.isRecord = true;
    l.record.copies = 3;
    // A caption is joined with the value of its field: field 0 of the first record gives "Makbuz
    // No : 17". The rectangle is given once, and the further copies show the same text lower on
    // the page.
    l.record.texts = {{.text = QStringLiteral("Makbuz No : "), .field = 0, .rect = QRectF(5, 5, 60, 6),
                       .kind = ValueKind::Integer},
                      {.text = QStringLiteral("Öğrenci : "), .field = 1, .rect = QRectF(5, 12, 90, 6)}};
    // `image` is an index into the list of images handed over with the record.
    l.record.images = {{.image = 0, .rect = QRectF(150, 5, 20, 25)}};
    ReportDocument doc(l);
    QImage photo(10, 12, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    doc.addRecord({17, QStringLiteral("Şule Güneş")}, {photo});
    // This record has no image, so its place stays empty and the page is still made.
    doc.addRecord({18, QStringLiteral("İlker Öz")});
    ReportRenderer r(doc);
    ASSERT_EQ(r.pageCount(), 2);
    TextRecorder first = pageTexts(r, 0);
    EXPECT_EQ(first.texts.count(QStringLiteral("Öğrenci : Şule Güneş")), 3);
    // One photo, drawn once in each of the 3 copies.
    EXPECT_EQ(first.images, 3);
    // The copies stand one below the other.
    std::vector<double> ys;
    for (size_t i = 0; i < first.texts.size(); ++i)
        if (first.texts[int(i)] == QStringLiteral("Makbuz No : 17"))
            ys.push_back(first.rects[i].y());
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_LT(ys[0], ys[1]);
    EXPECT_LT(ys[1], ys[2]);
    TextRecorder second = pageTexts(r, 1);
    EXPECT_TRUE(second.texts.contains(QStringLiteral("Makbuz No : 18")));
    EXPECT_EQ(second.images, 0);
}

TEST(ReportFind, FindsTextAndGoesOnAfterTheLastHit)
{
    ReportDocument doc = report_sample::overtimeReport(4, 23);
    ReportRenderer r(doc);
    // The characters >, & and " have a meaning in markup. Here they must be matched as plain text.
    auto hit = r.find(QStringLiteral("usta> & \"oğlu"), 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->page, 0);
    // Passing the last hit makes the search go on behind it, so the next one is on a later page or
    // lower on the same page.
    auto next = r.find(QStringLiteral("usta> & \"oğlu"), 0, hit);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->page > hit->page || next->rect.y() > hit->rect.y());
    EXPECT_FALSE(r.find(QStringLiteral("bulunmayan metin"), 0));
    // Searching from the last page finds only what is there.
    auto late = r.find(QStringLiteral("Genel Toplam"), 0);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->page, r.pageCount() - 1);
}

TEST(ReportFind, IgnoresCaseTheTurkishWay)
{
    ReportLayout l;
    l.columns = {{.heading = QStringLiteral("Cihaz"), .width = 60}};
    ReportDocument doc(l);
    for (const char* text : {"GİRİŞ KAPISI", "KAPI-1", "ışık odası"}) doc.addRow({QString::fromUtf8(text)});
    ReportRenderer r(doc);
    struct Case {
        const char* typed;
        bool found;
    } cases[] = {{"giriş", true}, {"kapı", true}, {"IŞIK", true}, {"Giriş Kapısı", true},
                 {"giris", false}, {"kapi-1", false}, {"ISIK", false}};
    for (const Case& c : cases) EXPECT_EQ(r.find(QString::fromUtf8(c.typed), 0).has_value(), c.found) << c.typed;
}

TEST(ReportOutput, PageImagesAndPdfHaveEveryPage)
{
    QTemporaryDir dir;
    ReportDocument doc = report_sample::overtimeReport(4, 23);
    ReportRenderer r(doc);
    QImage img = r.pageImage(0, 96);
    // A4 at 96 dpi: 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded to whole pixels.
    EXPECT_EQ(img.size(), QSize(794, 1123));
    // Something is drawn in the top half (the title) and the page is mostly white.
    int dark = 0;
    // Looks at every second pixel both ways, about 223,000 samples over the whole page.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (qGray(img.pixel(x, y)) < 128)
                ++dark;
    EXPECT_GT(dark, 1000);

    QString pdf = dir.filePath(QStringLiteral("rapor.pdf"));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Pdf, pdf));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    // The \b keeps an expected 3 from matching a count of 30.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(
        QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(r.pageCount()))));
    QProcess text;
    // The "-" makes pdftotext write to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    QString t = QString::fromUtf8(text.readAllStandardOutput());
    // Finding these names shows that the Turkish letters can be read back from the PDF as text,
    // not merely drawn.
    EXPECT_TRUE(t.contains(QStringLiteral("Şükrü Ağaoğlu")));
    EXPECT_TRUE(t.contains(QStringLiteral("İDARİ İŞLER")));

    QString bmp = dir.filePath(QStringLiteral("rapor.bmp"));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Bmp, bmp));
    for (int p = 0; p < r.pageCount(); ++p)
        EXPECT_FALSE(QImage(ReportRenderer::imagePageName(bmp, p)).isNull()) << p;
    // Pages count from 0, so this is the name one past the last page, and no such file may appear.
    EXPECT_FALSE(QFile::exists(ReportRenderer::imagePageName(bmp, r.pageCount())));
    EXPECT_EQ(ReportRenderer::imagePageName(QStringLiteral("/a/r.jpg"), 1), QStringLiteral("/a/r_2.jpg"));
}

TEST(ReportOutput, ATextIsAsWideOnTheScreenAsOnPaper)
{
    // One long name in a wide column: its ink is measured on page images at several scales.
    ReportLayout l;
    // With the title and the grid lines off, the dark pixels in the row come from the name alone.
    l.showCompanyTitle = false;
    l.gridLines = false;
    // 6.5 points is 8.67 pixels at 96 dpi and 6.5 at 72 dpi, so rounding to a whole pixel size
    // would show clearly.
    l.fontSize = 6.5;
    l.columns = {{.heading = QStringLiteral("Adı Soyadı"), .width = 80}};
    ReportDocument doc(l);
    doc.addRow({QStringLiteral("Mehmet Ali Karaosmanoğlu")});
    ReportRenderer r(doc);
    const PageItem row = r.pages()[0].items[0];
    // Measures from the leftmost to the rightmost dark pixel of the row and returns millimetres,
    // so that different scales can be compared. Without any ink, `left` and `right` keep their
    // start values and the result is negative, which the check against 25 catches.
    auto inkWidth = [&](double dpi) {
        const QImage img = r.pageImage(0, dpi);
        const double pxPerMm = dpi / 25.4;
        int left = img.width(), right = -1;
        // Below the frame of the heading above the row.
        for (int y = int((row.y + 0.5) * pxPerMm); y < int((row.y + row.height) * pxPerMm); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 160) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // Both end pixels belong to the ink, hence the + 1.
        return (right - left + 1) / pxPerMm;
    };
    // At 600 dpi a pixel is about 0.04 mm, fine enough to stand for paper.
    const double paper = inkWidth(600);
    ASSERT_GT(paper, 25.0);
    // The preview's scales: a font rounded to whole pixels would come out up to 8 % wider.
    for (double dpi : {72.0, 96.0, 120.0, 144.0, 192.0}) {
        SCOPED_TRACE(dpi);
        // Allows one and a half pixels, 0.53 mm at 72 dpi and 0.2 mm at 192. A font of 7 pixels
        // instead of 6.5 would make a name of over 25 mm nearly 2 mm wider.
        EXPECT_NEAR(inkWidth(dpi), paper, 1.5 * 25.4 / dpi);
    }
}

TEST(ReportPagination, ColumnsWiderThanThePageShrinkToFit)
{
    ReportLayout l;
    // 6 columns of 60 mm ask for 360 mm, far more than an upright A4 page of 210 mm has.
    for (int c = 0; c < 6; ++c)
        l.columns.append(Column{.heading = QStringLiteral("Sütun %1").arg(c + 1), .width = 60});
    ReportDocument doc(l);
    doc.addRow({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("ç"),
                QStringLiteral("d"), QStringLiteral("e")});
    ReportRenderer r(doc);
    TextRecorder rec = pageTexts(r, 0);
    double right = 0;
    for (const QRectF& rect : rec.rects)
        right = std::max(right, rect.right());
    EXPECT_LE(right, r.paperSize().width() - l.margin + 1e-6);
    // The last heading and the last value show that the columns were narrowed and none was
    // dropped.
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("Sütun 6")));
    EXPECT_TRUE(rec.texts.contains(QStringLiteral("e")));
}

// A value of a wrapping column that is wider than its column goes on on further lines: its row
// grows to hold them, the rows beside it keep one line, no row is split over two pages and
// nothing is cut; a column that does not wrap cuts the same value, and a prepared report keeps
// the wrapping. Fields of one header line that run into each other are found as well.
TEST(ReportPagination, AWrappingColumnGrowsItsRowAndNothingIsCut)
{
    const QString longName = QStringLiteral("FABRİKA ANA BİNA PERSONEL GİRİŞ TURNİKESİ 2 (B BLOK) ZİYARETÇİ VE TAŞERON "
                                            "PERSONEL GEÇİŞİ İÇİN AYRILMIŞ KAPI");
    ReportLayout l;
    l.columns = {{.heading = QStringLiteral("Sıra"), .width = 12, .align = Align::Right, .kind = ValueKind::RowNumber},
                 {.heading = QStringLiteral("Cihaz Adı"), .width = 32, .wrap = true},
                 {.heading = QStringLiteral("Saat"), .width = 20, .align = Align::Center, .kind = ValueKind::Time}};
    ReportDocument doc(l);
    // Rows 1, 4, 7 and so on carry the long name, 30 of the 90. The first column numbers its rows
    // by itself, and the empty value only keeps the others in their places.
    for (int i = 0; i < 90; ++i) doc.addRow({{}, i % 3 == 1 ? longName : QStringLiteral("ANA GİRİŞ"), QTime(8, i % 60)});
    const ReportRenderer r(doc);
    ASSERT_GE(r.pageCount(), 2);
    const std::vector<PageItem>& first = r.pages()[0].items;
    // Items 0, 1 and 2 are read below: a short row, a long one and a short one.
    ASSERT_GE(first.size(), 3u);
    EXPECT_DOUBLE_EQ(first[0].height, r.rowHeight());
    EXPECT_GT(first[1].height, 3 * r.rowHeight());
    EXPECT_DOUBLE_EQ(first[2].height, r.rowHeight());
    // The next row starts where the grown row ends, with no gap or overlap.
    EXPECT_DOUBLE_EQ(first[2].y, first[1].y + first[1].height);
    int rows = 0;
    for (int p = 0; p < r.pageCount(); ++p) {
        SCOPED_TRACE(p);
        for (const PageItem& item : r.pages()[size_t(p)].items) {
            // Counts every item, so 90 at the end also means that no row was split into two.
            ++rows;
            EXPECT_LE(item.y + item.height, r.bodyBottom() + 1e-6);
        }
        EXPECT_EQ(testing_support::describeCuts(testing_support::cutTexts(r, p)), "");
    }
    EXPECT_EQ(rows, 90);

    // A copy, because `doc` is exported further down and must still wrap.
    ReportDocument cut = doc;
    cut.layout.columns[1].wrap = false;
    // Shows that the helper does report cuts, which gives weight to the empty results above.
    EXPECT_NE(testing_support::describeCuts(testing_support::cutTexts(ReportRenderer(cut))), "");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rapor.frp"));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Prepared, file));
    ReportDocument back;
    ASSERT_TRUE(loadPreparedReport(file, back));
    EXPECT_TRUE(back.layout.columns[1].wrap);
    // The same page count shows that the loaded report really wraps: rows of one line would need
    // less room.
    EXPECT_EQ(ReportRenderer(back).pageCount(), r.pageCount());

    // The only row is short, so what is found here comes from the two header fields, one starting
    // at the left and the other ending at the right of the same line.
    ReportDocument crowded(l);
    crowded.layout.headerFields = {{.label = QStringLiteral("Adı Soyadı : "), .key = QStringLiteral("AD")},
                                   {.label = QStringLiteral("Adresi : "), .key = QStringLiteral("ADRES"), .align = Align::Right}};
    crowded.headerValues[QStringLiteral("AD")] = QStringLiteral("Mehmet Ali Karaosmanoğlu");
    crowded.headerValues[QStringLiteral("ADRES")] = longName;
    crowded.addRow({{}, QStringLiteral("ANA GİRİŞ"), QTime(8, 0)});
    EXPECT_NE(testing_support::describeCuts(testing_support::cutTexts(ReportRenderer(crowded))).find("beside"), std::string::npos);
}
