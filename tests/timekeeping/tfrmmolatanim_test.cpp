/*
 * Drives the break editor against a temporary database: a first break on an empty table, blank and
 * impossible times, and deletion. Input goes through the screen's fields, kaydet(), sil() and
 * yeni() act on it, and the result is checked both in the fields and in MOLATANIM. Saved rows are
 * visible to dm at once but to another connection only after a commit.
 */
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "testdatabase.h"
#include "timekeeping/timefields.h"
#include "timekeeping/tfrmmolatanim.h"

#include <QLineEdit>
#include <QSqlQuery>

using testing_support::messages;
using testing_support::TempDatabase;

class BreakEditorTest : public TempDatabase {};

TEST_F(BreakEditorTest, EmptyTableStartsANewBreakThatSavesWithoutCommit)
{
    Tfrmmolatanim screen;
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Mola Tanim"));
    EXPECT_TRUE(screen.records().isInserting());
    EXPECT_EQ(screen.numberEdit()->text(), QStringLiteral("1"));
    screen.nameEdit()->setText(QStringLiteral("ÖĞLE MOLASI"));
    emit screen.nameEdit()->textEdited(screen.nameEdit()->text());
    // An incomplete time on purpose: saving reads it as 12:00 and rewrites the field as 12:00:00.
    screen.startEdit()->setText(QStringLiteral("12:0"));
    screen.endEdit()->setText(QStringLiteral("13:00"));
    screen.kaydet();
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Bilgileri Kayıt Edildi")});
    EXPECT_EQ(screen.startEdit()->text(), QStringLiteral("12:00:00"));
    QSqlQuery q = dm->exec("SELECT SIRA, MOLAADI, MOLABAS, MOLABIT FROM MOLATANIM");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("ÖĞLE MOLASI"));
    EXPECT_EQ(q.value(2).toTime(), QTime(12, 0));
    EXPECT_EQ(q.value(3).toTime(), QTime(13, 0));
    // Not committed: another connection does not see it yet.
    QSqlDatabase other = otherConnection();
    QSqlQuery o(other);
    ASSERT_TRUE(o.exec("SELECT COUNT(*) FROM MOLATANIM") && o.next());
    EXPECT_EQ(o.value(0).toInt(), 0);
}

TEST_F(BreakEditorTest, BreakWithoutTimesSavesEmptyTimesAndBadTimeIsRefused)
{
    Tfrmmolatanim screen;
    screen.nameEdit()->setText(QStringLiteral("ÇAY"));
    emit screen.nameEdit()->textEdited(screen.nameEdit()->text());
    screen.kaydet();
    // Blank time fields are stored as NULL, not as midnight.
    EXPECT_TRUE(dm->scalar("SELECT MOLABAS FROM MOLATANIM WHERE SIRA = 1").isNull());
    messages().clear();
    screen.startEdit()->setText(QStringLiteral("25:00"));
    emit screen.startEdit()->textEdited(screen.startEdit()->text());
    screen.kaydet();
    // The message quotes the text as typed, and the row keeps its NULL from the first save.
    EXPECT_TRUE(messages().contains(QStringLiteral("'25:00' geçerli bir saat değil")));
    EXPECT_TRUE(dm->scalar("SELECT MOLABAS FROM MOLATANIM WHERE SIRA = 1").isNull());
}

TEST_F(BreakEditorTest, DeletedBreakNumberIsNotGivenAgain)
{
    dm->exec("INSERT INTO MOLATANIM (SIRA, MOLAADI) VALUES (?, 'A')", {dm->nextRowNumber("MOLATANIM", "SIRA")});
    dm->exec("INSERT INTO MOLATANIM (SIRA, MOLAADI) VALUES (?, 'B')", {dm->nextRowNumber("MOLATANIM", "SIRA")});
    Tfrmmolatanim screen;
    // With rows present the screen opens on the first of them instead of starting a new break.
    EXPECT_FALSE(screen.records().isInserting());
    EXPECT_EQ(screen.nameEdit()->text(), QStringLiteral("A"));
    screen.records().last();
    // The reply to the delete question: with false both rows stay, with true the current one, B,
    // goes.
    messages().answer = false;
    screen.sil();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM MOLATANIM").toInt(), 2);
    messages().answer = true;
    screen.sil();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM MOLATANIM").toInt(), 1);
    screen.yeni();
    // Deleting B leaves 1 as the highest number in the table, so highest plus one would give 2
    // again; the expected 3 shows that used numbers are remembered.
    EXPECT_EQ(screen.numberEdit()->text(), QStringLiteral("3"));
}
