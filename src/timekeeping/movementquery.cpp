/*
 * Builds the queries over the ISLEM table and lays out their rows as two printable reports.
 * movementQuery turns a filter into a KeyedQuery, which wholeStatement can join into one plain
 * SELECT; movementList prints rows that have the columns of gridColumns. personMovementQuery and
 * personMovementReport form a second pair, joined to KART and grouped by person, where the report
 * relies on the query's ordering. Filter values travel as bound parameters, kept in the order of
 * their question marks.
 */
#include "movementquery.h"

#include "timekeeping/tfrmperharrapor_layouts.h"

using namespace report;
using dailylayouts::makeColumn;
using dailylayouts::wrapped;

namespace movementquery {

// The position of a text is the number orderColumns expects. The empty fifth choice has index 4
// and falls to its default, SIRAKOD alone.
const QStringList& orderChoices()
{
    static const QStringList c = {QStringLiteral("Islem Tarihine Göre"), QStringLiteral("Personel No'ya Göre Sirala"),
                                  QStringLiteral("Ad Soyad 'a Göre Sirala"), QStringLiteral("Grubuna Göre Sirala"), QString()};
    return c;
}

// Each ordering ends in SIRAKOD, which settles the sequence of rows that agree in the columns
// before it. The columns named here also occur in gridColumns, so a fetched row carries its own
// sort values.
QStringList orderColumns(int order)
{
    switch (order) {
    case 0: return {QStringLiteral("TARIH"), QStringLiteral("SIRAKOD")};
    case 1: return {QStringLiteral("PERSIRA"), QStringLiteral("TARIH"), QStringLiteral("SIRAKOD")};
    case 2: return {QStringLiteral("PERADSOYAD"), QStringLiteral("PERSIRA"), QStringLiteral("TARIH"), QStringLiteral("ISLEMTIPI"),
                    QStringLiteral("SIRAKOD")};
    case 3: return {QStringLiteral("GRUBU"), QStringLiteral("PERSIRA"), QStringLiteral("TARIH"), QStringLiteral("SIRAKOD")};
    default: return {QStringLiteral("SIRAKOD")};
    }
}

// These are the selected columns and also the positions in a fetched row. PERSIRA stands last
// because gridCaptions has no text for it: thirteen captions serve the first thirteen columns.
const QStringList& gridColumns()
{
    static const QStringList c = {QStringLiteral("SIRAKOD"),     QStringLiteral("TARIH"),      QStringLiteral("ISLEMTIPI"),
                                  QStringLiteral("PERADSOYAD"),  QStringLiteral("PERCEPTEL"),  QStringLiteral("KURUMAD"),
                                  QStringLiteral("DEPARTMAN"),   QStringLiteral("BOLUMU"),     QStringLiteral("GRUBU"),
                                  QStringLiteral("GIRISTARIHI"), QStringLiteral("GIRISSAATI"), QStringLiteral("CIKISTARIHI"),
                                  QStringLiteral("CIKISSAATI"),  QStringLiteral("PERSIRA")};
    return c;
}

// Matched to gridColumns by position, so a caption inserted in the middle needs its column at the
// same place.
const QStringList& gridCaptions()
{
    static const QStringList c = {QStringLiteral("Sira"),         QStringLiteral("Islem Tarihi"), QStringLiteral("Islem Tipi"),
                                  QStringLiteral("Ad Soyad"),     QStringLiteral("Cep Tel"),      QStringLiteral("Kurum Ad"),
                                  QStringLiteral("Departman"),    QStringLiteral("Bölüm Ad"),     QStringLiteral("Grubu"),
                                  QStringLiteral("Giris Tarihi"), QStringLiteral("Giris Saati"),  QStringLiteral("Çikis Tarihi"),
                                  QStringLiteral("Çikis Saati")};
    return c;
}

std::optional<keyset::KeyedQuery> movementQuery(const QueryFilter& f)
{
    keyset::KeyedQuery q;
    q.table = QStringLiteral("ISLEM");
    q.columns = gridColumns();
    q.order = orderColumns(f.order);
    QStringList where;
    // Condition and values are added in one step, which keeps the parameters in the order of the
    // question marks once the conditions are joined.
    auto add = [&](const QString& condition, const QVariantList& values) {
        where << condition;
        q.params << values;
    };
    const QString from = f.persiraFrom.trimmed(), to = f.persiraTo.trimmed();
    // An empty end is allowed, but text that is not a whole number yields no query at all, even if
    // the other end is empty: "12" and "abc" return nullopt.
    for (const QString& t : {from, to}) {
        bool ok = true;
        if (!t.isEmpty()) t.toLongLong(&ok);
        if (!ok) return std::nullopt;
    }
    // A range needs both ends; with one of them empty no condition is added and persons are not
    // restricted.
    if (!from.isEmpty() && !to.isEmpty()) add(QStringLiteral("PERSIRA BETWEEN ? AND ?"), {from.toLongLong(), to.toLongLong()});
    // Midnight stands for "not given" in the entry and exit ranges, so 00:00 to 12:00 adds no
    // condition.
    const QTime unset(0, 0);
    if (f.entryFrom.isValid() && f.entryTo.isValid() && f.entryFrom != unset && f.entryTo != unset)
        add(QStringLiteral("GIRISSAATI BETWEEN ? AND ?"), {f.entryFrom, f.entryTo});
    if (f.exitFrom.isValid() && f.exitTo.isValid() && f.exitFrom != unset && f.exitTo != unset)
        add(QStringLiteral("CIKISSAATI BETWEEN ? AND ?"), {f.exitFrom, f.exitTo});
    if (f.dateFrom.isValid() && f.dateTo.isValid()) add(QStringLiteral("TARIH BETWEEN ? AND ?"), {f.dateFrom, f.dateTo});
    // With patterns on, the text is bound as it stands. Wildcards such as % have to be in it
    // already, otherwise LIKE matches the exact text.
    const QString op = f.patterns ? QStringLiteral(" LIKE ?") : QStringLiteral(" = ?");
    if (!f.name.isEmpty()) add(QStringLiteral("PERADSOYAD") + op, {f.name});
    if (!f.phone.isEmpty()) add(QStringLiteral("PERCEPTEL") + op, {f.phone});
    // Column names come from this fixed table and the user's choices are bound as values, so no
    // filter text becomes part of the SQL.
    const std::pair<const char*, const QString*> equal[] = {
        {"ISLEMTIPI", &f.kind}, {"KURUMAD", &f.kurum}, {"DEPARTMAN", &f.departman}, {"BOLUMU", &f.bolum}, {"GRUBU", &f.grubu}};
    for (const auto& [column, value] : equal)
        if (!value->isEmpty()) add(QLatin1String(column) + QStringLiteral(" = ?"), {*value});
    q.where = where.join(QStringLiteral(" AND "));
    return q;
}

std::pair<QString, QVariantList> wholeStatement(const keyset::KeyedQuery& q)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(q.columns.join(QStringLiteral(", ")), q.table);
    // A filter without conditions leaves where empty, and the keyword has to go with it or the
    // statement would not parse.
    if (!q.where.isEmpty()) sql += QStringLiteral(" WHERE ") + q.where;
    sql += QStringLiteral(" ORDER BY ") + q.order.join(QStringLiteral(", "));
    return {sql, q.params};
}

