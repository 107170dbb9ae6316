// Maintenance benchmark: the card-key repair over 2,000 cards and 1,000,000 movements with
// plans and leave, beside one bare UPDATE of every movement's person key; then the backup of
// that database (Firebird's backup and restore of the open file) beside a plain copy of the
// closed file.
// Run by hand: bench_keyrepair [--persons N] [--movements N]; --smoke runs it small.
#include "programargs.h"
#include "data/turkishlocale.h"
#include "reportbenchdata.h"
#include "settings/maintenance.h"
#include "settings/tfrmkoopcopy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Times the card-key repair beside a bare UPDATE of every movement, and the backup of\n"
                                    "the database beside a plain copy of the closed file."));
    args.size(QStringLiteral("persons"), QStringLiteral("Cards with plans and leave"), 2000, 20)
        .size(QStringLiteral("movements"), QStringLiteral("Movements in ISLEM"), 1000000, 2000);
    args.parse(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    const int persons = int(args.size(QStringLiteral("persons")));
    const qint64 movements = args.size(QStringLiteral("movements"));
    reportbench::BenchDatabase database;
    QElapsedTimer fillTimer;
    fillTimer.start();
    reportbench::fill(persons, movements, reportbench::kStart, 31);
    std::printf("filled %lld movements for %d cards in %.1f s\n", movements, persons, fillTimer.elapsed() / 1000.0);

    QElapsedTimer t;
    t.start();
    const int changed = maintenance::repairCardKeys();
    dm->commit();
    const double repairMs = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    dm->exec(QStringLiteral("UPDATE ISLEM SET PERSIRA = PERSIRA + 1"));
    dm->commit();
    const double bareMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("key repair, %d cards moved, committed: %.0f ms\n", changed, repairMs);
    std::printf("bare UPDATE ISLEM SET PERSIRA = PERSIRA + 1: %.0f ms\n", bareMs);
    std::printf("ratio repair / bare update: %.2f\n", repairMs / bareMs);

    const QString source = dm->databasePath();
    QTemporaryDir out;
    t.restart();
    const QString error = companycopy::copyDatabase(source, out.filePath(QStringLiteral("TEMBAROYEDEK.GDB")));
    const double backupMs = double(t.nsecsElapsed()) / 1e6;
    if (!error.isEmpty()) std::printf("backup failed: %s\n", qPrintable(error));
    dm->close();
    t.restart();
    QFile::copy(source, out.filePath(QStringLiteral("plain.gdb")));
    const double copyMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("backup of the open database (%.0f MB): %.0f ms\n", QFileInfo(source).size() / 1e6, backupMs);
    std::printf("plain copy of the closed file: %.0f ms\n", copyMs);
    std::printf("ratio backup / copy: %.1f\n", backupMs / copyMs);
    return error.isEmpty() ? 0 : 1;
}
