#include "monthlyreport.h"

#include "data/tdm.h"
#include "timekeeping/timeutil.h"

#include <QSqlQuery>

#include <exception>

namespace reportrun {

namespace {

constexpr int kCommitBatch = 1000;
constexpr int kChartDays = 31;

QVariant timeOrNull(const QTime& t) { return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime)); }
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
QVariant doubleOrNull(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double)); }

const char* const kMonthlyInsert =
    "INSERT INTO PERSONELRAPORLARI (SIRA, PERSIRA, PERPARMAKIZINO, PERADSOYAD, KURUM, DEPARTMAN, BOLUM, GRUBU, "
    "SERVISI, AYLIKMAASI, TARIH, VARDIYAADI, VGIRISSAATI, VCIKISSAATI, GIRISSAATI, CIKISSAATI, CSAAT, "
    "MESAIUCRETI, GDONUM, GECDK, ERKENDK, MESAIDK, DURUM, GECKALMATOLORANS, ERKENCIKMATOLERANS, "
    "MESAIKALMATOLERANS, SAATMESAIUCRETI, TMESAIDK, FARK, VARDIYAMAAS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

QString chartInsertSql()
{
    QString cols = QStringLiteral("PERSIRA, PERPARMAKIZINO, PARADSOYAD");
    QString marks = QStringLiteral("?, ?, ?");
    for (int d = 1; d <= kChartDays; ++d) {
        cols += QStringLiteral(", GUN%1").arg(d);
        marks += QStringLiteral(", ?");
    }
    cols += QStringLiteral(", GELDI, GELMEDI, IZINLI");
    marks += QStringLiteral(", ?, ?, ?");
    return QStringLiteral("INSERT INTO AYLIKCIZELGE (%1) VALUES (%2)").arg(cols, marks);
}

QVariantList monthlyValues(int dayIndex, const Person& p, const QDate& day, const daycalc::MonthlyRow& r)
{
    const std::optional<daycalc::Pattern>& plan = r.plan;
    const daycalc::MonthlyFigures& f = r.figures;
    return {
        dayIndex,
        p.sira,
        p.enrol,
        p.name,
        textOrNull(p.kurum),
        textOrNull(p.departman),
        textOrNull(p.bolum),
        textOrNull(p.grubu),
        textOrNull(p.servisi),
        doubleOrNull(f.dayWage),
        day,
        r.shiftName,
        timeOrNull(plan ? plan->start : QTime()),
        timeOrNull(plan ? plan->end : QTime()),
        timeOrNull(r.entry.time),
        timeOrNull(r.exit.time),
        textOrNull(f.workedText),
        f.overtimePay,
        timeOrNull(plan ? plan->dayTurn : QTime()),
        textOrNull(f.lateText),
        textOrNull(f.earlyText),
        textOrNull(f.overtimeText),
        r.status,
        timeOrNull(plan ? plan->lateTolerance : QTime()),
        timeOrNull(plan ? plan->earlyTolerance : QTime()),
        timeOrNull(plan ? plan->overtimeTolerance : QTime()),
        f.overtimeRate,
        QStringLiteral("0"),
        f.workedMinutes ? QVariant(*f.workedMinutes) : QVariant(QMetaType(QMetaType::Int)),
        doubleOrNull(f.shiftWage),
    };
}

void run(QSqlQuery& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    Tdm::execPrepared(q);
}

} // namespace

QString monthlyRangeError(const QDate& first, const QDate& last)
{
    if (!first.isValid() || !last.isValid()) return QStringLiteral("Lütfen rapor tarihlerini boş geçmeyiniz.");
    if (last < first) return QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz.");
    return {};
}

