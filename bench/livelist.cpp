// The live movement list over a large movement table: how long the main window's list takes
// to open and to refresh after one new movement, beside a bare page query.
//   bench_livelist [--movements N]   (default 1000000; --smoke runs it small)

#include "data/config.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "mainwindow/movementlistmodel.h"
#include "mainwindow/tfrmmain.h"
#include "testdatabase.h"

#include "programargs.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Fills ISLEM with generated movements, then in each of seven rounds times a bare page query, the
// making of a main window, the reopening of its list and a refresh after one inserted row. The
// times go into one vector per kind, and median sorts a copy and takes the middle, so a single
// slow round hardly shows: of seven values it returns the fourth smallest. The vector must not be
// empty. Each round leaves its movement in the table under the next key, and the refresh check
// depends on that. The exit code is 1 if the bare query reads an unexpected number of rows or the
// new movement is not on top.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramArgs args(QStringLiteral("Live movement list benchmark: opening and refreshing the main window's list over a\n"
                                    "large movement table, beside a bare page query."));
    args.size(QStringLiteral("movements"), QStringLiteral("Movements in ISLEM"), 1000000, 2000);
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    const qint64 total = args.size(QStringLiteral("movements"));

    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + QStringLiteral("/ZavKIRU"));
    Config::instance().set(QStringLiteral("terminals/simulated"), true);
    QDir().mkpath(dir.path() + QStringLiteral("/ZavKIRU"));
    const QString db = dir.path() + QStringLiteral("/ZavKIRU/TEMBARO.GDB");
    testing_support::makeFreshDatabase(db);
    Tdm module;
    module.open(db, false);

    QElapsedTimer fill;
    fill.start();
    // The indexes are built once after the fill rather than row by row: every index of ISLEM the
    // schema has, read from the database so that a renamed index does not break the benchmark.
    QStringList indexes;
    {
        // The name column is padded with blanks, hence the TRIM. Names beginning with RDB$ are
        // those Firebird gives to indexes behind unnamed constraints, which ALTER INDEX cannot
        // switch off. A null system flag counts as 0, a user's index.
        QSqlQuery q = dm->exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'ISLEM'"
                                              " AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$INDEX_NAME NOT STARTING WITH 'RDB$'"));
        while (q.next()) indexes << q.value(0).toString();
    }
    // The names were first copied into a list and the query's block closed, so no cursor is open
    // on the system table while the indexes are altered. The commit puts the change into effect
    // before the first insert.
    for (const QString& i : indexes) dm->exec(QStringLiteral("ALTER INDEX %1 INACTIVE").arg(i));
    dm->commit();
    // The movements are written by the engine itself, in batches of 100,000 per commit.
    for (qint64 from = 1; from <= total; from += 100000) {
        // Both ends are inclusive, hence 99999. A total of 250,000 gives 1 to 100000, 100001 to
        // 200000 and, cut short by the minimum, 200001 to 250000.
        const qint64 to = std::min(total, from + 99999);
        // All varying values but the time come from i. Row 1234 is dated 534 days back, is an
        // entry because i is even, and belongs to person 235 under the name "Personel 234".
        dm->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER; BEGIN i = %1; WHILE (i <= %2) DO BEGIN "
                                "INSERT INTO ISLEM (SIRAKOD, TARIH, SAAT, ISLEMTIPI, PERSIRA, PERADSOYAD, KURUMAD, DEPARTMAN, "
                                "BOLUMU, GRUBU, CIHAZ, DURUM) VALUES (:i, DATEADD(DAY, -MOD(:i, 700), CURRENT_DATE), "
                                "CURRENT_TIME, IIF(MOD(:i, 2) = 0, 'Giriş', 'Çıkış'), MOD(:i, 500) + 1, 'Personel ' || MOD(:i, 500), "
                                "'Merkez', 'Üretim', 'Montaj', 'A', 'Kapı 1', 'Personel Geldi Teşekkürler'); i = i + 1; END END")
                     .arg(from)
                     .arg(to));
        dm->commit();
    }
    // Activating an index makes Firebird rebuild it from the table as it now stands. This has to
    // be done before the timings, which would otherwise run without these indexes.
    for (const QString& i : indexes) dm->exec(QStringLiteral("ALTER INDEX %1 ACTIVE").arg(i));
    dm->commit();
    std::printf("movements: %lld (written and indexed in %.1f s)\n", total, fill.elapsed() / 1000.0);

    const int runs = 7;
    int rc = 0;
    std::vector<double> bare, open, refresh, firstShow;
    // The column names come from the model itself, so the bare query keeps reading the list's
    // columns if they change.
    const QString bareSql = QStringLiteral("SELECT FIRST 100 %1 FROM ISLEM ORDER BY SIRAKOD DESC")
                                .arg(MovementListModel::columns().join(QStringLiteral(", ")) + QStringLiteral(", SAAT, PERSIRA"));
    // The fill used the keys 1 to total, so this is the first free one.
    qint64 next = total + 1;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        {
            // The rows are stepped through to the end, so the bare time includes fetching them and
            // not just running the statement.
            QSqlQuery q = dm->exec(bareSql);
            int n = 0;
            while (q.next()) ++n;
            if (n != std::min<qint64>(100, total)) {
                std::printf("bare query read %d rows\n", n);
                rc = 1;
            }
        }
        bare.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        // A new window is made in each round, and its construction counts towards the first
        // showing. It is destroyed at the end of the round, after the last time has been taken.
        Tfrmmain w(nullptr, true);
        w.firstShow();
        firstShow.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        // The window has already had its first showing, so this span covers the reopening of the
        // list alone.
        w.reopenMovements();
        open.push_back(t.nsecsElapsed() / 1e6);

        // The insert and its commit come before the clock is restarted, so the refresh time does
        // not include writing the row.
        dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, TARIH, SAAT, ISLEMTIPI, PERADSOYAD, DURUM) VALUES (?, ?, ?, 'Giriş', 'Yeni', "
                                "'Personel Geldi Teşekkürler')"),
                 {next, QDate::currentDate(), QTime::currentTime()});
        dm->commit();
        t.restart();
        w.refreshMovements();
        refresh.push_back(t.nsecsElapsed() / 1e6);
        // The new movement has the highest key, so a list with the newest first must hold it in
        // row 0. On a mismatch the loop carries on, and the medians are still printed.
        if (w.movements()->keyAt(0) != next) {
            std::printf("refresh did not show movement %lld\n", next);
            rc = 1;
        }
        ++next;
    }
    std::printf("median of %d runs, milliseconds:\n", runs);
    std::printf("  bare SELECT FIRST 100 ... ORDER BY SIRAKOD DESC : %8.2f\n", median(bare));
    std::printf("  live list opens (reopen, first page)           : %8.2f\n", median(open));
    std::printf("  refresh after one new movement                 : %8.2f\n", median(refresh));
    std::printf("  whole main window made and first shown         : %8.2f\n", median(firstShow));
    return rc;
}
