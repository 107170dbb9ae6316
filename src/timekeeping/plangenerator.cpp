/*
 * Spreads a weekly template over a date range and writes one PERSONELPUANTAJ row per selected card
 * and planned day. generatePlans drives it: selectPersons gives the cards, plannedDays the days,
 * each pattern name is resolved to its number, and row numbers for the whole product are reserved
 * before the first insert. The rows pass through PlanRowWriter, which buffers them and must be
 * flushed before each commit. All statements run on the shared dm connection.
 */
#include "plangenerator.h"

#include "data/tdm.h"
#include "data/timeutil.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace plans {

namespace {

// generatePlans fills this by position, and sira and kartId have the same type, so swapping fields
// here would still compile but write wrong rows.
struct PlanRow {
    qint64 sira;
    qint64 kartId;
    QDate tarih;
    QString gun;
    QString puantajAdi;
    qint64 puantajNo;
};

// Writes plan rows in groups: one statement carries a group of rows, so a long run costs one
// round trip per group instead of one per row. The statements are prepared again after every
// commit, since a prepared statement keeps the transaction it was prepared in.
class PlanRowWriter {
public:
    // With 6 values per row, a full group binds 384 parameters.
    static constexpr int kGroup = 64;

    // Of 150 rows, two groups of 64 go out from here and the remaining 22 wait for flush.
    void add(PlanRow row)
    {
        buffer_.push_back(std::move(row));
        if (int(buffer_.size()) == kGroup) writeGroup();
    }
    // Writes what is buffered; call before a commit.
    void flush()
    {
        if (!buffer_.empty()) {
            if (!single_) single_ = dm->prepare(QStringLiteral("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, "
                                                               "PUANTAJADI, PUANTAJNO) VALUES (?, ?, ?, ?, ?, ?)"));
            // The group statement has a fixed number of parameters, so a remainder smaller than
            // kGroup goes out row by row.
            for (const PlanRow& r : buffer_) {
                bind(*single_, 0, r);
                Tdm::execPrepared(*single_);
            }
            buffer_.clear();
        }
        // Both statements are dropped even when the buffer is empty, since full groups may have
        // prepared group_ earlier in this transaction.
        group_.reset();
        single_.reset();
    }

private:
    // The parameter at is the zero-based position of the row's first value; in a group, row 2
    // takes positions 12 to 17.
    static void bind(QSqlQuery& q, int at, const PlanRow& r)
    {
        q.bindValue(at, r.sira);
        q.bindValue(at + 1, r.kartId);
        q.bindValue(at + 2, r.tarih);
        q.bindValue(at + 3, r.gun);
        q.bindValue(at + 4, r.puantajAdi);
        q.bindValue(at + 5, r.puantajNo);
    }
    // In EXECUTE BLOCK the question marks may stand only in the header, so each value gets a typed
    // name there and the body refers to it with a colon. The index keeps the names apart: row 3
    // uses S3, K3, T3, G3, A3 and N3.
    static QString groupSql()
    {
        QStringList params, inserts;
        for (int i = 0; i < kGroup; ++i) {
            params << QStringLiteral("S%1 INTEGER = ?, K%1 INTEGER = ?, T%1 DATE = ?, G%1 VARCHAR(30) = ?, "
                                     "A%1 VARCHAR(120) = ?, N%1 INTEGER = ?")
                          .arg(i);
            inserts << QStringLiteral("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJADI, PUANTAJNO) "
                                      "VALUES (:S%1, :K%1, :T%1, :G%1, :A%1, :N%1);")
                           .arg(i);
        }
        return QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN %2 END").arg(params.join(QStringLiteral(", ")), inserts.join(QLatin1Char(' ')));
    }
    void writeGroup()
    {
        if (!group_) group_ = dm->prepare(groupSql());
        for (int i = 0; i < kGroup; ++i) bind(*group_, i * 6, buffer_[size_t(i)]);
        Tdm::execPrepared(*group_);
        buffer_.clear();
    }

    // Rows still in here when the writer is destroyed are lost, as no destructor writes them.
    std::vector<PlanRow> buffer_;
    std::optional<QSqlQuery> group_;
    std::optional<QSqlQuery> single_;
};

} // namespace

QList<PlannedDay> plannedDays(const QDate& first, const QDate& last, const WeekdayPatterns& patterns)
{
    QList<PlannedDay> out;
    for (const QDate& d : timeutil::daysOfRange(first, last)) {
        const int no = timeutil::weekdayNumber(d);
        // Weekday numbers start at 1 for Sunday while the array starts at 0, so a Monday, number
        // 2, takes patterns[1].
        const QString& name = patterns[no - 1];
        if (name.isEmpty()) continue;
        out.push_back({d, timeutil::weekdayName(no), name});
    }
    return out;
}

