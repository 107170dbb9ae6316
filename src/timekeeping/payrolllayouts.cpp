/*
 * Turns query rows into the printed attendance, overtime and payroll documents. Each public
 * function starts from base(), collects its columns as Specs that pair a printed column with a way
 * to read its value, and hands both to list() or grouped(), which fill the document row by row.
 * Bands and totals refer to columns by their place in the Spec list, so the order of the appends
 * is part of each layout. Rows are printed in the order received, with no sorting here.
 */
#include "payrolllayouts.h"

#include <QVariant>

#include <functional>

using namespace report;

namespace payrolllayouts {

namespace {

// One printed column and where its value comes from (a table column, or nothing).
struct Spec {
    Column column;
    // May be unset, as in rowNumber(); values() then supplies a null QVariant so that the later
    // columns keep their places.
    std::function<QVariant(const QSqlRecord&)> value;
};

Column col(const QString& heading, const QString& heading2, double width, ValueKind kind = ValueKind::Text,
           Align align = Align::Left, const QString& suffix = {})
{
    Column c;
    c.heading = heading;
    c.heading2 = heading2;
    c.width = width;
    c.kind = kind;
    c.align = align;
    c.suffix = suffix;
    return c;
}

Spec field(const Column& c, const char* name)
{
    // The lambda keeps the bare pointer, so name must outlive the Spec; the string literals passed
    // here do. The column is looked up by name for each row, and a name the record does not have
    // gives an invalid QVariant, not an error.
    return {c, [name](const QSqlRecord& r) { return r.value(QLatin1String(name)); }};
}
// Reserves a printed column that has a heading and width but no source in the record.
Spec empty(const Column& c) { return {c, [](const QSqlRecord&) { return QVariant(); }}; }
Spec rowNumber() { return {col(QStringLiteral("Sıra"), {}, 9, ValueKind::RowNumber, Align::Right), {}}; }
Spec count(const QString& h, const QString& h2, const char* name, double width = 22)
{
    return field(col(h, h2, width, ValueKind::Integer, Align::Right), name);
}
Spec amount(const QString& h, const QString& h2, const char* name, double width = 22)
{
    return field(col(h, h2, width, ValueKind::Money, Align::Right), name);
}

ReportLayout base(const QString& title, bool landscape)
{
    ReportLayout l;
    l.titleLines = {title};
    l.landscape = landscape;
    // The name ARALIK is the key under which list() and grouped() later store the range text; the
    // two spellings have to agree.
    l.headerFields << HeaderField{QString(), HeaderField::Value, QStringLiteral("ARALIK"), 0, Align::Left}
                   << HeaderField{QStringLiteral("Sayfa : "), HeaderField::Page, {}, 0, Align::Right};
    return l;
}

QVariantList values(const QList<Spec>& specs, const QSqlRecord& r)
{
    QVariantList out;
    // Exactly one entry is added per Spec, so entry i belongs to column i even where there is
    // nothing to print.
    for (const Spec& s : specs) out << (s.value ? s.value(r) : QVariant());
    return out;
}

// A plain list: one line per row.
ReportDocument list(ReportLayout l, const QList<Spec>& specs, const Rows& rows, const QString& range)
{
    // l is the function's own copy and arrives from base() without columns, so a Spec's index is
    // also its column index. That is what makes the band and total indexes set by the callers
    // valid. The columns go in before the document is built from the layout.
    for (const Spec& s : specs) l.columns << s.column;
    ReportDocument doc(l);
    doc.headerValues[QStringLiteral("ARALIK")] = range;
    for (const QSqlRecord& r : rows) doc.addRow(values(specs, r));
    return doc;
}

// A list grouped by one column: a new group whenever its value changes.
ReportDocument grouped(ReportLayout l, const QList<Spec>& specs, const Rows& rows, const QString& range,
                       const char* key, const std::function<QVariantList(const QSqlRecord&)>& heading)
{
    for (const Spec& s : specs) l.columns << s.column;
    l.grouped = true;
    ReportDocument doc(l);
    doc.headerValues[QStringLiteral("ARALIK")] = range;
    QVariant current;
    // Needed because current starts as an invalid QVariant: a first row whose key is invalid too
    // would compare equal and be added without an open group.
    bool first = true;
    for (const QSqlRecord& r : rows) {
        const QVariant v = r.value(QLatin1String(key));
        // Only neighbouring rows are compared. Keys 5, 5, 8, 5 give three groups, with 5 appearing
        // twice, so the caller has to deliver the rows ordered by the key.
        if (first || v != current) {
            // The heading is taken from the first row of the group; differing heading values in
            // its later rows are not shown.
            doc.beginGroup(heading(r));
            current = v;
            first = false;
        }
        doc.addRow(values(specs, r));
    }
    return doc;
}

QList<Spec> person(const char* name, double nameWidth = 50)
{
    // Fills places 0 to 2, so whatever a caller appends next starts at column 3. The name column
    // is a parameter because the queries name it differently: ADSOYAD in two reports, PERADSOYAD
    // in the overtime one.
    return {rowNumber(), count(QStringLiteral("No"), {}, "KARTID", 14),
            field(col(QStringLiteral("Adı Soyadı"), {}, nameWidth), name)};
}

// Widths of the day, hours and pay columns under one salary heading.
struct Widths {
    double days, hours, pay;
};

// The day, hours and pay columns of one salary heading: Gün (whole days), Saat, Ücret (or
// Saat, Ücret).
QList<Spec> triple(const char* g, const char* s, const char* u, bool withDays, const Widths& w)
{
    QList<Spec> out;
    const Column days = col(QStringLiteral("Gün"), {}, w.days, ValueKind::Integer, Align::Right);
    const Column hours = col(QStringLiteral("Saat"), {}, w.hours);
    const Column pay = col(QStringLiteral("Ücret"), {}, w.pay, ValueKind::Money, Align::Right);
    // A null column name still yields a column, only an empty one, so the result has three Specs
    // with days and two without, whatever the names are. The band arithmetic in salaryBands relies
    // on this.
    if (withDays) out << (g ? field(days, g) : empty(days));
    out << (s ? field(hours, s) : empty(hours));
    out << (u ? field(pay, u) : empty(pay));
    return out;
}

// The salary headings of the statements and the bands over them. Each band is as wide as its
// caption needs (at the statements' 7 points); the filled ones hold six-figure amounts.
void salaryBands(ReportLayout& l, QList<Spec>& specs, bool withDays)
{
    // A part with null names prints its band and headings over blank cells. The days width is 0 in
    // the daily set because that form leaves the day column out.
    struct Part {
        const char* caption;
        const char *g, *s, *u;
        Widths general, daily;   // statements 1 and 3; statement 2 (its hours hold the shift length)
    } parts[] = {{"NORMAL ÇALIŞMA", "NCG", "NCS", "NCU", {7.5, 11, 16.5}, {0, 25, 16.5}},
                 {"FAZLA MESAİ %50", nullptr, nullptr, nullptr, {7.5, 8.5, 12.5}, {0, 11.5, 16.5}},
                 {"FAZLA MESAİ %100", nullptr, nullptr, nullptr, {7.5, 9, 13}, {0, 13, 16.5}},
                 {"HAFTA TATİLİ", nullptr, nullptr, nullptr, {7.5, 8.5, 10}, {0, 10, 12}},
                 {"DEVAMSIZLIK", "DG", "DS", "DU", {7.5, 11, 16.5}, {0, 11, 16.5}},
                 {"AVANS", nullptr, nullptr, nullptr, {7.5, 8.5, 10}, {0, 9, 12}}};
    for (const Part& p : parts) {
        // Taken before the append, so the band runs from the part's first column to its last, both
        // included. After the four leading columns of statement 2 the bands cover 4-5, 6-7 and so
        // on to 14-15; after the five of statements 1 and 3 they cover 5-7, 8-10 and so on to
        // 20-22.
        const int first = int(specs.size());
        // withDays picks the width set as well as the number of columns, so the two cannot drift
        // apart.
        specs << triple(p.g, p.s, p.u, withDays, withDays ? p.general : p.daily);
        l.bands << Band{QString::fromUtf8(p.caption), first, int(specs.size()) - 1, 0};
    }
}

} // namespace

ReportDocument attendanceCounts(const Rows& rows, const QString& range)
{
    // With the three person columns the widths add up to 274.5; a wider column here has to be paid
    // for by another.
    QList<Spec> s = person("ADSOYAD");
    s << count(QStringLiteral("Toplam Gün"), QStringLiteral("Sayısı"), "TOPLAM")
      << count(QStringLiteral("Gelmediği Toplam"), QStringLiteral("Gün Sayısı"), "GELMEDI", 31.5)
      << count(QStringLiteral("Geldiği Toplam"), QStringLiteral("Gün Sayısı"), "GELDI", 26.5)
      << count(QStringLiteral("İzinli Toplam"), QStringLiteral("Gün Sayısı"), "IZINLI", 24)
      << count(QStringLiteral("Geç Geldiği Toplam"), QStringLiteral("Gün Sayısı"), "GECKALDI", 33.5)
      << count(QStringLiteral("Mesaiye Kaldığı"), QStringLiteral("Toplam Gün Sayısı"), "MESAI", 32)
      << count(QStringLiteral("Erken Çıktığı "), QStringLiteral("Toplam Gün Sayısı"), "ERKEN", 32);
    return list(base(QStringLiteral("AYLIK YOKLAMA LİSTESİ"), true), s, rows, range);
}

ReportDocument overtimeTotals(const Rows& rows, const QString& range, bool withPay)
{
    // The name column gives up 2 in the form with pay, whose ten columns then add up to 275.
    QList<Spec> s = person("PERADSOYAD", withPay ? 48 : 50);
    s << count(QStringLiteral("Toplam Gün "), QStringLiteral("Sayısı"), "TOPLAM", 22.5);
    // Shared by both forms; the value is printed as text with its unit as suffix, not as an
    // integer.
    const Spec minutes = field(col(QStringLiteral("Mesai Toplam "), QStringLiteral("Dakika"), 25.5, ValueKind::Text, Align::Right,
                                   QStringLiteral(" dk")),
                               "MESAITOPLAMDK");
    ReportLayout l = base(QStringLiteral("AYLIK MESAİ TOPLAM LİSTESİ"), withPay);
    // The short form ends here: portrait page, six columns and no summary line. The count
    // MESAITOPLAM is printed only in this form.
    if (!withPay) {
        s << count(QStringLiteral("Mesai Toplam "), QStringLiteral("Sayısı"), "MESAITOPLAM", 25.5) << minutes;
        return list(l, s, rows, range);
    }
    // A copy with its own heading and width; the value getter for MESAITOPLAMDK is kept.
    Spec payMinutes = minutes;
    payMinutes.column.heading = QStringLiteral("Mesai Dakika Toplamı");
    payMinutes.column.heading2.clear();
    payMinutes.column.width = 37.5;
    s << amount(QStringLiteral("Personel Maaş"), {}, "MAAS", 26) << amount(QStringLiteral("Aldığı Avans"), {}, "AVANS", 24)
      << payMinutes << amount(QStringLiteral("Mesai Saat Ücreti"), {}, "SAATFIYAT", 30.5)
      << amount(QStringLiteral("Toplam Mesai Tutarı"), {}, "TOPLAMMESAI", 35.5)
      << amount(QStringLiteral("Ödenecek Tutar"), {}, "TOPLAMMAAS", 28);
    l.summary.caption = QStringLiteral("Toplam Maaş :");
    // Sums the last column, TOPLAMMAAS at index 9. A column appended after it would silently
    // become the one that is summed.
    l.summary.totals = {{Total::Sum, int(s.size()) - 1}};
    return list(l, s, rows, range);
}

ReportDocument timesheetSummary(const Rows& rows, const QString& range)
{
    ReportLayout l = base(QStringLiteral("AYLIK MESAİ TOPLAM LİSTESİ"), true);
    // The longer headings take two lines: the page holds them no other way.
    QList<Spec> s = person("ADSOYAD", 48);
    // The band limits in this report are literal column indexes, both ends included, and together
    // they cover columns 0 to 11 without a gap. Inserting or removing a column means shifting the
    // limits of every band to its right.
    l.bands << Band{QStringLiteral("PERSONEL BİLGİSİ"), 0, 2, 0};
    s << count(QStringLiteral("Toplam Gün "), QStringLiteral("Sayısı"), "TOPLAMGUN", 22.5)
      << count(QStringLiteral("Çalışması"), QStringLiteral("Gereken Saat"), "CALISMASIGEREKENSAAT", 24)
      << amount(QStringLiteral("Alması"), QStringLiteral("Gereken Maaş"), "AMASIGEREKENMAAS", 25)
      << field(col(QStringLiteral("Çalıştığı"), QStringLiteral("Saat"), 16, ValueKind::Integer, Align::Right,
                   QStringLiteral(" saat")),
               "CALISTIGISAAT")
      << amount(QStringLiteral("Alacağı"), QStringLiteral("Maaş"), "ALACAGIMAAS", 18.5);
    l.bands << Band{QStringLiteral("PERSONEL MAAŞ BİLGİSİ"), 3, 7, 0};
    s << field(col(QStringLiteral("Yaptığı"), QStringLiteral("Mesai"), 18.5, ValueKind::Integer, Align::Right, QStringLiteral(" dk")),
               "TOPLAMMESAISAAT")
      << amount(QStringLiteral("Mesai Toplam"), QStringLiteral("Ücret"), "MESAIUCRETI", 24.5);
    l.bands << Band{QStringLiteral("PERSONEL MESAİ BİLGİSİ"), 8, 9, 0};
    // No value is read for this column, but it holds place 10, which keeps TOPLAMMAAS at 11 under
    // its own band.
    s << empty(col(QStringLiteral("Aldığı Avans"), {}, 26, ValueKind::Money, Align::Right));
    l.bands << Band{QStringLiteral("AVANS BİLGİSİ"), 10, 10, 0};
    s << amount(QStringLiteral("MAAŞ"), {}, "TOPLAMMAAS", 18.5);
    l.bands << Band{QStringLiteral("MAAŞ"), 11, 11, 0};
    return list(l, s, rows, range);
}

ReportDocument timesheetDetail(const Rows& rows, const QString& range)
{
    ReportLayout l = base(QStringLiteral("AYLIK MESAİ TOPLAM LİSTESİ"), true);
    QList<Spec> s;
    // The first entry and last exit headings take two lines: the page holds them no other way.
    s << field(col(QStringLiteral("Tarih"), {}, 20, ValueKind::Date, Align::Center), "TARIH")
      << field(col(QStringLiteral("Gün"), {}, 18), "GUN")
      << field(col(QStringLiteral("Personel Vardiya"), QStringLiteral("Saati"), 34), "VARDIYA")
      << field(col(QStringLiteral("Personel İlk"), QStringLiteral("Giriş Saati"), 22, ValueKind::Time, Align::Center), "ILKGIRIS")
      << field(col(QStringLiteral("Personel Son"), QStringLiteral("Çıkış Saati"), 23.5, ValueKind::Time, Align::Center), "SONCIKIS")
      << field(col(QStringLiteral("Çalıştığı"), QStringLiteral("Saat"), 16, ValueKind::Time, Align::Center), "FARK")
      << amount(QStringLiteral("Günlük Maaş"), {}, "MAAS", 23)
      << field(col(QStringLiteral("Mesai"), QStringLiteral("Tolerans"), 16, ValueKind::Time, Align::Center), "MESAITOLERANS")
      << field(col(QStringLiteral("Mesai"), QStringLiteral("dk"), 14, ValueKind::Integer, Align::Right, QStringLiteral(" dk")),
               "MESAI")
      << amount(QStringLiteral("Mesai"), QStringLiteral("Ücreti"), "MESAIUCRETI", 18)
      << amount(QStringLiteral("Mesai Toplam"), QStringLiteral("Ücret"), "MESAITUTAR", 24.5)
      << amount(QStringLiteral("Toplam"), QStringLiteral("Tutar"), "TOPLAM", 22);
    // The fields are matched by place with the list the heading lambda returns: PARMAKIZINO first,
    // then ADSOYAD.
    l.group.fields = {{QStringLiteral("Parmak İzi - Kart No : "), 0, 0, ValueKind::Integer},
                      {QStringLiteral("Personel Ad Soyad : "), 0, 1}};
    // The indexes point at MAAS, MESAITUTAR and TOPLAM. MESAIUCRETI at 9 stands between them and
    // gets no total.
    l.group.totals = {{Total::Sum, 6}, {Total::Sum, 10}, {Total::Sum, 11}};
    // Groups break on KARTID although the heading shows PARMAKIZINO, so a change of card starts a
    // new group even when the printed number stays the same.
    return grouped(l, s, rows, range, "KARTID",
                   [](const QSqlRecord& r) { return QVariantList{r.value("PARMAKIZINO"), r.value("ADSOYAD")}; });
}

ReportDocument statement(int kind, const Rows& rows, const QString& range)
{
    // Kind 2 prints dated rows grouped by card. Any other value falls through to the general
    // statement below, where 3 adds grouping by GRUBU and the rest, 1 included, give a plain list.
    if (kind == 2) {
        ReportLayout l = base(QStringLiteral("PERSONEL BAZLI DETAYLI BORDRO"), true);
        l.fontSize = 7;
        QList<Spec> s;
        s << field(col(QStringLiteral("Tarih"), {}, 17, ValueKind::Date, Align::Center), "TARIH")
          << field(col(QStringLiteral("Giriş Saati"), {}, 16.5, ValueKind::Time, Align::Center), "GIRIS")
          << field(col(QStringLiteral("Çıkış Saati"), {}, 17, ValueKind::Time, Align::Center), "CIKIS")
          << field(col(QStringLiteral("Toplam Çalışma"), QStringLiteral("Saati"), 24.5, ValueKind::Time, Align::Center), "TOPLAMCALISMASAATI");
        // Applies to the total working time column just appended, so it has to run before
        // salaryBands adds more columns.
        s.last().column.pattern = QStringLiteral("HH:mm:ss");
        salaryBands(l, s, false);
        // The two numbers place a field by row and column in a grid of four columns and three
        // rows. The order of the entries has to match the order of the names in the heading lambda
        // below.
        l.group.fields = {{QStringLiteral("Adı : "), 0, 0},           {QStringLiteral("SoyAdı : "), 0, 1},
                          {QStringLiteral("Kart No : "), 0, 2},       {QStringLiteral("Sicil No : "), 0, 3},
                          {QStringLiteral("Ünvanı : "), 1, 0},        {QStringLiteral("Şirket : "), 1, 1},
                          {QStringLiteral("Departmanı : "), 1, 2},    {QStringLiteral("Bölüm : "), 1, 3},
                          {QStringLiteral("Net Maaş : "), 2, 0, ValueKind::Money},
                          {QStringLiteral("Hesap Grubu : "), 2, 1},
                          {QStringLiteral("Giriş Tarihi : "), 2, 2, ValueKind::Date},
                          {QStringLiteral("Çıkış Tarihi : "), 2, 3, ValueKind::Date}};
        l.group.gridColumns = 4;
        l.group.caption = QStringLiteral("Net Alacağı Ücret :");
        // Read before the append, so it is the index the TOPLAM column is about to get: 4 leading
        // columns plus 6 parts of 2 make 16.
        const int total = int(s.size());
        s << amount(QStringLiteral("TOPLAM"), {}, "TOPLAM", 17);
        l.group.totals = {{Total::Sum, total}};
        return grouped(l, s, rows, range, "KARTNO", [](const QSqlRecord& r) {
            QVariantList v;
            // Twelve names for twelve fields: NETMAAS, for example, is the ninth in both lists. A
            // name added in only one of them shifts the values after it under wrong captions.
            for (const char* c : {"ADI", "SOYADI", "KARTNO", "SICILNO", "UNVANI", "SIRKETI", "DEPARTMANI", "BOLUM", "NETMAAS",
                                  "HESAPGRUBU", "GIRISTARIHI", "CIKISTARIHI"})
                v << r.value(QLatin1String(c));
            return v;
        });
    }
    ReportLayout l = base(QStringLiteral("GENEL PERSONEL BORDROSU (ÜCRETLER)"), true);
    l.fontSize = 7;
    QList<Spec> s;
    s << field(col(QStringLiteral("Kart No"), {}, 13), "KARTNO") << field(col(QStringLiteral("Sicil No"), {}, 13), "SICILNO")
      << field(col(QStringLiteral("Adı"), {}, 18.5), "ADI") << field(col(QStringLiteral("Soyadı"), {}, 18.5), "SOYADI")
      << amount(QStringLiteral("Net Maaşı"), {}, "NETMAAS", 16.5);
    // The salary headings sit under their bands; the person columns reach up through them.
    salaryBands(l, s, true);
    s << amount(QStringLiteral("TOPLAM"), {}, "TOPLAM", 16.5);
    // A count of rows belongs to no column, hence the -1; the number takes the place of %1. It is
    // set before the branch, so the plain and the grouped form both have it.
    l.summary.totals = {{Total::Count, -1, 0, QStringLiteral("%1 Adet İşlem")}};
    if (kind == 3) {
        l.group.fields = {{QStringLiteral("Grubu : "), 0, 0}};
        // The rows have to arrive ordered by GRUBU, or the same group is opened more than once.
        return grouped(l, s, rows, range, "GRUBU", [](const QSqlRecord& r) { return QVariantList{r.value("GRUBU")}; });
    }
    return list(l, s, rows, range);
}

} // namespace payrolllayouts
