/*
 * Drives the payment, debt and distribution screens the way a user would: cells are edited through
 * the grid's model, and buttons are pressed by calling their command methods. Results are read
 * from three places: the text the grid shows, the messages recorded by the test support, and the
 * database. Cell edits reach the database at once but stay uncommitted until the row is saved,
 * which is why the saving test looks through a second connection. Commands that open a dialog
 * block until it closes, so the code that fills the dialog is queued on a timer before the command
 * is called.
 */
#include "accounts/accountscreens.h"
#include "accounts/tfrmborcislemi.h"
#include "accounts/tfrmcekislemi.h"
#include "accounts/tfrmodeme.h"
#include "accounts/tfrmtaksit.h"
#include "accountsfixture.h"
#include "forms/recordkit.h"
#include "forms/screenopeners.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using testing_support::messages;

namespace {

// Columns are found by their heading, so the tests do not depend on the column order.
int col(const accounts::LedgerScreen& s, const char* heading) { return s.model()->columnOf(QString::fromUtf8(heading)); }

// Returns the model's own verdict: false means the value was refused, which several tests expect
// along with a message.
bool type(accounts::LedgerScreen& s, int row, const char* heading, const QString& text)
{
    return s.model()->setData(s.model()->index(row, col(s, heading)), text, Qt::EditRole);
}

// Reads the display text and not the stored value, so amounts come back formatted, such as
// 3.000,00, and an empty cell as an empty string.
QString shown(const accounts::LedgerScreen& s, int row, const char* heading)
{
    return s.model()->data(s.model()->index(row, col(s, heading)), Qt::DisplayRole).toString();
}

// Fills the distribution dialog when it opens and presses "Dağıt".
void answerPlan(const QDate& first, int count, const QString& amount)
{
    // Must be queued before distribute() is called. That call blocks in the dialog's own event
    // loop, and the zero timer fires there, once the dialog is up. The arguments are captured by
    // copy because this function has returned long before the timer fires.
    QTimer::singleShot(0, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Tfrmtaksit*>(w);
            // Other top-level windows, the ledger screen among them, and dialogs not on display
            // are passed over.
            if (!dialog || !dialog->isVisible()) continue;
            dialog->firstDate()->setValue(first);
            dialog->count()->setValue(count);
            dialog->amount()->setText(amount);
            dialog->distributeCommand();
        }
    });
}

} // namespace

// Adds nothing to the fixture but gives the screen tests a suite name of their own.
class TfrmodemeTest : public AccountsTest {};

// With no payments to show, the screen inserts a row straight away instead of opening empty, so
// the row already has its number, 58, and its defaults.
TEST_F(TfrmodemeTest, AStudentWithoutPaymentsOpensOnANewRow)
{
    takeNumbersUpTo("ODEME", "SIRA", 57);
    Tfrmodeme screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Öğrenci Ödeme Girişi"));
    ASSERT_EQ(screen.model()->rowCount(), 1);
    EXPECT_EQ(screen.currentSira(), 58);
    EXPECT_EQ(shown(screen, 0, "Ödeme Tipi"), "Nakit");
    EXPECT_EQ(shown(screen, 0, "Birimi"), "TL");
    EXPECT_EQ(shown(screen, 0, "Ödeme Tarihi"), QString());
    // The month name is derived from the payment date, so it is empty as long as the date is.
    EXPECT_EQ(shown(screen, 0, "Ay"), QString());
    EXPECT_EQ(screen.studentField(QStringLiteral("Adı"))->text(), QStringLiteral("AYŞE"));
    EXPECT_EQ(screen.model()->columnCount(), 13);
}

