/*
 * Turns roll call rows into printable documents, with a layout for each kind of list. build picks
 * the builder; each builder starts from baseLayout, adds its columns, creates the document from
 * the finished layout and then adds the rows. Values are matched to columns by position alone, so
 * a column and its value must be added, moved or removed together. The first value of a row is
 * left empty because the first column is the row number.
 */
#include "tfrmperizinsorgula_layouts.h"

#include "timekeeping/tfrmperharrapor_layouts.h"

#include <QVariant>

using namespace report;
using rollcall::List;

namespace rollcalllayouts {

namespace {

using dailylayouts::makeColumn;
using dailylayouts::recordValue;
using dailylayouts::wrapped;

const QString kSeconds = QStringLiteral("hh:mm:ss");

// Gives the time columns one look: centred, with seconds, as in 08:05:09. Columns made directly
// with makeColumn do not get this pattern.
Column timeColumn(const QString& heading, double width, const QString& heading2 = {})
{
    Column c = makeColumn(heading, width, ValueKind::Time, heading2, Align::Center);
    c.pattern = kSeconds;
    return c;
}

// "ADI SOYADI" as the lists print them side by side.
QVariant fullName(const QSqlRecord& r)
{
    // The trim removes the joining blank when one half is missing: "ALİ" with no surname gives
    // "ALİ", and two empty halves give an empty text.
    return (recordValue(r, "ADI").toString() + QLatin1Char(' ') + recordValue(r, "SOYADI").toString()).trimmed();
}

// Sıra, "İşlem Tarihi", "No", "Adı Soyadı" and the four organisation columns that most lists
// start with.
void addPersonColumns(ReportLayout& l, double nameWidth, double orgWidth)
{
    // Adds eight columns, in the order personValues fills them. The last two are 2 narrower than
    // orgWidth: with 48 and 28 the widths are 8 + 20 + 14 + 48 + 28 + 28 + 26 + 26 = 198, which
    // leaves the rest of the line to the caller's own columns.
    l.columns << makeColumn(QStringLiteral("Sıra"), 8, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("İşlem Tarihi"), 20, ValueKind::Date, {}, Align::Center)
              << makeColumn(QStringLiteral("No"), 14, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), nameWidth)
              << makeColumn(QStringLiteral("Kurumu"), orgWidth) << makeColumn(QStringLiteral("Departmanı"), orgWidth)
              << makeColumn(QStringLiteral("Bölümü"), orgWidth - 2) << makeColumn(QStringLiteral("Grubu"), orgWidth - 2);
}
// The eight values for the columns of addPersonColumns, in the same order. Callers append their
// own values behind them, so a change here shifts everything that follows.
QVariantList personValues(const QSqlRecord& r)
{
    return {QVariant(),
            recordValue(r, "TARIH"),
            recordValue(r, "PERSONELNO"),
            fullName(r),
            recordValue(r, "KURUM"),
            recordValue(r, "DEPARTMAN"),
            recordValue(r, "BOLUMU"),
            recordValue(r, "GRUBU")};
}

// Some callers pass a label that ends in a blank. Trimming first leaves exactly one blank before
// the number: "Personel Sayısı " and 12 give "Personel Sayısı 12".
QString countLine(const QString& label, qsizetype n) { return label.trimmed() + QLatin1Char(' ') + QString::number(n); }

ReportLayout baseLayout(List list, bool landscape)
{
    ReportLayout l;
    l.landscape = landscape;
    l.fontSize = 7;
    l.margin = 8;
    l.titleLines = titleLines(list);
    // Lists H and J go without the page number field; the others get it at the right of the
    // header.
    if (list != List::H && list != List::J)
        l.headerFields << HeaderField{QStringLiteral("Sayfa :"), HeaderField::Page, {}, 0, Align::Right};
    return l;
}

// Serves lists A, C, D and H, which differ only in title, page field and closing lines. The status
// printed is the row's own DURUM, unlike in markList.
ReportDocument statusList(List list, const std::vector<QSqlRecord>& rows, const ListContext& context)
{
    ReportLayout l = baseLayout(list, true);
    addPersonColumns(l, 48, 28);
    l.columns << timeColumn(QStringLiteral("Giriş Saati"), 18) << timeColumn(QStringLiteral("Çıkış Saati"), 18)
              << makeColumn(QStringLiteral("Durumu"), 30);
    ReportDocument doc(l);
    for (const QSqlRecord& r : rows)
        doc.addRow(personValues(r) << recordValue(r, "GELISSAAT") << recordValue(r, "CIKISSAAT") << recordValue(r, "DURUM"));
    switch (list) {
    case List::C: doc.summaryLines << countLine(QStringLiteral("Gelmeyen Personel Sayısı "), qsizetype(rows.size())); break;
    // These totals come from the counts taken after the run, not from the rows, so they need not
    // add up to the number of rows printed. The keys must match the stored status texts letter for
    // letter.
    case List::H:
        doc.summaryLines << countLine(QStringLiteral("Gelen Personel Sayısı"), context.statusCounts.value(QStringLiteral("Var")))
                         << countLine(QStringLiteral("Tam Gün Devamsız Personel Sayısı"),
                                      context.statusCounts.value(QStringLiteral("Tam Gün Gelmedi")))
                         << countLine(QStringLiteral("İzinli Personel Sayısı"), context.statusCounts.value(QStringLiteral("İzinli")));
        break;
    // Lists A and D end here with a plain count of their rows; an empty list prints 0.
    default: doc.summaryLines << countLine(QStringLiteral("Personel Sayısı "), qsizetype(rows.size())); break;
    }
    return doc;
}

// The late, overtime and early lists: the person columns, what was expected and what came,
// the fixed status text and the duration.
ReportDocument markList(List list, const std::vector<QSqlRecord>& rows, const ListContext& context)
{
    ReportLayout l = baseLayout(list, true);
    // Thirteen columns with the organisation names whole: the narrow face.
    l.fontFamily = kNarrowFontFamily;
    // List G has one time column where B and F have three, so it can afford wider names. B and F
    // come to 180 for the person columns plus 23 + 16 + 18 + 20 + 22, together 279; with G's name
    // and organisation widths they would need 297.
    const bool early = list == List::G;
    addPersonColumns(l, early ? 48 : 42, early ? 28 : 25);
    // The three branches here must stay in step with the three in the row loop below. B and F add
    // three columns and G adds one, before the two that all of them share. The expected leaving
    // time in F is a text column, so it does not get the seconds pattern.
    if (list == List::B)
        l.columns << timeColumn(QStringLiteral("Gelmesi Gereken"), 23, QStringLiteral("Saati"))
                  << makeColumn(QStringLiteral("Tolerans"), 16, ValueKind::Text, {}, Align::Center)
                  << timeColumn(QStringLiteral("Geldiği Saat"), 18);
    else if (list == List::F)
        l.columns << makeColumn(QStringLiteral("Çıkması Gereken"), 23, ValueKind::Text, QStringLiteral("Saat"), Align::Center)
                  << makeColumn(QStringLiteral("Tolerans"), 16, ValueKind::Text, {}, Align::Center)
                  << timeColumn(QStringLiteral("Çıktığı Saat"), 18);
    else
        l.columns << timeColumn(QStringLiteral("Çıkış Saat"), 18);
    l.columns << makeColumn(QStringLiteral("Durumu"), early ? 22 : 20) << makeColumn(QStringLiteral("Saat - Dk"), early ? 24 : 22);
    ReportDocument doc(l);
    for (const QSqlRecord& r : rows) {
        QVariantList v = personValues(r);
        // The tolerance is the same on every row because it comes from the context: in B a
        // correction of 5 prints as "5 dk", in F the setting is printed as it stands. The status
        // is a fixed text here, and the row's DURUM is not used.
        if (list == List::B)
            v << recordValue(r, "GELMESIGERSAAT") << QVariant(context.correction + QStringLiteral(" dk")) << recordValue(r, "GELISSAAT")
              << QVariant(QStringLiteral("Geç Geldi")) << recordValue(r, "GECDK");
        else if (list == List::F)
            v << recordValue(r, "GITMESIGEREKEN") << QVariant(context.overtimeTolerance) << recordValue(r, "CIKISSAAT")
              << QVariant(QStringLiteral("Mesai Kaldı")) << recordValue(r, "MESAIDK");
        else
            v << recordValue(r, "CIKISSAAT") << QVariant(QStringLiteral("Erken Çıktı")) << recordValue(r, "ERKENDK");
        doc.addRow(v);
    }
    // The last choice stands for list G, the only other kind that build sends here.
    const QString label = list == List::B   ? QStringLiteral("Geç Kalan Sayısı")
                          : list == List::F ? QStringLiteral("Mesai Kalan Sayısı")
                                            : QStringLiteral("Erken Çıkan Sayısı");
    doc.summaryLines << countLine(label, qsizetype(rows.size()));
    return doc;
}

// The upright entry list, one line per row with no closing count. It sets up its own columns
// instead of using addPersonColumns, since the organisation is not printed; the widths add up to
// 190.
ReportDocument entryList(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l = baseLayout(List::E1, false);
    l.columns << makeColumn(QStringLiteral("Sıra"), 8, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("İşlem Tarihi"), 20, ValueKind::Date, {}, Align::Center)
              << makeColumn(QStringLiteral("Personel No"), 19, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 50) << wrapped(makeColumn(QStringLiteral("Kapı"), 30))
              << timeColumn(QStringLiteral("Giriş Saati"), 18) << timeColumn(QStringLiteral("Çıkış Saati"), 18)
              << makeColumn(QStringLiteral("Durumu"), 27);
    ReportDocument doc(l);
    for (const QSqlRecord& r : rows)
        doc.addRow({QVariant(), recordValue(r, "TARIH"), recordValue(r, "PERSONELNO"), fullName(r), recordValue(r, "KAPI"),
                    recordValue(r, "GELISSAAT"), recordValue(r, "CIKISSAAT"), recordValue(r, "DURUM")});
    return doc;
}

// The entry list by person: one group per enrol number.
ReportDocument entryListByPerson(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l = baseLayout(List::E2, false);
    l.grouped = true;
    l.group.gridColumns = 2;
    // The two numbers place a field in the heading: the second stays below gridColumns, the first
    // runs from 0 to 3 within each half. The position in this list, not the place on the grid,
    // decides which beginGroup value a field receives.
    l.group.fields = {{QStringLiteral("Personel No : "), 0, 0, ValueKind::Integer},
                      {QStringLiteral("Personel Adı Soyadı : "), 1, 0},
                      {QStringLiteral("Personel Sicil No : "), 2, 0},
                      {QStringLiteral("Tel : "), 3, 0},
                      {QStringLiteral("Kurumu : "), 0, 1},
                      {QStringLiteral("Departmanı : "), 1, 1},
                      {QStringLiteral("Bölümü : "), 2, 1},
                      {QStringLiteral("Grubu : "), 3, 1}};
    // Name, number and organisation stand in the group heading, so the rows carry only date, door,
    // times and status.
    l.columns << makeColumn(QStringLiteral("Sıra"), 10, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("İşlem Tarihi"), 24, ValueKind::Date, {}, Align::Center)
              << wrapped(makeColumn(QStringLiteral("Kapı"), 50)) << timeColumn(QStringLiteral("Giriş Saati"), 24)
              << timeColumn(QStringLiteral("Çıkış Saati"), 24) << makeColumn(QStringLiteral("Durumu"), 40);
    ReportDocument doc(l);
    QVariant current;
    // Needed because current starts as an empty QVariant: a first row whose number is empty too
    // could compare equal and would be added before any group was opened.
    bool first = true;
    for (const QSqlRecord& r : rows) {
        // A new group starts whenever the number differs from the row before, so the rows must
        // arrive with each person's lines together. Numbers 5, 5, 7 give two groups; 5, 7, 5 would
        // give three, with person 5 printed twice.
        if (first || recordValue(r, "PERSONELNO") != current) {
            first = false;
            current = recordValue(r, "PERSONELNO");
            // Eight values in the order of l.group.fields above.
            doc.beginGroup({current, fullName(r), recordValue(r, "SICILNO"), recordValue(r, "TEL"), recordValue(r, "KURUM"),
                            recordValue(r, "DEPARTMAN"), recordValue(r, "BOLUMU"), recordValue(r, "GRUBU")});
        }
        doc.addRow({QVariant(), recordValue(r, "TARIH"), recordValue(r, "KAPI"), recordValue(r, "GELISSAAT"),
                    recordValue(r, "CIKISSAAT"), recordValue(r, "DURUM")});
    }
    return doc;
}

// Sets the expected times beside the actual ones for each person. It prints neither the
// organisation nor a closing count, and the day stands in the title because the rows have no date
// column.
ReportDocument detailList(const std::vector<QSqlRecord>& rows, const ListContext& context)
{
    ReportLayout l = baseLayout(List::I, true);
    // Added to the layout's titles before the document is made; build later copies all title
    // lines, so the dated line reaches the document as well.
    l.titleLines << QStringLiteral("- ") + context.day.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" -");
    l.columns << makeColumn(QStringLiteral("Sıra"), 8, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("No"), 14, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 50) << timeColumn(QStringLiteral("Giriş Saati"), 20)
              << makeColumn(QStringLiteral("Çıkış Saati"), 20, ValueKind::Text, {}, Align::Center)
              << timeColumn(QStringLiteral("İlk Giriş"), 20, QStringLiteral("Saati"))
              << timeColumn(QStringLiteral("Son Çıkış"), 20, QStringLiteral("Saati"))
              << makeColumn(QStringLiteral("Geç Kalma"), 26, ValueKind::Text, QStringLiteral("Dk"))
              << makeColumn(QStringLiteral("Erken Çıkma"), 26, ValueKind::Text, QStringLiteral("Dk"))
              << makeColumn(QStringLiteral("Mesai Kalma"), 26, ValueKind::Text, QStringLiteral("Dk"))
              << makeColumn(QStringLiteral("Durum"), 30);
    // The band spans columns 3 to 4, counted from 0: the expected arrival and leaving times. A
    // column inserted before them would leave the band over the wrong pair unless these numbers
    // move too.
    l.bands << Band{QStringLiteral("Normal Çalışma Saati"), 3, 4, 0};
    ReportDocument doc(l);
    // Eleven values for eleven columns. Expected times come first, under the band, then the actual
    // ones. The last column takes ACIKLAMA3, where the other lists print DURUM.
    for (const QSqlRecord& r : rows)
        doc.addRow({QVariant(), recordValue(r, "PERSONELNO"), fullName(r), recordValue(r, "GELMESIGERSAAT"),
                    recordValue(r, "GITMESIGEREKEN"), recordValue(r, "GELISSAAT"), recordValue(r, "CIKISSAAT"),
                    recordValue(r, "GECDK"), recordValue(r, "ERKENDK"), recordValue(r, "MESAIDK"), recordValue(r, "ACIKLAMA3")});
    return doc;
}

