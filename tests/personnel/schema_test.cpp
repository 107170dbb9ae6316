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

TEST_F(PersonnelSchemaTest, MoneyItemTablesKeepAmountsToFourDecimalsAndLongNames)
{
    const QString name = QString(170, QChar(u'Ş'));
    for (const char* table : {"KESINTI", "PRIM"}) {
        SCOPED_TRACE(table);
        dm->exec(QStringLiteral("INSERT INTO %1 (SIRA, ISLEMTIPI, TARIH, PERSIRA, PERADSOYAD, PERKURUM, PERDEPARTMAN,"
                                " PERBOLUM, PERGRUP, PERTEL, BORDROALANI, TUTAR, ACIKLAMA)"
                                " VALUES (1, ?, '2024-03-05', 7, ?, 'MERKEZ', 'D', 'B', 'G', '', 'AVANS', 12345678901234.1234, '')")
                     .arg(table),
                 {QStringLiteral("Personel Prim ve Ek Kazançlar"), name});
        EXPECT_EQ(dm->scalar(QStringLiteral("SELECT CAST(TUTAR AS VARCHAR(30)) FROM %1").arg(table)).toString(),
                  QStringLiteral("12345678901234.1234"));
        EXPECT_EQ(dm->scalar(QStringLiteral("SELECT PERADSOYAD FROM %1").arg(table)).toString(), name);
        // The table's numbering knows the row written with its own number: largest + 1.
        EXPECT_EQ(dm->nextRowNumber(table, "SIRA"), 2);
    }
}
