/*
 * Builds two printable family documents from database records: a page per family member with
 * picture, and a form for one person with the members as a table. Both first describe a layout,
 * create the document from it, add the company's title and logo and then fill in the data. Values
 * are matched to the layout by position in records and rows and by key in the header, so layout
 * and data must be changed together.
 */
#include "familyforms.h"

#include "reports/reportcompany.h"

#include <iterator>

namespace familyforms {

namespace {
// A null value gives an empty text, and so does a column the record lacks, as QSqlRecord then
// returns an invalid value. Dates are written as day.month.year, for example 05.03.2024; other
// types use their own text form.
QString text(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}
} // namespace

// The pairs table drives both halves: its order gives the layout its field numbers and the records
// their values. A new line in it therefore needs no other change to stay matched, though it moves
// the company title's index and the rows on the page.
report::ReportDocument infoForm(const std::vector<QSqlRecord>& members)
{
    using namespace report;
    ReportLayout l;
    l.isRecord = true;
    const struct {
        const char* label;
        const char* column;
    } pairs[] = {{"Adı", "ADI"},          {"Soyadı", "SOYADI"},        {"TC. Kimlik No", "TCKIMLIK"},
                 {"Yakınlık", "AILEDURUM"}, {"Medeni Hali", "MEDHAL"}, {"Araç Plakası", "PLAKA"},
                 {"Doğum Tarihi", "DOGTAR"}, {"Doğum Yeri", "DOGYER"}, {"Cep Tel", "CEPTEL"},
                 {"İş Tel", "ISTEL"},       {"E-mail", "EMAIL"},       {"Açıklama", "ACIKLAMA"}};
    // A record page has no page header: the company title and the logo are texts and an image of
    // the page itself (the last value and the second image of every record).
    const int company = int(std::size(pairs));
    l.record.images << RecordImage{.image = 1, .rect = QRectF(0, 0, 30, 15)};
    l.record.texts << RecordText{.field = company, .rect = QRectF(32, 2, 126, 8), .pointSize = 12, .bold = true, .align = Align::Center}
                   << RecordText{.text = QStringLiteral("AİLE BİLGİ FORMU"), .rect = QRectF(0, 30, 190, 10), .pointSize = 14,
                                 .bold = true, .align = Align::Center};
    l.record.images << RecordImage{.image = 0, .rect = QRectF(140, 50, 45, 55), .frame = true};
    // Lines are 9 apart from 50 downwards, so the twelfth, the note, starts at 50 + 11 * 9 = 149
    // and, being 18 high, ends at 167.
    double y = 50;
    int field = 0;
    for (const auto& p : pairs) {
        // The note (up to 140 letters) goes on on further lines; its label stands at its first.
        const bool note = field == company - 1;
        const double h = note ? 18 : 7;
        l.record.texts << RecordText{.text = QString::fromUtf8(p.label), .rect = QRectF(10, y, 40, h), .bold = true, .wrap = note};
        l.record.texts << RecordText{.text = QStringLiteral(": "), .field = field++, .rect = QRectF(50, y, 85, h), .wrap = note};
        y += 9;
    }
    ReportDocument doc(l);
    // Must come before the loop, which copies doc.companyTitle and doc.logo into each record.
    applyCompany(doc, true, true);
    for (const QSqlRecord& m : members) {
        QVariantList values;
        for (const auto& p : pairs) values << text(m, p.column);
        values << doc.companyTitle;
        QImage picture;
        // Without picture data the image stays null, and the record still gets its two images in
        // the order the layout counts on: 0 the picture, 1 the logo.
        picture.loadFromData(m.value(QStringLiteral("RESIM")).toByteArray());
        doc.addRecord(values, {picture, doc.logo});
    }
    return doc;
}

// The header comes from the card and the table from the members. With no members the form keeps
// its header and has no rows.
report::ReportDocument detailForm(const QSqlRecord& card, const std::vector<QSqlRecord>& members)
{
    using namespace report;
    ReportLayout l;
    l.showLogo = true;
    l.titleLines = {QStringLiteral("AİLE DETAY FORMU"), QStringLiteral("Genel Bilgiler")};
    // The general details of the person, from the card's own columns.
    const struct {
        const char* label;
        const char* key;
        int row;
        Align align;
    } fields[] = {{"Üye No : ", "SIRA", 0, Align::Left},       {"Cari Kodu : ", "CARIKODU", 0, Align::Right},
                  {"Ünvanı : ", "UNVANI", 1, Align::Left},     {"Adı Soyadı : ", "ADSOYAD", 2, Align::Left},
                  {"Grubu : ", "GRUBU", 2, Align::Right},      {"TC Kimlik No : ", "KTCKIMLIK", 3, Align::Left},
                  {"Adres : ", "ADRES", 4, Align::Left},       {"Telefonlar : ", "TELEFON", 5, Align::Left},
                  {"E-Mail : ", "EMAIL", 6, Align::Left},      {"Banka : ", "BANKA", 7, Align::Left},
                  {"Öğrenci Aile Bilgileri", "", 9, Align::Left}};
    for (const auto& f : fields)
        l.headerFields << HeaderField{.label = QString::fromUtf8(f.label), .key = QString::fromLatin1(f.key), .row = f.row,
                                      .align = f.align};
    // The widths add up to 190, the width that the title of the information form also takes;
    // widening one column means narrowing another.
    l.columns = {{.heading = QStringLiteral("Sıra"), .width = 10, .align = Align::Right, .kind = ValueKind::RowNumber},
                 {.heading = QStringLiteral("Adı"), .width = 28},
                 {.heading = QStringLiteral("Soyadı"), .width = 28},
                 {.heading = QStringLiteral("Yakınlık"), .width = 20},
                 {.heading = QStringLiteral("T.C. Kimlik No"), .width = 25},
                 {.heading = QStringLiteral("Plaka"), .width = 20},
                 {.heading = QStringLiteral("Cep Tel"), .width = 29.5},
                 {.heading = QStringLiteral("İş Tel"), .width = 29.5}};
    ReportDocument doc(l);
    applyCompany(doc, true, true);
    // Trims the parts and drops empty ones, so no separator is left hanging: "111", "" and "222"
    // become "111 / 222", and three empty parts an empty text.
    auto join = [](const QStringList& parts) {
        QStringList filled;
        for (const QString& p : parts)
            if (!p.trimmed().isEmpty()) filled << p.trimmed();
        return filled.join(QStringLiteral(" / "));
    };
    doc.headerValues[QStringLiteral("SIRA")] = text(card, "SIRA");
    doc.headerValues[QStringLiteral("CARIKODU")] = text(card, "CARIKODU");
    doc.headerValues[QStringLiteral("UNVANI")] = text(card, "UNVANI");
    // Passed as one part, so the names are parted by a blank and not by a slash. The trimming
    // removes the blank that remains when a name is missing.
    doc.headerValues[QStringLiteral("ADSOYAD")] = join({text(card, "ADI") + QLatin1Char(' ') + text(card, "SOYADI")});
    doc.headerValues[QStringLiteral("GRUBU")] = text(card, "GRUBU");
    doc.headerValues[QStringLiteral("KTCKIMLIK")] = text(card, "KTCKIMLIK");
    doc.headerValues[QStringLiteral("ADRES")] = text(card, "ADRES");
    doc.headerValues[QStringLiteral("TELEFON")] = join({text(card, "CEPTEL"), text(card, "EVTEL"), text(card, "ISTEL")});
    doc.headerValues[QStringLiteral("EMAIL")] = text(card, "EMAIL");
    doc.headerValues[QStringLiteral("BANKA")] = join({text(card, "BANKAAD"), text(card, "HESAPNO")});
    for (const QSqlRecord& m : members)
        doc.addRow({{}, text(m, "ADI"), text(m, "SOYADI"), text(m, "AILEDURUM"), text(m, "TCKIMLIK"), text(m, "PLAKA"),
                    text(m, "CEPTEL"), text(m, "ISTEL")});
    return doc;
}

} // namespace familyforms
