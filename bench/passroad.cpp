// The road of a pass under load: 10,000 records stored on one simulated terminal, 2,000 cards
// with shift plans and 1,000,000 movements already in ISLEM. Times one polling tick from the
// terminal to every movement committed, and beside it the same 10,000 rows inserted bare in one
// transaction. The prepared database (before the tick) is kept in /tmp between runs.
#include "data/config.h"
#include "data/database.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "devices/simulatedterminals.h"
#include "devices/terminalpoller.h"
#include "testdatabase.h"

#include "programargs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// These sizes are defaults that main() overwrites from the arguments before populate() reads them.
int kCards = 2000;
qint64 kMovements = 1000000;
int kPasses = 10000;
const QDate kDay(2025, 6, 10);
// The prepared database of one set of sizes, kept between runs.
QString kCache;

// Fills the database that dm points to, which must already be open, and commits once at the end.
// The movements are laid out backwards from the day before kDay: with 2,000 cards, row 0 falls on
// 9 June 2025 and row 999,999 lies 500 days before kDay. The day itself therefore starts without
// movements, and those the tick writes are its first.
void populate()
{
    std::printf("preparing %s (once) ...\n", qPrintable(kCache));
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG) VALUES (1, 'FİRMA', 'Online', 10)");
    // The address and port must stay the same as those main() gives to placeTcp, so that this
    // connection row and the simulated terminal mean the same device.
    dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
             " DURUMU, PASSWORD) VALUES (1, 1, 'ANA KAPI', 'Ethernet', '10.0.0.1', '4370', 1, 'Parmak İzi Okuyucu',"
             " 115200, 'Giriş / Çıkış', 'ZKSOFTWARE')");
    // The position in this list plus one is the pattern's SIRA, which the plan rows below store as
    // PUANTAJNO. The day turn moves with it: 05:00, 06:00 and 07:00.
    const QStringList patterns{QStringLiteral("SABAH"), QStringLiteral("AKŞAM"), QStringLiteral("GECE")};
    for (int i = 0; i < patterns.size(); ++i)
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM, GIRISSAATI, CIKISSAATI) VALUES (?, ?, ?, '08:00', '18:00')",
                 {i + 1, patterns[i], QTime(5 + i, 0)});
    // Both statements are prepared once and rebound for each row, since the loops run them 2,000
    // and 60,000 times at the default sizes.
    QSqlQuery card = dm->prepare(
        "INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, CEPTEL, KURUM, DEPARTMAN, BOLUM, GRUBU,"
        " SERVISI, GIRISSAATI, CIKISSAATI) VALUES (?, ?, ?, ?, ?, 'NORMAL', '5321234567', 'KURUM', 'ÜRETİM', 'BÖLÜM',"
        " 'GRUP', 'SERVİS', '08:00', '18:00')");
    QSqlQuery plan = dm->prepare(
        "INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJADI, PUANTAJNO) VALUES (?, ?, ?, ?, ?, ?)");
    static const QString days[] = {QStringLiteral("Pazartesi"), QStringLiteral("Salı"), QStringLiteral("Çarşamba"),
                                   QStringLiteral("Perşembe"),  QStringLiteral("Cuma"), QStringLiteral("Cumartesi"),
                                   QStringLiteral("Pazar")};
    int planNo = 0;
    for (int c = 1; c <= kCards; ++c) {
        // Card c has the fingerprint number c, the same number main() presents at the terminal, so
        // each simulated pass belongs to a card that exists.
        const QVariantList v{c, c, 1000 + c, QStringLiteral("AD%1").arg(c), QStringLiteral("SOYAD%1").arg(c)};
        for (int i = 0; i < v.size(); ++i) card.bindValue(i, v[i]);
        Tdm::execPrepared(card);
        // A month of plan rows around the day.
        for (int d = -15; d < 15; ++d) {
            // The offsets -15 to 14 give thirty days, 26 May to 24 June 2025, so kDay and its
            // neighbours on both sides have a plan.
            const QDate date = kDay.addDays(d);
            // Spreads the three patterns evenly over the cards. Card 1 gets index 1, AKŞAM, and so
            // PUANTAJNO 2; card 3 gets index 0, SABAH, and PUANTAJNO 1.
            const int p = c % patterns.size();
            // Qt counts Monday as 1 and Sunday as 7, while the names start at index 0 with Monday,
            // hence the minus one.
            const QVariantList w{++planNo, c, date, days[date.dayOfWeek() - 1], patterns[p], p + 1};
            for (int i = 0; i < w.size(); ++i) plan.bindValue(i, w[i]);
            Tdm::execPrepared(plan);
        }
    }
    // A million movements: one a day per person over the 500 days before the day.
    dm->exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; BEGIN"
        " WHILE (I < %1) DO BEGIN"
        "  P = MOD(I, %2) + 1;"
        "  INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, ISLEMAD, GIRISTARIHI, GIRISSAATI, PERSIRA, PERADSOYAD, DURUM,"
        "   SAAT, CIHAZ, PERPARMAKNO) VALUES (:I + 1, DATEADD(-1 - (:I / %2) DAY TO DATE '%3'),"
        "   IIF(MOD(:I / %2, 2) = 0, 'Giriş', 'Çıkış'), 'Personel Hareket', DATEADD(-1 - (:I / %2) DAY TO DATE '%3'),"
        "   TIME '08:00:00', :P, 'AD SOYAD', 'Personel Geldi Teşekkürler', DATEADD(MOD(:I, 600) SECOND TO TIME '08:00:00'),"
        "   'ANA KAPI', :P);"
        "  I = I + 1;"
        " END END")
                 .arg(kMovements)
                 .arg(kCards)
                 .arg(kDay.toString(Qt::ISODate)));
    // The file outlives this run and is copied by later ones, so everything has to be committed
    // before the database is closed.
    dm->commit();
    std::printf("prepared in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setApplicationName(QStringLiteral("kiru"));
    ProgramArgs args(QStringLiteral("Road of a pass under load: one polling tick from a terminal holding many records to\n"
                                    "every movement committed, beside the same rows inserted bare."));
    args.size(QStringLiteral("cards"), QStringLiteral("Cards with shift plans"), 2000, 20)
        .size(QStringLiteral("movements"), QStringLiteral("Movements already in ISLEM"), 1000000, 1000)
        .size(QStringLiteral("passes"), QStringLiteral("Records stored on the terminal"), 10000, 100);
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    kCards = int(args.size(QStringLiteral("cards")));
    kMovements = args.size(QStringLiteral("movements"));
    kPasses = int(args.size(QStringLiteral("passes")));
    // Both sizes that shape the prepared content are part of the name, so runs with other sizes do
    // not share a file. The number of passes is left out because it does not touch the prepared
    // rows. A file found under this name is used as it is, so a change to populate() takes effect
    // only under a new name or after the old file is deleted.
    kCache = QStringLiteral("/tmp/kiru_passroad_bench_v2_%1_%2.gdb").arg(kCards).arg(kMovements);
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + "/ZavKIRU");
    Config::instance().set(QStringLiteral("terminals/simulated"), true);
    QDir().mkpath(dir.path() + "/ZavKIRU");
    const QString dbPath = dir.path() + "/ZavKIRU/TEMBARO.GDB";
    config.set(QStringLiteral("database/file"), dbPath);

    // populate() works through the global dm, so it points to prep for the length of this block
    // and is cleared before prep is destroyed.
    if (!QFile::exists(kCache)) {
        testing_support::makeFreshDatabase(kCache);
        Tdm prep;
        dm = &prep;
        prep.open(kCache, false);
        populate();
        prep.close();
        dm = nullptr;
    }
    // The run works on a copy, so neither the tick nor the dropped indexes below change the
    // prepared file.
    QFile::copy(kCache, dbPath);
    // QFile::copy carries the source's permissions over, and the benchmark needs to write to its
    // copy.
    QFile(dbPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    Tdm tdm;
    dm = &tdm;
    tdm.open(dbPath, false);  // brings the movement number sequence up to the largest number
    dm->IBkoop.open();
    dm->MachineRole = QStringLiteral("server");
    // Besides being the starting count, this serves as a key limit further down. The prepared
    // movements are numbered 1 to kMovements without gaps, so the count equals the largest
    // SIRAKOD, and a larger number can only come from the tick.
    const qint64 before = dm->scalar("SELECT COUNT(*) FROM ISLEM").toLongLong();
    {
        QSqlQuery m = dm->exec("SELECT MON$PAGE_BUFFERS, MON$PAGE_SIZE, MON$FORCED_WRITES FROM MON$DATABASE");
        if (m.next())
            std::printf("database: %d page buffers of %d bytes, forced writes %s\n", m.value(0).toInt(), m.value(1).toInt(),
                        m.value(2).toInt() ? "on" : "off");
        // BENCH_DROP takes index names separated by commas, to time the tick without them. When
        // the variable is unset, split() still gives one empty entry, which is skipped.
        for (const QByteArray& idx : qgetenv("BENCH_DROP").split(','))
            if (!idx.isEmpty()) dm->exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(idx)));
        dm->commit();
    }

    sim::Registry::instance().reset();
    // The reference is kept because the passes are stored through it and the log left after the
    // tick is read from it.
    sim::Terminal& t = sim::Registry::instance().placeTcp(sim::Family::Zk, "10.0.0.1", 4370);
    // Five passes a person, hours apart, on the day.
    static const int hours[] = {7, 10, 12, 15, 18};
    // Goes through all persons once per round, with the minute and second taken from the person's
    // number. With 2,000 cards, i = 4321 is person 322 in round 2, at 12:22:05. The default 10,000
    // passes make exactly five rounds, one for each hour.
    for (int i = 0; i < kPasses; ++i) {
        const int person = i % kCards + 1;
        const int round = i / kCards;
        t.present(person, QDateTime(kDay, QTime(hours[round % 5], person % 60, (person / 60) % 60)));
    }

    TerminalPoller poller;
    // Connecting comes before the timer starts, so the measured tick holds only the polling and
    // the writing.
    poller.btnConnectClick();
    QElapsedTimer timer;
    timer.start();
    poller.pollTick();
    const qint64 tickMs = timer.elapsed();
    const qint64 written = dm->scalar("SELECT COUNT(*) FROM ISLEM").toLongLong() - before;

    // The same rows inserted bare, in one transaction.
    QSqlQuery rows = dm->exec("SELECT TARIH, ISLEMTIPI, ISLEMAD, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, CIKISSAATI, PERSIRA,"
                              " PERCEPTEL, PERSONELNO, PERADSOYAD, KURUMAD, GRUBU, DURUM, SAAT, CIHAZ, DEPARTMAN, BOLUMU,"
                              " SERVIS, PERSICIL, ERKEN, GEC, PERPARMAKNO FROM ISLEM WHERE SIRAKOD > ?",
                              {before});
    // The rows are held in memory first, so that reading them does not count towards the bare
    // insert time.
    std::vector<QVariantList> copies;
    while (rows.next()) {
        QVariantList v;
        // The 23 columns of the SELECT stand in the same order as the INSERT's columns after
        // SIRAKOD. Adding a column means changing both lists, the placeholders and this number
        // together.
        for (int i = 0; i < 23; ++i) v << rows.value(i);
        copies.push_back(v);
    }
    // Ends the reading transaction before the timer restarts, so the bare inserts run in a
    // transaction of their own.
    rows.finish();
    dm->commit();
    timer.restart();
    QSqlQuery bare = dm->prepare(
        "INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, ISLEMAD, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, CIKISSAATI,"
        " PERSIRA, PERCEPTEL, PERSONELNO, PERADSOYAD, KURUMAD, GRUBU, DURUM, SAAT, CIHAZ, DEPARTMAN, BOLUMU, SERVIS,"
        " PERSICIL, ERKEN, GEC, PERPARMAKNO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Starts far above the numbers in use at the default sizes, so the copies do not collide with
    // the movements they were copied from.
    qint64 key = 50000000;
    for (const QVariantList& v : copies) {
        bare.bindValue(0, ++key);
        // Parameter 0 is the new key, so the copied values move up by one.
        for (int i = 0; i < v.size(); ++i) bare.bindValue(i + 1, v[i]);
        Tdm::execPrepared(bare);
    }
    dm->commit();
    // At least 1 ms, because a small run can finish within the same millisecond and this is the
    // divisor of the ratio.
    const qint64 bareMs = std::max<qint64>(1, timer.elapsed());

    std::printf("movements before the tick: %lld\n", before);
    std::printf("records on the terminal:   %d, movements written: %lld, left on the terminal: %zu\n", kPasses, written,
                t.attendanceLog.size());
    std::printf("tick to every movement committed: %lld ms (limit 5000 ms)\n", tickMs);
    std::printf("same rows inserted bare in one transaction: %lld ms\n", bareMs);
    std::printf("ratio: %.1f\n", double(tickMs) / double(bareMs));
    // The time limit holds for the full sizes; the small run only has to write every pass.
    return written == kPasses && (args.smoke() || tickMs < 5000) ? 0 : 1;
}
