#include "data/tdm.h"
#include "testdatabase.h"

using testing_support::TempDatabase;

class DevicesSchemaTest : public TempDatabase {};

TEST_F(DevicesSchemaTest, TerminalAndMovementTablesTakeTurkishTextAndNumbers)
{
    dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
             " ACIKLAMA, DURUMU, PASSWORD) VALUES (1, 1, ?, 'Ethernet', '192.168.1.201', '4370', 1, ?, 115200, ?, ?,"
             " 'ZKSOFTWARE')",
             {QStringLiteral("GİRİŞ KAPISI"), QStringLiteral("Parmak İzi Okuyucu"), QStringLiteral("Bağlandı"),
              QStringLiteral("Giriş / Çıkış")});
    EXPECT_EQ(dm->scalar("SELECT DURUMU FROM BAGLANTI WHERE SIRA = 1").toString(), QStringLiteral("Giriş / Çıkış"));

    const qint64 n = dm->nextRowNumber("ISLEM", "SIRAKOD");
    EXPECT_EQ(n, 1);
    dm->exec("INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, ISLEMAD, GIRISTARIHI, GIRISSAATI, PERSIRA, PERADSOYAD,"
             " DURUM, SAAT, CIHAZ, PERSICIL, GEC, PERPARMAKNO) VALUES (?, '2024-03-05', ?, 'Personel Hareket',"
             " '2024-03-05', '08:12:30', 7, ?, ?, '08:12:30', ?, 'SABAH', '00:12:30', 25)",
             {n, QStringLiteral("Giriş"), QStringLiteral("ŞÜKRÜ IŞIK"), QStringLiteral("Personel Geldi Teşekkürler"),
              QStringLiteral("GİRİŞ KAPISI")});
    EXPECT_EQ(dm->scalar("SELECT DURUM FROM ISLEM WHERE SIRAKOD = 1").toString(),
              QStringLiteral("Personel Geldi Teşekkürler"));
    EXPECT_THROW(dm->exec("INSERT INTO ISLEM (SIRAKOD) VALUES (1)"), DbError);
}
