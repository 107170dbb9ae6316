// Payroll benchmark: 1,000,000 movements in ISLEM, 2,000 cards with salaries, plans and (for
// the first 1,000) weekly schedules; the monthly timesheet kinds 1 and 2 and the salary
// statements 1 and 2 for 1,000 persons over 31 days, each to its filled table, beside one plain
// SELECT of the same movements, with the statements each run ran: the fixed ones (reads and
// the emptying) apart from the block inserts, whose number follows the rows.
#include "programargs.h"
#include "data/turkishlocale.h"
#include "reportbenchdata.h"
#include "timekeeping/payrollruns.h"
#include "timekeeping/weeklyschedule.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral(
        "Payroll benchmark: fills a fresh database with the cards (half of them with weekly schedules), their\n"
        "salaries, plans and the movements, then times the monthly timesheet (kinds 1 and 2) and the salary\n"
        "statements 1 and 2 over the scheduled half for the days, beside one plain SELECT of the same movements,\n"
        "and prints the statements each run ran: the fixed ones (reads and the emptying of the table) apart\n"
        "from the block inserts, which follow the rows."));
    args.size(QStringLiteral("cards"), QStringLiteral("cards, half of them scheduled"), 2000, 40);
    args.size(QStringLiteral("movements"), QStringLiteral("movements"), 1000000, 4000);
    args.size(QStringLiteral("days"), QStringLiteral("days of the range"), 31, 5);
    args.parse(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    const int cards = std::max(2, int(args.size(QStringLiteral("cards"))));
    const qint64 movements = args.size(QStringLiteral("movements"));
    const int days = int(args.size(QStringLiteral("days")));
    const int persons = cards / 2;
    reportbench::BenchDatabase database;

    // The movements run from the first day on, two per card and day: the range lies 90 days in,
    // or earlier when fewer movements do not reach that far.
    const qint64 movementDays = movements / (2 * qint64(cards));
    // A Sunday start has no schedule row and so no summary rows: start on the Saturday then.
    QDate first = reportbench::kStart.addDays(std::clamp<qint64>(movementDays - days, 0, 90));
    if (first.dayOfWeek() == Qt::Sunday) first = first.addDays(-1);
    const QDate last = first.addDays(days - 1);
    QElapsedTimer fillTimer;
    fillTimer.start();
    reportbench::fill(cards, movements, first, days);
    dm->exec(QStringLiteral("UPDATE KART SET AYLIKUCRET = 30000, SAAT1UCRET = 150"));
    // Schedules for the first half; the other half has none and so no timesheet rows.
    for (int i = 1; i <= persons; ++i) weeklyschedule::buildWeeklySchedule(i, weeklyschedule::defaultLines());
    std::printf("filled %lld movements for %d cards (%d with schedules) in %.1f s\n", movements, cards, persons,
                fillTimer.elapsed() / 1000.0);

    qint64 selected = 0;
    reportbench::plainSelectMs(first, last, &selected);   // warm the cache once, as the runs will find it
    const double selectMs = reportbench::plainSelectMs(first, last, &selected);
    std::printf("one SELECT of the same movements: %.1f ms (%lld movements)\n", selectMs, selected);

    payrollrun::MonthOptions month;
    month.first = first;
    month.last = last;
    payrollrun::StatementOptions statement;
    statement.first = first;
    statement.last = last;
    statement.filter.enrolFrom = 1001;
    statement.filter.enrolTo = 1000 + persons;

    struct Run {
        const char* name;
        const char* table;
        std::function<reportrun::RunResult()> run;
    } runs[] = {
        {"timesheet kind 1", "PERSONELMAASDURUM", [&] { return payrollrun::runTimesheetSummary(month); }},
        {"timesheet kind 2", "PUANTAJDETAY", [&] { return payrollrun::runTimesheetDetail(month); }},
        {"statement 1", "PUANTAJHESAPLA", [&] { return payrollrun::runStatement(1, statement); }},
        {"statement 2", "PUANTAJHESAPLA", [&] { return payrollrun::runStatement(2, statement); }},
    };
    bool slow = false, blocksOff = false;
    for (const Run& r : runs) {
        double best = 0;
        reportrun::RunResult result;
        for (int k = 0; k < 3; ++k) {
            QElapsedTimer t;
            t.start();
            result = r.run();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (k == 0 || ms < best) best = ms;
        }
        const qint64 stored = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(r.table))).toLongLong();
        // The reads and the emptying are a fixed number of statements; the rows go in block
        // inserts, one per rowsPerBlock rows, which is what grows with persons and days.
        const int fixed = result.statements - result.blockWrites;
        const int blocks = result.rowsPerBlock > 0 ? (result.rows + result.rowsPerBlock - 1) / result.rowsPerBlock : 0;
        std::printf("%-17s %d persons, %d days: %8.1f ms best of 3, %6d rows (%lld stored), %zu left out, "
                    "ratio to the SELECT %.1f; statements: %d fixed (reads, emptying), %d block inserts of %d rows\n",
                    r.name, result.persons, days, best, result.rows, stored, result.skipped.size(), best / selectMs, fixed,
                    result.blockWrites, result.rowsPerBlock);
        if (best > 3000) slow = true;
        if (result.blockWrites != blocks) blocksOff = true;
    }
    if (blocksOff) {
        std::printf("a run wrote its rows in more block inserts than ceil(rows / rows per block)\n");
        return 1;
    }
    if (slow) std::printf("at least one run took more than 3 s\n");
    return 0;
}
