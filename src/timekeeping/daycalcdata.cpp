/*
 * Reads what the day computations need for a whole run in bulk and writes the finished report rows
 * back in savepointed chunks. selectPersons picks the cards; DayInputs::load then fills in-memory
 * tables keyed by person and day or month, and the lookups answer from those tables alone, so load
 * must come first and cover every day asked for. ChunkWriter numbers the rows, hands them to the
 * block inserter and records in the shared RunResult what was written and who was left out.
 * Database work goes through the global dm connection, whose transaction the savepoints and
 * commits act on.
 */
#include "daycalcdata.h"

#include "data/tdm.h"
#include "data/failures.h"
#include "data/timeutil.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace reportrun {

namespace {

QString text(const QSqlQuery& q, int i) { return q.value(i).toString(); }

// A null column becomes an invalid QTime, which is how the day computations recognise a missing
// time; midnight stays a valid 00:00.
QTime timeValue(const QVariant& v) { return v.isNull() ? QTime() : v.toTime(); }

} // namespace

QVariant timeOrNull(const QTime& t) { return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime)); }
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
QVariant doubleOrNull(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double)); }
// The order must match the column list of the insert these values go into. They cannot open a row:
// ChunkWriter overwrites a row's first value with the running number.
QVariantList cardValues(const Person& p)
{
    return {p.sira,
            p.enrol,
            p.name,
            textOrNull(p.kurum),
            textOrNull(p.departman),
            textOrNull(p.bolum),
            textOrNull(p.grubu),
            textOrNull(p.servisi)};
}

QString reasonOf(const std::exception& e) { return failureText(e).trimmed(); }

// The column name goes into the SQL text itself, so it must be a fixed name from the code; only
// the numbers are bound. An upper end without a lower one adds no condition. The text must already
// hold a WHERE, since each condition starts with AND.
void appendEnrolCondition(QString& sql, QVariantList& params, const QString& column, const std::optional<qint64>& from,
                          const std::optional<qint64>& to)
{
    if (from && to) {
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(column);
        params << *from << *to;
    } else if (from) {
        sql += QStringLiteral(" AND %1 = ?").arg(column);
        params << *from;
    }
}

// The values come as pointers and are copied into params here, so the strings need only live
// through the call. Text and parameter are appended together, which keeps the question marks and
// the bound values in step.
void appendEqualConditions(QString& sql, QVariantList& params,
                           std::initializer_list<std::pair<const char*, const QString*>> columns)
{
    for (const auto& [column, value] : columns) {
        if (value->isEmpty()) continue;
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << *value;
    }
}

QString RunResult::skippedText() const
{
    if (skipped.empty()) return {};
    QStringList lines{QStringLiteral("Hesaplanamayan personel:")};
    for (const SkippedPerson& s : skipped)
        lines << QStringLiteral("%1 (%2): %3").arg(s.name, s.enrol.toString(), s.reason);
    return lines.join(QLatin1Char('\n'));
}

std::vector<Person> selectPersons(const PersonFilter& filter)
{
    QString sql = QStringLiteral(
        "SELECT SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, KURUM, DEPARTMAN, BOLUM, GRUBU, SERVISI, ISLEM, "
        "SAATUCRET, GIRISSAATI, CIKISSAATI FROM KART WHERE ISLEM = ?");
    // The parameters are positional: each condition added below must append its values in the same
    // order as its question marks.
    QVariantList params{QStringLiteral("NORMAL")};
    if (filter.enrolFrom && filter.enrolTo) {
        sql += QStringLiteral(" AND PARMAKIZINO BETWEEN ? AND ?");
        params << *filter.enrolFrom << *filter.enrolTo;
    }
    // A name range with one end empty is skipped altogether, not treated as open-ended.
    const std::pair<const char*, std::pair<const QString*, const QString*>> ranges[] = {
        {"ADI", {&filter.firstNameFrom, &filter.firstNameTo}}, {"SOYADI", {&filter.lastNameFrom, &filter.lastNameTo}}};
    for (const auto& [column, ends] : ranges) {
        if (ends.first->isEmpty() || ends.second->isEmpty()) continue;
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(QLatin1String(column));
        params << *ends.first << *ends.second;
    }
    if (filter.hourlyOnly) {
        sql += QStringLiteral(" AND SAATHESAP = ?");
        params << QStringLiteral("True");
    }
    appendEqualConditions(sql, params,
                          {{"KURUM", &filter.kurum}, {"DEPARTMAN", &filter.departman}, {"BOLUM", &filter.bolum},
                           {"GRUBU", &filter.grubu}, {"SERVISI", &filter.servisi}});
    sql += QStringLiteral(" ORDER BY SIRA");
    QSqlQuery q = dm->exec(sql, params);
    std::vector<Person> out;
    while (q.next()) {
        // The indexes follow the SELECT list above; a column added in its middle shifts all those
        // after it.
        Person p;
        p.sira = q.value(0).toInt();
        p.enrol = q.value(1);
        p.personnelNo = q.value(2);
        p.name = text(q, 3) + QLatin1Char(' ') + text(q, 4);
        p.kurum = text(q, 5);
        p.departman = text(q, 6);
        p.bolum = text(q, 7);
        p.grubu = text(q, 8);
        p.servisi = text(q, 9);
        p.status = text(q, 10);
        p.hourlyWage = q.value(11);
        p.fixedEntry = timeValue(q.value(12));
        p.fixedExit = timeValue(q.value(13));
        out.push_back(std::move(p));
    }
    return out;
}

