/*
 * Covers three personnel screens: the card import, the family members and the document marks. The
 * import takes five pasted columns whose lines belong together by position, and each line ends up
 * either as a KART row or in the list of refused lines. The family and document screens work on
 * the person named in dm->MemberCardId, so the tests set it before building the screen. Cards
 * added by the fixture also move the row-number sequence, because the import continues from it.
 */
#include "personnel/importrules.h"
#include "personnel/tfrmaile.h"
#include "personnel/tfrmaktarim.h"
#include "personnel/tfrmbelge.h"

#include "data/config.h"
#include "data/database.h"
#include "data/programend.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlQuery>

namespace {

class FamilyImportTest : public testing_support::TempDatabase {
protected:
    int count(const QString& sql, const QVariantList& params = {}) { return dm->scalar(sql, params).toInt(); }
    void addCard(int sira, int enrol)
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, ADRES) VALUES (?, ?, 'ALI', 'KAYA', 'NORMAL', 'ADRES')",
                 {sira, enrol});
        // The row-number sequence stands where the program's own numbering would have left it.
        const QString seq = database::rowNumberSequenceName("KART", "SIRA");
        // A step of 0 reads the sequence without moving it.
        const qint64 at = dm->scalar(QString("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(seq)).toLongLong();
        // Moves the sequence by the difference and only forwards: from 0, card 41 adds 41. A card
        // numbered below the present value leaves it alone, so numbers already passed are not
        // handed out again.
        if (at < sira) dm->scalar(QString("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(seq).arg(sira - at));
    }
    // The argument order is the field order on the screen: 0 names, 1 surnames, 2 staff numbers, 3
    // enrol numbers, 4 card numbers. An empty list becomes an empty field.
    void paste(Tfrmaktarim& s, const QStringList& names, const QStringList& surnames, const QStringList& numbers,
               const QStringList& enrols, const QStringList& cards)
    {
        const QStringList* all[] = {&names, &surnames, &numbers, &enrols, &cards};
        for (int i = 0; i < 5; ++i) s.field(i)->setPlainText(all[i]->join('\n'));
    }
};

TEST(ImportRules, CardNumbersAreEightDigitsWithoutBlanks)
{
    // out has three meanings: a text is the number to store, an empty QString means no card
    // number, and nullopt means the input is refused. Short numbers are filled with zeros on the
    // left, and nine digits stay as they are. Blanks are dropped wherever they stand, the no-break
    // space included.
    struct Case {
        QString in;
        std::optional<QString> out;
    } cases[] = {
        {"123", QString("00000123")},
        {QString("12") + QChar(0x00A0) + "345", QString("00012345")},
        {" 12 345 ", QString("00012345")},
        {"123456789", QString("123456789")},
        {"", QString()},
        {"12a", std::nullopt},
        {"-5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(importrules::cardNumberText(c.in), c.out);
    }
}

TEST_F(FamilyImportTest, ImportNumbersTheCardsAfterTheLargestAndShowsItsProgress)
{
    // Leaves the sequence at 41, so the three imported people become 42, 43 and 44.
    addCard(41, 900);
    dm->commit();
    Tfrmaktarim screen;
    paste(screen, {"ali", "ayşe", "irem"}, {"kaya", "ışık", "su"}, {"1", "2", "3"}, {"101", "102", "103"},
          {"123", "", " 12 345 "});
    QList<int> steps;
    // Zero is skipped so that a reset of the bar does not count as a step. With three people the
    // percentages are cut to whole numbers: 33, 66, 100.
    QObject::connect(screen.progress(), &QProgressBar::valueChanged, [&steps](int v) { if (v > 0) steps << v; });
    screen.runImport();
    EXPECT_EQ(steps, (QList<int>{33, 66, 100}));
    QSqlQuery q = dm->exec("SELECT SIRA, ADI, SOYADI, CARIKODU, PARMAKIZINO, VERGIDAIRESI, ISLEM FROM KART WHERE SIRA > 41 ORDER BY SIRA");
    const struct {
        int sira;
        const char *name, *surname;
        int enrol;
        // nullptr means the column must be NULL: a blank line gives no card number, not eight
        // zeros.
        const char* card;
    } expected[] = {{42, "ALİ", "KAYA", 101, "00000123"}, {43, "AYŞE", "IŞIK", 102, nullptr}, {44, "İREM", "SU", 103, "00012345"}};
    for (const auto& e : expected) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), e.sira);
        // Upper case follows Turkish rules: "irem" becomes "İREM" and "ışık" becomes "IŞIK".
        // Ordinary upper-casing would lose the dot of the first.
        EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(e.name));
        EXPECT_EQ(q.value(2).toString(), QString::fromUtf8(e.surname));
        EXPECT_EQ(q.value(4).toInt(), e.enrol);
        if (e.card) EXPECT_EQ(q.value(5).toString(), e.card);
        else EXPECT_TRUE(q.value(5).isNull());
        EXPECT_EQ(q.value(6).toString(), "NORMAL");
    }
    EXPECT_TRUE(testing_support::messages().contains("Veri Aktarım Tamamlandı\n3 kart yazıldı, 0 satır yazılmadı."));
}

