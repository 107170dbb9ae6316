/*
 * Runs the personnel list screen against a small card table and checks the report document it
 * hands to its preview. Each test sets the list kind, fills in the filter fields, starts the
 * report and reads groups, rows, titles and summary from the captured document. The preview
 * callback is replaced, so no window opens, and a refused run leaves no document at all. The last
 * test replaces the cards with Turkish names to check ranges, sorting and grouping by that
 * alphabet.
 */
#include "personnel/personnellists.h"
#include "personnel/tfrmraporfihrist.h"
#include "forms/recordkit.h"
#include "reports/reportrenderer.h"

#include "testdatabase.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {

// Four cards whose SIRA, card number and name orders all differ, so a wrong sort shows up. Among
// the active persons, card number order is Ali, Ece, Can and name order is Ali, Can, Ece. Nur has
// left and must be missing unless the status filter lets her in.
class PersonnelLists : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        card(1, 3, "Can", "B", "NORMAL", QDate(2020, 5, 1));
        card(2, 1, "Ali", "B", "NORMAL", QDate(2021, 5, 1));
        card(3, 2, "Ece", "A", "NORMAL", QDate(2022, 5, 1));
        card(4, 4, "Nur", "A", "AYRILDI", QDate(2023, 5, 1));
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, 'VELMORA GIDA A.Ş.')");
        dm->commit();
        dm->IBkoop.open();
    }
    // Inserts one card. Surname and wage are the same for everyone, so a test can expect the wage
    // of any row without knowing which card comes first. Columns not named here stay unset and
    // print as empty cells.
    void card(int sira, int enrol, const char* name, const char* kurum, const char* status, const QDate& start)
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, BASTAR, AYLIKUCRET) "
                 "VALUES (?, ?, ?, ?, 'Er', ?, ?, ?, 30000)",
                 {sira, enrol, 500 + enrol, QString::fromUtf8(name), QString::fromLatin1(status), QString::fromLatin1(kurum), start});
    }
    // Runs "Rapor Al" of a kind with the screen prepared by setup; the shown list or nothing.
    std::optional<report::ReportDocument> run(int kind, const std::function<void(Tfrmraporfihrist&)>& setup = {})
    {
        // Set before the screen is constructed, so the kind is in place for the constructor as
        // well as for the run.
        dm->ListKind = kind;
        Tfrmraporfihrist screen;
        if (setup) setup(screen);
        std::optional<report::ReportDocument> shown;
        // Captures the document in place of a preview window. If runReport() gives up before the
        // preview, shown stays empty and the caller sees a missing optional.
        screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
        screen.runReport();
        // A dialog's result is Rejected until it is accepted, so closed is false when the screen
        // stays open.
        closed = screen.result() == QDialog::Accepted;
        return shown;
    }
    // Card numbers of one group in printed order, taken from column 1; column 0 is the running
    // number. The group must exist, so a list without rows has to be ruled out before calling
    // this.
    static QStringList cardsOf(const report::ReportDocument& d, int group = 0)
    {
        QStringList out;
        for (size_t r = 0; r < d.groups()[size_t(group)].rows.size(); ++r) out << d.cellText(group, int(r), 1);
        return out;
    }
    bool closed = false;
};

} // namespace

