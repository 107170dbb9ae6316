// The manual movement screen and the presence counts over a large movement table: how long
// "Personel Hareket Giriş" takes to open on the newest movement, "Arama" by date takes to show
// that day, and the presence counts take to appear, beside a bare page query and a bare count
// of today's movements.
//   bench_movements [movements] [cards]   (default 1000000 and 2000)

#include "programargs.h"
#include "data/config.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "personnel/movementpages.h"
#include "personnel/personneldata.h"
#include "personnel/tfrmdurum.h"
#include "personnel/tfrmperhareket.h"
#include "testdatabase.h"
#include "movementsfill.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Takes its own copy, so sorting leaves the caller's timings in the order they were measured. The
// vector must hold at least one value. With the five runs used here the result is element 2 after
// sorting, so one slow first run on a cold cache does not move it; an even count would give the
// upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Times the manual movement screen's opening, its search by date and the presence\n"
                                    "counts beside a bare SELECT FIRST 100 ... ORDER BY SIRAKOD DESC and a bare count\n"
                                    "of today's movements."));
    args.size(QStringLiteral("movements"), QStringLiteral("Movements in ISLEM"), 1000000, 5000)
        .size(QStringLiteral("cards"), QStringLiteral("Cards the movements belong to"), 2000, 200);
    args.parse(argc, argv);
    // A platform already chosen in the environment is kept, so the screens can also be timed on a
    // real display. This has to come before QApplication is constructed, which reads the variable.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    const qint64 total = args.size(QStringLiteral("movements"));
    const int cards = int(args.size(QStringLiteral("cards")));

    // Declared before the Tdm, so it is destroyed after it: the database is let go before the
    // directory holding its file is removed.
    QTemporaryDir dir;
    // Set before the first Config::instance() in main, so the settings written below land in the
    // temporary directory and not in the user's own configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + QStringLiteral("/ZavKIRU"));
    QDir().mkpath(dir.path() + QStringLiteral("/ZavKIRU"));
    const QString db = dir.path() + QStringLiteral("/ZavKIRU/TEMBARO.GDB");
    testing_support::makeFreshDatabase(db);
    Tdm module;
    module.open(db, false);

    QElapsedTimer clock;
    clock.start();
    movementsfill::fill(total, cards);
    std::printf("movements: %lld, cards: %d (written and indexed in %.1f s)\n", total, cards, clock.elapsed() / 1000.0);

    const QDate today = QDate::currentDate();
    // Must lie within the 500 days that the fill covers. With 1,000,000 movements each day has
    // 2,000, and the day 100 days back holds numbers 798001 to 800000.
    const QDate searched = today.addDays(-100);
    // Reads the same columns as the screen's list, so the ratio compares equal row widths.
    const QString bareSql = QStringLiteral("SELECT FIRST 100 %1 FROM ISLEM ORDER BY SIRAKOD DESC")
                                .arg(MovementPages::columns().join(QStringLiteral(", ")));
    const int runs = 5;
    std::vector<double> bare, bareCount, open, search, presence, presenceScreen;
    int shownOnSearch = 0, openQueries = 0;
    personneldata::PresenceCounts counts;
    qint64 todays = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        {
            // The rows are read to the end so that fetching is timed as well as executing, and the
            // block destroys the query before the clock is read.
            QSqlQuery q = dm->exec(bareSql);
            while (q.next()) {}
        }
        bare.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        todays = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ISLEM WHERE TARIH = ?"), {today}).toLongLong();
        bareCount.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        auto* screen = new Tfrmperhareket;
        open.push_back(t.nsecsElapsed() / 1e6);
        // Read before search() runs, so it counts the list queries of the opening alone.
        openQueries = screen->list()->queriesRun();
        // The fill numbers the movements from 1 to total, so the newest one has the key total.
        if (screen->currentKey() != total) std::printf("opened on movement %lld, not the newest\n", screen->currentKey());

        // The date is entered before the clock restarts; only the search itself is timed.
        screen->searchDate()->setValue(searched);
        t.restart();
        screen->search();
        search.push_back(t.nsecsElapsed() / 1e6);
        shownOnSearch = screen->list()->rowCount();
        // Checks the first row of the page. An empty page has no row to compare and shows up as 0
        // rows in the printed summary.
        if (shownOnSearch > 0 && screen->list()->value(0, QStringLiteral("TARIH")).toDate() != searched)
            std::printf("search showed another day\n");
        // Deleted before the next restart, so tearing the screen down is charged to no
        // measurement.
        delete screen;

        t.restart();
        counts = personneldata::presenceCounts(today);
        presence.push_back(t.nsecsElapsed() / 1e6);

        // Here, unlike for Tfrmperhareket, the screen's destruction falls inside the timed part,
        // because the block closes before the clock is read.
        t.restart();
        { Tfrmdurum durum; }
        presenceScreen.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("today: %lld movements; inside %d, outside %d, total %d\n", todays, counts.inside, counts.outside, counts.total);
    std::printf("search by date shows %d rows (a page); the screen opened with %d list query\n", shownOnSearch, openQueries);
    std::printf("median of %d runs, milliseconds:\n", runs);
    // Each screen time is divided by the bare statement closest to its work: the list by the page
    // query, the presence counts by the day's count.
    const double b = median(bare), c = median(bareCount);
    std::printf("  bare SELECT FIRST 100 ... ORDER BY SIRAKOD DESC : %8.2f\n", b);
    std::printf("  bare count of today's movements                 : %8.2f\n", c);
    std::printf("  Tfrmperhareket opens on the newest movement     : %8.2f  (%.1f x bare page)\n", median(open), median(open) / b);
    std::printf("  \"Arama\" by date shows that day                  : %8.2f  (%.1f x bare page)\n", median(search),
                median(search) / b);
    std::printf("  presence counts (one query)                     : %8.2f  (%.1f x bare count)\n", median(presence),
                median(presence) / c);
    std::printf("  Tfrmdurum made with its counts                  : %8.2f  (%.1f x bare count)\n", median(presenceScreen),
                median(presenceScreen) / c);
    return 0;
}