// The steps build on one row and their order matters. The dollar price gives 0,00 until the rate
// of 30 arrives and makes it 3.000,00; going back to TL then drops the rate from the sum although
// it is still in the row, leaving 100,00.
TEST_F(TfrmodemeTest, TheAmountFollowsPriceRateAndCurrency)
{
    Tfrmodeme screen;
    ASSERT_TRUE(type(screen, 0, "Birimi", "$"));
    ASSERT_TRUE(type(screen, 0, "Fiyatı", "100"));
    EXPECT_EQ(shown(screen, 0, "Tutar"), "0,00");
    ASSERT_TRUE(type(screen, 0, "Kur", "30"));
    EXPECT_EQ(shown(screen, 0, "Tutar"), "3.000,00");
    ASSERT_TRUE(type(screen, 0, "Birimi", "TL"));
    EXPECT_EQ(shown(screen, 0, "Tutar"), "100,00");
    ASSERT_TRUE(type(screen, 0, "Fiyatı", "1.234.567,89"));
    EXPECT_EQ(shown(screen, 0, "Tutar"), "1.234.567,89");
    // Text that is no number is refused with a message and does not reach the row.
    EXPECT_FALSE(type(screen, 0, "Fiyatı", "abc"));
    EXPECT_TRUE(messages().contains("geçerli bir sayı değil"));
    ASSERT_TRUE(type(screen, 0, "Ödeme Tarihi", "05.08.2025"));
    EXPECT_EQ(shown(screen, 0, "Ay"), QStringLiteral("Ağustos"));
}

// The row stores the type's code, matched against TURAD, and the name column shows that type's
// ACIKLAMA.
TEST_F(TfrmodemeTest, TheTypeNameComesFromThePaymentTypes)
{
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (3, 'AİDAT', 'Aidat Ödemesi')");
    Tfrmodeme screen;
    ASSERT_TRUE(type(screen, 0, "Ödeme Türü", QStringLiteral("AİDAT")));
    EXPECT_EQ(shown(screen, 0, "Ödeme Adı"), QStringLiteral("Aidat Ödemesi"));
}

TEST_F(TfrmodemeTest, ThePaymentTypeListShowsCodeAndNameAndChoosingMovesOnToTheKind)
{
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (3, 'AİDAT', 'Aidat Ödemesi')");
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (4, 'YURT', 'Yurt Ücreti')");
    // Both ledger screens must behave alike here and differ just in the headings of the drop-down
    // list, so one body runs over both through a factory.
    const struct {
        const char* screen;
        std::function<std::unique_ptr<accounts::LedgerScreen>()> open;
        const char* codeHeading;
        const char* nameHeading;
    } cases[] = {
        {"payments", [] { return std::make_unique<Tfrmodeme>(); }, "Tür No", "Tür Adı"},
        {"debts", [] { return std::make_unique<Tfrmborcislemi>(); }, "Ödeme Türü", "Ödeme Adı"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = c.open();
        screen->show();
        const QModelIndex cell = screen->model()->index(0, col(*screen, "Ödeme Türü"));
        screen->grid()->setCurrentIndex(cell);
        screen->grid()->edit(cell);
        // While a cell is being edited, indexWidget returns its editor, which for this column has
        // to be a combo box with a table as its list.
        auto* box = qobject_cast<QComboBox*>(screen->grid()->indexWidget(cell));
        ASSERT_TRUE(box);
        ASSERT_TRUE(qobject_cast<QTableView*>(box->view()));
        const QAbstractItemModel* list = box->model();
        ASSERT_EQ(list->columnCount(), 2);
        EXPECT_EQ(list->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(c.codeHeading));
        EXPECT_EQ(list->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8(c.nameHeading));
        const int yurt = box->findText("YURT");
        ASSERT_GT(yurt, 0);
        EXPECT_EQ(list->index(yurt, 1).data().toString(), QStringLiteral("Yurt Ücreti"));
        box->setCurrentIndex(yurt);
        // Setting the index in code does not emit activated(), which Qt reserves for a user's
        // choice. It is emitted by hand, after the index is set, so that the handler finds the new
        // entry current.
        emit box->activated(yurt);
        EXPECT_EQ(screen->model()->value(0, "ODEMETURU").toString(), "YURT");
        EXPECT_EQ(shown(*screen, 0, "Ödeme Adı"), QStringLiteral("Yurt Ücreti"));
        // Choosing a type must both store the code and move the cursor to the next field to fill
        // in, on the same row.
        EXPECT_EQ(screen->grid()->currentIndex().column(), col(*screen, "Ödeme Tipi"));
        EXPECT_EQ(screen->grid()->currentIndex().row(), 0);
    }
}

// The dialog is shown but not run modally, so the test can work its fields directly without a
// timer.
TEST_F(TfrmodemeTest, TheDistributionListsTypesAndBanksInColumnsAndATypeMovesOnToTheBank)
{
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (4, 'YURT', 'Yurt Ücreti')");
    dm->exec("INSERT INTO BANKA (BANKANO, BANKAADI) VALUES ('7', 'Akbank T.A.Ş.')");
    Tfrmtaksit dialog;
    dialog.show();
    const struct {
        QComboBox* box;
        const char* headings[2];
        const char* code;
        const char* name;
    } lists[] = {{dialog.type(), {"Tür No", "Açıklama"}, "YURT", "Yurt Ücreti"},
                 {dialog.bank(), {"Banka No", "Banka Adı"}, "7", "Akbank T.A.Ş."}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.headings[0]);
        ASSERT_TRUE(qobject_cast<QTableView*>(l.box->view()));
        ASSERT_EQ(l.box->model()->columnCount(), 2);
        for (int c = 0; c < 2; ++c) EXPECT_EQ(l.box->model()->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(l.headings[c]));
        const int i = l.box->findText(QString::fromUtf8(l.code));
        // findText returns -1 for a missing code. Asking for more than 0 also means that some
        // entry comes before it, and the box must still start out with no text.
        ASSERT_GT(i, 0);
        EXPECT_EQ(l.box->model()->index(i, 1).data().toString(), QString::fromUtf8(l.name));
        EXPECT_EQ(l.box->currentText(), QString());
    }
    // Focus is put on the type box first, so that finding it on the bank box afterwards can be
    // credited to the choice.
    dialog.type()->setFocus();
    const int yurt = dialog.type()->findText("YURT");
    dialog.type()->setCurrentIndex(yurt);
    emit dialog.type()->activated(yurt);
    EXPECT_EQ(dialog.focusWidget(), dialog.bank());
    dialog.bank()->setCurrentIndex(dialog.bank()->findText("7"));
    // A first date is needed, as the command refuses to go on without one.
    dialog.firstDate()->setValue(d("15.04.2025"));
    dialog.distributeCommand();
    // What is handed over through dm is the code from the first column, YURT and 7, not the name
    // beside it.
    EXPECT_EQ(dm->PayTypeName, "YURT");
    EXPECT_EQ(dm->PayBankNo, "7");
}

