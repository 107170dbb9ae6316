/*
 * Fills the scratch tables behind the monthly lists, timesheets and salary statements. A run
 * checks its options, clears its table, reads cards, movements and other inputs in bulk, and keeps
 * them in hashes looked up by the card's SIRA. It then passes each person's data to the payroll
 * functions and hands the resulting rows to a BlockInserter, and finish() writes the last block
 * and commits. The runs share the connection dm and the row number RowCounter, which each run sets
 * back to 0 before its first row. The seeding at the end instead fills the statement table with
 * one statement on the server.
 */
#include "payrollruns.h"

#include "data/tdm.h"
#include "data/timeutil.h"
#include "timekeeping/payrollrules.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace payrollrun {

namespace {

using payroll::DayTimes;
using payroll::Move;
using reportrun::BlockInserter;
using reportrun::doubleOrNull;
using reportrun::textOrNull;
using reportrun::timeOrNull;

// About 2,000 parameters per block insert, at most 200 rows. Larger blocks save statements
// (round trips to a server) but cost more to prepare, and the time per row is alike from
// about 20 rows on; the engine takes at most 255 inserts in one statement.
int rowsPerBlock(int columns) { return std::clamp(2000 / columns, 1, 200); }

QVariant noInt() { return QVariant(QMetaType(QMetaType::Int)); }
QVariant noText() { return QVariant(QMetaType(QMetaType::QString)); }

// One card as the payroll runs read it.
struct Card {
    // The key that ties a card to the other tables: PERSIRA in ISLEM and KESINTI, PERSONELSIRA in
    // IZIN, KARTID in the schedule, salary and plan tables.
    int sira = 0;
    // Kept as a QVariant so that a card without a number stays NULL instead of turning into 0.
    QVariant enrol;        // PARMAKIZINO
    QString first, last;   // ADI, SOYADI
    // Invalid when the column is NULL, which the payroll rules read as no fixed time.
    QTime fixedEntry, fixedExit;
    double monthlyWage = 0, hourlyWage = 0;   // AYLIKUCRET, SAAT1UCRET
    QString kurum, departman, bolum, grubu;
    QDate started, left;   // BASTAR, BITTAR
    QString name() const { return first + QLatin1Char(' ') + last; }
};

// Counts the statements of one run.
struct Counter {
    // Holds the statements run outside the inserter; finish() adds the inserter's own to it.
    int n = 0;
    QSqlQuery exec(const QString& sql, const QVariantList& params = {})
    {
        ++n;
        return dm->exec(sql, params);
    }
};

// Keeps a NULL column as an invalid QTime, which the rules and timeOrNull tell apart from
// midnight.
QTime timeAt(const QSqlQuery& q, int i) { return q.value(i).isNull() ? QTime() : q.value(i).toTime(); }

// The conditions are appended after WHERE 1 = 1, so each must begin with " AND ", and params must
// follow the order of their question marks. The order text goes into the statement as it is; the
// callers pass fixed column names.
std::vector<Card> readCards(Counter& c, const QString& where, const QVariantList& params, const QString& order)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT SIRA, PARMAKIZINO, ADI, SOYADI, GIRISSAATI, CIKISSAATI, AYLIKUCRET, "
                                        "SAAT1UCRET, KURUM, DEPARTMAN, BOLUM, GRUBU, BASTAR, BITTAR FROM KART WHERE 1 = 1") +
                             where + QStringLiteral(" ORDER BY ") + order,
                         params);
    std::vector<Card> out;
    while (q.next()) {
        Card k;
        // The positions follow the column list of the SELECT above, so a column added there in the
        // middle shifts the ones after it.
        k.sira = q.value(0).toInt();
        k.enrol = q.value(1);
        k.first = q.value(2).toString();
        k.last = q.value(3).toString();
        k.fixedEntry = timeAt(q, 4);
        k.fixedExit = timeAt(q, 5);
        k.monthlyWage = q.value(6).toDouble();
        k.hourlyWage = q.value(7).toDouble();
        k.kurum = q.value(8).toString();
        k.departman = q.value(9).toString();
        k.bolum = q.value(10).toString();
        k.grubu = q.value(11).toString();
        k.started = q.value(12).toDate();
        k.left = q.value(13).toDate();
        out.push_back(std::move(k));
    }
    return out;
}

