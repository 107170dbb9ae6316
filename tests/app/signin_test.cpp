/*
 * Drives the sign-in against a temporary database, from the password check through the sign-in
 * window to the choice of a company and the server address. Results are read from three places:
 * the returned values, the session strings in dm, and the columns of PERSONEL and KOOPERATIF. The
 * windows are worked through their accessors and direct calls such as giris(). Where a sign-in is
 * meant to pass, chooseCompany is replaced by a lambda that sets dm->CompanyCode, as the choice of
 * a company would. Message texts are collected by messages(), and a request to end the program
 * only sets ended_.
 */
#include "data/programend.h"
#include "app/signinrules.h"
#include "settings/tfrmclient.h"
#include "app/tfrmkoopsec.h"
#include "app/tlogo.h"
#include "data/config.h"
#include "data/secrets.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

using testing_support::messages;
using testing_support::TempDatabase;

class SignInTest : public TempDatabase {
protected:
    // The session strings are emptied so that a value found later was set by the test's own
    // sign-in and not left by an earlier one.
    void SetUp() override
    {
        TempDatabase::SetUp();
        Config::instance().setFallbackAccount(QStringLiteral("admin"), QStringLiteral("yedek-parola"));
        dm->UserLogin.clear();
        dm->UserDisplayName.clear();
        dm->MachineRole.clear();
        dm->CompanyCode.clear();
        ended_ = -1;
        setProgramEndHandler([this](int code) { ended_ = code; });
    }
    // The handler captures this fixture, so it is taken out before the fixture goes; a later call
    // would write to a dead object.
    void TearDown() override
    {
        setProgramEndHandler({});
        TempDatabase::TearDown();
    }
    // PAROLA gets the hash, not the typed text. A test that needs a clear password must insert its
    // row itself.
    void addUser(int sira, const QString& user, const QString& password, const QString& ad, const QString& soyad)
    {
        dm->exec("INSERT INTO PERSONEL (SIRA, KULLANICI, PAROLA, AD, SOYAD) VALUES (?, ?, ?, ?, ?)",
                 {sira, user, secrets::hashPassword(password), ad, soyad});
    }
    // TEL1 and TEL3 start as the opposite of what the window test later picks in the combos, so a
    // stored combo shows as a changed column.
    void addCompany(int key, const QString& title)
    {
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, TEL3) VALUES (?, ?, 'Ofline', 'Türkçe')", {key, title});
    }
    // -1 means the handler was not called; 0 would not do, since it is a real exit code here.
    int ended_ = -1;
};

TEST_F(SignInTest, ChecksUsersFallbackAndWrongPasswords)
{
    addUser(1, "ayse", "s1", "Ayşe", "Kaya");
    addUser(2, "bos", "s2", "", "");
    addUser(3, "o'neil", "s3", "Sean", "O'Neil");
    struct Case { const char* user; const char* password; bool passed; const char* login; const char* display; };
    // A refused attempt and the fallback account both give an empty login and "Admin", so only
    // passed tells them apart. A user without names is shown as "Admin" too, but keeps the login.
    // The quotes test that typed text stays a value: pasted into the SQL, o'neil would break the
    // statement and the OR text could match rows.
    const Case cases[] = {
        {"ayse", "s1", true, "ayse", "Ayşe Kaya"},
        {"bos", "s2", true, "bos", "Admin"},
        {"o'neil", "s3", true, "o'neil", "Sean O'Neil"},
        {"admin", "yedek-parola", true, "", "Admin"},
        {"ayse", "yanlis", false, "", "Admin"},
        {"admin", "s1", false, "", "Admin"},
        {"' OR '1'='1", "' OR '1'='1", false, "", "Admin"},
        {"", "", false, "", "Admin"},
    };
    for (const Case& c : cases) {
        const SignInCheck r = checkSignIn(QString::fromUtf8(c.user), QString::fromUtf8(c.password));
        EXPECT_EQ(r.passed, c.passed) << c.user;
        EXPECT_EQ(r.login, QString::fromUtf8(c.login)) << c.user;
        EXPECT_EQ(r.displayName, QString::fromUtf8(c.display)) << c.user;
    }
}