TEST_F(TfrmodemeTest, MakbuzNoNumbersTheRowAndATypedNumberInUseIsRefused)
{
    Tfrmodeme screen;
    screen.receiptNumberCommand();
    EXPECT_EQ(shown(screen, 0, "Makbuz No"), "1");
    screen.newRow();
    ASSERT_EQ(screen.model()->rowCount(), 2);
    // The new row's position is looked up by its number, since it need not be the last one in the
    // grid.
    const int second = screen.model()->rowOfSira(screen.currentSira());
    // Number 1 belongs to the first payment, so the edit is refused and the cell stays empty
    // instead of keeping the rejected text.
    EXPECT_FALSE(type(screen, second, "Makbuz No", "1"));
    EXPECT_TRUE(messages().contains(QStringLiteral("Bu Makbuz No başka bir ödemede kullanılmış.")));
    EXPECT_EQ(shown(screen, second, "Makbuz No"), QString());
    ASSERT_TRUE(type(screen, second, "Makbuz No", "41"));
    screen.newRow();
    screen.receiptNumberCommand();
    // The typed 41 moves the counter along, so the button gives 42 and not 2. The value is read
    // from the table to show that it was stored as well as displayed.
    EXPECT_EQ(dm->scalar("SELECT MAKBUZNO FROM ODEME WHERE SIRA = ?", {screen.currentSira()}).toInt(), 42);
}

