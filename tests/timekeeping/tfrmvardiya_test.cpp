/*
 * Exercises the editors for shift groups and for shifts with their dated time ranges, on a
 * temporary database. The tests call the screens' commands directly, read pending rows through dm
 * and count saved ones through a second connection. A shift and its ranges are linked by the
 * shift's number in KARTID, so most range checks depend on which shift is current. Questions are
 * answered by messages().answer, which has to be set before the command runs.
 */
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "testdatabase.h"
#include "timekeeping/tfrmvardiyagrup.h"
#include "timekeeping/tfrmvardiyatanim.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTableView>

using testing_support::messages;
using testing_support::TempDatabase;

class ShiftEditorsTest : public TempDatabase {
protected:
    // Counts over a separate connection, so a row that the screen wrote but did not commit is left
    // out. The query has to return a row.
    int committed(const QString& sql)
    {
        QSqlDatabase other = otherConnection();
        QSqlQuery o(other);
        EXPECT_TRUE(o.exec(sql) && o.next());
        const int n = o.value(0).toInt();
        o.finish();
        other.commit();
        return n;
    }
    // setText() alone does not emit textEdited, so the signal is added to make the change look
    // typed.
    static void type(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        emit e->textEdited(text);
    }
};

// Unlike an editor that opens on a new record, this one has no row until yeni() is called, and
// saving before that neither writes nor reports anything.
TEST_F(ShiftEditorsTest, EmptyGroupTableStaysEmptyAndASavedGroupIsCommitted)
{
    Tfrmvardiyagrup screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Vardiya Grup Tanim"));
    EXPECT_FALSE(screen.records().hasRow());
    screen.kaydet();
    EXPECT_TRUE(messages().texts.isEmpty());
    screen.yeni();
    type(screen.nameEdit(), QStringLiteral("SABAH GRUBU"));
    // QPlainTextEdit emits textChanged for setPlainText() too, so no signal has to be sent by hand
    // here.
    screen.noteEdit()->setPlainText(QStringLiteral("satır 1\nsatır 2"));
    screen.kaydet();
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Bilgiler Kayıt Edildi")});
    EXPECT_EQ(committed("SELECT COUNT(*) FROM VARDIYAGRUPTANIM WHERE SIRA = 1 AND TANIM = 'SABAH GRUBU'"), 1);
    screen.kayitSil();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM VARDIYAGRUPTANIM"), 0);
}

TEST_F(ShiftEditorsTest, TimeRangesBelongToTheCurrentShiftAndOutliveIt)
{
    dm->exec("INSERT INTO VARDIYAGRUPTANIM (SIRA, TANIM) VALUES (1, 'A GRUBU')");
    Tfrmvardiyatanim screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Vardiya Tanimi"));
    screen.yeni();
    type(screen.nameEdit(), QStringLiteral("GECE"));
    screen.kaydet();
    ASSERT_EQ(committed("SELECT COUNT(*) FROM VARDIYATANIM WHERE TANIM = 'GECE'"), 1);

    screen.detayYeni();
    ASSERT_EQ(screen.ranges().rowCount(), 1);
    // The key is the range's SIRA. It finds the row in the table again whatever its position in
    // the list, and KARTID there has to be 1, the number of the shift just saved.
    const QVariant rangeKey = screen.ranges().key(0);
    EXPECT_EQ(dm->scalar("SELECT KARTID FROM VARDIYADETAYTANIM WHERE SIRA = ?", {rangeKey}).toInt(), 1);
    EXPECT_EQ(dm->scalar("SELECT BASTAR FROM VARDIYADETAYTANIM WHERE SIRA = ?", {rangeKey}).toDate(), QDate::currentDate());
    EXPECT_EQ(dm->scalar("SELECT BITTAR FROM VARDIYADETAYTANIM WHERE SIRA = ?", {rangeKey}).toDate(), QDate::currentDate());
    // Cells written through the grid; a range without times is fine.
    screen.ranges().setData(screen.ranges().index(0, 1), QTime(8, 0), Qt::EditRole);
    screen.ranges().setData(screen.ranges().index(0, 2), QStringLiteral("A GRUBU"), Qt::EditRole);
    screen.ranges().setData(screen.ranges().index(0, 3), QStringLiteral("HAFTA TATILI"), Qt::EditRole);
    // Clears what earlier commands left behind, so the list compared next holds only what
    // detayKaydet() said.
    messages().clear();
    screen.detayKaydet();
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Bilgiler Kayıt Edildi")});
    // Shows where the cells end up: grid column 1 in BITTIME, 2 in MESAI and 3 in TATIL. The group
    // is stored by its name, and BASTIME, which was not written, stays NULL.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM VARDIYADETAYTANIM WHERE BASTIME IS NULL AND BITTIME = '08:00' "
                        "AND MESAI = 'A GRUBU' AND TATIL = 'HAFTA TATILI'"),
              1);

    // A second shift shows none of the first one's ranges.
    screen.yeni();
    type(screen.nameEdit(), QStringLiteral("SABAH"));
    screen.kaydet();
    EXPECT_EQ(screen.ranges().rowCount(), 0);
    // Going back to the first shift fills the list again, so the range was only out of view and
    // not lost.
    screen.records().first();
    EXPECT_EQ(screen.ranges().rowCount(), 1);

    // Deleting the shift keeps its ranges.
    screen.kayitSil();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM VARDIYATANIM"), 1);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM VARDIYADETAYTANIM"), 1);
    // After the deletion the remaining shift becomes current, and the kept range of the deleted
    // one must not appear under it.
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("SABAH"));
    EXPECT_EQ(screen.ranges().rowCount(), 0);
}

TEST_F(ShiftEditorsTest, RangeDeleteAsksFirst)
{
    dm->exec("INSERT INTO VARDIYATANIM (SIRA, TANIM) VALUES (?, 'X')", {dm->nextRowNumber("VARDIYATANIM", "SIRA")});
    Tfrmvardiyatanim screen;
    screen.detayYeni();
    screen.detayYeni();
    ASSERT_EQ(screen.ranges().rowCount(), 2);
    // detaySil() takes the view's current row, so one is selected before the question is answered
    // with no and then with yes.
    screen.rangeView()->setCurrentIndex(screen.ranges().index(0, 0));
    messages().answer = false;
    screen.detaySil();
    EXPECT_EQ(screen.ranges().rowCount(), 2);
    messages().answer = true;
    screen.detaySil();
    EXPECT_EQ(screen.ranges().rowCount(), 1);
    // The count is taken from outside, so the deletion and the range that remains are both
    // committed by now.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM VARDIYADETAYTANIM"), 1);
}
