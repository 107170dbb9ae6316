/*
 * Drives the SMS account screen through its buttons and fields, then reads the results back from
 * the screen, from loadSmsAccounts and firstSmsAccount, or over a second connection. Rows a test
 * needs beforehand are added and committed before the screen is built, so that it opens on them.
 * Messages land in testing_support::messages(), which also holds the answer given to the delete
 * question. The last test swaps a shared translation hook and has to put it back.
 */
#include "messaging/smsaccount.h"
#include "messaging/tfrmsmshesaptanim.h"

#include "testdatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class AccountScreenTest : public testing_support::TempDatabase {
protected:
    // A sira of 0 means "take the next number", so two such calls on an empty table give rows 1
    // and 2, the numbers the moving and deleting tests count on. Any other value is stored as
    // given.
    void addAccount(int sira, const QString& user, const QString& password, const QString& kind)
    {
        SmsAccount a;
        // Rows get their numbers the way the screen gives them, unless a test needs a given one.
        a.sira = sira ? sira : int(dm->nextRowNumber("SMSCONNECT", "SIRA"));
        a.user = user;
        a.password = password;
        a.client = "BAYI";
        a.kind = kind;
        saveSmsAccount(a, true);
        dm->commit();
    }
    static void type(QLineEdit* e, const QString& text)
    {
        // What typing does: the text changes and the edit says it was edited.
        e->setText(text);
        // QLineEdit::setText sends textChanged but not textEdited, so code that listens for
        // textEdited would miss the change without this line.
        emit e->textEdited(text);
    }
};

} // namespace

TEST_F(AccountScreenTest, EmptyTableOpensOnANewRowNumberOne)
{
    Tfrmsmshesaptanim screen;
    EXPECT_EQ(screen.windowTitle(), "Sms Hesabi Tanimlama");
    EXPECT_EQ(screen.mode(), Tfrmsmshesaptanim::Mode::Insert);
    EXPECT_EQ(screen.siraEdit()->text(), "1");
    EXPECT_FALSE(screen.siraEdit()->isEnabled());
    EXPECT_EQ(screen.passwordEdit()->echoMode(), QLineEdit::Password);
    QStringList kinds;
    for (int i = 0; i < screen.kindCombo()->count(); ++i) kinds << screen.kindCombo()->itemText(i);
    // The order matters too: the next test picks index 0 and expects Cmfcell in the ORGIN column.
    EXPECT_EQ(kinds, QStringList({"Cmfcell", "Mobil Dev", "Kaynak Sms"}));
}

TEST_F(AccountScreenTest, EnteredAccountIsCommittedWithThePasswordEncrypted)
{
    Tfrmsmshesaptanim screen;
    screen.show();
    type(screen.userEdit(), "demo");
    // The & and the Ş make the round trip cover more than plain ASCII letters.
    type(screen.passwordEdit(), QStringLiteral("gizli&Şifre"));
    type(screen.clientEdit(), "BAYI1");
    screen.kindCombo()->setCurrentIndex(0);
    screen.btnKaydetClick();
    EXPECT_EQ(screen.mode(), Tfrmsmshesaptanim::Mode::Browse);
    EXPECT_TRUE(testing_support::messages().texts.isEmpty());

    // Committed: another connection sees it, and never sees the password in the clear.
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("SELECT SIRA, KULLANICI, SIFRE, CLIENT, ORGIN FROM SMSCONNECT"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), "demo");
    // The prefix marks the stored value as encrypted; the next check makes sure that no readable
    // piece of the password is left beside it.
    EXPECT_TRUE(q.value(2).toString().startsWith("enc:"));
    EXPECT_FALSE(q.value(2).toString().contains("gizli"));
    EXPECT_EQ(q.value(3).toString(), "BAYI1");
    EXPECT_EQ(q.value(4).toString(), "Cmfcell");
    EXPECT_FALSE(q.next());

    const auto first = firstSmsAccount();
    ASSERT_TRUE(first.has_value());
    // Reading the account through firstSmsAccount gives the typed password back, so the encryption
    // is undone on loading.
    EXPECT_EQ(first->password, QStringLiteral("gizli&Şifre"));
}