// The cards of the month runs: the person box, and only active cards when activeOnly.
std::vector<Card> monthCards(Counter& c, const MonthOptions& o, bool activeOnly)
{
    QString where;
    QVariantList params;
    if (activeOnly) {
        where += QStringLiteral(" AND ISLEM = ?");
        // ISLEM is a column of KART here, not the movement table of the same name that readMoves
        // reads.
        params << QStringLiteral("NORMAL");
    }
    if (!o.personnelNo.trimmed().isEmpty()) {
        where += QStringLiteral(" AND CARIKODU = ?");
        // The conversion needs no check here, because the month runs call monthOptionsError first
        // and stop on text that is not a number.
        params << o.personnelNo.trimmed().toLongLong();
    }
    return readCards(c, where, params, QStringLiteral("SIRA"));
}

// Holds the chosen persons in two forms: the lowest and highest number for a short BETWEEN in the
// SQL, and the exact set to drop the others that lie in between. Cards 3 and 90 read the movements
// of 3 to 90 and keep those of two persons.
struct PersonSet {
    QSet<int> wanted;
    int lowest = 0, highest = 0;
    explicit PersonSet(const std::vector<Card>& cards)
    {
        for (const Card& k : cards) {
            // An empty set marks the first card, so the insert has to come after both comparisons.
            if (wanted.isEmpty() || k.sira < lowest) lowest = k.sira;
            if (wanted.isEmpty() || k.sira > highest) highest = k.sira;
            wanted.insert(k.sira);
        }
    }
};

// Every movement of first … last of the persons, in one read, by person.
std::unordered_map<int, std::vector<Move>> readMoves(Counter& c, const QDate& first, const QDate& last,
                                                     const PersonSet& persons)
{
    std::unordered_map<int, std::vector<Move>> out;
    // With no cards both bounds are 0, which is no real range to ask for, and a reversed date
    // range holds no movements.
    if (persons.wanted.isEmpty() || last < first) return out;
    QSqlQuery q(dm->database());
    // Rows are read once from front to back, so the result need not be cached. Qt wants this set
    // before the query is executed.
    q.setForwardOnly(true);
    // The server turns the movement type into 1 for an entry, 2 for an exit and 0 for anything
    // else. No ORDER BY is needed, since the users of these rows only take earliest and latest
    // times or collect distinct days.
    q.prepare(QStringLiteral("SELECT PERSIRA, TARIH, IIF(ISLEMTIPI = ?, 1, IIF(ISLEMTIPI = ?, 2, 0)), GIRISSAATI, "
                             "CIKISSAATI, SAAT FROM ISLEM WHERE TARIH BETWEEN ? AND ? AND PERSIRA BETWEEN ? AND ?"));
    // The values are bound in the order of the question marks, so the two type texts in the column
    // list come before the dates and persons.
    q.addBindValue(QStringLiteral("Giriş"));
    q.addBindValue(QStringLiteral("Çıkış"));
    q.addBindValue(first);
    q.addBindValue(last);
    q.addBindValue(persons.lowest);
    q.addBindValue(persons.highest);
    Tdm::execPrepared(q);
    // This query does not go through Counter::exec, so it is counted by hand.
    ++c.n;
    while (q.next()) {
        const int kind = q.value(2).toInt();
        const int persira = q.value(0).toInt();
        // Drops other movement types and persons who only fall between the two bounds.
        if (kind == 0 || !persons.wanted.contains(persira)) continue;
        Move m;
        m.date = q.value(1).toDate();
        m.entry = kind == 1;
        m.entryTime = timeAt(q, 3);
        m.exitTime = timeAt(q, 4);
        m.time = timeAt(q, 5);
        out[persira].push_back(std::move(m));
    }
    return out;
}

// Returns a reference into the map, or to one shared empty list for a person without movements, so
// callers can loop without a test. The map must outlive the result.
const std::vector<Move>& movesOf(const std::unordered_map<int, std::vector<Move>>& moves, int sira)
{
    static const std::vector<Move> none;
    auto it = moves.find(sira);
    return it == moves.end() ? none : it->second;
}

// Sums of one value per person from a grouped read.
QHash<int, double> readSums(Counter& c, const QString& sql, const QVariantList& params)
{
    // A person without rows has no key here, and value() then gives the callers 0.
    QHash<int, double> out;
    QSqlQuery q = c.exec(sql, params);
    while (q.next()) out.insert(q.value(0).toInt(), q.value(1).toDouble());
    return out;
}