QList<qint64> selectPersons(const PersonFilter& filter)
{
    QString sql = QStringLiteral("SELECT SIRA FROM KART WHERE ISLEM = ?");
    QVariantList params{QStringLiteral("NORMAL")};
    // BETWEEN matches nothing when the first number is above the second, so a reversed range gives
    // an empty list, not an error.
    if (filter.enrolFrom && filter.enrolTo) {
        sql += QStringLiteral(" AND PARMAKIZINO BETWEEN ? AND ?");
        params << *filter.enrolFrom << *filter.enrolTo;
    }
    const std::pair<const char*, const QString*> names[] = {{"KURUM", &filter.kurum},
                                                            {"DEPARTMAN", &filter.departman},
                                                            {"BOLUM", &filter.bolum},
                                                            {"GRUBU", &filter.grubu},
                                                            {"SERVISI", &filter.servisi}};
    for (const auto& [column, value] : names) {
        if (value->isEmpty()) continue;
        // Only the fixed column names above enter the SQL text; values are bound, and must be
        // appended in the order of their question marks.
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << *value;
    }
    sql += QStringLiteral(" ORDER BY PARMAKIZINO, SIRA");
    QSqlQuery q = dm->exec(sql, params);
    QList<qint64> out;
    while (q.next()) out << q.value(0).toLongLong();
    return out;
}

// Commits fall only between persons, so no person's days are split by one. With 30 planned days
// and batchRows 2000, the first commit comes after person 67, at 2010 rows; a batchRows of 0 or
// less commits after each person.
PlanResult generatePlans(const PlanRequest& request, const Progress& progress, int batchRows)
{
    PlanResult result;
    const QList<qint64> persons = selectPersons(request.filter);
    result.persons = int(persons.size());
    if (progress) progress(0, result.persons);

    const QList<PlannedDay> days = plannedDays(request.first, request.last, request.patterns);

    // Each pattern name is looked up once; a name no pattern has is planned with number 0.
    QHash<QString, qint64> numbers;
    for (const PlannedDay& d : days) {
        if (numbers.contains(d.patternName)) continue;
        // MIN picks the lowest number when several patterns share the name, and gives null when
        // none has it.
        const QVariant no = dm->scalar(QStringLiteral("SELECT MIN(SIRA) FROM GUNLUKPUANTAJ WHERE ADI = ?"), {d.patternName});
        numbers.insert(d.patternName, no.isNull() ? 0 : no.toLongLong());
        if (no.isNull()) result.unknownPatterns << d.patternName;
    }
    // Runs parallel to days, so the loop over persons needs no lookup by name. Every person gets
    // the same days, so the unknown ones are also counted just once.
    std::vector<qint64> dayPattern;
    dayPattern.reserve(days.size());
    int unknownPerPerson = 0;
    for (const PlannedDay& d : days) {
        dayPattern.push_back(numbers.value(d.patternName));
        if (dayPattern.back() == 0) ++unknownPerPerson;
    }

    const qint64 total = qint64(persons.size()) * days.size();
    // Without persons or days there is nothing to number or write. Progress still runs to its end,
    // and the unknown names are cleared because no row was written with them.
    if (total == 0) {
        if (progress)
            for (int i = 0; i < result.persons; ++i) progress(i + 1, result.persons);
        result.unknownPatterns.clear();
        return result;
    }
    // All numbers are taken at once; numbers of a run that stops early are simply not used.
    qint64 next = dm->reserveRowNumbers(QStringLiteral("PERSONELPUANTAJ"), QStringLiteral("SIRA"), total);

    PlanRowWriter writer;
    int pending = 0;
    for (int p = 0; p < persons.size(); ++p) {
        for (int i = 0; i < days.size(); ++i) {
            const PlannedDay& d = days[i];
            writer.add({next++, persons[p], d.date, d.weekday, d.patternName, dayPattern[size_t(i)]});
        }
        result.rowsWritten += int(days.size());
        result.rowsWithoutPattern += unknownPerPerson;
        pending += int(days.size());
        // The last person forces a commit, so a remainder below batchRows is stored too.
        if (pending >= batchRows || p + 1 == persons.size()) {
            writer.flush();
            dm->commit();
            pending = 0;
        }
        if (progress) progress(p + 1, result.persons);
    }
    return result;
}

} // namespace plans
