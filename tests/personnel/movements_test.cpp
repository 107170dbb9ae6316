/*
 * Checks movements, money items and the changes of a card's working state, from the plain rules up
 * to the screens that use them. The fixture writes cards, plans and movements through dm; the
 * tests then work a screen as a user would and compare its list, its messages and the tables. The
 * screens' clock and cardSearch hooks replace the current time and the search window, and must be
 * set before the step that uses them. A second connection shows which changes were committed and
 * which still wait.
 */
#include "personnel/cardstatusscreen.h"
#include "personnel/moneyitemscreen.h"
#include "personnel/movementpages.h"
#include "personnel/movementrules.h"
#include "personnel/personneldata.h"
#include "personnel/tfrmdurum.h"
#include "personnel/tfrmperhareket.h"

#include "testdatabase.h"

#include <QComboBox>
#include <functional>
#include <QLineEdit>
#include <QSqlQuery>


namespace {

// A fixed day in the past, so that a value filled in from today's date cannot be mistaken for the
// row's own date.
const QDate kDay(2024, 3, 5);
// Differs from the times given to the stored movements, so finding it in a row proves that the
// time was taken from the clock.
const QTime kNow(10, 11, 12);

// Row helpers shared by the screen tests. They do not commit, so a test that looks through a
// second connection has to take care of that itself.
class MovementsTest : public testing_support::TempDatabase {
protected:
    // CARIKODU is made from the key, 107 for card 7, while the enrolment number is given
    // separately. The three numbers stay distinct in the tests that compare them.
    void addCard(int sira, int enrol, const QString& name, const QString& surname, const QString& status = "NORMAL",
                 const QString& kurum = "MERKEZ")
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN, BOLUM, GRUBU, SERVISI)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, 'IDARI', 'MUHASEBE', 'A', 'SERVIS 1')",
                 {sira, enrol, 100 + sira, name, surname, status, kurum});
    }
    // A downloaded movement of the card (as a terminal writes it).
    void addMovement(int sirakod, int persira, const QString& type, const QDate& date, const QTime& time,
                     const QString& shift = "ESKI")
    {
        // The type decides which pair of columns is filled. A "Giriş" at 08:00 sets GIRISTARIHI
        // and GIRISSAATI and leaves both CIKIS columns null; a "Çıkış" does the reverse. SAAT gets
        // the time in either case.
        const bool entry = type == "Giriş";
        dm->exec("INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, PERSIRA, PERPARMAKNO, PERADSOYAD, GIRISTARIHI, GIRISSAATI,"
                 " CIKISTARIHI, CIKISSAATI, SAAT, CIHAZ, PERSICIL, DURUM)"
                 " VALUES (?, ?, ?, ?, (SELECT PARMAKIZINO FROM KART WHERE SIRA = ?), 'ALI KAYA', ?, ?, ?, ?, ?, 'Cihaz 1', ?, ?)",
                 {sirakod, date, type, persira, persira, entry ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate)),
                  entry ? QVariant(time) : QVariant(QMetaType(QMetaType::QTime)),
                  entry ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(date),
                  entry ? QVariant(QMetaType(QMetaType::QTime)) : QVariant(time), time, shift,
                  entry ? "Personel Geldi Teşekkürler" : "Personel Çıktı Teşekkürler"});
    }
    // Plans a pattern for a card on one day. More than one plan row per day is possible, which the
    // shift test relies on.
    void addPlan(int sira, int kart, const QDate& date, int pattern, const QString& patternName)
    {
        // UPDATE OR INSERT lets a test plan the same pattern repeatedly without breaking on a row
        // that already exists.
        dm->exec("UPDATE OR INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, ?) MATCHING (SIRA)", {pattern, patternName});
        dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (?, ?, ?, ?)", {sira, kart, date, pattern});
    }
    QVariant movementValue(int sirakod, const char* column)
    {
        // The column is pasted in as text because a placeholder cannot name a column, while the
        // key is bound as a value.
        return dm->scalar(QString("SELECT %1 FROM ISLEM WHERE SIRAKOD = ?").arg(column), {sirakod});
    }
    int count(const QString& sql, const QVariantList& params = {}) { return dm->scalar(sql, params).toInt(); }
    // Sets the clock of this one screen object, so it has to be called again for each screen a
    // test opens.
    void fixClock(Tfrmperhareket& screen) { screen.clock = [] { return kNow; }; }
};

