// Shift plan generation benchmark: one year of plans for 1,000 persons (365,000 rows) through
// the generator, beside the same rows written as bare batched inserts into a second fresh
// database. Run by hand: bench_plangen [--persons N] [--days N]; --smoke runs it small.
#include "data/config.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "testdatabase.h"
#include "timekeeping/plangenerator.h"
#include "data/timeutil.h"

#include "programargs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Gives both measurements the same starting point: a new database with cards 1 to persons and two
// patterns. The global dm is left pointing to the returned Tdm, so the caller has to clear it
// before that object goes away.
std::unique_ptr<Tdm> openFresh(const QString& path, int persons)
{
    testing_support::makeFreshDatabase(path);
    auto tdm = std::make_unique<Tdm>();
    // Set before open() and before the first prepare, since the statements below go through dm.
    dm = tdm.get();
    tdm->open(path, false);
    QSqlQuery card = dm->prepare(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, ISLEM) VALUES (?, ?, ?, 'NORMAL')"));
    for (int i = 1; i <= persons; ++i) {
        card.bindValue(0, i);
        card.bindValue(1, 1000 + i);
        card.bindValue(2, QStringLiteral("KİŞİ %1").arg(i));
        Tdm::execPrepared(card);
    }
    // Releases the prepared statement before the commit.
    card = QSqlQuery();
    // The two names must match the request's patterns and the bare inserts letter for letter, and
    // their numbers 1 and 2 are what the bare rows store as PUANTAJNO.
    dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (1, 'VARDIYA HAFTA IÇI 08-16')"));
    dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (2, 'CUMARTESI SABIT')"));
    dm->commit();
    return tdm;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramArgs args(QStringLiteral("Shift plan generator benchmark: plans for many persons over many days, beside the\n"
                                    "bare inserts of the same rows."));
    args.size(QStringLiteral("persons"), QStringLiteral("Persons planned"), 1000, 10)
        .size(QStringLiteral("days"), QStringLiteral("Days planned"), 365, 14);
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    const int persons = int(args.size(QStringLiteral("persons")));
    const int dayCount = int(args.size(QStringLiteral("days")));
    QTemporaryDir dir;
    // Has to come before the first Config::instance() in main, so that the settings go to the
    // temporary directory.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config::instance().reset();
    Config::instance().set(QStringLiteral("paths/dataRoot"), dir.path());
    Config::instance().set(QStringLiteral("terminals/simulated"), true);

    const QDate first(2027, 1, 1);
    const QDate last = first.addDays(dayCount - 1);
    plans::PlanRequest request;
    request.first = first;
    request.last = last;
    // Slot 6 holds the Saturday pattern and the other six share the weekday one. The bare loop
    // makes the same split, Sunday included, so both sides write comparable rows.
    for (int d = 0; d < 7; ++d)
        request.patterns[size_t(d)] = d == 6 ? QStringLiteral("CUMARTESI SABIT") : QStringLiteral("VARDIYA HAFTA IÇI 08-16");

    double generatorMs = 0;
    qint64 rows = 0;
    {
        // Lives only in this block, so the first database is closed before the second one is
        // created.
        auto tdm = openFresh(dir.path() + QStringLiteral("/gen.gdb"), persons);
        QElapsedTimer t;
        t.start();
        // The progress callback ignores its numbers and only lets Qt handle pending events; that
        // cost is part of the generator's time.
        const plans::PlanResult r = plans::generatePlans(request, [](int, int) { QCoreApplication::processEvents(); });
        generatorMs = double(t.nsecsElapsed()) / 1e6;
        rows = r.rowsWritten;
        // Counted after the time is taken. A difference from the reported rows is printed but does
        // not change the exit code.
        const qint64 stored = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONELPUANTAJ")).toLongLong();
        if (stored != rows) std::printf("MISMATCH: %lld rows stored, %lld reported\n", stored, rows);
        dm = nullptr;
    }

    double bareMs = 0;
    {
        auto tdm = openFresh(dir.path() + QStringLiteral("/bare.gdb"), persons);
        const QString sql = QStringLiteral(
            "INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJADI, PUANTAJNO) VALUES (?, ?, ?, ?, ?, ?)");
        QElapsedTimer t;
        t.start();
        // Preparing is timed here too, as are the renewed prepares after each commit.
        QSqlQuery q = dm->prepare(sql);
        qint64 sira = 1;
        int pending = 0;
        for (int p = 1; p <= persons; ++p) {
            for (int d = 0; d < dayCount; ++d) {
                const QDate day = first.addDays(d);
                // Qt's day 6 is Saturday. The range starts on Friday, 1 January 2027, so d = 1 is
                // the first row with pattern number 2.
                const bool saturday = day.dayOfWeek() == 6;
                q.bindValue(0, sira++);
                q.bindValue(1, p);
                q.bindValue(2, day);
                q.bindValue(3, timeutil::weekdayName(day));
                q.bindValue(4, saturday ? QStringLiteral("CUMARTESI SABIT") : QStringLiteral("VARDIYA HAFTA IÇI 08-16"));
                q.bindValue(5, saturday ? 2 : 1);
                Tdm::execPrepared(q);
            }
            pending += dayCount;
            // Commits only after whole persons. With 365 days, five persons make 1,825 rows and
            // the sixth brings 2,190, so a commit follows every sixth person. The second condition
            // commits the remainder: 1,000 persons end with a batch of four, the 167th commit.
            if (pending >= 2000 || p == persons) {
                // The statement is released before the commit and prepared anew after it, so none
                // stays open across the transaction's end.
                q = QSqlQuery();
                dm->commit();
                pending = 0;
                q = dm->prepare(sql);
            }
        }
        // Drops the statement prepared after the last commit while its connection still exists.
        q = QSqlQuery();
        bareMs = double(t.nsecsElapsed()) / 1e6;
        dm = nullptr;
    }

    std::printf("plan generator: %d persons x %d days = %lld rows in %.2f s (%.0f rows/s)\n", persons, dayCount, rows,
                generatorMs / 1000, rows / (generatorMs / 1000));
    // Uses the generator's row count for both rates, since the bare loop writes one row per person
    // and day as well.
    std::printf("bare batched inserts of the same rows: %.2f s (%.0f rows/s)\n", bareMs / 1000, rows / (bareMs / 1000));
    std::printf("ratio generator / bare: %.2f\n", generatorMs / bareMs);
    // The verdict is only printed; the program returns 0 either way.
    std::printf("target: under 30 s -> %s\n", generatorMs < 30000 ? "met" : "NOT met");
    return 0;
}
