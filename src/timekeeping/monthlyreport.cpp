/*
 * Computes the shift-based figures of each person and day, writes them to PERSONELRAPORLARI with a
 * month chart in AYLIKCIZELGE, and builds the query that reads the report rows back.
 * runMonthlyReport turns a person's days into value lists with dayValues and binds them to an
 * EXECUTE BLOCK text made by personSql. Binding is by position, so the parameter list, dayValues
 * and the order of assembly in the run must agree. Prepared statements are shared between persons
 * until a commit, and are dropped just before it.
 */
#include "monthlyreport.h"

#include "data/tdm.h"
#include "data/timeutil.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <exception>
#include <optional>

namespace reportrun {

namespace {

// Counts day rows, but is tested after a whole person. With 31 days per person the commit comes
// after 323 persons, at 10,013 rows.
constexpr int kCommitBatch = 10000;
// Days written by one statement (its parameters stay well inside the engine's message size).
constexpr int kDaysPerStatement = 31;
// The chart has columns GUN1 to GUN31. Days of the range past the 31st get no mark there, though
// they are still counted in its totals.
constexpr int kChartDays = 31;

// The values a person's day adds to the person's statement (see personSql), in order.
const char* const kDayParams[][2] = {
    {"A", "NUMERIC(18,4)"}, {"G", "TIME"},          {"C", "TIME"},          {"S", "VARCHAR(20)"},  {"U", "NUMERIC(18,4)"},
    {"L", "VARCHAR(20)"},   {"E", "VARCHAR(20)"},   {"M", "VARCHAR(20)"},   {"R", "VARCHAR(120)"}, {"H", "NUMERIC(18,4)"},
    {"F", "INTEGER"},       {"V", "NUMERIC(18,4)"}, {"P", "INTEGER"},
};

// One statement writes a person's whole range: the day rows and the chart row. The card's
// columns go in once, the pattern's columns are read by the database from the day's pattern
// number, so each day sends only what the computation found. The statement is atomic: a
// person whose rows fail leaves nothing behind.
QString personSql(int days, bool withChart)
{
    // The ten leading parameters are bound in this order: first row number, the eight card values
    // PS to K5, and the date of the first day.
    QStringList params{QStringLiteral("J0 INTEGER = ?"), QStringLiteral("PS INTEGER = ?"), QStringLiteral("PE INTEGER = ?"), QStringLiteral("PN VARCHAR(170) = ?"),
                       QStringLiteral("K1 VARCHAR(100) = ?"), QStringLiteral("K2 VARCHAR(100) = ?"),
                       QStringLiteral("K3 VARCHAR(100) = ?"), QStringLiteral("K4 VARCHAR(100) = ?"),
                       QStringLiteral("K5 VARCHAR(100) = ?"), QStringLiteral("D0 DATE = ?")};
    // Thirteen parameters per day, suffixed with the day's position: A1, G1 up to P1, then A2 and
    // so on. A statement for 31 days with the chart has 10 + 31 × 13 + 34 = 447 parameters.
    for (int j = 1; j <= days; ++j)
        for (const auto& p : kDayParams)
            params << QStringLiteral("%1%2 %3 = ?").arg(QLatin1String(p[0])).arg(j).arg(QLatin1String(p[1]));
    if (withChart) {
        for (int d = 1; d <= kChartDays; ++d) params << QStringLiteral("X%1 VARCHAR(10) = ?").arg(d);
        params << QStringLiteral("N1 INTEGER = ?") << QStringLiteral("N2 INTEGER = ?") << QStringLiteral("N3 INTEGER = ?");
    }

    // LP holds the pattern number last read. It starts as NULL, which is why the test below uses
    // IS DISTINCT FROM: a plain <> against NULL is not true, and the first pattern would not be
    // read.
    QString body = QStringLiteral(
        "DECLARE VN VARCHAR(100); DECLARE VS TIME; DECLARE VE TIME; DECLARE VG TIME; DECLARE VL TIME; "
        "DECLARE VK TIME; DECLARE VM TIME; DECLARE LP INTEGER;\nBEGIN\nLP = NULL;\n");
    for (int j = 1; j <= days; ++j) {
        // For pattern numbers 5, 5, none, 5 the pattern is read on day 1, reused on day 2, cleared
        // on day 3 and read again on day 4. The variables are cleared before the SELECT because
        // one that finds no row leaves them as they were, and the day would show the previous
        // pattern. Row number and date are offsets from J0 and D0, so the days must be
        // consecutive.
        body += QStringLiteral(
                    // The pattern is read again only when the day's pattern differs from the day before.
                    "IF (:P%1 IS NULL) THEN BEGIN VN = NULL; VS = NULL; VE = NULL; VG = NULL; VL = NULL; VK = NULL; VM = NULL; "
                    "LP = NULL; END\n"
                    "ELSE IF (:P%1 IS DISTINCT FROM LP) THEN BEGIN VN = NULL; VS = NULL; VE = NULL; VG = NULL; VL = NULL; "
                    "VK = NULL; VM = NULL; SELECT FIRST 1 ADI, GIRISSAATI, CIKISSAATI, GUNDONUM, GECKALMA, ERKENCIKMA, MESAI "
                    "FROM GUNLUKPUANTAJ WHERE SIRA = :P%1 INTO :VN, :VS, :VE, :VG, :VL, :VK, :VM; LP = :P%1; END\n"
                    "INSERT INTO PERSONELRAPORLARI (SIRA, PERSIRA, PERPARMAKIZINO, PERADSOYAD, KURUM, DEPARTMAN, BOLUM, GRUBU, "
                    "SERVISI, AYLIKMAASI, TARIH, VARDIYAADI, VGIRISSAATI, VCIKISSAATI, GIRISSAATI, CIKISSAATI, CSAAT, MESAIUCRETI, "
                    "GDONUM, GECDK, ERKENDK, MESAIDK, DURUM, GECKALMATOLORANS, ERKENCIKMATOLERANS, MESAIKALMATOLERANS, "
                    "SAATMESAIUCRETI, TMESAIDK, FARK, VARDIYAMAAS) VALUES (:J0 + %2, :PS, :PE, :PN, :K1, :K2, :K3, :K4, :K5, :A%1, "
                    "DATEADD(%2 DAY TO :D0), IIF(:P%1 IS NULL, 'Vardiya Tanımsız', :VN), :VS, :VE, :G%1, :C%1, :S%1, :U%1, :VG, "
                    ":L%1, :E%1, :M%1, COALESCE(:R%1, IIF(:G%1 IS NULL, CAST('Gelmedi' AS VARCHAR(10)), CAST('Geldi' AS VARCHAR(10)))), :VL, :VK, :VM, :H%1, '0', :F%1, :V%1);\n")
                    .arg(j)
                    .arg(j - 1);
    }
    // The chart row belongs to the last statement of a person. N1, N2 and N3 land in GELDI,
    // GELMEDI and IZINLI, the order in which the run appends its counts.
    if (withChart) {
        QString chartColumns = QStringLiteral("PERSIRA, PERPARMAKIZINO, PARADSOYAD");
        QString chartValues = QStringLiteral(":PS, :PE, :PN");
        for (int d = 1; d <= kChartDays; ++d) {
            chartColumns += QStringLiteral(", GUN%1").arg(d);
            chartValues += QStringLiteral(", :X%1").arg(d);
        }
        body += QStringLiteral("INSERT INTO AYLIKCIZELGE (%1, GELDI, GELMEDI, IZINLI) VALUES (%2, :N1, :N2, :N3);\n")
                    .arg(chartColumns, chartValues);
    }
    body += QStringLiteral("END");
    return QStringLiteral("EXECUTE BLOCK (%1)\nAS\n%2").arg(params.join(QStringLiteral(", ")), body);
}

// Yields the thirteen values of one day in the order of kDayParams. Absent numbers go in as typed
// nulls, and a null pattern number makes the statement write 'Vardiya Tanımsız' as the shift name.
QVariantList dayValues(const daycalc::MonthlyRow& r, const std::optional<int>& patternNo)
{
    const daycalc::MonthlyFigures& f = r.figures;
    return {doubleOrNull(f.dayWage),
            timeOrNull(r.entry.time),
            timeOrNull(r.exit.time),
            textOrNull(f.workedText),
            f.overtimePay,
            textOrNull(f.lateText),
            textOrNull(f.earlyText),
            textOrNull(f.overtimeText),
            // Only a leave day sends its status; "Geldi" / "Gelmedi" follow from the entry.
            r.onLeave ? QVariant(r.status) : QVariant(QMetaType(QMetaType::QString)),
            f.overtimeRate,
            f.workedMinutes ? QVariant(*f.workedMinutes) : QVariant(QMetaType(QMetaType::Int)),
            doubleOrNull(f.shiftWage),
            patternNo ? QVariant(*patternNo) : QVariant(QMetaType(QMetaType::Int))};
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

    // Follows the range check, so a refused range leaves the earlier report as it is.
    clearReportTables(true);
    if (progress) progress(0);
    const std::vector<Person> persons = selectPersons(options.filter);
    DayInputs inputs;
    inputs.load(options.first, options.last, persons, false);
    const QList<QDate> days = timeutil::daysOfRange(options.first, options.last);

    // One statement per person and stretch of at most 31 days (the last one also writes the
    // chart row), prepared once per commit window (a prepared statement keeps the transaction
    // it was prepared in). A range of more stretches runs under a savepoint per person.
    const int dayCount = int(days.size());
    // Keyed by number of days and by whether the chart is included. A range of 45 days needs two
    // texts, 31 days without the chart and 14 days with it, whatever the number of persons.
    QHash<QPair<int, bool>, QSqlQuery> statements;
    auto statement = [&](int n, bool chart) -> QSqlQuery& {
        // The returned reference points into the hash and may not outlive the next insertion, so
        // the caller fetches it anew for each stretch.
        auto it = statements.find({n, chart});
        if (it == statements.end()) it = statements.insert({n, chart}, dm->prepare(personSql(n, chart)));
        return *it;
    };
    int sinceCommit = 0;
    for (size_t i = 0; i < persons.size(); ++i) {
        const Person& p = persons[i];
        const bool stretches = dayCount > kDaysPerStatement;
        std::optional<BatchSavepoint> savepoint;
        try {
            std::vector<QVariantList> dayRows;
            dayRows.reserve(size_t(dayCount));
            QVariantList chart;
            daycalc::ChartCounts counts;
            // The whole range is computed before any row is sent. An exception in here reaches the
            // handler with no savepoint open and nothing of this person written.
            for (int j = 0; j < dayCount; ++j) {
                const daycalc::DayContext ctx = inputs.context(p.sira, days[j]);
                const daycalc::MonthlyRow r = daycalc::monthlyRow(inputs.movements(p.sira), ctx, options.entryWindow);
                counts.add(r);
                if (j < kChartDays) chart << r.mark;
                dayRows.push_back(dayValues(r, inputs.planNumber(p.sira, days[j])));
            }
            while (chart.size() < kChartDays) chart << QVariant(QMetaType(QMetaType::QString));
            // Must follow the padding to 31 marks: the counts are bound after X31, and a shorter
            // chart would shift them into day columns.
            chart << counts.came << counts.absent << counts.leave;
            // A single statement is atomic by itself. With several, the first may succeed and the
            // second fail, and the savepoint is what lets the first be undone.
            if (stretches) savepoint.emplace(QStringLiteral("KIRU_REPORT_PERSON"));
            // For 45 days the first pass has from = 0 and n = 31 without the chart, the second
            // from = 31 and n = 14 with it. Row numbers continue at 32 in the second pass and
            // start again at 1 for the next person.
            for (int from = 0; from < dayCount; from += kDaysPerStatement) {
                const int n = std::min(kDaysPerStatement, dayCount - from);
                const bool last = from + n >= dayCount;
                QVariantList values{from + 1};
                values << cardValues(p) << days[from];
                for (int j = from; j < from + n; ++j) values << dayRows[size_t(j)];
                if (last) values << chart;
                QSqlQuery& q = statement(n, last);
                for (int k = 0; k < values.size(); ++k) q.bindValue(k, values[k]);
                Tdm::execPrepared(q);
            }
            if (savepoint) savepoint->release();
            // Counted after the last statement and the release, so a person who fails adds nothing
            // to the totals or to the commit count.
            result.rows += dayCount;
            ++result.persons;
            sinceCommit += dayCount;
        } catch (const std::exception& e) {
            // The person is left out whole and named; the run goes on.
            if (savepoint) {
                // Rolling back to a savepoint undoes the work but keeps the savepoint itself,
                // hence the release after it. The rows of earlier persons in the same transaction
                // stay.
                savepoint->rollback();
                savepoint->release();
            }
            result.skipped.push_back({p.sira, p.name, p.enrol, reasonOf(e)});
        }
        if (sinceCommit >= kCommitBatch) {
            // The statements go before the commit because they are tied to the transaction that
            // ends here; the next person prepares fresh ones.
            statements.clear();
            dm->commit();
            sinceCommit = 0;
        }
        if (progress) progress(int((i + 1) * 100 / persons.size()));
    }
    // Commits what has gathered since the last full batch, with the statements dropped first for
    // the same reason as in the loop.
    statements.clear();
    dm->commit();
    return result;
}

std::pair<QString, QVariantList> monthlyReportQuery(const MonthlySelection& s)
{
    QString sql = QStringLiteral("SELECT * FROM PERSONELRAPORLARI WHERE 1 = 1");
    QVariantList params;
    appendEnrolCondition(sql, params, QStringLiteral("PERPARMAKIZINO"), s.enrolFrom, s.enrolTo);
    appendEqualConditions(sql, params,
                          {{"KURUM", &s.kurum}, {"DEPARTMAN", &s.departman}, {"BOLUM", &s.bolum}, {"GRUBU", &s.grubu},
                           {"SERVISI", &s.servisi}});
    // The selection's spelling differs from the stored text, and the stored text carries the leave
    // type, so this status needs a prefix match where the others compare for equality.
    if (s.status == QLatin1String("Izinli")) {
        // A day on leave reads "İzinli - " and the leave type.
        sql += QStringLiteral(" AND DURUM STARTING WITH ?");
        params << QStringLiteral("İzinli - ");
    } else if (!s.status.isEmpty()) {
        sql += QStringLiteral(" AND DURUM = ?");
        params << s.status;
    }
    // The kind narrows the rows on top of the status: kind 11 with status "Geldi" demands two
    // different values of DURUM and returns nothing. Kinds without a case here add no condition.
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
    // Values other than 0 and 1 end up in date order. PERSIRA closes each ordering, so persons who
    // share a name or enrol number keep a fixed sequence.
    const int order = (s.kind == 10 || s.kind == 12) ? 2 : s.order;
    if (order == 0) sql += QStringLiteral(" ORDER BY PERPARMAKIZINO, TARIH, PERSIRA");
    else if (order == 1) sql += QStringLiteral(" ORDER BY PERADSOYAD, TARIH, PERSIRA");
    else sql += QStringLiteral(" ORDER BY TARIH, PERPARMAKIZINO, PERSIRA");
    return {sql, params};
}

} // namespace reportrun
