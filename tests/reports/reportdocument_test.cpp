/*
 * Checks the report model on its texts and totals, without laying out a page. A test describes the
 * columns in a ReportLayout, builds a ReportDocument from it, fills it with beginGroup and addRow
 * (or addRecord for cards), and then asks for cells, totals and header fields back as printed
 * text. Groups, rows and columns are counted from 0, and group -1 stands for the whole report.
 * Expected texts follow Turkish usage, with a decimal comma, dots between thousands and day before
 * month. Only ReportCompanyTest works on a database, because the company title and logo come from
 * there.
 */
#include "data/money.h"
#include "reports/reportcompany.h"
#include "reports/reportdocument.h"
#include "reportsample.h"
#include "testdatabase.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace report;

// Each kind has its own rule for decimals and separators: Number prints 1234.5 with one decimal as
// "1234,5" without grouping, while Money groups the thousands. Integer rounds, so 89.6 gives "90".
// A text that reads as a number is formatted like one ("12,5" becomes "12,50"), and one that does
// not, such as "Yok", is printed unchanged.
TEST(ReportFormatValue, EveryKindPrintsAsTheColumnSays)
{
    // An empty value prints as nothing at all, without its suffix; otherwise a blank cell would
    // show a lone " dk" or " TL".
    struct Case {
        QVariant value;
        ValueKind kind;
        int decimals;
        QString suffix;
        QString expected;
    } cases[] = {
        {QStringLiteral("Gülşen Ünal"), ValueKind::Text, 2, {}, QStringLiteral("Gülşen Ünal")},
        {95, ValueKind::Integer, 0, QStringLiteral(" dk"), QStringLiteral("95 dk")},
        {12345, ValueKind::Integer, 0, {}, QStringLiteral("12345")},
        {89.6, ValueKind::Integer, 0, {}, QStringLiteral("90")},
        {7.5, ValueKind::Number, 2, QStringLiteral(" saat"), QStringLiteral("7,50 saat")},
        {1234.5, ValueKind::Number, 1, {}, QStringLiteral("1234,5")},
        {1234567.891, ValueKind::Money, 2, QStringLiteral(" TL"), QStringLiteral("1.234.567,89 TL")},
        {-50.0, ValueKind::Money, 2, {}, QStringLiteral("-50,00")},
        {QStringLiteral("12,5"), ValueKind::Number, 2, {}, QStringLiteral("12,50")},
        {QDate(2026, 3, 9), ValueKind::Date, 2, {}, QStringLiteral("09.03.2026")},
        {QTime(7, 5, 30), ValueKind::Time, 2, {}, QStringLiteral("07:05")},
        {QDateTime(QDate(2026, 1, 2), QTime(23, 59)), ValueKind::Time, 2, {}, QStringLiteral("23:59")},
        {QVariant(), ValueKind::Integer, 0, QStringLiteral(" dk"), QString()},
        {QString(), ValueKind::Money, 2, QStringLiteral(" TL"), QString()},
        {QStringLiteral("Yok"), ValueKind::Integer, 0, {}, QStringLiteral("Yok")},
    };
    // The expected text is added to the failure message because the cases share one line and could
    // not be told apart by it.
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, c.kind, c.decimals, c.suffix), c.expected) << c.expected.toStdString();
}

// Group g of the sample has overtime (g * 7 + i) % 120 in row i.
static qint64 sampleOvertime(int g, int rows)
{
    // Recomputes the sum from the sample's rule instead of asking the document, so the two can
    // disagree. For 30 rows, group 0 gives 0 + 1 + ... + 29 = 435 and group 1 gives 435 + 30 * 7 =
    // 645.
    qint64 sum = 0;
    for (int i = 0; i < rows; ++i)
        sum += (g * 7 + i) % 120;
    return sum;
}

