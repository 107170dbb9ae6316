/*
 * Exercises the personnel card screen against a temporary database, comparing what the screen
 * shows with what SQL reads back through the shared dm connection. Where a test needs cards, it
 * inserts them first and then builds Tfrmkart, which opens on a card, or on a new unposted one
 * when KART is empty. Message boxes end up in messages(), which also supplies the answer to a
 * question, so a test clears it or sets the answer before the step it checks. SIRA identifies a
 * card, while PARMAKIZINO sets the order in which the screen walks through them.
 */
#include "data/paths.h"
#include "data/tdm.h"
#include "personnel/tfrmkart.h"
#include "testdatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QTime>

using testing_support::messages;
using testing_support::TempDatabase;

namespace {
const QString kSaveProblem = QStringLiteral("Lütfen Parmak İzi No, Adı ve Soyadı Alanını Boş Geçmeyiniz!");

// Pass sira as 1, 2, 3 in call order, because it must equal the number the table gives out next. A
// failed ASSERT leaves only this helper: the insert is skipped, but the calling test runs on.
void addCard(int sira, int enrol, const QString& first, const QString& last, const QString& status = QStringLiteral("NORMAL"))
{
    // Cards get their numbers as every writer of KART does, so the numbering rule holds.
    ASSERT_EQ(dm->nextRowNumber("KART", "SIRA"), sira);
    dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (?, ?, ?, ?, ?)", {sira, enrol, first, last, status});
}

// Reads the shown text from top to bottom, so comparing the result checks the row order as well as
// the content.
QStringList column(const recordkit::ListModel* m, int c)
{
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r) l << m->item(r, c)->text();
    return l;
}
} // namespace

// Googletest builds a new fixture object for each test, and card numbers start again at 1, which
// the fixed SIRA values in the tests rely on.
class TfrmkartTest : public TempDatabase {};

TEST_F(TfrmkartTest, EmptyTableStartsANewCardWithItsDefaults)
{
    Tfrmkart screen;
    ASSERT_TRUE(screen.card().isInserting());
    EXPECT_EQ(screen.currentSira(), 1);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 0);   // unposted until saved
    screen.setFieldText("PARMAKIZINO", "25");
    screen.setFieldText("ADI", "ayşe");
    screen.setFieldText("SOYADI", "ışık");
    ASSERT_TRUE(screen.saveCard());
    EXPECT_TRUE(messages().contains("Personel Bilgileri Kayıt Edildi"));

    // ISLEM, SINIRSIZ, the two times and the wage were never typed, so their values here come from
    // the new card's defaults. SINIRSIZ holds the text "True", not a number.
    QSqlQuery q = dm->exec("SELECT SIRA, ISLEM, SINIRSIZ, GIRISSAATI, CIKISSAATI, AYLIKUCRET, ADI, SOYADI FROM KART");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), "NORMAL");
    EXPECT_EQ(q.value(2).toString(), "True");
    EXPECT_EQ(q.value(3).toTime(), QTime(9, 0));
    EXPECT_EQ(q.value(4).toTime(), QTime(18, 0));
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 0.0);
    // Typed names are stored in Turkish upper case.
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("AYŞE"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("IŞIK"));
    // The heading joins first name and surname as they were saved, not as they were typed in lower
    // case.
    EXPECT_EQ(screen.heading()->text(), QStringLiteral("AYŞE IŞIK"));
    EXPECT_EQ(screen.statusPanel()->text(), "NORMAL");
}

TEST_F(TfrmkartTest, SaveRefusesACardWithoutEnrolNumberOrNames)
{
    // Leaves out each required field in turn, then all three. Even with three gaps the person gets
    // one message, not one per field.
    const struct {
        const char* enrol;
        const char* first;
        const char* last;
    } cases[] = {{"", "ALİ", "KAYA"}, {"7", "", "KAYA"}, {"7", "ALİ", ""}, {"", "", ""}};
    for (const auto& c : cases) {
        // The recorder keeps its entries between rounds; without this the size check below would
        // count earlier refusals too.
        messages().clear();
        Tfrmkart screen;
        screen.setFieldText("PARMAKIZINO", c.enrol);
        screen.setFieldText("ADI", c.first);
        screen.setFieldText("SOYADI", c.last);
        EXPECT_FALSE(screen.saveCard()) << c.enrol << "/" << c.first << "/" << c.last;
        ASSERT_EQ(messages().texts.size(), 1);
        EXPECT_EQ(messages().texts[0], kSaveProblem);
        // The table is empty, so this is a new card that was never posted: isEditing() holds for
        // inserting as well, and the typed values can still be corrected.
        EXPECT_TRUE(screen.card().isEditing());
        EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 0);
    }
}

