/*
 * Exercises the screen that plans working days: olustur() writes one PERSONELPUANTAJ row for each
 * selected person and each day in the range whose weekday has a pattern chosen. The fixture
 * provides three persons, two institutions and two patterns, and rows() counts the outcome. The
 * tests cover the date range, the institution and enrol filters, repeated runs, the card search, a
 * pattern renamed while the screen is open, and typed dates. State outside the screen,
 * dm->PlanEnrollNo and the cardSearch() hook, is reset between tests.
 */
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "testdatabase.h"
#include "timekeeping/tfrmpuantajolustur.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

using testing_support::messages;
using testing_support::TempDatabase;

class PlanScreenTest : public TempDatabase {
protected:
    // The base class goes first, since the inserts below need its database.
    void SetUp() override
    {
        TempDatabase::SetUp();
        // Persons 1 to 3 get enrol numbers 101 to 103; the first two belong to MERKEZ, the third
        // to ŞUBE.
        for (int i = 1; i <= 3; ++i)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ISLEM, KURUM) VALUES (?, ?, 'NORMAL', ?)",
                     {i, 100 + i, i == 3 ? QStringLiteral("ŞUBE") : QStringLiteral("MERKEZ")});
        dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (1, 'MERKEZ')");
        dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (2, ?)", {QStringLiteral("ŞUBE")});
        // The numbers 4 and 5 are what the plan rows later carry in PUANTAJNO.
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (4, 'PAZARTESI SABIT')");
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (5, 'CUMA SABIT')");
        dm->commit();
        // A number left here would preset the enrol range of the next screen and narrow its plan
        // to one person.
        dm->PlanEnrollNo.clear();
    }
    void TearDown() override
    {
        // The hook outlives the screen, and one test sets a lambda that refers to its own local
        // variable. Replacing it here keeps that reference from being used after the test has
        // ended. The 0 returned means no card was chosen.
        Tfrmpuantajolustur::cardSearch() = [](QWidget*) { return 0; };
        TempDatabase::TearDown();
    }
    // The condition is pasted into the SQL as written; the default 1=1 counts the whole table.
    int rows(const QString& where = QStringLiteral("1=1"))
    {
        return dm->scalar("SELECT COUNT(*) FROM PERSONELPUANTAJ WHERE " + where).toInt();
    }
};

TEST_F(PlanScreenTest, EmptyDateSaysSoAndWritesNothing)
{
    Tfrmpuantajolustur screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Puantaj ve Vardiya Plan Olustur"));
    screen.weekdayCombo(1)->setCurrentText(QStringLiteral("PAZARTESI SABIT"));
    // The last day stays empty, which is enough for the run to stop with the message.
    screen.firstDay()->setValue(QDate(2026, 12, 1));
    screen.olustur();
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Lütfen Puantaj tarihini boş geçmeyiniz")});
    EXPECT_EQ(rows(), 0);
}

TEST_F(PlanScreenTest, MonthOfChosenWeekdaysForTheFilteredPersons)
{
    Tfrmpuantajolustur screen;
    ASSERT_EQ(screen.weekdayCombo(1)->findText(QStringLiteral("PAZARTESI SABIT")), 1);
    ASSERT_GE(screen.filterCombo(0)->findText(QStringLiteral("MERKEZ")), 0);
    screen.firstDay()->setValue(QDate(2026, 12, 1));
    screen.lastDay()->setValue(QDate(2026, 12, 31));
    screen.weekdayCombo(1)->setCurrentText(QStringLiteral("PAZARTESI SABIT")); // Monday
    screen.weekdayCombo(5)->setCurrentText(QStringLiteral("CUMA SABIT"));      // Friday
    screen.filterCombo(0)->setCurrentText(QStringLiteral("MERKEZ"));
    screen.olustur();
    EXPECT_TRUE(messages().texts.isEmpty());
    // December 2026: 4 Mondays and 4 Fridays; persons 1 and 2.
    EXPECT_EQ(rows(), 16);
    EXPECT_EQ(rows("KARTID = 3"), 0);
    // WEEKDAY counts Sunday as 0, so Monday is 1 and Friday 5, the same as the combo indexes. This
    // checks the day name against the date itself: 4 Mondays x 2 persons = 8.
    EXPECT_EQ(rows("GUN = 'Pazartesi' AND PUANTAJNO = 4 AND EXTRACT(WEEKDAY FROM TARIH) = 1"), 8);
    EXPECT_EQ(rows("GUN = 'Cuma' AND PUANTAJNO = 5 AND EXTRACT(WEEKDAY FROM TARIH) = 5"), 8);
    // Progress runs over persons and not over rows: 2, although 16 rows were written.
    EXPECT_EQ(screen.progress()->maximum(), 2);
    EXPECT_EQ(screen.progress()->value(), 2);
}

