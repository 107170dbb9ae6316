/*
 * Checks the card search dialog on three cards that the fixture inserts before each test. Typed
 * text passes through setSearchText(), which refills the list, and chooseRow() turns a row of that
 * list into the SIRA that the caller reads from chosenSira().
 */
#include "data/tdm.h"
#include "personnel/tfrmkartarama.h"
#include "testdatabase.h"

#include <QLineEdit>

using testing_support::TempDatabase;

namespace {
// Column 1 holds the first name in this dialog's list. Rows keep their shown order, which some
// tests compare.
QStringList firstNames(const Tfrmkartarama& d)
{
    QStringList l;
    for (int r = 0; r < d.model()->rowCount(); ++r) l << d.model()->item(r, 1)->text();
    return l;
}
} // namespace

class TfrmkartaramaTest : public TempDatabase {
protected:
    void SetUp() override
    {
        // Has to come first: the inserts below need the database that the base class prepares.
        TempDatabase::SetUp();
        // Inserted in this order, ALİ, CEM and VELİ get SIRA 1, 2 and 3, while enrol order is CEM,
        // VELİ, ALİ. That way no test can mix up the two numbers unnoticed.
        const struct {
            int enrol;
            const char* first;
            const char* last;
            const char* status;
        } cards[] = {{3, "ALİ", "KAYA", "NORMAL"}, {1, "CEM", "KAYALI", "AYRILDI"}, {2, "VELİ", "TAN", "NORMAL"}};
        for (const auto& c : cards)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (?, ?, ?, ?, ?)",
                     {dm->nextRowNumber("KART", "SIRA"), c.enrol, QString::fromUtf8(c.first), QString::fromUtf8(c.last),
                      QString::fromUtf8(c.status)});
    }
};

TEST_F(TfrmkartaramaTest, LeftPersonIsListedOnlyUntilSomethingIsTyped)
{
    Tfrmkartarama d;
    EXPECT_EQ(firstNames(d), (QStringList{"CEM", QStringLiteral("VELİ"), QStringLiteral("ALİ")}));   // by enrol number
    d.setSearchText("KAYA");
    EXPECT_EQ(firstNames(d), (QStringList{QStringLiteral("ALİ")}));   // KAYALI has left
    // Emptying the text doesn't bring back the opening list: CEM, who has left, stays out.
    d.setSearchText("");
    EXPECT_EQ(firstNames(d), (QStringList{QStringLiteral("VELİ"), QStringLiteral("ALİ")}));
}

TEST_F(TfrmkartaramaTest, TypedTextIsSearchedInTurkishUpperCase)
{
    Tfrmkartarama d;
    d.setSearchText("veli");
    // The edit field itself changes to upper case, with i becoming İ. An English conversion would
    // give VELI, which is not the stored name.
    EXPECT_EQ(d.searchEdit()->text(), QStringLiteral("VELİ"));
    EXPECT_EQ(firstNames(d), (QStringList{QStringLiteral("VELİ")}));
}

TEST_F(TfrmkartaramaTest, DoubleClickChoosesTheCardAndNothingElseDoes)
{
    {
        Tfrmkartarama d;
        EXPECT_EQ(d.chosenSira(), 0);   // closed at once
    }
    {
        Tfrmkartarama d;
        d.setSearchText("YOK");
        d.chooseRow(0);                 // a double click in an empty list
        EXPECT_EQ(d.chosenSira(), 0);
    }
    Tfrmkartarama d;
    d.setSearchText("TAN");
    d.chooseRow(0);
    // Row 0 is VELİ, so the result is the card's SIRA 3, neither the row nor enrol number 2.
    EXPECT_EQ(d.chosenSira(), 3);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(TfrmkartaramaTest, NamesStoredInAnyCaseAreFoundTheTurkishWay)
{
    const struct {
        const char* first;
        const char* last;
    } cards[] = {{"Işıl", "Çelik"}, {"ibrahim", "Irmak"}, {"İsmail", "kaya"}};
    // These join the fixture's three cards; adding 10 keeps their enrol numbers clear of 1 to 3.
    for (const auto& c : cards)
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (?, ?, ?, ?, 'NORMAL')",
                 {dm->nextRowNumber("KART", "SIRA"), 10 + dm->nextRowNumber("KART", "SIRA"), QString::fromUtf8(c.first),
                  QString::fromUtf8(c.last)});
    // "KAYA" finds ALİ from the fixture and İsmail, stored as "kaya", but not CEM KAYALI, who has
    // left.
    struct Case {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"ışıl", {"Işıl"}},
        {"çelik", {"Işıl"}},
        {"İBRAHİM", {"ibrahim"}},
        {"ırmak", {"ibrahim"}},
        {"is", {"İsmail"}},     // İS: the dotted İ of İsmail, not the I of Işıl
        {"ıs", {}},
        {"KAYA", {"ALİ", "İsmail"}},
        {"irmak", {}},          // İRMAK is not IRMAK
    };
    for (const Case& c : cases) {
        Tfrmkartarama d;
        d.setSearchText(QString::fromUtf8(c.typed));
        QStringList found = firstNames(d);
        // Only the matches count here, so both lists are sorted and the expected names may stand
        // in any order.
        found.sort();
        QStringList expected = c.found;
        expected.sort();
        EXPECT_EQ(found, expected) << c.typed;
    }
}
