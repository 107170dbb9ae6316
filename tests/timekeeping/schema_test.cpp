/*
 * Takes nine timekeeping tables through number hand-out and an insert of the number alone, then
 * writes a text, a time and a decimal to one GUNLUKPUANTAJ row and reads the text and the decimal
 * back.
 */
#include "data/tdm.h"
#include "testdatabase.h"

#include <QTime>

using testing_support::TempDatabase;

class TimekeepingSchemaTest : public TempDatabase {};

TEST_F(TimekeepingSchemaTest, TablesTakeRowsAndHandOutNumbers)
{
    const char* tables[] = {"MOLATANIM", "VARDIYAGRUPTANIM", "VARDIYATANIM", "VARDIYADETAYTANIM", "GUNLUKPUANTAJ",
                            "GUNLUKPUANTAJBORDRO", "PERSONELMOLATANIM", "BORDROTANIM", "PERSONELPUANTAJ"};
    for (const char* t : tables) {
        SCOPED_TRACE(t);
        // An empty table hands out 1, and once row 1 is in, 2.
        EXPECT_EQ(dm->nextRowNumber(t, "SIRA"), 1);
        dm->exec(QStringLiteral("INSERT INTO %1 (SIRA) VALUES (1)").arg(QLatin1String(t)));
        EXPECT_EQ(dm->nextRowNumber(t, "SIRA"), 2);
    }
    dm->exec("UPDATE GUNLUKPUANTAJ SET ADI = ?, GIRISSAATI = ?, TUTAR = ? WHERE SIRA = 1",
             {QStringLiteral("VARDIYA HAFTA IÇI 08-16"), QTime(8, 0), 12.5});
    EXPECT_EQ(dm->scalar("SELECT ADI FROM GUNLUKPUANTAJ WHERE SIRA = 1").toString(), QStringLiteral("VARDIYA HAFTA IÇI 08-16"));
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT TUTAR FROM GUNLUKPUANTAJ WHERE SIRA = 1").toDouble(), 12.5);
}