TEST_F(TfrmodemeTest, KaydetCommitsAndSays)
{
    Tfrmodeme screen;
    ASSERT_TRUE(type(screen, 0, "Fiyatı", "250"));
    screen.saveRow();
    EXPECT_TRUE(messages().contains(QStringLiteral("Ödeme Bilgileri Kayıt Edildi")));
    // The amount was already written when the cell was edited; seeing it from another connection
    // is what proves that saveRow committed it.
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("SELECT TUTAR FROM ODEME"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(Money::fromVariant(q.value(0)), Money::fromWhole(250));
}

TEST_F(TfrmodemeTest, APaymentWithAChequeIsNotDeleted)
{
    Tfrmodeme screen;
    // The cheque row is tied to the payment by putting the payment's SIRA in BAG.
    dm->exec("INSERT INTO CEKSENET (SIRA, KARTID, BAG, ISLEMAD) VALUES (1, 12, ?, 'Çek İşlemi')", {screen.currentSira()});
    screen.deleteRow();
    EXPECT_TRUE(messages().contains(QStringLiteral("Bu ödemeye bağlı çek, senet veya banka kaydı var; önce o kaydı siliniz.")));
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ODEME").toInt(), 1);
}

// Cheques and notes share the CEKSENET table and differ in ISLEMAD, while bank rows have a table
// of their own. Each of the three must block the deletion by itself.
TEST_F(TfrmodemeTest, APaymentWithAChequeNoteOrBankRowIsRefusedBeforeTheQuestion)
{
    const struct {
        const char* record;
        const char* insert;
    } cases[] = {
        {"cheque", "INSERT INTO CEKSENET (SIRA, KARTID, BAG, ISLEMAD) VALUES (1, 12, ?, 'Çek İşlemi')"},
        {"note", "INSERT INTO CEKSENET (SIRA, KARTID, BAG, ISLEMAD) VALUES (1, 12, ?, 'Senet İşlemi')"},
        {"bank", "INSERT INTO BANKAHAREKET (SIRA, KARTID, BAG, BANKANO) VALUES (1, 12, ?, '1')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // Both tables are emptied in each pass, so that the refusal can come from nothing but the
        // record inserted below.
        dm->exec("DELETE FROM CEKSENET");
        dm->exec("DELETE FROM BANKAHAREKET");
        Tfrmodeme screen;
        dm->exec(QString::fromUtf8(c.insert), {screen.currentSira()});
        // Cleared after the screen is open, so the count that follows covers deleteRow alone.
        messages().clear();
        screen.deleteRow();
        // Exactly one message, and a warning, means the user was not asked to confirm a deletion
        // that could not go ahead.
        ASSERT_EQ(messages().kinds.size(), 1u);
        EXPECT_EQ(messages().kinds[0], msg::Kind::Warning);
        EXPECT_EQ(messages().texts[0], QStringLiteral("Bu ödemeye bağlı çek, senet veya banka kaydı var; önce o kaydı siliniz."));
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ODEME WHERE SIRA = ?", {screen.currentSira()}).toInt(), 1);
    }
}

TEST_F(TfrmodemeTest, SilAsksAndDeletesOnYesOnly)
{
    Tfrmodeme screen;
    // The recorder answers the confirmation question: with false the row must survive, with true
    // it must go.
    messages().answer = false;
    screen.deleteRow();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ODEME").toInt(), 1);
    messages().answer = true;
    screen.deleteRow();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ODEME").toInt(), 0);
    // Deleting the last payment leaves the grid empty; no new row is started in its place, unlike
    // when the screen opens.
    EXPECT_EQ(screen.model()->rowCount(), 0);
}

TEST_F(TfrmodemeTest, TheInstrumentButtonNeedsAPaymentDateAndOpensNothingForOtherKinds)
{
    Tfrmodeme screen;
    ASSERT_TRUE(type(screen, 0, "Ödeme Tipi", "Teminat"));
    // Cleared so that the next check sees just what the button says. For the kind Teminat it must
    // do nothing and say nothing.
    messages().clear();
    screen.instrumentCommand();
    EXPECT_TRUE(messages().texts.isEmpty());
    ASSERT_TRUE(type(screen, 0, "Ödeme Tipi", "Banka"));
    // A new row has no payment date, so for the kind Banka the command stops at the message before
    // any dialog opens.
    screen.instrumentCommand();
    EXPECT_TRUE(messages().contains("Lütfen Ödeme Tarihi Bilgisini boş geçmeyiniz"));
}

TEST_F(TfrmodemeTest, DistributingTenMonthlyInstalmentsFromTheLastOfJanuary)
{
    Tfrmodeme screen;
    answerPlan(d("31.01.2025"), 10, "1.500,00");
    screen.distribute();
    // The row the screen opened with has no payment date, so this condition leaves it out and just
    // the ten instalments remain.
    QSqlQuery q = dm->exec("SELECT ODEMETARIHI, TUTAR FROM ODEME WHERE ODEMETARIHI IS NOT NULL ORDER BY ODEMETARIHI");
    QStringList dates;
    while (q.next()) {
        dates << q.value(0).toDate().toString("dd.MM.yyyy");
        EXPECT_EQ(Money::fromVariant(q.value(1)).text(), QStringLiteral("1.500,00"));
    }
    // Starting from the 31st, later instalments fall on the 30th even in months of 31 days such as
    // March and May, and February takes its last day, the 28th.
    EXPECT_EQ(dates, QStringList({"31.01.2025", "28.02.2025", "30.03.2025", "30.04.2025", "30.05.2025", "30.06.2025", "30.07.2025",
                                  "30.08.2025", "30.09.2025", "30.10.2025"}));
    // Ten instalments plus the row the screen started with.
    EXPECT_EQ(screen.model()->rowCount(), 11);
}

// The payment is given a currency, price and kind that differ from the plan's defaults, so any of
// them leaking into the distribution dialog would show up as $, 250 or Çek.
TEST_F(TfrmodemeTest, TheDistributionOpensOnAnEmptyPlanAfterTheChequeOfADollarPayment)
{
    Tfrmodeme screen;
    ASSERT_TRUE(type(screen, 0, "Ödeme Tarihi", "05.03.2025"));
    ASSERT_TRUE(type(screen, 0, "Birimi", "$"));
    ASSERT_TRUE(type(screen, 0, "Fiyatı", "250"));
    ASSERT_TRUE(type(screen, 0, "Ödeme Tipi", QStringLiteral("Çek")));
    // Queued first because instrumentCommand blocks while the cheque dialog is open; the lambda
    // picks the bank and saves, which lets the command return.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cheque = qobject_cast<Tfrmcekislemi*>(w); cheque && cheque->isVisible()) {
                qobject_cast<QComboBox*>(cheque->control("BANKANO"))->setCurrentText("Akbank T.A.Ş. ");
                cheque->saveCommand();
            }
    });
    screen.instrumentCommand();
    // If no cheque had been saved, the rest would prove nothing about the state left behind by
    // one, so the test stops here.
    ASSERT_EQ(dm->scalar("SELECT COUNT(*) FROM CEKSENET").toInt(), 1);

    // Only the date and the amount are typed: the currency stays the plan's own "TL".
    QString currency, amount, kind;
    // The lambda may write to the locals by reference, because distribute() does not return until
    // the dialog has closed and they are still alive by then.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* plan = qobject_cast<Tfrmtaksit*>(w); plan && plan->isVisible()) {
                // The starting values are copied out before anything is typed and compared after
                // the dialog has closed.
                currency = plan->currency()->currentText();
                amount = plan->amount()->text();
                kind = plan->kind()->currentText();
                plan->firstDate()->setValue(d("15.04.2025"));
                plan->count()->setValue(2);
                plan->amount()->setText("500");
                plan->distributeCommand();
            }
    });
    screen.distribute();
    EXPECT_EQ(currency, "TL");
    EXPECT_EQ(amount, QString());
    EXPECT_EQ(kind, "Nakit");
    // The cheque payment is dated 05.03.2025, so the date limit leaves it out and keeps the two
    // instalments from 15.04.2025 on.
    QSqlQuery q = dm->exec("SELECT PARABIRIMI, TUTAR, DEKONTNO FROM ODEME WHERE ODEMETARIHI >= ? ORDER BY ODEMETARIHI", {d("15.04.2025")});
    int rows = 0;
    for (; q.next(); ++rows) {
        EXPECT_EQ(q.value(0).toString(), "TL");
        EXPECT_EQ(Money::fromVariant(q.value(1)), Money::fromWhole(500));
        EXPECT_EQ(q.value(2).toString(), "Nakit");
    }
    EXPECT_EQ(rows, 2);
}