// The day's movements, one group per person.
ReportDocument movementList(const std::vector<QSqlRecord>& rows)
{
    // The rows of this list use other column names than the rest, such as PERSIRA, PERADSOYAD,
    // KURUMAD and GIRISSAATI, so fullName and personValues cannot be used on them.
    ReportLayout l = baseLayout(List::J, false);
    l.grouped = true;
    l.group.gridColumns = 2;
    // Three fields in each half of the heading; the beginGroup call below must supply six values
    // in this order.
    l.group.fields = {{QStringLiteral("No : "), 0, 0, ValueKind::Integer},
                      {QStringLiteral("Adı Soyadı : "), 1, 0},
                      {QStringLiteral("Bölümü : "), 2, 0},
                      {QStringLiteral("Kurumu : "), 0, 1},
                      {QStringLiteral("Departmanı : "), 1, 1},
                      {QStringLiteral("Grubu : "), 2, 1}};
    l.columns << makeColumn(QStringLiteral("Sıra"), 8, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("İşlem Ad"), 50) << makeColumn(QStringLiteral("İşlem Tipi"), 20)
              << makeColumn(QStringLiteral("İşlem Tarihi"), 22, ValueKind::Date, {}, Align::Center)
              << timeColumn(QStringLiteral("Giriş Saati"), 20) << timeColumn(QStringLiteral("Çıkış Saati"), 20)
              << makeColumn(QStringLiteral("Durumu"), 50);
    ReportDocument doc(l);
    QVariant current;
    bool first = true;
    for (const QSqlRecord& r : rows) {
        // The same grouping by change of key as in entryListByPerson, here on PERSIRA, with the
        // same need for a person's rows to be adjacent.
        if (first || recordValue(r, "PERSIRA") != current) {
            first = false;
            current = recordValue(r, "PERSIRA");
            doc.beginGroup({current, recordValue(r, "PERADSOYAD"), recordValue(r, "BOLUMU"), recordValue(r, "KURUMAD"),
                            recordValue(r, "DEPARTMAN"), recordValue(r, "GRUBU")});
        }
        doc.addRow({QVariant(), recordValue(r, "ISLEMAD"), recordValue(r, "ISLEMTIPI"), recordValue(r, "TARIH"),
                    recordValue(r, "GIRISSAATI"), recordValue(r, "CIKISSAATI"), recordValue(r, "DURUM")});
    }
    return doc;
}

} // namespace

