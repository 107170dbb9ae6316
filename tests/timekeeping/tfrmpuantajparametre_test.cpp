/*
 * Drives the pattern editor against a temporary database and checks both what its fields show and
 * what reaches the tables. Each test builds a Tfrmpuantajparametre, after inserting rows where it
 * needs them, and calls the screen's commands directly. Results are read in two ways: through dm,
 * which also sees rows the screen has not committed yet, and through committed(), which looks from
 * a second connection. Message boxes go to the shared messages() object, which records their texts
 * and supplies the answers, so an answer has to be set before the command that asks for it.
 */
#include "data/config.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "testdatabase.h"
#include "timekeeping/tfrmpuantajparametre.h"
#include "timekeeping/timefields.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>

using testing_support::messages;
using testing_support::TempDatabase;

class PatternEditorTest : public TempDatabase {
protected:
    // QLineEdit emits textEdited only for input by the user, not for setText(), so the signal is
    // sent by hand. Without it, whatever the screen connects to textEdited would not run and the
    // change could go unnoticed.
    static void type(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        emit e->textEdited(text);
    }
    // Reads the first value of the first row over a second connection, so rows still pending on
    // dm's connection are not counted. The query has to return a row, which a COUNT(*) does even
    // when nothing matches.
    int committed(const QString& sql)
    {
        QSqlDatabase other = otherConnection();
        QSqlQuery o(other);
        EXPECT_TRUE(o.exec(sql) && o.next());
        const int n = o.value(0).toInt();
        // The query is closed and its transaction ended before returning, so no read stays open on
        // the second connection while the screen goes on writing.
        o.finish();
        other.commit();
        return n;
    }
};

TEST_F(PatternEditorTest, EmptyTableShowsANewPatternNumberOneWithDefaults)
{
    Tfrmpuantajparametre screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Puantaj ve Vardiya Tanim Tablosu"));
    EXPECT_EQ(screen.lowerPages()->tabText(screen.lowerPages()->currentIndex()), QStringLiteral("Bordro Alanlari"));
    EXPECT_TRUE(screen.isNewPattern());
    EXPECT_EQ(screen.numberEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(screen.nameEdit()->text(), QString());
    // Each pair is a column name, as timeEdit() takes it, and the text the field starts with. An
    // empty text is not the same as "00:00:00": the save further down stores GECKALMA as 00:00 but
    // MESAI as NULL.
    const std::pair<const char*, const char*> expected[] = {
        {"GUNDONUM", "07:00:00"}, {"GIRISSAATI", "08:00:00"}, {"CIKISSAATI", "16:00:00"}, {"GECKALMA", "00:00:00"},
        {"ERKENCIKMA", "00:00:00"}, {"MESAI", ""}, {"TOLERANS", ""}, {"MOLA", ""}};
    for (const auto& [column, text] : expected) EXPECT_EQ(screen.timeEdit(column)->text(), QString::fromLatin1(text)) << column;
    EXPECT_FALSE(screen.overtimeCheck()->isChecked());
    // The default times give the length: 16:00 minus 08:00 is 8 hours and 0 minutes.
    EXPECT_EQ(screen.shiftLength()->text(), QStringLiteral("8 Saat 0 Dakika"));

    // Without a name "Kaydet" does nothing and says nothing.
    screen.kaydet();
    EXPECT_TRUE(messages().texts.isEmpty());
    // Asked through dm and not through committed(), because a row that was inserted but left
    // uncommitted would show up here as well.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM GUNLUKPUANTAJ").toInt(), 0);

    type(screen.nameEdit(), QStringLiteral("GÜNDÜZ"));
    screen.overtimeCheck()->setChecked(true);
    // The wage is typed with a decimal comma and has to arrive in TUTAR as the number 12.5.
    type(screen.wageEdit(), QStringLiteral("12,5"));
    screen.kaydet();
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Bilgileri Kayıt Edildi")});
    EXPECT_FALSE(screen.isNewPattern());
    // The WHERE clause does the checking: the count is 1 only if every listed column matches. It
    // also fixes how values are stored, such as the ticked overtime box as the text 'True' in
    // ACIKLAMA.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GUNLUKPUANTAJ WHERE SIRA = 1 AND ADI = 'GÜNDÜZ' AND GUNDONUM = '07:00' "
                        "AND GIRISSAATI = '08:00' AND CIKISSAATI = '16:00' AND GECKALMA = '00:00' AND ERKENCIKMA = '00:00' "
                        "AND MESAI IS NULL AND ACIKLAMA = 'True' AND TUTAR = 12.5"),
              1);
}