ChunkWriter::ChunkWriter(BlockInserter& inserter, RunResult& result, int commitEvery)
    : inserter_(inserter), result_(result), commitEvery_(commitEvery)
{
}

// Numbers the rows onward from sira, which the caller passes as a working copy and keeps only on
// success. The flush sends the last partly filled block too, so an error in it surfaces while the
// caller's savepoint can still undo it.
void ChunkWriter::writeRows(std::vector<QVariantList>& rows, int& sira)
{
    for (QVariantList& r : rows) {
        r[0] = ++sira;
        inserter_.add(r);
    }
    inserter_.flush();
}

void ChunkWriter::write(std::vector<PersonRows>& chunk)
{
    int rows = 0;
    for (const PersonRows& p : chunk) rows += int(p.rows.size());
    BatchSavepoint whole(QStringLiteral("KIRU_REPORT_CHUNK"));
    try {
        // sira_ moves only after the release, so a failed attempt uses up no numbers. With sira_
        // at 40 and three persons of two rows each, the second failing, the first gets 41-42 and
        // the third 43-44; the retry overwrites the numbers set in the first attempt.
        int n = sira_;
        for (PersonRows& p : chunk) writeRows(p.rows, n);
        whole.release();
        sira_ = n;
        result_.rows += rows;
        result_.persons += int(chunk.size());
    } catch (const std::exception&) {
        inserter_.reset();
        whole.rollback();
        // Rolling back to a savepoint undoes the work but leaves the savepoint standing, so it
        // still has to be released.
        whole.release();
        // Each person gets a savepoint of their own, so undoing one leaves the rows of those
        // before in place.
        for (PersonRows& p : chunk) {
            BatchSavepoint one(QStringLiteral("KIRU_REPORT_ROW"));
            try {
                int n = sira_;
                writeRows(p.rows, n);
                one.release();
                sira_ = n;
                result_.rows += int(p.rows.size());
                ++result_.persons;
            } catch (const std::exception& e) {
                // One bad card must not stop the report: the person is left out and named.
                inserter_.reset();
                one.rollback();
                one.release();
                result_.skipped.push_back({p.person->sira, p.person->name, p.person->enrol, reasonOf(e)});
            }
        }
    }
    sinceCommit_ += rows;
    // Commits fall only between chunks, when no savepoint is open. With commitEvery 500 and chunks
    // of 300 rows, the commit comes after 600.
    if (commitEvery_ > 0 && sinceCommit_ >= commitEvery_) {
        inserter_.reset();
        dm->commit();
        sinceCommit_ = 0;
    }
}

void ChunkWriter::finish()
{
    inserter_.reset();
    if (commitEvery_ > 0) dm->commit();
}

// The savepoint is set on construction and there is no destructor to end it: each path must call
// release, after rollback as well. The name becomes part of the statement, so it must be a plain
// identifier.
BatchSavepoint::BatchSavepoint(const QString& name) : name_(name)
{
    dm->exec(QStringLiteral("SAVEPOINT ") + name_);
}

// ONLY releases just the named savepoint and not those set after it.
void BatchSavepoint::release() { dm->exec(QStringLiteral("RELEASE SAVEPOINT %1 ONLY").arg(name_)); }

void BatchSavepoint::rollback() { dm->exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name_); }