RunResult runMonthlyReport(const MonthlyRunOptions& options, const Progress& progress)
{
    RunResult result;
    result.refused = monthlyRangeError(options.first, options.last);
    if (!result.refused.isEmpty()) return result;

    clearReportTables(true);
    if (progress) progress(0);
    const std::vector<Person> persons = selectPersons(options.filter);
    DayInputs inputs;
    inputs.load(options.first, options.last, persons);
    const QList<QDate> days = timeutil::daysOfRange(options.first, options.last);

    QSqlQuery rowInsert = dm->prepare(QString::fromLatin1(kMonthlyInsert));
    QSqlQuery chartInsert = dm->prepare(chartInsertSql());
    int sinceCommit = 0;
    for (size_t i = 0; i < persons.size(); ++i) {
        const Person& p = persons[i];
        int written = 0;
        try {
            // The whole person is computed first, then written.
            std::vector<QVariantList> rows;
            rows.reserve(size_t(days.size()));
            QVariantList chart{p.sira, p.enrol, p.name};
            daycalc::ChartCounts counts;
            for (int j = 0; j < days.size(); ++j) {
                const daycalc::MonthlyRow r =
                    daycalc::monthlyRow(inputs.movements(p.sira), inputs.context(p.sira, days[j]), options.entryWindow);
                counts.add(r);
                if (j < kChartDays) chart << r.mark;
                rows.push_back(monthlyValues(j + 1, p, days[j], r));
            }
            while (chart.size() < 3 + kChartDays) chart << QVariant(QMetaType(QMetaType::QString));
            chart << counts.came << counts.absent << counts.leave;
            for (const QVariantList& values : rows) {
                run(rowInsert, values);
                ++written;
            }
            run(chartInsert, chart);
            result.rows += written;
            ++result.persons;
            sinceCommit += written;
        } catch (const std::exception& e) {
            // The person is left out whole and named; the run goes on with the next person.
            if (written > 0) dm->exec(QStringLiteral("DELETE FROM PERSONELRAPORLARI WHERE PERSIRA = ?"), {p.sira});
            result.skipped.push_back({p.sira, p.name, p.enrol, QString::fromUtf8(e.what()).trimmed()});
        }
        if (sinceCommit >= kCommitBatch) {
            // A prepared statement keeps the transaction it was prepared in: prepare again.
            rowInsert = QSqlQuery();
            chartInsert = QSqlQuery();
            dm->commit();
            rowInsert = dm->prepare(QString::fromLatin1(kMonthlyInsert));
            chartInsert = dm->prepare(chartInsertSql());
            sinceCommit = 0;
        }
        if (progress) progress(int((i + 1) * 100 / persons.size()));
    }
    rowInsert = QSqlQuery();
    chartInsert = QSqlQuery();
    dm->commit();
    return result;
}

std::pair<QString, QVariantList> monthlyReportQuery(const MonthlySelection& s)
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
    const std::pair<const char*, const QString*> lists[] = {{"KURUM", &s.kurum}, {"DEPARTMAN", &s.departman},
                                                            {"BOLUM", &s.bolum}, {"GRUBU", &s.grubu},
                                                            {"SERVISI", &s.servisi}};
    for (const auto& [column, value] : lists) {
        if (value->isEmpty()) continue;
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << *value;
    }
    if (s.status == QLatin1String("Izinli")) {
        // A day on leave reads "İzinli - " and the leave type.
        sql += QStringLiteral(" AND DURUM STARTING WITH ?");
        params << QStringLiteral("İzinli - ");
    } else if (!s.status.isEmpty()) {
        sql += QStringLiteral(" AND DURUM = ?");
        params << s.status;
    }
    switch (s.kind) {
    case 2: sql += QStringLiteral(" AND GECDK IS NOT NULL AND GECDK <> ''"); break;
    case 3: sql += QStringLiteral(" AND ERKENDK IS NOT NULL AND ERKENDK <> ''"); break;
    case 4: sql += QStringLiteral(" AND MESAIDK IS NOT NULL AND MESAIDK <> ''"); break;
    case 11:
        sql += QStringLiteral(" AND DURUM = ?");
        params << QStringLiteral("Gelmedi");
        break;
    default: break;
    }
    const int order = (s.kind == 10 || s.kind == 12) ? 2 : s.order;
    if (order == 0) sql += QStringLiteral(" ORDER BY PERPARMAKIZINO, TARIH, PERSIRA");
    else if (order == 1) sql += QStringLiteral(" ORDER BY PERADSOYAD, TARIH, PERSIRA");
    else sql += QStringLiteral(" ORDER BY TARIH, PERPARMAKIZINO, PERSIRA");
    return {sql, params};
}

} // namespace reportrun