// The weekly schedules of every person; of two rows of one weekday the first read is kept.
QHash<int, payroll::WeekSchedule> readSchedules(Counter& c)
{
    // Reads the schedules of all cards, not just the chosen ones. GUNLER must match the text of
    // timeutil::weekdayName exactly, because scheduleOf looks days up by it; a weekday spelt
    // differently counts as a day off.
    QHash<int, payroll::WeekSchedule> out;
    QSqlQuery q = c.exec(QStringLiteral("SELECT KARTID, GUNLER, BASTIME, BITTIME, MESAITOLERANS, MESAIUCRETI "
                                        "FROM MESAITANIM ORDER BY KARTID, SIRA"));
    while (q.next()) {
        payroll::WeekSchedule& week = out[q.value(0).toInt()];
        const QString day = q.value(1).toString();
        // With the rows sorted by SIRA, the one kept is the one with the lowest number.
        if (week.contains(day)) continue;
        // The values fill ScheduleDay in the order of its fields: start, end, tolerance, wage.
        week.insert(day, {timeAt(q, 2), timeAt(q, 3), timeAt(q, 4), q.value(5).toDouble()});
    }
    return out;
}

// A day's first entry and last exit by SAAT, by day.
QHash<qint64, DayTimes> dayTimes(const std::vector<Move>& moves)
{
    QHash<qint64, DayTimes> out;
    for (const Move& m : moves) {
        // A movement without SAAT cannot be ordered and is left out, so a day with only such
        // movements has no key at all.
        if (!m.time.isValid()) continue;
        DayTimes& d = out[m.date.toJulianDay()];
        if (m.entry) {
            // The validity test is needed: an invalid QTime compares as earlier than every valid
            // one, so without it no entry would ever be taken.
            if (!d.firstEntry.isValid() || m.time < d.firstEntry) d.firstEntry = m.time;
        } else if (!d.lastExit.isValid() || m.time > d.lastExit) {
            d.lastExit = m.time;
        }
    }
    return out;
}

// Called only for a frame that has a fault, so whatever is not NoRequiredHours means no scheduled
// days.
QString frameReason(payroll::FrameFault f)
{
    return f == payroll::FrameFault::NoRequiredHours
               ? QStringLiteral("Haftalık mesai tablosunda çalışılacak saat yok (aylık saat 0).")
               : QStringLiteral("Haftalık mesai tablosunda çalışılacak gün yok.");
}

// An empty Progress is allowed. The percentage is cut to a whole number: 3 of 8 gives 37.
void report(const Progress& progress, size_t done, size_t all)
{
    if (progress) progress(all == 0 ? 100 : int(done * 100 / all));
}

// The end of a run: the last rows, one commit, and the statements counted.
void finish(BlockInserter& inserter, Counter& c, RunResult& r)
{
    // The order matters: the flush writes the part-filled block and adds to the statement count,
    // the figures are read before the reset, and the commit comes last so that it includes that
    // block.
    inserter.flush();
    r.blockWrites = inserter.statementsRun();
    r.rowsPerBlock = inserter.rowsPerBlock();
    r.statements = c.n + r.blockWrites;
    inserter.reset();
    dm->commit();
}

} // namespace

// Returns the message to show, or an empty string when the options can be used. A range that ends
// before it starts is accepted and yields 0 days and no movements.
QString monthOptionsError(const MonthOptions& o)
{
    if (!o.first.isValid() || !o.last.isValid()) return QStringLiteral("Lütfen rapor tarihlerini boş geçmeyiniz.");
    bool ok = true;
    // An empty box means all persons, so ok starts as true and only text that was typed in is
    // tested.
    if (!o.personnelNo.trimmed().isEmpty()) o.personnelNo.trimmed().toLongLong(&ok);
    if (!ok) return QStringLiteral("Personel numarası bir sayı olmalıdır.");
    return {};
}