TEST_F(PersonnelLists, GroupedListKeepsItsGroupOrderWhateverTheSortChoice)
{
    // By name alone the order would be Ali (B), Can (B), Ece (A). The expected document still
    // starts with group A, so the institution is sorted before the chosen key.
    const auto d = run(7, [](Tfrmraporfihrist& s) { s.sortBox()->setCurrentText("Adi Soyadina Göre Sirala"); });
    ASSERT_TRUE(d);
    EXPECT_TRUE(closed);
    EXPECT_EQ(d->titleLines, QStringList{"Kurum Personel Listesi"});
    EXPECT_EQ(d->companyTitle, "VELMORA GIDA A.Ş.");
    ASSERT_EQ(d->groups().size(), 2u);
    EXPECT_EQ(d->groupFieldText(0, 0), "Kurum Adı : A");
    EXPECT_EQ(cardsOf(*d, 0), QStringList{"2"});
    EXPECT_EQ(d->groupFieldText(1, 0), "Kurum Adı : B");
    EXPECT_EQ(cardsOf(*d, 1), (QStringList{"1", "3"}));
    EXPECT_EQ(d->cellText(0, 0, 0), "1");
    // Group A holds one row, so the second row of group B is number 1 + 2 = 3.
    EXPECT_EQ(d->cellText(1, 1, 0), "3") << "row numbers run over the whole list";
    EXPECT_EQ(d->summaryLines, QStringList{"3 Adet İşlem"});
    EXPECT_EQ(d->layout.headerFields[0].label, "Tarih : ");
    EXPECT_EQ(d->layout.headerFields[0].what, report::HeaderField::PrintDate);
    // Writes the first page as a picture when the environment variable names a folder; without it
    // the test leaves no file.
    if (const QString dir = qEnvironmentVariable("KIRU_REPORT_PNG"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        report::ReportRenderer(*d).pageImage(0, 110).save(dir + "/list_kurum.png");
    }
}

TEST_F(PersonnelLists, FilterFieldsNarrowTheCards)
{
    // An empty setup leaves the screen as it opens, which lists active persons by card number. A
    // range needs both ends: 3 alone in the first card field still gives all three cards. The name
    // range B to D keeps Can, since Ali sorts before B and Ece after D.
    struct Case {
        const char* name;
        std::function<void(Tfrmraporfihrist&)> setup;
        QStringList cards;
    } cases[] = {
        {"active persons by card number", {}, {"1", "2", "3"}},
        {"every person with an empty status", [](Tfrmraporfihrist& s) { s.statusBox()->setCurrentText(""); }, {"1", "2", "3", "4"}},
        {"persons who have left", [](Tfrmraporfihrist& s) { s.statusBox()->setCurrentText("AYRILDI"); }, {"4"}},
        {"a card range", [](Tfrmraporfihrist& s) { s.edit(0)->setText("2"); s.edit(1)->setText("3"); }, {"2", "3"}},
        {"one end of a range is ignored", [](Tfrmraporfihrist& s) { s.edit(0)->setText("3"); }, {"1", "2", "3"}},
        {"a name range", [](Tfrmraporfihrist& s) { s.edit(2)->setText("B"); s.edit(3)->setText("D"); }, {"3"}},
        {"a start-date range",
         [](Tfrmraporfihrist& s) {
             // Both dates lie around the start dates of cards 1 (2021) and 2 (2022); card 3
             // started in 2020 and falls out.
             s.dateField(0)->setValue(QDate(2021, 1, 1));
             s.dateField(1)->setValue(QDate(2022, 12, 31));
         },
         {"1", "2"}},
        {"sorted by name", [](Tfrmraporfihrist& s) { s.sortBox()->setCurrentIndex(1); }, {"1", "3", "2"}},
        {"no match", [](Tfrmraporfihrist& s) { s.edit(0)->setText("90"); s.edit(1)->setText("99"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = run(14, c.setup);
        ASSERT_TRUE(d);
        // An empty result may have no group to read, so the row count is asked first. The list is
        // still shown in that case, with a summary of 0.
        EXPECT_EQ(d->rowCount() ? cardsOf(*d) : QStringList(), c.cards);
        EXPECT_EQ(d->summaryLines, QStringList{QString("%1 Adet İşlem").arg(c.cards.size())});
    }
}

TEST_F(PersonnelLists, CardNumberThatIsNoNumberIsRefusedAndTheScreenStaysOpen)
{
    // Drops messages collected earlier, so the text found below must come from this run.
    testing_support::messages().clear();
    const auto d = run(14, [](Tfrmraporfihrist& s) { s.edit(0)->setText("x"); });
    EXPECT_FALSE(d);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(testing_support::messages().contains("Kart/Parmak No bir sayı olmalıdır."));
}

TEST_F(PersonnelLists, EveryKindHasItsTitleAndColumns)
{
    // lastValue is the last cell of the first row. It is empty where card() fills no such column,
    // and the wage of 30000 is expected in Turkish notation with a dot for thousands and a comma
    // for decimals.
    struct Case {
        int kind;
        const char* title;
        const char* lastHeading;
        const char* lastValue;
    } cases[] = {
        {3, "Personel Kart - Parmak No Listesi", "Servis", ""},
        {4, "Personel Adres Listesi", "İl", ""},
        {12, "İŞE BAŞLAMA -İŞDEN AYRILMA LİSTESİ", "İşden Ayrılma", ""},
        {13, "PERSONEL MAAŞ LİSTESİ", "Aylık Maaş", "30.000,00"},
        {15, "Personel Detay Listesi", "E-Mail", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto d = run(c.kind);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->titleLines, QStringList{QString::fromUtf8(c.title)});
        const int last = int(d->layout.columns.size()) - 1;
        EXPECT_EQ(d->layout.columns[last].heading, QString::fromUtf8(c.lastHeading));
        EXPECT_EQ(d->layout.columns[0].heading, "Sıra No");
        EXPECT_EQ(d->cellText(0, 0, last), QString::fromUtf8(c.lastValue));
    }
    // Kinds 3 to 15 must all be defined without a gap; a number outside the known kinds gives a
    // null pointer, not some default list.
    for (int kind = 3; kind <= 15; ++kind) EXPECT_NE(personnellists::listDefinition(kind), nullptr) << kind;
    EXPECT_EQ(personnellists::listDefinition(17), nullptr);
}

TEST_F(PersonnelLists, NameRangesSortsGroupsAndLookupListsFollowTheTurkishAlphabet)
{
    // The fixture's cards would otherwise mix with the Turkish names in every result below.
    dm->exec("DELETE FROM KART");
    // Card number, name, institution; stored out of the alphabetical order.
    const std::tuple<int, const char*, const char*> persons[] = {
        {11, "ÖZLEM", "ÇORUM"}, {12, "DENİZ", "ANKARA"}, {13, "İBRAHİM", "ÇORUM"}, {14, "ÇETİN", "DENİZLİ"},
        {15, "OSMAN", "ANKARA"}, {16, "IŞIK", "ÇORUM"},   {17, "CAN", "DENİZLİ"},
    };
    for (const auto& [enrol, name, kurum] : persons)
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, KURUM) VALUES (?, ?, ?, 'Er', 'NORMAL', ?)",
                 {enrol, enrol, QString::fromUtf8(name), QString::fromUtf8(kurum)});
    // BURSA has no person, so it belongs in the lookup list but must not produce a group.
    int sira = 1;
    for (const char* k : {"DENİZLİ", "ÇORUM", "ANKARA", "BURSA"})
        dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (?, ?)", {sira++, QString::fromUtf8(k)});
    dm->commit();
    // Turns the printed card numbers back into names, group by group, so the expectations can be
    // read as alphabetical or card number order.
    auto namesOf = [&persons](const report::ReportDocument& d) {
        QStringList out;
        for (size_t g = 0; g < d.groups().size(); ++g)
            for (size_t r = 0; r < d.groups()[g].rows.size(); ++r) {
                const int enrol = d.cellText(int(g), int(r), 1).toInt();
                for (const auto& [e, name, kurum] : persons)
                    if (e == enrol) out << QString::fromUtf8(name);
            }
        return out;
    };
    struct Case {
        const char* name;
        std::function<void(Tfrmraporfihrist&)> setup;
        QStringList names;
    } cases[] = {
        {"Adi from C to D holds Ç", [](Tfrmraporfihrist& s) { s.edit(2)->setText("C"); s.edit(3)->setText("D"); }, {"ÇETİN", "CAN"}},
        {"Adi from I to J holds İ", [](Tfrmraporfihrist& s) { s.edit(2)->setText("I"); s.edit(3)->setText("J"); }, {"İBRAHİM", "IŞIK"}},
        {"Adi from Ç to Ö", [](Tfrmraporfihrist& s) { s.edit(2)->setText("Ç"); s.edit(3)->setText("Ö"); },
         {"DENİZ", "İBRAHİM", "ÇETİN", "OSMAN", "IŞIK"}},
        {"sorted by name",
         [](Tfrmraporfihrist& s) { s.sortBox()->setCurrentText("Adi Soyadina Göre Sirala"); },
         {"CAN", "ÇETİN", "DENİZ", "IŞIK", "İBRAHİM", "OSMAN", "ÖZLEM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = run(14, c.setup);
        ASSERT_TRUE(d);
        EXPECT_EQ(namesOf(*d), c.names);
    }

    // The institution list groups in the Turkish order, and its lookup list is sorted so.
    const auto grouped = run(7, [](Tfrmraporfihrist& s) {
        QStringList listed;
        // Starts at 1 because entry 0 is not one of the institutions stored above.
        for (int i = 1; i < s.listBox(0)->count(); ++i) listed << s.listBox(0)->itemText(i);
        EXPECT_EQ(listed, (QStringList{"ANKARA", "BURSA", "ÇORUM", "DENİZLİ"}));
    });
    ASSERT_TRUE(grouped);
    ASSERT_EQ(grouped->groups().size(), 3u);
    EXPECT_EQ(grouped->groupFieldText(0, 0), "Kurum Adı : ANKARA");
    EXPECT_EQ(grouped->groupFieldText(1, 0), "Kurum Adı : ÇORUM");
    EXPECT_EQ(grouped->groupFieldText(2, 0), "Kurum Adı : DENİZLİ");
}
