// Daily roll call benchmark: 1,000,000 movements in ISLEM, 2,000 active cards with fixed
// times and leave; the roll call's run for one day to every status row committed (and the
// entry list read back and laid out), beside one plain SELECT of that day's movements.
// Run by hand: bench_rollcall [--persons N] [--movements N]; --smoke runs it small.
#include "programargs.h"
#include "data/turkishlocale.h"
#include "reportbenchdata.h"
#include "forms/recordkit.h"
#include "timekeeping/rollcallrun.h"
#include "timekeeping/tfrmperizinsorgula_layouts.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double plainDaySelectMs(const QDate& day, qint64* count)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(dm->database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT PERSIRA, ISLEMTIPI, GIRISSAATI, CIKISSAATI, KAPI FROM ISLEM WHERE TARIH = ?"));
    q.addBindValue(day);
    Tdm::execPrepared(q);
    qint64 n = 0;
    while (q.next()) {
        q.value(0);
        q.value(2);
        q.value(3);
        ++n;
    }
    *count = n;
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Fills a temporary database, runs the daily roll call for one day three times and\n"
                                    "prints the best time beside one plain SELECT of the day's movements."));
    args.size(QStringLiteral("persons"), QStringLiteral("Active cards with fixed times and leave"), 2000, 50)
        .size(QStringLiteral("movements"), QStringLiteral("Movements in ISLEM"), 1000000, 2000);
    args.parse(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    const int persons = int(args.size(QStringLiteral("persons")));
    const qint64 movements = std::max<qint64>(2, args.size(QStringLiteral("movements")));
    reportbench::BenchDatabase database;

    QElapsedTimer fillTimer;
    fillTimer.start();
    const qint64 days = std::max<qint64>(1, movements / (2 * qint64(persons)));
    const QDate day = reportbench::kStart.addDays(days / 2);
    reportbench::fill(persons, movements, day.addDays(-15), 31);
    dm->exec(QStringLiteral("UPDATE KART SET GIRISSAATI = '08:00', CIKISSAATI = '16:00'"));
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, GECLG, OPSIYONGUN, INDIRIM) VALUES ('1', 'BENCH', 10, 15, 0)"));
    // Leave covering the day for one in twenty.
    QSqlQuery leave = dm->prepare(QStringLiteral("INSERT INTO IZIN (SIRA, PERSONELSIRA, BASTAR, BITTAR, IZIN) VALUES (?, ?, ?, ?, 'YILLIK IZIN')"));
    // The fill writes its leave rows with numbers of its own: go on after the largest.
    const qint64 leaveNo = dm->scalar(QStringLiteral("SELECT COALESCE(MAX(SIRA), 0) FROM IZIN")).toLongLong();
    for (int i = 7; i <= persons; i += 20) {
        leave.bindValue(0, leaveNo + i);
        leave.bindValue(1, i);
        leave.bindValue(2, day.addDays(-2));
        leave.bindValue(3, day.addDays(2));
        Tdm::execPrepared(leave);
    }
    leave = QSqlQuery();
    dm->commit();
    dm->IBkoop.open();
    std::printf("filled %lld movements for %d cards in %.1f s\n", movements, persons, fillTimer.elapsed() / 1000.0);

    qint64 selected = 0;
    plainDaySelectMs(day, &selected);   // warm the cache once, as the run will find it
    const double selectMs = plainDaySelectMs(day, &selected);

    rollcall::RunOptions o;
    o.day = day;
    std::vector<double> runs, lists;
    int rows = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer t;
        t.start();
        rows = rollcall::runRollCall(o);
        runs.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        const auto [sql, params] = rollcall::listQuery(rollcall::List::E1, rollcall::listFilterOf(o, QString(), 0));
        const report::ReportDocument doc = rollcalllayouts::build(rollcall::List::E1, recordkit::fetchAll(sql, params), {});
        lists.push_back(double(t.nsecsElapsed()) / 1e6);
        if (doc.rowCount() != rows) std::printf("list rows %d differ from the run's %d\n", doc.rowCount(), rows);
    }
    const double best = *std::min_element(runs.begin(), runs.end());
    const double bestList = *std::min_element(lists.begin(), lists.end());
    std::printf("roll call run, %d persons, 1 day, committed: %.1f ms best of 3 (%.1f, %.1f, %.1f) (%d rows)\n", persons, best,
                runs[0], runs[1], runs[2], rows);
    std::printf("entry list read back and laid out:          %.1f ms best of 3\n", bestList);
    std::printf("one SELECT of the day's movements:           %.1f ms (%lld movements)\n", selectMs, selected);
    std::printf("ratio run / select:                          %.1f\n", best / selectMs);
    return 0;
}
