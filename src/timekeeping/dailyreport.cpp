#include "dailyreport.h"

#include "data/tdm.h"

#include <QLocale>
#include <QSqlQuery>

#include <exception>

namespace reportrun {

namespace {

// Rows written between two commits of a run.
constexpr int kCommitBatch = 1000;

QVariant timeOrNull(const QTime& t) { return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime)); }
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
QVariant nullInt() { return QVariant(QMetaType(QMetaType::Int)); }
QVariant nullDouble() { return QVariant(QMetaType(QMetaType::Double)); }

const char* const kDailyInsert =
    "INSERT INTO PERSONELRAPORLARI (SIRA, PERSIRA, PERPARMAKIZINO, PERADSOYAD, KURUM, DEPARTMAN, BOLUM, GRUBU, "
    "SERVISI, AYLIKMAASI, TARIH, VARDIYAADI, VGIRISSAATI, VCIKISSAATI, GIRISSAATI, CIKISSAATI, CSAAT, GDONUM, "
    "GECDK, ERKENDK, MESAIDK, DURUM, GECKALMATOLORANS, ERKENCIKMATOLERANS, MESAIKALMATOLERANS, SONGIRIS, "
    "SONCIKIS, DURUM2, OGLEGIRIS, OGLECIKIS, TOLERANS, MOLA, FARK, CIHAZ, GIRISCIHAZI, CIKISCIHAZI, "
    "PERSONELNO, VARDIYAMAAS, ISLEM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

void bindDailyRow(QSqlQuery& q, int sira, const Person& p, const QDate& day, const daycalc::DailyRow& r)
{
    const std::optional<daycalc::Pattern>& plan = r.plan;
    const QVariantList values{
        sira,
        p.sira,
        p.enrol,
        p.name,
        textOrNull(p.kurum),
        textOrNull(p.departman),
        textOrNull(p.bolum),
        textOrNull(p.grubu),
        textOrNull(p.servisi),
        r.monthlyWage ? QVariant(*r.monthlyWage) : nullDouble(),
        day,
        plan ? textOrNull(plan->name) : textOrNull({}),
        timeOrNull(plan ? plan->start : QTime()),
        timeOrNull(plan ? plan->end : QTime()),
        timeOrNull(r.entry.time),
        timeOrNull(r.exit.time),
        textOrNull(r.figures.workedText),
        timeOrNull(plan ? plan->dayTurn : QTime()),
        textOrNull(r.figures.lateText),
        textOrNull(r.figures.earlyText),
        textOrNull(r.figures.overtimeText),
        r.status,
        timeOrNull(plan ? plan->lateTolerance : QTime()),
        timeOrNull(plan ? plan->earlyTolerance : QTime()),
        timeOrNull(plan ? plan->overtimeTolerance : QTime()),
        timeOrNull(r.lastEntry),
        timeOrNull(r.exit.time),
        r.inside,
        timeOrNull(r.lunchReturn),
        timeOrNull(r.lunchLeave),
        timeOrNull(plan ? plan->dailyTolerance : QTime()),
        timeOrNull(plan ? plan->breakTotal : QTime()),
        r.figures.workedMinutes ? QVariant(*r.figures.workedMinutes) : nullInt(),
        textOrNull(r.entry.terminal),
        textOrNull(r.entry.terminal),
        textOrNull(r.exit.terminal),
        p.personnelNo.isNull() ? textOrNull({}) : QVariant(p.personnelNo.toString()),
        plan ? QVariant(plan->wage) : nullDouble(),
        textOrNull(p.status),
    };
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
}

QString reasonOf(const std::exception& e) { return QString::fromUtf8(e.what()).trimmed(); }

QString kindCondition(int kind)
{
    switch (kind) {
    case 2: return QStringLiteral(" AND GECDK IS NOT NULL AND GECDK <> ''");
    case 3: return QStringLiteral(" AND ERKENDK IS NOT NULL AND ERKENDK <> ''");
    case 4: return QStringLiteral(" AND MESAIDK IS NOT NULL AND MESAIDK <> ''");
    case 8: return QStringLiteral(" AND DURUM2 = ?");
    case 9: return QStringLiteral(" AND DURUM2 = ?");
    case 10: return QStringLiteral(" AND DURUM2 IS NOT NULL AND DURUM2 <> ''");
    case 11: return QStringLiteral(" AND DURUM = ?");
    default: return {};
    }
}

} // namespace

void clearReportTables(bool chart)
{
    dm->exec(QStringLiteral("DELETE FROM PERSONELRAPORLARI"));
    if (chart) dm->exec(QStringLiteral("DELETE FROM AYLIKCIZELGE"));
}

RunResult runDailyReport(const DailyRunOptions& options, const Progress& progress)
{
    RunResult result;
    if (!options.day.isValid()) {
        result.refused = QStringLiteral("Lütfen rapor tarihini giriniz.");
        return result;
    }
    clearReportTables(false);
    if (progress) progress(0);

    const std::vector<Person> persons = selectPersons(options.filter);
    DayInputs inputs;
    inputs.load(options.day, options.day, persons);

    QSqlQuery insert = dm->prepare(QString::fromLatin1(kDailyInsert));
    int sira = 0, sinceCommit = 0;
    for (size_t i = 0; i < persons.size(); ++i) {
        const Person& p = persons[i];
        try {
            const daycalc::DailyRow row =
                daycalc::dailyRow(inputs.movements(p.sira), inputs.context(p.sira, options.day), options.windows);
            bindDailyRow(insert, sira + 1, p, options.day, row);
            Tdm::execPrepared(insert);
            ++sira;
            ++result.rows;
            ++result.persons;
            if (++sinceCommit >= kCommitBatch) {
                // A prepared statement keeps the transaction it was prepared in: prepare again.
                insert = QSqlQuery();
                dm->commit();
                insert = dm->prepare(QString::fromLatin1(kDailyInsert));
                sinceCommit = 0;
            }
        } catch (const std::exception& e) {
            // One bad card must not stop the report: the person is left out and named.
            result.skipped.push_back({p.sira, p.name, p.enrol, reasonOf(e)});
        }
        if (progress) progress(int((i + 1) * 100 / persons.size()));
    }
    insert = QSqlQuery();
    dm->commit();
    return result;
}