int minuteCorrectionSetting()
{
    if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
    const QVariant v = dm->IBkoop.field(QStringLiteral("INDIRIM"));
    if (v.isNull()) return 0;
    // Cuts toward zero: 5.9 gives 5 and -5.9 gives -5.
    return int(std::trunc(v.toDouble()));
}

// Replaces everything held from an earlier load, so references returned by movements() do not
// outlive the next call. The minute correction is read before the early return and is therefore
// set even for an empty list of persons.
void DayInputs::load(const QDate& first, const QDate& last, const std::vector<Person>& persons, bool withTerminals)
{
    moves_.clear();
    plans_.clear();
    patterns_.clear();
    leave_.clear();
    salary_.clear();
    ind_ = minuteCorrectionSetting();

    QSet<int> wanted;
    wanted.reserve(int(persons.size()));
    // The queries limit persons by the range lowest to highest, which takes two parameters however
    // many persons there are. The wanted set then drops the others: for cards 3, 8 and 12 the
    // query also returns card 5, which is skipped on reading.
    int lowest = 0, highest = 0;
    for (const Person& p : persons) {
        wanted.insert(p.sira);
        if (wanted.size() == 1 || p.sira < lowest) lowest = p.sira;
        if (wanted.size() == 1 || p.sira > highest) highest = p.sira;
    }
    if (wanted.isEmpty()) return;

    // Movements of the range and of the morning after its last day, in one read.
    {
        QSqlQuery q(dm->database());
        q.setForwardOnly(true);
        // The entry type is compared in the database and arrives as 1 or 0. Its parameter stands
        // in the SELECT list, so it is bound before the dates. The optional terminal comes last,
        // leaving the other indexes unchanged.
        q.prepare(QStringLiteral("SELECT PERSIRA, TARIH, IIF(ISLEMTIPI = ?, 1, 0), GIRISSAATI, CIKISSAATI, SIRAKOD%1 "
                                 "FROM ISLEM WHERE TARIH BETWEEN ? AND ? AND PERSIRA BETWEEN ? AND ?")
                      .arg(withTerminals ? QStringLiteral(", CIHAZ") : QString()));
        q.addBindValue(QStringLiteral("Giriş"));
        q.addBindValue(first);
        q.addBindValue(last.addDays(1));
        q.addBindValue(lowest);
        q.addBindValue(highest);
        Tdm::execPrepared(q);
        while (q.next()) {
            const int persira = q.value(0).toInt();
            if (!wanted.contains(persira)) continue;
            daycalc::Movement m;
            m.date = q.value(1).toDate();
            m.entry = q.value(2).toInt() == 1;
            m.entryTime = timeValue(q.value(3));
            m.exitTime = timeValue(q.value(4));
            m.key = q.value(5).toLongLong();
            if (withTerminals) m.terminal = q.value(6).toString();
            moves_[persira].push_back(std::move(m));
        }
    }

    // The patterns, then the plan rows in the order written, so a later row of the same
    // person and day replaces an earlier one (a row whose pattern is gone plans nothing).
    {
        // The patterns must be loaded before the plan rows, which are checked against them.
        QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, ADI, GIRISSAATI, CIKISSAATI, GUNDONUM, GECKALMA, ERKENCIKMA, "
                                              "MESAI, MOLA, TOLERANS, ACIKLAMA, TUTAR FROM GUNLUKPUANTAJ"));
        while (q.next()) {
            daycalc::Pattern p;
            p.name = q.value(1).toString();
            p.start = timeValue(q.value(2));
            p.end = timeValue(q.value(3));
            p.dayTurn = timeValue(q.value(4));
            p.lateTolerance = timeValue(q.value(5));
            p.earlyTolerance = timeValue(q.value(6));
            p.overtimeTolerance = timeValue(q.value(7));
            p.breakTotal = timeValue(q.value(8));
            p.dailyTolerance = timeValue(q.value(9));
            p.weekendOvertime = q.value(10).toString() == QLatin1String("True");
            p.wage = q.value(11).toDouble();
            patterns_.insert(q.value(0).toInt(), p);
        }
    }
    {
        QSqlQuery q(dm->database());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT KARTID, TARIH, PUANTAJNO FROM PERSONELPUANTAJ "
                                 "WHERE TARIH BETWEEN ? AND ? AND KARTID BETWEEN ? AND ? ORDER BY SIRA"));
        q.addBindValue(first);
        q.addBindValue(last);
        q.addBindValue(lowest);
        q.addBindValue(highest);
        Tdm::execPrepared(q);
        while (q.next()) {
            const int kartid = q.value(0).toInt();
            if (!wanted.contains(kartid)) continue;
            const int pattern = q.value(2).toInt();
            // A skipped row replaces nothing: if an earlier row of that person and day names an
            // existing pattern, that one stays.
            if (!patterns_.contains(pattern)) continue;
            plans_.insert({kartid, q.value(1).toDate().toJulianDay()}, pattern);
        }
    }

    // Leave records that overlap the range, in the order written.
    {
        // Overlap means starting no later than the last day and ending no earlier than the first,
        // hence the parameters in the order last, first. For 1-31 March, a leave from 25 February
        // to 2 March is included.
        QSqlQuery q = dm->exec(QStringLiteral("SELECT PERSONELSIRA, BASTAR, BITTAR, IZIN FROM IZIN "
                                              "WHERE BASTAR <= ? AND BITTAR >= ? ORDER BY SIRA"),
                               {last, first});
        while (q.next()) {
            const int persira = q.value(0).toInt();
            if (!wanted.contains(persira)) continue;
            leave_[persira].push_back({q.value(1).toDate(), q.value(2).toDate(), q.value(3).toString()});
        }
    }

    // Salary rows of the months of the range, by month key.
    {
        QStringList keys;
        // Stepping from the first of the month reaches every month touched. From 31 January to 1
        // March, stepping from the 31st would give 28 February and then 28 March, past the end,
        // and lose March.
        for (QDate d(first.year(), first.month(), 1); d <= last; d = d.addMonths(1))
            keys << timeutil::salaryMonthKey(d.month());
        // The key is built from the month number alone, so a range longer than a year produces the
        // same key again.
        keys.removeDuplicates();
        QString marks;
        QVariantList params;
        for (const QString& k : keys) {
            marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            params << k;
        }
        if (!params.isEmpty()) {
            QSqlQuery q = dm->exec(QStringLiteral("SELECT KARTID, AY, AYLIKMAASUCRETI, GUNLUKUCRET, MESAIUCRET1 "
                                                  "FROM MAASTABLOSU WHERE AY IN (%1) ORDER BY MAASSIRA DESC")
                                       .arg(marks),
                                   params);
            // Descending: of two rows of one month the first written is kept.
            while (q.next()) {
                const int kartid = q.value(0).toInt();
                if (!wanted.contains(kartid)) continue;
                salary_.insert({kartid, q.value(1).toString()},
                               {q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble()});
            }
        }
    }
}