TEST_F(AccountScreenTest, MovingAwayPostsTheEditAndYeniTakesTheNextNumber)
{
    addAccount(0, "bir", "p1", "Cmfcell");
    addAccount(0, "iki", "p2", "Kaynak Sms");
    Tfrmsmshesaptanim screen;
    screen.show();
    EXPECT_EQ(screen.mode(), Tfrmsmshesaptanim::Mode::Browse);
    EXPECT_EQ(screen.userEdit()->text(), "bir");
    EXPECT_EQ(screen.passwordEdit()->text(), "p1");

    screen.btnSonClick();
    EXPECT_EQ(screen.currentSira(), 2);
    EXPECT_EQ(screen.kindCombo()->currentText(), "Kaynak Sms");
    type(screen.userEdit(), "ikinci");
    EXPECT_EQ(screen.mode(), Tfrmsmshesaptanim::Mode::Edit);
    // No Kaydet is pressed here: leaving the row is what saves the edit.
    screen.btnIlkClick();
    EXPECT_EQ(screen.currentSira(), 1);
    // Index 1 is the second account, row number 2. The value is loaded from the table, so it shows
    // that the edit was stored and not just kept in the field.
    EXPECT_EQ(loadSmsAccounts().value(1).user, "ikinci");
    screen.btnOnceClick();  // already on the first row
    EXPECT_EQ(screen.currentSira(), 1);
    screen.btnSonraClick();
    EXPECT_EQ(screen.userEdit()->text(), "ikinci");

    screen.btnYeniClick();
    EXPECT_EQ(screen.mode(), Tfrmsmshesaptanim::Mode::Insert);
    EXPECT_EQ(screen.siraEdit()->text(), "3");
    EXPECT_TRUE(screen.userEdit()->text().isEmpty());
}

TEST_F(AccountScreenTest, SilAsksAndDeletesOnlyOnYes)
{
    addAccount(0, "bir", "p1", "Cmfcell");
    addAccount(0, "iki", "p2", "Cmfcell");
    Tfrmsmshesaptanim screen;

    // The screen opened on row 1, so both presses of Sil ask about "bir". With the answer no, both
    // rows must still be there.
    testing_support::messages().answer = false;
    screen.btnSilClick();
    EXPECT_EQ(testing_support::messages().kinds.back(), msg::Kind::DeleteQuestion);
    EXPECT_EQ(loadSmsAccounts().size(), 2);

    testing_support::messages().answer = true;
    screen.btnSilClick();
    EXPECT_EQ(screen.rowCount(), 1);
    // The remaining row keeps its number 2; nothing is renumbered after a delete.
    EXPECT_EQ(screen.currentSira(), 2);
    EXPECT_EQ(screen.userEdit()->text(), "iki");
    // An ASSERT, because the next check dereferences the optional that firstSmsAccount returns.
    ASSERT_EQ(loadSmsAccounts().size(), 1);
    // The first row now is the one that sends.
    EXPECT_EQ(firstSmsAccount()->user, "iki");
}

TEST_F(AccountScreenTest, OnlyTheFirstRowSends)
{
    // Row 5 is inserted before row 2, so "first" has to mean the lowest number and not the order
    // of insertion.
    addAccount(5, "bes", "p5", "Kaynak Sms");
    addAccount(2, "iki", "p2", "Cmfcell");
    const auto first = firstSmsAccount();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->sira, 2);
    EXPECT_EQ(first->kind, "Cmfcell");
}

TEST_F(AccountScreenTest, EnglishCaptionsOnlyWhenTheLanguageSaysSo)
{
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, TEL3) VALUES (1, ?)", {QStringLiteral("Türkçe")});
    int calls = 0;
    // The hook is shared by the whole class, and this function holds a reference to the local
    // counter.
    Tfrmsmshesaptanim::translateToEnglish() = [&](QWidget*) { ++calls; };
    struct Case {
        QString language;
        int calls;
    } cases[] = {{QStringLiteral("Türkçe"), 0}, {"ingilizce", 0}, {"Ingilizce ", 0}, {"Ingilizce", 1},
                 {QStringLiteral("İngilizce"), 1}};
    for (const Case& c : cases) {
        dm->exec("UPDATE KOOPERATIF SET TEL3 = ? WHERE BLGLKODU = 1", {c.language});
        // Opened again after the UPDATE, so that the new language is read before the screen is
        // built.
        dm->IBkoop.open();
        calls = 0;
        Tfrmsmshesaptanim screen;
        screen.show();
        EXPECT_EQ(calls, c.calls) << c.language.toStdString();
    }
    // Emptied before the counter goes out of scope; a later screen would otherwise call into a
    // dead local.
    Tfrmsmshesaptanim::translateToEnglish() = {};
}
