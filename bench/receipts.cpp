// Receipt benchmark: print mode 3's document (one receipt per student with a line per
// payment) for many students with several payments each, beside the bare SELECT of the
// same payments. Run by hand: bench_receipts [--students N] [--payments N]   (default 2000 10)
#include "programargs.h"
#include "accounts/receipts.h"
#include "accounts/tfrmrapormakbuz.h"
#include "data/config.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "forms/recordkit.h"
#include "testdatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary database with students and their payments, then times the receipt document and
// the bare SELECT three times in turn and prints the best time of each. The order of setup
// matters: the configuration points at the temporary directory before the database is made, and dm
// is set before the inserts that go through it.
int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Builds print mode 3's receipt document over every student's payments and times it beside\n"
                                    "the bare SELECT of the same payments."));
    args.size(QStringLiteral("students"), QStringLiteral("Students"), 2000, 20)
        .size(QStringLiteral("payments"), QStringLiteral("Payments of each student"), 10, 3);
    args.parse(argc, argv);
    // Must be set before QApplication is constructed, which picks the platform plugin; a value
    // already in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    // Zero or a negative size becomes 1, so there is at least one payment to time.
    const int students = int(std::max<qint64>(1, args.size(QStringLiteral("students"))));
    const int each = int(std::max<qint64>(1, args.size(QStringLiteral("payments"))));
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config::instance().reset();
    Config::instance().set(QStringLiteral("paths/dataRoot"), dir.path());
    const QString path = dir.path() + QStringLiteral("/r.gdb");
    testing_support::makeFreshDatabase(path);
    Tdm tdm;
    dm = &tdm;
    tdm.open(path, false);
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, 'VELMORA KOLEJİ')"));
    dm->exec(QStringLiteral("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (1, 'AİDAT', 'Aidat')"));
    dm->exec(QStringLiteral("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (2, 'YURT', 'Yurt Ücreti')"));
    dm->IBkoop.open();
    QSqlQuery card = dm->prepare(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, GRUBU, ISLEM) VALUES (?, ?, ?, ?, 'KAYA', 'LİSE', 'NORMAL')"));
    QSqlQuery pay = dm->prepare(QStringLiteral("INSERT INTO ODEME (SIRA, KARTID, ODEMETURU, FIYATI, TUTAR, PARABIRIMI, ODEMETARIHI, ISLEMTAR, VADETAR, TUR) "
                                               "VALUES (?, ?, ?, 1500, 1500, 'TL', ?, ?, ?, 'Alacak')"));
    // Runs on across students: with 10 payments each, student 1 gets 1 to 10 and student 2 gets 11
    // to 20.
    qint64 sira = 1;
    for (int s = 1; s <= students; ++s) {
        card.bindValue(0, s);
        card.bindValue(1, s);
        card.bindValue(2, 1000 + s);
        card.bindValue(3, QStringLiteral("ÖĞRENCİ %1").arg(s));
        Tdm::execPrepared(card);
        for (int p = 0; p < each; ++p) {
            // One payment a month from 15 January 2025; p = 12 falls on 15 January 2026.
            const QDate d = QDate(2025, 1, 15).addMonths(p);
            pay.bindValue(0, sira++);
            pay.bindValue(1, s);
            // Both names have a row in TURTANIM above; 10 payments give five of each.
            pay.bindValue(2, p % 2 ? QStringLiteral("AİDAT") : QStringLiteral("YURT"));
            pay.bindValue(3, d);
            pay.bindValue(4, d);
            pay.bindValue(5, d);
            Tdm::execPrepared(pay);
        }
    }
    // Assigning empty queries lets go of the prepared statements before the commit.
    card = QSqlQuery();
    pay = QSqlQuery();
    dm->commit();

    const auto q = accounts::receiptQuery(accounts::ReceiptFilter{}, true);
    // Larger than any real measurement, so the first pass replaces it.
    double docMs = 1e18, bareMs = 1e18;
    int rows = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        // The timed part is reading the rows and building the document; the query text was made
        // before the loop.
        const auto doc = accounts::studentReceiptDocument(accounts::receiptRows(q.where, q.params, q.order));
        docMs = std::min(docMs, double(t.nsecsElapsed()) / 1e6);
        rows = doc.rowCount();
        t.restart();
        const auto bare = recordkit::fetchAll(QStringLiteral("SELECT O.*, K.ADI, K.SOYADI FROM ODEME O JOIN KART K ON K.SIRA = O.KARTID ORDER BY K.CARIKODU, O.KARTID, O.ODEMETARIHI, O.SIRA"));
        bareMs = std::min(bareMs, double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("mode 3 receipts: %d students x %d payments = %d lines in %.1f ms\n", students, each, rows, docMs);
    std::printf("bare SELECT of the same payments: %.1f ms\n", bareMs);
    // The two minimums may come from different passes.
    std::printf("ratio document / bare: %.2f\n", docMs / bareMs);
    std::printf("target: under 2 s -> %s\n", docMs < 2000 ? "met" : "NOT met");
    // tdm is a local, so the global pointer is cleared before it is destroyed. dir was declared
    // earlier and so outlives the database.
    dm = nullptr;
    return 0;
}
