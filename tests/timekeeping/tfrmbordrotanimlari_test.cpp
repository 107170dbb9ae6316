/*
 * Drives the payroll item screen against a temporary database and reads the outcome back with SQL
 * through dm. One test enters and saves a single item by hand, the other loads the default set,
 * which asks for the operator code and leaves a filled table alone. messages() records the texts
 * shown and supplies the queued answers to text prompts, so an answer has to be queued before the
 * call that asks for it.
 */
#include "data/config.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "testdatabase.h"
#include "timekeeping/tfrmbordrotanimlari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>

using testing_support::messages;
using testing_support::TempDatabase;

class PayrollItemEditorTest : public TempDatabase {};

TEST_F(PayrollItemEditorTest, NewItemTakesItsNumberAsCodeAndSavesWithoutCommit)
{
    Tfrmbordrotanimlari screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Bordro Tanimlari"));
    EXPECT_TRUE(screen.records().isInserting());
    EXPECT_EQ(screen.numberEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(screen.codeEdit()->text(), QStringLiteral("1"));
    screen.nameEdit()->setText(QStringLiteral("GECE ZAMMI"));
    // In Qt setText() does not emit textEdited, so the signal is sent by hand to make the change
    // look typed.
    emit screen.nameEdit()->textEdited(screen.nameEdit()->text());
    screen.hoursCheck()->setChecked(true);
    screen.typeCombo()->setCurrentText(QStringLiteral("Normal EK mesailer"));
    screen.kaydet();
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Bilgileri Kayıt Edildi")});
    QSqlQuery q = dm->exec("SELECT SIRA, KOD, ACIKLAMA, SAAT, BORDROTIPI FROM BORDROTANIM");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("GECE ZAMMI"));
    // The ticked box is stored as the text "True".
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("True"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Normal EK mesailer"));
}

TEST_F(PayrollItemEditorTest, DefaultItemsNeedTheOperatorCodeAndAnEmptyTable)
{
    Config::instance().setOperatorCode(QStringLiteral("kod-42"));
    Tfrmbordrotanimlari screen;
    // One character off the configured kod-42, so the prompt appears but the table stays empty.
    messages().textAnswers << QStringLiteral("kod-41");
    screen.varsayilanBordrolar();
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Bordro Dataları Yüklenecektir Yüklemek İçin Şifreyi Giriniz:")});
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM BORDROTANIM").toInt(), 0);
    messages().textAnswers << QStringLiteral("kod-42");
    screen.varsayilanBordrolar();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM BORDROTANIM WHERE SIRA = KOD").toInt(), 12);
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("NORMAL ÇALISMA"));
    screen.records().last();
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("DEVREDILEN"));
    EXPECT_FALSE(screen.daysCheck()->isChecked());
    EXPECT_FALSE(screen.hoursCheck()->isChecked());
    EXPECT_TRUE(screen.wageCheck()->isChecked());
    // The right code again, but the table already holds rows: the count stays 12 instead of
    // growing to 24.
    messages().textAnswers << QStringLiteral("kod-42");
    screen.varsayilanBordrolar();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM BORDROTANIM").toInt(), 12);
    // Only posted: lasting with the next commit.
    QSqlDatabase other = otherConnection();
    QSqlQuery o(other);
    ASSERT_TRUE(o.exec("SELECT COUNT(*) FROM BORDROTANIM") && o.next());
    EXPECT_EQ(o.value(0).toInt(), 0);
}