TEST(ReportFormatValue, MoneyIsRoundedOnceFromItsFourDecimalsAndSumsExactly)
{
    // The double 1.005 lies slightly below its decimal value, so rounding it straight to two
    // decimals would give 1,00. Taken to four decimals first it is 1,0050, which rounds up to
    // 1,01.
    EXPECT_EQ(formatValue(1.005, ValueKind::Money), QStringLiteral("1,01"));
    EXPECT_EQ(formatValue(QVariant::fromValue(*Money::parse("1,0050")), ValueKind::Money), QStringLiteral("1,01"));
    EXPECT_EQ(formatValue(1234567.89, ValueKind::Money), QStringLiteral("1.234.567,89"));
    ReportLayout l;
    l.columns = {{.heading = "Tutar", .kind = ValueKind::Money}};
    ReportDocument doc(l);
    // Ten times 0,1 and one 0,005 make exactly 1,0050, printed as 1,01. The last row passes a
    // plain double, so a money column has to add Money values and doubles together.
    for (int i = 0; i < 10; ++i) doc.addRow({QVariant::fromValue(*Money::parse("0,1"))});
    doc.addRow({0.005});
    const Total sum{.what = Total::Sum, .column = 0};
    EXPECT_EQ(doc.totalText(sum, -1), QStringLiteral("1,01"));
    EXPECT_EQ(doc.cellText(0, 0, 0), QStringLiteral("0,10"));
}

TEST(ReportTotals, SumsAndCountsPerGroupAndPerReport)
{
    ReportDocument doc = report_sample::overtimeReport(3, 30);
    // A total names its column by index and takes kind and suffix from that column, which is why
    // the texts below end in " TL" and " dk" although neither total sets a suffix.
    const Total overtime{.what = Total::Sum, .column = report_sample::cFazla};
    const Total pay{.what = Total::Sum, .column = report_sample::cUcret};
    const Total count{.what = Total::Count};
    qint64 all = 0;
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(doc.totalValue(overtime, g).toLongLong(), sampleOvertime(g, 30));
        EXPECT_EQ(doc.totalValue(count, g).toLongLong(), 30);
        all += sampleOvertime(g, 30);
    }
    // Group -1 adds up all groups: 435 + 645 + 855 = 1935 minutes of overtime, over 3 * 30 = 90
    // rows.
    EXPECT_EQ(doc.totalValue(overtime, -1).toLongLong(), all);
    EXPECT_EQ(doc.totalValue(count, -1).toLongLong(), 90);
    // pay of one group: sum of 100.5 + i for i < 30
    EXPECT_DOUBLE_EQ(doc.totalValue(pay, 1).toDouble(), 30 * 100.5 + 29 * 30 / 2);
    // 30 * 100.5 = 3015, plus 0 + 1 + ... + 29 = 435, makes 3450.
    EXPECT_EQ(doc.totalText(pay, 1), QStringLiteral("3.450,00 TL"));
    EXPECT_EQ(doc.totalText(overtime, 0), QString::number(sampleOvertime(0, 30)) + QStringLiteral(" dk"));
}

TEST(ReportTotals, CountOfAColumnSkipsEmptyValuesAndSentenceTakesTheValue)
{
    ReportLayout l;
    l.columns = {{.heading = QStringLiteral("Ad")}, {.heading = QStringLiteral("Mesai"), .kind = ValueKind::Integer,
                                                     .suffix = QStringLiteral(" dk")}};
    l.grouped = true;
    ReportDocument doc(l);
    doc.beginGroup({QStringLiteral("A")});
    doc.addRow({QStringLiteral("Ali"), 30});
    // Both a null value and an empty text count as empty: Count on column 1 finds only 30 and 15,
    // while Count without a column counts all four rows.
    doc.addRow({QStringLiteral("Veli"), QVariant()});
    doc.addRow({QStringLiteral("Ayşe"), QStringLiteral("")});
    doc.addRow({QStringLiteral("Öykü"), 15});
    EXPECT_EQ(doc.totalValue(Total{.what = Total::Count, .column = 1}, 0).toInt(), 2);
    EXPECT_EQ(doc.totalValue(Total{.what = Total::Count}, 0).toInt(), 4);
    // The %1 in a sentence is replaced by the formatted value with its suffix, so 30 + 15 arrives
    // as "45 dk".
    Total sentence{.what = Total::Sum, .column = 1, .sentence = QStringLiteral("Toplam : %1 fazla mesai yaptı")};
    EXPECT_EQ(doc.totalText(sentence, 0), QStringLiteral("Toplam : 45 dk fazla mesai yaptı"));
    // A suffix set on the total itself takes precedence over the column's, so the " dk" disappears
    // here.
    Total noSuffix{.what = Total::Sum, .column = 1, .suffix = QString()};
    EXPECT_EQ(doc.totalText(noSuffix, 0), QStringLiteral("45"));
}

