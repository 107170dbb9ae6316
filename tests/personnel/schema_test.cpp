#include "data/tdm.h"
#include "testdatabase.h"

using testing_support::TempDatabase;

class PersonnelSchemaTest : public TempDatabase {};

TEST_F(PersonnelSchemaTest, CardTableTakesEveryColumnOtherScreensWrite)
{
    dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI, AYLIKUCRET,"
             " BELGE1, VELIADSOYAD, VELICEPTEL, ODA, YATAK, TOPLAMSAAT, SAATHESAP, SICILNO)"
             " VALUES (?, ?, ?, ?, 'NORMAL', '09:00', '18:00', 1234.56, 'Evet', ?, ?, ?, ?, 180, 'True', 'Normal')",
             {1, 25, QStringLiteral("ŞÜKRÜ"), QStringLiteral("IŞIK"), QStringLiteral("AYŞE IŞIK"),
              QStringLiteral("5321234567"), QStringLiteral("A BLOK"), QStringLiteral("Y1")});
    EXPECT_EQ(dm->scalar("SELECT SOYADI FROM KART WHERE PARMAKIZINO = ?", {25}).toString(), QStringLiteral("IŞIK"));
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT AYLIKUCRET FROM KART WHERE SIRA = 1").toDouble(), 1234.56);
}

TEST_F(PersonnelSchemaTest, CardAndSalaryRowNumbersStartAtOne)
{
    EXPECT_EQ(dm->nextRowNumber("KART", "SIRA"), 1);
    EXPECT_EQ(dm->nextRowNumber("KART", "SIRA"), 2);
    EXPECT_EQ(dm->nextRowNumber("MAASTABLOSU", "MAASSIRA"), 1);
}