TEST_F(TfrmodemeTest, TheDistributionRefusesAnEmptyFirstDate)
{
    Tfrmtaksit dialog;
    // A default QDate is null and stands for a field the user cleared.
    dialog.firstDate()->setValue(QDate());
    dialog.distributeCommand();
    EXPECT_TRUE(messages().contains("Lütfen İlk İşlem Tarihi Bilgisini boş geçmeyiniz"));
    // Besides giving the message, the dialog must not finish as accepted, or its caller would go
    // on to write the plan.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(TfrmodemeTest, TheDebtScreenStartsANewDebtAndSavesAfterTheCommit)
{
    Tfrmborcislemi screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Öğrenci Borç Girişi "));
    ASSERT_EQ(screen.model()->rowCount(), 1);
    EXPECT_EQ(screen.model()->columnCount(), 11);
    EXPECT_EQ(shown(screen, 0, "Oran"), "3");
    // The screen dates a new debt today, so the expected due date is computed from the current
    // date and cannot be a fixed one.
    EXPECT_EQ(screen.model()->value(0, "VADETAR").toDate(), accounts::debtDueDate(QDate::currentDate()));
    ASSERT_TRUE(type(screen, 0, "Fiyatı", "500"));
    screen.saveRow();
    EXPECT_TRUE(messages().contains(QStringLiteral("Borç Bilgileri Kayıt Edildi")));
    EXPECT_NE(screen.action(QStringLiteral("Borç Listesi")), nullptr);
    EXPECT_NE(screen.action(QStringLiteral("Toplu Senet Basımı")), nullptr);
}

TEST_F(TfrmodemeTest, TheCardOpensThePaymentDebtAndVacancyScreensByName)
{
    // Openers are looked up by class name as plain text, so registration has to come first, and
    // renaming a screen breaks the lookup without a compile error.
    accounts::registerScreens();
    for (const char* name : {"Tfrmodeme", "Tfrmborcislemi", "Tfrmbosoda", "Tfrmbosyatak", "Tfrmsenetbas"})
        EXPECT_TRUE(screens::hasOpener(QString::fromLatin1(name))) << name;
}

// A value its column cannot hold, typed into a cell of the payment or the debt grid, is refused
// with a message naming the heading; nothing is stored and the receipt counter does not move.
TEST_F(TfrmodemeTest, ACellRefusesWhatItsColumnCannotHoldAndStoresNothing)
{
    const QString longText(150, QLatin1Char('a'));
    // The two receipt numbers lie on either side of the signed 32-bit range, which runs from
    // -2147483648 to 2147483647. The text has 150 characters for a column of 100, and the rate has
    // 15 digits where 14 fit.
    const struct Case {
        bool payments;
        const char* heading;
        const char* column;
        QString typed;
    } cases[] = {
        {true, "Makbuz No", "MAKBUZNO", QStringLiteral("5500123456")},    // stored as 1205156160 before
        {true, "Makbuz No", "MAKBUZNO", QStringLiteral("-2147483649")},
        {true, "Açıklama", "ACIKLAMA", longText},                           // VARCHAR(100)
        {true, "Oran", "ORAN", QStringLiteral("123456789012345")},          // NUMERIC(18,4): 14 digits before the point
        {false, "Açıklama", "ACIKLAMA", longText},
        {false, "Oran", "ORAN", QStringLiteral("123456789012345")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.payments ? "ODEME " : "BORC ") + c.heading);
        std::unique_ptr<accounts::LedgerScreen> screen;
        if (c.payments) screen = std::make_unique<Tfrmodeme>();
        else screen = std::make_unique<Tfrmborcislemi>();
        const char* table = c.payments ? "ODEME" : "BORC";
        const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE SIRA = ?").arg(QString::fromLatin1(c.column), QString::fromLatin1(table));
        // Whatever the cell held before, null included, must still be there after the refusal.
        const QVariant before = dm->scalar(select, {screen->currentSira()});
        // The counter is compared before and after, so peekRowNumber has to read it without moving
        // it.
        const qint64 nextReceipt = dm->peekRowNumber("ODEME", "MAKBUZNO");
        messages().clear();
        EXPECT_FALSE(type(*screen, 0, c.heading, c.typed));
        // The message must carry the column heading in quotes, so the user can tell which cell was
        // refused.
        EXPECT_TRUE(messages().contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.heading)))) << messages().texts.join(" | ").toStdString();
        EXPECT_EQ(dm->scalar(select, {screen->currentSira()}), before);
        EXPECT_EQ(dm->peekRowNumber("ODEME", "MAKBUZNO"), nextReceipt);
    }
    // The button still hands out the first receipt number.
    Tfrmodeme screen;
    // Getting 1 here confirms that neither of the refused receipt numbers used up or moved the
    // counter.
    screen.receiptNumberCommand();
    EXPECT_EQ(shown(screen, 0, "Makbuz No"), "1");
}