ReportDocument movementList(const std::vector<QVariantList>& rows)
{
    ReportLayout l;
    l.landscape = true;
    l.fontSize = 7;
    l.titleLines = {QStringLiteral("PERSONEL İŞLEM LİSTESİ")};
    // Ten columns, filled by position in addRow below. The row number column receives an empty
    // value there.
    l.columns << makeColumn(QStringLiteral("Sıra"), 11, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("İşlem Tarihi"), 22, ValueKind::Date, {}, Align::Center)
              << makeColumn(QStringLiteral("Personel No"), 20, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 48) << makeColumn(QStringLiteral("Kurumu"), 32)
              << makeColumn(QStringLiteral("Departmanı"), 32) << makeColumn(QStringLiteral("Bölümü"), 30)
              << makeColumn(QStringLiteral("Grubu"), 26);
    Column in = makeColumn(QStringLiteral("Giriş Saati"), 20, ValueKind::Time, {}, Align::Center);
    Column out = makeColumn(QStringLiteral("Çıkış Saati"), 20, ValueKind::Time, {}, Align::Center);
    in.pattern = out.pattern = QStringLiteral("hh:mm:ss");
    l.columns << in << out;
    ReportDocument doc(l);
    const QStringList& c = gridColumns();
    // Finds a value by column name, so a reordered gridColumns does no harm here. A name missing
    // from the list gives index -1, for which value returns an invalid QVariant and not an error.
    auto at = [&](const QVariantList& r, const char* column) { return r.value(int(c.indexOf(QLatin1String(column)))); };
    for (const QVariantList& r : rows)
        doc.addRow({{}, at(r, "TARIH"), at(r, "PERSIRA"), at(r, "PERADSOYAD"), at(r, "KURUMAD"), at(r, "DEPARTMAN"), at(r, "BOLUMU"),
                    at(r, "GRUBU"), at(r, "GIRISSAATI"), at(r, "CIKISSAATI")});
    doc.summaryLines << QStringLiteral("Kayıt Sayısı : %1").arg(rows.size());
    return doc;
}

