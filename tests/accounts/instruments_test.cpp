/*
 * Checks the bank, cheque and note dialogs, their prints, and the payment screen that opens them.
 * A payment reaches a dialog through shared fields on dm, which handOver fills here, so they must
 * be set before the dialog is built. A save stores the payment's link in BAG, and the bank dialog
 * also puts its amount back into dm->PayAmount. Later dialogs and the printed documents find the
 * row again through the card and that link.
 */
#include "accounts/instrumentprints.h"
#include "accounts/tfrmbankaislemi.h"
#include "accounts/tfrmcekislemi.h"
#include "accounts/tfrmodeme.h"
#include "accounts/tfrmsenetislemi.h"
#include "accountsfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

using testing_support::messages;

namespace {

// Plays the part of the payment screen. The card is fixed at 12, while the link, amount and date
// tell one payment from another.
void handOver(int link, const char* amount, const char* date = "05.03.2025")
{
    dm->CurrentCardId = "12";
    dm->PayLink = link;
    dm->PayAmount = *Money::parse(amount);
    dm->PayCurrency = "TL";
    dm->PayDate = date;
    dm->PayTypeText = "Aidat";
    dm->PayReceiptNo = "7";
    dm->PersonFirstName = QStringLiteral("AYŞE");
    dm->PersonLastName = "KAYA";
    dm->OperationTitle = QStringLiteral("Alınan Çek");
}

// Fills line edits and combo boxes alike. If the column has neither kind of control, nothing is
// set and no error is raised, so a wrong column name shows only in later checks.
void setText(accounts::InstrumentDialog& d, const char* column, const QString& text)
{
    QWidget* w = d.control(column);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(text);
}

} // namespace

class InstrumentsTest : public AccountsTest {};

TEST_F(InstrumentsTest, ABankMovementIsSavedForThePaymentWithItsDefaults)
{
    dm->exec("INSERT INTO BANKA (BANKANO, BANKAADI) VALUES ('1', 'T.C. Ziraat Bankası A.Ş.')");
    // With 9 as the largest number taken, the movement saved below must get SIRA 10.
    takeNumbersUpTo("BANKAHAREKET", "SIRA", 9);
    handOver(17, "1500");
    Tfrmbankaislemi dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Banka İşlemi"));
    // Without a bank the save is refused and writes no row, yet the same dialog can be corrected
    // and saved afterwards.
    setText(dialog, "BANKANO", "");
    EXPECT_FALSE(dialog.saveCommand());
    EXPECT_TRUE(messages().contains("Lütfen Banka Bilgisini boş geçmeyiniz"));
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM BANKAHAREKET").toInt(), 0);
    setText(dialog, "BANKANO", "1");
    // Replaces the 1500 that was handed over. The saved row and dm->PayAmount must both end up
    // with the typed 1.250,50.
    dialog.amount()->setText("1.250,50");
    ASSERT_TRUE(dialog.saveCommand());
    QSqlQuery q = dm->exec("SELECT SIRA, ISLEMTIPI, ADSOYAD, ISLEMAD, KARTID, BAG, BORCTUTAR, ODETAR, ACIKLAMA, PARABIRIMI FROM BANKAHAREKET");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 10);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Giriş"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("AYŞE KAYA"));
    EXPECT_EQ(q.value(3).toString(), "Havale");
    EXPECT_EQ(q.value(4).toInt(), 12);
    EXPECT_EQ(q.value(5).toInt(), 17);
    EXPECT_EQ(Money::fromVariant(q.value(6)).text(), "1.250,50");
    EXPECT_EQ(q.value(7).toDate(), d("05.03.2025"));
    EXPECT_EQ(q.value(8).toString(), "Aidat");
    EXPECT_EQ(q.value(9).toString(), "TL");
    EXPECT_EQ(dm->PayAmount.text(), "1.250,50");
    // The same payment finds its movement again; another payment of the same date gets its own.
    Tfrmbankaislemi again;
    EXPECT_EQ(again.sira(), 10);
    handOver(18, "300");
    Tfrmbankaislemi other;
    // Card and date are the same as before, but link 18 has no movement yet. A sira of 0 stands
    // for a dialog without a stored row.
    EXPECT_EQ(other.sira(), 0);
}

TEST_F(InstrumentsTest, AChequeBelongsToItsPaymentAndIsFoundAgain)
{
    handOver(17, "900");
    {
        Tfrmcekislemi dialog;
        EXPECT_EQ(dialog.sira(), 0);
        EXPECT_FALSE(dialog.saveCommand());
        EXPECT_TRUE(messages().contains("Lütfen Banka Bilgisini boş geçmeyiniz"));
        setText(dialog, "BANKANO", "Akbank T.A.Ş. ");
        setText(dialog, "CEKSENETNO", "A-1");
        ASSERT_TRUE(dialog.saveCommand());
    }
    EXPECT_EQ(dm->scalar("SELECT BAG FROM CEKSENET").toInt(), 17);
    EXPECT_EQ(dm->scalar("SELECT ISLEMAD FROM CEKSENET").toString(), QStringLiteral("Çek İşlemi"));
    // This is the OperationTitle set in handOver, while ISLEMAD above holds the name of the kind
    // of instrument.
    EXPECT_EQ(dm->scalar("SELECT ISLEMTIPI FROM CEKSENET").toString(), QStringLiteral("Alınan Çek"));
    // The first dialog is already destroyed, so the number A-1 checked below has to come from the
    // saved row.
    Tfrmcekislemi again;
    EXPECT_GT(again.sira(), 0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(again.control("CEKSENETNO"))->text(), "A-1");
    const auto doc = accounts::chequeDocument(12, 17);
    ASSERT_EQ(doc.records().size(), 1u);
    // No amount in words: the order line leaves a dotted blank after "yalnız".
    EXPECT_TRUE(doc.records()[0].values[6].toString().contains(QStringLiteral("emrine 900,00 TL yalnız ....")));
    EXPECT_EQ(accounts::chequeBankNames().size(), 29);
}

