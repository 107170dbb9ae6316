/*
 * Turns a filled ReportDocument into the file kinds the save dialog offers, and reads the prepared
 * JSON form back into a document. exportReport() picks the writer by format. The Excel, HTML, CSV,
 * text and RTF writers take their content from forEachLine(), which walks the document top to
 * bottom and hands out lines of cells, so a change to its line order or cell contents shows in
 * those five formats together. PDF and images go to ReportRenderer instead, and the prepared form
 * keeps the layout and the raw values rather than lines. Writers that return bytes are saved
 * through QSaveFile; the xlsx and PDF writers need a file name, so they write to a temporary
 * neighbour that is then renamed.
 */
#include "reports/reportexport.h"

#include "reports/reportrenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace report {

// ---------------------------------------------------------------------------------------------
// Filters

const ExportFilter& preparedReportFilter()
{
    // Built on the first call and returned by reference, so callers may keep the reference. This
    // filter is kept out of exportFilters() because it has its own fixed place, first in the save
    // dialog.
    static const ExportFilter f{ExportFormat::Prepared, QStringLiteral("Rapor dosyasi (*.frp)"),
                                QStringLiteral("*.frp")};
    return f;
}

const QList<ExportFilter>& exportFilters()
{
    // The order here is part of the contract: saveDialogFilters() lists the entries in this order,
    // and preselectedFilter() and resolveSaveChoice() convert between list position and dialog
    // index. A new format needs no further change in those three, but it also needs a case in
    // exportReport().
    static const QList<ExportFilter> filters = {
        {ExportFormat::Excel, QStringLiteral("Excel file (*.xlsx)"), QStringLiteral("*.xlsx")},
        {ExportFormat::Rtf, QStringLiteral("RTF file (*.rtf)"), QStringLiteral("*.rtf")},
        {ExportFormat::Html, QStringLiteral("HTML dosyasi (*.htm)"), QStringLiteral("*.htm")},
        {ExportFormat::Csv, QStringLiteral("CSV file (*.csv)"), QStringLiteral("*.csv")},
        {ExportFormat::Text, QStringLiteral("Text file (*.txt)"), QStringLiteral("*.txt")},
        {ExportFormat::Bmp, QStringLiteral("BMP file (*.bmp)"), QStringLiteral("*.bmp")},
        {ExportFormat::Jpeg, QStringLiteral("JPEG file (*.jpg)"), QStringLiteral("*.jpg")},
        {ExportFormat::Pdf, QStringLiteral("PDF file (*.pdf)"), QStringLiteral("*.pdf")},
    };
    return filters;
}

const ExportFilter& filterFor(ExportFormat format)
{
    for (const ExportFilter& f : exportFilters())
        if (f.format == format)
            return f;
    // Reached for ExportFormat::Prepared, which is not in the list searched above, and for a value
    // the list does not know.
    return preparedReportFilter();
}

QStringList saveDialogFilters()
{
    // Prepared comes first and so has dialog index 1; the export formats follow from index 2.
    QStringList filters{preparedReportFilter().description};
    for (const ExportFilter& f : exportFilters())
        filters << f.description;
    return filters;
}

// Gives the 1-based index of a format in saveDialogFilters(). The offset of 2 is made of one for
// the 1-based count and one for the prepared filter at the front: Html stands at position 2 of
// exportFilters() and gives 4. No format, or one not in the list, selects the prepared filter.
int preselectedFilter(std::optional<ExportFormat> format)
{
    if (!format)
        return 1;
    const QList<ExportFilter>& filters = exportFilters();
    for (int i = 0; i < filters.size(); ++i)
        if (filters[i].format == *format)
            return i + 2;
    return 1;
}

// The reverse of preselectedFilter(): turns the dialog's index and the typed name into a format
// and a path. An empty name gives no target.
std::optional<SaveTarget> resolveSaveChoice(int filterIndex, const QString& fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    // Index 1, and an index outside the offered range, mean the prepared format. Its name is taken
    // as typed, without an extension being added or replaced.
    if (filterIndex <= 1 || filterIndex - 2 >= exportFilters().size())
        return SaveTarget{ExportFormat::Prepared, fileName, false};
    const ExportFilter& f = exportFilters()[filterIndex - 2];
    QString path = replaceExtension(fileName, f.extension());
    // The last value tells the caller that the path is no longer the name the user typed. With
    // index 2, "liste.xls" becomes "liste.xlsx" and gives true, while "liste.xlsx" stays as it is
    // and gives false.
    return SaveTarget{f.format, path, path != fileName};
}

// Gives the name the extension of the chosen format. "liste.csv" with ".pdf" becomes "liste.pdf",
// "rapor." becomes "rapor.pdf", and "günlük-04.01" becomes "günlük-04.01.pdf", because ".01" is
// not a known extension.
QString replaceExtension(const QString& fileName, const QString& extension)
{
    // Both separators count, so a dot in a folder is told apart from one in the file name. In
    // "a.b/liste" the slash is at 3 and the dot at 1, so the extension is appended. A name without
    // a dot gives -1 and takes the same way.
    int slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A leading dot of a name (".rapor") is part of the name, as is a dot in a folder.
    if (dot <= slash + 1)
        return fileName + extension;
    // Only the extension of a format the save dialog offers (or another common name of one)
    // is replaced; any other dot belongs to the name ("günlük-04.01").
    static const QStringList kKnown = [] {
        // The alternative spellings are listed by hand, since the filters carry one extension per
        // format. The list is built once; comparisons with it ignore case, so ".XLSX" is
        // recognised too.
        QStringList known{preparedReportFilter().extension(), QStringLiteral(".xls"), QStringLiteral(".html"),
                          QStringLiteral(".jpeg"), QStringLiteral(".jpe")};
        for (const ExportFilter& f : exportFilters())
            known << f.extension();
        return known;
    }();
    // Includes the dot itself, which is why a name ending in a dot shows up here as "." and has
    // that dot replaced.
    const QString typed = fileName.mid(dot);
    const bool known = typed == QLatin1String(".") || typed.compare(extension, Qt::CaseInsensitive) == 0 ||
                       kKnown.contains(typed, Qt::CaseInsensitive);
    return (known ? fileName.left(dot) : fileName) + extension;
}

// Escapes in a single pass over the characters. Replacing one character after another over the
// whole string would need '&' to go first, or the '&' of the entities already inserted would be
// escaped again.
QString htmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The document as lines of cells, shared by the table exporters.

