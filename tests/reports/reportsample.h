/*
 * Builds one overtime report in memory in two steps: first a layout with its columns, bands,
 * header, footer, group and closing totals, then a document on that layout, filled with groups and
 * rows worked out from their indexes. Nothing is random or read from the clock, so the same two
 * counts give the same document on every run. Cells, columns and totals are tied together by
 * position through one enum, header values by their key.
 */
#pragma once
// A sample report with a group, two levels of bands, sums, counts and a sentence, used by the
// report tests, the report benchmark and the report demo tool.

#include "reports/reportdocument.h"

namespace report_sample {

using namespace report;

// Three places share this order and the compiler does not compare them: these values, the entries
// of l.columns and the cells of the addRow call. A column inserted in only one of them makes bands
// and sums point at the wrong column. cCount stands last and so equals the number of columns, 9.
enum SampleColumn { cNo, cSicil, cAd, cTarih, cGiris, cCikis, cFazla, cSaat, cUcret, cCount };

inline ReportLayout overtimeLayout()
{
    ReportLayout l;
    l.titleLines = {QStringLiteral("Aylık Fazla Mesai Raporu")};
    // The key of the first field must be the one that overtimeReport fills in headerValues.
    l.headerFields = {
        {.label = QStringLiteral("Dönem : "), .what = HeaderField::Value, .key = QStringLiteral("DONEM")},
        {.label = QStringLiteral("Tarih : "), .what = HeaderField::PrintDate, .align = Align::Right},
        {.label = QStringLiteral("Sayfa : "), .what = HeaderField::Page, .row = 1, .align = Align::Right},
    };
    l.columns = {
        {.heading = QStringLiteral("Sıra"), .heading2 = QStringLiteral("No"), .width = 11, .align = Align::Right,
         .kind = ValueKind::RowNumber},
        {.heading = QStringLiteral("Sicil"), .heading2 = QStringLiteral("No"), .width = 14, .align = Align::Right,
         .kind = ValueKind::Integer},
        {.heading = QStringLiteral("Adı Soyadı"), .width = 44},
        {.heading = QStringLiteral("Tarih"), .width = 20, .align = Align::Center, .kind = ValueKind::Date},
        {.heading = QStringLiteral("Giriş"), .width = 14, .align = Align::Center, .kind = ValueKind::Time},
        {.heading = QStringLiteral("Çıkış"), .width = 14, .align = Align::Center, .kind = ValueKind::Time},
        {.heading = QStringLiteral("Fazla"), .heading2 = QStringLiteral("Mesai"), .width = 18, .align = Align::Right,
         .kind = ValueKind::Integer, .suffix = QStringLiteral(" dk")},
        {.heading = QStringLiteral("Çalışma"), .width = 20, .align = Align::Right, .kind = ValueKind::Number,
         .decimals = 2, .suffix = QStringLiteral(" saat")},
        {.heading = QStringLiteral("Ücret"), .width = 25, .align = Align::Right, .kind = ValueKind::Money,
         .decimals = 2, .suffix = QStringLiteral(" TL")},
    };
    // The ends are column indexes: level 0 runs from column 4 to 8, and level 1 lies inside it
    // over columns 4 and 5.
    l.bands = {
        {.caption = QStringLiteral("Mesai Bilgileri"), .first = cGiris, .last = cUcret, .level = 0},
        {.caption = QStringLiteral("Saatler"), .first = cGiris, .last = cCikis, .level = 1},
    };
    l.grouped = true;
    // Three fields, so beginGroup has to pass three values in this same order.
    l.group.fields = {
        {.label = QStringLiteral("Bölüm : "), .row = 0, .column = 0},
        {.label = QStringLiteral("Şef : "), .row = 0, .column = 1},
        {.label = QStringLiteral("Vardiya : "), .row = 1, .column = 0},
    };
    l.group.caption = QStringLiteral("Bölüm Toplamı :");
    // cFazla is summed twice, once as a figure and once for the %1 of a sentence. The count sums
    // no column, so underColumn gives it its place.
    l.group.totals = {
        {.what = Total::Count, .underColumn = cTarih, .suffix = QStringLiteral(" kayıt")},
        {.what = Total::Sum, .column = cFazla},
        {.what = Total::Sum, .column = cSaat},
        {.what = Total::Sum, .column = cUcret},
        {.what = Total::Sum, .column = cFazla, .sentence = QStringLiteral("Toplam : %1 fazla mesai yaptı")},
    };
    l.summary.caption = QStringLiteral("Genel Toplam :");
    l.summary.totals = {
        {.what = Total::Count, .underColumn = cTarih},
        {.what = Total::Sum, .column = cFazla},
        {.what = Total::Sum, .column = cUcret},
    };
    l.footerFields = {{.label = QStringLiteral("KIRU Personel Devam Kontrol"), .what = HeaderField::Value},
                      {.label = QStringLiteral("Sayfa "), .what = HeaderField::PageOfPages, .align = Align::Right}};
    return l;
}

inline const QStringList& sampleNames()
{
    // The last name holds angle brackets, an ampersand and quotation marks, which an output format
    // that gives them a meaning has to escape.
    static const QStringList names = {
        QStringLiteral("Ayşe Öztürk"), QStringLiteral("Çağrı Işık"), QStringLiteral("Gülşen Ünal"),
        QStringLiteral("İsmail Şahin"), QStringLiteral("Ömer Çelik"), QStringLiteral("Ümit Doğan"),
        QStringLiteral("Şükrü Ağaoğlu"), QStringLiteral("Zeynep Kılıç"), QStringLiteral("Murat <Usta> & \"Oğlu\""),
    };
    return names;
}

inline const QStringList& sampleDepartments()
{
    static const QStringList d = {QStringLiteral("MUHASEBE"), QStringLiteral("ÜRETİM"), QStringLiteral("İDARİ İŞLER"),
                                  QStringLiteral("DEPO & SEVKİYAT"), QStringLiteral("GÜVENLİK")};
    return d;
}

// `groups` groups of `rowsPerGroup` rows; the values follow a fixed rule so tests can sum them:
// row i of group g has overtime (g * 7 + i) % 120 minutes, hours 8 + (i % 4) * 0.25 and pay
// 100.5 + i.
inline ReportDocument overtimeReport(int groups, int rowsPerGroup)
{
    ReportDocument doc(overtimeLayout());
    doc.companyTitle = QStringLiteral("VELMORA GIDA SANAYİ VE TİCARET A.Ş.");
    doc.headerValues[QStringLiteral("DONEM")] = QStringLiteral("Mart 2026");
    doc.printedAt = QDateTime(QDate(2026, 3, 31), QTime(17, 45));
    const QStringList& names = sampleNames();
    const QStringList& deps = sampleDepartments();
    for (int g = 0; g < groups; ++g) {
        // From the sixth group on the department names repeat with a number behind them: with 5
        // names, g = 7 gives index 2 and the number 7 / 5 + 1 = 2.
        QString dep = deps[g % deps.size()] + (g >= deps.size() ? QStringLiteral(" %1").arg(g / deps.size() + 1) : QString());
        doc.beginGroup({dep, names[g % names.size()], g % 2 ? QStringLiteral("Gece") : QStringLiteral("Gündüz")});
        for (int i = 0; i < rowsPerGroup; ++i) {
            // The first cell is empty because its column is a row number. The remainders keep
            // dates and times valid for any i: row 28 is back on 1 March, and the exit time goes
            // no further than 17:59. For g = 2 and i = 3 the row has 17 minutes, 8.75 hours and
            // 103.5 pay. Quarters and halves are exact in a double, so tests can compare sums
            // without rounding.
            doc.addRow({QVariant(), 1000 + g * 100 + i, names[(g + i) % names.size()], QDate(2026, 3, 1 + i % 28),
                        QTime(8, i % 30), QTime(17, 30 + i % 30), (g * 7 + i) % 120, 8 + (i % 4) * 0.25, 100.5 + i});
        }
    }
    doc.summaryLines = {QStringLiteral("Bu rapor KIRU tarafından hazırlanmıştır.")};
    return doc;
}

} // namespace report_sample
