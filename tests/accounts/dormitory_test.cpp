/*
 * Checks vacant rooms and beds, the bed and room editors, the chart of accounts and the payment
 * types against a test database. Tests insert rows by SQL or fill in a screen's controls, run the
 * command and read the tables back. The vacancy tests place card 12 in a room or bed with an
 * UPDATE and then look at what is left. The payment type test depends on the chart, so it rebuilds
 * that first.
 */
#include "accounts/accountrules.h"
#include "accounts/chartofaccounts.h"
#include "accounts/tfrmbosyatak.h"
#include "accounts/tfrmodatanim.h"
#include "accounts/tfrmturtanim.h"
#include "accounts/tfrmyatak.h"
#include "accounts/vacancy.h"
#include "accountsfixture.h"
#include "forms/recordkit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>

using namespace accounts;
using testing_support::messages;

namespace {

// Joins the two columns with a comma when b is given, as in B,2, so that one comparison covers
// content, number of rows and order.
QStringList names(const std::vector<QSqlRecord>& rows, const char* a, const char* b = nullptr)
{
    QStringList l;
    for (const QSqlRecord& r : rows)
        l << (b ? r.value(a).toString() + "," + r.value(b).toString() : r.value(a).toString());
    return l;
}

void bed(int sira, const char* room, const char* name)
{
    dm->exec("INSERT INTO YATAKTANIM (SIRA, ODAADI, YATAKADI) VALUES (?, ?, ?)", {sira, room, name});
}

} // namespace

class DormitoryTest : public AccountsTest {};

TEST_F(DormitoryTest, BedsAreMatchedInTheirRoom)
{
    bed(1, "A", "1");
    bed(2, "B", "1");
    bed(3, "B", "2");
    // A card in bed "1" with no room takes every bed of that name.
    dm->exec("UPDATE KART SET YATAK = '1' WHERE SIRA = 12");
    addCard(13, "ALİ", "UZUN");   // neither room nor bed: occupies nothing
    // Card 12 rules out both A,1 and B,1, and card 13 rules out nothing, which leaves B,2.
    EXPECT_EQ(names(vacantBeds(), "ODAADI", "YATAKADI"), QStringList{"B,2"});
    const auto doc = vacantBedsDocument(vacantBeds());
    EXPECT_EQ(doc.totalText(doc.layout.summary.totals[0], -1), QStringLiteral("1 Adet Boş Yatak Var"));
    // In room "A" it takes only that room's bed "1".
    dm->exec("UPDATE KART SET ODA = 'A' WHERE SIRA = 12");
    EXPECT_EQ(names(vacantBeds(), "ODAADI", "YATAKADI"), QStringList({"B,1", "B,2"}));
    // The search text cuts the two vacant beds B,1 and B,2 down to B,2.
    EXPECT_EQ(names(vacantBeds("2"), "ODAADI", "YATAKADI"), QStringList{"B,2"});
}

TEST_F(DormitoryTest, RoomsOfNoCardAreVacantAndACardWithoutRoomEmptiesNothing)
{
    for (int i : {101, 102, 203}) dm->exec("INSERT INTO ODATANIM (SIRA, ODAADI) VALUES (?, ?)", {i, QString::number(i)});
    dm->exec("UPDATE KART SET ODA = '101' WHERE SIRA = 12");
    // This card has no ODA value. In SQL a NOT IN over a list that holds a null matches no row, so
    // a vacancy query built that way would report no free room at all once such a card exists.
    addCard(13, "ALİ", "UZUN");
    EXPECT_EQ(names(vacantRooms(), "ODAADI"), QStringList({"102", "203"}));
    // The search text may be part of the name: 3 finds 203 and drops 102.
    EXPECT_EQ(names(vacantRooms("3"), "ODAADI"), QStringList{"203"});
    const auto doc = vacantRoomsDocument(vacantRooms());
    EXPECT_EQ(doc.totalText(doc.layout.summary.totals[0], -1), QStringLiteral("2 Adet Boş Oda Var"));
}