RunResult runAttendanceCounts(const MonthOptions& o, const Progress& progress)
{
    RunResult r;
    r.refused = monthOptionsError(o);
    // Refusing before the first DELETE leaves the rows of the previous run in place.
    if (!r.refused.isEmpty()) return r;
    Counter c;
    // The overtime table is emptied as well, so its list has no rows until runOvertimePay is run
    // again.
    c.exec(QStringLiteral("DELETE FROM AYLIKMESAI"));
    c.exec(QStringLiteral("DELETE FROM AYLIKYOKLAMA"));
    const std::vector<Card> cards = monthCards(c, o, true);
    const PersonSet persons(cards);
    const auto moves = readMoves(c, o.first, o.last, persons);
    // Counts rows of IZIN for everybody in the range; the loop below picks out the chosen persons.
    const QHash<int, double> leave = readSums(
        c, QStringLiteral("SELECT PERSONELSIRA, COUNT(*) FROM IZIN WHERE TARIHI BETWEEN ? AND ? GROUP BY PERSONELSIRA"),
        {o.first, o.last});

    // The column list and the values given to inserter.add below must agree in number and order,
    // and the count given to rowsPerBlock is the number of columns. The other runs are built the
    // same way.
    BlockInserter inserter(QStringLiteral("AYLIKYOKLAMA"),
                           {{"SIRA", "INTEGER"}, {"KARTID", "INTEGER"}, {"ADSOYAD", "VARCHAR(170)"}, {"GELDI", "INTEGER"},
                            {"TOPLAM", "INTEGER"}, {"GELMEDI", "INTEGER"}, {"IZINLI", "INTEGER"}, {"GECKALDI", "INTEGER"},
                            {"MESAI", "INTEGER"}, {"ERKEN", "INTEGER"}},
                           rowsPerBlock(10));
    // Restarts the numbering, so SIRA runs from 1 in the order of the cards.
    RowCounter = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& k = cards[i];
        const payroll::MonthlyCounts n = payroll::monthlyCounts(movesOf(moves, k.sira), o.first, o.last, k.fixedEntry, k.fixedExit);
        // Leave is stored beside the absent days and is not taken off them: 22 days with 18
        // attended and 2 on leave show 4 absent and 2 on leave.
        inserter.add({++RowCounter, k.sira, k.name(), n.came, n.days, n.absent, int(leave.value(k.sira)), n.late, n.overtime,
                      n.early});
        ++r.rows;
        ++r.persons;
        report(progress, i + 1, cards.size());
    }
    finish(inserter, c, r);
    return r;
}

RunResult runOvertimePay(const MonthOptions& o, const Progress& progress)
{
    RunResult r;
    r.refused = monthOptionsError(o);
    if (!r.refused.isEmpty()) return r;
    Counter c;
    c.exec(QStringLiteral("DELETE FROM AYLIKMESAI"));
    // Unlike the attendance counts, this run also takes cards that are not active.
    const std::vector<Card> cards = monthCards(c, o, false);
    const PersonSet persons(cards);
    const auto moves = readMoves(c, o.first, o.last, persons);
    const QHash<int, double> advances = readSums(
        c, QStringLiteral("SELECT PERSIRA, SUM(TUTAR) FROM KESINTI WHERE TARIH BETWEEN ? AND ? GROUP BY PERSIRA"),
        {o.first, o.last});
    // The dataset may still be closed when this run starts, and the field below needs its current
    // row.
    if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
    // The value goes to overtimePay as minutes, taken off each day that has overtime.
    const int tolerance = dm->IBkoop.field(QStringLiteral("OPSIYONGUN")).toInt();

    BlockInserter inserter(QStringLiteral("AYLIKMESAI"),
                           {{"SIRA", "INTEGER"}, {"KARTID", "INTEGER"}, {"PERADSOYAD", "VARCHAR(170)"}, {"GELDI", "INTEGER"},
                            {"TOPLAM", "INTEGER"}, {"GELMEDI", "INTEGER"}, {"MESAITOPLAM", "INTEGER"},
                            {"MAAS", "NUMERIC(18,4)"}, {"SAATFIYAT", "NUMERIC(18,4)"}, {"AVANS", "NUMERIC(18,4)"},
                            {"MESAITOPLAMDK", "VARCHAR(30)"}, {"TOPLAMMAAS", "NUMERIC(18,4)"},
                            {"TOPLAMMESAI", "NUMERIC(18,4)"}},
                           rowsPerBlock(13));
    RowCounter = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& k = cards[i];
        const std::vector<Move>& m = movesOf(moves, k.sira);
        const payroll::MonthlyCounts n = payroll::monthlyCounts(m, o.first, o.last, k.fixedEntry, k.fixedExit);
        // Rounded before it is used, so the advance stored in AVANS is the same figure that was
        // taken off the pay.
        const double advance = payroll::money(advances.value(k.sira));
        const payroll::OvertimePay p =
            payroll::overtimePay(m, o.first, o.last, k.fixedExit, tolerance, k.monthlyWage, k.hourlyWage, advance);
        // MESAITOPLAM takes the number of overtime days, while the minutes go to MESAITOPLAMDK as
        // text because that column is a VARCHAR.
        inserter.add({++RowCounter, k.sira, k.name(), n.came, n.days, n.absent, n.overtime, k.monthlyWage, k.hourlyWage,
                      advance, QString::number(p.minutes), p.toPay, p.overtimePay});
        ++r.rows;
        ++r.persons;
        report(progress, i + 1, cards.size());
    }
    finish(inserter, c, r);
    return r;
}