TEST_F(TfrmkartTest, TextInANumberFieldIsRefusedAndTheCardStaysInEditing)
{
    Tfrmkart screen;
    screen.setFieldText("PARMAKIZINO", "12a");
    screen.setFieldText("ADI", "ALİ");
    screen.setFieldText("SOYADI", "KAYA");
    EXPECT_FALSE(screen.saveCard());
    // The message quotes the refused text, so the person can see which entry is meant.
    EXPECT_TRUE(messages().contains("12a"));
    EXPECT_TRUE(screen.card().isEditing());
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 0);
}

TEST_F(TfrmkartTest, TypedStartDateIsStoredAsTypedAndADayThatIsNoDateIsRefused)
{
    const QDate kBefore(2024, 2, 4);
    const QString kSaved = QStringLiteral("Personel Bilgileri Kayıt Edildi");
    // Each date is typed once into an empty field and once over kBefore. 2024 is a leap year and
    // 2023 is not, so 29.02 is accepted for the first and refused for the second.
    struct Case {
        bool filled;   // the field holds kBefore before typing
        const char* typed;
        bool accepted;
        // What the table must hold afterwards. A refused date leaves the old value: typing
        // 31.02.2024 over 4 February 2024 keeps 4 February, and over an empty field keeps NULL.
        QDate stored;
    } cases[] = {
        {false, "01.12.2026", true, QDate(2026, 12, 1)},  {true, "01.12.2026", true, QDate(2026, 12, 1)},
        {false, "31.02.2024", false, QDate()},            {true, "31.02.2024", false, kBefore},
        {false, "29.02.2023", false, QDate()},            {true, "29.02.2023", false, kBefore},
        {false, "29.02.2024", true, QDate(2024, 2, 29)},  {true, "29.02.2024", true, QDate(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.filled ? " over a date" : " into an empty field"));
        messages().clear();
        // Leaves one card per round, so the screen built below can only open on that one.
        dm->exec("DELETE FROM KART");
        // Asked for instead of fixed at 1, since cards deleted in earlier rounds may have used up
        // the lower numbers.
        const qint64 sira = dm->nextRowNumber("KART", "SIRA");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, BASTAR) VALUES (?, 5, 'ALİ', 'KAYA', 'NORMAL', ?)",
                 {sira, c.filled ? QVariant(kBefore) : QVariant(QMetaType(QMetaType::QDate))});
        dm->commit();
        Tfrmkart screen;
        ASSERT_EQ(screen.currentSira(), sira);
        QWidget* start = screen.control("BASTAR");
        ASSERT_NE(start, nullptr);
        // Sends the keys one by one to the widget, so the date passes through the field's own key
        // handling, which setFieldText() would not show.
        QTest::keyClicks(start, QString::fromLatin1(c.typed));
        EXPECT_EQ(screen.saveCard(), c.accepted);
        EXPECT_EQ(messages().contains(kSaved), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(messages().contains(QStringLiteral("'%1' geçerli bir tarih değil").arg(c.typed)));
            EXPECT_TRUE(screen.card().isEditing());
        }
        const QVariant stored = dm->scalar("SELECT BASTAR FROM KART WHERE SIRA = ?", {sira});
        EXPECT_EQ(stored.toDate(), c.stored);
        // toDate() gives an invalid date for unreadable content as well as for NULL; this check
        // makes sure the column is really NULL when no date is expected.
        EXPECT_EQ(stored.isNull(), !c.stored.isValid());
    }
}

