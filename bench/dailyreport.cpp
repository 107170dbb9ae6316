// Daily report benchmark: 1,000,000 movements in ISLEM, 2,000 cards with plans, leave and
// salary rows; the daily report run for every person of one day to its filled report table,
// beside one plain SELECT of the same movements (the day and the next morning).
// Run by hand: bench_dailyreport [--persons N] [--movements N]; --smoke runs it small.
#include "data/turkishlocale.h"
#include "reportbenchdata.h"
#include "timekeeping/dailyreport.h"

#include "programargs.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramArgs args(QStringLiteral("Daily report benchmark: the daily report of one day over a large movement table,\n"
                                    "beside one plain SELECT of the same movements."));
    args.size(QStringLiteral("persons"), QStringLiteral("Cards with plans, leave and salary rows"), 2000, 20)
        .size(QStringLiteral("movements"), QStringLiteral("Movements in ISLEM"), 1000000, 2000);
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    const int persons = int(args.size(QStringLiteral("persons")));
    const qint64 movements = args.size(QStringLiteral("movements"));
    reportbench::BenchDatabase database;

    const QDate day = reportbench::kStart.addDays(100);
    QElapsedTimer fillTimer;
    fillTimer.start();
    reportbench::fill(persons, movements, day.addDays(-15), 31);
    std::printf("filled %lld movements for %d cards in %.1f s\n", movements, persons, fillTimer.elapsed() / 1000.0);

    qint64 selected = 0;
    reportbench::plainSelectMs(day, day, &selected);   // warm the cache once, as the run will find it
    const double selectMs = reportbench::plainSelectMs(day, day, &selected);

    reportrun::DailyRunOptions o;
    o.day = day;
    // Three runs of each (every run empties and refills the table), to see the spread.
    std::vector<double> runs, builds;
    reportrun::RunResult r, e;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer t;
        t.start();
        r = reportrun::runDailyReport(o);
        runs.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        e = reportrun::BuildDailyReport(day);
        builds.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const qint64 stored = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONELRAPORLARI")).toLongLong();
    const double best = *std::min_element(runs.begin(), runs.end());
    const double bestBuild = *std::min_element(builds.begin(), builds.end());

    std::printf("daily report run, %d persons, 1 day: %.1f ms best of 3 (%.1f, %.1f, %.1f) (%d rows, %zu left out)\n",
                persons, best, runs[0], runs[1], runs[2], r.rows, r.skipped.size());
    std::printf("BuildDailyReport, same day:          %.1f ms best of 3 (%.1f, %.1f, %.1f) (%d rows, %lld stored)\n",
                bestBuild, builds[0], builds[1], builds[2], e.rows, stored);
    std::printf("one SELECT of the same movements:    %.1f ms (%lld movements)\n", selectMs, selected);
    std::printf("ratio run / select:                  %.1f\n", best / selectMs);
    return 0;
}