// The steps share one screen, so an expected text can come from an earlier step. 09:00 to 13:45
// gives 4 hours 45 minutes; after that a start later than the end, and then an empty start, leave
// that text standing.
TEST_F(PatternEditorTest, ShiftLengthFollowsTheTimesButANightPatternLeavesIt)
{
    Tfrmpuantajparametre screen;
    struct Step {
        const char *start, *end, *text;
    } steps[] = {
        {"09:00", "18:00", "9 Saat 0 Dakika"},
        {"09:00", "13:45", "4 Saat 45 Dakika"},
        {"23:59", "08:00", "4 Saat 45 Dakika"}, // night pattern: unchanged
        {"", "08:00", "4 Saat 45 Dakika"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.start + std::string("-") + s.end);
        // Start and end are typed one after the other, so the label can pass through a value in
        // between: in the first step 09:00 meets the default end of 16:00 before 18:00 is typed.
        // Only the text after both is compared.
        type(screen.timeEdit("GIRISSAATI"), QString::fromLatin1(s.start));
        type(screen.timeEdit("CIKISSAATI"), QString::fromLatin1(s.end));
        EXPECT_EQ(screen.shiftLength()->text(), QString::fromUtf8(s.text));
    }
    // A night pattern saves as typed.
    type(screen.nameEdit(), QStringLiteral("GECE"));
    // The last step left the start empty and the end at 08:00, so retyping the start is enough to
    // get a pattern from 23:59 to 08:00.
    type(screen.timeEdit("GIRISSAATI"), QStringLiteral("23:59"));
    screen.kaydet();
    EXPECT_EQ(dm->scalar("SELECT GIRISSAATI FROM GUNLUKPUANTAJ WHERE ADI = 'GECE'").toTime(), QTime(23, 59));
}

// A and B take the numbers 1 and 2. Deleting B does not free its 2, so the next new pattern shows
// 3; leaving that one unnamed does not use up the 3, which is offered again and finally stored
// with C.
TEST_F(PatternEditorTest, NewPatternNumbersAreNeverReusedAndAbandonedOnesUseNone)
{
    // The numbers are drawn from nextRowNumber() instead of being written as 1 and 2, so that they
    // count as handed out. The test depends on this when it expects 3 after the row with 2 is
    // gone.
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, 'A')", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA")});
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, 'B')", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA")});
    dm->commit();
    Tfrmpuantajparametre screen;
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("A"));
    // Moving to the last record makes B current, so the deletion removes the highest number, the
    // one case where a number taken from the largest remaining row would be reused.
    screen.sonKayit();
    screen.sil();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GUNLUKPUANTAJ"), 1);
    screen.yeniKayit();
    EXPECT_EQ(screen.numberEdit()->text(), QStringLiteral("3"));
    screen.ilkKayit(); // unnamed: dropped
    EXPECT_FALSE(screen.isNewPattern());
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("A"));
    screen.yeniKayit();
    EXPECT_EQ(screen.numberEdit()->text(), QStringLiteral("3"));
    type(screen.nameEdit(), QStringLiteral("C"));
    screen.ilkKayit(); // named: saved on leaving, like a moved record
    EXPECT_EQ(dm->scalar("SELECT ADI FROM GUNLUKPUANTAJ WHERE SIRA = 3").toString(), QStringLiteral("C"));
}