RunResult BuildDailyReport(const QDate& day)
{
    DailyRunOptions o;
    o.day = day;
    o.windows = daycalc::emailWindows();
    return runDailyReport(o);
}

RunResult BuildDailyReport(const QString& dateText)
{
    QDate d = QLocale().toDate(dateText.trimmed(), QLocale::ShortFormat);
    if (!d.isValid()) d = QLocale::system().toDate(dateText.trimmed(), QLocale::ShortFormat);
    if (!d.isValid()) d = QDate::fromString(dateText.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) {
        RunResult r;
        r.refused = QStringLiteral("Geçersiz rapor tarihi: ") + dateText;
        return r;
    }
    return BuildDailyReport(d);
}

std::pair<QString, QVariantList> dailyReportQuery(const DailySelection& s)
{
    QString sql = QStringLiteral("SELECT * FROM PERSONELRAPORLARI WHERE 1 = 1");
    QVariantList params;
    if (s.enrolFrom && s.enrolTo) {
        sql += QStringLiteral(" AND PERPARMAKIZINO BETWEEN ? AND ?");
        params << *s.enrolFrom << *s.enrolTo;
    } else if (s.enrolFrom) {
        sql += QStringLiteral(" AND PERPARMAKIZINO = ?");
        params << *s.enrolFrom;
    }
    if (s.day.isValid()) {
        sql += QStringLiteral(" AND TARIH = ?");
        params << s.day;
    }
    const std::pair<const char*, const QString*> lists[] = {{"KURUM", &s.kurum}, {"DEPARTMAN", &s.departman},
                                                            {"BOLUM", &s.bolum}, {"GRUBU", &s.grubu},
                                                            {"SERVISI", &s.servisi}, {"CIHAZ", &s.terminal}};
    for (const auto& [column, value] : lists) {
        if (value->isEmpty()) continue;
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << *value;
    }
    if (s.status == QLatin1String("Izinli")) {
        // A day on leave holds the leave type's name as its status.
        sql += QStringLiteral(" AND DURUM NOT IN (?, ?)");
        params << QStringLiteral("Geldi") << QStringLiteral("Gelmedi");
    } else if (!s.status.isEmpty()) {
        sql += QStringLiteral(" AND DURUM = ?");
        params << s.status;
    }
    sql += kindCondition(s.kind);
    if (s.kind == 8) params << QStringLiteral("İçeride");
    if (s.kind == 9) params << QStringLiteral("Dışarıda");
    if (s.kind == 11) params << QStringLiteral("Gelmedi");
    if (s.kind == 6 || s.order == 0) sql += QStringLiteral(" ORDER BY PERPARMAKIZINO, TARIH, SIRA");
    else if (s.order == 1) sql += QStringLiteral(" ORDER BY PERADSOYAD, TARIH, SIRA");
    else sql += QStringLiteral(" ORDER BY TARIH, PERPARMAKIZINO, SIRA");
    return {sql, params};
}

std::pair<QString, QVariantList> dailyMovementQuery(const DailySelection& s)
{
    QString sql = QStringLiteral(
        "SELECT I.SIRAKOD, I.TARIH, I.ISLEMTIPI, I.GIRISTARIHI, I.GIRISSAATI, I.CIKISTARIHI, I.CIKISSAATI, I.SAAT, "
        "I.CIHAZ, I.KAPI, I.DURUM, I.PERSICIL, K.PARMAKIZINO, K.CARIKODU, K.ADI, K.SOYADI, K.KURUM, K.DEPARTMAN, "
        "K.BOLUM, K.GRUBU, K.SERVISI, K.CEPTEL, K.EVTEL "
        "FROM ISLEM I JOIN KART K ON K.SIRA = I.PERSIRA WHERE 1 = 1");
    QVariantList params;
    if (s.enrolFrom && s.enrolTo) {
        sql += QStringLiteral(" AND K.PARMAKIZINO BETWEEN ? AND ?");
        params << *s.enrolFrom << *s.enrolTo;
    } else if (s.enrolFrom) {
        sql += QStringLiteral(" AND K.PARMAKIZINO = ?");
        params << *s.enrolFrom;
    }
    if (s.day.isValid() && s.lastDay.isValid()) {
        sql += QStringLiteral(" AND I.TARIH BETWEEN ? AND ?");
        params << s.day << s.lastDay;
    } else if (s.day.isValid()) {
        sql += QStringLiteral(" AND I.TARIH = ?");
        params << s.day;
    }
    const std::pair<const char*, const QString*> lists[] = {{"K.KURUM", &s.kurum}, {"K.DEPARTMAN", &s.departman},
                                                            {"K.BOLUM", &s.bolum}, {"K.GRUBU", &s.grubu},
                                                            {"K.SERVISI", &s.servisi}, {"I.CIHAZ", &s.terminal}};
    for (const auto& [column, value] : lists) {
        if (value->isEmpty()) continue;
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << *value;
    }
    sql += QStringLiteral(" ORDER BY K.PARMAKIZINO, I.TARIH, I.SAAT");
    return {sql, params};
}

} // namespace reportrun
