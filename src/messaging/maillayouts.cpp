/*
 * Turns database records into two landscape report documents, each built in the same order: the
 * layout with its columns, then one row per record, then the summary lines. Row values are matched
 * to columns by position, so a column added, dropped or moved in a layout needs the same change in
 * the addRow call below it. Both functions work only on their arguments and return the finished
 * document.
 */
#include "maillayouts.h"

#include "data/timeutil.h"
#include "timekeeping/tfrmperharrapor_layouts.h"

using namespace report;
using dailylayouts::makeColumn;
using dailylayouts::recordValue;

namespace maillayouts {

namespace {

// Reads a duration held as a time value and hands it to durationMinutes, so that the Integer
// columns for tolerance and break get a number; a null value stays an empty QVariant instead of
// becoming a figure.
QVariant minutesOf(const QSqlRecord& r, const char* column)
{
    const QVariant t = recordValue(r, column);
    if (t.isNull()) return {};
    return timeutil::durationMinutes(t.toTime());
}

// Takes the column by value, so the change lands on a copy and the call can wrap makeColumn inside
// the column list.
Column centred(Column c)
{
    c.align = Align::Center;
    return c;
}

void pageFooter(ReportLayout& l)
{
    l.footerFields << HeaderField{QStringLiteral("Sayfa :"), HeaderField::Page, {}, 0, Align::Right};
}

} // namespace

ReportDocument dailyList(const std::vector<QSqlRecord>& rows, const QDate& day)
{
    ReportLayout l;
    l.landscape = true;
    // Eighteen columns across the page, as the daily report's layouts: the narrow face, a
    // little smaller than usual, so that the longest names, shifts and durations stay whole.
    l.fontFamily = kNarrowFontFamily;
    l.fontSize = 6.3;
    l.margin = 5;
    l.titleLines = {QStringLiteral("PERSONEL DETAY LİSTESİ"), day.toString(QStringLiteral("dd.MM.yyyy"))};
    pageFooter(l);
    // The widths add up to 282, so a wider column has to be paid for by a narrower one if the sum
    // is to stay.
    l.columns << makeColumn(QStringLiteral("Sıra"), 7, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QString(), 10.5, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 29.5)
              << centred(makeColumn(QStringLiteral("Giriş"), 10, ValueKind::Time, QStringLiteral("Saati")))
              << centred(makeColumn(QStringLiteral("Çıkış"), 10, ValueKind::Time, QStringLiteral("Saati")))
              << centred(makeColumn(QStringLiteral("İşlem"), 13.5, ValueKind::Date, QStringLiteral("Tarihi")))
              << makeColumn(QStringLiteral("DURUMU"), 16.5) << makeColumn(QStringLiteral("Kurumu"), 16.5)
              << makeColumn(QStringLiteral("Departmanı"), 21) << makeColumn(QStringLiteral("VARDİYA ADI"), 32)
              << makeColumn(QStringLiteral("Saat"), 15.5)
              << centred(makeColumn(QStringLiteral("GÜN DÖNÜM"), 16, ValueKind::Time, QStringLiteral("SAATİ")))
              << makeColumn(QStringLiteral("GEÇ"), 14.5, ValueKind::Text, QStringLiteral("(dk)"))
              << makeColumn(QStringLiteral("ERKEN"), 14.5, ValueKind::Text, QStringLiteral("(dk)"))
              << makeColumn(QStringLiteral("MESAİ"), 14.5, ValueKind::Text, QStringLiteral("(dk)"))
              << makeColumn(QStringLiteral("Toplam"), 17, ValueKind::Integer, QStringLiteral("Tolerans (dk)"), Align::Right)
              << makeColumn(QStringLiteral("Toplam"), 12.5, ValueKind::Integer, QStringLiteral("Mola (dk)"), Align::Right)
              << makeColumn(QStringLiteral("İşlem"), 11);
    // Counting columns from 0, the first band runs from the nameless number column (1) to
    // Departmanı (8) and the second covers VARDİYA ADI (9) and Saat (10); a column inserted before
    // or among them shifts these numbers.
    l.bands << Band{QStringLiteral("PERSONEL GENEL BİLGİLERİ"), 1, 8, 0} << Band{QStringLiteral("ÇALIŞTIĞI SAAT"), 9, 10, 0};
    ReportDocument doc(l);
    qint64 minutes = 0;
    for (const QSqlRecord& r : rows) {
        doc.addRow({QVariant(), recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD"), recordValue(r, "GIRISSAATI"),
                    recordValue(r, "CIKISSAATI"), recordValue(r, "TARIH"), recordValue(r, "DURUM"), recordValue(r, "KURUM"),
                    recordValue(r, "DEPARTMAN"), dailylayouts::shiftText(r), recordValue(r, "CSAAT"), recordValue(r, "GDONUM"),
                    recordValue(r, "GECDK"), recordValue(r, "ERKENDK"), recordValue(r, "MESAIDK"), minutesOf(r, "TOLERANS"),
                    minutesOf(r, "MOLA"), recordValue(r, "ISLEM")});
        // FARK has no column of its own and shows up only as the total: 45 and 30 give "75 dk". A
        // null or non-numeric value adds 0.
        minutes += recordValue(r, "FARK").toLongLong();
    }
    // An empty list still gets both lines, with "0 dk" and a count of 0.
    doc.summaryLines << QString::number(minutes) + QStringLiteral(" dk")
                     << QStringLiteral("Personel Sayısı : ") + QString::number(rows.size());
    return doc;
}

ReportDocument absentList(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l;
    l.landscape = true;
    l.fontSize = 7;
    l.margin = 8;
    l.titleLines = {QStringLiteral("TAM GÜN GELMEYENLERİN LİSTESİ")};
    pageFooter(l);
    Column in = centred(makeColumn(QStringLiteral("Giriş Saati"), 17, ValueKind::Time));
    Column out = centred(makeColumn(QStringLiteral("Çıkış Saati"), 17, ValueKind::Time));
    // Both columns have names so that the pattern can be set before they are copied into the list;
    // a change after that would not reach the layout.
    in.pattern = out.pattern = QStringLiteral("hh:mm:ss");
    l.columns << makeColumn(QStringLiteral("Sıra"), 8, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QString(), 14, ValueKind::Integer, {}, Align::Right) << makeColumn(QStringLiteral("Adı Soyadı"), 46)
              << in << out << centred(makeColumn(QStringLiteral("İşlem Tarihi"), 20, ValueKind::Date))
              << makeColumn(QStringLiteral("Durumu"), 28) << makeColumn(QStringLiteral("Grubu"), 28)
              << makeColumn(QStringLiteral("Kurumu"), 30) << makeColumn(QStringLiteral("Departmanı"), 30)
              << makeColumn(QStringLiteral("Bölümü"), 28);
    ReportDocument doc(l);
    // Trimming removes the joining blank when one half of the name is missing: an ADI of "A"
    // without SOYADI gives "A " and then "A".
    for (const QSqlRecord& r : rows)
        doc.addRow({QVariant(), recordValue(r, "PERSONELNO"),
                    (recordValue(r, "ADI").toString() + QLatin1Char(' ') + recordValue(r, "SOYADI").toString()).trimmed(),
                    recordValue(r, "GELISSAAT"), recordValue(r, "CIKISSAAT"), recordValue(r, "TARIH"), recordValue(r, "DURUM"),
                    recordValue(r, "GRUBU"), recordValue(r, "KURUM"), recordValue(r, "DEPARTMAN"), recordValue(r, "BOLUMU")});
    doc.summaryLines << QStringLiteral("Gelmeyen Personel Sayısı ") + QString::number(rows.size());
    return doc;
}

} // namespace maillayouts