TEST_F(InstrumentsTest, ANoteNeedsItsNumberAndPrintsLiraAndKurusApart)
{
    // ADRESI and TCKIMLIKNO are left unset on purpose, so that the note has to take the address
    // and identity number from these other columns.
    dm->exec("UPDATE KART SET VERGINO = '4440001', VERGIDAIRESI = 'ÇANKAYA', ADRES = 'Ankara', KTCKIMLIK = '11111111111' WHERE SIRA = 12");
    handOver(5, "1500,50");
    Tfrmsenetislemi dialog;
    EXPECT_FALSE(dialog.saveCommand());
    EXPECT_TRUE(messages().contains("Lütfen Senet No Bilgisini boş geçmeyiniz"));
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM CEKSENET").toInt(), 0);
    setText(dialog, "CEKSENETNO", "S-9");
    setText(dialog, "VERGINO", "999");
    ASSERT_TRUE(dialog.saveCommand());
    const auto doc = accounts::noteDocument(12, 5);
    ASSERT_EQ(doc.records().size(), 1u);
    const QVariantList& v = doc.records()[0].values;
    // The amount 1500,50 is split for two places on the form: the whole lira keep their thousands
    // dot, and the kuruş follow as 50.
    EXPECT_EQ(v[1].toString(), "1.500");
    EXPECT_EQ(v[2].toString(), "50");
    EXPECT_EQ(v[6].toString(), "Ankara");          // ADRESI empty: ADRES
    EXPECT_EQ(v[7].toString(), "11111111111");     // TCKIMLIKNO empty: KTCKIMLIK
    EXPECT_EQ(v[8].toString(), QStringLiteral("ÇANKAYA 4440001"));   // the card's tax number, not the guarantor's
    EXPECT_TRUE(v[4].toString().startsWith(QStringLiteral("        İşbu emre muharrer senedim")));
}

TEST_F(InstrumentsTest, APaymentTakesTheDialogAmountOnlyAfterASavedKaydet)
{
    dm->exec("INSERT INTO BANKA (BANKANO, BANKAADI) VALUES ('1', 'Ziraat')");
    Tfrmodeme screen;
    const int row = 0;
    // Edits a cell the way the grid does, finding the column by its visible heading. The result is
    // false when the model refuses the text, and the assertions below then stop the test.
    auto setCell = [&](const char* heading, const QString& text) {
        return screen.model()->setData(screen.model()->index(row, screen.model()->columnOf(QString::fromUtf8(heading))), text, Qt::EditRole);
    };
    ASSERT_TRUE(setCell("Ödeme Tarihi", "05.03.2025"));
    ASSERT_TRUE(setCell("Ödeme Tipi", "Banka"));
    ASSERT_TRUE(setCell("Birimi", "$"));
    ASSERT_TRUE(setCell("Fiyatı", "100"));
    // Price 100 in dollars at rate 30 makes TUTAR 3000, the starting point for both dialog runs
    // below.
    ASSERT_TRUE(setCell("Kur", "30"));
    // A refused save, then "Vazgeç": the payment stays as it was.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Tfrmbankaislemi*>(w); d && d->isVisible()) {
                // With no bank chosen this save is refused. Neither the 55 nor its lira value of
                // 1650 may reach the payment.
                d->amount()->setText("55");
                d->saveCommand();
                d->button(QStringLiteral("Vazgeç"))->click();
            }
    });
    screen.instrumentCommand();
    EXPECT_TRUE(messages().contains("Lütfen Banka Bilgisini boş geçmeyiniz"));
    EXPECT_EQ(Money::fromVariant(screen.model()->value(row, "FIYATI")), Money::fromWhole(100));
    EXPECT_EQ(Money::fromVariant(screen.model()->value(row, "TUTAR")), Money::fromWhole(3000));
    // The dialog is handed the price in dollars and its answer goes back there, converted once.
    QTimer::singleShot(0, [] {
        // The dialog is created inside the command, so it is looked up among the open windows. If
        // none is visible nothing is typed, and the price check after the command fails.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Tfrmbankaislemi*>(w); d && d->isVisible()) {
                EXPECT_EQ(d->amount()->text(), "100,00");
                EXPECT_EQ(qobject_cast<QComboBox*>(d->control("PARABIRIMI"))->currentText(), "$");
                qobject_cast<QComboBox*>(d->control("BANKANO"))->setCurrentText("1");
                qobject_cast<QLineEdit*>(d->control("DEKONT"))->setText("TR-778");
                d->amount()->setText("110");
                // No button is pressed after this save: a successful save has to close the dialog
                // itself, or the command would not return.
                d->saveCommand();
            }
    });
    screen.instrumentCommand();
    EXPECT_EQ(Money::fromVariant(screen.model()->value(row, "FIYATI")), Money::fromWhole(110));
    // 110 dollars at rate 30 is 3300 lira. Converting the answer a second time would give 99000.
    EXPECT_EQ(Money::fromVariant(screen.model()->value(row, "TUTAR")), Money::fromWhole(3300));
    // The transfer receipt number never becomes the receipt number.
    EXPECT_TRUE(screen.model()->value(row, "MAKBUZNO").isNull());
}