// ---- rules -------------------------------------------------------------------------------

TEST(MovementRules, AmountsReadWithACommaOrAPointAndNothingElse)
{
    // With both signs present the point groups thousands and the comma is the decimal sign:
    // "1.250,75" is 1250.75. A point alone is the decimal sign, so "1.250" is 1.25 and not 1250.
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12,5", true, 12.5},       {"12.5", true, 12.5},      {"1.250,75", true, 1250.75}, {"1250", true, 1250},
        {" 300 TL", true, 300},     {"-40,25", true, -40.25},  {"12,5x", false, 0},         {"abc", false, 0},
        {"1,2,3", false, 0},        {"", false, 0},            {"12.50.3", false, 0},       {"1.250", true, 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = movementrules::readAmount(QString::fromUtf8(c.text));
        // Must be an ASSERT, since the line below reads the value out of the optional. An empty
        // text counts as unreadable and not as zero.
        ASSERT_EQ(v.has_value(), c.ok);
        if (c.ok) EXPECT_DOUBLE_EQ(*v, c.value);
    }
}

// The returned map covers both pairs: the new type gets the row's date with the current time, and
// the other pair becomes null. The status text changes along with the type.
TEST(MovementRules, SwitchingTheTypeMovesTheRowDateIntoTheNewPairAndEmptiesTheOther)
{
    const QVariantMap exit = movementrules::typeSwitchValues("Çıkış", kDay, kNow);
    EXPECT_EQ(exit.value("CIKISTARIHI").toDate(), kDay);
    EXPECT_EQ(exit.value("CIKISSAATI").toTime(), kNow);
    EXPECT_TRUE(exit.value("GIRISTARIHI").isNull());
    EXPECT_TRUE(exit.value("GIRISSAATI").isNull());
    EXPECT_EQ(exit.value("DURUM").toString(), "Personel Çıktı Teşekkürler");
    const QVariantMap entry = movementrules::typeSwitchValues("Giriş", kDay, kNow);
    EXPECT_EQ(entry.value("GIRISTARIHI").toDate(), kDay);
    EXPECT_TRUE(entry.value("CIKISSAATI").isNull());
    EXPECT_EQ(entry.value("DURUM").toString(), "Personel Geldi Teşekkürler");
}

// ---- manual movement screen -----------------------------------------------------------------

TEST_F(MovementsTest, AnEntryMadeAnExitTakesTheRowDateAndTheCurrentTime)
{
    addCard(7, 25, "ALI", "KAYA");
    // The entry was made at 08:12:30. After the switch the day must still be 5 March while the
    // time is that of the clock.
    addMovement(1, 7, "Giriş", kDay, QTime(8, 12, 30));
    Tfrmperhareket screen;
    fixClock(screen);
    ASSERT_EQ(screen.currentKey(), 1);
    // The two calls stand for the focus coming into the type field and leaving it, so the change
    // has to be made between them.
    screen.typeFieldEntered();
    screen.typeBox()->setCurrentText("Çıkış");
    screen.typeFieldLeft();
    screen.saveRecord();
    EXPECT_EQ(movementValue(1, "CIKISTARIHI").toDate(), kDay);
    EXPECT_EQ(movementValue(1, "CIKISSAATI").toTime(), kNow);
    EXPECT_TRUE(movementValue(1, "GIRISTARIHI").isNull());
    EXPECT_TRUE(movementValue(1, "GIRISSAATI").isNull());
    EXPECT_EQ(movementValue(1, "DURUM").toString(), "Personel Çıktı Teşekkürler");
    // SAAT repeats the time of the filled pair, so it has to move along with the new exit time.
    EXPECT_EQ(movementValue(1, "SAAT").toTime(), kNow);
    EXPECT_EQ(screen.list()->value(0, "ISLEMTIPI").toString(), "Çıkış");   // the list shows the saved row
}

