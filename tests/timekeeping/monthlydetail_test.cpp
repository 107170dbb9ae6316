/*
 * Checks the monthly detail list, which compares each person's entry and exit per day with the
 * fixed times on the card and writes the result to GUNLUKYOKLAMA. Some tests call the run directly
 * and read the rows back; others drive the screen and look at the document given to its preview
 * hook or at the result of its last run. The fixture supplies two active people and one who has
 * left, all with fixed times of 08:30 and 17:30, so the expected minutes can be worked out from
 * the movements in each test.
 */
#include "timekeeping/monthlydetail.h"
#include "timekeeping/tfrmsorgum.h"
#include "reports/reportrenderer.h"

#include "testdatabase.h"

#include <QComboBox>
#include "forms/recordkit.h"
#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

class MonthlyDetail : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, INDIRIM) VALUES (1, 'VELMORA GIDA A.Ş.', 0)");
        card(1, 201, "Ali", "Er");
        card(2, 202, "Ece", "Su");
        // Has the same fixed times as the others but ISLEM 'AYRILDI', so only that status can keep
        // this person off the list.
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI) "
                 "VALUES (3, 203, 'Nur', 'Ay', 'AYRILDI', '08:30', '17:30')");
        dm->commit();
        dm->IBkoop.open();
    }
    void card(int sira, int enrol, const char* first, const char* last)
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI) "
                 "VALUES (?, ?, ?, ?, 'NORMAL', '08:30', '17:30')",
                 {sira, enrol, QString::fromUtf8(first), QString::fromUtf8(last)});
    }
    // The key is given by the test and not taken from a counter, because several figures depend on
    // the order in which movements were recorded, and that order may differ from the order of
    // their times.
    void move(int key, int p, const QDate& d, bool entry, const QTime& time)
    {
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, SAAT) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {key, p, d, entry ? QString("Giriş") : QString("Çıkış"), entry ? QVariant(time) : QVariant(),
                  entry ? QVariant() : QVariant(time), time});
    }
    // Gives an empty record when the person has no row on that day.
    QSqlRecord row(int kartid, const QDate& d)
    {
        QSqlQuery q = dm->exec("SELECT * FROM GUNLUKYOKLAMA WHERE KARTID = ? AND TARIH = ?", {kartid, d});
        return q.next() ? q.record() : QSqlRecord();
    }
    // Both ends of the range are included: k4 to k6 is three days.
    reportrun::RunResult run(const QDate& first, const QDate& last)
    {
        monthlydetail::DetailRunOptions o;
        o.first = first;
        o.last = last;
        return monthlydetail::runMonthlyDetail(o);
    }
};

const QDate k4(2024, 3, 4), k5(2024, 3, 5), k6(2024, 3, 6);

} // namespace

// Four situations in one run: a late arrival with overtime, an absence, a second entry after the
// first, and an entry without an exit.
TEST_F(MonthlyDetail, DayFiguresAgainstTheFixedTimes)
{
    move(1, 1, k4, true, QTime(8, 45));
    move(2, 1, k4, false, QTime(18, 10));
    // Person 2: the first recorded entry counts, not the earliest.
    move(10, 2, k4, true, QTime(9, 0));
    move(11, 2, k4, true, QTime(8, 25));
    move(12, 2, k4, false, QTime(17, 30));
    // Person 2 on the 6th: an entry and no exit.
    move(13, 2, k6, true, QTime(8, 0));
    const reportrun::RunResult r = run(k4, k6);
    EXPECT_EQ(r.rows, 6) << "two active persons, three days";
    EXPECT_TRUE(r.skipped.empty());

    const QSqlRecord a = row(1, k4);
    EXPECT_EQ(a.value("DURUM").toString(), "Geldi");
    EXPECT_EQ(a.value("GIRIS").toTime(), QTime(8, 45));
    EXPECT_EQ(a.value("CIKIS").toTime(), QTime(18, 10));
    // 08:45 to 18:10 is 9 hours 25 minutes. The entry is 15 minutes after 08:30 and the exit 40
    // minutes after 17:30, so FAZLA is 40 - 15 = 25.
    EXPECT_EQ(a.value("SON").toTime(), QTime(9, 25));
    EXPECT_EQ(a.value("GEC").toString(), "0 saat  15 dk");
    EXPECT_EQ(a.value("MESAI").toString(), "0 saat  40 dk");
    EXPECT_TRUE(a.value("ERKEN").isNull());
    EXPECT_EQ(a.value("FAZLA").toInt(), 25);
    EXPECT_EQ(a.value("ADSOYAD").toString(), "Ali Er");
    EXPECT_EQ(a.value("PARMAKIZINO").toString(), "201");

    // A day without movements still gets a row. Its entry and exit are midnight and not null,
    // while the worked time is null, so a reader must go by DURUM to recognise an absence.
    const QSqlRecord absent = row(1, k5);
    EXPECT_EQ(absent.value("DURUM").toString(), "Gelmedi");
    EXPECT_EQ(absent.value("GIRIS").toTime(), QTime(0, 0));
    EXPECT_EQ(absent.value("CIKIS").toTime(), QTime(0, 0));
    EXPECT_TRUE(absent.value("SON").isNull());
    EXPECT_EQ(absent.value("FAZLA").toInt(), 0);

    // Key 10 at 09:00 comes before key 11 at 08:25, so the entry is 09:00 and the person is 30
    // minutes late. An exit at exactly 17:30 adds nothing, which leaves FAZLA at -30.
    const QSqlRecord reentry = row(2, k4);
    EXPECT_EQ(reentry.value("GIRIS").toTime(), QTime(9, 0));
    EXPECT_EQ(reentry.value("GEC").toString(), "0 saat  30 dk");
    EXPECT_EQ(reentry.value("FAZLA").toInt(), -30);

    // One entry is enough for "Geldi", but without an exit there is no worked time.
    const QSqlRecord noExit = row(2, k6);
    EXPECT_EQ(noExit.value("DURUM").toString(), "Geldi");
    EXPECT_TRUE(noExit.value("SON").isNull());
    EXPECT_TRUE(row(3, k4).isEmpty()) << "a person who has left is not listed";
}

