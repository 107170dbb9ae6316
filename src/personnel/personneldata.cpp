/*
 * Runs the SQL behind cards, salary months, plan rows and presence through the shared dm object.
 * The writing functions issue no commit themselves, so the caller decides when their changes
 * become final. Row keys are taken from dm before the insert that uses them. statusBefore supplies
 * the condition that changeCardStatus puts into its UPDATE.
 */
#include "personneldata.h"

#include "cardrules.h"
#include "data/tdm.h"
#include "data/timeutil.h"
#include "devices/passrules.h"

#include <QSqlQuery>

namespace personneldata {

int seedSalaryTable(qint64 cardSira)
{
    // One existing row is enough to skip the seeding; a partly filled table is not completed.
    if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM MAASTABLOSU WHERE KARTID = ?"), {cardSira}).toInt() > 0) return 0;
    const auto months = cardrules::salarySeed();
    // The keys are reserved as one block and counted up in the loop: if the first is 501, twelve
    // months take 501 to 512.
    qint64 key = dm->reserveRowNumbers(QStringLiteral("MAASTABLOSU"), QStringLiteral("MAASSIRA"), qint64(months.size()));
    QSqlQuery q = dm->prepare(QStringLiteral(
        "INSERT INTO MAASTABLOSU (MAASSIRA, SIRA, KARTID, AY, TIPI, AYLIKMAASUCRETI, TOPLAMSAAT, SAATLIKMAASUCRETI,"
        " MESAIUCRET1, MESAIUCRET2, MESAIUCRET3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto& m : months) {
        // The order must match the column list of the INSERT, since the values are bound by
        // position. The one overtime rate fills all three MESAIUCRET columns.
        const QVariantList values{key++, m.month, cardSira, m.key, m.kind, m.monthly, m.hours, m.hourly,
                                  m.overtime, m.overtime, m.overtime};
        for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
        Tdm::execPrepared(q);
    }
    return int(months.size());
}

void deletePlanRows(qint64 cardSira)
{
    dm->exec(QStringLiteral("DELETE FROM PERSONELPUANTAJ WHERE KARTID = ?"), {cardSira});
}

qint64 insertPlanRow(qint64 cardSira, const QDate& date)
{
    // The number is fetched first because it is both the key of the row and the result. PUANTAJNO
    // is not set by this insert.
    const qint64 sira = dm->nextRowNumber(QStringLiteral("PERSONELPUANTAJ"), QStringLiteral("SIRA"));
    dm->exec(QStringLiteral("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN) VALUES (?, ?, ?, ?)"),
             {sira, cardSira, date, timeutil::weekdayName(date)});
    return sira;
}

QVariantMap movementPersonValues(qint64 cardSira)
{
    QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, CEPTEL, KURUM, DEPARTMAN,"
                                          " BOLUM, GRUBU, SERVISI FROM KART WHERE SIRA = ?"),
                           {cardSira});
    if (!q.next()) return {};
    const QString name = q.value(3).toString() + QLatin1Char(' ') + q.value(4).toString();
    // The indexes follow the column order of the SELECT. A null CARIKODU is passed on as a null
    // string, because toString alone would turn it into an empty text.
    return {{QStringLiteral("PERSIRA"), q.value(0)},     {QStringLiteral("PERPARMAKNO"), q.value(1)},
            {QStringLiteral("PERSONELNO"), q.value(2).isNull() ? QVariant(QMetaType(QMetaType::QString))
                                                                : QVariant(q.value(2).toString())},
            {QStringLiteral("PERADSOYAD"), name},        {QStringLiteral("PERCEPTEL"), q.value(5)},
            {QStringLiteral("KURUMAD"), q.value(6)},     {QStringLiteral("DEPARTMAN"), q.value(7)},
            {QStringLiteral("BOLUMU"), q.value(8)},      {QStringLiteral("GRUBU"), q.value(9)},
            {QStringLiteral("SERVIS"), q.value(10)}};
}

std::optional<QString> plannedShiftName(qint64 cardSira, const QDate& date)
{
    if (!date.isValid()) return std::nullopt;
    // The inner join drops plan rows without a pattern before the highest SIRA is taken. Of rows
    // 40 and 57 the second wins, but if 57 has no pattern, the name comes from 40.
    QSqlQuery q = dm->exec(QStringLiteral("SELECT FIRST 1 G.ADI FROM PERSONELPUANTAJ P JOIN GUNLUKPUANTAJ G"
                                          " ON P.PUANTAJNO = G.SIRA WHERE P.KARTID = ? AND P.TARIH = ?"
                                          " ORDER BY P.SIRA DESC"),
                           {cardSira, date});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

PresenceCounts presenceCounts(const QDate& date)
{
    // The day's movements are read once through the index on date; a window picks each
    // person's last one, and only active cards count. A movement without a person belongs to
    // no card and so counts for nobody.
    QSqlQuery q = dm->exec(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM KART WHERE ISLEM = ?),"
                       " (SELECT COUNT(*) FROM (SELECT M.PERSIRA, M.ISLEMTIPI, M.SIRAKOD,"
                       "   MAX(M.SIRAKOD) OVER (PARTITION BY M.PERSIRA) AS SONKOD FROM ISLEM M"
                       "   WHERE M.TARIH = ? AND M.PERSIRA IS NOT NULL) T"
                       "  JOIN KART K ON K.SIRA = T.PERSIRA"
                       "  WHERE T.SIRAKOD = T.SONKOD AND T.ISLEMTIPI = ? AND K.ISLEM = ?)"
                       " FROM RDB$DATABASE"),
        {QStringLiteral("NORMAL"), date, passrules::kEntry, QStringLiteral("NORMAL")});
    PresenceCounts c;
    if (q.next()) {
        c.total = q.value(0).toInt();
        c.inside = q.value(1).toInt();
    }
    // Active persons without a movement that day therefore count as outside: 50 in total with 18
    // inside gives 32.
    c.outside = c.total - c.inside;
    return c;
}

QString statusBefore(StatusChange change)
{
    return change == StatusChange::Leave ? QStringLiteral("NORMAL") : QStringLiteral("AYRILDI");
}

bool changeCardStatus(StatusChange change, qint64 cardSira, const QDate& date)
{
    const bool leave = change == StatusChange::Leave;
    const QString after = leave ? QStringLiteral("AYRILDI") : QStringLiteral("NORMAL");
    // Both statements take their parameters in the same order, so one list serves either. The old
    // status in the WHERE clause makes check and change a single step.
    const QString sql = leave ? QStringLiteral("UPDATE KART SET ISLEM = ?, BITTAR = ? WHERE SIRA = ? AND ISLEM = ?")
                              : QStringLiteral("UPDATE KART SET ISLEM = ?, BASTAR = ? WHERE SIRA = ? AND ISLEM = ?");
    QSqlQuery q = dm->exec(sql, {after, date, cardSira, statusBefore(change)});
    // No affected row means that the card is gone or its status was changed in the meantime.
    return q.numRowsAffected() > 0;
}

} // namespace personneldata