TEST_F(PatternEditorTest, PayrollRowsAndBreaksBelongToTheCurrentPattern)
{
    // Pattern A gets number 1, which its payroll rows and breaks carry in KARTID. Its 09:00 and
    // 18:00 are the times that a new payroll row is expected to start with.
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GIRISSAATI, CIKISSAATI) VALUES (?, 'A', '09:00', '18:00')",
             {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA")});
    dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, 'B')", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA")});
    // The break definition that chooseBreak() refers to by its SIRA, 7. Its name and both times
    // are expected in the pattern's own break row afterwards.
    dm->exec("INSERT INTO MOLATANIM (SIRA, MOLAADI, MOLABAS, MOLABIT) VALUES (7, 'ÖĞLE', '12:00', '12:45')");
    dm->commit();
    Tfrmpuantajparametre screen;
    screen.bordroEkle();
    ASSERT_EQ(screen.payrollRows().rowCount(), 1);
    QSqlQuery q = dm->exec("SELECT KARTID, BASLAMASAATI, BITISSAATI, CARPAN, UCRET FROM GUNLUKPUANTAJBORDRO");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toTime(), QTime(9, 0));
    EXPECT_EQ(q.value(2).toTime(), QTime(18, 0));
    EXPECT_EQ(q.value(3).toInt(), 100);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Saatlik Ücret"));
    q.finish();

    screen.molaEkle();
    ASSERT_EQ(screen.breaks().rowCount(), 1);
    // The first argument is the row in the pattern's break list, the second the SIRA of the
    // definition to put there.
    screen.chooseBreak(0, 7);
    q = dm->exec("SELECT KARTID, MOLAID, MOLAADI, MOLABAS, MOLABIT FROM PERSONELMOLATANIM");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 7);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("ÖĞLE"));
    EXPECT_EQ(q.value(3).toTime(), QTime(12, 0));
    EXPECT_EQ(q.value(4).toTime(), QTime(12, 45));
    q.finish();
    // Neither is committed by its own command.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GUNLUKPUANTAJBORDRO"), 0);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM PERSONELMOLATANIM"), 0);

    screen.sonrakiKayit();
    EXPECT_EQ(screen.payrollRows().rowCount(), 0);
    EXPECT_EQ(screen.breaks().rowCount(), 0);
    // Deleting a pattern keeps its rows.
    screen.ilkKayit();
    screen.sil();
    // Both counts were 0 before the moves and the deletion, so a commit made on the way took the
    // pending rows with it. They keep KARTID 1 although the pattern with that number is gone.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GUNLUKPUANTAJBORDRO"), 1);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM PERSONELMOLATANIM"), 1);
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("B"));
    EXPECT_EQ(screen.payrollRows().rowCount(), 0);

    screen.bordroEkle();
    // The delete command works on the view's current row, so one has to be selected first. It is
    // then run twice, once answered with no and once with yes, and only the second run may remove
    // the row.
    screen.payrollView()->setCurrentIndex(screen.payrollRows().index(0, 0));
    messages().answer = false;
    screen.bordroSil();
    EXPECT_EQ(screen.payrollRows().rowCount(), 1);
    messages().answer = true;
    screen.bordroSil();
    EXPECT_EQ(screen.payrollRows().rowCount(), 0);
}

