// Vacancy list benchmark: rooms of 4 beds and many cards, some of them in a bed; the vacant
// rooms, the vacant beds and a search of each, beside a bare SELECT of all rooms or beds.
// Run by hand: bench_vacancy [--rooms N] [--cards N] [--placed N]   (default 500 20000 1800)
#include "programargs.h"
#include "accounts/vacancy.h"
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
#include <functional>

namespace {

// Runs the callable five times and returns the shortest time in milliseconds, so that a slow first
// run or a passing disturbance doesn't count. The row count stored in *rows is that of the last
// run. Each lambda passed in returns only a size, so the time covers building the result and
// freeing it again.
double bestMs(const std::function<size_t()>& run, size_t* rows)
{
    double best = 1e18;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        *rows = run();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Fills rooms of 4 beds and cards (some in a bed), then times the vacant rooms, the vacant\n"
                                    "beds and a search of each (best of 5) beside a bare SELECT of all rooms or beds."));
    args.size(QStringLiteral("rooms"), QStringLiteral("Rooms of 4 beds"), 500, 20)
        .size(QStringLiteral("cards"), QStringLiteral("Cards"), 20000, 200)
        .size(QStringLiteral("placed"), QStringLiteral("Cards in a bed"), 1800, 30);
    args.parse(argc, argv);
    // Qt reads the platform name when QApplication is constructed, so it is set before that; a
    // value already in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    // At least one room, because the placing of the cards below takes a remainder by the number of
    // rooms.
    const int rooms = int(std::max<qint64>(1, args.size(QStringLiteral("rooms"))));
    const int cards = int(std::max<qint64>(1, args.size(QStringLiteral("cards"))));
    // Held between 0 and the number of cards, so the printed count is the number of cards that
    // really got a bed.
    const int inBed = int(std::min<qint64>(cards, std::max<qint64>(0, args.size(QStringLiteral("placed")))));
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config::instance().reset();
    Config::instance().set(QStringLiteral("paths/dataRoot"), dir.path());
    const QString path = dir.path() + QStringLiteral("/v.gdb");
    testing_support::makeFreshDatabase(path);
    // Declared after the temporary directory and therefore destroyed before it: the database
    // object is gone when its files are removed.
    Tdm tdm;
    dm = &tdm;
    tdm.open(path, false);
    QSqlQuery room = dm->prepare(QStringLiteral("INSERT INTO ODATANIM (SIRA, ODAADI) VALUES (?, ?)"));
    QSqlQuery bed = dm->prepare(QStringLiteral("INSERT INTO YATAKTANIM (SIRA, ODAADI, YATAKADI, FIYATI, TUTAR, BIRIMI) VALUES (?, ?, ?, 1000, 1080, 'TL')"));
    for (int r = 1; r <= rooms; ++r) {
        room.bindValue(0, r);
        room.bindValue(1, QStringLiteral("ODA %1").arg(r));
        Tdm::execPrepared(room);
        for (int b = 1; b <= 4; ++b) {
            // Beds are numbered through all rooms: bed 2 of room 3 gets (3 - 1) * 4 + 2 = 10.
            bed.bindValue(0, (r - 1) * 4 + b);
            bed.bindValue(1, QStringLiteral("ODA %1").arg(r));
            bed.bindValue(2, QString::number(b));
            Tdm::execPrepared(bed);
        }
    }
    QSqlQuery card = dm->prepare(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, ISLEM, ODA, YATAK) VALUES (?, ?, ?, 'NORMAL', ?, ?)"));
    for (int c = 1; c <= cards; ++c) {
        card.bindValue(0, c);
        card.bindValue(1, c);
        card.bindValue(2, QStringLiteral("ÖĞRENCİ %1").arg(c));
        const bool placed = c <= inBed;
        const int slot = c - 1;
        // Cards fill the rooms in order: cards 1 to 4 take beds 1 to 4 of ODA 1, card 5 has slot 4
        // and takes bed 1 of ODA 2. With the default sizes 1800 cards fill 450 rooms and leave 50
        // rooms, or 200 beds, vacant. Past the last bed the count wraps to ODA 1, so a bed can
        // then hold two cards. Cards without a bed get NULL in both columns.
        card.bindValue(3, placed ? QVariant(QStringLiteral("ODA %1").arg(slot / 4 % rooms + 1)) : QVariant(QMetaType(QMetaType::QString)));
        card.bindValue(4, placed ? QVariant(QString::number(slot % 4 + 1)) : QVariant(QMetaType(QMetaType::QString)));
        Tdm::execPrepared(card);
    }
    // Releases the prepared inserts before the commit and the timings; otherwise they would live
    // until the end of main.
    room = QSqlQuery();
    bed = QSqlQuery();
    card = QSqlQuery();
    dm->commit();

    size_t n = 0;
    // The baseline reads through the same recordkit call for rooms and beds; its row count isn't
    // printed.
    const double bareRooms = bestMs([] { return recordkit::fetchAll(QStringLiteral("SELECT ODAADI FROM ODATANIM ORDER BY ODAADI")).size(); }, &n);
    const double bareBeds = bestMs(
        [] { return recordkit::fetchAll(QStringLiteral("SELECT ODAADI, YATAKADI, FIYATI, KDV, ISKONTO, TUTAR, BIRIMI FROM YATAKTANIM ORDER BY ODAADI, YATAKADI")).size(); },
        &n);
    size_t vr = 0, vb = 0, sr = 0, sb = 0;
    const double roomsMs = bestMs([] { return accounts::vacantRooms().size(); }, &vr);
    const double bedsMs = bestMs([] { return accounts::vacantBeds().size(); }, &vb);
    const double roomSearchMs = bestMs([] { return accounts::vacantRooms(QStringLiteral("3")).size(); }, &sr);
    const double bedSearchMs = bestMs([] { return accounts::vacantBeds(QStringLiteral("2")).size(); }, &sb);
    std::printf("%d rooms x 4 beds, %d cards, %d in a bed\n", rooms, cards, inBed);
    std::printf("vacant rooms: %zu in %.2f ms (bare SELECT of all rooms %.2f ms, ratio %.2f)\n", vr, roomsMs, bareRooms, roomsMs / bareRooms);
    std::printf("vacant beds: %zu in %.2f ms (bare SELECT of all beds %.2f ms, ratio %.2f)\n", vb, bedsMs, bareBeds, bedsMs / bareBeds);
    std::printf("room search \"3\": %zu in %.2f ms; bed search \"2\": %zu in %.2f ms\n", sr, roomSearchMs, sb, bedSearchMs);
    // The slowest of the four vacancy calls decides the verdict. It is only printed: the exit code
    // stays 0 when the target isn't met.
    const double worst = std::max({roomsMs, bedsMs, roomSearchMs, bedSearchMs});
    std::printf("target: each under 50 ms -> %s\n", worst < 50 ? "met" : "NOT met");
    // The global pointer is cleared before the local object it points to is destroyed.
    dm = nullptr;
    return 0;
}
