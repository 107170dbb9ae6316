#include "monthlyreport.h"

#include "data/tdm.h"
#include "timekeeping/timeutil.h"

#include <QSqlQuery>

#include <algorithm>
#include <exception>

namespace reportrun {

namespace {

constexpr int kCommitBatch = 2000;
// Persons written under one savepoint, and rows in one EXECUTE BLOCK.
constexpr size_t kChunk = 32;
constexpr int kRowsPerBlock = 8;
constexpr int kChartDays = 31;

QVariant timeOrNull(const QTime& t) { return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime)); }
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
QVariant doubleOrNull(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double)); }

QList<BlockInserter::ColumnType> monthlyColumns()
{
    const char* const columns[][2] = {
        {"SIRA", "INTEGER"}, {"PERSIRA", "INTEGER"}, {"PERPARMAKIZINO", "INTEGER"}, {"PERADSOYAD", "VARCHAR(170)"},
        {"KURUM", "VARCHAR(100)"}, {"DEPARTMAN", "VARCHAR(100)"}, {"BOLUM", "VARCHAR(100)"}, {"GRUBU", "VARCHAR(100)"},
        {"SERVISI", "VARCHAR(100)"}, {"AYLIKMAASI", "NUMERIC(18,4)"}, {"TARIH", "DATE"}, {"VARDIYAADI", "VARCHAR(100)"},
        {"VGIRISSAATI", "TIME"}, {"VCIKISSAATI", "TIME"}, {"GIRISSAATI", "TIME"}, {"CIKISSAATI", "TIME"},
        {"CSAAT", "VARCHAR(20)"}, {"MESAIUCRETI", "NUMERIC(18,4)"}, {"GDONUM", "TIME"}, {"GECDK", "VARCHAR(20)"},
        {"ERKENDK", "VARCHAR(20)"}, {"MESAIDK", "VARCHAR(20)"}, {"DURUM", "VARCHAR(120)"}, {"GECKALMATOLORANS", "TIME"},
        {"ERKENCIKMATOLERANS", "TIME"}, {"MESAIKALMATOLERANS", "TIME"}, {"SAATMESAIUCRETI", "NUMERIC(18,4)"},
        {"TMESAIDK", "VARCHAR(20)"}, {"FARK", "INTEGER"}, {"VARDIYAMAAS", "NUMERIC(18,4)"},
    };
    QList<BlockInserter::ColumnType> out;
    for (const auto& c : columns) out.push_back({QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
    return out;
}

QList<BlockInserter::ColumnType> chartColumns()
{
    QList<BlockInserter::ColumnType> out{{QStringLiteral("PERSIRA"), QStringLiteral("INTEGER")},
                                         {QStringLiteral("PERPARMAKIZINO"), QStringLiteral("INTEGER")},
                                         {QStringLiteral("PARADSOYAD"), QStringLiteral("VARCHAR(170)")}};
    for (int d = 1; d <= kChartDays; ++d) out.push_back({QStringLiteral("GUN%1").arg(d), QStringLiteral("VARCHAR(10)")});
    for (const char* c : {"GELDI", "GELMEDI", "IZINLI"}) out.push_back({QString::fromLatin1(c), QStringLiteral("INTEGER")});
    return out;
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

// One person's rows and chart row, computed before anything is written.
struct PendingPerson {
    const Person* person;
    std::vector<QVariantList> rows;
    QVariantList chart;
};

void writePerson(BlockInserter& rows, BlockInserter& chart, const PendingPerson& w)
{
    for (const QVariantList& values : w.rows) rows.add(values);
    chart.add(w.chart);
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

    // Persons are computed and written in chunks: one savepoint and a few block inserts per
    // chunk. When a chunk fails it is written again person by person, so that only the persons
    // whose rows fail are left out, each whole (no half-written person).
    BlockInserter rowInserter(QStringLiteral("PERSONELRAPORLARI"), monthlyColumns(), kRowsPerBlock);
    BlockInserter chartInserter(QStringLiteral("AYLIKCIZELGE"), chartColumns(), kRowsPerBlock);
    int sinceCommit = 0;
    for (size_t start = 0; start < persons.size(); start += kChunk) {
        const size_t end = std::min(persons.size(), start + kChunk);
        std::vector<PendingPerson> pending;
        for (size_t i = start; i < end; ++i) {
            const Person& p = persons[i];
            try {
                PendingPerson w{&p, {}, {p.sira, p.enrol, p.name}};
                w.rows.reserve(size_t(days.size()));
                daycalc::ChartCounts counts;
                for (int j = 0; j < days.size(); ++j) {
                    const daycalc::MonthlyRow r = daycalc::monthlyRow(inputs.movements(p.sira),
                                                                      inputs.context(p.sira, days[j]), options.entryWindow);
                    counts.add(r);
                    if (j < kChartDays) w.chart << r.mark;
                    w.rows.push_back(monthlyValues(j + 1, p, days[j], r));
                }
                while (w.chart.size() < 3 + kChartDays) w.chart << QVariant(QMetaType(QMetaType::QString));
                w.chart << counts.came << counts.absent << counts.leave;
                pending.push_back(std::move(w));
            } catch (const std::exception& e) {
                result.skipped.push_back({p.sira, p.name, p.enrol, QString::fromUtf8(e.what()).trimmed()});
            }
        }
        BatchSavepoint chunk(QStringLiteral("KIRU_REPORT_CHUNK"));
        try {
            for (const PendingPerson& w : pending) writePerson(rowInserter, chartInserter, w);
            rowInserter.flush();
            chartInserter.flush();
            chunk.release();
            for (const PendingPerson& w : pending) {
                result.rows += int(w.rows.size());
                ++result.persons;
            }
        } catch (const std::exception&) {
            rowInserter.reset();
            chartInserter.reset();
            chunk.rollback();
            chunk.release();
            for (const PendingPerson& w : pending) {
                BatchSavepoint one(QStringLiteral("KIRU_REPORT_PERSON"));
                try {
                    writePerson(rowInserter, chartInserter, w);
                    rowInserter.flush();
                    chartInserter.flush();
                    one.release();
                    result.rows += int(w.rows.size());
                    ++result.persons;
                } catch (const std::exception& e) {
                    // The person is left out whole and named; the run goes on.
                    rowInserter.reset();
                    chartInserter.reset();
                    one.rollback();
                    one.release();
                    result.skipped.push_back({w.person->sira, w.person->name, w.person->enrol,
                                              QString::fromUtf8(e.what()).trimmed()});
                }
            }
        }
        for (const PendingPerson& w : pending) sinceCommit += int(w.rows.size());
        if (sinceCommit >= kCommitBatch) {
            rowInserter.reset();
            chartInserter.reset();
            dm->commit();
            sinceCommit = 0;
        }
        if (progress) progress(int(end * 100 / persons.size()));
    }
    rowInserter.reset();
    chartInserter.reset();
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