namespace {

// One cell of the common table. `text` is the formatted value that the text-based writers print.
// `value`, together with `kind`, `decimals` and `suffix`, lets the Excel writer store a real
// number with a matching number format.
struct Cell {
    int col = 0;
    int colspan = 1;
    // Set above 1 for column headings only; data, totals and full-width cells keep 1.
    int rowspan = 1;
    QString text;
    QVariant value;                // typed value for spreadsheets (data and totals)
    ValueKind kind = ValueKind::Text;
    int decimals = 2;
    QString suffix;
    Align align = Align::Left;
};

// One line of the common table. Title, Header, GroupHeader and Sentence lines hold exactly one
// cell across the full width, so writers may read cells.front() directly. Heading, Data and Totals
// cells are ordered by `col`, which the writers rely on when they fill gaps from left to right.
// Totals lines, and heading lines under a cell that reaches down, can leave columns without a
// cell.
struct Line {
    enum Kind { Title, Header, Heading, GroupHeader, Data, Totals, Sentence };
    Kind kind = Data;
    std::vector<Cell> cells;
};

// Number of table columns. A record document gets one for each text bound to a field; fixed texts
// get none. The result is at least 1, so a full-width cell has a valid colspan. forEachLine() must
// number record cells by the same rule, because writers size their arrays from this.
int columnCount(const ReportDocument& doc)
{
    if (doc.layout.isRecord) {
        int n = 0;
        for (const RecordText& t : doc.layout.record.texts)
            if (t.field >= 0)
                ++n;
        return std::max(n, 1);
    }
    return std::max(1, int(doc.layout.columns.size()));
}

// Makes a column heading from the label printed before a record value: "Sicil : " is trimmed,
// loses its colon and is trimmed again, giving "Sicil". A text without a label becomes "Alan N",
// where N is its 1-based position among all texts, fixed ones included.
QString recordHeading(const RecordText& t, int index)
{
    QString h = t.text.trimmed();
    while (h.endsWith(QLatin1Char(':')))
        h.chop(1);
    h = h.trimmed();
    return h.isEmpty() ? QStringLiteral("Alan %1").arg(index + 1) : h;
}

// Emits the closing lines of a group, or of the whole report when `group` is -1. Totals without a
// sentence share one line, each under its column; then each total with a sentence gets its own
// line, followed by the `extra` lines. `ncols` must be columnCount(doc).
void emitTotalLines(const ReportDocument& doc, const QList<Total>& totals, const QString& caption,
                    int group, const QStringList& extra, int ncols,
                    const std::function<void(const Line&)>& out)
{
    const ReportLayout& l = doc.layout;
    Line line;
    line.kind = Line::Totals;
    // Leftmost column holding a total. It ends up as the width left for the caption, and ncols
    // stands for none found yet.
    int firstUsed = ncols;
    for (const Total& t : totals) {
        if (!t.sentence.isEmpty())
            continue;
        // An explicit underColumn wins over the summed column. A row count (column -1) with
        // neither underColumn nor a sentence has no place in the table and is left out.
        int c = t.underColumn >= 0 ? t.underColumn : t.column;
        if (c < 0 || c >= ncols)
            continue;
        firstUsed = std::min(firstUsed, c);
        Cell cell;
        cell.col = c;
        cell.text = doc.totalText(t, group);
        cell.value = doc.totalValue(t, group);
        // A count is a whole number unless the total itself asks for decimals, and it does not
        // take over the suffix of the counted column: counting the values of a " TL" column gives
        // 12, not "12 TL".
        if (t.what == Total::Count || t.column < 0 || t.column >= l.columns.size()) {
            cell.kind = t.decimals && *t.decimals > 0 ? ValueKind::Number : ValueKind::Integer;
            cell.decimals = t.decimals.value_or(0);
            cell.suffix = t.suffix.value_or(QString());
        } else {
            const Column& col = l.columns[t.column];
            // A sum keeps the look of an Integer or Money column. Sums of other kinds are shown as
            // Number. Decimals and suffix come from the column unless the total sets them, even to
            // an empty suffix.
            cell.kind = col.kind == ValueKind::Integer || col.kind == ValueKind::Money ? col.kind
                                                                                      : ValueKind::Number;
            cell.decimals = t.decimals.value_or(col.decimals);
            cell.suffix = t.suffix.value_or(col.suffix);
        }
        // Alignment follows the column the value stands under, which underColumn can make a
        // different one from the summed column.
        cell.align = c < l.columns.size() ? l.columns[c].align : Align::Right;
        line.cells.push_back(cell);
    }
    // Without a placed total there is no totals line, and the caption is dropped with it.
    if (!line.cells.empty()) {
        // Totals may be declared in any order, but the writers expect cells from left to right.
        std::sort(line.cells.begin(), line.cells.end(), [](const Cell& a, const Cell& b) { return a.col < b.col; });
        if (!caption.isEmpty()) {
            Cell cap;
            cap.col = 0;
            // The caption covers the columns to the left of the first total. With totals under
            // columns 4 and 5 it spans columns 0 to 3. When a total stands in column 0 there is no
            // room, and the caption is not inserted.
            cap.colspan = std::max(1, firstUsed);
            cap.text = caption;
            if (firstUsed > 0)
                line.cells.insert(line.cells.begin(), cap);
        }
        out(line);
    }
    auto sentence = [&](const QString& text) {
        Line s;
        s.kind = Line::Sentence;
        Cell c;
        c.colspan = ncols;
        c.text = text;
        s.cells.push_back(c);
        out(s);
    };
    for (const Total& t : totals)
        if (!t.sentence.isEmpty())
            sentence(doc.totalText(t, group));
    for (const QString& s : extra)
        sentence(s);
}

// Calls `out` for every line of the document, top to bottom.
void forEachLine(const ReportDocument& doc, const std::function<void(const Line&)>& out)
{
    const ReportLayout& l = doc.layout;
    // Writers size their arrays with columnCount() as well, so cell columns and spans must stay
    // within this number.
    int ncols = columnCount(doc);
    auto spanning = [&](Line::Kind kind, const QString& text, Align align) {
        Line line;
        line.kind = kind;
        Cell c;
        c.colspan = ncols;
        c.text = text;
        c.align = align;
        line.cells.push_back(c);
        out(line);
    };
    if (l.showCompanyTitle && !doc.companyTitle.isEmpty())
        spanning(Line::Title, doc.companyTitle, Align::Center);
    for (const QString& t : doc.titleLines)
        spanning(Line::Title, t, Align::Center);
    // Header fields; page numbers mean nothing outside the printed pages.
    int headerRowCount = 0;
    // The header has as many rows as the highest row index plus one. A row that gets no parts
    // below, for example one with page numbers alone, gives no line.
    for (const HeaderField& f : l.headerFields)
        headerRowCount = std::max(headerRowCount, f.row + 1);
    for (int r = 0; r < headerRowCount; ++r) {
        QStringList parts;
        // The outer loop over the alignments puts left, centre and right fields in reading order,
        // whatever order they were declared in. The page arguments 1, 1 have no effect, as the
        // page fields are skipped.
        for (Align a : {Align::Left, Align::Center, Align::Right})
            for (const HeaderField& f : l.headerFields)
                if (f.row == r && f.align == a && f.what != HeaderField::Page && f.what != HeaderField::PageOfPages)
                    parts << doc.headerFieldText(f, 1, 1);
        if (!parts.isEmpty())
            spanning(Line::Header, parts.join(QStringLiteral("    ")), Align::Left);
    }

    // A record document becomes a flat table here: one column per field-bound text and one row per
    // record. Fixed texts, boxes and images are not part of it, and copies are not repeated.
    if (l.isRecord) {
        Line heading;
        heading.kind = Line::Heading;
        int c = 0;
        for (int i = 0; i < l.record.texts.size(); ++i) {
            const RecordText& t = l.record.texts[i];
            if (t.field < 0)
                continue;
            Cell cell;
            // Columns are counted apart from `i`, because fixed texts use up an index but no
            // column. recordHeading() still needs `i` for its "Alan N" fallback.
            cell.col = c++;
            cell.text = recordHeading(t, i);
            cell.align = Align::Center;
            heading.cells.push_back(cell);
        }
        out(heading);
        for (size_t r = 0; r < doc.records().size(); ++r) {
            Line line;
            line.kind = Line::Data;
            int col = 0;
            const QVariantList& values = doc.records()[r].values;
            for (const RecordText& t : l.record.texts) {
                if (t.field < 0)
                    continue;
                Cell cell;
                cell.col = col++;
                // A record with fewer values than the layout has fields gives null cells, which
                // print as nothing.
                cell.value = t.field < values.size() ? values[t.field] : QVariant();
                cell.kind = t.kind;
                cell.decimals = t.decimals;
                cell.suffix = t.suffix;
                cell.text = formatValue(cell.value, t.kind, t.decimals, t.suffix);
                cell.align = t.align;
                line.cells.push_back(cell);
            }
            out(line);
        }
        // Records have no groups, totals or summary lines, so the list part below does not apply.
        return;
    }

    // Column headings: band rows, then one or two heading lines; a column that no band covers
    // in a row reaches up through it (rowspan).
    bool band0 = false, band1 = false;
    // A level other than 0 counts as level 1, so there are at most two band rows.
    for (const Band& b : l.bands)
        (b.level == 0 ? band0 : band1) = true;
    // A level without bands takes no row, so an unused level leaves no empty line above the
    // headings.
    int bandRows = (band0 ? 1 : 0) + (band1 ? 1 : 0);
    int headingLines = 1;
    for (const Column& c : l.columns)
        if (!c.heading2.isEmpty())
            headingLines = 2;
    int totalRows = bandRows + headingLines;
    std::vector<Line> heading(static_cast<size_t>(totalRows));
    // For each column, the first heading row not taken by a band above it: 0 without a band, 2
    // under bands of both levels.
    std::vector<int> coverTop(size_t(l.columns.size()), 0);
    for (const Band& b : l.bands) {
        // Checked before the clamping below, because std::clamp needs a lower bound that is not
        // above the upper one, and without columns the upper one would be -1.
        if (l.columns.isEmpty())
            break;
        // A band reaching past the columns is cut to them, so it cannot index outside coverTop.
        // Raising `last` to at least `first` keeps the colspan at 1 or more.
        int first = std::clamp(b.first, 0, int(l.columns.size()) - 1);
        int last = std::clamp(b.last, first, int(l.columns.size()) - 1);
        // A level 1 band moves up to row 0 when there is no level 0 band.
        int row = b.level == 0 ? 0 : (band0 ? 1 : 0);
        Cell cell;
        cell.col = first;
        cell.colspan = last - first + 1;
        cell.text = b.caption;
        cell.align = Align::Center;
        heading[size_t(row)].cells.push_back(cell);
        for (int c = first; c <= last; ++c)
            coverTop[size_t(c)] = std::max(coverTop[size_t(c)], row + 1);
    }
    for (int c = 0; c < l.columns.size(); ++c) {
        const Column& col = l.columns[c];
        int top = coverTop[size_t(c)];
        bool two = !col.heading2.isEmpty() && !col.heading.isEmpty();
        Cell cell;
        cell.col = c;
        cell.align = Align::Center;
        cell.text = col.heading.isEmpty() ? col.heading2 : col.heading;
        // A cell fills the rows from `top` down to the last one, or to the one before it when a
        // second heading line follows. With one band row and two heading lines there are 3 rows:
        // "Adı Soyadı" without a band spans 3, "Sıra" over "No" spans 2 and leaves row 2 to "No",
        // and "Giriş" under the band starts at row 1 and spans 2.
        cell.rowspan = (two ? totalRows - 1 : totalRows) - top;
        heading[size_t(top)].cells.push_back(cell);
        if (two) {
            // The second line stands in the bottom row for every column that has one, so these
            // texts line up whatever bands are above them.
            Cell second = cell;
            second.text = col.heading2;
            second.rowspan = 1;
            heading[size_t(totalRows - 1)].cells.push_back(second);
        }
    }
    for (Line& line : heading) {
        line.kind = Line::Heading;
        // Band cells were added before column cells, so each row has to be put back in column
        // order.
        std::sort(line.cells.begin(), line.cells.end(), [](const Cell& a, const Cell& b) { return a.col < b.col; });
        out(line);
    }

    const auto& groups = doc.groups();
    int gridRows = 0;
    for (const GroupField& f : l.group.fields)
        gridRows = std::max(gridRows, f.row + 1);
    // One Data line is reused for every row of the report to save allocations. Its cells are
    // overwritten on the next row, so a receiver must copy what it wants to keep beyond the call.
    Line data;
    data.kind = Line::Data;
    data.cells.resize(size_t(l.columns.size()));
    for (size_t g = 0; g < groups.size(); ++g) {
        const Group& grp = groups[g];
        // A group without values has no heading; this is the group that holds rows added before
        // any beginGroup().
        if (l.grouped && !grp.values.isEmpty()) {
            // Without declared fields the plain group values are joined into one heading line.
            // gridRows is then 0, so the loop below adds nothing.
            if (l.group.fields.isEmpty()) {
                QStringList parts;
                for (const QVariant& v : grp.values)
                    parts << formatValue(v, ValueKind::Text);
                spanning(Line::GroupHeader, parts.join(QStringLiteral("  ")), Align::Left);
            }
            for (int r = 0; r < gridRows; ++r) {
                QStringList parts;
                // Walks the grid columns first, so fields come out from left to right rather than
                // in the order of declaration.
                for (int gc = 0; gc < std::max(1, l.group.gridColumns); ++gc)
                    for (int f = 0; f < l.group.fields.size(); ++f)
                        if (l.group.fields[f].row == r && l.group.fields[f].column == gc)
                            parts << doc.groupFieldText(int(g), f);
                spanning(Line::GroupHeader, parts.join(QStringLiteral("    ")), Align::Left);
            }
        }
        for (size_t r = 0; r < grp.rows.size(); ++r) {
            const QVariantList& values = grp.rows[r];
            for (int c = 0; c < l.columns.size(); ++c) {
                const Column& col = l.columns[c];
                Cell& cell = data.cells[size_t(c)];
                cell.col = c;
                cell.kind = col.kind;
                cell.decimals = col.decimals;
                cell.suffix = col.suffix;
                cell.align = col.align;
                // The value given for a RowNumber column is ignored; the number comes from the
                // document, which knows whether numbering restarts in each group.
                if (col.kind == ValueKind::RowNumber)
                    cell.value = doc.rowNumber(int(g), int(r));
                else
                    cell.value = c < values.size() ? values[c] : QVariant();
                cell.text = doc.cellText(int(g), int(r), c);
            }
            out(data);
        }
        if (l.grouped)
            emitTotalLines(doc, l.group.totals, l.group.caption, int(g), {}, ncols, out);
    }
    // A document without groups gets no summary at all, and doc.summaryLines are then left out
    // too.
    if (!groups.empty())
        emitTotalLines(doc, l.summary.totals, l.summary.caption, -1, doc.summaryLines, ncols, out);
}

// Null values and empty strings count as blank; the number 0 does not.
bool isBlank(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// A numeric value of a typed cell, or nothing when the value is not a number.
std::optional<double> numberOf(const Cell& c)
{
    // Checked first, because a typed null would otherwise convert to 0 and appear in the sheet as
    // a real zero.
    if (isBlank(c.value))
        return std::nullopt;
    switch (c.kind) {
    case ValueKind::Integer:
    case ValueKind::Number:
    case ValueKind::Money:
    case ValueKind::RowNumber: {
        bool ok = false;
        // A number held as text is tried with a decimal point first and, if that fails, by the
        // Turkish rules: "12.5" is accepted here, "12,5" by the second attempt.
        double d = c.value.typeId() == QMetaType::QString ? c.value.toString().trimmed().toDouble(&ok)
                                                          : c.value.toDouble(&ok);
        if (!ok && c.value.typeId() == QMetaType::QString)
            d = QLocale(QLocale::Turkish).toDouble(c.value.toString().trimmed(), &ok);
        if (ok)
            return c.kind == ValueKind::Integer ? std::round(d) : d;
        return std::nullopt;
    }
    case ValueKind::Date: {
        QDate d = c.value.typeId() == QMetaType::QDateTime ? c.value.toDateTime().date() : c.value.toDate();
        // Text in a date column is not parsed. It gives no number, and the cell is written as text
        // instead.
        if (c.value.typeId() != QMetaType::QDate && c.value.typeId() != QMetaType::QDateTime)
            return std::nullopt;
        if (!d.isValid())
            return std::nullopt;
        // Spreadsheet dates are day counts, and day 0 is 30.12.1899 for dates from March 1900 on.
        // 01.03.2026 becomes 46082.
        return double(QDate(1899, 12, 30).daysTo(d));
    }
    case ValueKind::Time: {
        if (c.value.typeId() != QMetaType::QTime && c.value.typeId() != QMetaType::QDateTime)
            return std::nullopt;
        QTime t = c.value.typeId() == QMetaType::QDateTime ? c.value.toDateTime().time() : c.value.toTime();
        if (!t.isValid())
            return std::nullopt;
        // A time of day is stored as a fraction of a day: 18:00 is 64800000 ms / 86400000 = 0.75.
        return t.msecsSinceStartOfDay() / 86400000.0;
    }
    case ValueKind::Text:
        return std::nullopt;
    }
    return std::nullopt;
}

// Writes bytes through a temporary file that replaces `path` only when complete.
bool saveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    // The order matters: commit() is reached only after every byte was accepted. On an early
    // failure the QSaveFile is destroyed without a commit, which discards its temporary file and
    // leaves an existing `path` as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = QStringLiteral("Dosya yazılamadı: %1").arg(path);
        return false;
    }
    return true;
}