TEST_F(TfrmodemeTest, TheTextCellsTakeTheirColumnsLengthAsTheyAreTyped)
{
    Tfrmodeme screen;
    const QModelIndex note = screen.model()->index(0, col(screen, "Açıklama"));
    QAbstractItemDelegate* delegate = screen.grid()->itemDelegateForIndex(note);
    QStyleOptionViewItem option;
    // The editor is made through the delegate so that real key strokes can be sent to it. It is
    // declared after the screen and so destroyed before it, which takes it off its parent and
    // avoids a second delete.
    std::unique_ptr<QWidget> editor(delegate->createEditor(screen.grid()->viewport(), option, note));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    // Of 150 key strokes the editor keeps 100, so the model receives a text that fits. Passed to
    // the model directly, 150 characters would be refused, as the test above shows.
    QTest::keyClicks(edit, QString(150, QLatin1Char('b')));
    delegate->setModelData(edit, screen.model(), note);
    EXPECT_EQ(dm->scalar("SELECT ACIKLAMA FROM ODEME WHERE SIRA = ?", {screen.currentSira()}).toString(), QString(100, QLatin1Char('b')));
    EXPECT_FALSE(messages().contains("arithmetic exception"));
    // The largest receipt number the column holds is taken; the button's next one would not fit.
    ASSERT_TRUE(type(screen, 0, "Makbuz No", "2147483647"));
    EXPECT_EQ(shown(screen, 0, "Makbuz No"), "2147483647");
    messages().clear();
    // The next number would be 2147483648, one more than the column holds. The command must answer
    // with a message naming the column and leave the stored number as it was.
    screen.receiptNumberCommand();
    EXPECT_TRUE(messages().contains("\"Makbuz No\"")) << messages().texts.join(" | ").toStdString();
    EXPECT_EQ(dm->scalar("SELECT MAKBUZNO FROM ODEME WHERE SIRA = ?", {screen.currentSira()}).toLongLong(), 2147483647);
}