TEST_F(FamilyImportTest, ImportListsEveryRefusedLineAndWritesTheOthers)
{
    addCard(1, 500);
    dm->commit();
    Tfrmaktarim screen;
    // Line by line: good, number with letters, empty surname, enrol on a card, pasted twice,
    // a tab, too long a name, too big a number, good, and a card number beyond the names.
    paste(screen,
          {"ok1", "a", "b", "c", "d", "e\tf", QString(81, 'x'), "g", "ok2"},
          {"s", "s", "", "s", "s", "s", "s", "s", "s", "s"},
          {"1", "2", "3", "4", "5", "6", "7", "99999999999", "9"},
          {"11", "12a", "13", "500", "11", "16", "17", "18", "19"},
          {"", "", "", "", "", "", "", "", "", "777"});
    screen.runImport();
    const QString listed = screen.refusedList()->toPlainText();
    for (const char* line : {"Satır 2: Personel Parmak - Kart No bir tam sayı değil (\"12a\")", "Satır 3: Personel Soyadı boş",
                             "Satır 4: Personel Parmak - Kart No 500 başka bir kartta var",
                             "Satır 5: Personel Parmak - Kart No 11 yapıştırılanlar içinde iki kez var",
                             "Satır 6: Personel Adı alanında sekme var", "Satır 7: Personel Adı 80 karakterden uzun",
                             "Satır 8: Personel No çok büyük", "Satır 10: Personel Soyadı alanında Personel Adı alanından fazla satır var",
                             "Satır 10: Personel Kart No alanında"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(listed.contains(QString::fromUtf8(line)));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM KART"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KART WHERE ADI IN ('OK1', 'OK2')"), 2);
    EXPECT_TRUE(testing_support::messages().contains("2 kart yazıldı, 9 satır yazılmadı."));

    // A field with fewer lines than the names refuses the missing line.
    screen.field(0)->setPlainText("yeni");
    // The other three fields still hold the earlier paste, so only the missing surname is looked
    // for in the list.
    screen.field(1)->setPlainText("");
    screen.runImport();
    EXPECT_TRUE(screen.refusedList()->toPlainText().contains("Satır 1: Personel Soyadı alanında bu satır yok"));
}

TEST_F(FamilyImportTest, ACardNumberFieldLeftEmptyGivesNobodyACardNumber)
{
    const struct {
        const char* what;
        QString cards;
    } cases[] = {{"nothing pasted", QString()}, {"only blanks and line breaks", QString(" \n\n")}};
    // Each pass uses its own hundred, 201 to 203 and then 301 to 303, because an enrol number
    // already on a card is refused.
    int enrol = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::messages().clear();
        Tfrmaktarim screen;
        paste(screen, {"ali", "ayşe", "irem"}, {"kaya", "ışık", "su"}, {"1", "2", "3"},
              {QString::number(enrol + 1), QString::number(enrol + 2), QString::number(enrol + 3)}, {});
        // Replaces the empty list pasted above, so that the second case can hold blanks and line
        // breaks.
        screen.field(4)->setPlainText(c.cards);
        screen.runImport();
        EXPECT_EQ(screen.refusedList()->toPlainText(), QString());
        EXPECT_TRUE(testing_support::messages().contains("3 kart yazıldı, 0 satır yazılmadı."));
        // Cards of the earlier pass have lower enrol numbers and fall outside this count.
        EXPECT_EQ(count("SELECT COUNT(*) FROM KART WHERE PARMAKIZINO > ? AND VERGIDAIRESI IS NULL", {enrol}), 3);
        enrol += 100;
    }
    // A card field with some numbers still needs a line for every person.
    Tfrmaktarim screen;
    paste(screen, {"can", "nur"}, {"er", "ak"}, {"4", "5"}, {"401", "402"}, {"123"});
    screen.runImport();
    EXPECT_TRUE(screen.refusedList()->toPlainText().contains("Satır 2: Personel Kart No alanında bu satır yok"));
    EXPECT_EQ(dm->scalar("SELECT VERGIDAIRESI FROM KART WHERE PARMAKIZINO = 401").toString(), "00000123");
}