TEST(ReportRowNumbers, RunPerReportOrRestartPerGroup)
{
    ReportDocument perReport = report_sample::overtimeReport(3, 4);
    EXPECT_EQ(perReport.cellText(0, 0, report_sample::cNo), QStringLiteral("1"));
    // Numbers run on across groups by default: two full groups of 4 rows come before it, so row 3
    // of group 2 is 2 * 4 + 3 + 1 = 12.
    EXPECT_EQ(perReport.cellText(2, 3, report_sample::cNo), QStringLiteral("12"));
    ReportLayout l = report_sample::overtimeLayout();
    l.numbering = ReportLayout::PerGroup;
    ReportDocument perGroup = report_sample::overtimeReport(3, 4);
    // The layout is exchanged after the rows are in. Row numbers therefore have to be worked out
    // when a cell's text is asked for; numbers fixed in addRow would still run through the report.
    perGroup.layout = l;
    EXPECT_EQ(perGroup.cellText(2, 0, report_sample::cNo), QStringLiteral("1"));
    EXPECT_EQ(perGroup.cellText(2, 3, report_sample::cNo), QStringLiteral("4"));
}

TEST(ReportDocumentModel, RowsBeforeTheFirstGroupAndEmptiness)
{
    ReportLayout l;
    l.columns = {{.heading = QStringLiteral("Ad")}};
    ReportDocument doc(l);
    EXPECT_TRUE(doc.isEmpty());
    // Rows added before any beginGroup open a group of their own. The later beginGroup then makes
    // the second group, and its first row is number 3 of the report.
    doc.addRow({QStringLiteral("Ali")});
    doc.addRow({QStringLiteral("Veli")});
    EXPECT_EQ(doc.rowCount(), 2);
    doc.beginGroup({QStringLiteral("B")});
    doc.addRow({QStringLiteral("Can")});
    ASSERT_EQ(doc.groups().size(), 2u);
    EXPECT_EQ(doc.rowNumber(1, 0), 3);
    EXPECT_FALSE(doc.isEmpty());
    // A row shorter than the columns prints empty cells instead of failing.
    ReportLayout two;
    two.columns = {{.heading = QStringLiteral("A")}, {.heading = QStringLiteral("B")}};
    ReportDocument shortRow(two);
    shortRow.addRow({QStringLiteral("x")});
    EXPECT_EQ(shortRow.cellText(0, 0, 1), QString());
}

TEST(ReportHeaderFields, PageNumbersDatesAndValues)
{
    // The page number and page count are passed in by the caller, since the document itself does
    // not know its pages. The print date belongs to the sample document, so the expected date does
    // not depend on the day of the run.
    ReportDocument doc = report_sample::overtimeReport(1, 1);
    EXPECT_EQ(doc.headerFieldText({.label = QStringLiteral("Sayfa : "), .what = HeaderField::Page}, 3, 7),
              QStringLiteral("Sayfa : 3"));
    EXPECT_EQ(doc.headerFieldText({.label = QStringLiteral("Sayfa "), .what = HeaderField::PageOfPages}, 3, 7),
              QStringLiteral("Sayfa 3 / 7"));
    EXPECT_EQ(doc.headerFieldText({.label = QStringLiteral("Tarih : "), .what = HeaderField::PrintDate}, 1, 1),
              QStringLiteral("Tarih : 31.03.2026"));
    // No kind of field is given here: with a key alone, the field prints the entry of headerValues
    // stored under that key.
    EXPECT_EQ(doc.headerFieldText({.label = QStringLiteral("Dönem : "), .key = QStringLiteral("DONEM")}, 1, 1),
              QStringLiteral("Dönem : Mart 2026"));
}

