/*
 * Compares each day's movements of a person with the card's fixed times and writes the outcome to
 * GUNLUKYOKLAMA. runMonthlyDetail checks the range, empties the table, loads persons and
 * movements, and groups each person's movements by day. detailDay then computes one day without
 * touching the database, and its result becomes one row. Finished persons are handed to a
 * ChunkWriter a chunk at a time, and progress is reported after each chunk.
 */
#include "monthlydetail.h"

#include "data/tdm.h"
#include "data/timeutil.h"

#include <algorithm>

using namespace reportrun;

namespace monthlydetail {

namespace {

constexpr size_t kChunk = 100;
constexpr int kRowsPerBlock = 8;

qint64 ms(const QTime& t) { return timeutil::msecsOfDayToSecond(t); }
// Whole minutes, with leftover seconds dropped: 1:30:30 is 5,430,000 ms, which gives 1 × 60 + 30 =
// 90.
int minutesOf(qint64 msecs) { return int(msecs / 3600000) * 60 + int(msecs % 3600000 / 60000); }

// Thirteen columns in the order in which runMonthlyDetail lists the row's values. The two are
// matched by position, so change them together.
QList<BlockInserter::ColumnType> detailColumns()
{
    const char* const columns[][2] = {
        {"SIRA", "INTEGER"}, {"KARTID", "INTEGER"}, {"PARMAKIZINO", "VARCHAR(200)"}, {"ADSOYAD", "VARCHAR(170)"},
        {"TARIH", "DATE"}, {"GIRIS", "TIME"}, {"CIKIS", "TIME"}, {"SON", "TIME"}, {"GEC", "VARCHAR(40)"},
        {"ERKEN", "VARCHAR(200)"}, {"MESAI", "VARCHAR(40)"}, {"DURUM", "VARCHAR(40)"}, {"FAZLA", "INTEGER"},
    };
    QList<BlockInserter::ColumnType> out;
    for (const auto& c : columns) out.push_back({QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
    return out;
}

} // namespace

QString DetailDay::status() const { return came ? QStringLiteral("Geldi") : QStringLiteral("Gelmedi"); }

DetailDay detailDay(const std::vector<daycalc::Movement>& dayMoves, const QTime& fixedEntry, const QTime& fixedExit,
                    int minuteCorrection)
{
    DetailDay d;
    const daycalc::Movement* firstEntry = nullptr;
    const daycalc::Movement* lastExit = nullptr;
    const daycalc::Movement* firstOvertime = nullptr;
    bool enteredLate = false;
    std::optional<qint64> latestEarly;
    const qint64 correction = qint64(minuteCorrection) * 60000;
    for (const daycalc::Movement& m : dayMoves) {
        if (m.entry) {
            if (!m.entryTime.isValid()) continue;
            // The smallest key wins, not the earliest time. An entry recorded later but carrying
            // an earlier time does not replace the first one.
            if (!firstEntry || m.key < firstEntry->key) firstEntry = &m;
            // Any entry after the fixed time raises the flag, but the lateness is measured from
            // the first recorded entry. With a fixed entry of 08:00, entries at 07:55 and 13:00
            // and no correction, the result is -5 minutes, so no lateness is written.
            if (fixedEntry.isValid() && ms(m.entryTime) > ms(fixedEntry)) enteredLate = true;
        } else {
            if (!m.exitTime.isValid()) continue;
            if (!lastExit || m.key > lastExit->key) lastExit = &m;
            if (!fixedExit.isValid()) continue;
            const qint64 t = ms(m.exitTime);
            // Keeps the latest of the exits before the fixed one: with 18:00 fixed, exits at 12:00
            // and 17:30 count as 30 minutes early, not six hours.
            if (t < ms(fixedExit) && (!latestEarly || t > *latestEarly)) latestEarly = t;
            if (t > ms(fixedExit) && (!firstOvertime || m.key < firstOvertime->key)) firstOvertime = &m;
        }
    }
    d.came = firstEntry != nullptr;
    d.entry = firstEntry ? firstEntry->entryTime : QTime(0, 0);
    d.exit = lastExit ? lastExit->exitTime : QTime(0, 0);
    // A worked time needs both ends: an exit alone is no day's work.
    if (firstEntry && lastExit && ms(d.exit) > ms(d.entry)) d.worked = timeutil::timeOfMsecs(ms(d.exit) - ms(d.entry));

    if (firstEntry && enteredLate) {
        // A positive correction adds to the lateness: fixed entry 08:00, entry 08:20 and a
        // correction of 5 make 25 minutes, so extraMinutes becomes -25.
        const qint64 late = ms(d.entry) + correction - ms(fixedEntry);
        if (late > 0) {
            d.late = timeutil::durationTextWide(late);
            d.extraMinutes = -minutesOf(late);
        }
    }
    if (latestEarly) {
        const qint64 early = ms(fixedExit) + correction - *latestEarly;
        if (early > 0) {
            d.early = timeutil::durationTextWide(early);
            d.extraMinutes -= minutesOf(early);
        }
    }
    if (firstOvertime) {
        // Here the correction is taken off instead: fixed exit 18:00, exit 18:40 and a correction
        // of 5 leave 35 minutes. Together with 25 minutes of lateness the day nets +10.
        const qint64 over = ms(firstOvertime->exitTime) - ms(fixedExit) - correction;
        if (over > 0) {
            d.overtime = timeutil::durationTextWide(over);
            d.extraMinutes += minutesOf(over);
        }
    }
    return d;
}

RunResult runMonthlyDetail(const DetailRunOptions& options, const Progress& progress)
{
    RunResult result;
    if (!options.first.isValid() || !options.last.isValid()) {
        result.refused = QStringLiteral("Lütfen işlem tarihlerini boş geçmeyiniz.");
        return result;
    }
    if (options.last < options.first) {
        result.refused = QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz.");
        return result;
    }
    // Both range checks come first, so a refused run leaves the old rows in place.
    dm->exec(QStringLiteral("DELETE FROM GUNLUKYOKLAMA"));
    if (progress) progress(0);

    PersonFilter filter;
    filter.enrolFrom = options.enrol;
    filter.enrolTo = options.enrol;
    filter.firstNameFrom = options.firstNameFrom;
    filter.firstNameTo = options.firstNameTo;
    filter.lastNameFrom = options.lastNameFrom;
    filter.lastNameTo = options.lastNameTo;
    const std::vector<Person> persons = selectPersons(filter);
    DayInputs inputs;
    inputs.load(options.first, options.last, persons, false);
    const int correction = inputs.minuteCorrection();
    const QList<QDate> days = timeutil::daysOfRange(options.first, options.last);

    BlockInserter inserter(QStringLiteral("GUNLUKYOKLAMA"), detailColumns(), kRowsPerBlock);
    ChunkWriter writer(inserter, result, 0);
    for (size_t start = 0; start < persons.size(); start += kChunk) {
        const size_t end = std::min(persons.size(), start + kChunk);
        std::vector<ChunkWriter::PersonRows> pending;
        for (size_t i = start; i < end; ++i) {
            const Person& p = persons[i];
            try {
                // The person's movements by day, once.
                QHash<qint64, std::vector<daycalc::Movement>> byDay;
                for (const daycalc::Movement& m : inputs.movements(p.sira)) byDay[m.date.toJulianDay()].push_back(m);
                ChunkWriter::PersonRows rows{&p, {}};
                rows.rows.reserve(size_t(days.size()));
                // Walks the calendar rather than the movements, so a day without any still gets a
                // row: byDay.value returns an empty list and detailDay reports "Gelmedi" with 0
                // extra minutes.
                for (const QDate& day : days) {
                    const DetailDay d = detailDay(byDay.value(day.toJulianDay()), p.fixedEntry, p.fixedExit, correction);
                    rows.rows.push_back({QVariant(), p.sira, p.enrol.isNull() ? textOrNull({}) : QVariant(p.enrol.toString()),
                                         p.name, day, timeOrNull(d.entry), timeOrNull(d.exit), timeOrNull(d.worked),
                                         textOrNull(d.late), textOrNull(d.early), textOrNull(d.overtime), d.status(),
                                         d.extraMinutes});
                }
                // Reached once all days are computed, so an exception on one day leaves none of
                // the person's rows pending.
                pending.push_back(std::move(rows));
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

} // namespace monthlydetail