// Both rows have the same password as well, so only their order can decide: SIRA 1 is expected to
// win.
TEST_F(SignInTest, TwoRowsOfOneNameTakeTheFirstThatMatches)
{
    addUser(1, "ortak", "p", "Birinci", "Kişi");
    addUser(2, "ortak", "p", "İkinci", "Kişi");
    EXPECT_EQ(checkSignIn("ortak", "p").displayName, QStringLiteral("Birinci Kişi"));
}

// The row bypasses addUser so that PAROLA holds the bare text. The first sign-in must replace it
// with a hash, and the second proves that the new hash still fits the same password.
TEST_F(SignInTest, ClearPasswordOfAnOlderVersionIsAcceptedAndHashed)
{
    dm->exec("INSERT INTO PERSONEL (SIRA, KULLANICI, PAROLA) VALUES (1, 'eski', 'duz')");
    EXPECT_TRUE(checkSignIn("eski", "duz").passed);
    EXPECT_TRUE(secrets::isPasswordHash(dm->scalar("SELECT PAROLA FROM PERSONEL").toString()));
    EXPECT_TRUE(checkSignIn("eski", "duz").passed);
}

TEST_F(SignInTest, WindowPrefillsFallbackUserOnlyWhenThereAreNoUsers)
{
    TLogo logo;
    logo.prepare();
    EXPECT_EQ(logo.userEdit()->text(), QStringLiteral("admin"));
    EXPECT_TRUE(logo.passwordEdit()->text().isEmpty());
    addUser(1, "ayse", "s1", "Ayşe", "Kaya");
    // A new window is needed because the first was prepared while PERSONEL was still empty and
    // already holds "admin".
    TLogo second;
    second.prepare();
    EXPECT_TRUE(second.userEdit()->text().isEmpty());
}

TEST_F(SignInTest, FailedAttemptChangesNothingAndPassedOneStoresTheCombos)
{
    addCompany(1, "Birinci");
    addCompany(2, "İkinci");
    dm->commit();
    TLogo logo;
    int chosen = 0;
    // Company 2 is picked on purpose: the combos must land in row 1, so a mix-up of chosen and
    // first company would show.
    logo.chooseCompany = [&](QWidget*) {
        ++chosen;
        dm->CompanyCode = "2";
    };
    logo.prepare();
    logo.connectionCombo()->setCurrentText("Online");
    logo.languageCombo()->setCurrentText("Ingilizce");
    logo.userEdit()->setText("admin");
    logo.passwordEdit()->setText("yanlis");
    // The combos already say Online and Ingilizce, yet nothing is stored and no company is asked
    // for until the password passes.
    EXPECT_FALSE(logo.giris());
    EXPECT_TRUE(messages().texts.isEmpty()) << "a wrong password shows no message";
    EXPECT_EQ(dm->scalar("SELECT TEL1 FROM KOOPERATIF WHERE BLGLKODU = 1").toString(), QStringLiteral("Ofline"));
    EXPECT_EQ(chosen, 0);

    // The same window is used again, so a failed attempt must leave it ready for another. No
    // REGISTER address is set here, and the role becomes "server".
    logo.passwordEdit()->setText("yedek-parola");
    EXPECT_TRUE(logo.giris());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(dm->MachineRole, QStringLiteral("server"));
    EXPECT_EQ(dm->CompanyCode, QStringLiteral("2"));
    // Settings come from the first company, whichever was chosen.
    EXPECT_EQ(dm->scalar("SELECT TEL1 FROM KOOPERATIF WHERE BLGLKODU = 1").toString(), QStringLiteral("Online"));
    EXPECT_EQ(dm->scalar("SELECT TEL3 FROM KOOPERATIF WHERE BLGLKODU = 1").toString(), QStringLiteral("Ingilizce"));
    EXPECT_EQ(dm->scalar("SELECT TEL1 FROM KOOPERATIF WHERE BLGLKODU = 2").toString(), QStringLiteral("Ofline"));
    EXPECT_EQ(ended_, -1);
}

TEST_F(SignInTest, ClosingBeforeSignInEndsTheProgram)
{
    TLogo logo;
    logo.reject();
    EXPECT_EQ(ended_, 0);
}

