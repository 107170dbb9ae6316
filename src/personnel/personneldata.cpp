#include "personneldata.h"

#include "cardrules.h"
#include "data/tdm.h"
#include "data/timeutil.h"

namespace personneldata {

int seedSalaryTable(qint64 cardSira)
{
    if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM MAASTABLOSU WHERE KARTID = ?"), {cardSira}).toInt() > 0) return 0;
    const auto months = cardrules::salarySeed();
    qint64 key = dm->reserveRowNumbers(QStringLiteral("MAASTABLOSU"), QStringLiteral("MAASSIRA"), qint64(months.size()));
    QSqlQuery q = dm->prepare(QStringLiteral(
        "INSERT INTO MAASTABLOSU (MAASSIRA, SIRA, KARTID, AY, TIPI, AYLIKMAASUCRETI, TOPLAMSAAT, SAATLIKMAASUCRETI,"
        " MESAIUCRET1, MESAIUCRET2, MESAIUCRET3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto& m : months) {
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
    const qint64 sira = dm->nextRowNumber(QStringLiteral("PERSONELPUANTAJ"), QStringLiteral("SIRA"));
    dm->exec(QStringLiteral("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN) VALUES (?, ?, ?, ?)"),
             {sira, cardSira, date, timeutil::weekdayName(date)});
    return sira;
}

} // namespace personneldata