// The exit to compare with becomes 17:30 + 5 = 17:35, so leaving at 17:00 is 35 minutes early.
// Arriving 10 minutes before 08:30 earns nothing back: FAZLA is -35 and not -25.
TEST_F(MonthlyDetail, CorrectionIsAddedToTheFixedExitForEarlyLeaving)
{
    dm->exec("UPDATE KOOPERATIF SET INDIRIM = 5");
    dm->commit();
    dm->IBkoop.open();
    move(1, 1, k4, true, QTime(8, 20));
    move(2, 1, k4, false, QTime(17, 0));
    run(k4, k4);
    const QSqlRecord r = row(1, k4);
    EXPECT_TRUE(r.value("GEC").isNull());
    EXPECT_EQ(r.value("ERKEN").toString(), "0 saat  35 dk");
    EXPECT_EQ(r.value("FAZLA").toInt(), -35);
}

// Two rules meet here. The exit of 19:00 was recorded first and sets the overtime, 19:00 - 17:30 =
// 90 minutes, while CIKIS shows 18:00 because that exit was recorded last.
TEST_F(MonthlyDetail, OvertimeIsMeasuredAtTheFirstRecordedLateExit)
{
    move(1, 1, k4, true, QTime(8, 30));
    move(2, 1, k4, false, QTime(19, 0));
    move(3, 1, k4, false, QTime(18, 0));
    run(k4, k4);
    const QSqlRecord r = row(1, k4);
    EXPECT_EQ(r.value("MESAI").toString(), "1 saat  30 dk");
    EXPECT_EQ(r.value("CIKIS").toTime(), QTime(18, 0)) << "the last recorded exit";
    EXPECT_EQ(r.value("FAZLA").toInt(), 90);
}

// The range is a single day and absent people get rows too, so the number of rows equals the
// number of persons chosen. "A" to "B" takes in Ali and leaves out Ece.
TEST_F(MonthlyDetail, PersonBoxAndNameRangesChooseThePersons)
{
    struct Case {
        const char* enrol;
        const char* firstFrom;
        const char* firstTo;
        int rows;
    } cases[] = {
        {"202", "", "", 1},
        {"", "A", "B", 1},
        {"", "A", "", 2},   // one end of a pair does not restrict
        {"", "", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enrol) + "/" + c.firstFrom + "/" + c.firstTo);
        Tfrmsorgum screen;
        screen.personBox()->setEditText(QString::fromLatin1(c.enrol));
        screen.firstNameFrom()->setText(QString::fromLatin1(c.firstFrom));
        screen.firstNameTo()->setText(QString::fromLatin1(c.firstTo));
        screen.firstDayEdit()->setValue(k4);
        screen.lastDayEdit()->setValue(k4);
        // An empty hook stands in for the preview, since only the row count matters here.
        screen.preview = [](QWidget*, const report::ReportDocument&) {};
        screen.runReport();
        EXPECT_EQ(screen.lastRun().rows, c.rows);
    }
}