// The switch has no default, which lets a compiler warn when a new list kind lacks a title; a
// value outside the cases gets no title lines. E2 is the only kind with two fixed lines.
QStringList titleLines(List list)
{
    switch (list) {
    case List::A: return {QStringLiteral("DIŞARIDA OLANLARIN LİSTESİ")};
    case List::B: return {QStringLiteral("GEÇ GELENLERİN LİSTESİ")};
    case List::C: return {QStringLiteral("TAM GÜN GELMEYENLERİN LİSTESİ")};
    case List::D: return {QStringLiteral("İÇERİDE OLANLARIN LİSTESİ")};
    case List::E1: return {QStringLiteral("PERSONEL GİRİŞ - ÇIKIŞ LİSTESİ")};
    case List::E2: return {QStringLiteral("KİŞİ BAZINDA"), QStringLiteral("PERSONEL GİRİŞ - ÇIKIŞ LİSTESİ")};
    case List::F: return {QStringLiteral("MESAİYE KALANLARIN LİSTESİ")};
    case List::G: return {QStringLiteral("ERKEN ÇIKANLARIN LİSTESİ")};
    case List::H: return {QStringLiteral("PERSONEL YOKLAMA LİSTESİ")};
    case List::I: return {QStringLiteral("GÜNLÜK PERSONEL DETAY LİSTESİ")};
    case List::J: return {QStringLiteral("PERSONEL GÜNLÜK GİRİŞ ÇIKIŞ LİSTESİ")};
    }
    return {};
}

// The entry point for the screen. The result has no company data yet; the caller adds that. Empty
// rows still give a document with its titles and columns, and a value outside the cases gives a
// default document.
ReportDocument build(List list, const std::vector<QSqlRecord>& rows, const ListContext& context)
{
    ReportDocument doc;
    switch (list) {
    case List::A:
    case List::C:
    case List::D:
    case List::H: doc = statusList(list, rows, context); break;
    case List::B:
    case List::F:
    case List::G: doc = markList(list, rows, context); break;
    case List::E1: doc = entryList(rows); break;
    case List::E2: doc = entryListByPerson(rows); break;
    case List::I: doc = detailList(rows, context); break;
    case List::J: doc = movementList(rows); break;
    }
    // The builders set titles on the layout only. Copying them here, after the switch, keeps the
    // document's own lines equal to the layout's for every kind.
    doc.titleLines = doc.layout.titleLines;
    return doc;
}

} // namespace rollcalllayouts