// The counterpart of the switch: the same calls on entering and leaving the field, but with no
// change between them, must rewrite nothing.
TEST_F(MovementsTest, TabbingThroughTheTypeKeepsADownloadedMovementsTimes)
{
    addCard(7, 25, "ALI", "KAYA");
    addMovement(1, 7, "Giriş", kDay, QTime(8, 12, 30));
    Tfrmperhareket screen;
    // The clock is fixed here too, so a time that was wrongly replaced would show up as 10:11:12.
    fixClock(screen);
    screen.typeFieldEntered();
    screen.typeFieldLeft();
    screen.saveRecord();
    EXPECT_EQ(movementValue(1, "SAAT").toTime(), QTime(8, 12, 30));
    EXPECT_EQ(movementValue(1, "GIRISSAATI").toTime(), QTime(8, 12, 30));
    EXPECT_TRUE(testing_support::messages().contains("Bilgileri Kayıt Edildi"));
}

TEST_F(MovementsTest, SavingAnExitNamesThePlannedShiftOfThatDayOrKeepsTheOldName)
{
    addCard(7, 25, "ALI", "KAYA");
    addCard(8, 26, "AYSE", "UZUN");
    // Both movements start with the shift name "ESKI" from addMovement, so a replaced name can be
    // told from a kept one.
    addMovement(1, 8, "Çıkış", kDay, QTime(17, 0));
    addMovement(2, 7, "Çıkış", kDay, QTime(17, 5));
    // Card 7 has two plan rows for the day and the one with the higher SIRA wins. Card 8 is
    // planned for the day after, which must not count for this movement.
    addPlan(1, 7, kDay, 2, "OGLE");
    addPlan(2, 7, kDay, 3, "SABAH");   // the later plan row of the day names the shift
    addPlan(3, 8, kDay.addDays(1), 3, "SABAH");
    Tfrmperhareket screen;
    // The list runs from the highest key down, so the screen opens on movement 2 and next() leads
    // to movement 1.
    ASSERT_EQ(screen.currentKey(), 2);
    screen.saveRecord();
    EXPECT_EQ(movementValue(2, "PERSICIL").toString(), "SABAH");
    EXPECT_EQ(movementValue(2, "SAAT").toTime(), movementValue(2, "CIKISSAATI").toTime());
    EXPECT_TRUE(testing_support::messages().contains("Bilgileri Kayıt Edildi"));
    screen.next();
    ASSERT_EQ(screen.currentKey(), 1);
    screen.saveRecord();
    // Without a plan for that day the save keeps the old shift name and does not empty it.
    EXPECT_EQ(movementValue(1, "PERSICIL").toString(), "ESKI");
}