RunResult runTimesheetSummary(const MonthOptions& o, const Progress& progress)
{
    RunResult r;
    r.refused = monthOptionsError(o);
    if (!r.refused.isEmpty()) return r;
    Counter c;
    c.exec(QStringLiteral("DELETE FROM PERSONELMAASDURUM"));
    const std::vector<Card> cards = monthCards(c, o, true);
    const PersonSet persons(cards);
    const auto moves = readMoves(c, o.first, o.last, persons);
    const QHash<int, payroll::WeekSchedule> schedules = readSchedules(c);

    BlockInserter inserter(QStringLiteral("PERSONELMAASDURUM"),
                           {{"SIRA", "INTEGER"}, {"KARTID", "INTEGER"}, {"ADSOYAD", "VARCHAR(170)"},
                            {"CALISMASIGEREKENSAAT", "INTEGER"}, {"AMASIGEREKENMAAS", "NUMERIC(18,4)"},
                            {"CALISTIGISAAT", "INTEGER"}, {"ALACAGIMAAS", "NUMERIC(18,4)"}, {"TOPLAMMESAISAAT", "INTEGER"},
                            {"MESAIUCRETI", "NUMERIC(18,4)"}, {"TOPLAMMAAS", "NUMERIC(18,4)"}, {"TOPLAMGUN", "INTEGER"}},
                           rowsPerBlock(11));
    RowCounter = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& k = cards[i];
        // Reported at the top of the loop, because the persons passed over below would otherwise
        // not move the progress on.
        report(progress, i + 1, cards.size());
        const payroll::WeekSchedule week = schedules.value(k.sira);
        // Only a person whose schedule has the start date's weekday gets a row.
        if (!payroll::scheduleOf(week, o.first)) continue;
        // The frame depends on the start date alone: the required hours are those of its whole
        // month, even when the range is shorter.
        const payroll::MonthFrame frame = payroll::monthFrame(week, o.first);
        // The summary divides by the scheduled days as well as by the required hours, so both are
        // tested here.
        if (const auto fault = payroll::frameFault(frame, true); fault != payroll::FrameFault::None) {
            // These persons are returned with a reason, while those passed over by the weekday
            // test above leave no trace in the result.
            r.skipped.push_back({k.sira, k.name(), k.enrol, frameReason(fault)});
            continue;
        }
        const payroll::TimesheetSummary s =
            payroll::timesheetSummary(week, frame, dayTimes(movesOf(moves, k.sira)), o.first, o.last, k.monthlyWage);
        inserter.add({++RowCounter, k.sira, k.name(), s.requiredHours, k.monthlyWage, s.workedRounded, s.earned,
                      s.overtimeMinutes, s.overtimePay, s.toPay, s.scheduledDays});
        ++r.rows;
        ++r.persons;
    }
    finish(inserter, c, r);
    return r;
}