// Runs `write` on a temporary name beside `path` and moves the result into place.
bool writeThroughTemporary(const QString& path, const std::function<bool(const QString&)>& write,
                           QString* error)
{
    // A new name beside the target, created by the writer itself so the file gets the usual
    // permissions.
    static int counter = 0;
    QFileInfo fi(path);
    QString tmp;
    do {
        // The temporary lies in the target's own folder, so the later rename stays on one file
        // system, and it keeps the target's suffix. "liste.xlsx" becomes something like
        // ".liste.kiru4711-1.xlsx". The process id separates running programs and the counter
        // separates calls within one; the loop skips names already on disk.
        tmp = fi.absolutePath() + QStringLiteral("/.%1.kiru%2-%3.%4")
                                      .arg(fi.completeBaseName())
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(++counter)
                                      .arg(fi.suffix().isEmpty() ? QStringLiteral("tmp") : fi.suffix());
    } while (QFile::exists(tmp));
    if (!write(tmp)) {
        QFile::remove(tmp);
        // A message set by the writer is more exact and is kept; the general one fills in only
        // when the string is still empty.
        if (error && error->isEmpty())
            *error = QStringLiteral("Dosya yazılamadı: %1").arg(path);
        return false;
    }
    // QFile::rename() does not replace an existing file, so the old one has to go first. This
    // comes after the write succeeded, so a failed export leaves the old file in place.
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(tmp);
        if (error)
            *error = QStringLiteral("Dosya yazılamadı: %1").arg(path);
        return false;
    }
    if (!QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        if (error)
            *error = QStringLiteral("Dosya yazılamadı: %1").arg(path);
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Excel

namespace {

// Creates the formats of one workbook on first use and hands out the same one afterwards, so a
// long report does not add a format per cell. The workbook owns the formats and frees them in
// workbook_close(); the pointers must not be used after that.
class XlsxFormats {
public:
    explicit XlsxFormats(lxw_workbook* wb) : wb_(wb) {}

    lxw_format* title()
    {
        if (!title_) {
            title_ = workbook_add_format(wb_);
            format_set_bold(title_);
            format_set_font_size(title_, 12);
            format_set_align(title_, LXW_ALIGN_CENTER);
        }
        return title_;
    }
    lxw_format* plain(bool bold)
    {
        // A reference to the chosen member, so that the format created below is stored there and
        // found again on the next call.
        lxw_format*& f = bold ? boldPlain_ : plain_;
        if (!f) {
            f = workbook_add_format(wb_);
            if (bold)
                format_set_bold(f);
        }
        return f;
    }
    lxw_format* heading()
    {
        if (!heading_) {
            heading_ = workbook_add_format(wb_);
            format_set_bold(heading_);
            format_set_align(heading_, LXW_ALIGN_CENTER);
            // Horizontal and vertical alignment are separate settings in the library, so this
            // second call adds to the first instead of replacing it.
            format_set_align(heading_, LXW_ALIGN_VERTICAL_CENTER);
            format_set_text_wrap(heading_);
            format_set_border(heading_, LXW_BORDER_THIN);
            format_set_bg_color(heading_, 0xE1E1E1);
        }
        return heading_;
    }
    // A cell format for a kind, decimals, suffix and alignment; numbers keep their suffix
    // through the number format ("0\" dk\""), so they stay numbers.
    lxw_format* cell(const Cell& c, bool bold, bool border)
    {
        // The key must hold everything that influences the format built below. A property left out
        // would give a later cell the format of the first one that shared the remaining key.
        auto key = std::make_tuple(int(c.kind), c.decimals, c.suffix, int(c.align), bold, border);
        auto it = cells_.find(key);
        if (it != cells_.end())
            return it->second;
        lxw_format* f = workbook_add_format(wb_);
        if (bold)
            format_set_bold(f);
        if (border)
            format_set_border(f, LXW_BORDER_THIN);
        format_set_align(f, c.align == Align::Right ? LXW_ALIGN_RIGHT
                            : c.align == Align::Center ? LXW_ALIGN_CENTER : LXW_ALIGN_LEFT);
        QString suffix = c.suffix;
        // The suffix is placed between quotes in the number format, so a quote inside it would end
        // the literal early.
        suffix.remove(QLatin1Char('"'));
        QString quoted = suffix.isEmpty() ? QString() : QStringLiteral("\"%1\"").arg(suffix);
        // Gives ".00" for 2 decimals and nothing for 0. A Money column with 2 decimals and suffix
        // " TL" ends up as #,##0.00" TL". Comma and point are symbols of the format code here; the
        // spreadsheet shows the separators of its own language.
        QString decimals = c.decimals > 0 ? QStringLiteral(".") + QString(c.decimals, QLatin1Char('0')) : QString();
        QString numFormat;
        switch (c.kind) {
        case ValueKind::Integer:
        case ValueKind::RowNumber: numFormat = QStringLiteral("0") + quoted; break;
        case ValueKind::Number: numFormat = QStringLiteral("0") + decimals + quoted; break;
        case ValueKind::Money: numFormat = QStringLiteral("#,##0") + decimals + quoted; break;
        case ValueKind::Date: numFormat = QStringLiteral("dd.mm.yyyy"); break;
        case ValueKind::Time: numFormat = QStringLiteral("hh:mm"); break;
        case ValueKind::Text: break;
        }
        if (!numFormat.isEmpty()) {
            QByteArray nf = numFormat.toUtf8();
            format_set_num_format(f, nf.constData());
        }
        cells_.emplace(key, f);
        return f;
    }

private:
    lxw_workbook* wb_;
    lxw_format* title_ = nullptr;
    lxw_format* plain_ = nullptr;
    lxw_format* boldPlain_ = nullptr;
    lxw_format* heading_ = nullptr;
    std::map<std::tuple<int, int, QString, int, bool, bool>, lxw_format*> cells_;
};

} // namespace

// Writes the table with libxlsxwriter, keeping values as numbers, dates and times where numberOf()
// can supply one. `path` is written by the library itself, so exportReport() passes a temporary
// name. The return value rests on workbook_close(); results of the single cell calls are not
// looked at.
bool writeXlsx(const ReportDocument& doc, const QString& path, QString* error)
{
    QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) {
        if (error)
            *error = QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(path);
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Rapor");
    XlsxFormats formats(wb);
    int ncols = columnCount(doc);
    const ReportLayout& l = doc.layout;
    for (int c = 0; c < ncols; ++c) {
        // Turns the column width from millimetres into the character units used by Excel, with a
        // minimum of 4: 60 mm becomes about 31.6. Record documents have no column widths, so 30 mm
        // is assumed for each.
        double mm = l.isRecord ? 30.0 : l.columns[c].width;
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(4.0, mm / 1.9), nullptr);
    }

    lxw_row_t row = 0;
    // Rows of a heading block taken by cells reaching down from above.
    std::vector<int> headingRowsLeft;
    auto writeText = [&](lxw_row_t r, int c, const QString& text, lxw_format* f) {
        QByteArray u = text.toUtf8();
        worksheet_write_string(ws, r, lxw_col_t(c), u.constData(), f);
    };
    auto merge = [&](lxw_row_t r1, int c1, lxw_row_t r2, int c2, const QString& text, lxw_format* f) {
        // The library refuses a merge range of a single cell, so such a cell is written as plain
        // text. This happens with one-column reports and with ordinary heading cells.
        if (r1 == r2 && c1 == c2) {
            writeText(r1, c1, text, f);
            return;
        }
        QByteArray u = text.toUtf8();
        worksheet_merge_range(ws, r1, lxw_col_t(c1), r2, lxw_col_t(c2), u.constData(), f);
    };

    forEachLine(doc, [&](const Line& line) {
        switch (line.kind) {
        case Line::Title:
            merge(row, 0, row, ncols - 1, line.cells.front().text, formats.title());
            break;
        case Line::Header:
        case Line::GroupHeader:
        case Line::Sentence:
            // Group headings and sentences are bold; header fields are not.
            merge(row, 0, row, ncols - 1, line.cells.front().text, formats.plain(line.kind != Line::Header));
            break;
        case Line::Heading:
            // A heading cell may reach into rows that belong to later Heading lines. Those lines
            // carry no cell for the covered columns, so merged ranges do not meet, provided that
            // `row` grows by exactly one per line.
            for (const Cell& c : line.cells)
                merge(row, c.col, row + lxw_row_t(c.rowspan - 1), c.col + c.colspan - 1, c.text, formats.heading());
            break;
        case Line::Data:
        case Line::Totals: {
            bool bold = line.kind == Line::Totals;
            for (const Cell& c : line.cells) {
                lxw_format* f = formats.cell(c, bold, !bold);
                // In these two kinds of line the totals caption is the cell that can span columns.
                // It is merged as bold text and needs no number format.
                if (c.colspan > 1) {
                    merge(row, c.col, row, c.col + c.colspan - 1, c.text, formats.plain(true));
                    continue;
                }
                // Tries a real number first, so the sheet can calculate with it, then falls back
                // to the formatted text. An empty data cell is still written as a blank, because
                // its border would be missing otherwise; an empty total is left out.
                if (auto n = numberOf(c)) {
                    worksheet_write_number(ws, row, lxw_col_t(c.col), *n, f);
                } else if (!c.text.isEmpty()) {
                    writeText(row, c.col, c.text, f);
                } else if (!bold) {
                    worksheet_write_blank(ws, row, lxw_col_t(c.col), f);
                }
            }
            break;
        }
        }
        ++row;
    });
    // The file is assembled here, so problems such as a full disk show up at this point. The call
    // also frees the workbook, with its sheet and formats, whether it succeeds or not.
    lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        if (error)
            *error = QStringLiteral("Excel dosyası yazılamadı: %1 (%2)").arg(path, QString::fromUtf8(lxw_strerror(rc)));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// HTML

QByteArray htmlBytes(const ReportDocument& doc)
{
    QString out;
    out.reserve(doc.rowCount() * int(doc.layout.columns.size()) * 40 + 4096);
    // The page title is the first title line, or the company title when there is none.
    QString title = htmlEscape(doc.titleLines.value(0, doc.companyTitle));
    out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>") + title +
           QStringLiteral("</title>\n<style>\n"
                          "body{font-family:'DejaVu Sans',Arial,sans-serif;font-size:10pt}\n"
                          "table{border-collapse:collapse}\n"
                          "th,td{border:1px solid #888;padding:1px 4px}\n"
                          "th{background:#e1e1e1}\n"
                          "td.r{text-align:right}td.c{text-align:center}\n"
                          "tr.grup td,tr.toplam td{font-weight:bold;border:none}\n"
                          "h1{font-size:13pt;text-align:center;margin:2px}h2{font-size:11pt;text-align:center;margin:2px}\n"
                          "</style>\n</head>\n<body>\n");
    bool tableOpen = false, bodyOpen = false;
    // The first title line becomes h1 and the following ones h2. With a company title shown, that
    // is the h1.
    bool firstTitle = true;
    // The table starts with the first line that is not a title or header field. forEachLine()
    // emits those two kinds before the headings, so their h1, h2 and p elements stay outside the
    // table.
    auto openTable = [&] {
        if (!tableOpen) {
            out += QStringLiteral("<table>\n");
            tableOpen = true;
        }
    };
    auto cls = [](Align a) {
        return a == Align::Right ? QStringLiteral(" class=\"r\"")
               : a == Align::Center ? QStringLiteral(" class=\"c\"") : QString();
    };
    forEachLine(doc, [&](const Line& line) {
        switch (line.kind) {
        case Line::Title:
            out += (firstTitle ? QStringLiteral("<h1>") : QStringLiteral("<h2>")) + htmlEscape(line.cells.front().text) +
                   (firstTitle ? QStringLiteral("</h1>\n") : QStringLiteral("</h2>\n"));
            firstTitle = false;
            return;
        case Line::Header:
            out += QStringLiteral("<p>") + htmlEscape(line.cells.front().text) + QStringLiteral("</p>\n");
            return;
        case Line::Heading:
            openTable();
            out += QStringLiteral("<tr>");
            // No filler cells here, unlike in the rows below: a browser already keeps the columns
            // free that a rowspan from above covers, and an extra th would push the headings to
            // the right.
            for (const Cell& c : line.cells) {
                out += QStringLiteral("<th");
                if (c.colspan > 1)
                    out += QStringLiteral(" colspan=\"%1\"").arg(c.colspan);
                if (c.rowspan > 1)
                    out += QStringLiteral(" rowspan=\"%1\"").arg(c.rowspan);
                out += QLatin1Char('>') + htmlEscape(c.text) + QStringLiteral("</th>");
            }
            out += QStringLiteral("</tr>\n");
            return;
        default:
            break;
        }
        openTable();
        if (!bodyOpen) {
            bodyOpen = true;
        }
        const char* rowClass = line.kind == Line::GroupHeader ? " class=\"grup\""
                               : line.kind == Line::Data ? "" : " class=\"toplam\"";
        out += QStringLiteral("<tr") + QLatin1String(rowClass) + QLatin1Char('>');
        // Next column to be filled. Totals lines may leave columns out, and these get empty cells
        // so that later values stay under their column: with totals under 2 and 5, columns 3 and 4
        // are filled.
        int next = 0;
        for (const Cell& c : line.cells) {
            for (; next < c.col; ++next)
                out += QStringLiteral("<td></td>");
            out += QStringLiteral("<td");
            if (c.colspan > 1)
                out += QStringLiteral(" colspan=\"%1\"").arg(c.colspan);
            out += cls(c.align) + QLatin1Char('>') + htmlEscape(c.text) + QStringLiteral("</td>");
            next = c.col + c.colspan;
        }
        out += QStringLiteral("</tr>\n");
    });
    if (tableOpen)
        out += QStringLiteral("</table>\n");
    out += QStringLiteral("</body>\n</html>\n");
    return out.toUtf8();
}

// ---------------------------------------------------------------------------------------------
// CSV (semicolon-separated, as Turkish spreadsheets read it; UTF-8 with a byte-order mark)

namespace {

// Quotes a field when it holds the separator, a quote or a line break, or when it starts or ends
// with a space that a reader might trim. Inner quotes are doubled: 5" boru; mavi becomes "5""
// boru; mavi".
QString csvField(const QString& s)
{
    bool quote = s.contains(QLatin1Char(';')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
                 s.contains(QLatin1Char('\r')) || (!s.isEmpty() && (s.front().isSpace() || s.back().isSpace()));
    if (!quote)
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

QByteArray csvBytes(const ReportDocument& doc)
{
    QString out;
    out.reserve(doc.rowCount() * int(doc.layout.columns.size()) * 12 + 1024);
    // Becomes the three-byte UTF-8 mark in toUtf8(), by which spreadsheet programs recognise the
    // encoding of the Turkish letters.
    out += QChar(0xFEFF);
    int ncols = columnCount(doc);
    std::vector<QString> cells(static_cast<size_t>(ncols));
    bool headingDone = false;
    // Writes a field for every column, empty ones included, so each line has the same number of
    // separators.
    auto writeCells = [&] {
        for (int c = 0; c < ncols; ++c) {
            if (c)
                out += QLatin1Char(';');
            out += csvField(cells[size_t(c)]);
        }
        out += QStringLiteral("\r\n");
    };
    forEachLine(doc, [&](const Line& line) {
        // The slots are reused from line to line. Without clearing, a title or totals line would
        // repeat values of the line before in the columns it does not fill.
        for (QString& s : cells)
            s.clear();
        if (line.kind == Line::Heading) {
            // One heading line: each column's heading in one ("Fazla Mesai"); bands left out.
            if (headingDone)
                return;
            // A heading block can have up to four lines here. The first one triggers the output of
            // the complete headings, taken from the layout, and the rest are skipped.
            headingDone = true;
            if (doc.layout.isRecord) {
                for (const Cell& c : line.cells)
                    cells[size_t(c.col)] = c.text;
            } else {
                for (int c = 0; c < ncols && c < doc.layout.columns.size(); ++c)
                    cells[size_t(c)] = doc.columnTitle(c);
            }
            writeCells();
            return;
        }
        // A spanning cell puts its text into its first column and leaves the others empty, as CSV
        // has no merged cells.
        for (const Cell& c : line.cells)
            if (c.col < ncols)
                cells[size_t(c.col)] = c.text;
        writeCells();
    });
    return out.toUtf8();
}

// ---------------------------------------------------------------------------------------------
// Plain text (fixed-width columns)

QByteArray textBytes(const ReportDocument& doc)
{
    int ncols = columnCount(doc);
    const ReportLayout& l = doc.layout;
    // Column widths: at least the printed width in characters and the widest value.
    std::vector<int> width(size_t(ncols), 3);
    for (int c = 0; c < ncols; ++c)
        if (!l.isRecord)
            width[size_t(c)] = std::max(3, int(std::lround(l.columns[c].width / 2.2)));
    // First of two passes: it measures, and the second one prints. Full-width lines and spanning
    // cells are ignored, since one long sentence would otherwise blow up a single column.
    forEachLine(doc, [&](const Line& line) {
        if (line.kind == Line::Title || line.kind == Line::Header || line.kind == Line::GroupHeader ||
            line.kind == Line::Sentence)
            return;
        for (const Cell& c : line.cells)
            if (c.colspan == 1 && c.col < ncols)
                width[size_t(c.col)] = std::max(width[size_t(c.col)], int(c.text.size()));
    });
    int total = 0;
    for (int w : width)
        total += w + 1;
    // One space stands between columns but none after the last, hence the minus 1.
    total = std::max(total - 1, 1);
    auto spanWidth = [&](int col, int span) {
        // Starts at -1 for the same reason: two columns of 5 and 11 characters give 17 with the
        // space between them.
        int w = -1;
        for (int c = col; c < std::min(ncols, col + span); ++c)
            w += width[size_t(c)] + 1;
        return std::max(w, 0);
    };
    auto pad = [](const QString& s, int w, Align a) {
        // Cutting to the width first keeps `gap` from becoming negative. Data values fit, because
        // the columns were widened to them; a caption longer than its span is cut.
        QString t = s.left(w);
        int gap = w - int(t.size());
        if (a == Align::Right)
            return QString(gap, QLatin1Char(' ')) + t;
        // An odd remainder goes to the right: 3 spare characters become 1 before and 2 after.
        if (a == Align::Center)
            return QString(gap / 2, QLatin1Char(' ')) + t + QString(gap - gap / 2, QLatin1Char(' '));
        return t + QString(gap, QLatin1Char(' '));
    };
    QString out;
    QString rule(total, QLatin1Char('-'));
    Line::Kind last = Line::Title;
    forEachLine(doc, [&](const Line& line) {
        // The rules are drawn where the line kind changes, so a heading block of several lines
        // gets one above and one below instead of a rule around each line.
        if (line.kind == Line::Heading && last != Line::Heading)
            out += rule + QLatin1Char('\n');
        if (line.kind != Line::Heading && last == Line::Heading)
            out += rule + QLatin1Char('\n');
        last = line.kind;
        if (line.kind == Line::Title) {
            const QString& t = line.cells.front().text;
            out += QString(std::max(0, (total - int(t.size())) / 2), QLatin1Char(' ')) + t + QLatin1Char('\n');
            return;
        }
        // Full-width lines are printed as they are, without padding or cutting. The check for more
        // than one column is needed because in a one-column report each data cell would match too
        // and lose its alignment.
        if (line.cells.size() == 1 && line.cells.front().colspan >= ncols && ncols > 1) {
            out += line.cells.front().text + QLatin1Char('\n');
            return;
        }
        QString text;
        int next = 0;
        for (const Cell& c : line.cells) {
            // Columns without a cell are filled with blanks of their width plus the separator, so
            // the next value lands under its heading.
            for (; next < c.col; ++next)
                text += QString(width[size_t(next)] + 1, QLatin1Char(' '));
            text += pad(c.text, spanWidth(c.col, c.colspan), c.align) + QLatin1Char(' ');
            next = c.col + c.colspan;
        }
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        out += text + QLatin1Char('\n');
    });
    return out.toUtf8();
}

// ---------------------------------------------------------------------------------------------
// RTF

namespace {

QString rtfEscape(const QString& s)
{
    QString out;
    out.reserve(s.size() + 8);
    for (QChar c : s) {
        ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\n') {
            // The space ends the control word and is not printed.
            out += QStringLiteral("\\line ");
        } else if (u < 0x80) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return out;
}

} // namespace

QByteArray rtfBytes(const ReportDocument& doc)
{
    const ReportLayout& l = doc.layout;
    int ncols = columnCount(doc);
    // Column right edges in twips (1 mm = 56.7 twips).
    std::vector<int> edge(static_cast<size_t>(ncols));
    double x = 0;
    for (int c = 0; c < ncols; ++c) {
        x += (l.isRecord ? 30.0 : l.columns[c].width) * 56.7;
        // RTF wants the right edge of a cell, not its width. Rounding the running sum instead of
        // each width keeps errors from adding up: widths of 12 and 60 mm give edges 680 and 4082.
        edge[size_t(c)] = int(std::lround(x));
    }
    QString out;
    out.reserve(doc.rowCount() * ncols * 40 + 2048);
    out += QStringLiteral("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n");
    if (l.landscape)
        out += QStringLiteral("\\landscape\\paperw16838\\paperh11906\n");
    // Margins of 567 twips are 10 mm. Font sizes are in half points, so \fs16 is 8 pt; the sizes
    // passed to paragraph() below count the same way.
    out += QStringLiteral("\\margl567\\margr567\\margt567\\margb567\\fs16\n");
    // Heading cells reaching down from an earlier row: column -> rows still covered.
    std::vector<int> covered(size_t(ncols), 0);
    auto paragraph = [&](const QString& text, bool bold, bool center, int size) {
        out += QStringLiteral("\\pard\\plain\\fs%1%2%3 ").arg(size).arg(bold ? QStringLiteral("\\b") : QString(),
                                                                            center ? QStringLiteral("\\qc") : QString());
        out += rtfEscape(text) + QStringLiteral("\\par\n");
    };
    auto align = [](Align a) {
        return a == Align::Right ? QStringLiteral("\\qr") : a == Align::Center ? QStringLiteral("\\qc") : QStringLiteral("\\ql");
    };
    forEachLine(doc, [&](const Line& line) {
        if (line.kind == Line::Title) {
            paragraph(line.cells.front().text, true, true, 22);
            return;
        }
        if (line.kind == Line::Header) {
            paragraph(line.cells.front().text, false, false, 18);
            return;
        }
        bool border = line.kind == Line::Heading || line.kind == Line::Data;
        bool bold = line.kind != Line::Data;
        // An RTF row needs the definitions of its cells before their contents, so the two are
        // collected in separate strings and joined at the end. Each \cellx added to `defs` needs
        // exactly one \cell in `cells`, or the contents shift against the columns.
        QString defs = QStringLiteral("\\trowd\\trgaph57\\trleft0");
        QString cells;
        const QString b = border ? QStringLiteral("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10")
                                 : QString();
        int next = 0;
        bool heading = line.kind == Line::Heading;
        // Columns without a cell of their own in this line: under a heading cell reaching
        // down from above, a merged continuation; elsewhere one empty cell.
        auto emptyUpTo = [&](int col) {
            while (next < col) {
                // RTF has no rowspan. A cell started with \clvmgf is continued by a \clvmrg cell
                // in each following row, and the counter drops by one per row. A heading over 3
                // rows sets it to 2 and is continued in the next two lines.
                if (heading && covered[size_t(next)] > 0) {
                    --covered[size_t(next)];
                    defs += b + QStringLiteral("\\clvmrg\\cellx%1").arg(edge[size_t(next)]);
                    cells += QStringLiteral("\\pard\\intbl \\cell ");
                    ++next;
                    continue;
                }
                int end = next;
                // Uncovered columns next to each other become one wide empty cell; the run stops
                // before a covered column, which needs its own continuation cell.
                while (end + 1 < col && !(heading && covered[size_t(end + 1)] > 0))
                    ++end;
                defs += (heading ? b : QString()) + QStringLiteral("\\cellx%1").arg(edge[size_t(end)]);
                cells += QStringLiteral("\\pard\\intbl \\cell ");
                next = end + 1;
            }
        };
        for (const Cell& c : line.cells) {
            emptyUpTo(c.col);
            int last = std::min(ncols, c.col + c.colspan) - 1;
            QString merge;
            if (line.kind == Line::Heading && c.rowspan > 1) {
                merge = QStringLiteral("\\clvmgf");
                // Remembers for the following heading lines how many more rows this cell reaches
                // into.
                for (int k = c.col; k <= last; ++k)
                    covered[size_t(k)] = c.rowspan - 1;
            }
            defs += b + merge + QStringLiteral("\\cellx%1").arg(edge[size_t(last)]);
            cells += QStringLiteral("\\pard\\intbl") + align(c.align) + (bold ? QStringLiteral("\\b ") : QStringLiteral(" ")) +
                     rtfEscape(c.text) + (bold ? QStringLiteral("\\b0") : QString()) + QStringLiteral("\\cell ");
            next = last + 1;
        }
        // Completes the row to the right edge of the table, for example after a last total that
        // stands left of the last column.
        emptyUpTo(ncols);
        out += defs + QLatin1Char('\n') + cells + QStringLiteral("\\row\n");
    });
    out += QStringLiteral("\\pard\\par}\n");
    // rtfEscape() leaves ASCII only, so the conversion loses no characters.
    return out.toLatin1();
}

// ---------------------------------------------------------------------------------------------
// Prepared report (JSON)

namespace {

// Raise this when the stored form changes so that an older program would misread it:
// preparedReportFromBytes() refuses a higher number than its own. A file without a version counts
// as 0 and is accepted.
constexpr int kPreparedVersion = 1;
// Compared when a file is opened, so a changed value would make reports saved earlier unreadable.
const char* const kMagic = "KIRU-RAPOR";

// Stores a value so that fromJson() can restore its type. JSON has no dates, times or integers, so
// these go into an object with a tag: 90 becomes {"i":"90"}. The integer is kept as text because
// JSON numbers are read as doubles, which lose digits above 2^53. Other types than those listed
// are stored as their text.
QJsonValue toJson(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QJsonValue();
    switch (v.typeId()) {
    case QMetaType::QDate: return QJsonObject{{"d", v.toDate().toString(Qt::ISODate)}};
    case QMetaType::QTime: return QJsonObject{{"t", v.toTime().toString(Qt::ISODateWithMs)}};
    case QMetaType::QDateTime: return QJsonObject{{"dt", v.toDateTime().toString(Qt::ISODateWithMs)}};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QJsonObject{{"i", QString::number(v.toLongLong())}};
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::Bool:
        return v.toBool();
    default:
        return v.toString();
    }
}

// Reads what toJson() wrote; the tags must match there and here. Integers come back as 64-bit
// values whatever their width was. An object with an unknown tag becomes a null value.
QVariant fromJson(const QJsonValue& j)
{
    if (j.isNull() || j.isUndefined())
        return {};
    if (j.isString())
        return j.toString();
    if (j.isDouble())
        return j.toDouble();
    if (j.isBool())
        return j.toBool();
    QJsonObject o = j.toObject();
    if (o.contains("d"))
        return QDate::fromString(o.value("d").toString(), Qt::ISODate);
    if (o.contains("t"))
        return QTime::fromString(o.value("t").toString(), Qt::ISODateWithMs);
    if (o.contains("dt"))
        return QDateTime::fromString(o.value("dt").toString(), Qt::ISODateWithMs);
    if (o.contains("i"))
        return o.value("i").toString().toLongLong();
    return {};
}

// Null values are kept as entries, since a value belongs to its column or field by position.
QJsonArray listToJson(const QVariantList& l)
{
    QJsonArray a;
    for (const QVariant& v : l)
        a.append(toJson(v));
    return a;
}

QVariantList listFromJson(const QJsonArray& a)
{
    QVariantList l;
    l.reserve(a.size());
    for (const QJsonValue& v : a)
        l.append(fromJson(v));
    return l;
}

// A null image becomes an empty string and is read back as a null image. This keeps the positions
// in a record's image list, which RecordImage refers to by index.
QString imageToBase64(const QImage& img)
{
    if (img.isNull())
        return {};
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

QImage imageFromBase64(const QString& s)
{
    QImage img;
    if (!s.isEmpty())
        img.loadFromData(QByteArray::fromBase64(s.toLatin1()), "PNG");
    return img;
}

QJsonArray rectToJson(const QRectF& r) { return QJsonArray{r.x(), r.y(), r.width(), r.height()}; }
// Missing entries read as 0, so a short or absent array gives a rectangle with zeros instead of an
// error.
QRectF rectFromJson(const QJsonValue& v)
{
    QJsonArray a = v.toArray();
    return QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
}

QJsonObject totalToJson(const Total& t)
{
    QJsonObject o{{"what", int(t.what)}, {"column", t.column}, {"under", t.underColumn}, {"sentence", t.sentence}};
    // The two optional members are written only when set. An absent key means "as the column",
    // which differs from a suffix set to nothing.
    if (t.decimals)
        o["decimals"] = *t.decimals;
    if (t.suffix)
        o["suffix"] = *t.suffix;
    return o;
}

Total totalFromJson(const QJsonObject& o)
{
    Total t;
    t.what = Total::What(o.value("what").toInt());
    t.column = o.value("column").toInt(-1);
    t.underColumn = o.value("under").toInt(-1);
    t.sentence = o.value("sentence").toString();
    // contains() rather than a default value keeps unset apart from empty: a stored "" suppresses
    // the " dk" of the column, an absent key takes it over.
    if (o.contains("decimals"))
        t.decimals = o.value("decimals").toInt();
    if (o.contains("suffix"))
        t.suffix = o.value("suffix").toString();
    return t;
}

QJsonArray fieldsToJson(const QList<HeaderField>& fields)
{
    QJsonArray a;
    for (const HeaderField& f : fields)
        a.append(QJsonObject{{"label", f.label}, {"what", int(f.what)}, {"key", f.key}, {"row", f.row},
                             {"align", int(f.align)}});
    return a;
}

QList<HeaderField> fieldsFromJson(const QJsonArray& a)
{
    QList<HeaderField> fields;
    for (const QJsonValue& v : a) {
        QJsonObject o = v.toObject();
        // Filled by position, so the order has to follow the members of HeaderField. The same goes
        // for Column, Band, GroupField and RecordImage in layoutFromJson().
        fields.append(HeaderField{o.value("label").toString(), HeaderField::What(o.value("what").toInt()),
                                  o.value("key").toString(), o.value("row").toInt(), Align(o.value("align").toInt())});
    }
    return fields;
}

// Writes every member of the layout and its parts. A new member has to be added here and in
// layoutFromJson(), or it falls back to its default when a saved report is opened.
QJsonObject layoutToJson(const ReportLayout& l)
{
    QJsonObject o;
    o["titleLines"] = QJsonArray::fromStringList(l.titleLines);
    o["showCompanyTitle"] = l.showCompanyTitle;
    o["showLogo"] = l.showLogo;
    o["logoSize"] = QJsonArray{l.logoSize.width(), l.logoSize.height()};
    o["headerFields"] = fieldsToJson(l.headerFields);
    o["footerFields"] = fieldsToJson(l.footerFields);
    QJsonArray cols;
    for (const Column& c : l.columns)
        cols.append(QJsonObject{{"heading", c.heading}, {"heading2", c.heading2}, {"width", c.width},
                                {"align", int(c.align)}, {"kind", int(c.kind)}, {"decimals", c.decimals},
                                {"suffix", c.suffix}, {"pattern", c.pattern}, {"wrap", c.wrap}});
    o["columns"] = cols;
    QJsonArray bands;
    for (const Band& b : l.bands)
        bands.append(QJsonObject{{"caption", b.caption}, {"first", b.first}, {"last", b.last}, {"level", b.level}});
    o["bands"] = bands;
    o["grouped"] = l.grouped;
    QJsonObject g;
    QJsonArray gf;
    for (const GroupField& f : l.group.fields)
        gf.append(QJsonObject{{"label", f.label}, {"row", f.row}, {"column", f.column}, {"kind", int(f.kind)}});
    g["fields"] = gf;
    g["gridColumns"] = l.group.gridColumns;
    QJsonArray gt;
    for (const Total& t : l.group.totals)
        gt.append(totalToJson(t));
    g["totals"] = gt;
    g["caption"] = l.group.caption;
    g["newPagePerGroup"] = l.group.newPagePerGroup;
    o["group"] = g;
    QJsonArray st;
    for (const Total& t : l.summary.totals)
        st.append(totalToJson(t));
    o["summary"] = QJsonObject{{"totals", st}, {"caption", l.summary.caption}};
    o["numbering"] = int(l.numbering);
    o["landscape"] = l.landscape;
    o["pageSize"] = QJsonArray{l.pageSize.width(), l.pageSize.height()};
    o["margin"] = l.margin;
    o["fontFamily"] = l.fontFamily;
    o["fontSize"] = l.fontSize;
    o["gridLines"] = l.gridLines;
    o["isRecord"] = l.isRecord;
    QJsonObject r;
    QJsonArray texts;
    for (const RecordText& t : l.record.texts)
        texts.append(QJsonObject{{"text", t.text}, {"field", t.field}, {"rect", rectToJson(t.rect)},
                                 {"pointSize", t.pointSize}, {"bold", t.bold}, {"align", int(t.align)},
                                 {"kind", int(t.kind)}, {"decimals", t.decimals}, {"suffix", t.suffix},
                                 {"frame", t.frame}, {"wrap", t.wrap}});
    r["texts"] = texts;
    QJsonArray images;
    for (const RecordImage& im : l.record.images)
        images.append(QJsonObject{{"image", im.image}, {"rect", rectToJson(im.rect)}, {"frame", im.frame}});
    r["images"] = images;
    QJsonArray boxes;
    for (const QRectF& b : l.record.boxes)
        boxes.append(rectToJson(b));
    r["boxes"] = boxes;
    r["copies"] = l.record.copies;
    r["copyHeight"] = l.record.copyHeight;
    o["record"] = r;
    return o;
}

QStringList stringList(const QJsonValue& v)
{
    QStringList l;
    for (const QJsonValue& s : v.toArray())
        l << s.toString();
    return l;
}

// Reads the layout back. The fallbacks repeat the defaults of the structs (column width 25, field
// -1, A4, margin 10), so a file that lacks a key opens as if the builder had not set that member.
// Keep them in step when a default changes.
ReportLayout layoutFromJson(const QJsonObject& o)
{
    ReportLayout l;
    l.titleLines = stringList(o.value("titleLines"));
    l.showCompanyTitle = o.value("showCompanyTitle").toBool(true);
    l.showLogo = o.value("showLogo").toBool();
    QJsonArray ls = o.value("logoSize").toArray();
    l.logoSize = QSizeF(ls.at(0).toDouble(30), ls.at(1).toDouble(15));
    l.headerFields = fieldsFromJson(o.value("headerFields").toArray());
    l.footerFields = fieldsFromJson(o.value("footerFields").toArray());
    for (const QJsonValue& v : o.value("columns").toArray()) {
        QJsonObject c = v.toObject();
        l.columns.append(Column{c.value("heading").toString(), c.value("heading2").toString(),
                                c.value("width").toDouble(25), Align(c.value("align").toInt()),
                                ValueKind(c.value("kind").toInt()), c.value("decimals").toInt(2),
                                c.value("suffix").toString(), c.value("pattern").toString(),
                                c.value("wrap").toBool()});
    }
    for (const QJsonValue& v : o.value("bands").toArray()) {
        QJsonObject b = v.toObject();
        l.bands.append(Band{b.value("caption").toString(), b.value("first").toInt(), b.value("last").toInt(),
                            b.value("level").toInt()});
    }
    l.grouped = o.value("grouped").toBool();
    QJsonObject g = o.value("group").toObject();
    for (const QJsonValue& v : g.value("fields").toArray()) {
        QJsonObject f = v.toObject();
        l.group.fields.append(GroupField{f.value("label").toString(), f.value("row").toInt(), f.value("column").toInt(),
                                         ValueKind(f.value("kind").toInt())});
    }
    l.group.gridColumns = g.value("gridColumns").toInt(2);
    for (const QJsonValue& v : g.value("totals").toArray())
        l.group.totals.append(totalFromJson(v.toObject()));
    l.group.caption = g.value("caption").toString();
    l.group.newPagePerGroup = g.value("newPagePerGroup").toBool();
    QJsonObject s = o.value("summary").toObject();
    for (const QJsonValue& v : s.value("totals").toArray())
        l.summary.totals.append(totalFromJson(v.toObject()));
    l.summary.caption = s.value("caption").toString();
    l.numbering = ReportLayout::Numbering(o.value("numbering").toInt());
    l.landscape = o.value("landscape").toBool();
    QJsonArray ps = o.value("pageSize").toArray();
    l.pageSize = QSizeF(ps.at(0).toDouble(210), ps.at(1).toDouble(297));
    l.margin = o.value("margin").toDouble(10);
    l.fontFamily = o.value("fontFamily").toString(l.fontFamily);
    l.fontSize = o.value("fontSize").toDouble(8);
    l.gridLines = o.value("gridLines").toBool(true);
    l.isRecord = o.value("isRecord").toBool();
    QJsonObject r = o.value("record").toObject();
    for (const QJsonValue& v : r.value("texts").toArray()) {
        QJsonObject t = v.toObject();
        RecordText rt;
        rt.text = t.value("text").toString();
        rt.field = t.value("field").toInt(-1);
        rt.rect = rectFromJson(t.value("rect"));
        rt.pointSize = t.value("pointSize").toDouble(10);
        rt.bold = t.value("bold").toBool();
        rt.align = Align(t.value("align").toInt());
        rt.kind = ValueKind(t.value("kind").toInt());
        rt.decimals = t.value("decimals").toInt(2);
        rt.suffix = t.value("suffix").toString();
        rt.frame = t.value("frame").toBool();
        rt.wrap = t.value("wrap").toBool();
        l.record.texts.append(rt);
    }
    for (const QJsonValue& v : r.value("images").toArray()) {
        QJsonObject im = v.toObject();
        l.record.images.append(RecordImage{im.value("image").toInt(), rectFromJson(im.value("rect")),
                                           im.value("frame").toBool()});
    }
    for (const QJsonValue& v : r.value("boxes").toArray())
        l.record.boxes.append(rectFromJson(v));
    l.record.copies = r.value("copies").toInt(1);
    l.record.copyHeight = r.value("copyHeight").toDouble();
    return l;
}

} // namespace

// Saves raw values together with the layout, not formatted text, so a reopened report can be shown
// and exported again in the other formats.
QByteArray preparedReportBytes(const ReportDocument& doc)
{
    QJsonObject o;
    o["format"] = QString::fromLatin1(kMagic);
    o["version"] = kPreparedVersion;
    o["layout"] = layoutToJson(doc.layout);
    o["companyTitle"] = doc.companyTitle;
    o["logo"] = imageToBase64(doc.logo);
    // Stored apart from the title lines in the layout, because a builder may have added lines to
    // the document's own list.
    o["titleLines"] = QJsonArray::fromStringList(doc.titleLines);
    QJsonObject hv;
    for (auto it = doc.headerValues.begin(); it != doc.headerValues.end(); ++it)
        hv[it.key()] = it.value();
    o["headerValues"] = hv;
    o["summaryLines"] = QJsonArray::fromStringList(doc.summaryLines);
    o["printedAt"] = doc.printedAt.toString(Qt::ISODate);
    QJsonArray groups;
    for (const Group& g : doc.groups()) {
        QJsonArray rows;
        for (const QVariantList& r : g.rows)
            rows.append(listToJson(r));
        groups.append(QJsonObject{{"values", listToJson(g.values)}, {"rows", rows}});
    }
    o["groups"] = groups;
    QJsonArray records;
    for (const Record& r : doc.records()) {
        QJsonArray images;
        for (const QImage& im : r.images)
            images.append(imageToBase64(im));
        records.append(QJsonObject{{"values", listToJson(r.values)}, {"images", images}});
    }
    o["records"] = records;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Rebuilds a document from preparedReportBytes(). Everything is read into a local document first,
// so on failure `doc` keeps its content.
bool preparedReportFromBytes(const QByteArray& bytes, ReportDocument& doc, QString* error)
{
    QJsonParseError pe;
    QJsonDocument jd = QJsonDocument::fromJson(bytes, &pe);
    QJsonObject o = jd.object();
    // Text that is not JSON, and JSON without the expected mark, get the same message. After a
    // parse error `o` is simply empty.
    if (pe.error != QJsonParseError::NoError || o.value("format").toString() != QLatin1String(kMagic)) {
        if (error)
            *error = QStringLiteral("Dosya bir rapor dosyası değil.");
        return false;
    }
    if (o.value("version").toInt() > kPreparedVersion) {
        if (error)
            *error = QStringLiteral("Rapor dosyası programın bu sürümünden yeni; açılamadı.");
        return false;
    }
    ReportDocument d(layoutFromJson(o.value("layout").toObject()));
    d.companyTitle = o.value("companyTitle").toString();
    d.logo = imageFromBase64(o.value("logo").toString());
    // Replaces the lines the constructor took over from the layout.
    d.titleLines = stringList(o.value("titleLines"));
    QJsonObject hv = o.value("headerValues").toObject();
    for (auto it = hv.begin(); it != hv.end(); ++it)
        d.headerValues.insert(it.key(), it.value().toString());
    d.summaryLines = stringList(o.value("summaryLines"));
    d.printedAt = QDateTime::fromString(o.value("printedAt").toString(), Qt::ISODate);
    for (const QJsonValue& gv : o.value("groups").toArray()) {
        QJsonObject g = gv.toObject();
        QVariantList values = listFromJson(g.value("values").toArray());
        // A leading group without values is restored by adding its rows without beginGroup(), so
        // they go into the group without heading as they did originally.
        if (!values.isEmpty())
            d.beginGroup(values);
        for (const QJsonValue& r : g.value("rows").toArray())
            d.addRow(listFromJson(r.toArray()));
        // With neither values nor rows nothing above would create the group, so it is started
        // explicitly to keep it.
        if (values.isEmpty() && g.value("rows").toArray().isEmpty())
            d.beginGroup(values);
    }
    for (const QJsonValue& rv : o.value("records").toArray()) {
        QJsonObject r = rv.toObject();
        QList<QImage> images;
        for (const QJsonValue& im : r.value("images").toArray())
            images.append(imageFromBase64(im.toString()));
        d.addRecord(listFromJson(r.value("values").toArray()), images);
    }
    // Reached after the whole input was read, so the caller sees either the complete report or its
    // old one.
    doc = std::move(d);
    return true;
}

bool savePreparedReport(const ReportDocument& doc, const QString& path, QString* error)
{
    return saveBytes(path, preparedReportBytes(doc), error);
}

bool loadPreparedReport(const QString& path, ReportDocument& doc, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Dosya açılamadı: %1").arg(path);
        return false;
    }
    return preparedReportFromBytes(f.readAll(), doc, error);
}

// ---------------------------------------------------------------------------------------------

bool exportReport(const ReportDocument& doc, ExportFormat format, const QString& path, QString* error)
{
    switch (format) {
    case ExportFormat::Prepared: return savePreparedReport(doc, path, error);
    case ExportFormat::Excel:
        // The library writes to a file name by itself, so saveBytes() cannot be used. The
        // temporary gives the same result: the target is replaced after a successful write.
        return writeThroughTemporary(path, [&](const QString& tmp) { return writeXlsx(doc, tmp, error); }, error);
    case ExportFormat::Html: return saveBytes(path, htmlBytes(doc), error);
    case ExportFormat::Csv: return saveBytes(path, csvBytes(doc), error);
    case ExportFormat::Text: return saveBytes(path, textBytes(doc), error);
    case ExportFormat::Rtf: return saveBytes(path, rtfBytes(doc), error);
    case ExportFormat::Pdf: {
        ReportRenderer r(doc);
        return writeThroughTemporary(path, [&](const QString& tmp) { return r.writePdf(tmp, error); }, error);
    }
    case ExportFormat::Bmp:
    case ExportFormat::Jpeg: {
        ReportRenderer r(doc);
        // Image output gets the target path itself, without a temporary in between.
        return r.writeImages(path, format == ExportFormat::Bmp ? "BMP" : "JPEG", format == ExportFormat::Bmp ? 150 : 150,
                             error);
    }
    }
    // Reached for a value outside the cases above; `error` is then left as it was.
    return false;
}

} // namespace report
