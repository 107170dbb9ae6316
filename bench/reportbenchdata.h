/*
 * Sets up a throwaway database and fills it with repeatable data, so that benchmarks measure
 * against the same rows from run to run. A BenchDatabase has to exist first, because it sets the
 * global dm through which the fill and the plain SELECT work. The fill commits what it writes, and
 * the SELECT then gives the baseline time and the number of rows read. The values follow from
 * person and day numbers, not from random ones.
 */
#pragma once
// What the daily and monthly report benchmarks share: the database fill (cards, patterns,
// plans, leave, salary rows and movements), the plain SELECT they are measured against, and
// the fresh benchmark database in a temporary data root.
#include "data/config.h"
#include "data/tdm.h"
#include "testdatabase.h"
#include "data/timeutil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace reportbench {

// First day of the movements. The plan starts at the caller's planFirst instead, so the caller
// must choose dates that overlap.
inline const QDate kStart(2026, 1, 1);

// Cards, two patterns, a plan for every person and day, leave for one in twenty, salary rows,
// and the movements: an entry and an exit per person and day, spread over as many days as
// the movement count needs. With departments, person i works in "DEPARTMAN <i mod n>", on
// the card and on its movements (which also carry the person's name).
inline QString departmentOf(int person, int departments) { return QStringLiteral("DEPARTMAN %1").arg(person % departments); }

