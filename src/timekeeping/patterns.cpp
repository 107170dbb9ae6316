/*
 * Keeps the starting rows of the pattern and payroll item tables in code and copies them into the
 * database on request. Each loader counts the rows of its target table, then inserts its static
 * array through the shared dm connection. The pattern loader reserves row numbers and commits,
 * while the item loader uses its own codes as numbers and leaves the commit to its caller.
 */
#include "patterns.h"

#include "data/database.h"
#include "data/tdm.h"
#include "personnel/moneyitems.h"

#include <QStringList>

namespace patterns {

namespace {
const QString kTrue = QStringLiteral("True");
}

QVariantMap newPatternValues()
{
    // QTime(0, 0) is a valid midnight, unlike a default-constructed QTime, so the tolerances
    // arrive as zero and not as null.
    return {{QStringLiteral("GUNDONUM"), QTime(7, 0)},  {QStringLiteral("GIRISSAATI"), QTime(8, 0)},
            {QStringLiteral("CIKISSAATI"), QTime(16, 0)}, {QStringLiteral("GECKALMA"), QTime(0, 0)},
            {QStringLiteral("ERKENCIKMA"), QTime(0, 0)}};
}

const DefaultPattern* defaultPatterns(int* count)
{
    // QTime has no 24:00, so the 16-24 rows end at 00:00 and their end is smaller than their
    // start; code that subtracts the two has to allow for it. The array is static, so the returned
    // pointer stays valid after the call.
    static const DefaultPattern rows[] = {
        {"PAZARTESI SABIT", QTime(7, 0), QTime(9, 0), QTime(18, 0)},
        {"SALI SABIT", QTime(7, 0), QTime(9, 0), QTime(18, 0)},
        {"ÇARSAMBA SABIT", QTime(7, 0), QTime(9, 0), QTime(18, 0)},
        {"PERSEMBE SABIT", QTime(7, 0), QTime(9, 0), QTime(18, 0)},
        {"CUMA SABIT", QTime(7, 0), QTime(9, 0), QTime(18, 0)},
        {"CUMARTESI SABIT", QTime(7, 0), QTime(9, 0), QTime(13, 0)},
        {"PAZAR SABIT", QTime(7, 0), QTime(9, 0), QTime(18, 0)},
        {"VARDIYA HAFTA IÇI 08-16", QTime(7, 0), QTime(8, 0), QTime(16, 0)},
        {"VARDIYA HAFTA IÇI 16-24", QTime(15, 0), QTime(16, 0), QTime(0, 0)},
        {"VARDIYA HAFTA IÇI 24-08", QTime(23, 0), QTime(23, 59), QTime(8, 0)},
        {"VARDIYA PAZAR 08-16", QTime(7, 0), QTime(8, 0), QTime(16, 0)},
        {"VARDIYA PAZAR 16-24", QTime(15, 0), QTime(16, 0), QTime(0, 0)},
        {"VARDIYA PAZAR 24-08", QTime(23, 0), QTime(0, 0), QTime(8, 0)},
    };
    *count = int(std::size(rows));
    return rows;
}

const DefaultPayrollItem* defaultPayrollItems(int* count)
{
    // The item names are the payroll fields that money items are booked on, in the same order.
    static const DefaultPayrollItem rows[] = {
        {1, true, true, true, "NORMAL ÇALISMA"},
        {2, true, false, true, "Fazla Mesai"},
        {3, true, false, true, "Fazla Mesai"},
        {4, true, true, true, "Bilgi (Ücrete eklenmez)"},
        {5, true, true, true, "Normal EK mesailer"},
        {6, true, true, true, "Bilgi (Ücrete eklenmez)"},
        {7, false, false, true, "Diger Hesaplar ( - )"},
        {8, true, true, true, "Normal EK mesailer"},
        {9, false, false, true, "Diger Hesaplar ( + )"},
        {10, true, true, true, "Diger Hesaplar ( + )"},
        {11, true, true, true, "Diger Hesaplar ( - )"},
        {12, false, false, true, "Diger Hesaplar ( + )"},
    };
    *count = int(std::size(rows));
    return rows;
}

QString defaultPayrollItemName(const DefaultPayrollItem& item)
{
    // Codes count from 1 and the list from 0, so code 12 reads entry 11. A code beyond the list
    // would break the precondition of at().
    return moneyitems::payrollFieldNames().at(item.code - 1);
}

QStringList payrollTypes()
{
    // Contains the type texts used in defaultPayrollItems; the spelling has to stay equal in both
    // places for a default item to match a choice.
    return {QStringLiteral("NORMAL ÇALISMA"),          QStringLiteral("Fazla Mesai"),
            QStringLiteral("Bilgi (Ücrete eklenmez)"), QStringLiteral("Normal EK mesailer"),
            QStringLiteral("Diger Hesaplar ( - )"),    QStringLiteral("Diger Hesaplar ( + )")};
}

QStringList wageNames()
{
    // loadDefaultPatterns writes the first two names as literals, so a changed spelling has to be
    // made there too.
    return {QStringLiteral("Saatlik Ücret"), QStringLiteral("Mesai Ücreti 1"), QStringLiteral("Mesai Ücreti 2"),
            QStringLiteral("Mesai Ücreti 3")};
}

bool loadDefaultPatterns()
{
    if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM GUNLUKPUANTAJ")).toInt() > 0) return false;
    int n = 0;
    const DefaultPattern* rows = defaultPatterns(&n);
    qint64 pattern = dm->reserveRowNumbers(QStringLiteral("GUNLUKPUANTAJ"), QStringLiteral("SIRA"), n);
    // Two payroll rows go with each pattern, so 13 patterns reserve 26 numbers. When both
    // reservations start at 1, pattern 3 gets payroll rows 5 and 6.
    qint64 payroll = dm->reserveRowNumbers(QStringLiteral("GUNLUKPUANTAJBORDRO"), QStringLiteral("SIRA"), 2 * n);
    const QTime zero(0, 0);
    for (int i = 0; i < n; ++i, ++pattern) {
        const DefaultPattern& p = rows[i];
        dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM, GIRISSAATI, CIKISSAATI, GECKALMA, "
                                "ERKENCIKMA, MESAI) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {pattern, QString::fromUtf8(p.name), p.dayTurn, p.start, p.end, zero, zero, zero});
        const QString insert = QStringLiteral(
            "INSERT INTO GUNLUKPUANTAJBORDRO (SIRA, KARTID, BORDROALANI, BASLAMASAATI, BITISSAATI, CARPAN, UCRET) "
            "VALUES (?, ?, ?, ?, ?, 100, ?)");
        // KARTID takes the number of the pattern just inserted, which ties the row to it. For
        // CUMARTESI SABIT the two rows run from 09:00 to 13:00 and from 13:00 to 23:59.
        dm->exec(insert, {payroll++, pattern, QStringLiteral("NORMAL ÇALIŞMA"), p.start, p.end, QStringLiteral("Saatlik Ücret")});
        dm->exec(insert, {payroll++, pattern, QStringLiteral("FAZLA MESAİ %50"), p.end, QTime(23, 59),
                          QStringLiteral("Mesai Ücreti 1")});
    }
    dm->commit();
    return true;
}

bool loadDefaultPayrollItems()
{
    if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM BORDROTANIM")).toInt() > 0) return false;
    int n = 0;
    const DefaultPayrollItem* rows = defaultPayrollItems(&n);
    // Items are referred to by name, never by row number, so the defaults take the numbers
    // 1 … 12 as their codes; the row-number sequence is moved past them so that later items
    // do not meet them.
    const QString seq = database::rowNumberSequenceName(QStringLiteral("BORDROTANIM"), QStringLiteral("SIRA"));
    // GEN_ID with a step of 0 reads the sequence without moving it.
    const qint64 handedOut = dm->scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(seq)).toLongLong();
    // A sequence standing at 5 is moved by 7 to reach 12; one already at 12 or beyond is left
    // alone.
    if (handedOut < n) dm->reserveRowNumbers(QStringLiteral("BORDROTANIM"), QStringLiteral("SIRA"), n - handedOut);
    auto flag = [](bool on) { return on ? kTrue : QStringLiteral(""); };
    for (int i = 0; i < n; ++i) {
        const DefaultPayrollItem& r = rows[i];
        dm->exec(QStringLiteral("INSERT INTO BORDROTANIM (SIRA, KOD, ACIKLAMA, GUN, SAAT, UCRET, BORDROTIPI) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {r.code, r.code, defaultPayrollItemName(r), flag(r.days), flag(r.hours), flag(r.wage),
                  QString::fromUtf8(r.type)});
    }
    return true;
}

} // namespace patterns