RunResult runTimesheetDetail(const MonthOptions& o, const Progress& progress)
{
    RunResult r;
    r.refused = monthOptionsError(o);
    if (!r.refused.isEmpty()) return r;
    Counter c;
    c.exec(QStringLiteral("DELETE FROM PUANTAJDETAY"));
    const std::vector<Card> cards = monthCards(c, o, false);
    const PersonSet persons(cards);
    const auto moves = readMoves(c, o.first, o.last, persons);
    const QHash<int, payroll::WeekSchedule> schedules = readSchedules(c);
    // One list of dates serves all persons, and its order is the order of each person's rows.
    const QList<QDate> days = timeutil::daysOfRange(o.first, o.last);

    BlockInserter inserter(QStringLiteral("PUANTAJDETAY"),
                           {{"SIRA", "INTEGER"}, {"KARTID", "INTEGER"}, {"PARMAKIZINO", "INTEGER"},
                            {"ADSOYAD", "VARCHAR(170)"}, {"ILKGIRIS", "TIME"}, {"SONCIKIS", "TIME"}, {"TARIH", "DATE"},
                            {"MESAI", "INTEGER"}, {"MESAIUCRETI", "NUMERIC(18,4)"}, {"FARK", "TIME"},
                            {"MAAS", "NUMERIC(18,4)"}, {"MESAITUTAR", "NUMERIC(18,4)"}, {"TOPLAM", "NUMERIC(18,4)"},
                            {"GUN", "VARCHAR(20)"}, {"VARDIYA", "VARCHAR(100)"}, {"MESAITOLERANS", "TIME"}},
                           rowsPerBlock(16));
    RowCounter = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& k = cards[i];
        report(progress, i + 1, cards.size());
        const payroll::WeekSchedule week = schedules.value(k.sira);
        // A person with no scheduled day in the range gets neither a row nor an entry in the
        // skipped list.
        const bool anyDay = std::any_of(days.begin(), days.end(), [&](const QDate& d) { return payroll::scheduleOf(week, d); });
        if (!anyDay) continue;
        const payroll::MonthFrame frame = payroll::monthFrame(week, o.first);
        // A single day divides only by the required hours, so the number of scheduled days is not
        // tested.
        if (const auto fault = payroll::frameFault(frame, false); fault != payroll::FrameFault::None) {
            r.skipped.push_back({k.sira, k.name(), k.enrol, frameReason(fault)});
            continue;
        }
        const QHash<qint64, DayTimes> times = dayTimes(movesOf(moves, k.sira));
        for (const QDate& d : days) {
            const payroll::ScheduleDay* sched = payroll::scheduleOf(week, d);
            // Days off get no row, even when the person has movements on them.
            if (!sched) continue;
            // A scheduled day without movements gives empty times and still gets its row, with no
            // salary and no overtime.
            const DayTimes t = times.value(d.toJulianDay());
            const payroll::TimesheetDay day = payroll::timesheetDay(*sched, t, frame.requiredHours, k.monthlyWage);
            const QString shift = sched->start.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" - ") +
                                  sched->end.toString(QStringLiteral("HH:mm:ss"));
            // The worked minutes fit a time of day, because two times of one day are less than 24
            // hours apart: 510 minutes become 08:30:00.
            inserter.add({++RowCounter, k.sira, k.enrol, k.name(), timeOrNull(t.firstEntry), timeOrNull(t.lastExit), d,
                          day.overtimeMinutes, sched->wage, QTime(0, 0).addSecs(day.workedMinutes * 60), day.salary,
                          day.overtimePay, day.total, timeutil::weekdayName(d), shift, timeOrNull(sched->overtimeTolerance)});
            // Rows count days here, and persons are counted once after the inner loop.
            ++r.rows;
        }
        ++r.persons;
    }
    finish(inserter, c, r);
    return r;
}

QString statementOptionsError(const StatementOptions& o)
{
    if (!o.first.isValid() || !o.last.isValid()) return QStringLiteral("Lütfen rapor tarihlerini boş geçmeyiniz.");
    return {};
}

namespace {

// Builds the card filter from the ranges and equal-value conditions that are filled in; with none
// given, all cards are read.
std::vector<Card> statementCards(Counter& c, const StatementFilter& f)
{
    QString where;
    QVariantList params;
    // A range counts only when both ends are given; one end alone is ignored. The column name is
    // put into the SQL text and comes from the literals below, while the values are bound.
    auto pair = [&](const char* column, const QVariant& from, const QVariant& to, bool given) {
        if (!given) return;
        where += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(QLatin1String(column));
        params << from << to;
    };
    // Arguments are evaluated before pair can look at its last one, so each optional is tested
    // before it is dereferenced.
    pair("PARMAKIZINO", f.enrolFrom ? QVariant(*f.enrolFrom) : QVariant(), f.enrolTo ? QVariant(*f.enrolTo) : QVariant(),
         f.enrolFrom && f.enrolTo);
    pair("ADI", f.nameFrom, f.nameTo, !f.nameFrom.isEmpty() && !f.nameTo.isEmpty());
    pair("SOYADI", f.surnameFrom, f.surnameTo, !f.surnameFrom.isEmpty() && !f.surnameTo.isEmpty());
    reportrun::appendEqualConditions(where, params,
                                     {{"KURUM", &f.kurum}, {"DEPARTMAN", &f.departman}, {"BOLUM", &f.bolum},
                                      {"GRUBU", &f.grubu}, {"SERVISI", &f.servisi}, {"ISLEM", &f.status}});
    // Statements are listed by card number, and SIRA keeps a fixed order among cards that share
    // one or have none.
    return readCards(c, where, params, QStringLiteral("PARMAKIZINO, SIRA"));
}

// KARTNO is a text column, so the number is converted, and a missing one stays NULL.
QVariant kartNo(const Card& k) { return k.enrol.isNull() ? noText() : QVariant(k.enrol.toString()); }

} // namespace