// The cases run in order on one screen and build on each other: the first needs a configuration
// without a code, and the last needs the 13 patterns that the one before it loaded.
TEST_F(PatternEditorTest, DefaultPatternsNeedTheOperatorCode)
{
    Tfrmpuantajparametre screen; // an empty table: a new, unsaved pattern is shown
    struct Case {
        bool codeSet;
        const char* typed; // nullptr: cancelled
        int patterns;
    } cases[] = {
        {false, "", 0},          // no code configured: refused
        {true, "yanlis", 0},     // wrong code
        {true, nullptr, 0},      // cancelled
        {true, "7319-kod", 13},  // right code
        {true, "7319-kod", 13},  // second load: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(cancelled)");
        // The code is set once, at the first case that wants it, and stays set for the later ones.
        // A case with codeSet false therefore has to come before all the others.
        if (c.codeSet && !Config::instance().hasOperatorCode()) Config::instance().setOperatorCode(QStringLiteral("7319-kod"));
        messages().clear();
        // A cancelled prompt is played by queueing no answer at all, while an empty text is an
        // answer that was given.
        if (c.typed) messages().textAnswers << QString::fromLatin1(c.typed);
        screen.varsayilanPuantajlar();
        // The prompt is the only message in every case, so neither a refusal nor a successful load
        // adds one of its own.
        EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Puantaj Dataları Yüklenecektir Yüklemek İçin Şifreyi Giriniz:")});
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GUNLUKPUANTAJ"), c.patterns);
        // Each default pattern brings two payroll rows, so 13 patterns make 26. The second load
        // has to leave both counts as they are.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GUNLUKPUANTAJBORDRO"), 2 * c.patterns);
    }
    EXPECT_FALSE(screen.isNewPattern());
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("PAZARTESI SABIT"));
    EXPECT_EQ(screen.payrollRows().rowCount(), 2);
}

// The list and the record commands have to stay in step both ways: selecting row 2 shows C, and
// oncekiKayit() then moves the list back to row 1 along with the fields.
TEST_F(PatternEditorTest, MovingInTheListMakesThatPatternCurrent)
{
    for (const char* name : {"A", "B", "C"})
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI) VALUES (?, ?)", {dm->nextRowNumber("GUNLUKPUANTAJ", "SIRA"), name});
    dm->commit();
    Tfrmpuantajparametre screen;
    QAbstractItemModel* list = screen.patternList()->model();
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(screen.patternList()->currentIndex().row(), 0);
    screen.patternList()->setCurrentIndex(list->index(2, 0));
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("C"));
    screen.oncekiKayit();
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("B"));
    EXPECT_EQ(screen.patternList()->currentIndex().row(), 1);
    // An edit of the current pattern is saved before another one is shown.
    type(screen.nameEdit(), QStringLiteral("B2"));
    screen.patternList()->setCurrentIndex(list->index(0, 0));
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("A"));
    EXPECT_EQ(dm->scalar("SELECT ADI FROM GUNLUKPUANTAJ WHERE SIRA = 2").toString(), QStringLiteral("B2"));
    // The list itself has to show the new name as well, without the test reloading it.
    EXPECT_EQ(list->index(1, 0).data().toString(), QStringLiteral("B2"));
}

TEST_F(PatternEditorTest, ATimeThatIsNoTimeIsRefusedNamingItsField)
{
    Tfrmpuantajparametre screen;
    type(screen.nameEdit(), QStringLiteral("GÜNDÜZ"));
    // The message names the field by its caption, not by its column. MOLA starts empty and
    // GIRISSAATI at 08:00, so a field with and one without an earlier value are both tried.
    const std::pair<const char*, QString> cases[] = {
        {"MOLA", QStringLiteral("Mola Toplam (dk): '60' geçerli bir saat değil")},
        {"GIRISSAATI", QStringLiteral("Içeri Giris Saati: '60' geçerli bir saat değil")},
    };
    for (const auto& [column, said] : cases) {
        SCOPED_TRACE(column);
        messages().clear();
        const QString before = screen.timeEdit(column)->text();
        // Set without the textEdited signal, so the refusal has to come from kaydet() reading the
        // field itself.
        screen.timeEdit(column)->setText("60");
        screen.kaydet();
        EXPECT_EQ(messages().texts, QStringList{said});
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM GUNLUKPUANTAJ").toInt(), 0);
        // The earlier text goes back in, so that the next case finds only its own field wrong.
        screen.timeEdit(column)->setText(before);
    }
}
