/*
 * Checks receipts, the receipt screen, accrual totals and debt notes. The usual path starts with a
 * ReceiptFilter, which receiptQuery turns into a condition, its parameters and an order;
 * receiptRows runs these, and a document function lays the rows out. Tests then read the printed
 * values by their position in a record. Payments, accruals and debts are inserted by SQL, for card
 * 12 or for cards added beside it. The last test holds lists and name ranges to one letter order.
 */
#include "accounts/receipts.h"
#include "accounts/tfrmrapormakbuz.h"
#include "accountsfixture.h"

#include <QComboBox>

using namespace accounts;

namespace {

// Price and TUTAR get the same amount, and both date columns the same day, so these payments need
// no conversion. An empty type is stored as null, not as empty text. The receipt number is 100 +
// sira, which makes it 101 for payment 1.
void payment(int sira, int card, const char* type, const char* amount, const char* paid)
{
    dm->exec("INSERT INTO ODEME (SIRA, KARTID, ODEMETURU, FIYATI, TUTAR, PARABIRIMI, ODEMETARIHI, ISLEMTAR, MAKBUZNO, TUR) "
             "VALUES (?, ?, ?, ?, ?, 'TL', ?, ?, ?, 'Alacak')",
             {sira, card, *type ? QVariant(QString::fromUtf8(type)) : QVariant(QMetaType(QMetaType::QString)),
              Money::parse(amount)->toSql(), Money::parse(amount)->toSql(), QDate::fromString(paid, "dd.MM.yyyy"),
              QDate::fromString(paid, "dd.MM.yyyy"), 100 + sira});
}

// Positions in a record's list of values. The texts of a layout refer to their fields by the same
// numbers.
constexpr int kMonthField = 15;
constexpr int kTypeField = 2;

} // namespace

class ReceiptsTest : public AccountsTest {};

TEST_F(ReceiptsTest, EveryDirectReceiptCarriesTheMonthOfThePaymentAndTheTypeByItsCode)
{
    // A decoy: its code 3 equals the SIRA of the AİDAT row below. A lookup that confused row
    // numbers with codes would print this description.
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (1, '3', 'Yanlış')");
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (3, 'AİDAT', 'Aidat Ödemesi')");
    payment(1, 12, "AİDAT", "1500,50", "05.03.2025");
    const auto rows = receiptRows("O.SIRA = ?", {1}, "O.ODEMETARIHI");
    ASSERT_EQ(rows.size(), 1u);
    for (ReceiptLayout layout : {ReceiptLayout::Collection, ReceiptLayout::ThreeToAPage, ReceiptLayout::Special, ReceiptLayout::TypeTitled,
                                 ReceiptLayout::English, ReceiptLayout::EnglishNumber}) {
        const auto doc = receiptDocument(layout, rows);
        ASSERT_EQ(doc.records().size(), 1u);
        EXPECT_EQ(doc.records()[0].values[kMonthField].toString(), QStringLiteral("Mart Ayı")) << int(layout);
        EXPECT_EQ(doc.records()[0].values[kTypeField].toString(), QStringLiteral("Aidat Ödemesi"));
        // The month field is drawn on the page.
        bool drawn = false;
        // A value can be in the record and still not be printed, so the layout is searched for a
        // text that uses the field.
        for (const auto& t : doc.layout.record.texts) drawn = drawn || t.field == kMonthField;
        EXPECT_TRUE(drawn);
    }
    const auto collection = receiptDocument(ReceiptLayout::Collection, rows);
    EXPECT_EQ(collection.records()[0].values[1].toString(), QStringLiteral("TAHSİLAT MAKBUZU"));
    EXPECT_TRUE(collection.records()[0].values[13].toString().contains(QStringLiteral("Yukarda Yazılı 1.500,50 TL , Aidat Ödemesi")));
    EXPECT_EQ(receiptDocument(ReceiptLayout::TypeTitled, rows).records()[0].values[1].toString(), QStringLiteral("Aidat Ödemesi MAKBUZU"));
    EXPECT_EQ(receiptDocument(ReceiptLayout::ThreeToAPage, rows).layout.record.copies, 3);
    // The payment's date, not the print date.
    EXPECT_EQ(receiptDocument(ReceiptLayout::EnglishNumber, rows).records()[0].values[10].toString(), "05.03.2025");
}

TEST_F(ReceiptsTest, TheCollectorIsTheLoginOrElseTheDisplayName)
{
    dm->UserLogin = "ayten";
    EXPECT_EQ(collectorName(), "ayten");
    dm->UserLogin.clear();
    EXPECT_EQ(collectorName(), "Ayten Kurt");
}

