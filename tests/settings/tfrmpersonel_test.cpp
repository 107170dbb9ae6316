#include "data/secrets.h"
#include "settings/tfrmpersonel.h"
#include "gridfit.h"
#include "testdatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

using testing_support::messages;
using testing_support::TempDatabase;

class UsersScreenTest : public TempDatabase {};

TEST_F(UsersScreenTest, EmptyTableOpensOnANewRowNumberedOne)
{
    Tfrmpersonel screen;
    EXPECT_EQ(screen.edit("SIRA")->text(), QStringLiteral("1"));
    screen.edit("AD")->setText("Ayşe");
    screen.edit("SOYAD")->setText("Kaya");
    screen.edit("KULLANICI")->setText("ayse");
    screen.edit("PAROLA")->setText("gizli");
    screen.edit("TEL1")->setText("5321234567");
    ASSERT_TRUE(screen.bilgileriKaydet());
    EXPECT_TRUE(messages().contains(QStringLiteral("Bilgiler Kayıt Edildi")));
    EXPECT_EQ(dm->scalar("SELECT SIRA FROM PERSONEL WHERE KULLANICI = 'ayse'").toInt(), 1);
    EXPECT_EQ(dm->scalar("SELECT TEL1 FROM PERSONEL").toLongLong(), 5321234567LL);
    const QString stored = dm->scalar("SELECT PAROLA FROM PERSONEL").toString();
    EXPECT_TRUE(secrets::verifyPassword(stored, "gizli"));
    EXPECT_EQ(screen.list()->rowCount(), 1);
}

TEST_F(UsersScreenTest, PhoneThatIsNotAWholeNumberIsRefusedBeforeSaving)
{
    Tfrmpersonel screen;
    screen.edit("AD")->setText("Ali");
    screen.edit("FAX")->setText("0212-555");
    EXPECT_FALSE(screen.bilgileriKaydet());
    EXPECT_TRUE(messages().contains(QStringLiteral("yalnızca rakam")));
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONEL").toInt(), 0);
}

TEST_F(UsersScreenTest, SavingWithoutANewPasswordKeepsTheOldOne)
{
    dm->exec("INSERT INTO PERSONEL (SIRA, AD, KULLANICI, PAROLA) VALUES (1, 'Ali', 'ali', ?)", {secrets::hashPassword("eski")});
    Tfrmpersonel screen;
    EXPECT_EQ(screen.edit("AD")->text(), QStringLiteral("Ali"));
    EXPECT_TRUE(screen.edit("PAROLA")->text().isEmpty());
    screen.edit("AD")->setText("Ali Rıza");
    ASSERT_TRUE(screen.bilgileriKaydet());
    EXPECT_EQ(dm->scalar("SELECT AD FROM PERSONEL").toString(), QStringLiteral("Ali Rıza"));
    EXPECT_TRUE(secrets::verifyPassword(dm->scalar("SELECT PAROLA FROM PERSONEL").toString(), "eski"));
}

TEST_F(UsersScreenTest, DeleteAsksAndANewUserNeverGetsTheDeletedNumber)
{
    dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (1, 'Ali')");
    dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (2, 'Veli')");
    dm->commit();
    dm->close();
    dm->open(dbPath(), false);   // catches the numbers up as an older database would be
    Tfrmpersonel screen;
    ASSERT_EQ(screen.currentIndex(), 1);
    messages().answer = false;
    screen.uyeKaydiniSil();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONEL").toInt(), 2);
    messages().answer = true;
    screen.uyeKaydiniSil();
    EXPECT_TRUE(messages().contains(QStringLiteral("Bu Kayıt Silinecektir.\nDevam Etmek İsiyor musunuz ?")));
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONEL").toInt(), 1);
    screen.yeni();
    screen.edit("AD")->setText("Yeni");
    ASSERT_TRUE(screen.bilgileriKaydet());
    EXPECT_EQ(dm->scalar("SELECT SIRA FROM PERSONEL WHERE AD = 'Yeni'").toInt(), 3);
}

TEST_F(UsersScreenTest, NewUserShowsTheNumberItIsStoredUnder)
{
    struct Case {
        const char* name;
        qint64 takenMeanwhile;   // numbers handed out without a row (another installation, a deleted user)
    } cases[] = {{"Ayşe", 0}, {"Veli", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (?, 'Eski')", {dm->nextRowNumber("PERSONEL", "SIRA")});
        if (c.takenMeanwhile > 0) dm->reserveRowNumbers("PERSONEL", "SIRA", c.takenMeanwhile);
        dm->commit();
        Tfrmpersonel screen;
        screen.yeni();
        const QString shown = screen.edit("SIRA")->text();
        // Past the largest number by the numbers handed out without a row.
        EXPECT_EQ(shown.toLongLong(), dm->scalar("SELECT MAX(SIRA) FROM PERSONEL").toLongLong() + 1 + c.takenMeanwhile);
        screen.edit("AD")->setText(QString::fromUtf8(c.name));
        ASSERT_TRUE(screen.bilgileriKaydet());
        EXPECT_EQ(dm->scalar("SELECT SIRA FROM PERSONEL WHERE AD = ?", {QString::fromUtf8(c.name)}).toString(), shown);
        EXPECT_EQ(screen.edit("SIRA")->text(), shown);   // the number does not change on saving
    }
}

TEST_F(UsersScreenTest, UserListShowsEveryHeadingAndValueWholeAtTheScreensSize)
{
    dm->exec("INSERT INTO PERSONEL (SIRA, AD, SOYAD, TCKIMLIK, BABAAD, CEPTEL, EMAIL, OGDURUMU, UYRUGU, ISTIHDAM) VALUES (1, 'Mehmet Ali', "
             "'Karaosmanoğlu', '12345678901', 'Hüseyin', 5321234567, 'mehmet.karaosmanoglu@velmora.com.tr', 'ÜNİVERSİTE', 'T.C.', "
             "'TAM ZAMANLI')");
    dm->commit();
    Tfrmpersonel screen;
    screen.show();
    QApplication::processEvents();
    const QHeaderView* header = screen.list()->horizontalHeader();
    EXPECT_EQ(testing_support::headings(header), (QStringList{"Adı", "T.C Kimlik No", "Baba Adı", "Cep Tel", "E-Mail", "Öğrenim Durumu",
                                                             "Uyruğu", "İstihdam"}));
    const QStringList cut = testing_support::cutHeadings(header) + testing_support::cutCells(screen.list());
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}