TEST_F(DormitoryTest, TheBedListAppliesItsSearchWhenTheBoxLosesTheFocus)
{
    bed(1, "A", "1");
    bed(2, "B", "2");
    Tfrmbosyatak screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Boş Yataklar"));
    EXPECT_EQ(screen.list()->rowCountAll(), 2);
    screen.searchBox()->setText("2");
    EXPECT_EQ(screen.list()->rowCountAll(), 2);   // not at each keystroke
    // Called directly in place of a real change of focus. Until it runs, the list goes on showing
    // both beds whatever the box contains.
    screen.applySearch();
    EXPECT_EQ(screen.list()->rowCountAll(), 1);
}

TEST_F(DormitoryTest, ABedAmountAddsVatAndTakesTheDiscount)
{
    // VAT and discount are both percentages of the bare price: 1000 + 180 - 100 = 1080. Taking the
    // discount from the price with VAT would give 1180 - 118 = 1062 instead.
    EXPECT_EQ(bedAmount(Money::fromWhole(1000), Money::fromWhole(18), Money::fromWhole(10)), Money::fromWhole(1080));
    EXPECT_EQ(bedAmount(Money(), Money::fromWhole(18), Money::fromWhole(10)), Money());
    // Four decimals are kept: 99,99 plus 8 percent, 7,9992, is 107,9892 and is not rounded to
    // 107,99.
    EXPECT_EQ(bedAmount(*Money::parse("99,99"), Money::fromWhole(8), Money()), *Money::parse("107,9892"));
}

TEST_F(DormitoryTest, TheBedEditorSavesTheAmountAndAPriceOfZeroGivesZero)
{
    dm->exec("INSERT INTO ODATANIM (SIRA, ODAADI) VALUES (1, '101')");
    Tfrmyatak screen;
    // With no bed stored yet, the editor opens on a new record, so the fields can be filled at
    // once.
    ASSERT_TRUE(screen.records().isInserting());
    EXPECT_EQ(qobject_cast<QComboBox*>(screen.records().fields().control("BIRIMI"))->currentText(), "TL");
    screen.roomBox()->setCurrentText("101");
    screen.nameEdit()->setText("1");
    screen.field("FIYATI")->setText("1000");
    screen.field("KDV")->setText("18");
    screen.field("ISKONTO")->setText("10");
    screen.kaydet();
    EXPECT_TRUE(messages().contains(QStringLiteral("Yatak Bilgileri Kayıt Edildi")));
    EXPECT_EQ(Money::fromVariant(dm->scalar("SELECT TUTAR FROM YATAKTANIM")), Money::fromWhole(1080));
    // Saving again with a price of zero must overwrite the stored 1080 with zero, not keep the old
    // amount.
    screen.field("FIYATI")->setText("0");
    screen.kaydet();
    EXPECT_EQ(Money::fromVariant(dm->scalar("SELECT TUTAR FROM YATAKTANIM")), Money());
    EXPECT_EQ(dm->scalar("SELECT ODAADI FROM YATAKTANIM").toString(), "101");
}

TEST_F(DormitoryTest, TheRoomEditorCommitsItsSave)
{
    Tfrmodatanim screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Kat Sınıf Tanım  "));
    // In an empty table the new room gets key 1, and the screen knows it before anything is saved.
    EXPECT_EQ(screen.records().currentKey().toInt(), 1);
    screen.nameEdit()->setText("101");
    screen.kaydet();
    EXPECT_TRUE(messages().contains(QStringLiteral("Kat Sınıf Bilgileri Kayıt Edildi")));
    // A second connection sees committed rows only, so finding the room here proves that kaydet
    // committed. Reading through dm would also find a row that was still pending.
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("SELECT ODAADI FROM ODATANIM"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "101");
}

