/*
 * Exercises the functions that write payments and debts, hand out receipt numbers and build a
 * student's debt list, against a live database reached through dm. The tests call a function and
 * then read the ODEME or BORC rows back with plain SQL, so the stored row is checked and not just
 * the return value. Where a commit matters, a second connection does the reading, because it
 * cannot see uncommitted rows. Row numbers come from a counter: takeNumbersUpTo moves it on where
 * a test wants 58 next, and the failing-plan test relies on it starting at 1.
 */
#include "accounts/debtlist.h"
#include "accounts/studentaccounts.h"
#include "accountsfixture.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace accounts;

namespace {

// The date must be written dd.MM.yyyy and the amount must parse, because the parsed value is
// dereferenced straight away. With 15.01.2024 and a count of 3, the instalments land on the 15th
// of January, February and March.
InstalmentPlan plan(const char* first, int count, const char* amount, const char* currency = "TL")
{
    InstalmentPlan p;
    p.dates = {QDate::fromString(QString::fromLatin1(first), "dd.MM.yyyy"), count, 1, 0};
    p.amount = *Money::parse(QString::fromUtf8(amount));
    p.currency = QString::fromUtf8(currency);
    p.typeCode = "AİDAT";
    p.kind = "Nakit";
    p.bankNo = "3";
    p.description = "Taksit";
    return p;
}

} // namespace

TEST_F(AccountsTest, ANewPaymentStartsAsCashInLiraWithoutPaymentDate)
{
    // Leaves the counter at 57, so the insert takes 58 and the query below can name that row.
    takeNumbersUpTo("ODEME", "SIRA", 57);
    const qint64 sira = insertNewPayment(12, dm->UserDisplayName, d("05.03.2025"));
    EXPECT_EQ(sira, 58);
    QSqlQuery q = dm->exec("SELECT DEKONTNO, ISLEMTUR, PARABIRIMI, TUR, ODEMETARIHI, ISLEMTAR, VADETAR, KULLANICI, KARTID "
                           "FROM ODEME WHERE SIRA = 58");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Nakit");
    EXPECT_EQ(q.value(1).toString(), "Nakit");
    EXPECT_EQ(q.value(2).toString(), "TL");
    EXPECT_EQ(q.value(3).toString(), "Alacak");
    // The payment date stays null until someone enters one, while the operation date and the due
    // date both take the date passed in.
    EXPECT_TRUE(q.value(4).isNull());
    EXPECT_EQ(q.value(5).toDate(), d("05.03.2025"));
    EXPECT_EQ(q.value(6).toDate(), d("05.03.2025"));
    EXPECT_EQ(q.value(7).toString(), "Ayten Kurt");
    EXPECT_EQ(q.value(8).toInt(), 12);
}