TEST_F(PlanScreenTest, EnrolRangeAppliesOnlyWhenBothEndsAreFilled)
{
    struct Case {
        const char *from, *to;
        // With one matching day in the range, the number of rows equals the number of persons. 102
        // to 103 gives 2 and 103 to 103 gives 1, so both ends are included; with either end empty
        // the range is ignored and 3 are planned.
        int persons;
    } cases[] = {{"102", "103", 2}, {"102", "", 3}, {"", "102", 3}, {"", "", 3}, {"103", "103", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        // Runs add to the rows already there, so each case has to start from an empty table.
        dm->exec("DELETE FROM PERSONELPUANTAJ");
        Tfrmpuantajolustur screen;
        screen.firstDay()->setValue(QDate(2026, 12, 7)); // a Monday
        screen.lastDay()->setValue(QDate(2026, 12, 7));
        screen.weekdayCombo(1)->setCurrentText(QStringLiteral("PAZARTESI SABIT"));
        screen.enrolFrom()->setText(QString::fromLatin1(c.from));
        screen.enrolTo()->setText(QString::fromLatin1(c.to));
        screen.olustur();
        EXPECT_EQ(rows(), c.persons);
    }
}

TEST_F(PlanScreenTest, PresetFromACardPlansThatPersonAndASecondRunAddsAgain)
{
    dm->PlanEnrollNo = QStringLiteral("102");
    // Both Mondays, the 7th and the 14th, are planned for person 2: two rows after the first run
    // and four after the second, as existing days are not skipped. The second screen finds the
    // preset still in place.
    for (int run = 1; run <= 2; ++run) {
        Tfrmpuantajolustur screen;
        EXPECT_EQ(screen.enrolFrom()->text(), QStringLiteral("102"));
        EXPECT_EQ(screen.enrolTo()->text(), QStringLiteral("102"));
        screen.firstDay()->setValue(QDate(2026, 12, 7));
        screen.lastDay()->setValue(QDate(2026, 12, 14));
        screen.weekdayCombo(1)->setCurrentText(QStringLiteral("PAZARTESI SABIT"));
        screen.olustur();
        EXPECT_EQ(rows("KARTID = 2"), 2 * run);
        EXPECT_EQ(rows(), 2 * run);
    }
}

TEST_F(PlanScreenTest, CardSearchFillsTheEnrolNumber)
{
    // Captured by reference, so each new value is what the next search returns. It is a card's
    // SIRA, not its enrol number: 3 leads to 103.
    int answer = 3;
    Tfrmpuantajolustur::cardSearch() = [&](QWidget*) { return answer; };
    Tfrmpuantajolustur screen;
    screen.searchFrom();
    EXPECT_EQ(screen.enrolFrom()->text(), QStringLiteral("103"));
    answer = 0; // closed without a choice
    screen.searchTo();
    EXPECT_EQ(screen.enrolTo()->text(), QString());
    dm->exec("UPDATE KART SET PARMAKIZINO = 0 WHERE SIRA = 1");
    // An enrol number of 0 counts as none, so the 103 from the first search stays.
    answer = 1; // a card without an enrol number changes nothing
    screen.searchFrom();
    EXPECT_EQ(screen.enrolFrom()->text(), QStringLiteral("103"));
}

TEST_F(PlanScreenTest, PatternRenamedMeanwhileIsReportedOnce)
{
    Tfrmpuantajolustur screen;
    screen.firstDay()->setValue(QDate(2026, 12, 7));
    screen.lastDay()->setValue(QDate(2026, 12, 14));
    screen.weekdayCombo(1)->setCurrentText(QStringLiteral("PAZARTESI SABIT"));
    // The combo was filled before the rename and still holds the old name, which no longer matches
    // a pattern when the plan is written.
    dm->exec("UPDATE GUNLUKPUANTAJ SET ADI = 'PZT' WHERE SIRA = 4");
    screen.olustur();
    // The rows are written all the same, with pattern number 0: 2 Mondays x 3 persons = 6. One
    // message gives the count and the name instead of one message per row.
    EXPECT_EQ(rows("PUANTAJNO = 0"), 6);
    ASSERT_EQ(messages().texts.size(), 1);
    EXPECT_TRUE(messages().texts[0].startsWith(QStringLiteral("6 plan satırı")));
    EXPECT_TRUE(messages().texts[0].contains(QStringLiteral("PAZARTESI SABIT")));
}

TEST_F(PlanScreenTest, TypedDaysArePlannedAsTypedAndADayThatIsNoDateWritesNothing)
{
    struct Case {
        bool filled;   // both date fields hold a day before typing
        const char* typed;
        QDate planned;   // null: refused
    } cases[] = {
        {false, "01.12.2026", QDate(2026, 12, 1)}, {true, "01.12.2026", QDate(2026, 12, 1)},
        {false, "31.02.2024", QDate()},            {true, "31.02.2024", QDate()},
        {false, "29.02.2023", QDate()},            {true, "29.02.2024", QDate(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.filled ? " over a day" : " into an empty field"));
        messages().clear();
        dm->exec("DELETE FROM PERSONELPUANTAJ");
        Tfrmpuantajolustur screen;
        // The screen has to be visible first, or the check at the end that it closed or stayed
        // open would mean nothing.
        screen.show();
        // A pattern on all seven weekdays, so whatever day is typed is planned and a count of 0
        // can only come from a refusal.
        for (int i = 0; i < 7; ++i) screen.weekdayCombo(i)->setCurrentText(QStringLiteral("CUMA SABIT"));
        for (recordkit::DateField* day : {screen.firstDay(), screen.lastDay()}) {
            // A valid earlier day makes the case harder: a mistyped date must not fall back to 30
            // March, and a good one must replace it completely.
            if (c.filled) day->setValue(QDate(2026, 3, 30));
            QTest::keyClicks(day, QString::fromLatin1(c.typed));
        }
        screen.olustur();
        if (c.planned.isValid()) {
            EXPECT_TRUE(messages().texts.isEmpty());
            EXPECT_EQ(rows(), 3);   // the three active persons, one day each
            // The count by date shows that the typed day was planned, and not the one the field
            // held before.
            EXPECT_EQ(rows(QStringLiteral("TARIH = '%1'").arg(c.planned.toString(Qt::ISODate))), 3);
            EXPECT_FALSE(screen.isVisible());
        } else {
            // The refusal names the field it is about.
            EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Puantaj Tarihi: '%1' geçerli bir tarih değil").arg(c.typed)});
            EXPECT_EQ(rows(), 0);
            EXPECT_TRUE(screen.isVisible());   // left open to mend the day
        }
    }
}