TEST_F(TfrmkartTest, ChangedCardIsSavedAndNavigatorFollowsEnrolOrder)
{
    // Enrol numbers run against SIRA on purpose. By enrol number the order is ALİ (10), VELİ (20),
    // CEM (30), that is SIRA 2, 3, 1, so walking by SIRA would fail the checks below.
    addCard(1, 30, "CEM", "ER");
    addCard(2, 10, "ALİ", "KAYA");
    addCard(3, 20, "VELİ", "TAN");
    dm->commit();
    Tfrmkart screen;
    EXPECT_FALSE(screen.card().isInserting());
    EXPECT_EQ(screen.fieldText("ADI"), "ALİ");
    screen.card().next();
    EXPECT_EQ(screen.fieldText("ADI"), QStringLiteral("VELİ"));
    screen.card().last();
    EXPECT_EQ(screen.currentSira(), 1);
    screen.setFieldText("CEPTEL", "5321112233");
    // The comma is the decimal sign: "1500,5" is stored as 1500.5 and shown after saving as
    // "1.500,50", with a dot for thousands and two decimals.
    screen.setFieldText("AYLIKUCRET", "1500,5");
    ASSERT_TRUE(screen.saveCard());
    EXPECT_EQ(dm->scalar("SELECT CEPTEL FROM KART WHERE SIRA = 1").toString(), "5321112233");
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT AYLIKUCRET FROM KART WHERE SIRA = 1").toDouble(), 1500.5);
    EXPECT_EQ(screen.fieldText("AYLIKUCRET"), "1.500,50");
    // A new enrol number moves the card to its place in the order; numbers may repeat.
    screen.setFieldText("PARMAKIZINO", "10");
    ASSERT_TRUE(screen.saveCard());
    // The saved card moves from the end of the order to its start, yet the screen stays on it
    // instead of on whatever now stands at the old position.
    EXPECT_EQ(screen.currentSira(), 1);
    EXPECT_EQ(screen.card().set().index(), 0);   // 10 before 10, then by SIRA
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART WHERE PARMAKIZINO = 10").toInt(), 2);
    // A change is posted when the person moves to another card.
    screen.setFieldText("IL", "ANKARA");
    // The order is now SIRA 1, 2, 3 with enrol numbers 10, 10, 20, so last() really leaves card 1.
    // Without a move there would be nothing to post the change, as saveCard() isn't called.
    screen.card().last();
    EXPECT_EQ(dm->scalar("SELECT IL FROM KART WHERE SIRA = 1").toString(), "ANKARA");
}

TEST_F(TfrmkartTest, SearchKeepsCardsWhoseFirstNameOrSurnameContainsTheText)
{
    addCard(1, 1, "ALI", "TAN");
    addCard(2, 2, "CEM", "ALIOGLU");
    addCard(3, 3, "VELI", "KAYA");
    Tfrmkart screen;
    // Matches the first name of card 1 and the start of the surname ALIOGLU on card 2. VELI
    // contains ELI but not ALI, so card 3 drops out.
    screen.setSearchText("ALI");
    EXPECT_EQ(column(screen.searchModel(), 2), (QStringList{"ALI", "CEM"}));
    // The search narrows the cards the navigator walks through, not just the list beside them.
    EXPECT_EQ(screen.card().set().count(), 2);
    // The row counts from 0 within the filtered list, so 1 means CEM here.
    screen.chooseSearchRow(1);
    EXPECT_EQ(screen.currentSira(), 2);
    EXPECT_EQ(screen.fieldText("SOYADI"), "ALIOGLU");
    screen.setSearchText("");
    EXPECT_EQ(screen.searchModel()->rowCount(), 3);
}

TEST_F(TfrmkartTest, SearchFindsNamesStoredInAnyCaseTheTurkishWay)
{
    addCard(1, 1, QStringLiteral("Işıl"), QStringLiteral("Çelik"));
    addCard(2, 2, QStringLiteral("ibrahim"), QStringLiteral("Irmak"));
    addCard(3, 3, QStringLiteral("İSMAİL"), QStringLiteral("TAN"));
    Tfrmkart screen;
    struct Case {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"IŞIL", {"Işıl"}}, {"İBRAHİM", {"ibrahim"}}, {"IRMAK", {"ibrahim"}}, {"İS", {"İSMAİL"}}, {"IS", {}}, {"İRMAK", {}},
    };
    for (const Case& c : cases) {
        screen.setSearchText(QString::fromUtf8(c.typed));
        EXPECT_EQ(column(screen.searchModel(), 2), c.found) << c.typed;
    }
}

