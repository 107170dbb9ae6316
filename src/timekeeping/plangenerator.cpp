#include "plangenerator.h"

#include "data/tdm.h"
#include "timeutil.h"

#include <QHash>

namespace plans {

QList<PlannedDay> plannedDays(const QDate& first, const QDate& last, const WeekdayPatterns& patterns)
{
    QList<PlannedDay> out;
    for (const QDate& d : timeutil::daysOfRange(first, last)) {
        const int no = timeutil::weekdayNumber(d);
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
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << *value;
    }
    sql += QStringLiteral(" ORDER BY PARMAKIZINO, SIRA");
    QSqlQuery q = dm->exec(sql, params);
    QList<qint64> out;
    while (q.next()) out << q.value(0).toLongLong();
    return out;
}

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
        const QVariant no = dm->scalar(QStringLiteral("SELECT MIN(SIRA) FROM GUNLUKPUANTAJ WHERE ADI = ?"), {d.patternName});
        numbers.insert(d.patternName, no.isNull() ? 0 : no.toLongLong());
        if (no.isNull()) result.unknownPatterns << d.patternName;
    }
    std::vector<qint64> dayPattern;
    dayPattern.reserve(days.size());
    int unknownPerPerson = 0;
    for (const PlannedDay& d : days) {
        dayPattern.push_back(numbers.value(d.patternName));
        if (dayPattern.back() == 0) ++unknownPerPerson;
    }

    const qint64 total = qint64(persons.size()) * days.size();
    if (total == 0) {
        if (progress)
            for (int i = 0; i < result.persons; ++i) progress(i + 1, result.persons);
        result.unknownPatterns.clear();
        return result;
    }
    // All numbers are taken at once; numbers of a run that stops early are simply not used.
    qint64 next = dm->reserveRowNumbers(QStringLiteral("PERSONELPUANTAJ"), QStringLiteral("SIRA"), total);

    const QString insertSql = QStringLiteral(
        "INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJADI, PUANTAJNO) VALUES (?, ?, ?, ?, ?, ?)");
    // A prepared statement keeps the transaction it was prepared in, so it is prepared again
    // after every commit.
    QSqlQuery insert = dm->prepare(insertSql);
    int pending = 0;
    for (int p = 0; p < persons.size(); ++p) {
        for (int i = 0; i < days.size(); ++i) {
            const PlannedDay& d = days[i];
            insert.bindValue(0, next++);
            insert.bindValue(1, persons[p]);
            insert.bindValue(2, d.date);
            insert.bindValue(3, d.weekday);
            insert.bindValue(4, d.patternName);
            insert.bindValue(5, dayPattern[size_t(i)]);
            Tdm::execPrepared(insert);
        }
        result.rowsWritten += int(days.size());
        result.rowsWithoutPattern += unknownPerPerson;
        pending += int(days.size());
        if (pending >= batchRows || p + 1 == persons.size()) {
            insert.finish();
            insert = QSqlQuery();
            dm->commit();
            pending = 0;
            if (p + 1 < persons.size()) insert = dm->prepare(insertSql);
        }
        if (progress) progress(p + 1, result.persons);
    }
    return result;
}

} // namespace plans