TEST_F(ReceiptsTest, ThePerStudentReceiptKeepsUntypedPaymentsInItsSum)
{
    addCard(13, "ALİ", "UZUN");
    dm->exec("INSERT INTO TURTANIM (SIRA, TURAD, ACIKLAMA) VALUES (1, 'AİDAT', 'Aidat')");
    payment(1, 12, "AİDAT", "100", "05.03.2025");
    // With a null type this payment matches no row in TURTANIM. An inner join would drop it, and
    // the sum for card 12 would be 100,00 instead of 150,25.
    payment(2, 12, "", "50,25", "06.03.2025");
    payment(3, 13, "AİDAT", "70", "05.03.2025");
    ReceiptFilter f;
    const auto q = receiptQuery(f, true);
    const auto doc = studentReceiptDocument(receiptRows(q.where, q.params, q.order));
    // One group for each student: two payments under card 12 and one under card 13.
    ASSERT_EQ(doc.groups().size(), 2u);
    EXPECT_EQ(doc.groups()[0].rows.size(), 2u);
    EXPECT_EQ(doc.totalText(doc.layout.group.totals[0], 0), QStringLiteral("Yukarda Yazılı 150,25 TL borcuma mahsuben ödedim."));
}

TEST_F(ReceiptsTest, TheReceiptScreenFromAPaymentListsThatStudentOnly)
{
    addCard(13, "ALİ", "UZUN");
    payment(1, 12, "", "100", "05.03.2025");
    payment(2, 13, "", "70", "05.03.2025");
    // Set before the screen is built, because the first list it shows is already limited to card
    // 12.
    dm->ListKind = 3;
    dm->ReceiptCardId = 12;
    Tfrmrapormakbuz screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Makbuz Basımı"));
    EXPECT_EQ(screen.document().rowCount(), 1);
    // Clearing one end of the card range lifts the limit, so the payment of card 13 joins the
    // list.
    screen.box("card1")->setCurrentText("");
    EXPECT_EQ(screen.document().rowCount(), 2);
    // A filter needs both ends.
    ReceiptFilter f;
    f.nameFrom = "A";
    EXPECT_TRUE(receiptQuery(f, false).where.isEmpty());
    f.nameTo = "AZ";
    EXPECT_EQ(receiptQuery(f, false).where, "K.ADI BETWEEN ? AND ?");
}

TEST_F(ReceiptsTest, AccrualsSumPerCurrencyAndLeaveOutDebts)
{
    auto add = [](const char* name, const char* amount, const char* currency, const char* kind) {
        dm->exec("INSERT INTO TAHAKKUK (KARTID, ISLEMTUR, ISLEMTARIHI, TUTAR, PARABIRIMI, ODEMEAD) VALUES (12, ?, ?, ?, ?, ?)",
                 {QString::fromUtf8(kind), QDate(2025, 3, 1), Money::parse(amount)->toSql(), QString::fromUtf8(currency),
                  QString::fromUtf8(name)});
    };
    add("Kira", "30", "$", "Alacak");
    add("Aidat", "100", "$", "Alacak");
    add("Yemek", "50", "€", "Alacak");
    add("Eski", "999", "$", "Borç");
    const AccrualSummary s = accrualSummary(accrualLines(12, {}, {}));
    QStringList names;
    for (const auto& l : s.lines) names << l.name;
    EXPECT_EQ(names, QStringList({"Aidat", "Kira", "Yemek"}));
    // 30 + 100 + 50; the Borç row of 999 is left out. The figures are added as they stand, without
    // converting dollars or euros.
    EXPECT_EQ(s.total.text(), "180,00");
    ASSERT_EQ(s.currencyTotals.size(), 3u);
    EXPECT_EQ(s.currencyTotals[0], std::make_pair(QStringLiteral("$"), QStringLiteral("130,00")));
    // The places of $, YTL and € are fixed. A currency without accruals keeps its place with an
    // empty text, not with 0,00.
    EXPECT_EQ(s.currencyTotals[1], std::make_pair(QStringLiteral("YTL"), QString()));
    EXPECT_EQ(s.currencyTotals[2], std::make_pair(QStringLiteral("€"), QStringLiteral("50,00")));
    // Other currencies present get a total of their own.
    add("Kitap", "20", "GBP", "Alacak");
    const AccrualSummary t = accrualSummary(accrualLines(12, {}, {}));
    ASSERT_EQ(t.currencyTotals.size(), 4u);
    // GBP comes after the three fixed places, so their positions do not move.
    EXPECT_EQ(t.currencyTotals[3], std::make_pair(QStringLiteral("GBP"), QStringLiteral("20,00")));
    EXPECT_EQ(accrualDocument(12, t).records().size(), 1u);
}

