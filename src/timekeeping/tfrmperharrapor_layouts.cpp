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

QVariant recordValue(const QSqlRecord& r, const char* column) { return r.value(QLatin1String(column)); }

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

void setTitles(ReportDocument& doc, const QStringList& titleLines, const QString& companyTitle)
{
    doc.titleLines = titleLines;
    doc.layout.titleLines = doc.titleLines;
    doc.companyTitle = companyTitle;
}

namespace {

enum class Layout { Day, LastMovement, Lunch, Device, Pay, MovementByPerson, MovementList };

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
    if (t.isNull()) return {};
    return timeutil::durationMinutes(t.toTime());
}

void addHeader(ReportLayout& l, bool withPage)
{
    l.headerFields << HeaderField{QStringLiteral("Tarih : "), HeaderField::Value, QStringLiteral("TARIH"), 0, Align::Left};
    if (withPage) l.headerFields << HeaderField{QStringLiteral("Sayfa :"), HeaderField::Page, {}, 0, Align::Right};
}

qint64 sumOf(const std::vector<QSqlRecord>& rows, const char* column)
{
    qint64 s = 0;
    for (const QSqlRecord& r : rows) s += recordValue(r, column).toLongLong();
    return s;
}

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

ReportDocument dayDocument(int kind, const std::vector<QSqlRecord>& rows, Layout layout)
{
    ReportLayout l;
    l.landscape = true;
    l.fontSize = 6.5;
    l.margin = 6;
    const bool lunch = layout == Layout::Lunch, device = layout == Layout::Device, pay = layout == Layout::Pay;
    addHeader(l, !pay);
    l.columns << makeColumn(QStringLiteral("Sıra"), 7, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(device ? QStringLiteral("P/K.No") : QStringLiteral("Kart No"), 11, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 30)
              << makeColumn(QStringLiteral("İşlem"), 15, ValueKind::Date, QStringLiteral("Tarihi"), Align::Center)
              << makeColumn(QStringLiteral("Giriş"), 10, ValueKind::Time, QStringLiteral("Saati"), Align::Center)
              << makeColumn(QStringLiteral("Çıkış"), 10, ValueKind::Time, QStringLiteral("Saati"), Align::Center)
              << makeColumn(QStringLiteral("DURUMU"), 18);
    if (kind == 1) l.columns << makeColumn(QStringLiteral("İşlem"), 12);
    if (device) l.columns << makeColumn(QStringLiteral("Pers.No"), 13);
    if (!device) l.columns << makeColumn(QStringLiteral("Kurumu"), 16);
    if (!device && !lunch) l.columns << makeColumn(QStringLiteral("Departmanı"), 18);
    if (lunch) l.columns << makeColumn(QStringLiteral("Grubu"), 16);
    l.columns << makeColumn(QStringLiteral("VARDİYA ADI"), 28) << makeColumn(QStringLiteral("ÇALIŞTIĞI"), 17, ValueKind::Text, QStringLiteral("SAAT"))
              << makeColumn(QStringLiteral("GÜN DÖNÜM"), 18, ValueKind::Time, QStringLiteral("SAATİ"), Align::Center);
    const bool figures = !lunch && !pay;
    if (figures)
        l.columns << makeColumn(QStringLiteral("GEÇ"), 17, ValueKind::Text, QStringLiteral("(dk)"))
                  << makeColumn(QStringLiteral("ERKEN"), 17, ValueKind::Text, QStringLiteral("(dk)"))
                  << makeColumn(QStringLiteral("MESAİ"), 17, ValueKind::Text, QStringLiteral("(dk)"))
                  << makeColumn(QStringLiteral("Toplam"), 12, ValueKind::Integer, QStringLiteral("Tol. (dk)"), Align::Right)
                  << makeColumn(QStringLiteral("Toplam"), 12, ValueKind::Integer, QStringLiteral("Mola (dk)"), Align::Right);
    int lunchFirst = -1;
    if (lunch) {
        lunchFirst = int(l.columns.size());
        l.columns << makeColumn(QStringLiteral("Giriş Saati"), 12, ValueKind::Time, {}, Align::Center)
                  << makeColumn(QStringLiteral("Çıkış Saati"), 12, ValueKind::Time, {}, Align::Center);
    }
    int deviceFirst = -1;
    if (device) {
        deviceFirst = int(l.columns.size());
        l.columns << makeColumn(QStringLiteral("Giriş Cihazı"), 22) << makeColumn(QStringLiteral("Çıkış Cihazı"), 22);
    }
    if (pay) l.columns << makeColumn(QStringLiteral("Vardiya Maaşı"), 18, ValueKind::Money, {}, Align::Right);
    l.bands << Band{QStringLiteral("PERSONEL GENEL BİLGİLERİ"), 1, 6, 0};
    if (lunch) l.bands << Band{QStringLiteral("ÖĞLE MOLASI"), lunchFirst, lunchFirst + 1, 0};
    if (device) l.bands << Band{QStringLiteral("CİHAZ BİLGİLERİ"), deviceFirst, deviceFirst + 1, 0};

    ReportDocument doc(l);
    const QString fixed = fixedStatus(kind);
    for (const QSqlRecord& r : rows) {
        QVariantList row{QVariant(), recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD"), recordValue(r, "TARIH"), recordValue(r, "GIRISSAATI"),
                         recordValue(r, "CIKISSAATI"), fixed.isEmpty() ? recordValue(r, "DURUM") : QVariant(fixed)};
        if (kind == 1) row << recordValue(r, "ISLEM");
        if (device) row << recordValue(r, "PERSONELNO");
        if (!device) row << recordValue(r, "KURUM");
        if (!device && !lunch) row << recordValue(r, "DEPARTMAN");
        if (lunch) row << recordValue(r, "GRUBU");
        row << shiftText(r) << recordValue(r, "CSAAT") << recordValue(r, "GDONUM");
        if (figures)
            row << recordValue(r, "GECDK") << recordValue(r, "ERKENDK") << recordValue(r, "MESAIDK") << minutesOf(r, "TOLERANS") << minutesOf(r, "MOLA");
        if (lunch) row << recordValue(r, "OGLEGIRIS") << recordValue(r, "OGLECIKIS");
        if (device) row << recordValue(r, "GIRISCIHAZI") << recordValue(r, "CIKISCIHAZI");
        if (pay) row << recordValue(r, "VARDIYAMAAS");
        doc.addRow(row);
    }
    doc.summaryLines << personCount(rows.size()) << minutesTotal(rows);
    if (pay)
        doc.summaryLines << QStringLiteral("Toplam Vardiya Maaşı : %1")
                                .arg(formatValue(moneySumOf(rows, "VARDIYAMAAS"), ValueKind::Money));
    return doc;
}

// Kind 16: the pay layout grouped by person.
ReportDocument payByPersonDocument(const std::vector<QSqlRecord>& rows)
{
    ReportDocument flat = dayDocument(15, {}, Layout::Pay);
    ReportLayout l = flat.layout;
    l.grouped = true;
    l.group.fields = {{QStringLiteral("Parmak İzi / Kart No : "), 0, 0, ValueKind::Integer},
                      {QStringLiteral("Personel Ad Soyad : "), 0, 1, ValueKind::Text}};
    const int wageColumn = int(l.columns.size()) - 1;
    l.group.totals = {Total{Total::Sum, wageColumn}};
    l.group.caption = QStringLiteral("Toplam :");
    ReportDocument doc(l);
    QVariant current;
    for (const QSqlRecord& r : rows) {
        if (current != recordValue(r, "PERSIRA")) {
            current = recordValue(r, "PERSIRA");
            doc.beginGroup({recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD")});
        }
        doc.addRow({QVariant(), recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD"), recordValue(r, "TARIH"), recordValue(r, "GIRISSAATI"),
                    recordValue(r, "CIKISSAATI"), recordValue(r, "DURUM"), recordValue(r, "KURUM"), recordValue(r, "DEPARTMAN"), shiftText(r), recordValue(r, "CSAAT"),
                    recordValue(r, "GDONUM"), recordValue(r, "VARDIYAMAAS")});
    }
    doc.summaryLines << personCount(rows.size()) << minutesTotal(rows)
                     << QStringLiteral("Toplam Vardiya Maaşı : %1")
                            .arg(formatValue(moneySumOf(rows, "VARDIYAMAAS"), ValueKind::Money));
    return doc;
}

ReportDocument lastMovementDocument(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l;
    l.landscape = true;
    l.fontSize = 7;
    addHeader(l, true);
    l.columns << makeColumn(QStringLiteral("Sıra"), 9, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("Kart No"), 13, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 38) << makeColumn(QStringLiteral("İşlem Tarihi"), 20, ValueKind::Date, {}, Align::Center)
              << makeColumn(QStringLiteral("Son Giriş"), 17, ValueKind::Time, QStringLiteral("Saati"), Align::Center)
              << makeColumn(QStringLiteral("Son Çıkış"), 17, ValueKind::Time, QStringLiteral("Saati"), Align::Center)
              << makeColumn(QStringLiteral("DURUMU"), 17) << makeColumn(QStringLiteral("Kurumu"), 22) << makeColumn(QStringLiteral("Departmanı"), 22)
              << makeColumn(QStringLiteral("Bölümü"), 22) << makeColumn(QStringLiteral("Grubu"), 22) << makeColumn(QStringLiteral("VARDİYA ADI"), 34)
              << makeColumn(QStringLiteral("GÜN DÖNÜM"), 15, ValueKind::Time, QStringLiteral("SAATİ"), Align::Center);
    l.bands << Band{QStringLiteral("SON HAREKETİ"), 4, 6, 0};
    ReportDocument doc(l);
    for (const QSqlRecord& r : rows)
        doc.addRow({QVariant(), recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD"), recordValue(r, "TARIH"), recordValue(r, "SONGIRIS"), recordValue(r, "SONCIKIS"),
                    recordValue(r, "DURUM2"), recordValue(r, "KURUM"), recordValue(r, "DEPARTMAN"), recordValue(r, "BOLUM"), recordValue(r, "GRUBU"), shiftText(r),
                    recordValue(r, "GDONUM")});
    doc.summaryLines << personCount(rows.size());
    return doc;
}

QString name(const QSqlRecord& r) { return recordValue(r, "ADI").toString() + QLatin1Char(' ') + recordValue(r, "SOYADI").toString(); }

// The time of a movement: the entry time of entries, the exit time of exits.
QVariant movementTime(const QSqlRecord& r)
{
    const QVariant s = recordValue(r, "SAAT");
    if (!s.isNull()) return s;
    return recordValue(r, "ISLEMTIPI").toString() == QLatin1String("Giriş") ? recordValue(r, "GIRISSAATI") : recordValue(r, "CIKISSAATI");
}

ReportDocument movementByPersonDocument(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l;
    l.fontSize = 7.5;
    addHeader(l, false);
    l.columns << makeColumn(QStringLiteral("Sıra"), 10, ValueKind::RowNumber, {}, Align::Right) << makeColumn(QStringLiteral("Cihaz Adı"), 32)
              << makeColumn(QStringLiteral("İşlem Tarihi"), 22, ValueKind::Date, {}, Align::Center) << makeColumn(QStringLiteral("Kapı Adı"), 26)
              << makeColumn(QStringLiteral("Durumu"), 52) << makeColumn(QStringLiteral("İşlem Tipi"), 22)
              << makeColumn(QStringLiteral("İşlem Saati"), 22, ValueKind::Time, {}, Align::Center);
    l.columns[6].pattern = QStringLiteral("hh:mm:ss");
    l.grouped = true;
    l.numbering = ReportLayout::PerGroup;
    l.group.gridColumns = 3;
    l.group.fields = {{QStringLiteral("Parmak İzi No : "), 0, 0, ValueKind::Integer}, {QStringLiteral("Adı Soyadı : "), 0, 1},
                      {QStringLiteral("Bölümü : "), 0, 2},        {QStringLiteral("Kurumu : "), 1, 0},
                      {QStringLiteral("Grubu : "), 1, 1},         {QStringLiteral("Servisi : "), 1, 2}};
    ReportDocument doc(l);
    QVariant current;
    for (const QSqlRecord& r : rows) {
        if (current != recordValue(r, "PARMAKIZINO") || doc.groups().empty()) {
            current = recordValue(r, "PARMAKIZINO");
            doc.beginGroup({current, name(r), recordValue(r, "BOLUM"), recordValue(r, "KURUM"), recordValue(r, "GRUBU"), recordValue(r, "SERVISI")});
        }
        doc.addRow({QVariant(), recordValue(r, "CIHAZ"), recordValue(r, "TARIH"), recordValue(r, "KAPI"), recordValue(r, "DURUM"), recordValue(r, "ISLEMTIPI"), movementTime(r)});
    }
    doc.summaryLines << QStringLiteral("Hareket Sayısı : %1").arg(rows.size());
    return doc;
}

ReportDocument movementListDocument(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l;
    l.landscape = true;
    l.fontSize = 7.5;
    addHeader(l, true);
    l.columns << makeColumn(QStringLiteral("Per. No"), 16, ValueKind::Integer, {}, Align::Right) << makeColumn(QStringLiteral("Adı Soyadı"), 45)
              << makeColumn(QStringLiteral("Tarih"), 20, ValueKind::Date, {}, Align::Center)
              << makeColumn(QStringLiteral("Saat"), 16, ValueKind::Time, {}, Align::Center) << makeColumn(QStringLiteral("İşlem Tipi"), 20)
              << makeColumn(QStringLiteral("Durumu"), 55) << makeColumn(QStringLiteral("Vardiya Adı"), 40) << makeColumn(QStringLiteral("Cihaz Adı"), 40)
              << makeColumn(QStringLiteral("P.K No"), 16, ValueKind::Integer, {}, Align::Right);
    l.columns[3].pattern = QStringLiteral("hh:mm:ss");
    ReportDocument doc(l);
    for (const QSqlRecord& r : rows)
        doc.addRow({recordValue(r, "CARIKODU"), name(r), recordValue(r, "TARIH"), movementTime(r), recordValue(r, "ISLEMTIPI"), recordValue(r, "DURUM"),
                    recordValue(r, "PERSICIL"), recordValue(r, "CIHAZ"), recordValue(r, "PARMAKIZINO")});
    doc.summaryLines << QStringLiteral("Hareket Sayısı : %1").arg(rows.size());
    return doc;
}

} // namespace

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

bool usesMovements(int kind) { return kind == 6 || kind == 14; }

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
    case Layout::Pay: doc = kind == 16 ? payByPersonDocument(rows) : dayDocument(kind, rows, layout); break;
    default: doc = dayDocument(kind, rows, layout); break;
    }
    setTitles(doc, titleLines(kind), companyTitle);
    doc.headerValues[QStringLiteral("TARIH")] = day.toString(QStringLiteral("dd.MM.yyyy"));
    return doc;
}

} // namespace dailylayouts
