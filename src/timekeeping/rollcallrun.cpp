#include "rollcallrun.h"

#include "data/tdm.h"

#include <QSet>
#include <QSqlQuery>

#include <unordered_map>
#include <vector>

namespace rollcall {

namespace {

constexpr int kRowsPerBlock = 12;

// The columns a run writes and their parameter types, in the order rowValues gives them.
QList<reportrun::BlockInserter::ColumnType> statusColumns()
{
    const char* const columns[][2] = {
        {"TARIH", "DATE"},           {"GELISSAAT", "TIME"},         {"ADI", "VARCHAR(170)"},
        {"CIKISSAAT", "TIME"},       {"DURUM", "VARCHAR(30)"},      {"GEC", "VARCHAR(20)"},
        {"GELMESIGERSAAT", "TIME"},  {"KURUM", "VARCHAR(100)"},     {"DEPARTMAN", "VARCHAR(100)"},
        {"BOLUMU", "VARCHAR(100)"},  {"GRUBU", "VARCHAR(100)"},     {"SERVISI", "VARCHAR(100)"},
        {"KAPI", "VARCHAR(80)"},     {"SICILNO", "VARCHAR(40)"},    {"MESAI", "VARCHAR(20)"},
        {"ERKEN", "VARCHAR(20)"},    {"MESAIDK", "VARCHAR(20)"},    {"ERKENDK", "VARCHAR(20)"},
        {"GECDK", "VARCHAR(20)"},    {"GITMESIGEREKEN", "VARCHAR(20)"}, {"ACIKLAMA3", "VARCHAR(30)"},
        {"PERSONELNO", "INTEGER"},
    };
    QList<reportrun::BlockInserter::ColumnType> out;
    for (const auto& c : columns) out.push_back({QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
    return out;
}

struct Card {
    int sira = 0;
    QVariant enrol;
    QString sicil, name;
    FixedTimes fixed;
    QString kurum, departman, bolum, grubu, servisi;
};

QString text(const QSqlQuery& q, int i) { return q.value(i).toString(); }

std::vector<Card> selectCards(const RunOptions& o)
{
    QString sql = QStringLiteral("SELECT SIRA, PARMAKIZINO, SICILNO, ADI, SOYADI, GIRISSAATI, CIKISSAATI, KURUM, "
                                 "DEPARTMAN, BOLUM, GRUBU, SERVISI FROM KART WHERE ISLEM = 'NORMAL'");
    QVariantList params;
    if (!o.personNo.isEmpty()) {
        sql += QStringLiteral(" AND CARIKODU = ?");
        params << o.personNo.toLongLong();
    }
    reportrun::appendEqualConditions(sql, params,
                                     {{"KURUM", &o.kurum}, {"DEPARTMAN", &o.departman}, {"BOLUM", &o.bolum},
                                      {"GRUBU", &o.grubu}, {"SERVISI", &o.servisi}});
    sql += QStringLiteral(" ORDER BY PARMAKIZINO, SIRA");
    QSqlQuery q = dm->exec(sql, params);
    std::vector<Card> cards;
    while (q.next()) {
        Card c;
        c.sira = q.value(0).toInt();
        c.enrol = q.value(1);
        c.sicil = text(q, 2);
        c.name = text(q, 3) + QLatin1Char(' ') + text(q, 4);
        c.fixed.entry = q.value(5).isNull() ? QTime() : q.value(5).toTime();
        c.fixed.exit = q.value(6).isNull() ? QTime() : q.value(6).toTime();
        c.kurum = text(q, 7);
        c.departman = text(q, 8);
        c.bolum = text(q, 9);
        c.grubu = text(q, 10);
        c.servisi = text(q, 11);
        cards.push_back(c);
    }
    return cards;
}

// Every movement of the day (of the chosen door) by person, in one read.
std::unordered_map<int, std::vector<Movement>> dayMovements(const RunOptions& o)
{
    QString sql = QStringLiteral("SELECT PERSIRA, ISLEMTIPI, GIRISSAATI, CIKISSAATI, KAPI FROM ISLEM WHERE 1 = 1");
    QVariantList params;
    if (o.day.isValid()) {
        sql += QStringLiteral(" AND TARIH = ?");
        params << o.day;
    }
    reportrun::appendEqualConditions(sql, params, {{"KAPI", &o.door}});
    QSqlQuery q = dm->exec(sql, params);
    std::unordered_map<int, std::vector<Movement>> out;
    const QString entry = QStringLiteral("Giriş");
    while (q.next()) {
        Movement m;
        m.entry = q.value(1).toString() == entry;
        m.entryTime = q.value(2).isNull() ? QTime() : q.value(2).toTime();
        m.exitTime = q.value(3).isNull() ? QTime() : q.value(3).toTime();
        m.door = q.value(4).toString();
        out[q.value(0).toInt()].push_back(m);
    }
    return out;
}

// The persons whose leave covers the day.
QSet<int> onLeave(const QDate& day)
{
    QSet<int> out;
    if (!day.isValid()) return out;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT PERSONELSIRA FROM IZIN WHERE BASTAR <= ? AND BITTAR >= ?"), {day, day});
    while (q.next()) out.insert(q.value(0).toInt());
    return out;
}

// The cards allowed through the chosen door.
QSet<int> doorPermissions(const QString& door)
{
    QSet<int> out;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT KARTID FROM KAPITANIM WHERE KAPIAD = ? AND SIRA <> 0"), {door});
    while (q.next()) out.insert(q.value(0).toInt());
    return out;
}

QVariant orNull(const QString& s) { return reportrun::textOrNull(s); }

QVariantList rowValues(const Card& c, const QDate& day, const StatusRow& r)
{
    return {
        day.isValid() ? QVariant(day) : QVariant(QMetaType(QMetaType::QDate)),
        r.gelis,
        c.name,
        r.cikis,
        r.durum,
        orNull(r.gec),
        reportrun::timeOrNull(c.fixed.entry),
        orNull(c.kurum),
        orNull(c.departman),
        orNull(c.bolum),
        orNull(c.grubu),
        orNull(c.servisi),
        orNull(r.kapi),
        orNull(c.sicil),
        orNull(r.mesai),
        orNull(r.erken),
        orNull(r.mesaidk),
        orNull(r.erkendk),
        orNull(r.gecdk),
        orNull(c.fixed.exit.isValid() ? c.fixed.exit.toString(QStringLiteral("HH:mm:ss")) : QString()),
        orNull(r.aciklama3),
        c.enrol.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(c.enrol.toInt()),
    };
}

} // namespace

bool parseWindow(const QString& from, const QString& to, Window* window)
{
    auto read = [](const QString& t, QTime* out) {
        const QString s = t.trimmed();
        if (s.isEmpty()) return true;
        for (const char* f : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
            const QTime v = QTime::fromString(s, QString::fromLatin1(f));
            if (v.isValid()) {
                *out = v;
                return true;
            }
        }
        return false;
    };
    QTime a(0, 0), b;
    if (!read(from, &a) || !read(to, &b)) return false;
    window->from = a;
    window->to = to.trimmed().isEmpty() ? std::nullopt : std::optional<QTime>(b);
    return true;
}

Settings settingsOfRow()
{
    if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
    Settings s;
    s.graceMinutes = dm->IBkoop.field(QStringLiteral("GECLG")).toInt();
    s.overtimeMinutes = dm->IBkoop.field(QStringLiteral("OPSIYONGUN")).toInt();
    s.correctionMinutes = reportrun::minuteCorrectionSetting();
    return s;
}

int runRollCall(const RunOptions& options, const reportrun::Progress& progress)
{
    dm->IBkoop.open();
    const Settings settings = settingsOfRow();
    // The old rows go in the same transaction as the new ones: a run that fails midway leaves
    // the last run's rows, never an emptied table.
    dm->exec(QStringLiteral("DELETE FROM PERSONELDURUM"));
    if (progress) progress(0);

    const std::vector<Card> cards = selectCards(options);
    const auto moves = dayMovements(options);
    const QSet<int> leave = onLeave(options.day);
    const bool byDoor = !options.door.isEmpty();
    const QSet<int> allowed = byDoor ? doorPermissions(options.door) : QSet<int>();

    reportrun::BlockInserter inserter(QStringLiteral("PERSONELDURUM"), statusColumns(), kRowsPerBlock);
    static const std::vector<Movement> none;
    int written = 0;
    const size_t step = std::max<size_t>(1, cards.size() / 20);
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& c = cards[i];
        const auto it = moves.find(c.sira);
        const DayTimes day = gatherDay(it == moves.end() ? none : it->second, options.window);
        const bool takesPart = !byDoor || allowed.contains(c.sira);
        for (const StatusRow& r : statusRows(c.fixed, day, leave.contains(c.sira), takesPart, options.door, settings)) {
            inserter.add(rowValues(c, options.day, r));
            ++written;
        }
        if (progress && (i + 1) % step == 0) progress(int((i + 1) * 100 / cards.size()));
    }
    inserter.flush();
    inserter.reset();
    dm->commit();
    if (progress) progress(100);
    return written;
}

ListFilter listFilterOf(const RunOptions& o, const QString& status, int order)
{
    ListFilter f;
    f.personNo = o.personNo;
    f.day = o.day;
    f.door = o.door;
    f.kurum = o.kurum;
    f.departman = o.departman;
    f.bolum = o.bolum;
    f.grubu = o.grubu;
    f.servisi = o.servisi;
    f.status = status;
    f.order = order;
    return f;
}

std::pair<QString, QVariantList> listQuery(List list, const ListFilter& f)
{
    QVariantList params;
    if (list == List::J) {
        QString sql = QStringLiteral(
            "SELECT SIRAKOD, PERSIRA, PERADSOYAD, BOLUMU, KURUMAD, DEPARTMAN, GRUBU, ISLEMAD, ISLEMTIPI, TARIH, "
            "GIRISSAATI, CIKISSAATI, DURUM FROM ISLEM WHERE 1 = 1");
        if (!f.personNo.isEmpty()) {
            sql += QStringLiteral(" AND PERSIRA IN (SELECT SIRA FROM KART WHERE CARIKODU = ?)");
            params << f.personNo.toLongLong();
        }
        if (f.day.isValid()) {
            sql += QStringLiteral(" AND TARIH = ?");
            params << f.day;
        }
        reportrun::appendEqualConditions(sql, params,
                                         {{"ISLEMTIPI", &f.status}, {"KURUMAD", &f.kurum}, {"DEPARTMAN", &f.departman},
                                          {"BOLUMU", &f.bolum}, {"GRUBU", &f.grubu}, {"SERVIS", &f.servisi},
                                          {"KAPI", &f.door}});
        sql += QStringLiteral(" ORDER BY PERSIRA, TARIH, GIRISSAATI, CIKISSAATI");
        return {sql, params};
    }

    QString sql = QStringLiteral("SELECT * FROM PERSONELDURUM WHERE 1 = 1");
    if (!f.personNo.isEmpty()) {
        sql += QStringLiteral(" AND PERSONELNO IN (SELECT PARMAKIZINO FROM KART WHERE CARIKODU = ?)");
        params << f.personNo.toLongLong();
    }
    if (f.day.isValid()) {
        sql += QStringLiteral(" AND TARIH = ?");
        params << f.day;
    }
    reportrun::appendEqualConditions(sql, params,
                                     {{"KAPI", &f.door}, {"KURUM", &f.kurum}, {"DEPARTMAN", &f.departman},
                                      {"BOLUMU", &f.bolum}, {"GRUBU", &f.grubu}, {"SERVISI", &f.servisi}});
    switch (list) {
    case List::A:
        sql += QStringLiteral(" AND DURUM IN (?, ?)");
        params << QStringLiteral("Yok") << QStringLiteral("Tam Gün Gelmedi");
        break;
    case List::B:
        sql += QStringLiteral(" AND GEC = ?");
        params << QStringLiteral("Geç Geldi");
        break;
    case List::D:
        sql += QStringLiteral(" AND DURUM = ?");
        params << QStringLiteral("Var");
        [[fallthrough]];
    default:
        // The status box narrows C, D and the lists after them.
        reportrun::appendEqualConditions(sql, params, {{"DURUM", &f.status}});
        break;
    }
    if (list == List::F) {
        sql += QStringLiteral(" AND MESAI = ?");
        params << QStringLiteral("Mesai Kaldı");
    }
    if (list == List::G) {
        sql += QStringLiteral(" AND ERKEN = ?");
        params << QStringLiteral("Erken Çıktı");
    }
    sql += f.order == 1 ? QStringLiteral(" ORDER BY ADI, SOYADI, PERSONELNO") : QStringLiteral(" ORDER BY PERSONELNO, ADI");
    return {sql, params};
}

QHash<QString, int> statusCounts()
{
    QHash<QString, int> out;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT DURUM, COUNT(*) FROM PERSONELDURUM GROUP BY DURUM"));
    while (q.next()) out.insert(q.value(0).toString(), q.value(1).toInt());
    return out;
}

} // namespace rollcall
