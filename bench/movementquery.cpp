// Movement query benchmark: 1,000,000 movements over ten departments. How long the query
// screen's grid takes to show its first page for one month and one department, and on opening
// (today's movements), beside a plain SELECT FIRST 100 with the same filter and order; then the
// same first page without the department index.
//   bench_movementquery [movements] [persons]   (defaults 1000000 and 1000)
#include "programargs.h"
#include "data/turkishlocale.h"
#include "reportbenchdata.h"
#include "forms/keysetquery.h"
#include "timekeeping/movementquery.h"
#include "timekeeping/tfrmsorgula.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double timed(int runs, F f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer e;
        e.start();
        f();
        t.push_back(double(e.nsecsElapsed()) / 1e6);
    }
    return median(t);
}

// The plainest read of the same first page: SELECT FIRST 100 with the filter and the order.
int plainFirstPage(const keyset::KeyedQuery& q)
{
    const auto [sql, params] = movementquery::wholeStatement(q);
    QString first = sql;
    first.replace(0, 6, QStringLiteral("SELECT FIRST 100"));
    QSqlQuery r = dm->exec(first, params);
    int n = 0;
    while (r.next()) ++n;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Fills a fresh database with movements of persons in ten departments, then times the\n"
                                    "movement query's first page for one month and one department, and on opening (today),\n"
                                    "beside a plain SELECT FIRST 100 with the same filter and order."));
    args.size(QStringLiteral("movements"), QStringLiteral("Movements in ISLEM"), 1000000, 2000)
        .size(QStringLiteral("persons"), QStringLiteral("Persons the movements belong to"), 1000, 20);
    args.parse(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    const qint64 movements = args.size(QStringLiteral("movements"));
    const int persons = int(args.size(QStringLiteral("persons")));
    reportbench::BenchDatabase database;

    QElapsedTimer fillTimer;
    fillTimer.start();
    reportbench::fill(persons, movements, reportbench::kStart, 1, 10);
    std::printf("filled %lld movements of %d persons in 10 departments in %.1f s\n", movements, persons,
                fillTimer.elapsed() / 1000.0);

    // A month in the middle of the movements, and today.
    const qint64 days = std::max<qint64>(1, movements / (2 * persons));
    const QDate middle = reportbench::kStart.addDays(days / 2);
    const QDate monthFirst(middle.year(), middle.month(), 1);
    movementquery::QueryFilter month;
    month.dateFrom = monthFirst;
    month.dateTo = monthFirst.addMonths(1).addDays(-1);
    month.departman = reportbench::departmentOf(3, 10);
    movementquery::QueryFilter today;
    today.dateFrom = today.dateTo = QDate::currentDate();
    const keyset::KeyedQuery monthQuery = *movementquery::movementQuery(month);
    const keyset::KeyedQuery todayQuery = *movementquery::movementQuery(today);

    const int runs = 7;
    keyset::KeyedQueryModel grid(movementquery::gridCaptions());
    grid.setQuery(monthQuery);   // warm the cache once, as a person's second query finds it
    const double monthMs = timed(runs, [&] { grid.setQuery(monthQuery); });
    const int monthRows = grid.rowCount();
    const double nextMs = timed(runs, [&] {
        grid.setQuery(monthQuery);
        grid.fetchMore({});
    });
    int plainRows = 0;
    const double plainMonthMs = timed(runs, [&] { plainRows = plainFirstPage(monthQuery); });
    const double todayMs = timed(runs, [&] { grid.setQuery(todayQuery); });
    const int todayRows = grid.rowCount();
    const double plainTodayMs = timed(runs, [&] { plainFirstPage(todayQuery); });
    const double screenMs = timed(3, [&] { Tfrmsorgula screen; });

    dm->exec(QStringLiteral("ALTER INDEX ISLEM_DEPARTMAN_TARIH INACTIVE"));
    dm->commit();
    const double noIndexMs = timed(3, [&] { grid.setQuery(monthQuery); });
    dm->exec(QStringLiteral("ALTER INDEX ISLEM_DEPARTMAN_TARIH ACTIVE"));
    dm->commit();

    std::printf("month %s, %s: first page %.1f ms (%d rows); first and second page %.1f ms\n",
                qPrintable(monthFirst.toString("MM.yyyy")), qPrintable(month.departman), monthMs, monthRows, nextMs);
    std::printf("  plain SELECT FIRST 100, same filter and order: %.1f ms (%d rows); ratio %.2f\n", plainMonthMs, plainRows,
                monthMs / plainMonthMs);
    std::printf("  the same first page without the department index: %.1f ms\n", noIndexMs);
    std::printf("opening on today: first page %.1f ms (%d rows); plain SELECT FIRST 100 %.1f ms; ratio %.2f\n", todayMs,
                todayRows, plainTodayMs, todayMs / plainTodayMs);
    std::printf("the query screen made and showing today's first page: %.1f ms\n", screenMs);
    return 0;
}