// Kind 2 writes one row per person and day, kinds 1 and 3 one row per person. All three fill
// PUANTAJHESAPLA, so a run replaces the statement made before it.
RunResult runStatement(int kind, const StatementOptions& o, const Progress& progress)
{
    RunResult r;
    r.refused = statementOptionsError(o);
    if (!r.refused.isEmpty()) return r;
    Counter c;
    c.exec(QStringLiteral("DELETE FROM PUANTAJHESAPLA"));
    // An unknown kind still commits the emptied table and returns with no rows and no refusal
    // text.
    if (kind < 1 || kind > 3) {
        dm->commit();
        r.statements = c.n;
        return r;
    }
    const std::vector<Card> cards = statementCards(c, o.filter);
    const PersonSet persons(cards);
    const auto moves = readMoves(c, o.first, o.last, persons);
    // The salary table's row of the start date's month; of two rows the first written.
    QHash<int, double> salaries;
    // Kind 3 takes the wage from the card, so the salary table is read only for the other two.
    if (kind != 3) {
        // The descending order works together with insert, which overwrites: the row with the
        // lowest MAASSIRA is read last and stays.
        QSqlQuery q = c.exec(QStringLiteral("SELECT KARTID, AYLIKMAASUCRETI FROM MAASTABLOSU WHERE AY = ? ORDER BY MAASSIRA DESC"),
                             {timeutil::salaryMonthKey(o.first.month())});
        while (q.next()) salaries.insert(q.value(0).toInt(), q.value(1).toDouble());
    }
    RowCounter = 0;

    if (kind == 2) {
        // The plans of the range with their patterns' times; a later plan row of a day wins.
        QHash<QPair<int, qint64>, QPair<QTime, QTime>> plans;
        // The rows come in ascending SIRA, so an overwriting insert leaves the latest plan of a
        // day. The join drops plans whose pattern does not exist.
        QSqlQuery q = c.exec(QStringLiteral("SELECT P.KARTID, P.TARIH, G.GIRISSAATI, G.CIKISSAATI FROM PERSONELPUANTAJ P "
                                            "JOIN GUNLUKPUANTAJ G ON G.SIRA = P.PUANTAJNO WHERE P.TARIH BETWEEN ? AND ? "
                                            "AND P.KARTID BETWEEN ? AND ? ORDER BY P.SIRA"),
                             {o.first, o.last, persons.lowest, persons.highest});
        while (q.next())
            if (persons.wanted.contains(q.value(0).toInt()))
                plans.insert({q.value(0).toInt(), q.value(1).toDate().toJulianDay()}, {timeAt(q, 2), timeAt(q, 3)});

        BlockInserter inserter(QStringLiteral("PUANTAJHESAPLA"),
                               {{"SIRA", "INTEGER"}, {"KARTNO", "VARCHAR(20)"}, {"ADI", "VARCHAR(80)"},
                                {"SOYADI", "VARCHAR(80)"}, {"SIRKETI", "VARCHAR(100)"}, {"DEPARTMANI", "VARCHAR(100)"},
                                {"BOLUM", "VARCHAR(100)"}, {"NETMAAS", "NUMERIC(18,4)"}, {"TARIH", "DATE"},
                                {"GIRISTARIHI", "DATE"}, {"CIKISTARIHI", "DATE"}, {"GIRIS", "TIME"}, {"CIKIS", "TIME"},
                                {"TOPLAMCALISMASAATI", "TIME"}, {"NCS", "VARCHAR(20)"}, {"NCU", "NUMERIC(18,4)"},
                                {"TOPLAM", "NUMERIC(18,4)"}, {"DS", "VARCHAR(20)"}, {"DU", "NUMERIC(18,4)"}},
                               rowsPerBlock(19));
        const QList<QDate> days = timeutil::daysOfRange(o.first, o.last);
        for (size_t i = 0; i < cards.size(); ++i) {
            const Card& k = cards[i];
            // A person without a row in the salary table gets 0, and the rows are still written.
            const double salary = salaries.value(k.sira);
            // The first entry (GIRISSAATI) and last exit (CIKISSAATI) of each day.
            QHash<qint64, DayTimes> times;
            // Uses the separate entry and exit times of the movements, where dayTimes for the
            // timesheets uses SAAT.
            for (const Move& m : movesOf(moves, k.sira)) {
                DayTimes& d = times[m.date.toJulianDay()];
                if (m.entry && m.entryTime.isValid() && (!d.firstEntry.isValid() || m.entryTime < d.firstEntry))
                    d.firstEntry = m.entryTime;
                if (!m.entry && m.exitTime.isValid() && (!d.lastExit.isValid() || m.exitTime > d.lastExit))
                    d.lastExit = m.exitTime;
            }
            // A day without a usable plan keeps the day before's text; every person starts empty.
            QString shiftText;
            for (const QDate& d : days) {
                const auto plan = plans.constFind({k.sira, d.toJulianDay()});
                // The text changes only when the plan yields one. With a plan on Monday and none
                // on Tuesday, Tuesday shows Monday's text; the variable is declared inside the
                // person loop so that nothing carries over to the next card.
                if (plan != plans.constEnd())
                    if (const QString t = timeutil::shiftLengthText(plan->first, plan->second); !t.isEmpty()) shiftText = t;
                const DayTimes t = times.value(d.toJulianDay());
                const payroll::StatementDay s = payroll::detailedStatementDay(t.firstEntry, t.lastExit, shiftText, salary);
                // The worked and absent columns exclude each other: an absent day has NULL in NCS
                // and 0 in DU, a worked day has its shift text in NCS and NULL in DU.
                inserter.add({++RowCounter, kartNo(k), k.first, k.last, textOrNull(k.kurum), textOrNull(k.departman),
                              textOrNull(k.bolum), salary, d, k.started.isValid() ? QVariant(k.started) : QVariant(QMetaType(QMetaType::QDate)),
                              k.left.isValid() ? QVariant(k.left) : QVariant(QMetaType(QMetaType::QDate)),
                              timeOrNull(t.firstEntry), timeOrNull(t.lastExit), timeOrNull(s.worked),
                              s.absent ? noText() : textOrNull(s.shiftText), doubleOrNull(s.pay), doubleOrNull(s.total),
                              s.absent ? QVariant(QString()) : noText(), s.absent ? QVariant(0.0) : QVariant(QMetaType(QMetaType::Double))});
                ++r.rows;
            }
            ++r.persons;
            report(progress, i + 1, cards.size());
        }
        finish(inserter, c, r);
        return r;
    }

    BlockInserter inserter(QStringLiteral("PUANTAJHESAPLA"),
                           {{"SIRA", "INTEGER"}, {"KARTNO", "VARCHAR(20)"}, {"ADI", "VARCHAR(80)"}, {"SOYADI", "VARCHAR(80)"},
                            {"NETMAAS", "NUMERIC(18,4)"}, {"NCG", "DOUBLE PRECISION"}, {"NCS", "VARCHAR(20)"},
                            {"NCU", "NUMERIC(18,4)"}, {"DG", "DOUBLE PRECISION"}, {"DS", "VARCHAR(20)"},
                            {"DU", "NUMERIC(18,4)"}, {"TOPLAM", "NUMERIC(18,4)"}, {"GRUBU", "VARCHAR(100)"}},
                           rowsPerBlock(13));
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& k = cards[i];
        const double salary = kind == 3 ? k.monthlyWage : salaries.value(k.sira);
        // A set, so that several entries on one date make one salary day.
        QSet<qint64> entryDays;
        for (const Move& m : movesOf(moves, k.sira))
            if (m.entry) entryDays.insert(m.date.toJulianDay());
        // Only kind 1 asks for an absent pay above 0 before it shows the absent days.
        const payroll::StatementFigures f =
            payroll::generalStatement(salary, int(entryDays.size()), o.first, o.last, kind == 1);
        // GRUBU is filled for kind 3 only. Figures that generalStatement left unset, such as the
        // worked days of a person who never came, go through the OrNull helpers.
        inserter.add({++RowCounter, kartNo(k), k.first, k.last, salary, doubleOrNull(f.workedDays), textOrNull(f.workedHours),
                      doubleOrNull(f.workedPay), doubleOrNull(f.absentDays), textOrNull(f.absentHours),
                      doubleOrNull(f.absentPay), doubleOrNull(f.total), kind == 3 ? textOrNull(k.grubu) : noText()});
        ++r.rows;
        ++r.persons;
        report(progress, i + 1, cards.size());
    }
    finish(inserter, c, r);
    return r;
}

// Replaces the statement table with one plain row per card, holding number, name and monthly wage
// without any worked or absent figures, and returns how many were written. It reads no movements
// and takes no date range.
int seedStatementTable(const Progress& progress)
{
    if (progress) progress(0);
    dm->exec(QStringLiteral("DELETE FROM PUANTAJHESAPLA"));
    // ROW_NUMBER numbers the rows from 1 in card order on the server, so RowCounter is neither
    // used nor changed.
    const int rows = dm->exec(QStringLiteral("INSERT INTO PUANTAJHESAPLA (SIRA, KARTNO, ADI, SOYADI, NETMAAS) "
                                             "SELECT ROW_NUMBER() OVER (ORDER BY SIRA), PARMAKIZINO, ADI, SOYADI, AYLIKUCRET "
                                             "FROM KART"))
                         .numRowsAffected();
    dm->commit();
    if (progress) progress(100);
    return rows;
}

} // namespace payrollrun
