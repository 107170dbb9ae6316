#include "bulkoperations.h"

#include "data/blockinserter.h"
#include "data/tdm.h"
#include "devices/passrules.h"

#include <QSqlQuery>
#include <QStringList>

namespace bulk {

namespace {
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant nullDate() { return QVariant(QMetaType(QMetaType::QDate)); }
QVariant nullTime() { return QVariant(QMetaType(QMetaType::QTime)); }
QVariant text(const QString& s) { return s.isEmpty() ? nullText() : QVariant(s); }
QVariant numberText(const QVariant& v) { return v.isNull() ? nullText() : QVariant(v.toString()); }
} // namespace

Condition condition(const Filter& f)
{
    Condition c;
    QStringList parts;
    const QString from = f.enrolFrom.trimmed(), to = f.enrolTo.trimmed();
    bool okFrom = true, okTo = true;
    const qlonglong a = from.isEmpty() ? 0 : from.toLongLong(&okFrom);
    const qlonglong b = to.isEmpty() ? 0 : to.toLongLong(&okTo);
    if (!okFrom || !okTo) {
        c.error = QStringLiteral("Kart/Parmak No bir tam sayı olmalıdır (\"%1\").").arg(okFrom ? to : from);
        return c;
    }
    if (!from.isEmpty() && !to.isEmpty()) {
        parts << QStringLiteral("PARMAKIZINO BETWEEN ? AND ?");
        c.params << a << b;
    }
    const std::pair<const char*, QString> lists[] = {{"KURUM", f.kurum},   {"DEPARTMAN", f.departman},
                                                     {"BOLUM", f.bolum},   {"GRUBU", f.grubu},
                                                     {"SERVISI", f.servisi}};
    for (const auto& [column, value] : lists) {
        if (value.trimmed().isEmpty()) continue;
        parts << QStringLiteral("%1 = ?").arg(QLatin1String(column));
        c.params << value;
    }
    c.where = parts.join(QStringLiteral(" AND "));
    return c;
}

std::vector<Card> selectCards(const Condition& c)
{
    QString sql = QStringLiteral("SELECT SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, CEPTEL, KURUM, DEPARTMAN, BOLUM, GRUBU,"
                                 " SERVISI FROM KART");
    if (!c.where.isEmpty()) sql += QStringLiteral(" WHERE ") + c.where;
    QSqlQuery q = dm->exec(sql, c.params);
    std::vector<Card> out;
    while (q.next()) {
        Card k;
        k.sira = q.value(0).toLongLong();
        k.enrolNo = q.value(1);
        k.number = q.value(2);
        k.firstName = q.value(3).toString();
        k.lastName = q.value(4).toString();
        k.mobile = q.value(5).toString();
        k.kurum = q.value(6).toString();
        k.departman = q.value(7).toString();
        k.bolum = q.value(8).toString();
        k.grubu = q.value(9).toString();
        k.servisi = q.value(10).toString();
        out.push_back(std::move(k));
    }
    return out;
}

Written writeMovements(const std::vector<Card>& cards, const QDate& date, const std::optional<QTime>& entryTime,
                       const std::optional<QTime>& exitTime)
{
    const int perCard = (entryTime ? 1 : 0) + (exitTime ? 1 : 0);
    Written w;
    if (cards.empty() || perCard == 0) return w;
    BlockInserter rows(QStringLiteral("ISLEM"),
                       {{QStringLiteral("SIRAKOD"), QStringLiteral("INTEGER")},
                        {QStringLiteral("CIHAZ"), QStringLiteral("VARCHAR(120)")},
                        {QStringLiteral("ISLEMAD"), QStringLiteral("VARCHAR(60)")},
                        {QStringLiteral("TARIH"), QStringLiteral("DATE")},
                        {QStringLiteral("ISLEMTIPI"), QStringLiteral("VARCHAR(20)")},
                        {QStringLiteral("GIRISTARIHI"), QStringLiteral("DATE")},
                        {QStringLiteral("GIRISSAATI"), QStringLiteral("TIME")},
                        {QStringLiteral("CIKISTARIHI"), QStringLiteral("DATE")},
                        {QStringLiteral("CIKISSAATI"), QStringLiteral("TIME")},
                        {QStringLiteral("DURUM"), QStringLiteral("VARCHAR(30)")},
                        {QStringLiteral("SAAT"), QStringLiteral("TIME")},
                        {QStringLiteral("PERSIRA"), QStringLiteral("INTEGER")},
                        {QStringLiteral("PERADSOYAD"), QStringLiteral("VARCHAR(170)")},
                        {QStringLiteral("PERCEPTEL"), QStringLiteral("VARCHAR(80)")},
                        {QStringLiteral("PERSONELNO"), QStringLiteral("VARCHAR(80)")},
                        {QStringLiteral("KURUMAD"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("DEPARTMAN"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("BOLUMU"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("GRUBU"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("PERPARMAKNO"), QStringLiteral("INTEGER")},
                        {QStringLiteral("SERVIS"), QStringLiteral("VARCHAR(100)")}},
                       kRowsPerBlock);
    qint64 key = dm->reserveRowNumbers(QStringLiteral("ISLEM"), QStringLiteral("SIRAKOD"), qint64(cards.size()) * perCard);
    for (const Card& c : cards) {
        const QVariantList person{c.sira,         c.fullName(),    text(c.mobile), numberText(c.number),
                                  text(c.kurum),  text(c.departman), text(c.bolum), text(c.grubu),
                                  c.enrolNo,      text(c.servisi)};
        if (entryTime)
            rows.add(QVariantList{key++, QStringLiteral("Manuel"), QStringLiteral("Personel Hareket"), date, passrules::kEntry, date,
                                  *entryTime, nullDate(), nullTime(), passrules::kCameText, *entryTime}
                     + person);
        if (exitTime)
            rows.add(QVariantList{key++, QStringLiteral("Manuel"), QStringLiteral("Personel Hareket"), date, passrules::kExit,
                                  nullDate(), nullTime(), date, *exitTime, passrules::kLeftText, *exitTime}
                     + person);
    }
    rows.flush();
    w.rows = int(cards.size()) * perCard;
    w.statements = rows.statementsRun();
    return w;
}

Written writeLeaves(const std::vector<Card>& cards, const QDate& first, const QDate& last, const QString& type,
                    const QString& note)
{
    Written w;
    if (cards.empty()) return w;
    BlockInserter rows(QStringLiteral("IZIN"),
                       {{QStringLiteral("SIRA"), QStringLiteral("INTEGER")},
                        {QStringLiteral("TARIHI"), QStringLiteral("DATE")},
                        {QStringLiteral("BASTAR"), QStringLiteral("DATE")},
                        {QStringLiteral("BITTAR"), QStringLiteral("DATE")},
                        {QStringLiteral("IZIN"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("ISLEMAD"), QStringLiteral("VARCHAR(40)")},
                        {QStringLiteral("ACIKLAMA"), QStringLiteral("VARCHAR(400)")},
                        {QStringLiteral("PERSONELSIRA"), QStringLiteral("INTEGER")},
                        {QStringLiteral("PERSONELNO"), QStringLiteral("VARCHAR(40)")},
                        {QStringLiteral("ADSOYAD"), QStringLiteral("VARCHAR(170)")}},
                       kRowsPerBlock);
    qint64 key = dm->reserveRowNumbers(QStringLiteral("IZIN"), QStringLiteral("SIRA"), qint64(cards.size()));
    for (const Card& c : cards)
        rows.add({key++, first, first, last, text(type), QStringLiteral("Personel İzinleri"), text(note), c.sira,
                  numberText(c.number), c.fullName()});
    rows.flush();
    w.rows = int(cards.size());
    w.statements = rows.statementsRun();
    return w;
}

Written writeMoneyItems(moneyitems::Kind kind, const std::vector<Card>& cards, const QDate& date, double amount,
                        const QString& payrollField, const QString& note)
{
    Written w;
    if (cards.empty()) return w;
    const QString table = moneyitems::tableName(kind);
    BlockInserter rows(table,
                       {{QStringLiteral("SIRA"), QStringLiteral("INTEGER")},
                        {QStringLiteral("ISLEMTIPI"), QStringLiteral("VARCHAR(40)")},
                        {QStringLiteral("TARIH"), QStringLiteral("DATE")},
                        {QStringLiteral("TUTAR"), QStringLiteral("NUMERIC(18,4)")},
                        {QStringLiteral("BORDROALANI"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("ACIKLAMA"), QStringLiteral("VARCHAR(200)")},
                        {QStringLiteral("PERSIRA"), QStringLiteral("INTEGER")},
                        {QStringLiteral("PERADSOYAD"), QStringLiteral("VARCHAR(170)")},
                        {QStringLiteral("PERKURUM"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("PERDEPARTMAN"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("PERBOLUM"), QStringLiteral("VARCHAR(100)")},
                        {QStringLiteral("PERGRUP"), QStringLiteral("VARCHAR(100)")}},
                       kRowsPerBlock);
    qint64 key = dm->reserveRowNumbers(table, QStringLiteral("SIRA"), qint64(cards.size()));
    for (const Card& c : cards)
        rows.add({key++, moneyitems::recordKind(kind), date, amount, text(payrollField), text(note), c.sira, c.fullName(),
                  text(c.kurum), text(c.departman), text(c.bolum), text(c.grubu)});
    rows.flush();
    w.rows = int(cards.size());
    w.statements = rows.statementsRun();
    return w;
}

int raiseSalaries(const Condition& c, Raise how, double value)
{
    QString sql = how == Raise::ByRate ? QStringLiteral("UPDATE KART SET AYLIKUCRET = AYLIKUCRET + AYLIKUCRET * (CAST(? AS DOUBLE PRECISION) / 100)")
                                       : QStringLiteral("UPDATE KART SET AYLIKUCRET = AYLIKUCRET + ?");
    if (!c.where.isEmpty()) sql += QStringLiteral(" WHERE ") + c.where;
    QVariantList params{value};
    params << c.params;
    QSqlQuery q = dm->exec(sql, params);
    return q.numRowsAffected();
}

} // namespace bulk
