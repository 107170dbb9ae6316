/*
 * Turns the rows selected for the monthly screen into a printable document with titles and a
 * period text. build() picks one of three builders by report kind: a month chart, a movement list,
 * or a row report driven by column specs. For the row report specOf() pairs columns with the
 * functions that read their values, and rowsDocument() takes both headings and cells from that one
 * list, so they stay in step. Groups are found by comparing a row with the one before it, so rows
 * must arrive sorted by the group key. Titles and header values go in last, onto the finished
 * document.
 */
#include "tfrmperaylikrapor_layouts.h"

#include "timekeeping/tfrmperharrapor_layouts.h"

#include <QSet>
#include <QVariant>

#include <functional>

using namespace report;

namespace monthlylayouts {

namespace {

using dailylayouts::makeColumn;
using dailylayouts::recordValue;
using dailylayouts::wrapped;

// One printable column of the monthly layouts and where its value comes from.
struct ColumnSpec {
    Column column;
    std::function<QVariant(const QSqlRecord&)> value;
};

// The lambda keeps the bare pointer, not a copy of the text, so column must outlive the spec. The
// callers here pass string literals, which do; a name built at run time would dangle.
ColumnSpec field(const Column& c, const char* column)
{
    return {c, [column](const QSqlRecord& r) { return recordValue(r, column); }};
}

// Ignores the record and gives the same text for each row. The QString is captured by value, so a
// temporary may be passed.
ColumnSpec fixedText(const Column& c, const QString& text)
{
    return {c, [text](const QSqlRecord&) { return QVariant(text); }};
}

// The columns that open the row layouts: nine by default, eight with nameInsteadOfEnrol, where one
// wider name column replaces the number and the name. Because the length varies and totals refer
// to columns by index, specOf() works those indexes out from the finished list.
QList<ColumnSpec> dayColumns(bool nameInsteadOfEnrol = false)
{
    QList<ColumnSpec> c;
    // The value function is left empty on purpose: rowsDocument() then puts an empty QVariant in
    // the cell, and the RowNumber kind marks it as a counted number.
    c << ColumnSpec{makeColumn(QStringLiteral("Sıra"), 7, ValueKind::RowNumber, {}, Align::Right), {}};
    if (nameInsteadOfEnrol) c << field(makeColumn(QStringLiteral("Personel Ad Soyad"), 36), "PERADSOYAD");
    else
        c << field(makeColumn(QStringLiteral("Kart No"), 11, ValueKind::Integer, {}, Align::Right), "PERPARMAKIZINO")
          << field(makeColumn(QStringLiteral("Adı Soyadı"), 31), "PERADSOYAD");
    c << field(makeColumn(QStringLiteral("İşlem"), 14, ValueKind::Date, QStringLiteral("Tarihi"), Align::Center), "TARIH")
      << field(makeColumn(QStringLiteral("Giriş"), 10, ValueKind::Time, QStringLiteral("Saati"), Align::Center), "GIRISSAATI")
      << field(makeColumn(QStringLiteral("Çıkış"), 10, ValueKind::Time, QStringLiteral("Saati"), Align::Center), "CIKISSAATI")
      << ColumnSpec{makeColumn(QStringLiteral("VARDİYA ADI"), 33), [](const QSqlRecord& r) { return QVariant(dailylayouts::shiftText(r)); }}
      << field(makeColumn(QStringLiteral("ÇALIŞTIĞI"), 16, ValueKind::Text, QStringLiteral("SAAT")), "CSAAT")
      << field(makeColumn(QStringLiteral("GÜN DÖNÜM"), 16.5, ValueKind::Time, QStringLiteral("SAATİ"), Align::Center), "GDONUM");
    return c;
}

ColumnSpec money(const QString& h, const QString& h2, const char* column, double w = 17)
{
    return field(makeColumn(h, w, ValueKind::Money, h2, Align::Right), column);
}

ColumnSpec grandTotal()
{
    return {makeColumn(QStringLiteral("GENEL"), 19, ValueKind::Money, QStringLiteral("TOPLAM"), Align::Right),
            [](const QSqlRecord& r) { return QVariant(recordValue(r, "AYLIKMAASI").toDouble() + recordValue(r, "MESAIUCRETI").toDouble()); }};
}

// The grand total has to stay last: kinds 8, 9 and 10 find it by counting back from the end of
// their columns. Kind 14 leaves it out. MESAİ and SAATLİK each head two columns, which are told
// apart by their second heading line.
QList<ColumnSpec> payColumns(bool withGrandTotal)
{
    QList<ColumnSpec> c;
    c << money(QStringLiteral("GÜNLÜK"), QStringLiteral("MAAŞ"), "AYLIKMAASI")
      << field(makeColumn(QStringLiteral("MESAİ"), 17, ValueKind::Text, QStringLiteral("(dk)")), "MESAIDK")
      << money(QStringLiteral("MESAİ"), QStringLiteral("ÜCRETİ"), "MESAIUCRETI")
      << money(QStringLiteral("SAATLİK"), QStringLiteral("MAAŞ"), "SAATUCRETI", 14)
      << money(QStringLiteral("SAATLİK"), QStringLiteral("MESAİ ÜCRETİ"), "SAATMESAIUCRETI", 21);
    if (withGrandTotal) c << grandTotal();
    return c;
}

ColumnSpec duration(const QString& h, const char* column, double w = 14.5)
{
    return field(makeColumn(h, w, ValueKind::Text, QStringLiteral("(dk)")), column);
}
ColumnSpec tolerance(const QString& h, const char* column)
{
    return field(makeColumn(h, 18, ValueKind::Time, QStringLiteral("TOLÖRANS"), Align::Center), column);
}
ColumnSpec minutesColumn() { return field(makeColumn(QStringLiteral("SÜRE"), 12, ValueKind::Integer, QStringLiteral("(dk)"), Align::Right), "FARK"); }
// The sum of the worked minutes (FARK), printed with " dk".
Total minutesTotal(int column)
{
    // column is a zero-based index into the finished column list, so the minutes column must have
    // been added before its total is requested.
    Total t{Total::Sum, column};
    t.suffix = QStringLiteral(" dk");
    return t;
}
// "İzinli - " and the leave type's name the longest.
ColumnSpec status() { return field(makeColumn(QStringLiteral("DURUMU"), 24), "DURUM"); }

// Returns the first column with this heading; an empty heading2 accepts whatever second line it
// has. The comparison is exact, so VARDİYA does not match VARDİYA ADI. No match gives -1, which
// kind 14 would pass straight into its Total, so the heading texts used there must stay equal in
// both places.
int indexOf(const QList<ColumnSpec>& c, const QString& heading, const QString& heading2 = {})
{
    for (int i = 0; i < c.size(); ++i)
        if (c[i].column.heading == heading && (heading2.isEmpty() || c[i].column.heading2 == heading2)) return i;
    return -1;
}

// rowsDocument() tests this for None and nothing else. Enrol, Person and Date take the same path
// there; what starts a new group is the first entry of groupValues.
enum class Grouping { None, Enrol, Person, Date };

// What rowsDocument() has to know about one report kind. When grouping is not None, groupValues
// must be set, since it is called unchecked and an empty std::function throws. Its list follows
// the order of groupFields, and its first entry doubles as the group key.
struct KindSpec {
    QList<ColumnSpec> columns;
    Grouping grouping = Grouping::None;
    QList<GroupField> groupFields;
    std::function<QVariantList(const QSqlRecord&)> groupValues;
    QList<Total> groupTotals;
    QString groupCaption;
    QList<Total> summaryTotals;
    bool personCount = false;
};

// Describes the kinds printed as table rows; build() sends 6 and 7 to other builders. The columns
// of a case must be complete before its totals are set, because the totals take their indexes from
// columns.size(). A column appended behind the minutes column would need those offsets adjusted.
KindSpec specOf(int kind)
{
    KindSpec k;
    switch (kind) {
    case 1:
        k.columns = dayColumns();
        k.columns << status() << duration(QStringLiteral("GEÇ"), "GECDK") << duration(QStringLiteral("ERKEN"), "ERKENDK")
                  << duration(QStringLiteral("MESAİ"), "MESAIDK") << minutesColumn();
        k.grouping = Grouping::Enrol;
        // The two numbers place a field in the heading grid by row and column; the grid is three
        // columns wide, as rowsDocument() sets it. groupValues below must list its six values in
        // this order.
        k.groupFields = {{QStringLiteral("Parmak İzi No : "), 0, 0, ValueKind::Integer}, {QStringLiteral("Adı Soyadı : "), 0, 1},
                         {QStringLiteral("Departmanı : "), 0, 2},  {QStringLiteral("Grubu : "), 1, 0},
                         {QStringLiteral("Servisi : "), 1, 1},     {QStringLiteral("Kurum Adı : "), 1, 2}};
        k.groupValues = [](const QSqlRecord& r) {
            return QVariantList{recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD"), recordValue(r, "DEPARTMAN"),
                                recordValue(r, "GRUBU"),          recordValue(r, "SERVISI"),    recordValue(r, "KURUM")};
        };
        // Nine day columns, the status, three durations and the minutes make 14 columns, so the
        // total goes to index 13.
        k.groupTotals = {minutesTotal(int(k.columns.size()) - 1)};
        k.groupCaption = QStringLiteral("Toplam :");
        break;
    case 2:
    case 3:
    case 4: {
        // Kinds 2, 3 and 4 share the case and differ in this text and in one pair of duration and
        // tolerance columns. kind - 2 is the array index, so kind 3 takes entry 1, "Erken Çıktı";
        // another kind joining the case would need an entry of its own.
        const char* fixed[] = {"Geç Geldi", "Erken Çıktı", "Mesai Kaldı"};
        k.columns = dayColumns();
        k.columns << fixedText(makeColumn(QStringLiteral("DURUMU"), 20), QString::fromUtf8(fixed[kind - 2]));
        if (kind == 2)
            k.columns << duration(QStringLiteral("GEÇ"), "GECDK") << tolerance(QStringLiteral("GEÇ KALMA"), "GECKALMATOLORANS");
        if (kind == 3)
            k.columns << duration(QStringLiteral("ERKEN"), "ERKENDK")
                      << tolerance(QStringLiteral("ERKEN ÇIKMA"), "ERKENCIKMATOLERANS");
        if (kind == 4)
            k.columns << duration(QStringLiteral("MESAİ"), "MESAIDK")
                      << tolerance(QStringLiteral("MESAİ KALMA"), "MESAIKALMATOLERANS");
        k.columns << field(makeColumn(QStringLiteral("T.MESAİ"), 12.5, ValueKind::Text, QStringLiteral("(dk)")), "TMESAIDK");
        k.personCount = kind != 2;
        break;
    }
    case 5:
        k.columns = dayColumns();
        k.columns << status() << field(makeColumn(QStringLiteral("Çalışma Saati"), 18), "CSAAT")
                  << duration(QStringLiteral("ERKEN ÇIKMA"), "ERKENDK", 18) << duration(QStringLiteral("GEÇ KALMA"), "GECDK", 16)
                  << duration(QStringLiteral("MESAİ KALMA"), "MESAIDK", 18)
                  << field(makeColumn(QStringLiteral("T.MESAİ"), 12.5, ValueKind::Text, QStringLiteral("(dk)")), "TMESAIDK");
        k.personCount = true;
        break;
    case 8:
        k.columns = dayColumns() + payColumns(true);
        k.grouping = Grouping::Enrol;
        k.groupFields = {{QStringLiteral("Parmak İzi No : "), 0, 0, ValueKind::Integer}, {QStringLiteral("Adı Soyadı : "), 0, 1}};
        k.groupValues = [](const QSqlRecord& r) { return QVariantList{recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD")}; };
        // Nine day columns and six pay columns make 15, so the grand total is at index 14.
        k.groupTotals = {Total{Total::Sum, int(k.columns.size()) - 1}};
        k.groupCaption = QStringLiteral("Toplam : ");
        break;
    case 9:
    case 10:
        // Kinds 9 and 10 show the same pay figures, once under a heading per enrol number and once
        // under a heading per date. The date form uses the short day columns, without Kart No.
        k.columns = dayColumns(kind == 10) + payColumns(true);
        k.columns << minutesColumn();
        if (kind == 9) {
            k.grouping = Grouping::Person;
            k.groupFields = {{QStringLiteral("Parmak İzi / Kart No : "), 0, 0, ValueKind::Integer},
                             {QStringLiteral("Personel Ad Soyad : "), 0, 1}};
            k.groupValues = [](const QSqlRecord& r) { return QVariantList{recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD")}; };
        } else {
            k.grouping = Grouping::Date;
            k.groupFields = {{QStringLiteral("Tarih : "), 0, 0, ValueKind::Date}};
            k.groupValues = [](const QSqlRecord& r) { return QVariantList{recordValue(r, "TARIH")}; };
        }
        // The minutes column now stands behind the grand total, so the latter is last but one:
        // index 14 of 16 columns in kind 9, index 13 of 15 in kind 10.
        k.groupTotals = {Total{Total::Sum, int(k.columns.size()) - 2}, minutesTotal(int(k.columns.size()) - 1)};
        k.groupCaption = QStringLiteral("Toplam :");
        // The totals name columns, not rows, so the same list serves both for a group and for the
        // whole report.
        k.summaryTotals = k.groupTotals;
        break;
    case 11:
        k.columns = dayColumns();
        k.columns << fixedText(makeColumn(QStringLiteral("DURUMU"), 24), QStringLiteral("Tam Gün Gelmedi")) << minutesColumn();
        k.summaryTotals = {minutesTotal(int(k.columns.size()) - 1)};
        break;
    case 12:
        k.columns = dayColumns();
        k.columns << status() << duration(QStringLiteral("MESAİ"), "MESAIDK")
                  << tolerance(QStringLiteral("MESAİ KALMA"), "MESAIKALMATOLERANS") << minutesColumn();
        // Grouped by date, but without totals under the groups; the minutes are summed once, at
        // the end of the report.
        k.grouping = Grouping::Date;
        k.groupFields = {{QStringLiteral("Tarih : "), 0, 0, ValueKind::Date}};
        k.groupValues = [](const QSqlRecord& r) { return QVariantList{recordValue(r, "TARIH")}; };
        k.summaryTotals = {minutesTotal(int(k.columns.size()) - 1)};
        break;
    case 13:
        k.columns = dayColumns();
        k.columns << money(QStringLiteral("VARDİYA"), QStringLiteral("MAAŞ"), "VARDIYAMAAS", 20) << minutesColumn();
        // Eleven columns here: the minutes at index 10 are totalled first, then the wage at index
        // 9.
        k.summaryTotals = {minutesTotal(int(k.columns.size()) - 1), Total{Total::Sum, int(k.columns.size()) - 2}};
        break;
    case 14:
    // A kind without a case of its own gets these columns too, though titleLines() then answers
    // with its general title and not with that of kind 14.
    default:
        k.columns = dayColumns();
        k.columns << money(QStringLiteral("VARDİYA"), QStringLiteral("ÜCRETİ"), "VARDIYAMAAS", 19);
        k.columns += payColumns(false);
        k.columns << minutesColumn();
        k.grouping = Grouping::Person;
        k.groupFields = {{QStringLiteral("Parmak İzi No : "), 0, 0, ValueKind::Integer}, {QStringLiteral("Personel Ad Soyad : "), 0, 1}};
        k.groupValues = [](const QSqlRecord& r) { return QVariantList{recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD")}; };
        // The wage column stands in the middle of the list, so it is looked up by its two heading
        // lines. Nine day columns precede it, which gives index 9; the minutes are last, at index
        // 15 of 16.
        k.groupTotals = {Total{Total::Sum, indexOf(k.columns, QStringLiteral("VARDİYA"), QStringLiteral("ÜCRETİ"))},
                         minutesTotal(int(k.columns.size()) - 1)};
        k.groupCaption = QStringLiteral("Toplam : ");
        break;
    }
    return k;
}

// The page settings that the three builders start from and then adjust. The header field refers to
// the value DONEM by key; build() fills it after the builder has returned.
ReportLayout baseLayout()
{
    ReportLayout l;
    l.landscape = true;
    l.fontFamily = kNarrowFontFamily;
    l.fontSize = 6.5;
    l.headerFields << HeaderField{QStringLiteral("Tarih : "), HeaderField::Value, QStringLiteral("DONEM"), 0, Align::Left}
                   << HeaderField{QStringLiteral("Sayfa :"), HeaderField::Page, {}, 0, Align::Right};
    return l;
}

// The persons of the rows: a person has one row per day of the range.
qsizetype personCount(const std::vector<QSqlRecord>& rows)
{
    // Distinct PERSIRA values are counted: three persons over thirty days are 90 rows and give 3.
    // Rows with a NULL PERSIRA share the empty text and so count as one person together.
    QSet<QString> persons;
    for (const QSqlRecord& r : rows) persons.insert(recordValue(r, "PERSIRA").toString());
    return persons.size();
}

// Sets up the layout from the spec, then fills the rows by walking the same column list, so cells
// and headings cannot get out of order. With no rows the document keeps its columns and has no
// groups.
ReportDocument rowsDocument(int kind, const std::vector<QSqlRecord>& rows)
{
    const KindSpec k = specOf(kind);
    ReportLayout l = baseLayout();
    for (const ColumnSpec& c : k.columns) l.columns << c.column;
    l.grouped = k.grouping != Grouping::None;
    l.group.fields = k.groupFields;
    l.group.gridColumns = 3;
    l.group.totals = k.groupTotals;
    l.group.caption = k.groupCaption;
    l.summary.totals = k.summaryTotals;
    if (!k.summaryTotals.isEmpty()) l.summary.caption = QStringLiteral("Genel Toplam :");
    if (l.grouped) l.numbering = ReportLayout::PerGroup;
    ReportDocument doc(l);
    QVariantList current;
    bool started = false;
    for (const QSqlRecord& r : rows) {
        if (l.grouped) {
            const QVariantList g = k.groupValues(r);
            // A new group starts when the first group value differs from that of the previous row:
            // keys 5, 5, 7 open groups at the first and third row. A key that comes back later
            // opens a second group with separate totals. started makes the first row open a group
            // even if its key equals the empty QVariant that current.value(0) returns for an empty
            // list.
            if (!started || g.value(0) != current.value(0)) {
                doc.beginGroup(g);
                current = g;
                started = true;
            }
        }
        QVariantList values;
        for (const ColumnSpec& c : k.columns) values << (c.value ? c.value(r) : QVariant());
        doc.addRow(values);
    }
    // The flag matters for kinds 2 to 5 alone. Kind 1 and the kinds from 8 up get the line through
    // the tests here, so clearing personCount for one of them would change nothing.
    if (k.personCount || kind == 1 || kind >= 8) doc.summaryLines << QStringLiteral("Personel Sayısı : %1").arg(personCount(rows));
    return doc;
}

// Prints one line per record with 31 day cells, whatever the length of the month. Three columns
// stand before the days, so day d is at index d + 2 and the three counts start at index 34.
ReportDocument chartDocument(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l = baseLayout();
    l.fontSize = 6.5;
    l.margin = 8;
    l.columns << makeColumn(QStringLiteral("Sıra"), 7, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("Kart No"), 11, ValueKind::Integer, {}, Align::Right) << makeColumn(QStringLiteral("Adı Soyadı"), 40);
    for (int d = 1; d <= 31; ++d) l.columns << makeColumn(QString::number(d), 5.6, ValueKind::Text, {}, Align::Center);
    l.columns << makeColumn(QStringLiteral("Geldi"), 10, ValueKind::Integer, QStringLiteral("(G)"), Align::Right)
              << makeColumn(QStringLiteral("Gelmedi"), 12, ValueKind::Integer, QStringLiteral("(Y)"), Align::Right)
              << makeColumn(QStringLiteral("İzinli"), 10, ValueKind::Integer, QStringLiteral("(İ)"), Align::Right);
    // The band covers day 1 at index 3 to day 31 at index 33. A column inserted before the days
    // would require both numbers to move.
    l.bands << Band{QStringLiteral("GÜN"), 3, 33, 0};
    ReportDocument doc(l);
    for (const QSqlRecord& r : rows) {
        QVariantList values{QVariant(), recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PARADSOYAD")};
        // The field names are put together as GUN1 to GUN31. A name the record does not have
        // yields an invalid QVariant and so an empty cell, not an error.
        for (int d = 1; d <= 31; ++d) values << r.value(QStringLiteral("GUN%1").arg(d));
        values << recordValue(r, "GELDI") << recordValue(r, "GELMEDI") << recordValue(r, "IZINLI");
        doc.addRow(values);
    }
    // Counts records, unlike personCount() with its distinct values, so the figure is right as
    // long as a person has one chart row.
    doc.summaryLines << QStringLiteral("Personel Sayısı : %1").arg(rows.size());
    return doc;
}

// Kind 6: the movements of the range under a line per person; an entry row fills the entry
// date and time, an exit row the exit date and time.
ReportDocument movementsDocument(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l = baseLayout();
    l.fontSize = 7;
    // Sets a pattern with seconds on both time columns, so that movements within the same minute
    // can be told apart.
    auto time = [](const QString& h) {
        Column c = makeColumn(h, 18, ValueKind::Time, {}, Align::Center);
        c.pattern = QStringLiteral("hh:mm:ss");
        return c;
    };
    l.columns << makeColumn(QStringLiteral("İşlem Tarihi"), 21, ValueKind::Date, {}, Align::Center)
              << makeColumn(QStringLiteral("İşlem Tipi"), 17) << makeColumn(QStringLiteral("Giriş Tarihi"), 21, ValueKind::Date, {}, Align::Center)
              << time(QStringLiteral("Giriş Saati")) << makeColumn(QStringLiteral("Çıkış Tarihi"), 21, ValueKind::Date, {}, Align::Center)
              << time(QStringLiteral("Çıkış Saati")) << wrapped(makeColumn(QStringLiteral("Cihaz Adı"), 44)) << makeColumn(QStringLiteral("Durumu"), 60)
              << makeColumn(QStringLiteral("Vardiya Adı"), 56);
    l.grouped = true;
    l.group.gridColumns = 4;
    // Two heading rows of four fields, matching gridColumns. beginGroup() below must pass its
    // eight values in this order.
    l.group.fields = {{QStringLiteral("Parmak İzi No : "), 0, 0, ValueKind::Integer}, {QStringLiteral("Adı Soyadı : "), 0, 1},
                      {QStringLiteral("Departmanı : "), 0, 2},    {QStringLiteral("Bölümü : "), 0, 3},
                      {QStringLiteral("Grubu : "), 1, 0},         {QStringLiteral("Servisi : "), 1, 1},
                      {QStringLiteral("Cep Tel : "), 1, 2},       {QStringLiteral("Tel : "), 1, 3}};
    ReportDocument doc(l);
    QVariant current;
    for (const QSqlRecord& r : rows) {
        // The test on groups() gives the first row a heading even if its PARMAKIZINO equals the
        // still empty current. After that a changed number opens the next group, so the rows of
        // one person must be adjacent.
        if (doc.groups().empty() || current != recordValue(r, "PARMAKIZINO")) {
            current = recordValue(r, "PARMAKIZINO");
            doc.beginGroup({current, recordValue(r, "ADI").toString() + QLatin1Char(' ') + recordValue(r, "SOYADI").toString(),
                            recordValue(r, "DEPARTMAN"), recordValue(r, "BOLUM"), recordValue(r, "GRUBU"), recordValue(r, "SERVISI"),
                            recordValue(r, "CEPTEL"), recordValue(r, "EVTEL")});
        }
        doc.addRow({recordValue(r, "TARIH"), recordValue(r, "ISLEMTIPI"), recordValue(r, "GIRISTARIHI"), recordValue(r, "GIRISSAATI"),
                    recordValue(r, "CIKISTARIHI"), recordValue(r, "CIKISSAATI"), recordValue(r, "CIHAZ"), recordValue(r, "DURUM"),
                    recordValue(r, "PERSICIL")});
    }
    doc.summaryLines << QStringLiteral("Hareket Sayısı : %1").arg(rows.size());
    return doc;
}

} // namespace

// Kinds 2, 3, 4 and 11 are answered by the list shared with the daily layouts, which is why the
// switch has no cases for them. A second entry in the list is a second title line.
QStringList titleLines(int kind)
{
    if (QStringList common = dailylayouts::commonTitleLines(kind); !common.isEmpty()) return common;
    switch (kind) {
    case 1: return {QStringLiteral("PERSONEL HAREKET LİSTESİ")};
    case 5: return {QStringLiteral("AYLIK PERSONEL DURUM LİSTESİ")};
    case 6: return {QStringLiteral("GÜNLÜK PERSONEL HAREKET LİSTESİ")};
    case 7: return {QStringLiteral("AYLIK YOKLAMA LİSTESİ")};
    case 8: return {QStringLiteral("AYLIK PERSONEL MAAŞ LİSTESİ")};
    case 9: return {QStringLiteral("PERSONEL BAZINDA"), QStringLiteral("AYLIK PERSONEL MAAŞ LİSTESİ")};
    case 10: return {QStringLiteral("TARİH BAZINDA"), QStringLiteral("AYLIK PERSONEL MAAŞ LİSTESİ")};
    case 12: return {QStringLiteral("TARİH BAZINDA PERSONEL"), QStringLiteral("DETAY LİSTESİ")};
    case 13: return {QStringLiteral("AYLIK PERSONEL VARDİYA MAAŞ LİSTESİ")};
    case 14: return {QStringLiteral("PERSONEL BAZINDA"), QStringLiteral("AYLIK PERSONEL MAAŞ LİSTESİ")};
    default: return {QStringLiteral("PERSONEL HAREKET LİSTESİ")};
    }
}

// The selection of the rows has to agree with these two tests, since build() chooses the builder
// by them. A builder handed rows of another table would not find its fields and would leave the
// cells empty.
bool usesChart(int kind) { return kind == 7; }
bool usesMovements(int kind) { return kind == 6; }

ReportDocument build(int kind, const std::vector<QSqlRecord>& rows, const QDate& first, const QDate& last,
                     const QString& companyTitle)
{
    ReportDocument doc;
    if (usesChart(kind)) doc = chartDocument(rows);
    else if (usesMovements(kind)) doc = movementsDocument(rows);
    else doc = rowsDocument(kind, rows);
    // This must follow the branch above, because the assignment there replaces the whole document,
    // including titles and header values set earlier.
    dailylayouts::setTitles(doc, titleLines(kind), companyTitle);
    // The period text: the first date, " - ", the last date.
    const QString period = first.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") + last.toString(QStringLiteral("dd.MM.yyyy"));
    // The header of baseLayout() reads DONEM; TARIH is the key that the daily layouts use, and it
    // gets the same text. An invalid date turns into empty text and leaves its side of the dash
    // blank.
    doc.headerValues[QStringLiteral("DONEM")] = period;
    doc.headerValues[QStringLiteral("TARIH")] = period;
    return doc;
}

} // namespace monthlylayouts