TEST_F(SignInTest, UnreachableServerFallsBackToTheLocalFileAsClient)
{
    addCompany(1, "Firma");
    // A closed loopback port: the server refuses at once.
    dm->exec("UPDATE KOOPERATIF SET REGISTER = '127.0.0.1/1'");
    // Committed, because an open transaction would be lost if the sign-in changed connections, and
    // the last check reads the company back.
    dm->commit();
    TLogo logo;
    logo.chooseCompany = [](QWidget*) { dm->CompanyCode = "1"; };
    logo.prepare();
    logo.userEdit()->setText("admin");
    logo.passwordEdit()->setText("yedek-parola");
    EXPECT_TRUE(logo.giris());
    EXPECT_EQ(dm->MachineRole, QStringLiteral("client"));
    EXPECT_TRUE(messages().contains(QStringLiteral("Verilen IP Adresiniz Ulaşılamıyor")));
    EXPECT_EQ(dm->databasePath(), dbPath());
    EXPECT_EQ(dm->scalar("SELECT UNVANI FROM KOOPERATIF").toString(), QStringLiteral("Firma"));
}

TEST_F(SignInTest, CompanyChoiceWillNotCloseWithoutAChoice)
{
    addCompany(1, "Birinci");
    addCompany(2, "İkinci");
    Tfrmkoopsec screen;
    ASSERT_EQ(screen.grid()->rowCount(), 2);
    screen.reject();
    EXPECT_TRUE(messages().contains(QStringLiteral("Lütfen Firma Seçimi Yapınız")));
    EXPECT_TRUE(dm->CompanyCode.isEmpty());
    // Rows count from 0, so row 1 is the second company and gives the code "2".
    screen.grid()->setCurrentCell(1, 0);
    EXPECT_TRUE(screen.chooseCurrent());
    EXPECT_EQ(dm->CompanyCode, QStringLiteral("2"));
    EXPECT_EQ(screen.result(), QDialog::Accepted);
}

TEST_F(SignInTest, EmptyCompanyTableOffersTheFirstCompany)
{
    Tfrmkoopsec screen;
    EXPECT_EQ(screen.grid()->rowCount(), 0);
    // The answer is queued before the call, which takes it as the typed company name.
    messages().textAnswers << QStringLiteral("Deneme A.Ş.");
    screen.offerFirstCompany();
    ASSERT_EQ(screen.grid()->rowCount(), 1);
    EXPECT_EQ(dm->scalar("SELECT BLGLKODU FROM KOOPERATIF").toInt(), 1);
    EXPECT_EQ(dm->scalar("SELECT UNVANI FROM KOOPERATIF").toString(), QStringLiteral("Deneme A.Ş."));
    EXPECT_EQ(dm->scalar("SELECT FAIZTIPI FROM KOOPERATIF").toString(), QStringLiteral("Aylık"));
    // A second offer makes no second company.
    screen.offerFirstCompany();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KOOPERATIF").toInt(), 1);
    EXPECT_TRUE(screen.chooseCurrent());
    EXPECT_EQ(dm->CompanyCode, QStringLiteral("1"));
}

TEST_F(SignInTest, ClientAddressIsStoredAndCheckedAsAHostName)
{
    addCompany(1, "Firma");
    Tfrmclient screen;
    // The semicolon and the blank cannot be part of a host name, so the text is refused and
    // REGISTER stays NULL. The later address with a port is stored as typed, and the database path
    // is that address, a colon and the file.
    screen.addressEdit()->setText("192.168.1.20; DROP");
    screen.kaydet();
    EXPECT_TRUE(dm->scalar("SELECT REGISTER FROM KOOPERATIF").isNull());
    screen.addressEdit()->setText("sunucu.local/3050");
    screen.kaydet();
    EXPECT_EQ(dm->scalar("SELECT REGISTER FROM KOOPERATIF").toString(), QStringLiteral("sunucu.local/3050"));
    EXPECT_EQ(clientDatabasePath("sunucu.local/3050"), QStringLiteral("sunucu.local/3050:") + dbPath());
}
