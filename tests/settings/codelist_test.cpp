/*
 * Tests the editors of five code lists against a temporary database. A test puts rows in through
 * dm, shows an editor, drives it through its command methods and then reads the table back through
 * dm. The editors store without committing, and dm still sees the result, so only a second
 * connection can tell stored from committed. Message boxes are answered and recorded by
 * testing_support::messages(), which lets a test check that nothing was asked or said.
 */
#include "settings/codelist.h"

#include "testdatabase.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

class CodeListTest : public testing_support::TempDatabase {
protected:
    // SQL takes no parameter for a table name, so it goes into the text, while the values are
    // bound.
    void addRow(const QString& table, int sira, const QString& name)
    {
        dm->exec(QStringLiteral("INSERT INTO %1 (SIRA, GRUPAD, ACIKLAMA) VALUES (?, ?, '')").arg(table), {sira, name});
    }
    int count(const QString& table)
    {
        return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
};

TEST_F(CodeListTest, EveryListHasItsTwoIndexes)
{
    // The index name is the table name plus the suffix, such as GRUPTANIM_ADI. The query asks for
    // the relation as well, so an index of that name on another table does not count.
    for (const char* table : {"KURUMTANIM", "DEPARTMANTANIM", "BOLUMTANIM", "GRUPTANIM", "SERVISTANIM"}) {
        for (const char* suffix : {"_SIRA", "_ADI"}) {
            const QString index = QString::fromLatin1(table) + QString::fromLatin1(suffix);
            EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ? AND RDB$RELATION_NAME = ?"),
                                 {index, QString::fromLatin1(table)})
                          .toInt(),
                      1)
                << qPrintable(index);
        }
    }
}

TEST_F(CodeListTest, OpeningAnEmptyListStartsANewRowExceptTheInstitutionList)
{
    // The captions are compared letter by letter, and they differ in spelling: only SERVISTANIM
    // has the dotless ı in its title and in its exit caption.
    const struct {
        const char* table;
        bool startsNew;
        const char* title;
        const char* exitCaption;
    } cases[] = {
        {"KURUMTANIM", false, "Kurum Tanim", "Çikis"},
        {"DEPARTMANTANIM", true, "Departman Tanim", "Çikis"},
        {"BOLUMTANIM", true, "Bölüm Tanim", "Çikis"},
        {"GRUPTANIM", true, "Grup Tanim", "Çikis"},
        {"SERVISTANIM", true, "Servis Tanım", "Çıkış"},
    };
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        CodeListEditor e(codeListKind(table));
        e.show();
        EXPECT_EQ(e.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(e.commandCaption(7), QString::fromUtf8(c.exitCaption));
        if (c.startsNew) {
            EXPECT_EQ(e.state(), CodeListEditor::State::New) << c.table;
            EXPECT_EQ(e.currentNumber(), 1) << c.table;
            EXPECT_EQ(e.numberEdit()->text(), QStringLiteral("1"));
        } else {
            EXPECT_EQ(e.state(), CodeListEditor::State::Browse) << c.table;
            // Number 0 stands for no current row, and with no row there is nothing to name, so the
            // name field is locked.
            EXPECT_EQ(e.currentNumber(), 0) << c.table;
            EXPECT_TRUE(e.nameEdit()->isReadOnly());
        }
        e.cikis();
        // Closing drops the unsaved new row.
        EXPECT_EQ(count(table), 0) << c.table;
    }
}

TEST_F(CodeListTest, OpeningAListWithRowsStandsOnItsLastRow)
{
    addRow(QStringLiteral("GRUPTANIM"), 1, QStringLiteral("A"));
    addRow(QStringLiteral("GRUPTANIM"), 2, QStringLiteral("B"));
    addRow(QStringLiteral("KURUMTANIM"), 1, QStringLiteral("K1"));
    addRow(QStringLiteral("KURUMTANIM"), 2, QStringLiteral("K2"));
    // The two lists open differently on the same data: GRUPTANIM stands on its last row, number 2,
    // KURUMTANIM on its first, number 1.
    Tfrmgruptanim g;
    g.show();
    EXPECT_EQ(g.currentNumber(), 2);
    EXPECT_EQ(g.nameEdit()->text(), QStringLiteral("B"));
    Tfrmkurumtanim k;
    k.show();
    EXPECT_EQ(k.currentNumber(), 1);
    EXPECT_EQ(k.nameEdit()->text(), QStringLiteral("K1"));
}

TEST_F(CodeListTest, NewRowTakesLargestNumberPlusOneAgainAfterDeletingTheLargest)
{
    // The gap at 3 and 4 is there on purpose: the next number has to be 6, from the largest one,
    // and not 3 from the first free place or 4 from the row count.
    for (int s : {1, 2, 5}) addRow(QStringLiteral("BOLUMTANIM"), s, QStringLiteral("B%1").arg(s));
    Tfrmbolumtanim e;
    e.show();
    e.yeni();
    EXPECT_EQ(e.currentNumber(), 6);
    e.nameEdit()->setText(QStringLiteral("Yeni Bölüm"));
    e.kaydet();
    EXPECT_EQ(e.state(), CodeListEditor::State::Browse);
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT GRUPAD FROM BOLUMTANIM WHERE SIRA = 6")).toString(), QStringLiteral("Yeni Bölüm"));
    // Fatal, because sil() works on the current row: on another row it would delete one of the
    // first three, and the checks below would mean nothing.
    ASSERT_EQ(e.currentNumber(), 6);
    testing_support::messages().answer = true;
    e.sil();
    EXPECT_EQ(count(QStringLiteral("BOLUMTANIM")), 3);
    e.yeni();
    // 6 again shows that the number is worked out from the rows present and not from a counter
    // that only goes up.
    EXPECT_EQ(e.currentNumber(), 6);
}