// The due date stays in the month of the operation date: 02.03.2025 gives 15.03.2025. The rate is
// stored as a whole number, so 2.75 becomes 3.
TEST_F(AccountsTest, ANewDebtIsDueOnTheFifteenthWithTheRoundedCompanyRate)
{
    const qint64 sira = insertNewDebt(12, "Ayten Kurt", d("02.03.2025"), companyInterestRate());
    QSqlQuery q = dm->exec("SELECT ISLEMTAR, VADETAR, TUR, ISLEMTUR, ORAN FROM BORC WHERE SIRA = ?", {sira});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDate(), d("02.03.2025"));
    EXPECT_EQ(q.value(1).toDate(), d("15.03.2025"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Borç"));
    EXPECT_EQ(q.value(3).toString(), "Nakit");
    EXPECT_EQ(q.value(4).toInt(), 3);   // 2,75
}

// TUTAR is price times rate for a foreign currency and the price alone for TL. So 100 $ at 30
// gives 3.000,00, 100 $ without a rate gives 0,00, and 100 TL ignores its rate of 30. The 1,005
// case guards against binary floating point: the nearest double lies just below 1.005 and would
// round to 1,00 instead of 1,01.
TEST_F(AccountsTest, AmountsStayExactInTheDatabase)
{
    const qint64 sira = insertNewPayment(12, "", d("05.03.2025"));
    struct Case {
        const char* price;
        const char* rate;
        const char* currency;
        const char* shown;
    } cases[] = {
        {"1234567,89", "", "TL", "1.234.567,89"},
        {"1,005", "", "TL", "1,01"},
        {"100", "30", "$", "3.000,00"},
        {"100", "", "$", "0,00"},
        {"100", "30", "TL", "100,00"},
    };
    for (const auto& c : cases) {
        // The same row serves all cases, so price, rate and currency are set together and nothing
        // carries over from the case before. An empty rate is bound as a typed null, not as zero.
        dm->exec("UPDATE ODEME SET FIYATI = ?, KUR = ?, PARABIRIMI = ? WHERE SIRA = ?",
                 {Money::parse(c.price)->toSql(),
                  *c.rate ? Money::parse(c.rate)->toSql() : QVariant(QMetaType(QMetaType::Double)), QString::fromUtf8(c.currency), sira});
        EXPECT_EQ(updateAmount(Ledger::Payments, sira).text().toStdString(), c.shown) << c.price << c.currency;
        // The returned amount and the stored one must agree, since a caller may show the first
        // while later reads use the second.
        EXPECT_EQ(Money::fromVariant(dm->scalar("SELECT TUTAR FROM ODEME WHERE SIRA = ?", {sira})).text().toStdString(), c.shown);
    }
}

TEST_F(AccountsTest, APlanWritesEveryInstalmentWithConsecutiveNumbersAndOneCommit)
{
    takeNumbersUpTo("ODEME", "SIRA", 57);
    EXPECT_EQ(writeInstalments(Ledger::Payments, 12, plan("15.01.2024", 3, "500"), companyInterestRate()), 3);
    // Committed: another connection sees the rows.
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("SELECT SIRA, ODEMETARIHI, ISLEMTAR, VADETAR, TUTAR, FIYATI, PARABIRIMI, TUR, DEKONTNO, ODEMETURU, BANKNO, "
                       "ORAN, ACIKLAMA FROM ODEME ORDER BY SIRA"))
        << q.lastError().text().toStdString();
    const char* dates[] = {"15.01.2024", "15.02.2024", "15.03.2024"};
    // Both price and amount are 500 in every row: a TL plan needs no rate, and the plan's amount
    // is per instalment, not a total to be split.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 58 + i);
        EXPECT_EQ(q.value(1).toDate(), d(dates[i]));
        EXPECT_EQ(q.value(2).toDate(), d(dates[i]));
        EXPECT_EQ(q.value(3).toDate(), d(dates[i]));
        EXPECT_EQ(Money::fromVariant(q.value(4)), Money::fromWhole(500));
        EXPECT_EQ(Money::fromVariant(q.value(5)), Money::fromWhole(500));
        EXPECT_EQ(q.value(6).toString(), "TL");
        EXPECT_EQ(q.value(7).toString(), "Alacak");
        EXPECT_EQ(q.value(8).toString(), "Nakit");
        EXPECT_EQ(q.value(9).toString(), QStringLiteral("AİDAT"));
        EXPECT_EQ(q.value(10).toString(), "3");
        EXPECT_EQ(q.value(11).toInt(), 3);
        EXPECT_EQ(q.value(12).toString(), "Taksit");
    }
    EXPECT_FALSE(q.next());
}

// Without a rate the price of 500 is kept but the amount counts as zero, so an unconverted dollar
// figure never enters a lira sum.
TEST_F(AccountsTest, AForeignCurrencyPlanHasNoAmountUntilARateIsTyped)
{
    writeInstalments(Ledger::Debts, 12, plan("15.01.2024", 3, "500", "$"), Money());
    QSqlQuery q = dm->exec("SELECT FIYATI, TUTAR, PARABIRIMI, TUR, ISLEMTUR FROM BORC ORDER BY SIRA");
    int rows = 0;
    while (q.next()) {
        ++rows;
        EXPECT_EQ(Money::fromVariant(q.value(0)), Money::fromWhole(500));
        EXPECT_TRUE(Money::fromVariant(q.value(1)).isZero());
        EXPECT_EQ(q.value(2).toString(), "$");
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("Borç"));
        EXPECT_EQ(q.value(4).toString(), "Nakit");
    }
    // Without this count an empty result would pass, as the checks in the loop would not run.
    EXPECT_EQ(rows, 3);
}

