/*
 * Covers the weekly schedule: building it for one card or for every card, replacing old rows,
 * surviving a failed build, and asking before anything is removed. The fixture supplies three
 * cards, and most tests go through buildOnScreen() and then count rows in MESAITANIM. One test
 * calls buildWeeklySchedule() directly to see the exception that the screen turns into a message.
 * Another measures the labels of the screen itself.
 */
#include "timekeeping/tfrmmesaihesaptanim.h"
#include "timekeeping/weeklyschedule.h"

#include "personnel/tfrmkart.h"

#include "data/tdm.h"
#include "testdatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QSqlQuery>

#include <functional>

using testing_support::TempDatabase;
using testing_support::messages;

namespace {

class WeeklySchedule : public TempDatabase {
protected:
    // The base class has to run first, since dm is used right after it. The third card has the
    // status AYRILDI, so that a build for everyone can be seen to ignore the status.
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (7, 70, 'Ali', 'Kaya', 'NORMAL')");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (8, 80, 'Ayşe', 'Çınar', 'NORMAL')");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (9, 90, 'Veli', 'Öz', 'AYRILDI')");
        dm->commit();
    }
    // The condition is pasted into the statement as it stands, so only literals from the tests
    // belong here. The count runs on dm's own connection and so includes uncommitted rows.
    int rows(const QString& where = "1 = 1")
    {
        return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM MESAITANIM WHERE %1").arg(where)).toInt();
    }
    // The screen as the card or the bulk command opens it; the build answers questions with yes/no.
    void buildOnScreen(const QString& card, bool answer = true, bool untickAll = false)
    {
        // An empty id stands for every card, in which case the build asks first; with an id only
        // that card is built and no question comes.
        dm->CurrentCardId = card;
        messages().answer = answer;
        Tfrmmesaihesaptanim screen;
        // Each call makes a new screen, so the ticks start from the defaults, Monday to Saturday,
        // and the unticking affects this one build only.
        if (untickAll)
            for (int i = 0; i < 7; ++i) screen.dayBox(i)->setChecked(false);
        screen.build();
    }
};

} // namespace

TEST_F(WeeklySchedule, OneCardAtTheDefaultsGetsMondayToSaturday)
{
    buildOnScreen("7");
    QSqlQuery q = dm->exec("SELECT SIRA, GUNLER, BASTIME, BITTIME, OBASTIME, OBITTIME, MESAITOLERANS, MESAIUCRETI, "
                           "GUNDONUMSAATI FROM MESAITANIM WHERE KARTID = 7 ORDER BY SIRA");
    const char* names[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"};
    int n = 0;
    while (q.next()) {
        SCOPED_TRACE(n);
        // Stops at a seventh row before names[], which has six entries, is read past its end.
        ASSERT_LT(n, 6);
        EXPECT_EQ(q.value(0).toInt(), n + 1);
        EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(names[n]));
        EXPECT_EQ(q.value(2).toTime(), QTime(9, 0));
        EXPECT_EQ(q.value(3).toTime(), QTime(18, 0));
        EXPECT_EQ(q.value(4).toTime(), QTime(12, 0));
        EXPECT_EQ(q.value(5).toTime(), QTime(13, 30));
        EXPECT_EQ(q.value(6).toTime(), QTime(0, 0));
        EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 10.0);
        EXPECT_EQ(q.value(8).toTime(), QTime(23, 0));
        ++n;
    }
    EXPECT_EQ(n, 6);
    EXPECT_TRUE(messages().texts.isEmpty()) << "one card is built without a question";
}

// A build replaces the card's rows instead of adding to them, so the second one for card 7 leaves
// 6 rows and not 12. With no day ticked the old rows go and none take their place.
TEST_F(WeeklySchedule, BuildingTwiceKeepsOneRowPerTickedDayAndNoTickDeletesTheSchedule)
{
    buildOnScreen("7");
    buildOnScreen("8");
    buildOnScreen("7");
    EXPECT_EQ(rows("KARTID = 7"), 6);
    buildOnScreen("7", true, true);
    EXPECT_EQ(rows("KARTID = 7"), 0);
    EXPECT_EQ(rows("KARTID = 8"), 6) << "another person's schedule stays";
}

