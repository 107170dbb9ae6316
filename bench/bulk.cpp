// The bulk movement and the bulk import over a large database: a movement for every card with
// both times ticked (two rows per card) and an import of pasted lines, each beside the same rows
// inserted bare one by one in one transaction, with the ratio and the statements run.
//   bench_bulk [--movements N] [--cards N] [--lines N] [--smoke]   (see --help)

#include "programargs.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "forms/recordkit.h"
#include "movementsfill.h"
#include "personnel/bulkoperations.h"
#include "personnel/bulkscreens.h"
#include "personnel/tfrmaktarim.h"
#include "testdatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

// Builds a temporary Firebird database, fills it through movementsfill, then drives two screens by
// code and times each against hand-written inserts over the same connection, dm. The configuration
// has to point at the temporary directory before the database is opened, and the fill has to
// precede the timings because the movement runs start from the cards in KART. The movement pair
// runs first; the import pair follows and adds its own cards to that table. Row counts are queried
// outside the timed spans. The exit code is 0 whenever main reaches its end, whatever the timings
// were.
int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Times a bulk movement for every card (entry and exit) and a bulk import, each beside\n"
                                    "the same rows inserted bare one by one in one transaction."));
    args.size(QStringLiteral("movements"), QStringLiteral("Movements in ISLEM"), 1000000, 5000)
        .size(QStringLiteral("cards"), QStringLiteral("Cards the movements belong to"), 2000, 200)
        .size(QStringLiteral("lines"), QStringLiteral("Pasted lines of the import"), 5000, 300);
    args.parse(argc, argv);
    // Qt loads its platform plugin while QApplication is constructed, so the choice must be made
    // before that. A value already in the environment wins, which leaves a run on a real display
    // possible.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    const qint64 total = args.size(QStringLiteral("movements"));
    const int cards = int(args.size(QStringLiteral("cards")));
    const int lines = int(args.size(QStringLiteral("lines")));

    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + QStringLiteral("/ZavKIRU"));
    QDir().mkpath(dir.path() + QStringLiteral("/ZavKIRU"));
    const QString db = dir.path() + QStringLiteral("/ZavKIRU/TEMBARO.GDB");
    testing_support::makeFreshDatabase(db);
    Tdm module;
    module.open(db, false);
    // The handler returns true for each message it is handed and shows nothing, so an unattended
    // run does not wait for an answer.
    msg::setHandler([](msg::Kind, const QString&) { return true; });

    QElapsedTimer clock;
    clock.start();
    movementsfill::fill(total, cards);
    std::printf("movements: %lld, cards: %d (written and indexed in %.1f s)\n", total, cards, clock.elapsed() / 1000.0);

    // The bare rows: one INSERT per row, in one transaction.
    auto bareMovements = [] {
        QSqlQuery cardsQ = dm->exec(QStringLiteral("SELECT SIRA, PARMAKIZINO, ADI || ' ' || SOYADI FROM KART"));
        std::vector<std::tuple<int, int, QString>> all;
        while (cardsQ.next()) all.emplace_back(cardsQ.value(0).toInt(), cardsQ.value(1).toInt(), cardsQ.value(2).toString());
        // The cards are already in memory; replacing the query drops the finished SELECT so that
        // its cursor is not held while the inserts run.
        cardsQ = QSqlQuery();
        QSqlQuery ins = dm->prepare(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, CIHAZ, TARIH, ISLEMTIPI, SAAT, PERSIRA, PERPARMAKNO,"
                                                   " PERADSOYAD) VALUES (?, 'Manuel', CURRENT_DATE, ?, ?, ?, ?, ?)"));
        // One block of keys covers all rows, two per card, so the loop can number rows by
        // counting. 2,000 cards take 4,000 keys, and card n, counted from 0, gets first + 2n and
        // first + 2n + 1. The factor 2 must match the inner loop, or the keys would run past the
        // block.
        qint64 key = dm->reserveRowNumbers(QStringLiteral("ISLEM"), QStringLiteral("SIRAKOD"), qint64(all.size()) * 2);
        for (const auto& [sira, enrol, name] : all)
            for (int k = 0; k < 2; ++k) {
                // The values stand in placeholder order, as they are bound by index. k = 0 gives
                // the entry at 08:00 and k = 1 the exit at 17:00, the times the screen run also
                // sets.
                const QVariantList v{key++, k == 0 ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"), k == 0 ? QTime(8, 0) : QTime(17, 0),
                                     sira, enrol, name};
                for (int i = 0; i < v.size(); ++i) ins.bindValue(i, v[i]);
                Tdm::execPrepared(ins);
            }
        ins = QSqlQuery();
        dm->commit();
    };
    // The bulk movement screen for every card, entry and exit.
    int statements = 0;
    qint64 bulkRows = 0;
    // Returns the time of start() alone, and leaves the statement count and the row count in the
    // captured variables for the printout. The rows are a difference of two counts, because ISLEM
    // already holds the fill and the bare rows.
    auto bulkMovement = [&] {
        const qint64 before = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ISLEM")).toLongLong();
        Tfrmtopluhareket screen;
        screen.entryTime()->setTime(QTime(8, 0));
        screen.exitCheck()->setChecked(true);
        screen.exitTime()->setTime(QTime(17, 0));
        QElapsedTimer t;
        t.start();
        screen.start();
        const double ms = t.nsecsElapsed() / 1e6;
        statements = screen.lastStatements();
        bulkRows = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ISLEM")).toLongLong() - before;
        return ms;
    };
    // Alternately, twice, so that neither gets the cold start alone; the second runs count.
    double bulkMs = 0, bareMoves = 0;
    // No pass deletes its rows, so the second one meets a slightly larger ISLEM. Each pass
    // overwrites both times.
    for (int run = 0; run < 2; ++run) {
        clock.restart();
        bareMovements();
        bareMoves = clock.nsecsElapsed() / 1e6;
        bulkMs = bulkMovement();
    }

    // The import of pasted lines.
    Tfrmaktarim import;
    QStringList names, surnames, numbers, enrols, cardNos;
    // Index i ties the five lists together, one person per line: i = 7 gives "ad 7", "soyad 7",
    // 70007, 900007 and 1007. The lists must stay equally long.
    for (int i = 0; i < lines; ++i) {
        names << QStringLiteral("ad %1").arg(i);
        surnames << QStringLiteral("soyad %1").arg(i);
        numbers << QString::number(70000 + i);
        enrols << QString::number(900000 + i);
        cardNos << QString::number(1000 + i);
    }
    const QStringList* fields[] = {&names, &surnames, &numbers, &enrols, &cardNos};
    // The position in the array decides which box a list goes into. Joining adds no newline after
    // the last entry, so each box gets exactly as many lines as its list has entries.
    for (int i = 0; i < 5; ++i) import.field(i)->setPlainText(fields[i]->join(QLatin1Char('\n')));
    clock.restart();
    import.runImport();
    const double importMs = clock.nsecsElapsed() / 1e6;
    // The imported enrol numbers start at 900000, which is how they are picked out here. The count
    // has to come before the bare inserts below, whose numbers from 1900000 up would match as
    // well.
    const qint64 imported = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KART WHERE PARMAKIZINO >= 900000")).toLongLong();

    clock.restart();
    {
        QSqlQuery ins = dm->prepare(QStringLiteral("INSERT INTO KART (SIRA, ISLEM, ADI, SOYADI, CARIKODU, PARMAKIZINO, VERGIDAIRESI)"
                                                   " VALUES (?, 'NORMAL', ?, ?, ?, ?, ?)"));
        qint64 sira = dm->reserveRowNumbers(QStringLiteral("KART"), QStringLiteral("SIRA"), lines);
        for (int i = 0; i < lines; ++i) {
            // The offsets differ from those of the import so that the two sets do not share
            // numbers: with 5,000 lines the import uses 70000 to 74999 and these rows 80000 to
            // 84999. The card number is padded to eight digits, so 1007 becomes 00001007.
            const QVariantList v{sira++, names[i].toUpper(), surnames[i].toUpper(), 80000 + i, 1900000 + i,
                                 QString::number(1000 + i).rightJustified(8, QLatin1Char('0'))};
            for (int k = 0; k < v.size(); ++k) ins.bindValue(k, v[k]);
            Tdm::execPrepared(ins);
        }
        dm->commit();
    }
    const double bareImport = clock.nsecsElapsed() / 1e6;

    std::printf("milliseconds:\n");
    std::printf("  bulk movement, both times, %lld rows             : %9.1f  (%d statements)\n", bulkRows, bulkMs,
                statements);
    // The bare side runs one INSERT per row, so the row count doubles as its statement count. A
    // ratio above 1 means the screen took longer than the bare inserts.
    std::printf("  the same rows bare, one by one, one transaction   : %9.1f  (%lld statements)  ratio %.2f\n", bareMoves,
                bulkRows, bulkMs / bareMoves);
    std::printf("  import of %d lines (%lld cards)                 : %9.1f  (%d statements)\n", lines, imported, importMs,
                import.lastStatements());
    std::printf("  the same cards bare, one by one, one transaction  : %9.1f  (%d statements)  ratio %.2f\n", bareImport, lines,
                importMs / bareImport);
    return 0;
}