TEST_F(MovementsTest, AnEmptyMovementTableStartsOneEntryThatNeedsAPersonBeforeItIsWritten)
{
    addCard(7, 25, "ALI", "KAYA");
    Tfrmperhareket screen;
    fixClock(screen);
    // With no movement to show, the screen prepares a new row by itself, already marked as
    // hand-made and as an entry.
    ASSERT_TRUE(screen.isInserting());
    const QVariantMap v = screen.currentValues();
    EXPECT_EQ(v.value("ISLEMTIPI").toString(), "Giriş");
    EXPECT_EQ(v.value("CIHAZ").toString(), "Manuel");
    EXPECT_EQ(v.value("TARIH").toDate(), QDate::currentDate());
    EXPECT_TRUE(v.value("PERSIRA").isNull());
    EXPECT_EQ(screen.heading()->text(), "Personel Hareket Giriş İşlemi");

    // Without a person the save is refused with a reason and the table stays empty. The pending
    // row survives, as the second save below writes it.
    screen.saveRecord();
    EXPECT_TRUE(testing_support::messages().contains("Personel seçilmeden hareket kaydedilemez."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM"), 0);

    screen.cardSearch = [] { return 7; };
    screen.choosePerson();
    screen.saveRecord();
    ASSERT_EQ(count("SELECT COUNT(*) FROM ISLEM"), 1);
    EXPECT_EQ(dm->scalar("SELECT SIRAKOD FROM ISLEM").toInt(), 1);
    // The movement gets its own copy of the card's name, service and enrolment number. PERPARMAKNO
    // is 25, the enrolment number, not the card's key 7.
    EXPECT_EQ(dm->scalar("SELECT PERADSOYAD FROM ISLEM").toString(), "ALI KAYA");
    EXPECT_EQ(dm->scalar("SELECT SERVIS FROM ISLEM").toString(), "SERVIS 1");
    EXPECT_EQ(dm->scalar("SELECT PERPARMAKNO FROM ISLEM").toInt(), 25);
    EXPECT_EQ(screen.list()->rowCount(), 1);
}

// The three situations leave the screen without a stored row behind its fields. A save must then
// explain itself and must not turn the edits into a new movement.
TEST_F(MovementsTest, KaydetWithoutARowToWriteSaysWhyAndWritesNothing)
{
    const struct {
        const char* situation;
        // Brings the freshly opened screen into the situation, so the steps after it can be the
        // same for the three cases.
        std::function<void(Tfrmperhareket&)> reach;
        const char* said;
    } cases[] = {
        {"a search on a day without movements",
         [](Tfrmperhareket& s) {
             s.searchDate()->setValue(kDay.addDays(7));
             s.search();
         },
         "Listede seçili bir hareket yok; hiçbir şey kaydedilmedi."},
        {"the last listed row deleted",
         [](Tfrmperhareket& s) {
             // Movement 2 is the one row of this day, so deleting it leaves the list empty
             // although movement 1 is still in the table.
             s.searchDate()->setValue(kDay.addDays(1));
             s.search();
             s.deleteRecord();
         },
         "Listede seçili bir hareket yok; hiçbir şey kaydedilmedi."},
        {"the row deleted elsewhere", [](Tfrmperhareket& s) { dm->exec("DELETE FROM ISLEM WHERE SIRAKOD = ?", {s.currentKey()}); },
         "Bu hareket artık kayıtlı değil (başka bir yerde silinmiş); hiçbir şey kaydedilmedi."},
    };
    addCard(7, 25, "ALI", "KAYA");
    addCard(8, 26, "AYSE", "UZUN");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Cases delete rows themselves, so the two movements are written anew before each screen
        // is opened.
        dm->exec("DELETE FROM ISLEM");
        addMovement(1, 7, "Giriş", kDay, QTime(8, 0));
        addMovement(2, 7, "Giriş", kDay.addDays(1), QTime(8, 0));
        Tfrmperhareket screen;
        fixClock(screen);
        c.reach(screen);
        // Counted after the situation is reached, because two of the cases have removed a row by
        // then.
        const int before = count("SELECT COUNT(*) FROM ISLEM");
        // The person and the type are set in the fields, as a user would before "Kaydet".
        screen.cardSearch = [] { return 8; };
        // Card 8 owns none of the movements, so a row with PERSIRA 8 further down could come only
        // from these edits.
        screen.choosePerson();
        testing_support::messages().clear();
        screen.saveRecord();
        EXPECT_TRUE(testing_support::messages().contains(QString::fromUtf8(c.said)));
        EXPECT_FALSE(testing_support::messages().contains("Bilgileri Kayıt Edildi"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM"), before);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM WHERE PERSIRA = 8"), 0);
        // The dropped edits do not hold the list: a new search goes through.
        screen.clearSearch();
        // Edits that were still held could keep the screen from reloading. The full count shows
        // that the list was read again.
        EXPECT_EQ(screen.list()->rowCount(), before);
    }
}

TEST_F(MovementsTest, KaydetAsksBeforeItReplacesAPassReadFromATerminal)
{
    addCard(7, 25, "ALI", "KAYA");
    addCard(8, 26, "AYSE", "UZUN");
    addMovement(1, 7, "Giriş", kDay, QTime(8, 12, 30));
    addMovement(2, 7, "Giriş", kDay.addDays(1), QTime(8, 0));
    // CIHAZ tells the two kinds apart: "Manuel" marks a hand-made movement, while movement 1 keeps
    // the terminal name it got from addMovement.
    dm->exec("UPDATE ISLEM SET CIHAZ = 'Manuel' WHERE SIRAKOD = 2");
    Tfrmperhareket screen;
    fixClock(screen);
    screen.cardSearch = [] { return 8; };
    auto& said = testing_support::messages();

    // A hand-made movement is saved without a question.
    ASSERT_EQ(screen.currentKey(), 2);
    screen.choosePerson();
    said.clear();
    screen.saveRecord();
    // The whole list of message kinds is compared, so one extra question would fail here.
    EXPECT_EQ(said.kinds, (std::vector<msg::Kind>{msg::Kind::Info}));
    EXPECT_EQ(movementValue(2, "PERSIRA").toInt(), 8);

    // Over the terminal's pass: "Hayır" keeps it, "Evet" replaces it.
    screen.next();
    ASSERT_EQ(screen.currentKey(), 1);
    // "Hayır" has to come first: it leaves person 7 in the row, so the second round still has
    // something to replace.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        screen.choosePerson();
        said.clear();
        // Sets the reply that the next question gets, so it must stand before the save that asks.
        said.answer = answer;
        screen.saveRecord();
        ASSERT_FALSE(said.kinds.empty());
        EXPECT_EQ(said.kinds[0], msg::Kind::Question);
        // The question must name the terminal and describe the stored pass, so the user can see
        // what would be lost.
        EXPECT_TRUE(said.texts[0].contains(QStringLiteral("\"Cihaz 1\" cihazından okunmuş")));
        EXPECT_TRUE(said.texts[0].contains(QStringLiteral("ALI KAYA, 05.03.2024 08:12:30 Giriş")));
        EXPECT_EQ(said.contains("Bilgileri Kayıt Edildi"), answer);
        EXPECT_EQ(movementValue(1, "PERSIRA").toInt(), answer ? 8 : 7);
    }

    // Leaving a changed pass asks the same; "Hayır" drops the edits and the list moves on.
    addMovement(3, 7, "Giriş", kDay.addDays(2), QTime(9, 0));
    // The row was added behind the screen's back. Clearing the search reads the list again and
    // puts key 3 at the top.
    screen.clearSearch();
    ASSERT_EQ(screen.currentKey(), 3);
    screen.choosePerson();
    said.clear();
    said.answer = false;
    // Moving on with unsaved edits brings up the same question as a save. After "Hayır" the move
    // still takes place.
    screen.next();
    EXPECT_EQ(said.kinds, (std::vector<msg::Kind>{msg::Kind::Question}));
    EXPECT_EQ(screen.currentKey(), 2);
    EXPECT_EQ(movementValue(3, "PERSIRA").toInt(), 7);
}