// The amount is repeated as it stands and no remainder is put on the last row: 3 times 333,33 is
// 999,99, not 1.000,00.
TEST_F(AccountsTest, ThreeInstalmentsOfOneThirdAddUpToCountTimesAmount)
{
    writeInstalments(Ledger::Payments, 12, plan("15.01.2024", 3, "333,33"), Money());
    EXPECT_EQ(Money::fromVariant(dm->scalar("SELECT SUM(TUTAR) FROM ODEME")).text(), QStringLiteral("999,99"));
}

// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.75 is no tie and gives
// 3. This differs from amounts, where 1,005 goes up to 1,01.
TEST_F(AccountsTest, RowsTakeTheCompanyRateRoundedHalfToEven)
{
    struct Case {
        const char* rate;
        int oran;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"2.75", 3}};
    for (const auto& c : cases) {
        dm->exec("UPDATE KOOPERATIF SET FAIZORANI = ? WHERE BLGLKODU = 1", {Money::parse(c.rate)->toSql()});
        dm->exec("DELETE FROM ODEME");
        // The rate is fetched after the UPDATE in each pass, so companyInterestRate has to return
        // the current value and not one remembered from an earlier pass.
        writeInstalments(Ledger::Payments, 12, plan("15.01.2024", 2, "10"), companyInterestRate());
        QSqlQuery q = dm->exec("SELECT ORAN FROM ODEME");
        int rows = 0;
        while (q.next()) {
            ++rows;
            EXPECT_EQ(q.value(0).toInt(), c.oran) << c.rate;
        }
        EXPECT_EQ(rows, 2);
    }
}

TEST_F(AccountsTest, APlanThatFailsAtItsThirdRowLeavesNoRow)
{
    // The third instalment's row is refused by the database.
    dm->exec("CREATE EXCEPTION TEST_REFUSED 'refused'");
    dm->commit();
    // Numbering starts at 1 here, so SIRA 3 is the third of five instalments and two rows have
    // already gone in when the trigger refuses.
    dm->exec("CREATE TRIGGER TEST_THIRD FOR ODEME BEFORE INSERT AS BEGIN IF (NEW.SIRA = 3) THEN EXCEPTION TEST_REFUSED; END");
    dm->commit();
    EXPECT_THROW(writeInstalments(Ledger::Payments, 12, plan("15.01.2024", 5, "500"), Money()), DbError);
    // Committing after the failure would make permanent whatever was still pending, so a count of
    // 0 shows that writeInstalments undid its first two rows itself.
    dm->commit();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ODEME").toInt(), 0);
}

TEST_F(AccountsTest, ACountOfZeroWritesNothing)
{
    EXPECT_EQ(writeInstalments(Ledger::Payments, 12, plan("15.01.2024", 0, "500"), Money()), 0);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ODEME").toInt(), 0);
}

TEST_F(AccountsTest, ReceiptNumbersFollowTheLargestAndNeverRepeatAcrossSeats)
{
    EXPECT_EQ(nextReceiptNumber(), 1);
    const qint64 a = insertNewPayment(12, "", d("05.03.2025"));
    const qint64 b = insertNewPayment(12, "", d("05.03.2025"));
    // A typed number that is free is taken; the next one comes after it.
    ASSERT_FALSE(receiptNumberInUse(41, a));
    setReceiptNumber(a, 41);
    // The second argument is the row being edited, which is left out of the search. Number 41 is
    // therefore taken for b but not for a, its holder.
    EXPECT_TRUE(receiptNumberInUse(41, b));
    EXPECT_FALSE(receiptNumberInUse(41, a));
    const qint64 mine = nextReceiptNumber();
    EXPECT_EQ(mine, 42);
    // Another seat asking before this one committed gets a different number.
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    // GEN_ID with a step of 1 advances the Firebird generator and returns the new value.
    // Generators work outside transactions, so two seats get different numbers without waiting for
    // each other's commit.
    ASSERT_TRUE(q.exec("SELECT GEN_ID(" + database::rowNumberSequenceName("ODEME", "MAKBUZNO") + ", 1) FROM RDB$DATABASE"));
    ASSERT_TRUE(q.next());
    EXPECT_NE(q.value(0).toLongLong(), mine);
    EXPECT_NE(nextReceiptNumber(), q.value(0).toLongLong());
}

