/*
 * Builds the rows of PERSONELRAPORLARI for one day and the queries that read them back. A run
 * checks the date, empties the table, loads the inputs of the selected persons and computes a row
 * for each with daycalc::dailyRow; dailyValues turns that row into a value list, which ChunkWriter
 * writes through a BlockInserter. Both BuildDailyReport overloads lead into that same run. The
 * query functions return SQL with positional placeholders, so conditions and parameters have to be
 * appended in step.
 */
#include "dailyreport.h"

#include "data/tdm.h"

#include <QLocale>
#include <QSqlQuery>

#include <algorithm>
#include <exception>

namespace reportrun {

namespace {

// Rows written between two commits of a run.
constexpr int kCommitBatch = 1000;
// Persons written under one savepoint, and rows in one EXECUTE BLOCK.
constexpr size_t kChunk = 250;
constexpr int kRowsPerBlock = 8;

// A null that still carries its type, unlike a plain QVariant(), for a numeric column without a
// figure.
QVariant nullInt() { return QVariant(QMetaType(QMetaType::Int)); }
QVariant nullDouble() { return QVariant(QMetaType(QMetaType::Double)); }

// The columns of a daily row and their parameter types, in the order dailyValues gives them.
QList<BlockInserter::ColumnType> dailyColumns()
{
    // A column added, removed or moved here needs the same change in dailyValues, or the values
    // after it land in the wrong columns.
    const char* const columns[][2] = {
        {"SIRA", "INTEGER"}, {"PERSIRA", "INTEGER"}, {"PERPARMAKIZINO", "INTEGER"}, {"PERADSOYAD", "VARCHAR(170)"},
        {"KURUM", "VARCHAR(100)"}, {"DEPARTMAN", "VARCHAR(100)"}, {"BOLUM", "VARCHAR(100)"}, {"GRUBU", "VARCHAR(100)"},
        {"SERVISI", "VARCHAR(100)"}, {"AYLIKMAASI", "NUMERIC(18,4)"}, {"TARIH", "DATE"}, {"VARDIYAADI", "VARCHAR(100)"},
        {"VGIRISSAATI", "TIME"}, {"VCIKISSAATI", "TIME"}, {"GIRISSAATI", "TIME"}, {"CIKISSAATI", "TIME"},
        {"CSAAT", "VARCHAR(20)"}, {"GDONUM", "TIME"}, {"GECDK", "VARCHAR(20)"}, {"ERKENDK", "VARCHAR(20)"},
        {"MESAIDK", "VARCHAR(20)"}, {"DURUM", "VARCHAR(120)"}, {"GECKALMATOLORANS", "TIME"},
        {"ERKENCIKMATOLERANS", "TIME"}, {"MESAIKALMATOLERANS", "TIME"}, {"SONGIRIS", "TIME"}, {"SONCIKIS", "TIME"},
        {"DURUM2", "VARCHAR(20)"}, {"OGLEGIRIS", "TIME"}, {"OGLECIKIS", "TIME"}, {"TOLERANS", "TIME"}, {"MOLA", "TIME"},
        {"FARK", "INTEGER"}, {"CIHAZ", "VARCHAR(40)"}, {"GIRISCIHAZI", "VARCHAR(120)"}, {"CIKISCIHAZI", "VARCHAR(120)"},
        {"PERSONELNO", "VARCHAR(30)"}, {"VARDIYAMAAS", "NUMERIC(18,4)"}, {"ISLEM", "VARCHAR(30)"},
    };
    QList<BlockInserter::ColumnType> out;
    for (const auto& c : columns) out.push_back({QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
    return out;
}

// Gives 39 values: the SIRA slot, the eight card columns PERSIRA to SERVISI from cardValues, then
// the 30 listed here. Without a plan the shift's name, times, tolerances and wage have no value.
// CIHAZ and GIRISCIHAZI both take the entry's terminal, and SONCIKIS repeats the exit time of
// CIKISSAATI.
QVariantList dailyValues(const Person& p, const QDate& day, const daycalc::DailyRow& r)
{
    const std::optional<daycalc::Pattern>& plan = r.plan;
    QVariantList values{QVariant()};   // SIRA: set when written
    values << cardValues(p);
    values << QVariantList{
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
    return values;
}

// The extra condition of a report kind, starting with AND so that it can follow any WHERE clause.
// Kinds 8, 9 and 11 contain one placeholder each, whose value dailyReportQuery must add; a kind
// not listed adds no condition.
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

// Runs plain deletes without a commit of its own. AYLIKCIZELGE is left alone unless chart is set,
// so a daily run keeps the month chart.
void clearReportTables(bool chart)
{
    dm->exec(QStringLiteral("DELETE FROM PERSONELRAPORLARI"));
    if (chart) dm->exec(QStringLiteral("DELETE FROM AYLIKCIZELGE"));
}

RunResult runDailyReport(const DailyRunOptions& options, const Progress& progress)
{
    RunResult result;
    // Checked before the table is emptied, so a refused run leaves the rows of the previous report
    // in place.
    if (!options.day.isValid()) {
        result.refused = QStringLiteral("Lütfen rapor tarihini giriniz.");
        return result;
    }
    clearReportTables(false);
    if (progress) progress(0);

    const std::vector<Person> persons = selectPersons(options.filter);
    // Loaded once for all selected persons; the loop below only looks up each person's part by
    // p.sira.
    DayInputs inputs;
    inputs.load(options.day, options.day, persons);

    // Persons are computed and written in chunks: one savepoint and a few block inserts per
    // chunk; only the persons whose rows fail are left out.
    BlockInserter inserter(QStringLiteral("PERSONELRAPORLARI"), dailyColumns(), kRowsPerBlock);
    // The writer holds on to result, which is why the totals are read from it only after finish().
    ChunkWriter writer(inserter, result, kCommitBatch);
    // With 620 persons the chunks are 0-249, 250-499 and 500-619, and progress reports 40, 80 and
    // 100. With no persons the loop is not entered, so the division by persons.size() never sees
    // zero.
    for (size_t start = 0; start < persons.size(); start += kChunk) {
        const size_t end = std::min(persons.size(), start + kChunk);
        std::vector<ChunkWriter::PersonRows> pending;
        for (size_t i = start; i < end; ++i) {
            const Person& p = persons[i];
            // A failing computation costs only this person, who is listed in skipped with the
            // reason; the rest of the chunk is still written.
            try {
                const daycalc::DailyRow row =
                    daycalc::dailyRow(inputs.movements(p.sira), inputs.context(p.sira, options.day), options.windows);
                // Keeps a pointer into persons, so that vector must not change or go away before
                // the chunk is written.
                pending.push_back({&p, {dailyValues(p, options.day, row)}});
            } catch (const std::exception& e) {
                result.skipped.push_back({p.sira, p.name, p.enrol, reasonOf(e)});
            }
        }
        writer.write(pending);
        if (progress) progress(int(end * 100 / persons.size()));
    }
    writer.finish();
    // Each person has exactly one row in this report, so the row count is also the person count.
    result.persons = result.rows;
    return result;
}

// Leaves the filter at its defaults and passes no progress callback.
RunResult BuildDailyReport(const QDate& day)
{
    DailyRunOptions o;
    o.day = day;
    o.windows = daycalc::emailWindows();
    return runDailyReport(o);
}

// Tries three readings in turn: the program's default locale, the system locale, then the fixed
// form. The first that succeeds wins, so 03/04 is 3 April under a day-first locale and 4 March
// under a month-first one. A text none of them can read is refused before runDailyReport is
// called, and the table stays as it was.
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

// Starts from a condition that is true for every row, so each filter can simply append its own AND
// part. An unset day adds nothing and selects rows of any date.
std::pair<QString, QVariantList> dailyReportQuery(const DailySelection& s)
{
    QString sql = QStringLiteral("SELECT * FROM PERSONELRAPORLARI WHERE 1 = 1");
    QVariantList params;
    appendEnrolCondition(sql, params, QStringLiteral("PERPARMAKIZINO"), s.enrolFrom, s.enrolTo);
    if (s.day.isValid()) {
        sql += QStringLiteral(" AND TARIH = ?");
        params << s.day;
    }
    // CIHAZ was filled from the entry's terminal, so the terminal filter goes by where the person
    // came in, not by where they left.
    appendEqualConditions(sql, params,
                          {{"KURUM", &s.kurum}, {"DEPARTMAN", &s.departman}, {"BOLUM", &s.bolum}, {"GRUBU", &s.grubu},
                           {"SERVISI", &s.servisi}, {"CIHAZ", &s.terminal}});
    if (s.status == QLatin1String("Izinli")) {
        // A day on leave holds the leave type's name as its status.
        sql += QStringLiteral(" AND DURUM NOT IN (?, ?)");
        params << QStringLiteral("Geldi") << QStringLiteral("Gelmedi");
    } else if (!s.status.isEmpty()) {
        sql += QStringLiteral(" AND DURUM = ?");
        params << s.status;
    }
    // The placeholder of the kind comes after those of the status, so its value has to be added
    // here and no earlier. Both conditions apply together: status "Geldi" with kind 11 finds no
    // rows.
    sql += kindCondition(s.kind);
    if (s.kind == 8) params << QStringLiteral("İçeride");
    if (s.kind == 9) params << QStringLiteral("Dışarıda");
    if (s.kind == 11) params << QStringLiteral("Gelmedi");
    // Kind 6 is sorted by enrol number whatever order says. SIRA comes last to settle the order of
    // rows that are otherwise equal.
    if (s.kind == 6 || s.order == 0) sql += QStringLiteral(" ORDER BY PERPARMAKIZINO, TARIH, SIRA");
    else if (s.order == 1) sql += QStringLiteral(" ORDER BY PERADSOYAD, TARIH, SIRA");
    else sql += QStringLiteral(" ORDER BY TARIH, PERPARMAKIZINO, SIRA");
    return {sql, params};
}

// Reads the movements themselves rather than the report table, so it needs no earlier run. The
// inner join drops movements whose PERSIRA has no card. The status, kind and order of the
// selection have no effect here.
std::pair<QString, QVariantList> dailyMovementQuery(const DailySelection& s)
{
    QString sql = QStringLiteral(
        "SELECT I.SIRAKOD, I.TARIH, I.ISLEMTIPI, I.GIRISTARIHI, I.GIRISSAATI, I.CIKISTARIHI, I.CIKISSAATI, I.SAAT, "
        "I.CIHAZ, I.KAPI, I.DURUM, I.PERSICIL, K.PARMAKIZINO, K.CARIKODU, K.ADI, K.SOYADI, K.KURUM, K.DEPARTMAN, "
        "K.BOLUM, K.GRUBU, K.SERVISI, K.CEPTEL, K.EVTEL "
        "FROM ISLEM I JOIN KART K ON K.SIRA = I.PERSIRA WHERE 1 = 1");
    QVariantList params;
    appendEnrolCondition(sql, params, QStringLiteral("K.PARMAKIZINO"), s.enrolFrom, s.enrolTo);
    // Both ends of the range are included. A lastDay without a valid day is ignored, and then no
    // date condition is set at all.
    if (s.day.isValid() && s.lastDay.isValid()) {
        sql += QStringLiteral(" AND I.TARIH BETWEEN ? AND ?");
        params << s.day << s.lastDay;
    } else if (s.day.isValid()) {
        sql += QStringLiteral(" AND I.TARIH = ?");
        params << s.day;
    }
    appendEqualConditions(sql, params,
                          {{"K.KURUM", &s.kurum}, {"K.DEPARTMAN", &s.departman}, {"K.BOLUM", &s.bolum},
                           {"K.GRUBU", &s.grubu}, {"K.SERVISI", &s.servisi}, {"I.CIHAZ", &s.terminal}});
    sql += QStringLiteral(" ORDER BY K.PARMAKIZINO, I.TARIH, I.SAAT");
    return {sql, params};
}

} // namespace reportrun