TEST_F(MonthlyDetail, ScreenPrintsOneGroupPerPersonWithItsTotalAndCloses)
{
    move(1, 1, k4, true, QTime(8, 45));
    move(2, 1, k4, false, QTime(18, 10));
    Tfrmsorgum screen;
    EXPECT_EQ(screen.windowTitle(), "Sorgulama Ekranı");
    EXPECT_EQ(screen.firstDayEdit()->value().day(), 1);
    // The last day of the current month: on the 10th of a month with 31 days it adds 21.
    EXPECT_EQ(screen.lastDayEdit()->value(), QDate::currentDate().addDays(QDate::currentDate().daysInMonth() - QDate::currentDate().day()));
    // Choosing Ece in the person box's list fills the box and the two from-boxes.
    const int ece = screen.personBox()->findText("202");
    // findText gives -1 for a missing text, and an index used unchecked would make the steps below
    // fail for another reason.
    ASSERT_GT(ece, 0);
    screen.choosePerson(ece);
    EXPECT_EQ(screen.personBox()->currentText(), "202");
    EXPECT_EQ(screen.firstNameFrom()->text(), "Ece");
    EXPECT_EQ(screen.lastNameFrom()->text(), "Su");
    // The boxes are emptied again because "202" would limit the run to Ece, and the rest of the
    // test needs both people.
    screen.personBox()->setEditText(QString());
    screen.firstNameFrom()->clear();
    screen.lastNameFrom()->clear();

    screen.firstDayEdit()->setValue(k4);
    screen.lastDayEdit()->setValue(k5);
    std::optional<report::ReportDocument> shown;
    screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    screen.runReport();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->titleLines, QStringList{"PERSONEL BAZINDA AYLIK TAKİP LİSTESİ"});
    EXPECT_EQ(shown->headerValues.value("ARALIK"), "04.03.2024 - 05.03.2024");
    // Ece has no movements but still forms a group, made of her absent days.
    ASSERT_EQ(shown->groups().size(), 2u);
    EXPECT_EQ(shown->groupFieldText(0, 0), "Parmak İzi No : 201");
    EXPECT_EQ(shown->groupFieldText(0, 1), "Adı Soyadı : Ali Er");
    EXPECT_EQ(shown->cellText(0, 0, 3), "09:25:00");
    EXPECT_EQ(shown->cellText(0, 0, 8), "25 dk");
    EXPECT_EQ(shown->cellText(0, 1, 7), "Gelmedi");
    // Ali's total adds 25 minutes for the 4th and 0 for the absent 5th.
    EXPECT_EQ(shown->totalText(shown->layout.group.totals[0], 0), "Toplam : 25 dk fazla mesai yaptı");
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    if (const QString dir = qEnvironmentVariable("KIRU_REPORT_PNG"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        report::ReportRenderer(*shown).pageImage(0, 110).save(dir + "/detail.png");
    }
}

TEST_F(MonthlyDetail, APersonWhoseRowsFailIsLeftOutWholeAndNamed)
{
    // Only the second of Ali's three days is rejected, so his first day has been dealt with before
    // the failure. No row of his may remain, and the 3 rows counted are Ece's. The numbering must
    // still start at 1, without a gap left by the rows that were dropped.
    dm->exec("ALTER TABLE GUNLUKYOKLAMA ADD CONSTRAINT GY_TEST_CHECK CHECK (NOT (KARTID = 1 AND TARIH = '2024-03-05'))");
    dm->commit();
    const reportrun::RunResult r = run(k4, k6);
    EXPECT_EQ(r.rows, 3);
    ASSERT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(r.skipped[0].name, "Ali Er");
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM GUNLUKYOKLAMA WHERE KARTID = 1").toInt(), 0);
    EXPECT_EQ(dm->scalar("SELECT MIN(SIRA) FROM GUNLUKYOKLAMA").toInt(), 1);
}

// The message alone would not prove the refusal, so the hook also records whether a document was
// shown.
TEST_F(MonthlyDetail, RangeThatEndsBeforeItStartsIsRefused)
{
    Tfrmsorgum screen;
    screen.firstDayEdit()->setValue(k6);
    screen.lastDayEdit()->setValue(k4);
    bool shown = false;
    screen.preview = [&](QWidget*, const report::ReportDocument&) { shown = true; };
    testing_support::messages().clear();
    screen.runReport();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(testing_support::messages().contains("Bitiş tarihi başlangıç tarihinden önce olamaz."));
}
