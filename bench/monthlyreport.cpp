// Monthly report benchmark: 1,000,000 movements in ISLEM, 2,000 cards with plans, leave and
// salary rows; the monthly report run for 1,000 persons over 31 days to its filled report table
// and month chart, beside one plain SELECT of the same movements (the range and the morning
// after it). Run by hand: bench_monthlyreport [--persons N] [--movements N] [--selected N];
// --smoke runs it small.
#include "data/turkishlocale.h"
#include "reportbenchdata.h"
#include "timekeeping/monthlyreport.h"

#include "programargs.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramArgs args(QStringLiteral("Monthly report benchmark: the monthly report over 31 days of a large movement table,\n"
                                    "beside one plain SELECT of the same movements."));
    args.size(QStringLiteral("persons"), QStringLiteral("Cards with plans, leave and salary rows"), 2000, 20)
        .size(QStringLiteral("movements"), QStringLiteral("Movements in ISLEM"), 1000000, 2000)
        .size(QStringLiteral("selected"), QStringLiteral("Persons the report is run for"), 1000, 10);
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    const int persons = int(args.size(QStringLiteral("persons")));
    const qint64 movements = args.size(QStringLiteral("movements"));
    const int selectedPersons = int(args.size(QStringLiteral("selected")));
    reportbench::BenchDatabase database;

    const QDate first = reportbench::kStart.addDays(90);
    const QDate last = first.addDays(30);
    QElapsedTimer fillTimer;
    fillTimer.start();
    reportbench::fill(persons, movements, first, 31);
    std::printf("filled %lld movements for %d cards in %.1f s\n", movements, persons, fillTimer.elapsed() / 1000.0);

    qint64 selected = 0;
    reportbench::plainSelectMs(first, last, &selected);   // warm the cache once, as the run will find it
    const double selectMs = reportbench::plainSelectMs(first, last, &selected);

    reportrun::MonthlyRunOptions o;
    o.first = first;
    o.last = last;
    o.filter.enrolFrom = 1001;
    o.filter.enrolTo = 1000 + selectedPersons;
    // Three runs (each empties and refills both tables), to see the spread on a busy machine.
    std::vector<double> runs;
    reportrun::RunResult r;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer t;
        t.start();
        r = reportrun::runMonthlyReport(o);
        runs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const qint64 stored = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONELRAPORLARI")).toLongLong();
    const qint64 charts = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM AYLIKCIZELGE")).toLongLong();
    const double best = *std::min_element(runs.begin(), runs.end());

    std::printf("monthly report run, %d persons, 31 days: %.1f ms best of 3 (%.1f, %.1f, %.1f) (%d rows, %lld stored, "
                "%lld chart rows, %zu left out)\n",
                selectedPersons, best, runs[0], runs[1], runs[2], r.rows, stored, charts, r.skipped.size());
    std::printf("one SELECT of the same movements:       %.1f ms (%lld movements)\n", selectMs, selected);
    std::printf("ratio run / select:                     %.1f\n", best / selectMs);
    return 0;
}