const std::vector<daycalc::Movement>& DayInputs::movements(int persira) const
{
    // A person without movements gets a shared empty list, so callers can iterate without a check
    // and the returned reference stays valid.
    static const std::vector<daycalc::Movement> none;
    auto it = moves_.find(persira);
    return it == moves_.end() ? none : it->second;
}

std::optional<daycalc::Pattern> DayInputs::plan(int persira, const QDate& day) const
{
    const std::optional<int> n = planNumber(persira, day);
    if (!n) return std::nullopt;
    return patterns_.value(*n);
}

std::optional<int> DayInputs::planNumber(int persira, const QDate& day) const
{
    auto it = plans_.constFind({persira, day.toJulianDay()});
    if (it == plans_.constEnd()) return std::nullopt;
    return *it;
}

std::optional<QString> DayInputs::leave(int persira, const QDate& day) const
{
    auto it = leave_.find(persira);
    if (it == leave_.end()) return std::nullopt;
    std::optional<QString> found;
    // Both ends of a leave count as leave days. The loop runs on after a match because the rows
    // are in written order and the last one covering the day must win.
    for (const LeaveRow& l : it->second)
        if (l.first <= day && day <= l.last) found = l.type;
    return found;
}

std::optional<daycalc::SalaryRow> DayInputs::salary(int persira, const QDate& day) const
{
    auto it = salary_.constFind({persira, timeutil::salaryMonthKey(day.month())});
    if (it == salary_.constEnd()) return std::nullopt;
    return *it;
}

// Plan, leave and salary stay empty where nothing was found, which the day computations take as no
// plan, no leave and no salary row. The movements are not included and are passed separately.
daycalc::DayContext DayInputs::context(int persira, const QDate& day) const
{
    daycalc::DayContext c;
    c.day = day;
    c.plan = plan(persira, day);
    c.leaveType = leave(persira, day);
    c.salary = salary(persira, day);
    c.minuteCorrection = ind_;
    return c;
}

} // namespace reportrun
