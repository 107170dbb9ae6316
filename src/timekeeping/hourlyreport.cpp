/*
 * Works out one day's pay for hourly-paid persons from their badge punches and stores it in
 * SAATRAPORLARI. runHourlyReport splits a person's movements into entries and exits, hourlyDay
 * pairs them, and hourlyValues turns the outcome into a row. Rows gather per chunk of persons and
 * go through a ChunkWriter, which is finished after the last write. Columns and values are matched
 * by position alone. hourlyReportQuery builds the SELECT that reads the stored rows back.
 */
#include "hourlyreport.h"

#include "data/tdm.h"
#include "data/timeutil.h"

#include <algorithm>

using namespace reportrun;

namespace hourly {

namespace {

constexpr size_t kChunk = 250;
constexpr int kRowsPerBlock = 8;
constexpr int kCommitBatch = 1000;

qint64 ms(const QTime& t) { return timeutil::msecsOfDayToSecond(t); }

// The order must match hourlyValues: SIRA, then the eight columns PERSIRA to SERVISI from
// cardValues, then the twelve from TARIH to FARKSAAT. A column moved here has to move there too.
QList<BlockInserter::ColumnType> hourlyColumns()
{
    const char* const columns[][2] = {
        {"SIRA", "INTEGER"}, {"PERSIRA", "INTEGER"}, {"PERPARMAKIZINO", "INTEGER"}, {"PERADSOYAD", "VARCHAR(170)"},
        {"KURUM", "VARCHAR(100)"}, {"DEPARTMAN", "VARCHAR(100)"}, {"BOLUM", "VARCHAR(100)"}, {"GRUBU", "VARCHAR(100)"},
        {"SERVISI", "VARCHAR(100)"}, {"TARIH", "DATE"}, {"CIHAZ", "VARCHAR(120)"}, {"GIRISCIHAZI", "VARCHAR(120)"},
        {"CIKISCIHAZI", "VARCHAR(120)"}, {"PERSONELNO", "VARCHAR(30)"}, {"SAATUCRETI", "NUMERIC(18,4)"},
        {"CSAAT", "VARCHAR(30)"}, {"NSAAT", "INTEGER"}, {"TOPLAM", "NUMERIC(18,4)"}, {"GIRISSAAT", "TIME"},
        {"CIKISSAAT", "TIME"}, {"FARKSAAT", "VARCHAR(40)"},
    };
    QList<BlockInserter::ColumnType> out;
    for (const auto& c : columns) out.push_back({QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
    return out;
}

QVariantList hourlyValues(const Person& p, const QDate& day, const HourlyDay& h)
{
    QVariantList values{QVariant()};   // SIRA: set when written
    values << cardValues(p);
    values << QVariantList{
        day,
        textOrNull(h.entryTerminal),
        textOrNull(h.entryTerminal),
        textOrNull(h.exitTerminal),
        p.personnelNo.isNull() ? textOrNull({}) : QVariant(p.personnelNo.toString()),
        p.hourlyWage.isNull() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(p.hourlyWage.toDouble()),
        textOrNull(h.insideText),
        h.minutes ? QVariant(*h.minutes) : QVariant(QMetaType(QMetaType::Int)),
        doubleOrNull(h.pay),
        timeOrNull(h.firstEntry),
        timeOrNull(h.lastExit),
        textOrNull(h.spanText),
    };
    return values;
}

} // namespace

// Both lists are copies, so sorting leaves the caller's punches alone. Entries 08:00 and 13:00
// with exits 12:00 and 17:00 give 4 + 4 = 8 hours inside, but a span of 9 hours.
HourlyDay hourlyDay(std::vector<Punch> entries, std::vector<Punch> exits, int minuteCorrection, double hourlyWage)
{
    auto byTime = [](const Punch& a, const Punch& b) { return ms(a.time) < ms(b.time); };
    std::stable_sort(entries.begin(), entries.end(), byTime);
    std::stable_sort(exits.begin(), exits.end(), byTime);

    HourlyDay h;
    if (entries.empty()) return h;
    const qint64 first = ms(entries.front().time);
    qint64 total = 0;
    std::optional<qint64> lastExit;
    for (const Punch& e : entries) {
        // Set ahead of both skips, so a repeated badge or an entry without an exit still leaves
        // its terminal.
        h.entryTerminal = e.terminal;
        const qint64 in = ms(e.time);
        if (lastExit && in < *lastExit) continue;   // a repeated badge inside a stay already closed
        // The exits are sorted, so the first match is the nearest. It must be strictly later than
        // the entry, which is itself not before lastExit, so a used exit cannot match again.
        auto x = std::find_if(exits.begin(), exits.end(), [in](const Punch& p) { return ms(p.time) > in; });
        if (x == exits.end()) continue;
        total += ms(x->time) - in;
        lastExit = ms(x->time);
        h.exitTerminal = x->terminal;
    }
    // Without a closed stay the minutes, pay, times and texts stay unset and are written as nulls;
    // the entry terminal may still be filled.
    if (!lastExit || *lastExit <= first || total <= 0) return h;

    const qint64 correction = qint64(minuteCorrection) * 60000;
    const qint64 inside = total + correction;
    h.insideText = timeutil::durationText(inside);
    // Seconds are dropped before the pay is computed: 4:00:59 inside counts as 240 minutes, which
    // at a wage of 120 pays 120 / 60 × 240 = 480.
    h.minutes = int(inside / 60000);
    h.pay = hourlyWage / 60.0 * *h.minutes;
    h.firstEntry = timeutil::timeOfMsecs(first);
    h.lastExit = timeutil::timeOfMsecs(*lastExit);
    const qint64 span = (*lastExit - first) + correction;
    if (span > 0) h.spanText = timeutil::durationText(span);
    return h;
}

RunResult runHourlyReport(const HourlyRunOptions& options, const Progress& progress)
{
    RunResult result;
    if (!options.day.isValid()) {
        result.refused = QStringLiteral("Lütfen rapor tarihini giriniz.");
        return result;
    }
    // Emptied only after the day has passed its check, so a refused run keeps the previous rows.
    dm->exec(QStringLiteral("DELETE FROM SAATRAPORLARI"));
    if (progress) progress(0);

    PersonFilter filter = options.filter;
    filter.hourlyOnly = true;
    const std::vector<Person> persons = selectPersons(filter);
    DayInputs inputs;
    inputs.load(options.day, options.day, persons);
    const daycalc::Window window{options.windowFrom, options.windowTo};
    const int correction = inputs.minuteCorrection();

    BlockInserter inserter(QStringLiteral("SAATRAPORLARI"), hourlyColumns(), kRowsPerBlock);
    ChunkWriter writer(inserter, result, kCommitBatch);
    for (size_t start = 0; start < persons.size(); start += kChunk) {
        const size_t end = std::min(persons.size(), start + kChunk);
        std::vector<ChunkWriter::PersonRows> pending;
        for (size_t i = start; i < end; ++i) {
            const Person& p = persons[i];
            try {
                std::vector<Punch> entries, exits;
                for (const daycalc::Movement& m : inputs.movements(p.sira)) {
                    if (m.date != options.day) continue;
                    if (!options.terminal.isEmpty() && m.terminal != options.terminal) continue;
                    // The window limits entries alone. An exit counts at whatever time it lies, so
                    // a stay begun inside the window can be closed after it.
                    if (m.entry && m.entryTime.isValid() && window.contains(m.entryTime))
                        entries.push_back({m.entryTime, m.terminal});
                    else if (!m.entry && m.exitTime.isValid())
                        exits.push_back({m.exitTime, m.terminal});
                }
                const HourlyDay h = hourlyDay(entries, exits, correction, p.hourlyWage.toDouble());
                // A person without usable punches gets a row as well. The stored pointer refers
                // into persons, which must not change while rows are pending.
                pending.push_back({&p, {hourlyValues(p, options.day, h)}});
            } catch (const std::exception& e) {
                result.skipped.push_back({p.sira, p.name, p.enrol, reasonOf(e)});
            }
        }
        writer.write(pending);
        if (progress) progress(int(end * 100 / persons.size()));
    }
    writer.finish();
    return result;
}

std::pair<QString, QVariantList> hourlyReportQuery(const HourlySelection& s)
{
    // The constant condition lets each filter below start with AND; parameters are appended in the
    // order of their question marks.
    QString sql = QStringLiteral("SELECT * FROM SAATRAPORLARI WHERE 1 = 1");
    QVariantList params;
    appendEnrolCondition(sql, params, QStringLiteral("PERPARMAKIZINO"), s.enrol, std::nullopt);
    if (s.day.isValid()) {
        sql += QStringLiteral(" AND TARIH = ?");
        params << s.day;
    }
    appendEqualConditions(sql, params,
                          {{"KURUM", &s.kurum}, {"DEPARTMAN", &s.departman}, {"BOLUM", &s.bolum}, {"GRUBU", &s.grubu},
                           {"SERVISI", &s.servisi}, {"CIHAZ", &s.terminal}});
    sql += QStringLiteral(" ORDER BY PERPARMAKIZINO, SIRA");
    return {sql, params};
}

} // namespace hourly
