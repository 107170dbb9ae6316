#pragma once
// The report document: what one printed report holds, independent of how it is shown.
//
// A report is declared once as a ReportLayout (titles, header fields, columns, bands, the group
// and its sums, the summary) and then filled by its builder with plain values, row by row.
// There is no expression language: a builder formats nothing itself, it hands over QString,
// int, double, QDate and QTime values and the column's kind says how each is printed.
//
// Example (a daily overtime list grouped by department):
//
//     using namespace report;
//     ReportLayout l;
//     l.titleLines = {"Günlük Fazla Mesai Raporu"};
//     l.headerFields = {
//         {.label = "Tarih : ", .what = HeaderField::Value, .key = "TARIH"},
//         {.label = "Sayfa : ", .what = HeaderField::Page, .align = Align::Right},
//     };
//     l.columns = {
//         {.heading = "Sıra", .heading2 = "No", .width = 12, .align = Align::Right,
//          .kind = ValueKind::RowNumber},
//         {.heading = "Adı Soyadı", .width = 60},
//         {.heading = "Giriş", .width = 18, .align = Align::Center, .kind = ValueKind::Time},
//         {.heading = "Çıkış", .width = 18, .align = Align::Center, .kind = ValueKind::Time},
//         {.heading = "Fazla", .heading2 = "Mesai", .width = 22, .align = Align::Right,
//          .kind = ValueKind::Integer, .suffix = " dk"},
//         {.heading = "Ücret", .width = 28, .align = Align::Right, .kind = ValueKind::Money,
//          .suffix = " TL"},
//     };
//     l.bands = {{.caption = "Saatler", .first = 2, .last = 3}};
//     l.grouped = true;
//     l.group.fields = {{.label = "Bölüm : ", .row = 0, .column = 0},
//                       {.label = "Şef : ", .row = 0, .column = 1}};
//     l.group.totals = {{.what = Total::Sum, .column = 4},
//                       {.what = Total::Sum, .column = 5},
//                       {.what = Total::Count, .sentence = "Bu bölümde %1 kişi çalıştı"}};
//     l.group.caption = "Bölüm Toplamı";
//     l.summary.totals = {{.what = Total::Sum, .column = 4}};
//     l.summary.caption = "Genel Toplam";
//
//     ReportDocument doc(l);
//     doc.headerValues["TARIH"] = "01.03.2026";
//     doc.beginGroup({"MUHASEBE", "Ayşe Öztürk"});
//     doc.addRow({{}, "Ali Çınar", QTime(8, 5), QTime(18, 30), 90, 245.5});
//     ...
//     report::showReport(parent, doc);                      // preview (tfrpreviewform.h)
//     report::exportReport(doc, ExportFormat::Excel, path); // or any other format (reportexport.h)
//
// Every row gives one value per column, in column order; the value of a RowNumber column is
// ignored (pass {}), the layer numbers the rows itself.
//
// Receipts, notes and ID cards are record documents: ReportLayout::record holds a free-form
// page with positioned texts and images (millimetres), and each addRecord() becomes one page,
// drawn `copies` times one below the other (two copies of a receipt on one A4 page):
//
//     ReportLayout card;
//     card.isRecord = true;
//     card.pageSize = {85.6, 54};
//     card.margin = 0;
//     card.record.boxes = {QRectF(1, 1, 83.6, 52)};
//     card.record.images = {{.image = 0, .rect = QRectF(4, 12, 26, 32), .frame = true}};
//     card.record.texts = {
//         {.text = "VELMORA GIDA A.Ş.", .rect = QRectF(0, 3, 85.6, 7), .bold = true,
//          .align = Align::Center},
//         {.field = 0, .rect = QRectF(33, 14, 50, 6), .pointSize = 9, .bold = true},
//         {.text = "Sicil : ", .field = 1, .rect = QRectF(33, 21, 50, 5), .pointSize = 7},
//     };
//     ReportDocument doc(card);
//     doc.addRecord({"Çağrı Işık", 1203}, {photo});

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <optional>
#include <vector>

