/*
 * Checks the path from the save dialog to the finished file: which filters are offered, which
 * format and name a choice leads to, and what each export writes. The exports are read back by
 * independent means, with unzip and an XML reader for the workbook and a small parser for CSV, and
 * compared with values worked out from the sample report. ReportExportTest gives each test a
 * temporary directory and its own sample document of 3 groups with 12 rows. The prepared report is
 * the one format that is loaded again as a document, so it is compared with the original through
 * its other exports.
 */
#include "reports/reportexport.h"
#include "reports/reportrenderer.h"
#include "reportsample.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Carries the characters that HTML has to escape and the quotes that CSV has to double. As the
// ninth sample name it stands in the row numbered 9, the row the HTML and CSV tests look for.
QString nameWithMarks() { return report_sample::sampleNames()[8]; }   // Murat <Usta> & "Oğlu"

QByteArray unzipEntry(const QString& zip, const QString& entry)
{
    // Needs the unzip program on the path; -p writes the entry's bare content to standard output,
    // so nothing is unpacked to disk. If the program cannot start or takes longer than 20 seconds
    // the result is empty, and a sheet read from it has no cells.
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    if (!p.waitForFinished(20000))
        return {};
    return p.readAllStandardOutput();
}

// A cell as the sheet XML states it. The value is still raw text: for type "s" it is an index into
// the shared strings, for a number its digits. Sheet::text resolves the difference.
struct SheetCell {
    QString type;    // "s" shared string, "n" or empty number, "str" ...
    QString value;
    int style = 0;
};

// One worksheet reduced to what the tests ask about. Strings have to keep the order of the
// workbook's table, because cells refer to them by position.
struct Sheet {
    QMap<QString, SheetCell> cells;      // "C10" -> cell
    QStringList merges;                  // "A1:I1"
    QStringList strings;                 // shared strings
    QString text(const QString& ref) const
    {
        // A reference that is not in the sheet gives an empty cell and so an empty text, which
        // lets a comparison fail instead of the lookup.
        SheetCell c = cells.value(ref);
        return c.type == QLatin1String("s") ? strings.value(c.value.toInt()) : c.value;
    }
    // The first row whose column `col` holds `text`.
    int rowOf(const QString& col, const QString& t) const
    {
        // The map is sorted by text, so "C10" comes before "C9" and the first match need not be
        // the topmost. The digit check keeps column "A" from matching a cell such as "AA1".
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key().startsWith(col) && it.key().mid(col.size()).at(0).isDigit() && text(it.key()) == t) {
                int r = it.key().mid(col.size()).toInt();
                bool earlier = false;
                // Looks for the same text higher up in the column; the match is returned only when
                // there is none.
                for (auto jt = cells.begin(); jt != cells.end(); ++jt)
                    if (jt.key().startsWith(col) && jt.key().mid(col.size()).toInt() < r && text(jt.key()) == t)
                        earlier = true;
                if (!earlier)
                    return r;
            }
        // No cell of the column holds the text. Sheet rows count from 1, so callers test for a
        // result above 0.
        return -1;
    }
};