class ReportCompanyTest : public testing_support::TempDatabase {};

TEST_F(ReportCompanyTest, TitleAndLogoComeFromTheSettingsRowWhenAsked)
{
    // Width and height differ, so a logo read back with its sides exchanged would fail the size
    // check.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    // Emptying the table first leaves the inserted row as the only company there is.
    dm->exec(QStringLiteral("DELETE FROM KOOPERATIF"));
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, LOGO) VALUES (?, ?, ?)"),
             {1, QStringLiteral("ÇAĞLAYAN İŞ MAKİNALARI"), png});
    dm->IBkoop.open();

    ReportDocument doc = report_sample::overtimeReport(1, 1);
    // The two flags ask for title and logo separately. The row holds both, so the null logo after
    // the first call shows that the flag decides and not the data.
    applyCompany(doc, true, false);
    EXPECT_EQ(doc.companyTitle, QStringLiteral("ÇAĞLAYAN İŞ MAKİNALARI"));
    EXPECT_TRUE(doc.logo.isNull());
    applyCompany(doc, false, true);
    ASSERT_FALSE(doc.logo.isNull());
    EXPECT_EQ(doc.logo.size(), QSize(40, 20));
}

// The example of reportdocument.h's header comment, as other reports will copy it.
TEST(ReportLayoutExample, TheHeaderCommentExampleBuildsAndTotals)
{
    ReportLayout l;
    l.titleLines = {QStringLiteral("Günlük Fazla Mesai Raporu")};
    l.headerFields = {
        {.label = QStringLiteral("Tarih : "), .what = HeaderField::Value, .key = QStringLiteral("TARIH")},
        {.label = QStringLiteral("Sayfa : "), .what = HeaderField::Page, .align = Align::Right},
    };
    // Bands and totals refer to these columns by position from 0: entry and exit time are 2 and 3,
    // overtime is 4 and pay is 5. Inserting a column means moving those indexes as well.
    l.columns = {
        {.heading = QStringLiteral("Sıra"), .heading2 = QStringLiteral("No"), .width = 12, .align = Align::Right,
         .kind = ValueKind::RowNumber},
        {.heading = QStringLiteral("Adı Soyadı"), .width = 60},
        {.heading = QStringLiteral("Giriş"), .width = 18, .align = Align::Center, .kind = ValueKind::Time},
        {.heading = QStringLiteral("Çıkış"), .width = 18, .align = Align::Center, .kind = ValueKind::Time},
        {.heading = QStringLiteral("Fazla"), .heading2 = QStringLiteral("Mesai"), .width = 22, .align = Align::Right,
         .kind = ValueKind::Integer, .suffix = QStringLiteral(" dk")},
        {.heading = QStringLiteral("Ücret"), .width = 28, .align = Align::Right, .kind = ValueKind::Money,
         .suffix = QStringLiteral(" TL")},
    };
    // Both ends belong to the band, so it covers exactly the two time columns.
    l.bands = {{.caption = QStringLiteral("Saatler"), .first = 2, .last = 3}};
    l.grouped = true;
    l.group.fields = {{.label = QStringLiteral("Bölüm : "), .row = 0, .column = 0},
                      {.label = QStringLiteral("Şef : "), .row = 0, .column = 1}};
    l.group.totals = {{.what = Total::Sum, .column = 4},
                      {.what = Total::Sum, .column = 5},
                      {.what = Total::Count, .sentence = QStringLiteral("Bu bölümde %1 kişi çalıştı")}};
    l.group.caption = QStringLiteral("Bölüm Toplamı");
    l.summary.totals = {{.what = Total::Sum, .column = 4}};
    l.summary.caption = QStringLiteral("Genel Toplam");

    ReportDocument doc(l);
    doc.headerValues[QStringLiteral("TARIH")] = QStringLiteral("01.03.2026");
    doc.beginGroup({QStringLiteral("MUHASEBE"), QStringLiteral("Ayşe Öztürk")});
    // The empty first value holds the place of the row number column. Without it each value would
    // move one column to the left.
    doc.addRow({{}, QStringLiteral("Ali Çınar"), QTime(8, 5), QTime(18, 30), 90, 245.5});
    doc.addRow({{}, QStringLiteral("Şule Ağaç"), QTime(8, 0), QTime(17, 45), 45, 120.0});
    doc.beginGroup({QStringLiteral("ÜRETİM"), QStringLiteral("İsmail Er")});
    doc.addRow({{}, QStringLiteral("Gökhan Işık"), QTime(7, 55), QTime(19, 0), 120, 310.25});

    EXPECT_EQ(doc.groupFieldText(0, 1), QStringLiteral("Şef : Ayşe Öztürk"));
    // Third row of the report although first of its group, because the layout leaves the numbering
    // at its default.
    EXPECT_EQ(doc.cellText(1, 0, 0), QStringLiteral("3"));
    EXPECT_EQ(doc.cellText(0, 0, 2), QStringLiteral("08:05"));
    // 90 + 45 = 135 minutes and 245.5 + 120 = 365.5 for the first group; with the 120 minutes of
    // the second group the report total becomes 255.
    EXPECT_EQ(doc.totalText(l.group.totals[0], 0), QStringLiteral("135 dk"));
    EXPECT_EQ(doc.totalText(l.group.totals[1], 0), QStringLiteral("365,50 TL"));
    EXPECT_EQ(doc.totalText(l.group.totals[2], 1), QStringLiteral("Bu bölümde 1 kişi çalıştı"));
    EXPECT_EQ(doc.totalText(l.summary.totals[0], -1), QStringLiteral("255 dk"));
}