TEST_F(WeeklySchedule, EveryCardWhateverItsStatusAfterYesAndNothingAfterNo)
{
    buildOnScreen("7", true, true);   // nothing
    // Card 99 does not exist in KART, so no build can write this row again. It has to survive the
    // no and vanish after the yes.
    dm->exec("INSERT INTO MESAITANIM (SIRA, KARTID, GUNLER) VALUES (7, 99, 'Pazar')");
    dm->commit();
    buildOnScreen("", false);
    EXPECT_EQ(rows(), 1) << "no changes nothing";
    EXPECT_TRUE(messages().contains("Tüm Personeller için Mesai Tablosu Baştan Oluşacaktır."));
    buildOnScreen("", true);
    // Three cards with six ticked days each make 18 rows.
    EXPECT_EQ(rows(), 18);
    EXPECT_EQ(rows("KARTID = 9"), 6) << "a card that has left is built too";
    EXPECT_EQ(rows("KARTID = 99"), 0) << "everything is built anew";
}

TEST_F(WeeklySchedule, ABuildFailingMidwayLeavesTheOldRows)
{
    buildOnScreen("", true);
    ASSERT_EQ(rows(), 18);
    // The engine refuses the Friday rows, after the other days are written.
    dm->exec("CREATE EXCEPTION KIRU_TEST_REFUSED 'refused'");
    // Friday is row 5 of each card, so the trigger lets rows 1 to 4 through and fails the build
    // when part of it is already written.
    dm->exec("CREATE TRIGGER KIRU_TEST_FRIDAY FOR MESAITANIM BEFORE INSERT AS BEGIN "
             "IF (NEW.SIRA = 5) THEN EXCEPTION KIRU_TEST_REFUSED; END");
    dm->commit();
    weeklyschedule::WeekLines lines = weeklyschedule::defaultLines();
    // The defaults start at 09:00, so 07:00 marks rows of the new build. A single one of them left
    // in the table would show up in the last count.
    lines[0].start = QTime(7, 0);
    EXPECT_THROW(weeklyschedule::buildWeeklySchedule(std::nullopt, lines), std::exception);
    // Makes permanent whatever the failed build may have left pending, so that partly written rows
    // would be counted below and not disappear unseen.
    dm->commit();
    EXPECT_EQ(rows(), 18);
    EXPECT_EQ(rows("BASTIME = '07:00'"), 0);

    messages().clear();
    // The trigger is still there, so this build fails too, but through the screen the error ends
    // up as a message and not as an exception.
    buildOnScreen("7", true);
    EXPECT_TRUE(messages().contains("refused")) << "the screen says why";
    dm->commit();
    EXPECT_EQ(rows("KARTID = 7"), 6);
}

// The column headings stand whole over their narrow time fields: none is wrapped into more
// lines than its row holds (a cut-off line, or the dots of İ and Ü cut at the top).
TEST_F(WeeklySchedule, EveryHeadingOfTheScreenIsShownWhole)
{
    // Labels have their final sizes only once the screen is shown, its layout activated and the
    // waiting events handled, so all of this comes before measuring.
    Tfrmmesaihesaptanim screen;
    screen.show();
    screen.layout()->activate();
    QApplication::processEvents();
    QStringList cut;
    for (const QLabel* l : screen.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        // A wrapping label is asked how tall its text gets at the width it has, so only its height
        // can fall short. Other labels are compared with their size hint in both directions.
        const QSize need = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
        if (need.width() > l->width() || need.height() > l->height())
            cut << QStringLiteral("«%1» needs %2×%3, has %4×%5")
                       .arg(l->text())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(l->width())
                       .arg(l->height());
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WeeklySchedule, BothQuestionsThatRemoveSchedulesAreAskedInWarningBoxes)
{
    buildOnScreen("7");
    // Both commands are answered with no, so the schedule built for card 7 above has to be intact
    // after each, and the second case can use it as well.
    struct Case {
        const char* command;
        std::function<void()> run;
        QString question;
    } cases[] = {
        {"build for everyone", [this] { buildOnScreen("", false); },
         QStringLiteral("Tüm Personeller için Mesai Tablosu Baştan Oluşacaktır.\nDevam Etmek İsiyor musunuz ?")},
        {"the card's delete", [] {
             messages().answer = false;
             Tfrmkart card;
             card.locateCard(7);
             card.deleteWeeklySchedule();
         },
         QStringLiteral("Mesai Tablosu Silinecektir.\nDevam Etmek İsiyor musunuz ?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        messages().clear();
        c.run();
        // The position in texts is also the position in kinds, so it leads to the sort of box in
        // which this very question was asked.
        const qsizetype at = messages().texts.indexOf(c.question);
        ASSERT_GE(at, 0) << messages().texts.join(" | ").toStdString();
        EXPECT_EQ(messages().kinds[size_t(at)], msg::Kind::WarningQuestion);
        EXPECT_EQ(rows("KARTID = 7"), 6) << "a no keeps the schedule";
    }
}