TEST_F(MovementsTest, SearchListsByDateByPersonByBothOrAll)
{
    addCard(7, 25, "ALI", "KAYA");
    addCard(8, 26, "AYSE", "UZUN");
    addMovement(1, 7, "Giriş", kDay, QTime(8, 0));
    addMovement(2, 8, "Giriş", kDay, QTime(8, 5));
    addMovement(3, 7, "Giriş", kDay.addDays(1), QTime(8, 0));
    addMovement(4, 8, "Çıkış", kDay.addDays(1), QTime(17, 0));
    Tfrmperhareket screen;
    // Collects the keys in display order, so the comparisons cover the sorting as well as the
    // filter.
    auto keys = [&] {
        QList<qint64> k;
        for (int r = 0; r < screen.list()->rowCount(); ++r) k << screen.list()->keyAt(r);
        return k;
    };
    EXPECT_EQ(keys(), (QList<qint64>{4, 3, 2, 1}));
    screen.searchDate()->setValue(kDay);
    screen.search();
    EXPECT_EQ(keys(), (QList<qint64>{2, 1}));
    EXPECT_EQ(screen.currentKey(), 2);
    screen.cardSearch = [] { return 7; };
    screen.chooseSearchPerson();
    // The search field shows the enrolment number 25, although the search hook returned the card's
    // key 7.
    EXPECT_EQ(screen.searchEnrol()->text(), "25");
    // Date and person now apply together. Movement 2 is of the right day but of the other person,
    // and 3 the other way round, so 1 remains.
    screen.search();
    EXPECT_EQ(keys(), (QList<qint64>{1}));
    // An empty date drops the date condition and leaves the person in force, which brings back
    // movement 3.
    screen.searchDate()->setValue(QDate());
    screen.search();
    EXPECT_EQ(keys(), (QList<qint64>{3, 1}));
    screen.clearSearch();
    EXPECT_EQ(keys(), (QList<qint64>{4, 3, 2, 1}));
}