std::pair<QString, QVariantList> personMovementQuery(const QDate& from, const QDate& to, const QTime& timeFrom,
                                                     const QTime& timeTo, const QString& cardId)
{
    // The inner join drops movements whose PERSIRA has no card. KART supplies the names, the enrol
    // number and KURUM; the section, group and service come from the movement itself.
    QString sql = QStringLiteral(
        "SELECT I.PERSIRA, I.TARIH, I.SAAT, I.ISLEMTIPI, I.KAPI, I.CIHAZ, I.DURUM, I.BOLUMU, I.GRUBU, I.SERVIS, "
        "K.PARMAKIZINO, K.ADI, K.SOYADI, K.KURUM FROM ISLEM I JOIN KART K ON K.SIRA = I.PERSIRA WHERE 1 = 1");
    QVariantList params;
    if (from.isValid() && to.isValid()) {
        sql += QStringLiteral(" AND I.TARIH BETWEEN ? AND ?");
        params << from << to;
    }
    // Unlike in movementQuery, midnight is a real limit here: 00:00 to 12:00 selects the morning.
    if (timeFrom.isValid() && timeTo.isValid()) {
        sql += QStringLiteral(" AND I.SAAT BETWEEN ? AND ?");
        params << timeFrom << timeTo;
    }
    if (!cardId.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND K.SIRA = ?");
        params << cardId.trimmed().toLongLong();
    }
    // By person first, so that each person's movements stand under one heading.
    sql += QStringLiteral(" ORDER BY I.PERSIRA, I.TARIH, I.SAAT, I.SIRAKOD");
    return {sql, params};
}

ReportDocument personMovementReport(const std::vector<QSqlRecord>& rows)
{
    ReportLayout l;
    l.titleLines = {QStringLiteral("KİŞİ HAREKET"), QStringLiteral("RAPORU")};
    l.columns << makeColumn(QStringLiteral("Sıra"), 12, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("İşlem Tarihi"), 22, ValueKind::Date, {}, Align::Center);
    Column time = makeColumn(QStringLiteral("İşlem Saati"), 20, ValueKind::Time, {}, Align::Center);
    time.pattern = QStringLiteral("hh:mm:ss");
    l.columns << time << makeColumn(QStringLiteral("İşlem Tipi"), 20) << wrapped(makeColumn(QStringLiteral("Kapı Adı"), 30))
              << wrapped(makeColumn(QStringLiteral("Cihaz Adı"), 34)) << makeColumn(QStringLiteral("Durumu"), 52);
    l.grouped = true;
    // Two fields to a line, so that a long name or organisation stays whole.
    l.group.gridColumns = 2;
    // The numbers place a field by line and position within the line. The sequence must match the
    // six values given to beginGroup.
    l.group.fields = {GroupField{QStringLiteral("Kişi No : "), 0, 0},  GroupField{QStringLiteral("Adı Soyadı : "), 0, 1},
                      GroupField{QStringLiteral("Bölümü : "), 1, 0},   GroupField{QStringLiteral("Kurumu : "), 1, 1},
                      GroupField{QStringLiteral("Grubu : "), 2, 0},    GroupField{QStringLiteral("Servisi : "), 2, 1}};
    ReportDocument doc(l);
    QVariant person;
    for (const QSqlRecord& r : rows) {
        const QVariant p = r.value(QStringLiteral("PERSIRA"));
        // An invalid person marks the start, so the first row opens a group. Later a change of
        // PERSIRA does, which is why rows must arrive sorted by person: the sequence 7, 9, 7 would
        // print the heading of 7 twice.
        if (!person.isValid() || p != person) {
            // The heading is taken from the person's first row. If a later movement carries
            // another section or group, the heading does not show it.
            doc.beginGroup({r.value(QStringLiteral("PARMAKIZINO")),
                            (r.value(QStringLiteral("ADI")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("SOYADI")).toString()).trimmed(),
                            r.value(QStringLiteral("BOLUMU")), r.value(QStringLiteral("KURUM")), r.value(QStringLiteral("GRUBU")),
                            r.value(QStringLiteral("SERVIS"))});
            person = p;
        }
        doc.addRow({{}, r.value(QStringLiteral("TARIH")), r.value(QStringLiteral("SAAT")), r.value(QStringLiteral("ISLEMTIPI")),
                    r.value(QStringLiteral("KAPI")), r.value(QStringLiteral("CIHAZ")), r.value(QStringLiteral("DURUM"))});
    }
    doc.summaryLines << QStringLiteral("Kayıt  Sayısı : %1").arg(rows.size());
    return doc;
}

} // namespace movementquery
