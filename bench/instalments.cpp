// Instalment plan benchmark: plans of 10 monthly instalments for many students, one command
// and one commit per student, into an ODEME that already holds many rows; beside it the same
// rows inserted bare in one transaction into a second fresh database.
// Run by hand: bench_instalments [--students N] [--rows N]   (default 2000 200000; --smoke 20 200)
#include "programargs.h"
#include "accounts/studentaccounts.h"
#include "data/config.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "testdatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Times accounts::writeInstalments, called once per student, against one prepared INSERT repeated
// over the same students and dates. openFresh gives each side its own database with the same cards
// and older payments, so neither finds the other's rows. It also points the global dm at the Tdm
// it returns; the caller owns that object and clears dm before it is destroyed. The bare side
// repeats the plan's amount and texts partly as literals in its SQL, so a change to the plan has
// to be made in both places.
constexpr int kInstalments = 10;

// A fresh database with the students and `prefill` older payments spread over them.
std::unique_ptr<Tdm> openFresh(const QString& path, int students, int prefill)
{
    testing_support::makeFreshDatabase(path);
    auto tdm = std::make_unique<Tdm>();
    dm = tdm.get();
    tdm->open(path, false);
    // The row's key and the CompanyCode set below are both 1, so a lookup by the current company
    // finds this row and its rate of 2.5.
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, FAIZORANI) VALUES (1, 'VELMORA KOLEJİ', 2.5)"));
    dm->CompanyCode = QStringLiteral("1");
    QSqlQuery card = dm->prepare(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, ISLEM) VALUES (?, ?, ?, 'NORMAL')"));
    for (int i = 1; i <= students; ++i) {
        card.bindValue(0, i);
        card.bindValue(1, 1000 + i);
        card.bindValue(2, QStringLiteral("ÖĞRENCİ %1").arg(i));
        Tdm::execPrepared(card);
    }
    card = QSqlQuery();
    // The cards were numbered by hand from 1 to students. Reserving as many numbers, with the
    // result ignored, moves the numbering past them.
    dm->reserveRowNumbers(QStringLiteral("KART"), QStringLiteral("SIRA"), students);
    if (prefill > 0) {
        const qint64 first = dm->reserveRowNumbers(QStringLiteral("ODEME"), QStringLiteral("SIRA"), prefill);
        QSqlQuery q = dm->prepare(QStringLiteral("INSERT INTO ODEME (SIRA, KARTID, ODEMETARIHI, ISLEMTAR, VADETAR, TUTAR, FIYATI, "
                                                 "PARABIRIMI, TUR, DEKONTNO) VALUES (?, ?, ?, ?, ?, 750, 750, 'TL', 'Alacak', 'Nakit')"));
        const QDate base(2023, 9, 15);
        for (int i = 0; i < prefill; ++i) {
            // The dates cycle through 700 days from 15 September 2023: row 699 falls on 14 August
            // 2025 and row 700 is back at the start.
            const QDate d = base.addDays(i % 700);
            q.bindValue(0, first + i);
            // The students take turns. With 2,000 of them, row 1999 goes to card 2000 and row 2000
            // to card 1 again, so 200,000 rows give 100 each. The lower bound of 1 keeps the
            // remainder from dividing by zero.
            q.bindValue(1, 1 + i % std::max(students, 1));
            q.bindValue(2, d);
            q.bindValue(3, d);
            q.bindValue(4, d);
            Tdm::execPrepared(q);
        }
    }
    // Cards and older payments are committed together here, so the caller's timing starts with no
    // setup rows pending.
    dm->commit();
    return tdm;
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Writes a plan of 10 monthly instalments of 1.500,00 TL for each student, one command and\n"
                                    "one commit per student, into an ODEME holding older rows; then inserts the same rows bare\n"
                                    "in one transaction, and prints both times and their ratio."));
    args.size(QStringLiteral("students"), QStringLiteral("Students with a plan"), 2000, 20)
        .size(QStringLiteral("rows"), QStringLiteral("Older rows already in ODEME"), 200000, 200);
    args.parse(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    // At least one student is kept, so that there are rows to time; the older rows may be none, in
    // which case openFresh skips them.
    const int students = int(std::max<qint64>(1, args.size(QStringLiteral("students"))));
    const int prefill = int(std::max<qint64>(0, args.size(QStringLiteral("rows"))));
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config::instance().reset();
    Config::instance().set(QStringLiteral("paths/dataRoot"), dir.path());

    accounts::InstalmentPlan plan;
    // A start on the 31st takes the monthly series through months that have no such day, beginning
    // with February.
    plan.dates = {QDate(2025, 1, 31), kInstalments, 1, 0};
    plan.amount = Money::fromWhole(1500);
    plan.typeCode = QStringLiteral("AİDAT");
    plan.kind = QStringLiteral("Nakit");
    plan.description = QStringLiteral("Taksit");
    const qint64 rows = qint64(students) * kInstalments;

    double planMs = 0;
    {
        auto tdm = openFresh(dir.path() + QStringLiteral("/plan.gdb"), students, prefill);
        QElapsedTimer t;
        t.start();
        // The interest rate is asked for again for each student, so that cost is part of the plan
        // time.
        for (int s = 1; s <= students; ++s)
            accounts::writeInstalments(accounts::Ledger::Payments, s, plan, accounts::companyInterestRate());
        planMs = double(t.nsecsElapsed()) / 1e6;
        const qint64 stored = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ODEME")).toLongLong();
        // With the defaults, 20,000 new rows on 200,000 older ones should give 220,000. A
        // difference is only printed; the run goes on.
        if (stored != rows + prefill) std::printf("MISMATCH: %lld rows stored, %lld expected\n", stored, rows + prefill);
        // Cleared while tdm still exists, since the closing brace destroys it. The block also ends
        // the first database's use before the second is opened.
        dm = nullptr;
    }

    double bareMs = 0;
    {
        auto tdm = openFresh(dir.path() + QStringLiteral("/bare.gdb"), students, prefill);
        // The dates are worked out once and before the clock starts, so the bare time holds no
        // date arithmetic.
        const std::vector<QDate> dates = accounts::instalmentDates(plan.dates);
        QElapsedTimer t;
        t.start();
        QSqlQuery q = dm->prepare(QStringLiteral("INSERT INTO ODEME (SIRA, ISLEMTAR, VADETAR, ODEMETARIHI, KARTID, DEKONTNO, FIYATI, "
                                                 "TUTAR, ACIKLAMA, PARABIRIMI, TUR, ODEMETURU, ORAN) "
                                                 "VALUES (?, ?, ?, ?, ?, 'Nakit', 1500, 1500, 'Taksit', 'TL', 'Alacak', ?, 2)"));
        // Counting on from prefill relies on the older rows having taken keys 1 to prefill in the
        // fresh database: after 200,000 of them the first new key is 200001.
        qint64 sira = prefill + 1;
        for (int s = 1; s <= students; ++s)
            for (const QDate& d : dates) {
                q.bindValue(0, sira++);
                q.bindValue(1, d);
                q.bindValue(2, d);
                q.bindValue(3, d);
                q.bindValue(4, s);
                // Position 5 is ODEMETURU, because the columns from DEKONTNO to TUR are literals
                // in the statement.
                q.bindValue(5, plan.typeCode);
                Tdm::execPrepared(q);
            }
        q = QSqlQuery();
        dm->commit();
        bareMs = double(t.nsecsElapsed()) / 1e6;
        dm = nullptr;
    }

    std::printf("instalment plans: %d students x %d = %lld rows (%d commits) into %d rows in %.2f s\n", students, kInstalments,
                rows, students, prefill, planMs / 1000);
    std::printf("bare inserts of the same rows in one transaction: %.2f s\n", bareMs / 1000);
    std::printf("ratio plans / bare: %.2f\n", planMs / bareMs);
    // Only the plan time is judged, and a missed target does not change the exit code.
    std::printf("target: under 5 s -> %s\n", planMs < 5000 ? "met" : "NOT met");
    return 0;
}