TEST_F(AccountsTest, AReceiptNumberIsUniqueInTheTable)
{
    const qint64 a = insertNewPayment(12, "", d("05.03.2025"));
    const qint64 b = insertNewPayment(12, "", d("05.03.2025"));
    setReceiptNumber(a, 7);
    // The clash comes back as a DbError even though receiptNumberInUse was not asked first.
    EXPECT_THROW(setReceiptNumber(b, 7), DbError);
}

// BAG holds the SIRA of the payment a cheque, note or bank row belongs to. All three payments are
// of student 12, so c shows that the link goes by BAG and not by student.
TEST_F(AccountsTest, APaymentWithABankChequeOrNoteRowHasInstruments)
{
    const qint64 a = insertNewPayment(12, "", d("05.03.2025"));
    const qint64 b = insertNewPayment(12, "", d("05.03.2025"));
    const qint64 c = insertNewPayment(12, "", d("05.03.2025"));
    dm->exec("INSERT INTO CEKSENET (SIRA, KARTID, BAG, ISLEMAD) VALUES (1, 12, ?, 'Çek İşlemi')", {a});
    dm->exec("INSERT INTO BANKAHAREKET (SIRA, KARTID, BAG) VALUES (1, 12, ?)", {b});
    EXPECT_TRUE(paymentHasInstruments(a));
    EXPECT_TRUE(paymentHasInstruments(b));
    EXPECT_FALSE(paymentHasInstruments(c));
}

TEST_F(AccountsTest, TheDebtListShowsEveryDebtAndTheirSum)
{
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (1, '1', 'Yurt Ücreti')");
    dm->exec("INSERT INTO BORC (SIRA, KARTID, ISLEMTAR, TUR, TUTAR, PARABIRIMI, ODEMETURU) VALUES (1, 12, ?, 'Borç', 500, 'TL', NULL)",
             {d("01.02.2025")});
    dm->exec("INSERT INTO BORC (SIRA, KARTID, ISLEMTAR, TUR, TUTAR, PARABIRIMI, ODEMETURU) VALUES (2, 12, ?, 'Borç', 300, 'TL', '1')",
             {d("01.03.2025")});
    dm->exec("INSERT INTO BORC (SIRA, KARTID, ISLEMTAR, TUR, TUTAR, PARABIRIMI) VALUES (3, 12, ?, 'Borç', 200, 'TL')", {d("01.04.2025")});
    // A debt of another student: were it included, the total would be 1.999,00 and not 1.000,00.
    dm->exec("INSERT INTO BORC (SIRA, KARTID, ISLEMTAR, TUR, TUTAR, PARABIRIMI) VALUES (4, 13, ?, 'Borç', 999, 'TL')", {d("01.04.2025")});
    const report::ReportDocument doc = debtListDocument(12);
    ASSERT_EQ(doc.rowCount(), 3);
    EXPECT_EQ(doc.cellText(0, 1, 4), QStringLiteral("Yurt Ücreti"));
    // The first debt has no type. It must still be listed, with an empty type name, or the list
    // would lose 500,00 from its sum.
    EXPECT_EQ(doc.cellText(0, 0, 4), QString());
    EXPECT_EQ(doc.cellText(0, 0, 5), QStringLiteral("500,00"));
    EXPECT_EQ(doc.totalText(doc.layout.summary.totals[0], -1), QStringLiteral("1.000,00"));
    EXPECT_EQ(doc.titleLines, QStringList{QStringLiteral("BORÇ LİSTESİ")});
    EXPECT_EQ(doc.headerValues.value("ADSOYAD"), QStringLiteral("AYŞE KAYA"));
    EXPECT_EQ(doc.headerValues.value("TURTIPI"), QStringLiteral("LİSE / YATILI"));
    // The footer names the company, not its ADI_SOYADI.
    EXPECT_EQ(doc.headerValues.value("FIRMA"), QStringLiteral("VELMORA KOLEJİ"));
}