TEST_F(ReceiptsTest, NotesOfDebtsPutLiraAndKurusApart)
{
    dm->exec("INSERT INTO BORC (SIRA, KARTID, ISLEMTAR, TUTAR) VALUES (1, 12, ?, 1500.5)", {QDate(2025, 4, 15)});
    dm->exec("INSERT INTO BORC (SIRA, KARTID, ISLEMTAR, TUTAR) VALUES (2, 12, ?, 200)", {QDate(2025, 5, 15)});
    const auto all = debtNotesDocument(12, {}, {});
    ASSERT_EQ(all.records().size(), 2u);
    EXPECT_EQ(all.records()[0].values[1].toString(), "1.500");
    // The kuruş always fill two digits: 1500.5 gives 50, not 5.
    EXPECT_EQ(all.records()[0].values[2].toString(), "50");
    // Only the debt of 15 May lies in this range. The empty dates in the first call set no limit,
    // so both debts were printed there.
    EXPECT_EQ(debtNotesDocument(12, QDate(2025, 5, 1), QDate(2025, 5, 31)).records().size(), 1u);
}

TEST_F(ReceiptsTest, NameRangesListsAndAccrualsFollowTheTurkishAlphabet)
{
    // Card 12 is AYŞE; the others are added out of order.
    const char* names[] = {"İBRAHİM", "DENİZ", "ÇETİN", "IŞIK", "CAN", "ÖZLEM", "OSMAN"};
    int sira = 20;
    for (const char* n : names) {
        addCard(sira, QString::fromUtf8(n), "A");
        // The same number serves as card and payment, so every added student has exactly one
        // payment and appears once in a result.
        payment(sira, sira, "", "10", "05.03.2025");
        ++sira;
    }
    dm->ListKind = 1;
    Tfrmrapormakbuz screen;
    QStringList listed;
    for (int i = 1; i < screen.box("name1")->count(); ++i) listed << screen.box("name1")->itemText(i);
    EXPECT_EQ(listed, (QStringList{"AYŞE", "CAN", "ÇETİN", "DENİZ", "IŞIK", "İBRAHİM", "OSMAN", "ÖZLEM"}));

    // Names are compared as whole texts. DENİZ sorts after the single letter D, so the range C to
    // D leaves it out and C to DZ takes it in. Ç to Ç finds nobody for the same reason: ÇETİN lies
    // beyond its upper end.
    struct Case {
        const char* from;
        const char* to;
        QStringList students;
    } cases[] = {
        {"C", "D", {"CAN", "ÇETİN"}},
        {"C", "DZ", {"CAN", "ÇETİN", "DENİZ"}},
        {"I", "İZ", {"IŞIK", "İBRAHİM"}},
        {"O", "ÖZZ", {"OSMAN", "ÖZLEM"}},
        {"Ç", "Ç", {}},
    };
    for (const Case& c : cases) {
        ReceiptFilter f;
        f.nameFrom = QString::fromUtf8(c.from);
        f.nameTo = QString::fromUtf8(c.to);
        const auto q = receiptQuery(f, false);
        QStringList students;
        // Sorted by name here instead of by q.order, so that the comparison checks the order of
        // the students as well as the range.
        for (const ReceiptRow& r : receiptRows(q.where, q.params, "K.ADI")) students << r.value("ADI").toString();
        EXPECT_EQ(students, c.students) << c.from << " - " << c.to;
    }

    for (const char* item : {"Yemek", "Çamaşır", "Aidat", "Ödev", "İlaç", "Işık"})
        dm->exec("INSERT INTO TAHAKKUK (KARTID, ISLEMTUR, ISLEMTARIHI, TUTAR, PARABIRIMI, ODEMEAD) VALUES (12, 'Alacak', ?, 1, '$', ?)",
                 {QDate(2025, 3, 1), QString::fromUtf8(item)});
    QStringList accruals;
    // The items were inserted unsorted and must come back in the same letter order as the
    // students: Çamaşır right after Aidat, and Işık before İlaç.
    for (const auto& l : accrualSummary(accrualLines(12, {}, {})).lines) accruals << l.name;
    EXPECT_EQ(accruals, (QStringList{"Aidat", "Çamaşır", "Işık", "İlaç", "Ödev", "Yemek"}));
}