TEST_F(TfrmkartTest, DeleteRemovesTheCardAndItsPlanRowsOnly)
{
    addCard(1, 1, "ALİ", "KAYA");
    addCard(2, 2, "CEM", "ER");
    // Rows 1 to 3 belong to card 1 and row 4 to card 2, so a delete without the card condition
    // would show up in the count for card 2.
    for (int i = 1; i <= 4; ++i)
        dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH) VALUES (?, ?, ?)", {i, i <= 3 ? 1 : 2, QDate(2026, 3, i)});
    dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH) VALUES (1, 1, ?)", {QDate(2026, 3, 1)});
    dm->exec("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY) VALUES (1, 1, 'Ocak')");
    dm->commit();

    Tfrmkart screen;
    ASSERT_EQ(screen.currentSira(), 1);
    // A "no" to the question must leave both cards in place.
    messages().answer = false;
    EXPECT_FALSE(screen.deleteCard());
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 2);
    messages().answer = true;
    ASSERT_TRUE(screen.deleteCard());
    EXPECT_EQ(messages().kinds.back(), msg::Kind::DeleteQuestion);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 1);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELPUANTAJ WHERE KARTID = 1").toInt(), 0);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONELPUANTAJ WHERE KARTID = 2").toInt(), 1);
    // Movements and salary rows outlive their card and still carry its SIRA.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM ISLEM WHERE PERSIRA = 1").toInt(), 1);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM MAASTABLOSU WHERE KARTID = 1").toInt(), 1);
    EXPECT_EQ(screen.currentSira(), 2);

    // Deleting the last card starts a new one whose number was never given out before.
    ASSERT_TRUE(screen.deleteCard());
    ASSERT_TRUE(screen.card().isInserting());
    // Counting from the rows left in the empty table would give 1 again, and the new card would
    // then pick up the movements kept for the deleted card 1.
    EXPECT_EQ(screen.currentSira(), 3);
}

TEST_F(TfrmkartTest, PictureIsThePersonsPhotoOrEmpty)
{
    addCard(1, 5, "ALİ", "KAYA");
    addCard(2, 6, "CEM", "ER");
    dm->commit();
    // QImage::save() does not create folders, so the folder has to exist before the photo is
    // written.
    paths::ensurePhotoFolder();
    QImage red(40, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The file is named after enrol number 5, not after SIRA 1.
    ASSERT_TRUE(red.save(paths::photoFolder() + "/5.JPG", "JPEG"));   // found whatever the letter case

    Tfrmkart screen;
    EXPECT_FALSE(screen.photo()->image().isNull());
    screen.card().next();
    EXPECT_TRUE(screen.photo()->image().isNull());
    screen.card().first();
    EXPECT_FALSE(screen.photo()->image().isNull());
    // With no photo folder the picture is cleared too: no other person's photo stays.
    QDir(paths::photoFolder()).removeRecursively();
    screen.card().next();
    EXPECT_TRUE(screen.photo()->image().isNull());
}

TEST_F(TfrmkartTest, PersonsListsShowOnlyHisRowsNewestFirst)
{
    addCard(1, 1, "ALİ", "KAYA");
    addCard(2, 2, "CEM", "ER");
    // Card 1 owns moves 1, 2 and 4. Their dates put them in the order 2, 4, 1, which sorting by
    // SIRAKOD in either direction would not give; move 3 is the newest of all but belongs to card
    // 2.
    const struct {
        int sirakod, persira;
        QDate date;
    } moves[] = {{1, 1, QDate(2026, 3, 1)}, {2, 1, QDate(2026, 3, 5)}, {3, 2, QDate(2026, 3, 6)}, {4, 1, QDate(2026, 3, 3)}};
    for (const auto& m : moves)
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI) VALUES (?, ?, ?, ?)",
                 {m.sirakod, m.persira, m.date, QStringLiteral("Giriş")});
    Tfrmkart screen;
    EXPECT_EQ(column(screen.movementList(), 0), (QStringList{"2", "4", "1"}));
    EXPECT_EQ(screen.movementList()->item(0, 1)->text(), "05.03.2026");
}

