/*
 * Finds the rooms and beds that no row of KART claims and turns such rows into printable lists.
 * The queries compare names, not numbers, and narrow the result by the search text in SQL. The
 * document functions take finished rows instead of a search, so a caller prints just what it
 * passes in. They read the fields by column name, which ties them to the SELECT lists of the
 * queries.
 */
#include "accounts/vacancy.h"

#include "data/money.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"

namespace accounts {

std::vector<QSqlRecord> vacantRooms(const QString& search)
{
    // NOT EXISTS: a card without a room must not empty the list (as NOT IN with a NULL would).
    QString sql = QStringLiteral("SELECT O.ODAADI FROM ODATANIM O WHERE NOT EXISTS "
                                 "(SELECT 1 FROM KART K WHERE K.ODA = O.ODAADI)");
    QVariantList params;
    if (!search.isEmpty()) {
        // POSITION counts from 1 and gives 0 when the text is absent: "10" is found in "A10" at 2,
        // which keeps the room, while "B2" gives 0 and drops it. The condition and its parameter
        // are added together, so placeholders and values stay equal in number.
        sql += QStringLiteral(" AND POSITION(? IN O.ODAADI) > 0");
        params << search;
    }
    return recordkit::fetchAll(sql + QStringLiteral(" ORDER BY O.ODAADI"), params);
}

std::vector<QSqlRecord> vacantBeds(const QString& search)
{
    // Take a bed "1" in room A and another in room B. A card with ODA "A" and YATAK "1" removes
    // only the bed in A; with ODA empty or NULL it removes both.
    QString sql = QStringLiteral("SELECT Y.ODAADI, Y.YATAKADI, Y.FIYATI, Y.KDV, Y.ISKONTO, Y.TUTAR, Y.BIRIMI FROM YATAKTANIM Y "
                                 "WHERE NOT EXISTS (SELECT 1 FROM KART K WHERE K.YATAK = Y.YATAKADI "
                                 "AND (K.ODA IS NULL OR K.ODA = '' OR K.ODA = Y.ODAADI))");
    QVariantList params;
    if (!search.isEmpty()) {
        sql += QStringLiteral(" AND POSITION(? IN Y.YATAKADI) > 0");
        params << search;
    }
    return recordkit::fetchAll(sql + QStringLiteral(" ORDER BY Y.ODAADI, Y.YATAKADI"), params);
}

namespace {

// A NULL stays an empty QVariant and does not become a Money, so a bed without a price remains
// distinct from one priced at zero.
QVariant money(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant::fromValue(Money::fromVariant(v));
}

} // namespace

report::ReportDocument vacantBedsDocument(const std::vector<QSqlRecord>& beds)
{
    using namespace report;
    ReportLayout l;
    l.titleLines = {QStringLiteral("Boş Yataklar Listesi")};
    l.showLogo = true;
    // Cells are matched to columns by position, so this order must be that of the values in addRow
    // below. Bed comes before room here, although the query selects the room first.
    l.columns = {
        {.heading = QStringLiteral("Yatak Adı"), .width = 52, .wrap = true},
        {.heading = QStringLiteral("Oda Adı"), .width = 56, .wrap = true},
        {.heading = QStringLiteral("Fiyatı"), .width = 24, .align = Align::Right, .kind = ValueKind::Money},
        {.heading = QStringLiteral("Kdv"), .width = 14, .align = Align::Right, .kind = ValueKind::Money},
        {.heading = QStringLiteral("İskonto"), .width = 18, .align = Align::Right, .kind = ValueKind::Money},
        {.heading = QStringLiteral("Tutarı"), .width = 24, .align = Align::Right, .kind = ValueKind::Money},
    };
    // The count takes the place of %1, so 12 beds give "12 Adet Boş Yatak Var".
    l.summary.totals = {{.what = Total::Count, .sentence = QStringLiteral("%1 Adet Boş Yatak Var")}};
    ReportDocument doc(l);
    applyCompany(doc, true, true);
    for (const QSqlRecord& r : beds)
        doc.addRow({r.value(QStringLiteral("YATAKADI")), r.value(QStringLiteral("ODAADI")), money(r.value(QStringLiteral("FIYATI"))),
                    money(r.value(QStringLiteral("KDV"))), money(r.value(QStringLiteral("ISKONTO"))),
                    money(r.value(QStringLiteral("TUTAR")))});
    return doc;
}

// Built like the bed list but with a single column; the rows need to hold only ODAADI.
report::ReportDocument vacantRoomsDocument(const std::vector<QSqlRecord>& rooms)
{
    using namespace report;
    ReportLayout l;
    l.titleLines = {QStringLiteral("Boş Odalar Listesi")};
    l.showLogo = true;
    l.columns = {{.heading = QStringLiteral("Oda Adı"), .width = 120, .wrap = true}};
    l.summary.totals = {{.what = Total::Count, .sentence = QStringLiteral("%1 Adet Boş Oda Var")}};
    ReportDocument doc(l);
    applyCompany(doc, true, true);
    for (const QSqlRecord& r : rooms) doc.addRow({r.value(QStringLiteral("ODAADI"))});
    return doc;
}

} // namespace accounts