TEST_F(FamilyImportTest, TheImportOpensOnlyBehindTheOperatorCode)
{
    // -1 stands for "handler not called", which keeps it apart from the exit code 0 expected at
    // the end.
    int ended = -1;
    // With the handler in place, a request to end the program is only recorded, and the test can
    // go on.
    setProgramEndHandler([&ended](int code) { ended = code; });
    EXPECT_FALSE(Tfrmaktarim::admit(nullptr));   // no code set: no screen, the program goes on
    EXPECT_EQ(ended, -1);
    Config::instance().setOperatorCode("7391");
    testing_support::messages().textAnswers = {"7391"};
    EXPECT_TRUE(Tfrmaktarim::admit(nullptr));
    EXPECT_TRUE(testing_support::messages().contains("Data Alma Modülüne Girişiniz Onaylandı.Tebrikler ..!"));
    // A wrong code does more than keep the screen shut: it also asks the program to end, with code
    // 0.
    testing_support::messages().textAnswers = {"0000"};
    EXPECT_FALSE(Tfrmaktarim::admit(nullptr));
    EXPECT_EQ(ended, 0);
    // The handler refers to the local ended, so it is removed before that variable is gone.
    setProgramEndHandler({});
}

TEST_F(FamilyImportTest, AFamilyWithoutMembersStartsOneUnpostedRowThatIsGoneAfterDeleteAndCommit)
{
    addCard(7, 25);
    dm->MemberCardId = "7";
    Tfrmaile screen;
    ASSERT_TRUE(screen.records().isInserting());
    EXPECT_EQ(screen.records().value("ORTAKNO").toString(), "7");
    // The new row exists only on the screen until it is saved, so the table is still empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AILE"), 0);
    qobject_cast<QLineEdit*>(screen.records().fields().control("ADI"))->setText("ZEYNEP");
    qobject_cast<QLineEdit*>(screen.records().fields().control("SOYADI"))->setText("KAYA");
    testing_support::messages().clear();
    screen.saveRecord();
    EXPECT_EQ(count("SELECT COUNT(*) FROM AILE WHERE ORTAKNO = '7' AND ADI = 'ZEYNEP'"), 1);
    EXPECT_TRUE(testing_support::messages().texts.isEmpty());   // no message
    // Saving turns the started row into the stored one; the grid must not show a second, blank
    // one.
    EXPECT_EQ(screen.grid()->rowCountAll(), 1);

    std::vector<QString> shown;
    // Takes the place of showing the report, so the test can collect the titles. value(0) gives an
    // empty text when a document has no title lines, which fits the "" expected for the second
    // form.
    screen.showDocument = [&shown](QWidget*, const report::ReportDocument& doc) { shown.push_back(doc.titleLines.value(0)); };
    screen.detailForm();
    screen.infoForm();
    EXPECT_EQ(shown, (std::vector<QString>{"AİLE DETAY FORMU", ""}));

    screen.deleteRecord();
    dm->commit();
    EXPECT_EQ(count("SELECT COUNT(*) FROM AILE"), 0);
}

TEST_F(FamilyImportTest, DocumentsChangeOnlyTheSevenMarks)
{
    addCard(7, 25);
    dm->MemberCardId = "7";
    Tfrmbelge screen;
    // Marks count from 0 and the columns from 1: mark 2 is BELGE3 and mark 4 is BELGE5. BELGE1 is
    // not touched and must stay NULL.
    screen.mark(2)->setCurrentText("Evet");
    screen.mark(4)->setCurrentText("Hayır");
    screen.saveRecord();
    QSqlQuery q = dm->exec("SELECT BELGE1, BELGE3, BELGE5, ADI, ADRES, PARMAKIZINO FROM KART WHERE SIRA = 7");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_EQ(q.value(1).toString(), "Evet");
    EXPECT_EQ(q.value(2).toString(), "Hayır");
    // The columns from here on belong to the card itself; saving the marks must not blank or
    // change them.
    EXPECT_EQ(q.value(3).toString(), "ALI");
    EXPECT_EQ(q.value(4).toString(), "ADRES");
    EXPECT_EQ(q.value(5).toInt(), 25);
}

} // namespace

namespace {
TEST_F(FamilyImportTest, TheFamilyScreenOpensOnThePersonsFirstMember)
{
    addCard(7, 25);
    // This member belongs to card 8 and has the lower row number, so a screen that ignored the
    // person would open on it.
    dm->exec("INSERT INTO AILE (SIRA, ORTAKNO, ADI, AILEDURUM) VALUES (1, '8', 'BASKA', 'Eşi')");
    dm->exec("INSERT INTO AILE (SIRA, ORTAKNO, ADI, AILEDURUM, DOGTAR) VALUES (2, '7', 'DENİZ', 'Kızı', '2012-09-01')");
    dm->MemberCardId = "7";
    Tfrmaile screen;
    EXPECT_FALSE(screen.records().isInserting());
    EXPECT_EQ(screen.grid()->rowCountAll(), 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(screen.records().fields().control("ADI"))->text(), "DENİZ");
    EXPECT_EQ(qobject_cast<QComboBox*>(screen.records().fields().control("AILEDURUM"))->currentText(), "Kızı");
}
} // namespace