TEST_F(TfrmkartTest, PictureFromFileWritesOnlyTheThumbnailBesideAJpeg)
{
    Tfrmkart screen;
    const QString folder = root() + "/resimler";
    QDir().mkpath(folder);
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(folder + "/a.jpg", "JPEG"));
    ASSERT_TRUE(img.save(folder + "/b.bmp", "BMP"));

    screen.pictureFromFile(folder + "/a.jpg");
    EXPECT_EQ(screen.photo()->image().width(), 200);
    // The JPEG gains a.bmp, its reduced copy, 200 pixels wide instead of 400.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"a.bmp", "a.jpg", "b.bmp"}));
    screen.pictureFromFile(folder + "/b.bmp");
    EXPECT_EQ(screen.photo()->image().width(), 200);
    // A picture that is already a BMP is reduced on screen too, but adds no file to the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"a.bmp", "a.jpg", "b.bmp"}));
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 0);   // nothing is stored with the card
}

TEST_F(TfrmkartTest, ScannerAndEmptyClipboardAnswerWithTheirMessages)
{
    Tfrmkart screen;
    screen.scannerMessage();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Bilgisayarınızda Tarayıcı Programı Kurulu Değil!\nTaramaİşlemi Yapılamaz."));
    // The clipboard is shared with the whole desktop session, so an image left there earlier would
    // hide the message.
    QApplication::clipboard()->clear();
    screen.pictureFromClipboard();
    EXPECT_EQ(messages().texts.last(), QStringLiteral("Panoda alınabilecek formatta bir görüntü yok !..."));
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::green);
    QApplication::clipboard()->setImage(img);
    screen.pictureFromClipboard();
    // A pasted picture keeps its 30 by 20 size; it isn't stretched to the 200 pixel thumbnail
    // width.
    EXPECT_EQ(screen.photo()->image().size(), img.size());
    screen.clearPicture();
    EXPECT_TRUE(screen.photo()->image().isNull());
}

TEST_F(TfrmkartTest, PictureFileDialogOpensInTheDataRoot)
{
    Tfrmkart f;
    // Without a path, pictureFromFile() asks for one through a dialog. The helper runs the
    // callback and returns the folder that dialog opened in.
    EXPECT_EQ(testing_support::fileDialogFolder([&] { f.pictureFromFile(); }), QDir(paths::dataRoot()).absolutePath());
}

TEST_F(TfrmkartTest, CodeListChoicesStandInTheTurkishOrder)
{
    addCard(1, 1, "CAN", "ER");
    int sira = 1;
    // Both tables get the same names in the same unsorted order, so a difference between the two
    // lists can only come from how the screen orders them.
    for (const char* name : {"ÖĞRETMEN", "İDARİ", "ÇAYCI", "OKUL", "IŞIKÇI", "CAMCI"}) {
        dm->exec("INSERT INTO GRUPTANIM (SIRA, GRUPAD) VALUES (?, ?)", {sira, QString::fromUtf8(name)});
        dm->exec("INSERT INTO SERVISTANIM (SIRA, GRUPAD) VALUES (?, ?)", {sira, QString::fromUtf8(name)});
        ++sira;
    }
    dm->commit();
    Tfrmkart screen;
    auto items = [&](const char* column) {
        QStringList out;
        auto* box = qobject_cast<QComboBox*>(screen.control(QString::fromLatin1(column)));
        // If the control is missing or is no combo box, box is null and the list stays empty, so
        // the comparison fails without a crash.
        for (int i = 0; box && i < box->count(); ++i) out << box->itemText(i);
        return out;
    };
    EXPECT_EQ(items("GRUBU"), (QStringList{"CAMCI", "ÇAYCI", "IŞIKÇI", "İDARİ", "OKUL", "ÖĞRETMEN"}));
    // The service list keeps its stored order.
    EXPECT_EQ(items("SERVISI"), (QStringList{"ÖĞRETMEN", "İDARİ", "ÇAYCI", "OKUL", "IŞIKÇI", "CAMCI"}));
}