TEST_F(MovementsTest, TheListPagesByKeyAndDeletingWaitsForTheNextCommit)
{
    addCard(7, 25, "ALI", "KAYA");
    // More rows than two pages hold, so the list is still incomplete after one further fetch.
    for (int i = 1; i <= 250; ++i) addMovement(i, 7, "Giriş", kDay, QTime(8, 0));
    Tfrmperhareket screen;
    EXPECT_EQ(screen.list()->rowCount(), MovementPages::PageSize);
    // An empty index stands for the top level of the model, which is how a view asks for more
    // rows.
    screen.list()->fetchMore({});
    EXPECT_EQ(screen.list()->rowCount(), 2 * MovementPages::PageSize);
    // Keys fall by one per row from 250, so row 199 must hold 250 - 199 = 51. A gap or a repeat at
    // the page border would shift it.
    EXPECT_EQ(screen.list()->keyAt(199), 51);
    // Key 1 belongs to the very last row, which the two pages fetched so far do not include.
    screen.last();
    EXPECT_EQ(screen.currentKey(), 1);
    screen.first();
    ASSERT_EQ(screen.currentKey(), 250);

    // Committed first, so that the second connection can see the 250 rows and the deletion is the
    // one change left pending.
    dm->commit();
    screen.deleteRecord();
    EXPECT_EQ(screen.list()->keyAt(0), 249);
    EXPECT_EQ(screen.currentKey(), 249);
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    // The screen has already moved on to key 249, yet the other connection still finds row 250,
    // because deleteRecord does not commit.
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM ISLEM WHERE SIRAKOD = 250") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

// ---- advances, deductions and bonuses -------------------------------------------------------

TEST_F(MovementsTest, NewMoneyItemsStartAtOneWithTodayAndTheTablesRecordKind)
{
    // The deduction and bonus screens share a base class, so one test body runs over both and just
    // the record kind differs.
    struct Case {
        moneyitems::Kind kind;
        const char* recordKind;
    } cases[] = {{moneyitems::Kind::Deduction, "Personel Avans ve Kesintiler"},
                 {moneyitems::Kind::Bonus, "Personel Prim ve Ek Kazançlar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recordKind);
        std::unique_ptr<MoneyItemScreen> screen;
        if (c.kind == moneyitems::Kind::Deduction) screen = std::make_unique<Tfrmkesinti>();
        else screen = std::make_unique<Tfrmprim>();
        ASSERT_TRUE(screen->records().isInserting());
        // The key starts at 1 in either table, as both are empty and are numbered apart.
        EXPECT_EQ(screen->records().currentKey().toInt(), 1);
        EXPECT_EQ(screen->records().value("TARIH").toDate(), QDate::currentDate());
        EXPECT_EQ(screen->records().value("ISLEMTIPI").toString(), c.recordKind);
        EXPECT_EQ(screen->payrollBox()->count(), 12);
    }
}

// The item stores a copy of the card's organisation. A later move of the person must not change
// items that were saved before.
TEST_F(MovementsTest, AMoneyItemKeepsTheCardsOrganisationAsItWasWhenChosen)
{
    addCard(7, 25, "ALI", "KAYA");
    Tfrmkesinti screen;
    ASSERT_EQ(screen.people()->rowCountAll(), 1);
    screen.choosePerson(0);
    screen.payrollBox()->setCurrentText("AVANS");
    // Read by the same rule as other amounts: the point groups thousands and the comma is decimal,
    // which gives 1250.5.
    screen.amountEdit()->setText("1.250,5");
    screen.saveRecord();
    EXPECT_TRUE(testing_support::messages().contains("Bilgileri Kayıt Edildi"));
    // The card is changed after the save, so an item that looked its organisation up in the card
    // would now show "SUBE".
    dm->exec("UPDATE KART SET KURUM = 'SUBE' WHERE SIRA = 7");
    QSqlQuery q = dm->exec("SELECT PERSIRA, PERADSOYAD, PERKURUM, BORDROALANI, TUTAR FROM KESINTI WHERE SIRA = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 7);
    EXPECT_EQ(q.value(1).toString(), "ALI KAYA");
    EXPECT_EQ(q.value(2).toString(), "MERKEZ");
    EXPECT_EQ(q.value(3).toString(), "AVANS");
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 1250.5);
    EXPECT_EQ(screen.grid()->rowCountAll(), 1);
}

TEST_F(MovementsTest, AnAmountThatIsNotANumberIsRefusedAndADeletionWaitsForTheCommit)
{
    addCard(7, 25, "ALI", "KAYA");
    Tfrmprim screen;
    screen.choosePerson(0);
    screen.amountEdit()->setText("12,5x");
    screen.saveRecord();
    EXPECT_EQ(count("SELECT COUNT(*) FROM PRIM"), 0);
    // The message has to quote the rejected text, so the user can see which entry was not
    // understood.
    EXPECT_TRUE(testing_support::messages().contains("12,5x"));
    EXPECT_FALSE(testing_support::messages().contains("Bilgileri Kayıt Edildi"));

    // The refused item is still open with its person chosen, so correcting the amount is enough to
    // save it.
    screen.amountEdit()->setText("300");
    screen.saveRecord();
    ASSERT_EQ(count("SELECT COUNT(*) FROM PRIM"), 1);
    screen.deleteRecord();
    EXPECT_EQ(screen.grid()->rowCountAll(), 0);
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM PRIM") && q.next());
    // The row is gone from the grid but still there for the other connection, which also shows
    // that the save before it was committed.
    EXPECT_EQ(q.value(0).toInt(), 1);
    dm->commit();
    // The query is run again after the commit, and the deletion now shows on the second
    // connection.
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM PRIM") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// ---- presence, leaving and re-hire ----------------------------------------------------------

TEST_F(MovementsTest, PresenceCountsTheActivePersonsByTheirLastMovementOfToday)
{
    // Person 1 came at 08:00 and went at 12:00, so counts as outside; person 2 came at 08:05 and
    // counts as inside. Yesterday's exit of person 2 has a higher key than today's entry, so the
    // day has to be checked and not just the key.
    const QDate today = QDate::currentDate();
    addCard(1, 11, "A", "A");
    addCard(2, 12, "B", "B");
    addCard(3, 13, "C", "C", "AYRILDI");
    addMovement(1, 1, "Giriş", today, QTime(8, 0));
    addMovement(2, 2, "Giriş", today, QTime(8, 5));
    addMovement(3, 1, "Çıkış", today, QTime(12, 0));
    addMovement(4, 3, "Giriş", today, QTime(8, 0));                 // left: counts for nobody
    addMovement(5, 2, "Çıkış", today.addDays(-1), QTime(18, 0));    // another day
    dm->exec("INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI) VALUES (6, ?, 'Giriş')", {today});   // no person
    Tfrmdurum screen;
    EXPECT_EQ(screen.windowTitle(), "Durum Bilgisi");
    EXPECT_EQ(screen.insideEdit()->text(), "1");
    EXPECT_EQ(screen.outsideEdit()->text(), "1");
    // The total is the sum of the two counts, 1 + 1. Neither the person who left nor the movement
    // without a person adds to it.
    EXPECT_EQ(screen.totalEdit()->text(), "2");
}

TEST_F(MovementsTest, LeavingNeedsADateAndMarksTheCardAsLeft)
{
    addCard(7, 25, "ALI", "KAYA");
    addCard(8, 26, "AYSE", "UZUN", "AYRILDI");
    Tfrmperayril screen;
    ASSERT_EQ(screen.people()->rowCountAll(), 1);   // only the active card is listed
    screen.choosePerson(0);
    EXPECT_EQ(screen.nameEdit()->text(), "ALI KAYA");
    // Applied with a person but no date: the message appears and the card must stay "NORMAL".
    screen.apply();
    EXPECT_TRUE(testing_support::messages().contains(
        "Lütfen Personelin İşden Çıkış Tarihini ve Personel No ve Adı Alanını Boş Geçmeyiniz!"));
    EXPECT_EQ(dm->scalar("SELECT ISLEM FROM KART WHERE SIRA = 7").toString(), "NORMAL");

    screen.dateField()->setValue(QDate(2024, 6, 30));
    screen.apply();
    EXPECT_TRUE(testing_support::messages().contains("Personel İşden Ayrılmıştır."));
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    // The new state and the leaving date are read through the second connection, since apply() has
    // to commit them itself.
    ASSERT_TRUE(q.exec("SELECT ISLEM, BITTAR FROM KART WHERE SIRA = 7") && q.next());   // committed
    EXPECT_EQ(q.value(0).toString(), "AYRILDI");
    EXPECT_EQ(q.value(1).toDate(), QDate(2024, 6, 30));
}

TEST_F(MovementsTest, ReHireSetsTheStartDateKeepsTheLeavingDateAndOnlyWhileTheCardIsStillLeft)
{
    addCard(7, 25, "ALI", "KAYA", "AYRILDI");
    addCard(8, 26, "AYSE", "UZUN", "AYRILDI");
    // Has no WHERE on purpose: both cards get the same old dates, so the check on BITTAR below has
    // a value to be kept.
    dm->exec("UPDATE KART SET BITTAR = '2024-06-30', BASTAR = '2020-01-01'");
    Tfrmperbasla screen;
    ASSERT_EQ(screen.people()->rowCountAll(), 2);
    screen.dateField()->setValue(QDate(2024, 9, 1));
    // The date was set before the person was chosen, so choosing a person must not clear it.
    screen.choosePerson(0);
    screen.apply();
    EXPECT_TRUE(testing_support::messages().contains("Personel İşe Geri Alınmıştır"));
    QSqlQuery q = dm->exec("SELECT ISLEM, BASTAR, BITTAR FROM KART WHERE SIRA = 7");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "NORMAL");
    EXPECT_EQ(q.value(1).toDate(), QDate(2024, 9, 1));
    // BITTAR still holds the earlier leaving date. Re-hiring changes the state and the start date
    // and nothing else in these columns.
    EXPECT_EQ(q.value(2).toDate(), QDate(2024, 6, 30));

    // Card 8 is re-hired elsewhere before "Tamam": its start date stays.
    testing_support::messages().clear();
    Tfrmperbasla second;
    second.dateField()->setValue(QDate(2024, 10, 1));
    // Card 7 is active again and no longer listed, so row 0 is now card 8.
    second.choosePerson(0);
    ASSERT_EQ(second.personEdit()->text(), "8");
    // Changes the card under the open screen, whose list still shows it as left.
    dm->exec("UPDATE KART SET ISLEM = 'NORMAL', BASTAR = '2024-09-15' WHERE SIRA = 8");
    second.apply();
    // 15 September must survive. A write that did not check the card's current state would have
    // put 1 October here.
    EXPECT_EQ(dm->scalar("SELECT BASTAR FROM KART WHERE SIRA = 8").toDate(), QDate(2024, 9, 15));
    EXPECT_FALSE(testing_support::messages().contains("Personel İşe Geri Alınmıştır"));
}

} // namespace

namespace {
// With stored rows the two screens open at opposite ends of their tables, although they share a
// base class.
TEST_F(MovementsTest, DeductionsOpenOnTheLastRowAndBonusesOnTheFirst)
{
    for (const char* table : {"KESINTI", "PRIM"})
        for (int i = 1; i <= 3; ++i)
            dm->exec(QString("INSERT INTO %1 (SIRA, PERADSOYAD, TUTAR) VALUES (?, ?, ?)").arg(table), {i, QString("KİŞİ %1").arg(i), i * 10});
    Tfrmkesinti deductions;
    EXPECT_EQ(deductions.records().currentKey().toInt(), 3);
    // The amounts are ten times the key, so 30,00 belongs to row 3 and 10,00 to row 1. The field
    // shows a decimal comma and two places.
    EXPECT_EQ(deductions.amountEdit()->text(), "30,00");
    Tfrmprim bonuses;
    EXPECT_EQ(bonuses.records().currentKey().toInt(), 1);
    EXPECT_EQ(bonuses.amountEdit()->text(), "10,00");
}
} // namespace
