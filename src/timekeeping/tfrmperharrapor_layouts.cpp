/*
 * Builds the printable document for a report kind of the daily screen and supplies the helpers
 * that the monthly layouts share. build() maps the kind to a layout, lets one builder create
 * columns and rows, then adds the titles and the date text. The day, lunch, device and pay forms
 * come from one pair of functions, dayLayout() for columns and dayRow() for values, which must
 * apply the same conditions in the same order. The other builders list columns and values side by
 * side. Grouped forms compare neighbouring rows, so a person's rows must be adjacent.
 */
#include "tfrmperharrapor_layouts.h"

#include "data/timeutil.h"

#include <QVariant>

using namespace report;

namespace dailylayouts {

Column makeColumn(const QString& heading, double width, ValueKind kind, const QString& heading2, Align align)
{
    Column c;
    c.heading = heading;
    c.heading2 = heading2;
    c.width = width;
    c.kind = kind;
    c.align = align;
    return c;
}

// Takes the column by value and returns the changed copy, so it can be placed around makeColumn()
// inside a column list.
Column wrapped(Column c)
{
    c.wrap = true;
    return c;
}

// Looks the field up by name in the record. QSqlRecord answers an unknown name with an invalid
// QVariant, so a misspelt column shows up as an empty cell and not as an error.
QVariant recordValue(const QSqlRecord& r, const char* column) { return r.value(QLatin1String(column)); }

// Titles for the kinds that have the same number and meaning on the daily and the monthly screen;
// a change here shows on both. The empty list tells titleLines() to go on to its own switch.
QStringList commonTitleLines(int kind)
{
    switch (kind) {
    case 2: return {QStringLiteral("GEÇ KALAN PERSONELLERİN LİSTESİ")};
    case 3: return {QStringLiteral("ERKEN ÇIKAN PERSONELLERİN LİSTESİ")};
    case 4: return {QStringLiteral("MESAİYE KALAN PERSONELLERİN LİSTESİ")};
    case 11: return {QStringLiteral("TAM GÜN GELMEYEN PERSONELLERİN LİSTESİ")};
    default: return {};
    }
}

// Stores the lines in the document and again in its layout, so the two copies agree. Call it after
// the builder's document has been assigned, since that assignment would overwrite them.
void setTitles(ReportDocument& doc, const QStringList& titleLines, const QString& companyTitle)
{
    doc.titleLines = titleLines;
    doc.layout.titleLines = doc.titleLines;
    doc.companyTitle = companyTitle;
}

namespace {

enum class Layout { Day, LastMovement, Lunch, Device, Pay, MovementByPerson, MovementList };

// Sorts the kinds into the forms they are printed in. Kinds 1 to 5, 7 and 11, as well as unknown
// numbers, use the day form. Kinds 15 and 16 share the pay form, and build() separates them again
// to group kind 16 by person.
Layout layoutOf(int kind)
{
    switch (kind) {
    case 6: return Layout::MovementByPerson;
    case 8:
    case 9:
    case 10: return Layout::LastMovement;
    case 12: return Layout::Lunch;
    case 13: return Layout::Device;
    case 14: return Layout::MovementList;
    case 15:
    case 16: return Layout::Pay;
    default: return Layout::Day;
    }
}

// The fixed status text some kinds print instead of DURUM.
QString fixedStatus(int kind)
{
    switch (kind) {
    case 2: return QStringLiteral("Geç Kaldı");
    case 3: return QStringLiteral("Erken Çıktı");
    case 4: return QStringLiteral("Mesai Kaldı");
    case 11: return QStringLiteral("Tam Gün Gelmedi");
    default: return {};
    }
}

// A TIME column read as a duration in minutes (a tolerance of 00:15 is 15), empty when unset.
QVariant minutesOf(const QSqlRecord& r, const char* column)
{
    const QVariant t = recordValue(r, column);
    // A NULL stays an empty cell and so remains distinct from a duration of 0 minutes.
    if (t.isNull()) return {};
    return timeutil::durationMinutes(t.toTime());
}

// The value is referred to by the key TARIH, which build() fills once the document exists. The
// page field is optional: the pay form and the movements by person go without it.
void addHeader(ReportLayout& l, bool withPage)
{
    l.headerFields << HeaderField{QStringLiteral("Tarih : "), HeaderField::Value, QStringLiteral("TARIH"), 0, Align::Left};
    if (withPage) l.headerFields << HeaderField{QStringLiteral("Sayfa :"), HeaderField::Page, {}, 0, Align::Right};
}

// NULL and text that is not a number count as 0 through toLongLong(), so 30, NULL and 45 give 75.
qint64 sumOf(const std::vector<QSqlRecord>& rows, const char* column)
{
    qint64 s = 0;
    for (const QSqlRecord& r : rows) s += recordValue(r, column).toLongLong();
    return s;
}

// The counterpart of sumOf() for amounts. It adds doubles, because toLongLong() would lose the
// fraction: 10.5 and 20.25 give 30.75.
double moneySumOf(const std::vector<QSqlRecord>& rows, const char* column)
{
    double s = 0;
    for (const QSqlRecord& r : rows) s += recordValue(r, column).toDouble();
    return s;
}

QString personCount(size_t n) { return QStringLiteral("Personel Sayısı : %1").arg(n); }
QString minutesTotal(const std::vector<QSqlRecord>& rows)
{
    return QStringLiteral("Toplam : %1 dk").arg(sumOf(rows, "FARK"));
}

// The columns of the day layout and its variants (lunch, device, pay).
struct DayColumns {
    // At most one of the three is set, as dayColumnsOf() derives them from a single layout value.
    // With none set the result is the plain day form. The device form keeps both the figures and
    // the allowances, lunch drops both, and pay drops the figures.
    bool lunch, device, pay;
    bool figures() const { return !lunch && !pay; }      // lateness, early leaving, overtime
    bool allowances() const { return !lunch; }           // tolerance and break
};

DayColumns dayColumnsOf(Layout layout) { return {layout == Layout::Lunch, layout == Layout::Device, layout == Layout::Pay}; }

// Assembles the columns step by step from the flags. The plain form has 17 columns, kind 1 has 18
// with its extra İşlem column, lunch 14, device 18 and pay 15. dayRow() has to take the same
// decisions, so a condition changed here must be changed there too.
ReportLayout dayLayout(int kind, Layout layout)
{
    const DayColumns d = dayColumnsOf(layout);
    ReportLayout l;
    l.landscape = true;
    // Up to eighteen columns across the page: the narrow face, a little smaller than usual.
    l.fontFamily = kNarrowFontFamily;
    // The room is needed: the column widths of the device form add up to 287 and those of kind 1
    // to 282, so a further or wider column has to be weighed against these sums.
    l.fontSize = 6.3;
    l.margin = 5;
    addHeader(l, !d.pay);
    l.columns << makeColumn(QStringLiteral("Sıra"), 7, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(d.device ? QStringLiteral("P/K.No") : QStringLiteral("Kart No"), 10.5, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 29.5)
              << makeColumn(QStringLiteral("İşlem"), 13.5, ValueKind::Date, QStringLiteral("Tarihi"), Align::Center)
              << makeColumn(QStringLiteral("Giriş"), 10, ValueKind::Time, QStringLiteral("Saati"), Align::Center)
              << makeColumn(QStringLiteral("Çıkış"), 10, ValueKind::Time, QStringLiteral("Saati"), Align::Center)
              // A leave type's name, or the kind's fixed text ("Tam Gün Gelmedi" the longest).
              << makeColumn(QStringLiteral("DURUMU"), kind == 11 ? 20 : 16.5);
    if (kind == 1) l.columns << makeColumn(QStringLiteral("İşlem"), 11);
    if (d.device) l.columns << makeColumn(QStringLiteral("Pers.No"), 10.5);
    if (!d.device) l.columns << makeColumn(QStringLiteral("Kurumu"), 16.5);
    if (!d.device && !d.lunch) l.columns << makeColumn(QStringLiteral("Departmanı"), 21);
    if (d.lunch) l.columns << makeColumn(QStringLiteral("Grubu"), 22.5);
    l.columns << makeColumn(QStringLiteral("VARDİYA ADI"), 32) << makeColumn(QStringLiteral("ÇALIŞTIĞI"), 15.5, ValueKind::Text, QStringLiteral("SAAT"))
              << makeColumn(QStringLiteral("GÜN DÖNÜM"), 16, ValueKind::Time, QStringLiteral("SAATİ"), Align::Center);
    if (d.figures())
        l.columns << makeColumn(QStringLiteral("GEÇ"), 14.5, ValueKind::Text, QStringLiteral("(dk)"))
                  << makeColumn(QStringLiteral("ERKEN"), 14.5, ValueKind::Text, QStringLiteral("(dk)"))
                  << makeColumn(QStringLiteral("MESAİ"), 14.5, ValueKind::Text, QStringLiteral("(dk)"));
    if (d.allowances())
        l.columns << makeColumn(QStringLiteral("Toplam"), 17, ValueKind::Integer, QStringLiteral("Tolerans (dk)"), Align::Right)
                  << makeColumn(QStringLiteral("Toplam"), 12.5, ValueKind::Integer, QStringLiteral("Mola (dk)"), Align::Right);
    // The start of the lunch pair is noted while the columns are added, so its band follows if
    // columns before it change. At present 12 columns come first, and the band covers 12 and 13.
    int lunchFirst = -1;
    if (d.lunch) {
        lunchFirst = int(l.columns.size());
        l.columns << makeColumn(QStringLiteral("Giriş Saati"), 13.5, ValueKind::Time, {}, Align::Center)
                  << makeColumn(QStringLiteral("Çıkış Saati"), 13.5, ValueKind::Time, {}, Align::Center);
    }
    // The same for the device pair: 16 columns come first, so its band covers 16 and 17.
    int deviceFirst = -1;
    if (d.device) {
        deviceFirst = int(l.columns.size());
        l.columns << wrapped(makeColumn(QStringLiteral("Giriş Cihazı"), 21.5)) << wrapped(makeColumn(QStringLiteral("Çıkış Cihazı"), 21.5));
    }
    // The wage must remain the last column, because payByPersonDocument() finds it by taking the
    // size of the list minus one.
    if (d.pay) l.columns << makeColumn(QStringLiteral("Vardiya Maaşı"), 18, ValueKind::Money, {}, Align::Right);
    // Spans Kart No at index 1 to DURUMU at index 6 and leaves out Sıra. These seven opening
    // columns are the same in the four forms, which is why fixed numbers work here.
    l.bands << Band{QStringLiteral("PERSONEL GENEL BİLGİLERİ"), 1, 6, 0};
    if (d.lunch) l.bands << Band{QStringLiteral("ÖĞLE MOLASI"), lunchFirst, lunchFirst + 1, 0};
    if (d.device) l.bands << Band{QStringLiteral("CİHAZ BİLGİLERİ"), deviceFirst, deviceFirst + 1, 0};
    return l;
}

// One line of the day layout, in the order of dayLayout()'s columns.
QVariantList dayRow(int kind, Layout layout, const QSqlRecord& r)
{
    const DayColumns d = dayColumnsOf(layout);
    // For kinds 2, 3, 4 and 11 the text comes from the kind and the record's DURUM is not shown;
    // other kinds yield an empty string here and print DURUM.
    const QString fixed = fixedStatus(kind);
    QVariantList row{QVariant(), recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD"), recordValue(r, "TARIH"), recordValue(r, "GIRISSAATI"),
                     recordValue(r, "CIKISSAATI"), fixed.isEmpty() ? recordValue(r, "DURUM") : QVariant(fixed)};
    // From here on the conditions repeat those of dayLayout() in the same order. A value added or
    // dropped on one side alone would push the cells behind it under the wrong headings.
    if (kind == 1) row << recordValue(r, "ISLEM");
    if (d.device) row << recordValue(r, "PERSONELNO");
    if (!d.device) row << recordValue(r, "KURUM");
    if (!d.device && !d.lunch) row << recordValue(r, "DEPARTMAN");
    if (d.lunch) row << recordValue(r, "GRUBU");
    row << shiftText(r) << recordValue(r, "CSAAT") << recordValue(r, "GDONUM");
    if (d.figures()) row << recordValue(r, "GECDK") << recordValue(r, "ERKENDK") << recordValue(r, "MESAIDK");
    if (d.allowances()) row << minutesOf(r, "TOLERANS") << minutesOf(r, "MOLA");
    if (d.lunch) row << recordValue(r, "OGLEGIRIS") << recordValue(r, "OGLECIKIS");
    if (d.device) row << recordValue(r, "GIRISCIHAZI") << recordValue(r, "CIKISCIHAZI");
    if (d.pay) row << recordValue(r, "VARDIYAMAAS");
    return row;
}

// The closing lines are worked out from the records and stored as ready text, so they do not
// depend on which columns the layout shows. The minutes come from FARK, which has no column in the
// day form.
void addDayFooter(ReportDocument& doc, const std::vector<QSqlRecord>& rows, bool pay)
{
    doc.summaryLines << personCount(rows.size()) << minutesTotal(rows);
    if (pay)
        doc.summaryLines << QStringLiteral("Toplam Vardiya Maaşı : %1")
                                .arg(formatValue(moneySumOf(rows, "VARDIYAMAAS"), ValueKind::Money));
}

ReportDocument dayDocument(int kind, const std::vector<QSqlRecord>& rows, Layout layout)
{
    ReportDocument doc(dayLayout(kind, layout));
    for (const QSqlRecord& r : rows) doc.addRow(dayRow(kind, layout, r));
    addDayFooter(doc, rows, layout == Layout::Pay);
    return doc;
}

// Kind 16: the pay layout grouped by person.
ReportDocument payByPersonDocument(const std::vector<QSqlRecord>& rows)
{
    // Reuses the pay columns of kind 15 and adds a heading and a wage total per person, so a
    // change to the pay form reaches both kinds.
    ReportLayout l = dayLayout(16, Layout::Pay);
    l.grouped = true;
    l.group.fields = {{QStringLiteral("Parmak İzi / Kart No : "), 0, 0, ValueKind::Integer},
                      {QStringLiteral("Personel Ad Soyad : "), 0, 1, ValueKind::Text}};
    // The pay form has 15 columns with the wage last, so this is index 14.
    const int wageColumn = int(l.columns.size()) - 1;
    l.group.totals = {Total{Total::Sum, wageColumn}};
    l.group.caption = QStringLiteral("Toplam :");
    ReportDocument doc(l);
    QVariant current;
    for (const QSqlRecord& r : rows) {
        // Persons are told apart by PERSIRA, while the heading prints the enrol number and the
        // name. A new heading appears whenever PERSIRA changes from one row to the next, so a
        // person whose rows are scattered would get several headings and partial totals.
        if (current != recordValue(r, "PERSIRA")) {
            current = recordValue(r, "PERSIRA");
            doc.beginGroup({recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD")});
        }
        doc.addRow(dayRow(16, Layout::Pay, r));
    }
    addDayFooter(doc, rows, true);
    return doc;
}

// Used for kinds 8, 9 and 10, which differ in their titles and not in their columns. Who is listed
// depends on the rows passed in; nothing is filtered here. The status comes from DURUM2, not from
// the DURUM field that the day form reads.
ReportDocument lastMovementDocument(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l;
    l.landscape = true;
    l.fontFamily = kNarrowFontFamily;
    l.fontSize = 7;
    addHeader(l, true);
    l.columns << makeColumn(QStringLiteral("Sıra"), 8, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("Kart No"), 12, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 34) << makeColumn(QStringLiteral("İşlem"), 16, ValueKind::Date, QStringLiteral("Tarihi"), Align::Center)
              << makeColumn(QStringLiteral("Son Giriş"), 15, ValueKind::Time, QStringLiteral("Saati"), Align::Center)
              << makeColumn(QStringLiteral("Son Çıkış"), 15, ValueKind::Time, QStringLiteral("Saati"), Align::Center)
              << makeColumn(QStringLiteral("DURUMU"), 13) << makeColumn(QStringLiteral("Kurumu"), 19) << makeColumn(QStringLiteral("Departmanı"), 24)
              << makeColumn(QStringLiteral("Bölümü"), 22) << makeColumn(QStringLiteral("Grubu"), 23) << makeColumn(QStringLiteral("VARDİYA ADI"), 36)
              << makeColumn(QStringLiteral("GÜN DÖNÜM"), 18, ValueKind::Time, QStringLiteral("SAATİ"), Align::Center);
    // Covers the last entry, the last exit and the status at indexes 4 to 6, which together
    // describe the latest movement.
    l.bands << Band{QStringLiteral("SON HAREKETİ"), 4, 6, 0};
    ReportDocument doc(l);
    for (const QSqlRecord& r : rows)
        doc.addRow({QVariant(), recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD"), recordValue(r, "TARIH"), recordValue(r, "SONGIRIS"), recordValue(r, "SONCIKIS"),
                    recordValue(r, "DURUM2"), recordValue(r, "KURUM"), recordValue(r, "DEPARTMAN"), recordValue(r, "BOLUM"), recordValue(r, "GRUBU"), shiftText(r),
                    recordValue(r, "GDONUM")});
    doc.summaryLines << personCount(rows.size());
    return doc;
}

// The blank is added in any case, so a record without SOYADI gives a name that ends in a space.
QString name(const QSqlRecord& r) { return recordValue(r, "ADI").toString() + QLatin1Char(' ') + recordValue(r, "SOYADI").toString(); }

// The time of a movement: the entry time of entries, the exit time of exits.
QVariant movementTime(const QSqlRecord& r)
{
    const QVariant s = recordValue(r, "SAAT");
    // A SAAT that is set takes precedence, whatever the type of the movement; the separate entry
    // and exit times are looked at when it is NULL.
    if (!s.isNull()) return s;
    return recordValue(r, "ISLEMTIPI").toString() == QLatin1String("Giriş") ? recordValue(r, "GIRISSAATI") : recordValue(r, "CIKISSAATI");
}

// Kind 6: one heading per enrol number with its movements beneath. The page is upright, unlike in
// the other builders here, which is enough for seven columns.
ReportDocument movementByPersonDocument(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l;
    l.fontSize = 7.5;
    addHeader(l, false);
    l.columns << makeColumn(QStringLiteral("Sıra"), 10, ValueKind::RowNumber, {}, Align::Right) << wrapped(makeColumn(QStringLiteral("Cihaz Adı"), 32))
              << makeColumn(QStringLiteral("İşlem Tarihi"), 22, ValueKind::Date, {}, Align::Center) << wrapped(makeColumn(QStringLiteral("Kapı Adı"), 27))
              << makeColumn(QStringLiteral("Durumu"), 51) << makeColumn(QStringLiteral("İşlem Tipi"), 22)
              << makeColumn(QStringLiteral("İşlem Saati"), 22, ValueKind::Time, {}, Align::Center);
    // Index 6 is İşlem Saati, the last column. The pattern adds the seconds, and the index has to
    // move along if a column is inserted before it.
    l.columns[6].pattern = QStringLiteral("hh:mm:ss");
    l.grouped = true;
    l.numbering = ReportLayout::PerGroup;
    l.group.gridColumns = 3;
    // Six fields in two heading rows of three; beginGroup() below passes its values in the same
    // order.
    l.group.fields = {{QStringLiteral("Parmak İzi No : "), 0, 0, ValueKind::Integer}, {QStringLiteral("Adı Soyadı : "), 0, 1},
                      {QStringLiteral("Bölümü : "), 0, 2},        {QStringLiteral("Kurumu : "), 1, 0},
                      {QStringLiteral("Grubu : "), 1, 1},         {QStringLiteral("Servisi : "), 1, 2}};
    ReportDocument doc(l);
    QVariant current;
    for (const QSqlRecord& r : rows) {
        // The test on groups() makes sure the first row opens a group even when its PARMAKIZINO
        // compares equal to the empty current.
        if (current != recordValue(r, "PARMAKIZINO") || doc.groups().empty()) {
            current = recordValue(r, "PARMAKIZINO");
            doc.beginGroup({current, name(r), recordValue(r, "BOLUM"), recordValue(r, "KURUM"), recordValue(r, "GRUBU"), recordValue(r, "SERVISI")});
        }
        doc.addRow({QVariant(), recordValue(r, "CIHAZ"), recordValue(r, "TARIH"), recordValue(r, "KAPI"), recordValue(r, "DURUM"), recordValue(r, "ISLEMTIPI"), movementTime(r)});
    }
    doc.summaryLines << QStringLiteral("Hareket Sayısı : %1").arg(rows.size());
    return doc;
}

// Kind 14: the movements as one flat table. It has no groups, so the enrol number and the name are
// repeated on each line.
ReportDocument movementListDocument(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l;
    l.landscape = true;
    l.fontSize = 7.5;
    addHeader(l, true);
    l.columns << makeColumn(QStringLiteral("Per. No"), 16, ValueKind::Integer, {}, Align::Right) << makeColumn(QStringLiteral("Adı Soyadı"), 45)
              << makeColumn(QStringLiteral("Tarih"), 20, ValueKind::Date, {}, Align::Center)
              << makeColumn(QStringLiteral("Saat"), 16, ValueKind::Time, {}, Align::Center) << makeColumn(QStringLiteral("İşlem Tipi"), 20)
              << makeColumn(QStringLiteral("Durumu"), 55) << makeColumn(QStringLiteral("Vardiya Adı"), 40) << wrapped(makeColumn(QStringLiteral("Cihaz Adı"), 40))
              << makeColumn(QStringLiteral("P.K No"), 16, ValueKind::Integer, {}, Align::Right);
    // Index 3 is Saat; as in the list by person, the movements are shown with seconds.
    l.columns[3].pattern = QStringLiteral("hh:mm:ss");
    ReportDocument doc(l);
    for (const QSqlRecord& r : rows)
        doc.addRow({recordValue(r, "CARIKODU"), name(r), recordValue(r, "TARIH"), movementTime(r), recordValue(r, "ISLEMTIPI"), recordValue(r, "DURUM"),
                    recordValue(r, "PERSICIL"), recordValue(r, "CIHAZ"), recordValue(r, "PARMAKIZINO")});
    doc.summaryLines << QStringLiteral("Hareket Sayısı : %1").arg(rows.size());
    return doc;
}

} // namespace

// The shared titles are tried first, so a case for 2, 3, 4 or 11 added to this switch would not be
// reached.
QStringList titleLines(int kind)
{
    if (QStringList common = commonTitleLines(kind); !common.isEmpty()) return common;
    switch (kind) {
    case 1: return {QStringLiteral("PERSONEL DETAY LİSTESİ")};
    case 5: return {QStringLiteral("GÜNLÜK PERSONEL DURUM LİSTESİ")};
    case 6: return {QStringLiteral("PERSONEL BAZINDA"), QStringLiteral("GİRİŞ - ÇIKIŞ LİSTESİ")};
    case 7: return {QStringLiteral("GÜNLÜK PERSONEL DURUM LİSTESİ")};
    case 8: return {QStringLiteral("ŞU AN İÇERİDE OLAN PERSONELLERİN LİSTESİ")};
    case 9: return {QStringLiteral("ŞU AN DIŞARIDA OLAN PERSONELLERİN LİSTESİ")};
    case 10: return {QStringLiteral("KİMLER İÇERİDE KİMLER DIŞARIDA"), QStringLiteral("ANLIK PERSONEL LİSTESİ")};
    case 12: return {QStringLiteral("PERSONEL DETAY LİSTESİ")};
    case 13: return {QStringLiteral("GÜNLÜK PERSONEL CİHAZ DURUM LİSTESİ")};
    case 14: return {QStringLiteral("GÜNLÜK PERSONEL BAZINDA HAREKET LİSTESİ")};
    case 15:
    case 16: return {QStringLiteral("PERSONEL VARDİYALARA GÖRE"), QStringLiteral("MAAŞ DETAY LİSTESİ")};
    default: return {QStringLiteral("PERSONEL DETAY LİSTESİ")};
    }
}

// The screen picks its query by this test. It has to name the same kinds that layoutOf() maps to
// the two movement forms, because those builders read fields such as ISLEMTIPI and PARMAKIZINO
// from the rows.
bool usesMovements(int kind) { return kind == 6 || kind == 14; }

// Joins the shift's name with its hours: "Gece" with 22:00 and 06:00 gives "Gece 22:00-06:00".
// Without a name the result is empty even if times are set, and a name without valid times stands
// alone. If one time is missing its side stays blank, as in "Gece 22:00-".
QString shiftText(const QSqlRecord& r, const char* nameColumn, const char* start, const char* end)
{
    const QString n = r.value(QLatin1String(nameColumn)).toString();
    const QTime s = r.value(QLatin1String(start)).toTime(), e = r.value(QLatin1String(end)).toTime();
    if (n.isEmpty()) return {};
    if (!s.isValid() && !e.isValid()) return n;
    return n + QLatin1Char(' ') + s.toString(QStringLiteral("HH:mm")) + QLatin1Char('-') + e.toString(QStringLiteral("HH:mm"));
}

ReportDocument build(int kind, const std::vector<QSqlRecord>& rows, const QDate& day, const QString& companyTitle)
{
    ReportDocument doc;
    const Layout layout = layoutOf(kind);
    switch (layout) {
    case Layout::MovementByPerson: doc = movementByPersonDocument(rows); break;
    case Layout::MovementList: doc = movementListDocument(rows); break;
    case Layout::LastMovement: doc = lastMovementDocument(rows); break;
    // Both kinds use the pay columns, but kind 16 needs headings and totals per person and so has
    // a builder of its own.
    case Layout::Pay: doc = kind == 16 ? payByPersonDocument(rows) : dayDocument(kind, rows, layout); break;
    // The day, lunch and device forms all end up here; dayDocument() receives the layout and
    // selects the columns by it.
    default: doc = dayDocument(kind, rows, layout); break;
    }
    // Titles and header values are added after the switch, because each branch assigns a complete
    // new document.
    setTitles(doc, titleLines(kind), companyTitle);
    // Fills the key that addHeader() put into the layout. An invalid day gives an empty text, so
    // the label then stands without a value.
    doc.headerValues[QStringLiteral("TARIH")] = day.toString(QStringLiteral("dd.MM.yyyy"));
    return doc;
}

} // namespace dailylayouts