TEST_F(DormitoryTest, TheChartIsRebuiltWholeAndTwiceGivesTheSameRows)
{
    EXPECT_EQ(builtInChart().size(), 547u);
    EXPECT_EQ(rebuildChart(), 547);
    // The second run has to replace the rows; appending them would leave 1094 in the table.
    EXPECT_EQ(rebuildChart(), 547);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM HESAPTANIM").toInt(), 547);
    // SIRA is the place of an account in the chart. Checking names at the start, the middle and
    // the very end shows a row that was lost or shifted, which the count alone might not.
    struct Case {
        int sira;
        const char* code;
        const char* name;
    } cases[] = {
        {1, "1", "DÖNEN VARLIKLAR"},           {2, "10", "HAZIR DEĞERLER"}, {3, "100", "KASA"},
        {5, "101.01", "PORTFÖYDEKİ ÇEKLER"},    {10, "102.01.0001", "TİCARİ MEVDUAT HESAPLARI"},
        {274, "361.01.0001", "SSK İŞÇİ PAYI"}, {275, "361.01.0002", "SSK İŞVEREN PAYI"},
        {546, "8", "SERBEST"},                 {547, "9", "NAZIM HESAPLAR"},
    };
    for (const auto& c : cases) {
        QSqlQuery q = dm->exec("SELECT HESAPKODU, HESAPADI FROM HESAPTANIM WHERE SIRA = ?", {c.sira});
        ASSERT_TRUE(q.next()) << c.sira;
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(c.code));
        EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(c.name)) << c.code;
    }
}

TEST_F(DormitoryTest, AChartRebuildThatFailsKeepsTheOldChart)
{
    rebuildChart();
    // Marks the old chart. Both charts have 547 rows, so only this changed name tells whether the
    // old one survived.
    dm->exec("UPDATE HESAPTANIM SET HESAPADI = 'ESKİ' WHERE SIRA = 1");
    // Committed on its own so that the exception exists when the trigger below refers to it.
    dm->exec("CREATE EXCEPTION TEST_CHART 'refused'");
    dm->commit();
    // Refuses row 300 alone, which makes the rebuild fail among its inserts and not before it has
    // begun.
    dm->exec("CREATE TRIGGER TEST_CHART_300 FOR HESAPTANIM BEFORE INSERT AS BEGIN IF (NEW.SIRA = 300) THEN EXCEPTION TEST_CHART; END");
    dm->commit();
    EXPECT_THROW(rebuildChart(), DbError);
    // A commit here would make half-finished work permanent, so the checks below pass only if
    // rebuildChart had already undone its own changes.
    dm->commit();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM HESAPTANIM").toInt(), 547);
    EXPECT_EQ(dm->scalar("SELECT HESAPADI FROM HESAPTANIM WHERE SIRA = 1").toString(), QStringLiteral("ESKİ"));
}

TEST_F(DormitoryTest, ThePaymentTypeTakesItsAccountFromTheChart)
{
    // The account chosen below by its code 100 gets its name KASA from this chart, so the rows
    // must exist first.
    rebuildChart();
    Tfrmturtanim screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Ödeme Tür Tanımları"));
    ASSERT_TRUE(screen.records().isInserting());
    EXPECT_EQ(screen.records().currentKey().toInt(), 1);
    qobject_cast<QLineEdit*>(screen.records().fields().control("TURAD"))->setText(QStringLiteral("AİDAT"));
    screen.nameEdit()->setText("Aidat");
    screen.chooseAccount("100");
    screen.kaydet();
    QSqlQuery q = dm->exec("SELECT TURAD, ACIKLAMA, HESAPKODU, HESAPADI FROM TURTANIM");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("AİDAT"));
    EXPECT_EQ(q.value(2).toString(), "100");
    EXPECT_EQ(q.value(3).toString(), "KASA");
}

TEST_F(DormitoryTest, ThePaymentTypeEditorsNavigatorIsWrittenWithItsTurkishCapitals)
{
    Tfrmturtanim screen;
    QStringList captions;
    // The actions are found by their object names, nav0 to nav3. A missing one is skipped and
    // shows up as a shorter list in the comparison.
    for (int i = 0; i < 4; ++i)
        if (auto* a = screen.findChild<QAction*>(QStringLiteral("nav%1").arg(i))) captions << a->text();
    EXPECT_EQ(captions, QStringList({QStringLiteral("İlk"), QStringLiteral("Önce"), QStringLiteral("Sonra"), QStringLiteral("Son")}));
}