namespace report {

enum class Align { Left, Center, Right };

// How a value is printed. RowNumber takes no value from the row: the layer counts the rows.
enum class ValueKind { Text, Integer, Number, Date, Time, Money, RowNumber };

// Formats one value: Integer without separators, Number with `decimals` (Turkish decimal
// comma), Money with thousands separators and `decimals`, Date "dd.MM.yyyy", Time "hh:mm"
// (or `pattern` when given). A null or empty value prints as nothing (no suffix either).
QString formatValue(const QVariant& value, ValueKind kind, int decimals = 2,
                    const QString& suffix = {}, const QString& pattern = {});

struct Column {
    QString heading;           // first heading line
    QString heading2;          // second heading line (optional)
    double width = 25;         // millimetres
    Align align = Align::Left;
    ValueKind kind = ValueKind::Text;
    int decimals = 2;          // Number and Money
    QString suffix;            // printed after the value: " dk", " saat", " TL"
    QString pattern;           // Date/Time pattern overriding the default
    bool wrap = false;         // a value wider than the column goes on at word boundaries on
                               // further lines, and its row grows to hold them (terminal and
                               // door names, addresses); other values of the row stay centred
};

// A caption spanning columns first..last above their headings. Level 0 is the upper row,
// level 1 the row just above the headings; a column that no band of a level covers keeps its
// heading cell reaching up through that row.
struct Band {
    QString caption;
    int first = 0;
    int last = 0;
    int level = 0;
};

// A field of the report's page header (or page footer).
struct HeaderField {
    enum What { Value, PrintDate, PrintTime, Page, PageOfPages };
    QString label;             // printed before the value: "Tarih : ", "Sayfa : "
    What what = Value;
    QString key;               // Value: taken from ReportDocument::headerValues[key] (may be empty)
    int row = 0;               // line within the header
    Align align = Align::Left; // left, centre or right of the page
};

// A sum or count of a group (or of the whole report).
struct Total {
    enum What { Sum, Count };
    What what = Sum;
    int column = -1;           // Sum: the summed column; Count: counts non-empty values of this
                               // column, or the rows when -1
    int underColumn = -1;      // where the value stands in the totals line (default: column)
    QString sentence;          // when set, its own line with %1 replaced: "Toplam : %1 dk ..."
    std::optional<int> decimals;     // unset: as the column (0 for counts)
    std::optional<QString> suffix;   // unset: as the column (none for counts)
};

// A field of the group heading, laid out in a grid of rows and `GroupLayout::gridColumns`
// equal columns across the page. Its value is the group value of the same index.
struct GroupField {
    QString label;
    int row = 0;
    int column = 0;
    ValueKind kind = ValueKind::Text;
};

struct GroupLayout {
    QList<GroupField> fields;
    int gridColumns = 2;
    QList<Total> totals;
    QString caption;           // printed at the left of the totals line ("Toplam :")
    bool newPagePerGroup = false;
};

struct SummaryLayout {
    QList<Total> totals;       // over every row of the report
    QString caption;           // printed at the left of the totals line ("Genel Toplam :")
};

// A positioned text of a record page. Prints `text` followed by the record's value `field`
// (or only `text` when field is -1).
struct RecordText {
    QString text;
    int field = -1;
    QRectF rect;               // millimetres within one copy
    double pointSize = 10;
    bool bold = false;
    Align align = Align::Left;
    ValueKind kind = ValueKind::Text;
    int decimals = 2;
    QString suffix;
    bool frame = false;
    bool wrap = false;
};

struct RecordImage {
    int image = 0;             // index into the record's images
    QRectF rect;               // millimetres within one copy; the image keeps its aspect ratio
    bool frame = false;
};

// A free-form page for receipts, notes and ID cards: one record per page, drawn `copies` times
// one below the other, each copy `copyHeight` millimetres high.
struct RecordLayout {
    QList<RecordText> texts;
    QList<RecordImage> images;
    QList<QRectF> boxes;       // frames drawn around areas, millimetres within one copy
    int copies = 1;
    double copyHeight = 0;     // 0: the page's printable height divided by copies
};

// The narrow face of the report font, for lists with many columns across the page: the same
// letters about a tenth narrower.
inline const QString kNarrowFontFamily = QStringLiteral("DejaVu Sans Condensed");

struct ReportLayout {
    QStringList titleLines;            // centred under the company title
    bool showCompanyTitle = true;      // prints ReportDocument::companyTitle above them
    bool showLogo = false;             // prints ReportDocument::logo at the top left
    QSizeF logoSize{30, 15};           // millimetres
    QList<HeaderField> headerFields;
    QList<HeaderField> footerFields;   // page footer
    QList<Column> columns;
    QList<Band> bands;
    bool grouped = false;
    GroupLayout group;
    SummaryLayout summary;
    enum Numbering { PerReport, PerGroup };
    Numbering numbering = PerReport;
    bool landscape = false;            // turns a portrait page size on its side
    QSizeF pageSize{210, 297};         // millimetres (A4); an ID card gives {85.6, 54}
    double margin = 10;                // millimetres on every side
    QString fontFamily = QStringLiteral("DejaVu Sans");   // or kNarrowFontFamily
    double fontSize = 8;               // points, body rows
    bool gridLines = true;
    bool isRecord = false;             // record pages instead of a list
    RecordLayout record;