// Expects tables without these rows, since cards, patterns, leave and salaries are numbered from
// 1. The number of days follows from the movements: 1,000,000 for 2,000 persons at two a day cover
// 250 days.
inline void fill(int persons, qint64 movements, const QDate& planFirst, int planDays, int departments = 0)
{
    QSqlQuery card = dm->prepare(QStringLiteral(
        "INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN) "
        "VALUES (?, ?, ?, ?, ?, 'NORMAL', ?, ?)"));
    for (int i = 1; i <= persons; ++i) {
        card.bindValue(0, i);
        // The movements carry the same 1000 + i in PERPARMAKNO, so both must change together.
        card.bindValue(1, 1000 + i);
        card.bindValue(2, 5000 + i);
        card.bindValue(3, QStringLiteral("KİŞİ"));
        card.bindValue(4, QStringLiteral("NO %1").arg(i));
        card.bindValue(5, QStringLiteral("MERKEZ"));
        // Without departments a typed null is bound; the test also keeps departmentOf from taking
        // a remainder by zero.
        card.bindValue(6, departments > 0 ? QVariant(departmentOf(i, departments)) : QVariant(QMetaType(QMetaType::QString)));
        Tdm::execPrepared(card);
    }
    dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM, GIRISSAATI, CIKISSAATI, GECKALMA, "
                            "ERKENCIKMA, MESAI, MOLA, TUTAR) VALUES (1, 'GÜNDÜZ 08-16', '07:00', '08:00', '16:00', "
                            "'00:10', '00:05', '00:15', '00:30', 0)"));
    dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM, GIRISSAATI, CIKISSAATI, TUTAR) "
                            "VALUES (2, 'GECE 22-06', '12:00', '22:00', '06:00', 40)"));
    QSqlQuery plan = dm->prepare(QStringLiteral(
        "INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJADI, PUANTAJNO) VALUES (?, ?, ?, ?, ?, ?)"));
    // Reserves one number per person and day, 62,000 for 2,000 persons and 31 days. Widening
    // persons first keeps the product from overflowing int.
    qint64 planNo = dm->reserveRowNumbers(QStringLiteral("PERSONELPUANTAJ"), QStringLiteral("SIRA"), qint64(persons) * planDays);
    for (int i = 1; i <= persons; ++i)
        for (int d = 0; d < planDays; ++d) {
            const QDate day = planFirst.addDays(d);
            // Every tenth person works nights. The movement loop below uses the same rule, so that
            // movements fit the plan.
            const bool night = i % 10 == 0;
            plan.bindValue(0, planNo++);
            plan.bindValue(1, i);
            plan.bindValue(2, day);
            plan.bindValue(3, timeutil::weekdayName(day));
            plan.bindValue(4, night ? QStringLiteral("GECE 22-06") : QStringLiteral("GÜNDÜZ 08-16"));
            plan.bindValue(5, night ? 2 : 1);
            Tdm::execPrepared(plan);
        }
    QSqlQuery leave = dm->prepare(QStringLiteral(
        "INSERT INTO IZIN (SIRA, PERSONELSIRA, BASTAR, BITTAR, IZIN, ISLEMAD) VALUES (?, ?, ?, ?, 'YILLIK IZIN', 'Personel İzinleri')"));
    // Persons 20, 40, 60 and so on get leave rows 1, 2, 3.
    for (int i = 20; i <= persons; i += 20) {
        leave.bindValue(0, i / 20);
        leave.bindValue(1, i);
        // Spreads the starts over the plan: person 20 begins on day offset 20, person 40 on 15,
        // person 100 on 0. Each leave lasts five days, both ends included.
        leave.bindValue(2, planFirst.addDays(i % 25));
        leave.bindValue(3, planFirst.addDays(i % 25 + 4));
        Tdm::execPrepared(leave);
    }
    QSqlQuery salary = dm->prepare(QStringLiteral(
        "INSERT INTO MAASTABLOSU (MAASSIRA, SIRA, KARTID, AY, TIPI, AYLIKMAASUCRETI, GUNLUKUCRET, MESAIUCRET1) "
        "VALUES (?, ?, ?, ?, 'Aylik', 30000, 1000, 150)"));
    qint64 salaryNo = 1;
    for (int i = 1; i <= persons; ++i)
        for (int m = 1; m <= 12; ++m) {
            salary.bindValue(0, salaryNo++);
            salary.bindValue(1, m);
            salary.bindValue(2, i);
            salary.bindValue(3, timeutil::salaryMonthKey(m));
            Tdm::execPrepared(salary);
        }
    // The prepared statements are released before the commit, as they are again in the movement
    // loop.
    card = QSqlQuery();
    plan = QSqlQuery();
    leave = QSqlQuery();
    salary = QSqlQuery();
    dm->commit();

    const QString moveSql = QStringLiteral(
        "INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, CIKISSAATI, PERSIRA, "
        "SAAT, CIHAZ, PERPARMAKNO, DEPARTMAN, PERADSOYAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery move = dm->prepare(moveSql);
    // Typed nulls for the half of the row that does not apply: an entry has no exit date or time,
    // and an exit no entry ones.
    const QVariant noDate{QMetaType(QMetaType::QDate)}, noTime{QMetaType(QMetaType::QTime)};
    qint64 no = dm->reserveRowNumbers(QStringLiteral("ISLEM"), QStringLiteral("SIRAKOD"), movements);
    qint64 written = 0;
    // The day has no bound of its own; the loop ends when enough movements are written, so it
    // needs at least one person to advance. An odd count ends on an entry without its exit.
    for (int d = 0; written < movements; ++d) {
        const QDate day = kStart.addDays(d);
        for (int i = 1; i <= persons && written < movements; ++i) {
            const bool night = i % 10 == 0;
            // Ranges from -15 to 24. Person 1 on day 0 gets 7 - 15 = -8: entry at 07:52, and exit
            // 8 x 90 seconds after 16:00, at 16:12.
            const int jitter = (i * 7 + d * 3) % 40 - 15;   // minutes around the shift
            for (int k = 0; k < 2 && written < movements; ++k) {
                const bool entry = k == 0;
                QDate date = day;
                QTime t;
                if (night) {
                    t = entry ? QTime(22, 0).addSecs(jitter * 60) : QTime(6, 0).addSecs(jitter * 60);
                    // The night shift ends on the next calendar day, so its exit is dated there.
                    if (!entry) date = day.addDays(1);
                } else {
                    t = entry ? QTime(8, 0).addSecs(jitter * 60) : QTime(16, 0).addSecs(-jitter * 90);
                }
                move.bindValue(0, no++);
                move.bindValue(1, date);
                move.bindValue(2, entry ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"));
                move.bindValue(3, entry ? QVariant(date) : noDate);
                move.bindValue(4, entry ? QVariant(t) : noTime);
                move.bindValue(5, entry ? noDate : QVariant(date));
                move.bindValue(6, entry ? noTime : QVariant(t));
                move.bindValue(7, i);
                move.bindValue(8, t);
                move.bindValue(9, i % 3 ? QStringLiteral("Kapı 1") : QStringLiteral("Turnike"));
                move.bindValue(10, 1000 + i);
                move.bindValue(11, departments > 0 ? QVariant(departmentOf(i, departments)) : QVariant(QMetaType(QMetaType::QString)));
                move.bindValue(12, QStringLiteral("KİŞİ NO %1").arg(i));
                Tdm::execPrepared(move);
                // Commits every 50,000 rows to keep transactions bounded. The query is released
                // first and must be prepared again before the next row is bound.
                if (++written % 50000 == 0) {
                    move = QSqlQuery();
                    dm->commit();
                    move = dm->prepare(moveSql);
                }
            }
        }
    }
    // Commits the rows left over since the last full batch.
    move = QSqlQuery();
    dm->commit();
}

// One plain read of the movements the run needs: every movement of first .. last and the day after.
inline double plainSelectMs(const QDate& first, const QDate& last, qint64* count)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(dm->database());
    // Rows are read once in order, so the driver need not keep them for going back.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, CIHAZ, KAPI FROM ISLEM "
                             "WHERE TARIH BETWEEN ? AND ?"));
    q.addBindValue(first);
    // The day after is needed for night shifts, whose exits are dated the day after their entry.
    q.addBindValue(last.addDays(1));
    Tdm::execPrepared(q);
    qint64 n = 0;
    while (q.next()) {
        // Values are fetched and dropped so that the time includes reading columns, not just
        // stepping through rows.
        q.value(0);
        q.value(3);
        q.value(4);
        ++n;
    }
    *count = n;
    return double(t.nsecsElapsed()) / 1e6;
}

// A fresh database from the program's schema in a temporary data root, opened as dm.
class BenchDatabase {
public:
    BenchDatabase()
    {
        // The configuration is pointed at the temporary directory before it is reset, and the data
        // root is set before the database is made.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/config")));
        Config::instance().reset();
        Config::instance().set(QStringLiteral("paths/dataRoot"), dir_.path());
        Config::instance().set(QStringLiteral("terminals/simulated"), true);
        const QString path = dir_.path() + QStringLiteral("/bench.gdb");
        testing_support::makeFreshDatabase(path);
        tdm_ = std::make_unique<Tdm>();
        dm = tdm_.get();
        tdm_->open(path, false);
    }
    // Runs before the members are destroyed, so dm does not outlive the Tdm it points to. Since dm
    // is global, only one instance should exist at a time.
    ~BenchDatabase() { dm = nullptr; }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

private:
    // Declared before tdm_ so that it is destroyed after it: the database object goes first, then
    // the directory holding its file.
    QTemporaryDir dir_;
    std::unique_ptr<Tdm> tdm_;
};

} // namespace reportbench