TEST(ReportLayoutExample, TheRecordExampleBuilds)
{
    // A record layout places texts and pictures at fixed rectangles instead of in columns. The
    // field and image numbers are indexes into the two lists given to addRecord.
    ReportLayout card;
    card.isRecord = true;
    card.pageSize = {85.6, 54};
    card.margin = 0;
    card.record.boxes = {QRectF(1, 1, 83.6, 52)};
    card.record.images = {{.image = 0, .rect = QRectF(4, 12, 26, 32), .frame = true}};
    card.record.texts = {
        {.text = QStringLiteral("VELMORA GIDA A.Ş."), .rect = QRectF(0, 3, 85.6, 7), .bold = true,
         .align = Align::Center},
        {.field = 0, .rect = QRectF(33, 14, 50, 6), .pointSize = 9, .bold = true},
        {.text = QStringLiteral("Sicil : "), .field = 1, .rect = QRectF(33, 21, 50, 5), .pointSize = 7},
    };
    ReportDocument doc(card);
    doc.addRecord({QStringLiteral("Çağrı Işık"), 1203}, {QImage(4, 5, QImage::Format_RGB32)});
    // The second index counts the layout's texts, not the record's values: text 0 is the fixed
    // company name, text 1 prints value 0, and text 2 puts its label before value 1.
    EXPECT_EQ(doc.recordText(0, 1), QStringLiteral("Çağrı Işık"));
    EXPECT_EQ(doc.recordText(0, 2), QStringLiteral("Sicil : 1203"));
    EXPECT_EQ(doc.layout.paperSize(), QSizeF(85.6, 54));
}