TEST_F(CodeListTest, SaveWithoutAnEditDoesNothingAndStoringDoesNotCommit)
{
    addRow(QStringLiteral("KURUMTANIM"), 1, QStringLiteral("Merkez"));
    // Without this commit the second connection below would find no row at all instead of the old
    // name.
    dm->commit();
    Tfrmkurumtanim e;
    e.show();
    e.kaydet();
    EXPECT_EQ(e.state(), CodeListEditor::State::Browse);
    EXPECT_TRUE(testing_support::messages().texts.isEmpty());

    e.nameEdit()->setText(QStringLiteral("Şube"));
    // setText does not emit textEdited, which Qt keeps for typing by the user, so the test emits
    // it to bring the editor from Browse to Edit.
    emit e.nameEdit()->textEdited(QStringLiteral("Şube"));
    EXPECT_EQ(e.state(), CodeListEditor::State::Edit);
    e.kaydet();
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT GRUPAD FROM KURUMTANIM WHERE SIRA = 1")).toString(), QStringLiteral("Şube"));
    // dm reads its own uncommitted change. The other connection still gets the old name, which
    // proves that kaydet() stored the row without committing.
    QSqlDatabase other = otherConnection();
    QSqlQuery o(other);
    ASSERT_TRUE(o.exec(QStringLiteral("SELECT GRUPAD FROM KURUMTANIM WHERE SIRA = 1")));
    ASSERT_TRUE(o.next());
    EXPECT_EQ(o.value(0).toString(), QStringLiteral("Merkez"));
}

TEST_F(CodeListTest, DeleteAsksAndNoKeepsTheRowWhileYesLeavesCardsAlone)
{
    addRow(QStringLiteral("DEPARTMANTANIM"), 1, QStringLiteral("Muhasebe"));
    // The card holds the department as text and not as a key, so it can keep the name after the
    // row is gone.
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI, DEPARTMAN) VALUES (1, 'Ali', 'Muhasebe')"));
    Tfrmdepartman e;
    e.show();
    testing_support::messages().answer = false;
    e.sil();
    ASSERT_EQ(testing_support::messages().kinds.size(), 1u);
    EXPECT_EQ(testing_support::messages().kinds[0], msg::Kind::DeleteQuestion);
    EXPECT_EQ(count(QStringLiteral("DEPARTMANTANIM")), 1);
    testing_support::messages().answer = true;
    e.sil();
    EXPECT_EQ(count(QStringLiteral("DEPARTMANTANIM")), 0);
    EXPECT_EQ(e.grid()->rowCount(), 0);
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT DEPARTMAN FROM KART WHERE SIRA = 1")).toString(), QStringLiteral("Muhasebe"));
}

TEST_F(CodeListTest, NewPressedTwiceStoresANumberedRowWithoutName)
{
    Tfrmservis e;
    e.show();   // empty: starts row 1
    e.yeni();   // row 1 is stored, row 2 starts
    // The row is already in the table although nobody called kaydet(): yeni() stores a pending new
    // row before it starts the next one.
    EXPECT_EQ(count(QStringLiteral("SERVISTANIM")), 1);
    EXPECT_TRUE(dm->scalar(QStringLiteral("SELECT GRUPAD FROM SERVISTANIM WHERE SIRA = 1")).toString().isEmpty());
    EXPECT_EQ(e.currentNumber(), 2);
    // Moving away stores the new row as well.
    e.nameEdit()->setText(QStringLiteral("Servis 2"));
    e.ilk();
    EXPECT_EQ(count(QStringLiteral("SERVISTANIM")), 2);
    EXPECT_EQ(e.currentNumber(), 1);
    // Duplicate names are stored without complaint.
    e.yeni();
    e.nameEdit()->setText(QStringLiteral("Servis 2"));
    e.kaydet();
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM SERVISTANIM WHERE GRUPAD = 'Servis 2'")).toInt(), 2);
    EXPECT_TRUE(testing_support::messages().texts.isEmpty());
}

TEST_F(CodeListTest, NamesThatDifferOnlyInCaseOrAccentsAreTwoNamesAndTheListKeepsItsStoredOrder)
{
    Tfrmgruptanim e;
    e.show();   // empty: starts row 1
    // ÜRETİM stands in the list twice, and ARGE comes after it, so a list sorted by name would not
    // pass the comparison at the end.
    const QStringList names = {QStringLiteral("ÜRETİM"), QStringLiteral("Üretim"), QStringLiteral("URETIM"), QStringLiteral("ÜRETİM"),
                               QStringLiteral("ARGE"),   QStringLiteral("ÇAY OCAĞI")};
    for (int i = 0; i < names.size(); ++i) {
        // The first name goes into the row that show() has started; another yeni() here would
        // store that row without a name.
        if (i > 0) e.yeni();
        e.nameEdit()->setText(names[i]);
        e.kaydet();
    }
    EXPECT_TRUE(testing_support::messages().texts.isEmpty());
    // Only the very same name is the same name: "=" minds case and the Turkish letters.
    struct Case {
        const char* name;
        int rows;
    } cases[] = {{"ÜRETİM", 2}, {"Üretim", 1}, {"URETIM", 1}, {"üretim", 0}, {"ÜRETIM", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPTANIM WHERE GRUPAD = ?"), {QString::fromUtf8(c.name)}).toInt(), c.rows)
            << c.name;
    QStringList shown;
    // Column 1 of the grid holds the name.
    for (int r = 0; r < e.grid()->rowCount(); ++r) shown << e.grid()->item(r, 1)->text();
    EXPECT_EQ(shown, names);
}

} // namespace