    // The page size in millimetres as printed (landscape applied).
    QSizeF paperSize() const;
    double contentWidth() const;       // sum of the column widths
};

struct Group {
    QVariantList values;               // one per GroupField
    std::vector<QVariantList> rows;
};

struct Record {
    QVariantList values;
    QList<QImage> images;
};

class ReportDocument {
public:
    ReportDocument() = default;
    explicit ReportDocument(const ReportLayout& layout);

    ReportLayout layout;
    QString companyTitle;              // see reportcompany.h for the settings row's title
    QImage logo;
    QStringList titleLines;            // starts as layout.titleLines; a builder may add a line
    QHash<QString, QString> headerValues;
    QStringList summaryLines;          // free lines after the summary totals
    QDateTime printedAt = QDateTime::currentDateTime();

    // Starts a new group; rows added before any beginGroup() go into one group without heading.
    void beginGroup(const QVariantList& values);
    void addRow(const QVariantList& values);
    void addRecord(const QVariantList& values, const QList<QImage>& images = {});

    const std::vector<Group>& groups() const { return groups_; }
    const std::vector<Record>& records() const { return records_; }
    int rowCount() const;
    bool isEmpty() const;              // nothing to print: no rows and no records

    // The row number a RowNumber column shows for row `row` of group `group`.
    int rowNumber(int group, int row) const;
    // The text of cell (group, row, column), formatted by the column.
    QString cellText(int group, int row, int column) const;
    // The raw value of a total: over one group, or over the report when group is -1.
    QVariant totalValue(const Total& t, int group) const;
    // The total as printed (under its column, or its sentence).
    QString totalText(const Total& t, int group) const;
    // The text of a group heading field.
    QString groupFieldText(int group, int field) const;
    // The text of a header field on page `page` (1-based) of `pages`.
    QString headerFieldText(const HeaderField& f, int page, int pages) const;
    // The heading of a column in one line ("Fazla Mesai").
    QString columnTitle(int column) const;
    // The text of one positioned text of a record page.
    QString recordText(int record, int text) const;

private:
    std::vector<Group> groups_;
    std::vector<Record> records_;
    std::vector<int> groupStart_;      // rows before each group, for per-report numbering
    bool implicitGroup_ = false;
};

} // namespace report