// The distribution dialog's bank, payment type and note take their columns' lengths as they are
// typed: typed longer, the instalments used to end in the database's English error after their
// row numbers were taken.
TEST_F(TfrmodemeTest, TheDistributionsTypedCodesStopAtTheirColumnsLengths)
{
    // Payments and debts share the dialog but write to different tables, so the limits are checked
    // once for each.
    for (const bool payments : {true, false}) {
        SCOPED_TRACE(payments ? "ODEME" : "BORC");
        messages().clear();
        std::unique_ptr<accounts::LedgerScreen> screen;
        if (payments) screen = std::make_unique<Tfrmodeme>();
        else screen = std::make_unique<Tfrmborcislemi>();
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<Tfrmtaksit*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                dialog->firstDate()->setValue(QDate(2025, 1, 31));
                dialog->count()->setValue(2);
                // The three fields get 15, 90 and 120 characters, each more than its column holds;
                // the stored lengths must come out as 10, 80 and 100.
                QTest::keyClicks(dialog->bank()->lineEdit(), QString(15, QLatin1Char('7')));
                QTest::keyClicks(dialog->type()->lineEdit(), QString(90, QLatin1Char('T')));
                QTest::keyClicks(dialog->description(), QString(120, QLatin1Char('n')));
                dialog->distributeCommand();
            }
        });
        screen->distribute();
        // Debts keep no bank.
        const QString sql = payments ? QStringLiteral("SELECT COUNT(*) FROM ODEME WHERE CHAR_LENGTH(BANKNO) = 10 AND CHAR_LENGTH(ODEMETURU) = 80"
                                                      " AND CHAR_LENGTH(ACIKLAMA) = 100")
                                     : QStringLiteral("SELECT COUNT(*) FROM BORC WHERE CHAR_LENGTH(ODEMETURU) = 80 AND CHAR_LENGTH(ACIKLAMA) = 100");
        // Two is the number of instalments. The row the screen opened with does not carry these
        // texts and is not counted.
        EXPECT_EQ(dm->scalar(sql).toInt(), 2)
            << messages().texts.join(" | ").toStdString();
    }
}
