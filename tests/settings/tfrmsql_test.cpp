#include "settings/tfrmsql.h"

#include "data/database.h"
#include "testdatabase.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using testing_support::messages;

class TfrmsqlTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, 'A')"));
        dm->commit();
    }
    QString committedTitle()
    {
        QSqlDatabase other = otherConnection();
        QSqlQuery q(other);
        q.exec(QStringLiteral("SELECT UNVANI FROM KOOPERATIF"));
        const QString title = q.next() ? q.value(0).toString() : QString();
        q.finish();
        other.close();
        return title;
    }
    bool run(Tfrmsql& f, const QString& text)
    {
        f.editor()->setPlainText(text);
        return f.sqlCalistir();
    }
};

TEST_F(TfrmsqlTest, AStatementRunsAndIsCommittedAndASelectShowsNothing)
{
    Tfrmsql f;
    messages().clear();
    ASSERT_TRUE(run(f, QStringLiteral("UPDATE KOOPERATIF SET UNVANI='X'")));
    EXPECT_EQ(committedTitle(), QStringLiteral("X"));
    // Pending work of another screen is committed with it.
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (1, 'ALİ')"));
    EXPECT_TRUE(run(f, QStringLiteral("SELECT * FROM KART")));
    EXPECT_TRUE(messages().texts.isEmpty());
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    q.exec(QStringLiteral("SELECT COUNT(*) FROM KART"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(TfrmsqlTest, RefusedOrFailedStatementsAreSaidUndoneAndKeepOtherScreensWork)
{
    struct Case {
        QString text;
        QString says;  // part of the message; empty: the database's own text
    } cases[] = {
        {QString(), QStringLiteral("SQL cümlesi yazınız")},
        {QStringLiteral("   \n"), QStringLiteral("SQL cümlesi yazınız")},
        {QStringLiteral("COMMIT"), QStringLiteral("Bu komut SQL ekranında çalıştırılamaz.")},
        {QStringLiteral(" rollback work"), QStringLiteral("Bu komut SQL ekranında çalıştırılamaz.")},
        {QStringLiteral("-- x\nSET TRANSACTION"), QStringLiteral("Bu komut SQL ekranında çalıştırılamaz.")},
        {QStringLiteral("savepoint a"), QStringLiteral("Bu komut SQL ekranında çalıştırılamaz.")},
        {QStringLiteral("DROP DATABASE"), QStringLiteral("Bu komut SQL ekranında çalıştırılamaz.")},
        {QStringLiteral("UPDATE KOOPERATIF SET UNVANI = 'Y' WHERE"), QString()},
        {QStringLiteral("UPDATE NOSUCHTABLE SET A = 1"), QString()},
    };
    Tfrmsql f;
    for (const Case& c : cases) {
        // Another screen's pending change.
        dm->exec(QStringLiteral("UPDATE KOOPERATIF SET UNVANI = 'P'"));
        messages().clear();
        EXPECT_FALSE(run(f, c.text)) << c.text.toStdString();
        ASSERT_EQ(messages().texts.size(), 1) << c.text.toStdString();
        if (!c.says.isEmpty()) EXPECT_TRUE(messages().texts[0].contains(c.says)) << messages().texts[0].toStdString();
        else EXPECT_FALSE(messages().texts[0].trimmed().isEmpty());
        EXPECT_EQ(dm->scalar(QStringLiteral("SELECT UNVANI FROM KOOPERATIF")).toString(), QStringLiteral("P")) << c.text.toStdString();
        EXPECT_EQ(committedTitle(), QStringLiteral("A")) << c.text.toStdString();
    }
}

TEST_F(TfrmsqlTest, AFailingStatementUndoesOnlyItsOwnPartialChanges)
{
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (1, 'A')"));
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (2, 'B')"));
    Tfrmsql f;
    messages().clear();
    // The unique key refuses the second row after the first was changed.
    EXPECT_FALSE(run(f, QStringLiteral("UPDATE KART SET SIRA = 2")));
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KART WHERE SIRA = 1")).toInt(), 1);
}

TEST_F(TfrmsqlTest, ConsoleOpensOnlyForASignedInUser)
{
    messages().clear();
    dm->UserLogin.clear();
    EXPECT_FALSE(Tfrmsql::mayOpen(nullptr));
    EXPECT_EQ(messages().texts.size(), 1);
    dm->UserLogin = QStringLiteral("ADMIN");
    EXPECT_TRUE(Tfrmsql::mayOpen(nullptr));
    dm->UserLogin.clear();
}

// A database of the previous layout: tables and columns of this version missing, a work table
// with rows.
TEST_F(TfrmsqlTest, NewSqlsAddWhatIsMissingKeepRowsAndASecondRunAddsNothing)
{
    auto tableExists = [](const QString& t) {
        return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {t}).toInt() > 0;
    };
    auto columnExists = [](const QString& t, const QString& c) {
        return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
                          {t, c})
                   .toInt() > 0;
    };
    // Every table of the program's schema that is dropped here comes back.
    QStringList dropped;
    for (const QString& t : {QStringLiteral("PUANTAJDETAY"), QStringLiteral("PERSONELMAASDURUM"), QStringLiteral("PUANTAJHESAPLA"),
                             QStringLiteral("VARDIYA")})
        if (tableExists(t)) dropped << t;
    ASSERT_TRUE(dropped.contains(QStringLiteral("VARDIYA")));
    QStringList droppedColumns = {QStringLiteral("KART.TOPLAMSAAT"), QStringLiteral("KOOPERATIF.YEDEKYOLU")};
    for (const QString& c : {QStringLiteral("MESAIDK"), QStringLiteral("GECDK")})
        if (columnExists(QStringLiteral("AYLIKYOKLAMA"), c)) droppedColumns << QStringLiteral("AYLIKYOKLAMA.") + c;
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (1, 'ALİ')"));
    const bool rollCall = tableExists(QStringLiteral("PERSONELDURUM"));
    dm->commit();
    for (const QString& t : dropped) dm->exec(QStringLiteral("DROP TABLE ") + t);
    for (const QString& tc : droppedColumns) {
        const QStringList p = tc.split(QLatin1Char('.'));
        dm->exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(p[0], p[1]));
    }
    dm->commit();
    if (rollCall) dm->exec(QStringLiteral("INSERT INTO PERSONELDURUM (ADI) VALUES ('VAR')"));
    dm->commit();

    Tfrmsql f;
    messages().clear();
    ASSERT_TRUE(f.yeniSqller());
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Yeni alanlar yaratıldı.")});
    for (const QString& t : dropped) EXPECT_TRUE(tableExists(t)) << t.toStdString();
    for (const QString& tc : droppedColumns) {
        const QStringList p = tc.split(QLatin1Char('.'));
        EXPECT_TRUE(columnExists(p[0], p[1])) << tc.toStdString();
    }
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT ADI FROM KART")).toString(), QStringLiteral("ALİ"));
    if (rollCall) EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONELDURUM")).toInt(), 1);

    // The screens go on in a new transaction; a second run adds nothing and says so again.
    dm->exec(QStringLiteral("UPDATE KART SET ADI = 'VELİ'"));
    messages().clear();
    ASSERT_TRUE(f.yeniSqller());
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Yeni alanlar yaratıldı.")});
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT ADI FROM KART")).toString(), QStringLiteral("VELİ"));
}

} // namespace

TEST_F(TfrmsqlTest, TheBarsCommandsSwitchToEnglishWithTheCaptions)
{
    dm->exec(QStringLiteral("UPDATE KOOPERATIF SET TEL3 = 'Ingilizce'"));
    dm->commit();
    dm->IBkoop.open();
    Tfrmsql f;
    f.show();
    QStringList bar;
    for (QPushButton* b : f.findChildren<QPushButton*>()) bar << b->text();
    // "Commit" and "Yeni SQL ler" have no English caption of their own.
    EXPECT_EQ(bar, QStringList({QStringLiteral("SQL Run"), QStringLiteral("Commit"), QStringLiteral("Yeni SQL ler"), QStringLiteral("Up")}));
}
