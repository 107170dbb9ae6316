/*
 * Builds the printed debt list of one student. The layout comes first: header fields, columns,
 * band, total and footer. The document is then made from it and filled with the company's values,
 * the student's card and one row for each BORC record of the card. Header and footer fields find
 * their values by key, table cells by position, so both sides must be changed together.
 */
#include "accounts/debtlist.h"

#include "data/money.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"

namespace accounts {

report::ReportDocument debtListDocument(qint64 cardId)
{
    using namespace report;
    ReportLayout l;
    l.titleLines = {QStringLiteral("BORÇ LİSTESİ")};
    l.showLogo = true;
    // Each key names an entry of headerValues filled further down. Fields with the same row number
    // share a line, the second one aligned right. The first field has no key and serves as the
    // block's heading.
    l.headerFields = {
        {.label = QStringLiteral("Öğrenci Bilgileri"), .key = QString(), .row = 0},
        {.label = QStringLiteral("Öğrenci No : "), .key = QStringLiteral("CARIKODU"), .row = 1},
        {.label = QStringLiteral("Okulu : "), .key = QStringLiteral("UNVANI"), .row = 1, .align = Align::Right},
        {.label = QStringLiteral("Adı Soyadı : "), .key = QStringLiteral("ADSOYAD"), .row = 2},
        {.label = QStringLiteral("Türü / Tipi : "), .key = QStringLiteral("TURTIPI"), .row = 2, .align = Align::Right},
        {.label = QStringLiteral("T.C. Kimlik No : "), .key = QStringLiteral("TCKIMLIKNO"), .row = 3},
        {.label = QStringLiteral("Grubu : "), .key = QStringLiteral("OZEL_KODU1"), .row = 3, .align = Align::Right},
        {.label = QStringLiteral("Doğum Tarihi : "), .key = QStringLiteral("DOGUMTARIHI"), .row = 4},
        {.label = QStringLiteral("Doğum Yeri : "), .key = QStringLiteral("DOGUMYERI"), .row = 4, .align = Align::Right},
        {.label = QStringLiteral("Cep Tel : "), .key = QStringLiteral("EVCEP"), .row = 5},
        {.label = QStringLiteral("E-mail : "), .key = QStringLiteral("E_MAIL"), .row = 5, .align = Align::Right},
    };
    // The note (up to a hundred letters) and the type's name (up to ninety) go on on further lines.
    l.columns = {
        {.heading = QStringLiteral("Açıklama"), .width = 39, .wrap = true},
        {.heading = QStringLiteral("İşlem Tarihi"), .width = 20.5, .align = Align::Center, .kind = ValueKind::Date},
        {.heading = QStringLiteral("Tür"), .width = 11},
        {.heading = QStringLiteral("Ödeme Türü"), .width = 21.5},
        {.heading = QStringLiteral("Ödeme Adı"), .width = 35, .wrap = true},
        {.heading = QStringLiteral("Tutar"), .width = 22, .align = Align::Right, .kind = ValueKind::Money},
        {.heading = QStringLiteral("Birimi"), .width = 11, .align = Align::Center},
        {.heading = QStringLiteral("Oran"), .width = 9.5, .align = Align::Right, .kind = ValueKind::Integer},
        {.heading = QStringLiteral("İşlem Türü"), .width = 20},
    };
    // The band spans all nine columns, 0 to 8; a column added or removed moves this end.
    l.bands = {{.caption = QStringLiteral("Borç Tablosu"), .first = 0, .last = 8}};
    // Column 5 is "Tutar", counted from 0; the index must follow if columns are put before it.
    l.summary.totals = {{.what = Total::Sum, .column = 5}};
    l.summary.caption = QStringLiteral("Toplam :");
    l.footerFields = {
        {.label = QString(), .key = QStringLiteral("FIRMA")},
        {.label = QStringLiteral("Sayfa No : "), .what = HeaderField::Page, .align = Align::Center},
        {.label = QStringLiteral("Tarih : "), .what = HeaderField::PrintDate, .align = Align::Right},
    };
    ReportDocument doc(l);
    applyCompany(doc, true, true);
    // The company's name is stored as FIRMA because the key UNVANI is already used for the
    // student's school, which comes from a column of the same name in KART.
    doc.headerValues[QStringLiteral("FIRMA")] = dm->IBkoop.text(QStringLiteral("UNVANI"));

    const auto card = recordkit::fetchAll(QStringLiteral("SELECT * FROM KART WHERE SIRA = ?"), {cardId});
    // Without a card the student's values stay unset, while the debts are still looked up by the
    // same id.
    if (!card.empty()) {
        const QSqlRecord& k = card.front();
        // For these columns the header key is the column name itself, so one loop copies them.
        for (const char* c : {"CARIKODU", "UNVANI", "TCKIMLIKNO", "OZEL_KODU1", "DOGUMYERI", "EVCEP", "E_MAIL"})
            doc.headerValues[QString::fromLatin1(c)] = k.value(QString::fromLatin1(c)).toString();
        // Trimming removes the joining space when the first name or surname is empty.
        doc.headerValues[QStringLiteral("ADSOYAD")] = (k.value(QStringLiteral("ADI")).toString() + QLatin1Char(' ') +
                                                       k.value(QStringLiteral("SOYADI")).toString()).trimmed();
        doc.headerValues[QStringLiteral("TURTIPI")] =
            k.value(QStringLiteral("GRUBU")).toString() + QStringLiteral(" / ") + k.value(QStringLiteral("OZEL_KODU3")).toString();
        const QDate born = k.value(QStringLiteral("DOGUMTARIHI")).toDate();
        doc.headerValues[QStringLiteral("DOGUMTARIHI")] = born.isValid() ? born.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    // FIRST 1 in the inner select keeps one row per debt even if several types share a name, and a
    // debt without a matching type gets NULL there instead of dropping out. SIRA settles the order
    // of debts with the same date.
    for (const QSqlRecord& r : recordkit::fetchAll(
             QStringLiteral("SELECT O.ACIKLAMA, O.ISLEMTAR, O.TUR, O.ODEMETURU, "
                            "(SELECT FIRST 1 T.ACIKLAMA FROM TURTANIM T WHERE T.TURAD = O.ODEMETURU ORDER BY T.SIRA), "
                            "O.TUTAR, O.PARABIRIMI, O.ORAN, O.ISLEMTUR FROM BORC O WHERE O.KARTID = ? "
                            "ORDER BY O.ISLEMTAR, O.SIRA"),
             {cardId})) {
        // The values follow the order of the select, which is also that of the columns. They are
        // read by index, as the inner select has no name of its own. A NULL rate stays an empty
        // cell rather than a 0; a rate of 2,5 is shown as 2.
        doc.addRow({r.value(0), r.value(1).toDate(), r.value(2), r.value(3), r.value(4),
                    QVariant::fromValue(Money::fromVariant(r.value(5))), r.value(6),
                    r.value(7).isNull() ? QVariant() : QVariant(Money::fromVariant(r.value(7)).roundHalfEven()), r.value(8)});
    }
    return doc;
}

} // namespace accounts