Sheet readSheet(const QString& xlsx)
{
    // Reads the shared strings and then the first worksheet. On missing or broken XML the reader
    // reports its end, so both loops stop and the sheet holds whatever was read up to there.
    Sheet s;
    QXmlStreamReader ss(unzipEntry(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    bool inSi = false;
    while (!ss.atEnd()) {
        ss.readNext();
        if (ss.isStartElement() && ss.name() == QLatin1String("si")) {
            inSi = true;
            current.clear();
        } else if (ss.isStartElement() && ss.name() == QLatin1String("t") && inSi) {
            // One shared string may be split into several t elements when parts of it are
            // formatted differently, so the pieces are joined until the si element ends.
            current += ss.readElementText();
        } else if (ss.isEndElement() && ss.name() == QLatin1String("si")) {
            // Empty strings are stored too; skipping one would shift the index of every string
            // after it.
            s.strings << current;
            inSi = false;
        }
    }
    QXmlStreamReader x(unzipEntry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("c")) {
            // The reference is kept beyond this element, because the value follows in a v element
            // inside the cell and does not repeat it.
            ref = x.attributes().value(QLatin1String("r")).toString();
            SheetCell c;
            c.type = x.attributes().value(QLatin1String("t")).toString();
            c.style = x.attributes().value(QLatin1String("s")).toInt();
            s.cells.insert(ref, c);
        } else if (x.name() == QLatin1String("v")) {
            // Belongs to the cell opened last. A cell without a v element, for instance one that
            // only carries a border, keeps an empty value.
            s.cells[ref].value = x.readElementText();
        } else if (x.name() == QLatin1String("mergeCell")) {
            s.merges << x.attributes().value(QLatin1String("ref")).toString();
        }
    }
    return s;
}

// Splits CSV text (semicolons, double quotes) into lines of fields.
QList<QStringList> parseCsv(const QString& text)
{
    // Reads character by character, with a flag for being inside quotes. The line "a""b";c gives
    // the two fields a"b and c. A line is complete only at its line feed, so text after the last
    // one is not returned.
    QList<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row inside a quoted field stand for one; the second is skipped
                // so that it does not end the field.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Inside quotes a semicolon or a line break is ordinary text and does not separate
                // anything.
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\r')) {
        } else if (c == QLatin1Char('\n')) {
            // The line feed ends the last field as well as the line. The carriage return before it
            // has been dropped by the branch above, so it does not stick to that field.
            fields << field;
            lines << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return lines;
}

// The fixture is built anew for each test, so a test may change doc or fill the directory without
// touching the others. The directory and its files go when the test ends.
class ReportExportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ReportDocument doc = report_sample::overtimeReport(3, 12);
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

TEST(ReportSaveDialog, FilterListHoldsThePreparedReportThenEveryFormatOnce)
{
    QStringList filters = saveDialogFilters();
    // The prepared report is not among the export filters; the dialog puts it in front of them,
    // hence one entry more.
    ASSERT_EQ(filters.size(), exportFilters().size() + 1);
    EXPECT_EQ(filters.front(), QStringLiteral("Rapor dosyasi (*.frp)"));
    // The return value is the number of entries removed, so 0 means that no filter text occurs
    // twice.
    EXPECT_EQ(filters.removeDuplicates(), 0);
    EXPECT_TRUE(filters.contains(QStringLiteral("Excel file (*.xlsx)")));
    EXPECT_TRUE(filters.contains(QStringLiteral("BMP file (*.bmp)")));
    EXPECT_TRUE(filters.contains(QStringLiteral("JPEG file (*.jpg)")));
    EXPECT_TRUE(filters.contains(QStringLiteral("HTML dosyasi (*.htm)")));
    // Every export format has exactly one filter.
    for (ExportFormat f : {ExportFormat::Excel, ExportFormat::Rtf, ExportFormat::Html, ExportFormat::Csv,
                           ExportFormat::Text, ExportFormat::Bmp, ExportFormat::Jpeg, ExportFormat::Pdf}) {
        // Counted by format, because two filters with different texts could still lead to the same
        // format.
        int n = 0;
        for (const ExportFilter& e : exportFilters())
            n += e.format == f ? 1 : 0;
        EXPECT_EQ(n, 1);
    }
}

// The dialog counts filters from 1 and the prepared report is number 1, so the first export format
// is number 2. Prepared itself, and no preselection at all, both give 1.
TEST(ReportSaveDialog, PreselectionIsTheFormatsPositionPlusTwo)
{
    const QStringList filters = saveDialogFilters();
    struct Case {
        std::optional<ExportFormat> format;
        QString description;
    } cases[] = {
        {ExportFormat::Excel, QStringLiteral("Excel file (*.xlsx)")},
        {ExportFormat::Bmp, QStringLiteral("BMP file (*.bmp)")},
        {ExportFormat::Jpeg, QStringLiteral("JPEG file (*.jpg)")},
        {ExportFormat::Html, QStringLiteral("HTML dosyasi (*.htm)")},
        {ExportFormat::Prepared, QStringLiteral("Rapor dosyasi (*.frp)")},
        {std::nullopt, QStringLiteral("Rapor dosyasi (*.frp)")},
    };
    for (const Case& c : cases) {
        int index = preselectedFilter(c.format);
        // Stops before the subtraction below could index in front of the list.
        ASSERT_GE(index, 1);
        EXPECT_EQ(filters[index - 1], c.description);
    }
}

TEST(ReportSaveDialog, ChosenNameGetsTheFiltersExtension)
{
    // Only a known extension at the end is replaced, whatever its case: "resim.JPEG" becomes
    // "resim.jpg", but in "günlük-04.01" the ".01" stays and ".pdf" is added. A single trailing
    // dot is not doubled, and a dot in a folder name does not count.
    struct Case {
        QString name;
        QString extension;
        QString expected;
    } cases[] = {
        {QStringLiteral("/tmp/rapor.txt"), QStringLiteral(".xlsx"), QStringLiteral("/tmp/rapor.xlsx")},
        {QStringLiteral("/tmp/rapor"), QStringLiteral(".bmp"), QStringLiteral("/tmp/rapor.bmp")},
        {QStringLiteral("/tmp/ay.sonu.rapor.rtf"), QStringLiteral(".htm"), QStringLiteral("/tmp/ay.sonu.rapor.htm")},
        {QStringLiteral("/tmp/resim.JPEG"), QStringLiteral(".jpg"), QStringLiteral("/tmp/resim.jpg")},
        {QStringLiteral("/tmp/liste.html"), QStringLiteral(".htm"), QStringLiteral("/tmp/liste.htm")},
        {QStringLiteral("/tmp/rapor.frp"), QStringLiteral(".pdf"), QStringLiteral("/tmp/rapor.pdf")},
        // A dot that ends no known extension is part of the name: the extension is added.
        {QStringLiteral("/tmp/günlük-04.01"), QStringLiteral(".pdf"), QStringLiteral("/tmp/günlük-04.01.pdf")},
        {QStringLiteral("/tmp/ay.sonu.rapor.doc"), QStringLiteral(".htm"), QStringLiteral("/tmp/ay.sonu.rapor.doc.htm")},
        {QStringLiteral("/tmp/Ocak 2025.v2"), QStringLiteral(".xlsx"), QStringLiteral("/tmp/Ocak 2025.v2.xlsx")},
        {QStringLiteral("/tmp/rapor."), QStringLiteral(".csv"), QStringLiteral("/tmp/rapor.csv")},
        {QStringLiteral("/tmp/eski.klasör/rapor"), QStringLiteral(".jpg"), QStringLiteral("/tmp/eski.klasör/rapor.jpg")},
        {QStringLiteral("/tmp/.gizli"), QStringLiteral(".csv"), QStringLiteral("/tmp/.gizli.csv")},
        {QStringLiteral("C:\\ZavKIRU\\rapor.xls"), QStringLiteral(".xlsx"), QStringLiteral("C:\\ZavKIRU\\rapor.xlsx")},
        {QStringLiteral("rapor.XLSX"), QStringLiteral(".xlsx"), QStringLiteral("rapor.xlsx")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replaceExtension(c.name, c.extension), c.expected) << c.name.toStdString();

    // The filter decides the format, not the extension typed: "aylik.txt" under the Excel filter
    // becomes a workbook named "aylik.xlsx". The renamed flag tells the caller that the path
    // differs from what was typed.
    auto excel = resolveSaveChoice(preselectedFilter(ExportFormat::Excel), QStringLiteral("/tmp/aylik.txt"));
    ASSERT_TRUE(excel);
    EXPECT_EQ(excel->format, ExportFormat::Excel);
    EXPECT_EQ(excel->path, QStringLiteral("/tmp/aylik.xlsx"));
    EXPECT_TRUE(excel->renamed);
    // The prepared-report entry keeps the typed name as it is.
    auto prepared = resolveSaveChoice(1, QStringLiteral("/tmp/aylik.txt"));
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->format, ExportFormat::Prepared);
    EXPECT_EQ(prepared->path, QStringLiteral("/tmp/aylik.txt"));
    EXPECT_FALSE(prepared->renamed);
    // The name already ends as the filter wants, so it is not reported as renamed.
    auto same = resolveSaveChoice(preselectedFilter(ExportFormat::Html), QStringLiteral("/tmp/a.htm"));
    EXPECT_FALSE(same->renamed);
    // Without a file name there is no choice, whichever filter is selected.
    EXPECT_FALSE(resolveSaveChoice(2, QString()));
}

TEST_F(ReportExportTest, ExcelKeepsNumbersDatesTimesAndMergedBands)
{
    QString file = path(QStringLiteral("rapor.xlsx"));
    // ASSERT, because everything below reads this file.
    ASSERT_TRUE(exportReport(doc, ExportFormat::Excel, file));
    Sheet s = readSheet(file);
    ASSERT_FALSE(s.cells.isEmpty());
    EXPECT_EQ(s.text(QStringLiteral("A1")), QStringLiteral("VELMORA GIDA SANAYİ VE TİCARET A.Ş."));
    EXPECT_TRUE(s.merges.contains(QStringLiteral("A1:I1")));
    // The upper band spans Giriş..Ücret (E..I), the lower Giriş..Çıkış (E..F).
    int bandRow = s.rowOf(QStringLiteral("E"), QStringLiteral("Mesai Bilgileri"));
    // The rows of the heading are counted from here: the upper band, then the lower band in the
    // next row, then the two heading lines in rows +2 and +3.
    ASSERT_GT(bandRow, 0);
    EXPECT_TRUE(s.merges.contains(QStringLiteral("E%1:I%1").arg(bandRow)));
    EXPECT_TRUE(s.merges.contains(QStringLiteral("E%1:F%1").arg(bandRow + 1)));
    // "Adı Soyadı" reaches down through both band rows and the second heading line.
    EXPECT_TRUE(s.merges.contains(QStringLiteral("C%1:C%2").arg(bandRow).arg(bandRow + 3)));
    // "Fazla" reaches up through the lower band row, "Mesai" stands in the last heading line.
    EXPECT_EQ(s.text(QStringLiteral("G%1").arg(bandRow + 1)), QStringLiteral("Fazla"));
    EXPECT_TRUE(s.merges.contains(QStringLiteral("G%1:G%2").arg(bandRow + 1).arg(bandRow + 2)));
    EXPECT_EQ(s.text(QStringLiteral("G%1").arg(bandRow + 3)), QStringLiteral("Mesai"));

    int first = s.rowOf(QStringLiteral("C"), QStringLiteral("Ayşe Öztürk"));
    // The data has to begin below the last heading line; a name found higher up would make every
    // row number below wrong.
    ASSERT_GT(first, bandRow + 3);
    // Requires a real number in the cell, not only the right digits: the type must be absent or
    // "n". A cell written as the text "1 dk" fails here, and could not be summed in the
    // spreadsheet.
    auto number = [&](const QString& col, int row) {
        SheetCell c = s.cells.value(col + QString::number(row));
        EXPECT_TRUE(c.type.isEmpty() || c.type == QLatin1String("n")) << (col + QString::number(row)).toStdString();
        return c.value.toDouble();
    };
    EXPECT_EQ(number(QStringLiteral("A"), first), 1);                 // row number
    EXPECT_EQ(number(QStringLiteral("B"), first), 1000);
    // Excel stores a date as a count of days, which for present dates starts from 30 December
    // 1899; 1 March 2026 is day 46082.
    EXPECT_EQ(number(QStringLiteral("D"), first), QDate(1899, 12, 30).daysTo(QDate(2026, 3, 1)));
    // A time is a fraction of a day, so 08:00 is 8 / 24. That has no exact decimal form, hence the
    // tolerance.
    EXPECT_NEAR(number(QStringLiteral("E"), first), 8.0 / 24, 1e-9);
    EXPECT_EQ(number(QStringLiteral("G"), first + 1), 1);              // overtime, " dk" in the format
    EXPECT_DOUBLE_EQ(number(QStringLiteral("H"), first + 1), 8.25);
    // Pay is 100.5 plus the row's index, here 1; the " TL" is not in the value but in the cell's
    // format.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("I"), first + 1), 101.5);
    // The group sum under "Fazla Mesai" is a number too: 0 + 1 + ... + 11.
    int sumRow = first + 12;
    EXPECT_EQ(number(QStringLiteral("G"), sumRow), 66);
    // The caption shares the row with the sums, while the sentence total gets a row of its own
    // below it.
    EXPECT_EQ(s.text(QStringLiteral("A%1").arg(sumRow)), QStringLiteral("Bölüm Toplamı :"));
    EXPECT_EQ(s.text(QStringLiteral("A%1").arg(sumRow + 1)), QStringLiteral("Toplam : 66 dk fazla mesai yaptı"));
    // The XML reader has undone the escaping, so the name has to come back with its original
    // characters.
    EXPECT_TRUE(s.strings.contains(nameWithMarks()));

    // Looks at the raw XML, where the quotes inside a format code appear as &quot;. The first code
    // is 0" dk", which displays 66 as "66 dk" and leaves the number itself untouched. The dot and
    // comma in the money code are the file format's own notation; the spreadsheet shows them as
    // its locale demands.
    QString styles = QString::fromUtf8(unzipEntry(file, QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"0&quot; dk&quot;\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"dd.mm.yyyy\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"hh:mm\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"#,##0.00&quot; TL&quot;\"")));
}

TEST_F(ReportExportTest, HtmlIsWellFormedEscapedAndComplete)
{
    QString file = path(QStringLiteral("rapor.htm"));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Html, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    // Checked on the raw bytes, since the XML reader below would hide whether the characters were
    // escaped.
    EXPECT_TRUE(bytes.contains("Murat &lt;Usta&gt; &amp; &quot;Oğlu&quot;"));
    // An XML reader accepts less than a browser does: one unclosed tag or bare ampersand ends the
    // loop with an error, which is checked right after it.
    QXmlStreamReader x(bytes);
    QStringList rowTexts;
    QString h1;
    int dataRows = 0, bandColspan = 0;
    QStringList cellsOfRow;
    bool isDataRow = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("h1"))
            h1 = x.readElementText();
        if (x.isStartElement() && x.name() == QLatin1String("tr")) {
            cellsOfRow.clear();
            // Data rows are recognised by having no class attribute; group headings, totals and
            // other special rows have to carry one to stay out of the count.
            isDataRow = x.attributes().value(QLatin1String("class")).isEmpty();
        }
        if (x.isStartElement() && (x.name() == QLatin1String("td") || x.name() == QLatin1String("th"))) {
            bool th = x.name() == QLatin1String("th");
            int span = x.attributes().value(QLatin1String("colspan")).toInt();
            // Also moves the reader to the cell's end tag. A tag nested inside the cell would
            // raise an error, so cells may contain nothing but text.
            QString t = x.readElementText();
            if (th && t == QLatin1String("Mesai Bilgileri"))
                bandColspan = span;
            // A row with a heading cell is no data row, even when it has no class.
            if (th)
                isDataRow = false;
            cellsOfRow << t;
        }
        if (x.isEndElement() && x.name() == QLatin1String("tr") && isDataRow) {
            ++dataRows;
            EXPECT_EQ(cellsOfRow.size(), 9);
            rowTexts << cellsOfRow.join(QLatin1Char('|'));
        }
    }
    ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_EQ(h1, QStringLiteral("VELMORA GIDA SANAYİ VE TİCARET A.Ş."));
    // The upper band lies over the five columns from entry time to pay, the same range that the
    // Excel test finds merged from E to I.
    EXPECT_EQ(bandColspan, 5);
    EXPECT_EQ(dataRows, doc.rowCount());
    // Ninth row of the first group, index 8: 1000 + 8, 1 March plus 8 days, 8 minutes of overtime
    // and 100.5 + 8 for pay.
    EXPECT_TRUE(rowTexts.contains(QStringLiteral("9|1008|") + nameWithMarks() +
                                  QStringLiteral("|09.03.2026|08:08|17:38|8 dk|8,00 saat|108,50 TL")));
    // The ampersands that the escaping itself brings in are not escaped a second time, or "<"
    // would end up as "&amp;lt;".
    EXPECT_EQ(htmlEscape(QStringLiteral("<a href='x'>&\"</a>")),
              QStringLiteral("&lt;a href=&#39;x&#39;&gt;&amp;&quot;&lt;/a&gt;"));
}

TEST_F(ReportExportTest, CsvSplitsBackIntoTheCells)
{
    QString file = path(QStringLiteral("rapor.csv"));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Csv, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding and show the
    // Turkish letters. It is cut off below, before the text is split.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QList<QStringList> lines = parseCsv(QString::fromUtf8(bytes.mid(3)));
    // Title, group and total lines are filled up to nine fields as well, so that the columns line
    // up throughout the file.
    for (const QStringList& l : lines)
        EXPECT_EQ(l.size(), 9);
    int heading = -1;
    // value(2) gives an empty text for a line with fewer fields, where an index would fail.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].value(2) == QStringLiteral("Adı Soyadı"))
            heading = i;
    ASSERT_GE(heading, 0);
    // A heading of two lines becomes one field, with a space between its parts.
    EXPECT_EQ(lines[heading][6], QStringLiteral("Fazla Mesai"));
    EXPECT_EQ(lines[heading][0], QStringLiteral("Sıra No"));
    bool found = false;
    // The name alone could occur in other groups too; the running row number picks out the one in
    // the first group.
    for (const QStringList& l : lines)
        if (l[2] == nameWithMarks() && l[0] == QStringLiteral("9")) {
            found = true;
            EXPECT_EQ(l[7], QStringLiteral("8,00 saat"));
            EXPECT_EQ(l[8], QStringLiteral("108,50 TL"));
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(lines[heading + 1][0].startsWith(QStringLiteral("Bölüm : MUHASEBE")));
}

TEST_F(ReportExportTest, TextAndRtfCarryTheTurkishLetters)
{
    // Decoded before measuring, because a Turkish letter takes two bytes in UTF-8 and the
    // alignment counts characters.
    QString txt = QString::fromUtf8(textBytes(doc));
    EXPECT_TRUE(txt.contains(QStringLiteral("Şükrü Ağaoğlu")));
    EXPECT_TRUE(txt.contains(nameWithMarks()));
    // Right-aligned money ends in the same place on every data line.
    int end = -1;
    for (const QString& line : txt.split(QLatin1Char('\n')))
        if (line.endsWith(QStringLiteral(" TL")) && line.contains(QStringLiteral(" saat "))) {
            // The first data line sets the length and the others are compared with it.
            if (end < 0)
                end = int(line.size());
            EXPECT_EQ(line.size(), end) << line.toStdString();
        }
    // Fails if no line matched, since the loop would then have compared nothing.
    EXPECT_GT(end, 0);

    QByteArray rtf = rtfBytes(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\u350?\\u252?kr\\u252? A\\u287?ao\\u287?lu"));   // Şükrü Ağaoğlu
    EXPECT_TRUE(rtf.contains("Murat <Usta> & \"O\\u287?lu\""));
    // Marks the first cell of a vertical merge, which headings reaching over several rows need.
    EXPECT_TRUE(rtf.contains("\\clvmgf"));
    // Braces form the groups of an RTF file, so each one opened has to be closed, and the depth
    // may not fall below 0 on the way.
    int depth = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        // The character after a backslash is skipped, because \{ and \} are text and open or close
        // nothing.
        if (rtf[i] == '\\') { ++i; continue; }
        if (rtf[i] == '{') ++depth;
        if (rtf[i] == '}') --depth;
        EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    ReportDocument braces(doc.layout);
    // Braces and backslashes in the data need a backslash in front, or a name could close a group
    // of the file. The first two values fill the row number and the registry column before the
    // name.
    braces.addRow({QVariant(), 1, QStringLiteral("a{b}\\c")});
    EXPECT_TRUE(rtfBytes(braces).contains("a\\{b\\}\\\\c"));
}

TEST_F(ReportExportTest, PreparedReportOpensAgainUnchanged)
{
    doc.logo = QImage(8, 4, QImage::Format_RGB32);
    doc.logo.fill(Qt::green);
    QString file = path(QStringLiteral("rapor.frp"));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Prepared, file));
    ReportDocument back;
    QString error;
    ASSERT_TRUE(loadPreparedReport(file, back, &error)) << error.toStdString();
    // The two documents are compared by what they print: equal CSV and HTML bytes cover texts,
    // headings, groups and totals in one step.
    EXPECT_EQ(csvBytes(back), csvBytes(doc));
    EXPECT_EQ(htmlBytes(back), htmlBytes(doc));
    // Printed texts could match even if dates came back as strings, so the types are checked too;
    // the Excel export needs real dates and times to write numbers.
    EXPECT_EQ(back.groups()[1].rows[3][report_sample::cTarih].typeId(), QMetaType::QDate);
    EXPECT_EQ(back.groups()[1].rows[3][report_sample::cGiris].typeId(), QMetaType::QTime);
    // Second group, fourth row: 1000 + 1 * 100 + 3.
    EXPECT_EQ(back.groups()[1].rows[3][report_sample::cSicil].toLongLong(), 1103);
    EXPECT_EQ(back.logo.size(), QSize(8, 4));
    EXPECT_EQ(back.printedAt, doc.printedAt);
    // The page count depends on measurements that neither CSV nor HTML shows, such as page size
    // and margins.
    EXPECT_EQ(ReportRenderer(back).pageCount(), ReportRenderer(doc).pageCount());

    // Record documents keep their pictures.
    ReportLayout l;
    l.isRecord = true;
    l.pageSize = QSizeF(85.6, 54);
    // Four different numbers in each rectangle, so that a coordinate stored in the wrong place
    // would be noticed.
    l.record.texts = {{.text = QStringLiteral("Adı : "), .field = 0, .rect = QRectF(1, 2, 3, 4)}};
    l.record.images = {{.image = 0, .rect = QRectF(5, 6, 7, 8)}};
    ReportDocument card(l);
    QImage photo(6, 9, QImage::Format_RGB32);
    photo.fill(Qt::red);
    card.addRecord({QStringLiteral("Işıl Çağ")}, {photo});
    ReportDocument cardBack;
    // Goes through memory instead of a file; the content is the same one that the .frp file holds.
    ASSERT_TRUE(preparedReportFromBytes(preparedReportBytes(card), cardBack));
    ASSERT_EQ(cardBack.records().size(), 1u);
    EXPECT_EQ(cardBack.records()[0].images[0].size(), QSize(6, 9));
    EXPECT_EQ(cardBack.recordText(0, 0), QStringLiteral("Adı : Işıl Çağ"));
    EXPECT_EQ(cardBack.layout.record.images[0].rect, QRectF(5, 6, 7, 8));
    EXPECT_EQ(cardBack.layout.paperSize(), QSizeF(85.6, 54));
}

TEST_F(ReportExportTest, ForeignOrNewerFilesAreRefused)
{
    ReportDocument back;
    QString error;
    // Each failure returns false and explains itself in Turkish. Content that is no report at all
    // gets a different message from a report of a higher version, which the user could open with a
    // newer program.
    EXPECT_FALSE(preparedReportFromBytes("not json at all", back, &error));
    EXPECT_EQ(error, QStringLiteral("Dosya bir rapor dosyası değil."));
    EXPECT_FALSE(preparedReportFromBytes(R"({"format":"KIRU-RAPOR","version":99})", back, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("yeni")));
    // A file that does not exist is refused in the same way.
    EXPECT_FALSE(loadPreparedReport(path(QStringLiteral("yok.frp")), back, &error));
}

TEST_F(ReportExportTest, AFailedExportSaysSoAndLeavesNothingBehind)
{
    for (const ExportFilter& f : exportFilters()) {
        // The folder "yok" is never created, so no format can open its target.
        QString target = path(QStringLiteral("yok/rapor") + f.extension());
        QString error;
        EXPECT_FALSE(exportReport(doc, f.format, target, &error)) << f.description.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(target));
    }
    // An existing file is replaced only by a complete export.
    QString existing = path(QStringLiteral("eski.xlsx"));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Excel, existing));
    // Much smaller than the first report, so remains of the old file would damage the archive and
    // the sheet could not be read back.
    ReportDocument other = report_sample::overtimeReport(1, 2);
    ASSERT_TRUE(exportReport(other, ExportFormat::Excel, existing));
    Sheet s = readSheet(existing);
    EXPECT_EQ(s.rowOf(QStringLiteral("C"), QStringLiteral("Ayşe Öztürk")) > 0, true);
    // Hidden files are listed too, since a temporary file left beside the target may have a name
    // starting with a dot. Only the finished workbook may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
