/*
 * Describes the printable card lists in one table and derives both the query and the printed
 * document from it. A kind number selects the definition: listQuery turns the filter into a SELECT
 * with bound values, and the caller hands the fetched records to listDocument with the same kind.
 * The column sources in the table are field names of KART, looked up by name in each record. The
 * two functions also depend on each other through the row order, because listDocument starts a
 * group wherever the group value changes.
 */
#include "personnellists.h"

#include <QVariant>

using namespace report;

namespace personnellists {

namespace {

using K = ValueKind;

// The columns the lists share; the widths hold the headings in bold and the longest values met
// in practice (a card's organisation names run to some twenty capitals).
const ListColumn kRow{"Sıra No", nullptr, nullptr, 14, K::RowNumber};
const ListColumn kCard{"Kart/Parmak No", "PARMAKIZINO", nullptr, 27, K::Integer};
const ListColumn kPersNo{"Pers.No", "CARIKODU", nullptr, 17, K::Integer};
const ListColumn kSicil{"Sicil No", "SICILNO", nullptr, 27, K::Text};
// Two sources make one printed column; kinds 4 and 11 use kFirst and kLast instead to print the
// names apart.
const ListColumn kName{"Adı Soyadı", "ADI", "SOYADI", 46, K::Text};
const ListColumn kFirst{"Adı", "ADI", nullptr, 26, K::Text};
const ListColumn kLast{"Soyadı", "SOYADI", nullptr, 28, K::Text};
// The pointers are stored as they are, so heading and source must be string literals or otherwise
// outlive the definitions.
ListColumn text(const char* heading, const char* source, double width = 30) { return {heading, source, nullptr, width, K::Text}; }

// Shared by kinds 3 and 14, each of which holds its own copy.
const std::vector<ListColumn>& cardColumns()
{
    static const std::vector<ListColumn> c = {kRow, kCard, kPersNo, kName, text("Kurum Adı", "KURUM"), text("Departmanı", "DEPARTMAN"),
                                              text("Bölümü", "BOLUM"), text("Grubu", "GRUBU"), text("Servis", "SERVISI")};
    return c;
}

// Built at the first call and kept until the program ends. The grouped kinds, 7 to 11, leave their
// group column out of the printed columns, because its value stands in the group heading. A group
// column and its heading are either both set or both null.
const std::vector<ListDefinition>& definitions()
{
    static const std::vector<ListDefinition> d = {
        {3, "Personel Kart - Parmak No Listesi", nullptr, nullptr, cardColumns()},
        {4, "Personel Adres Listesi", nullptr, nullptr,
         {kRow, kCard, kFirst, kLast, {"Adresi", "ADRES", nullptr, 110, K::Text, true}, text("İlçe", "ILCE"), text("İl", "IL")}},
        {5, "Personel Telefon Listesi", nullptr, nullptr,
         {kRow, kCard, kPersNo, kName, text("Ev Telefonu", "EVTEL", 30), text("Cep Telefonu", "CEPTEL", 30),
          text("İş Telefonu", "ISTEL", 30)}},
        {6, "Personel E - Mail Listesi", nullptr, nullptr,
         {kRow, kCard, kPersNo, kName, text("Departmanı", "DEPARTMAN", 40), text("E-Mail", "EMAIL", 56)}},
        {7, "Kurum Personel Listesi", "KURUM", "Kurum Adı : ",
         {kRow, kCard, kSicil, kPersNo, kName, text("Departmanı", "DEPARTMAN"), text("Bölümü", "BOLUM"), text("Grubu", "GRUBU"),
          text("Servis", "SERVISI")}},
        {8, "Departman Personel Listesi", "DEPARTMAN", "Departman Adı : ",
         {kRow, kCard, kSicil, kPersNo, kName, text("Kurumu", "KURUM"), text("Bölümü", "BOLUM"), text("Grubu", "GRUBU"),
          text("Servis", "SERVISI")}},
        {9, "Bölüm Personel Listesi", "BOLUM", "Bölüm Adı : ",
         {kRow, kCard, kSicil, kPersNo, kName, text("Kurumu", "KURUM"), text("Departman", "DEPARTMAN"), text("Grubu", "GRUBU"),
          text("Servis", "SERVISI")}},
        {10, "Grup Personel Listesi", "GRUBU", "Grup Adı : ",
         {kRow, kCard, kSicil, kPersNo, kName, text("Kurumu", "KURUM"), text("Departman", "DEPARTMAN"), text("Bölümü", "BOLUM"),
          text("Servis", "SERVISI")}},
        {11, "Servis Personel Listesi", "SERVISI", "Servis Adı : ",
         {kRow, kCard, kSicil, kFirst, kLast, text("Kurumu", "KURUM"), text("Departman", "DEPARTMAN"), text("Grubu", "GRUBU"),
          text("Bölümü", "BOLUM")}},
        {12, "İŞE BAŞLAMA -İŞDEN AYRILMA LİSTESİ", nullptr, nullptr,
         {kRow, kCard, kSicil, kPersNo, kName, text("Kurumu", "KURUM"), text("Departman", "DEPARTMAN"),
          {"İşe Başlama", "BASTAR", nullptr, 24, K::Date}, {"İşden Ayrılma", "BITTAR", nullptr, 24, K::Date}}},
        {13, "PERSONEL MAAŞ LİSTESİ", nullptr, nullptr,
         {kRow, kCard, kSicil, kPersNo, kName, text("Kurumu", "KURUM"), text("Departman", "DEPARTMAN"), text("Bölüm", "BOLUM"),
          {"Aylık Maaş", "AYLIKUCRET", nullptr, 28, K::Money}}},
        {14, "Personel Listesi", nullptr, nullptr, cardColumns()},
        {15, "Personel Detay Listesi", nullptr, nullptr,
         {kRow, kCard, kPersNo, kName, text("Görevi", "GRUBU"), text("Departmanı", "DEPARTMAN"), text("Bölümü", "BOLUM"),
          text("Cep Tel", "CEPTEL"), text("E-Mail", "EMAIL", 52)}},
    };
    return d;
}

// Titles and headings hold Turkish letters and need UTF-8 decoding; the column names are plain
// ASCII, which is why they go through QLatin1String elsewhere.
QString u(const char* s) { return QString::fromUtf8(s); }

} // namespace

// The pointer refers into the static table and stays valid, so callers neither free nor copy it.
const ListDefinition* listDefinition(int kind)
{
    for (const ListDefinition& d : definitions())
        if (d.kind == kind) return &d;
    return nullptr;
}

// The position of a text is the value of ListFilter::sort, so its order must match the orders
// array in listQuery.
const QStringList& sortChoices()
{
    static const QStringList c = {
        QStringLiteral("Kart/Parmak No' ya Göre Sirala"), QStringLiteral("Adi Soyadina Göre Sirala"),
        QStringLiteral("Kurumuna Göre Sirala"),           QStringLiteral("Departmanina Göre Sirala"),
        QStringLiteral("Bölümüne Göre Sirala"),           QStringLiteral("Grubuna Göre Sirala"),
        QStringLiteral("Servisine Göre Sirala"),          QStringLiteral("Personel Numarasına Göre Sirala"),
        QString()};
    return c;
}

std::optional<std::pair<QString, QVariantList>> listQuery(int kind, const ListFilter& f)
{
    // The condition that is always true lets each filter below append its own AND part. The
    // placeholders are positional: a part and its values must be added together and in the same
    // order.
    QString sql = QStringLiteral("SELECT * FROM KART WHERE 1 = 1");
    QVariantList params;
    if (!f.enrolFrom.trimmed().isEmpty() && !f.enrolTo.trimmed().isEmpty()) {
        bool ok1 = false, ok2 = false;
        // The texts are bound as numbers, not as typed: " 100 " and "250" select cards 100 to 250
        // inclusive, while "12a" ends the whole query with nullopt.
        const qint64 from = f.enrolFrom.trimmed().toLongLong(&ok1), to = f.enrolTo.trimmed().toLongLong(&ok2);
        if (!ok1 || !ok2) return std::nullopt;
        sql += QStringLiteral(" AND PARMAKIZINO BETWEEN ? AND ?");
        params << from << to;
    } else {
        // A single box is ignored, but must still hold a number.
        for (const QString* e : {&f.enrolFrom, &f.enrolTo}) {
            // Starts as true so that an empty box passes.
            bool ok = true;
            if (!e->trimmed().isEmpty()) e->trimmed().toLongLong(&ok);
            if (!ok) return std::nullopt;
        }
    }
    // The column names put into the SQL come from fixed tables like this one; what the user typed
    // is only ever bound as a parameter.
    const std::pair<const char*, std::pair<const QString*, const QString*>> texts[] = {
        {"ADI", {&f.firstNameFrom, &f.firstNameTo}}, {"SOYADI", {&f.lastNameFrom, &f.lastNameTo}}};
    for (const auto& [column, ends] : texts) {
        // With one end missing the range is skipped, not treated as open.
        if (ends.first->isEmpty() || ends.second->isEmpty()) continue;
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(QLatin1String(column));
        params << *ends.first << *ends.second;
    }
    const std::pair<const char*, const QString*> lists[] = {
        {"KURUM", &f.kurum}, {"DEPARTMAN", &f.departman}, {"BOLUM", &f.bolum}, {"GRUBU", &f.grubu}, {"SERVISI", &f.servisi}};
    for (const auto& [column, value] : lists) {
        if (value->isEmpty()) continue;
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << *value;
    }
    const std::pair<const char*, std::pair<const QDate*, const QDate*>> dates[] = {
        {"BASTAR", {&f.startFrom, &f.startTo}}, {"BITTAR", {&f.leaveFrom, &f.leaveTo}}};
    for (const auto& [column, ends] : dates) {
        // An invalid date stands for an empty box. Once a range applies, cards with a null in that
        // column drop out, since BETWEEN is not true for null.
        if (!ends.first->isValid() || !ends.second->isValid()) continue;
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(QLatin1String(column));
        params << *ends.first << *ends.second;
    }
    if (!f.status.isEmpty()) {
        sql += QStringLiteral(" AND ISLEM = ?");
        params << f.status;
    }
    const ListDefinition* d = listDefinition(kind);
    // The group column must lead the order, because listDocument compares a row only with the one
    // before it; rows in another order would print the same heading several times. An unknown kind
    // has no definition and follows the chosen sort.
    if (d && d->groupColumn) {
        sql += QStringLiteral(" ORDER BY %1, PARMAKIZINO").arg(QLatin1String(d->groupColumn));
    } else {
        // One entry for each of the first eight texts of sortChoices. Except for the name order,
        // the card number settles the order of equal values.
        static const char* const orders[] = {"PARMAKIZINO", "ADI, SOYADI", "KURUM, PARMAKIZINO", "DEPARTMAN, PARMAKIZINO",
                                             "BOLUM, PARMAKIZINO", "GRUBU, PARMAKIZINO", "SERVISI, PARMAKIZINO",
                                             "CARIKODU, PARMAKIZINO"};
        // The range check protects the array access and also lets index 8, the empty choice, pass
        // without an ORDER BY.
        if (f.sort >= 0 && f.sort < 8) sql += QStringLiteral(" ORDER BY ") + QLatin1String(orders[f.sort]);
    }
    return std::make_pair(sql, params);
}

ReportDocument listDocument(int kind, const std::vector<QSqlRecord>& cards)
{
    const ListDefinition* d = listDefinition(kind);
    ReportLayout l;
    // An unknown kind gives a document with an empty layout, and the cards are ignored.
    if (!d) return ReportDocument(l);
    double width = 0;
    for (const ListColumn& c : d->columns) width += c.width;
    // The column widths decide the orientation. Kind 5, the narrowest list, adds up to 14 + 27 +
    // 17 + 46 + 3 x 30 = 194 and so is landscape too.
    l.landscape = width > 190;
    l.titleLines = {u(d->title)};
    l.headerFields << HeaderField{QStringLiteral("Tarih : "), HeaderField::PrintDate, {}, 0, Align::Right};
    for (const ListColumn& c : d->columns) {
        Column col;
        col.heading = u(c.heading);
        col.width = c.width;
        col.kind = c.kind;
        col.wrap = c.wrap;
        col.align = (c.kind == K::Integer || c.kind == K::Money || c.kind == K::RowNumber) ? Align::Right : Align::Left;
        // Set after the line above, which would leave dates on the left.
        if (c.kind == K::Date) col.align = Align::Center;
        l.columns << col;
    }
    if (d->groupColumn) {
        l.grouped = true;
        // One field here answers to the one value that beginGroup receives for each group.
        l.group.fields = {GroupField{u(d->groupHeading), 0, 0}};
        l.group.gridColumns = 1;
    }
    ReportDocument doc(l);
    QVariant group;
    // Needed because group starts out empty: if the first card had no group value, the comparison
    // alone would see no change and open no group.
    bool first = true;
    for (const QSqlRecord& r : cards) {
        if (d->groupColumn) {
            const QVariant g = r.value(QLatin1String(d->groupColumn));
            // Compared as text, so a null and an empty value fall into the same group. Rows with
            // A, A, B open two groups.
            if (first || g.toString() != group.toString()) doc.beginGroup({g});
            group = g;
            first = false;
        }
        QVariantList values;
        for (const ListColumn& c : d->columns) {
            if (!c.source) {
                // The row number has no card column, but an empty value must hold its place, or
                // the following values would move one heading to the left.
                values << QVariant();
            } else if (c.source2) {
                // Trimming removes the joining blank when one of the two parts is missing.
                values << (r.value(QLatin1String(c.source)).toString() + QLatin1Char(' ') + r.value(QLatin1String(c.source2)).toString()).trimmed();
            } else {
                values << r.value(QLatin1String(c.source));
            }
        }
        doc.addRow(values);
    }
    // Counts the cards, not the groups; an empty selection prints 0.
    doc.summaryLines << QStringLiteral("%1 Adet İşlem").arg(cards.size());
    return doc;
}

} // namespace personnellists
