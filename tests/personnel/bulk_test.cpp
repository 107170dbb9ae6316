/*
 * Runs the bulk personnel screens from filled fields to database rows: a test sets a filter and
 * values, calls start(), then checks the tables, the message and the dialog result. The fixture
 * provides two institutions, K and L, and cards whose numbers follow from their row number, so the
 * expected values can be computed. Tests that cover several screens build them through factory
 * functions and treat them as BulkScreen. Since messages pile up in one shared list, those loops
 * clear it before each pass. Refused or failed runs must leave the tables as they were.
 */
#include "personnel/bulkoperations.h"
#include "personnel/bulkscreens.h"

#include "data/database.h"
#include "forms/recordkit.h"
#include "testdatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

namespace {

class BulkTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        // Comes first because the inserts below need the temporary database in place.
        TempDatabase::SetUp();
        for (const char* k : {"K", "L"}) dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (?, ?)", {k[0] == 'K' ? 1 : 2, k});
    }
    // The numbers follow from sira: card 2 gets enrol number 102, staff number 502 and the surname
    // "KİŞİ 2". Later checks compute with these offsets, so changing one means changing those
    // checks as well. The insert is not committed here.
    void addCard(int sira, const QString& kurum, const QString& status = "NORMAL", double wage = 1000)
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, SERVISI, AYLIKUCRET)"
                 " VALUES (?, ?, ?, 'AD', ?, ?, ?, 'SERVIS', ?)",
                 {sira, 100 + sira, 500 + sira, QString("KİŞİ %1").arg(sira), status, kurum, wage});
    }
    int count(const QString& sql, const QVariantList& params = {}) { return dm->scalar(sql, params).toInt(); }
    // List box 0 is the institution filter. The other filters stay as the screen opens them.
    void chooseKurum(BulkScreen& s, const QString& k) { s.listBox(0)->setCurrentText(k); }
};

TEST_F(BulkTest, ARaiseByRateOrByAmountIsOneUpdateOfTheFilteredCardsWithoutACommit)
{
    addCard(1, "K", "NORMAL", 1000);
    addCard(2, "L", "NORMAL", 1000);
    dm->commit();
    int commits = 0;
    // Connected after the commit above, so the counter sees commits made by the two runs and not
    // the one that stored the cards.
    QObject::connect(dm, &Tdm::committed, [&commits] { ++commits; });
    {
        Tfrmtoplumaas screen;
        chooseKurum(screen, "K");
        screen.rateCheck()->setChecked(true);
        // A rate is a percentage of the present wage: 1000 plus 10 % gives 1100 for card 1. Card 2
        // belongs to L and must stay at 1000.
        screen.rateEdit()->setText("10");
        screen.start();
        EXPECT_EQ(screen.result(), QDialog::Accepted);
    }
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT AYLIKUCRET FROM KART WHERE SIRA = 1").toDouble(), 1100);
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT AYLIKUCRET FROM KART WHERE SIRA = 2").toDouble(), 1000);
    EXPECT_TRUE(testing_support::messages().contains("Toplu Maaş Artırımı İşlemi Gerçekleşti"));
    {
        Tfrmtoplumaas screen;
        chooseKurum(screen, "L");
        screen.rateCheck()->setChecked(true);
        screen.sumCheck()->setChecked(true);   // checking one clears the other
        EXPECT_FALSE(screen.rateCheck()->isChecked());
        // With the sum box ticked, the value is added as it stands: 1000 + 250 = 1250. Only L is
        // chosen this time.
        screen.amountEdit()->setText("250");
        screen.start();
    }
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT AYLIKUCRET FROM KART WHERE SIRA = 2").toDouble(), 1250);
    EXPECT_EQ(commits, 0);   // lasting only with the next commit of the shared transaction
}

TEST_F(BulkTest, BulkLeaveNumbersItsRowsAfterTheLargestAndCommitsOnce)
{
    for (int i = 1; i <= 3; ++i) addCard(i, "K");
    dm->exec("INSERT INTO IZIN (SIRA, ADSOYAD) VALUES (10, 'ESKI')");
    // Row 10 was inserted by hand, which does not move the sequence. GEN_ID with a step of 10
    // moves it on by ten, from 0 to 10 in a fresh database, so the run's three rows get 11, 12 and
    // 13.
    dm->scalar(QString("SELECT GEN_ID(%1, 10) FROM RDB$DATABASE").arg(database::rowNumberSequenceName("IZIN", "SIRA")));
    dm->exec("INSERT INTO TATIL (SIRA, TATILADI) VALUES (1, 'YILLIK IZIN')");
    dm->commit();
    Tfrmtopluizin screen;
    screen.typeBox()->setCurrentText("YILLIK IZIN");
    screen.dateField()->setValue(QDate(2024, 7, 1));
    screen.endDateField()->setValue(QDate(2024, 7, 5));
    screen.start();
    // A second connection sees committed rows only, so finding the rows here proves that the run
    // committed them itself, unlike the wage raise.
    QSqlDatabase other = otherConnection();
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("SELECT SIRA, PERSONELSIRA, TARIHI, BASTAR, BITTAR, IZIN, ISLEMAD, PERSONELNO, ADSOYAD FROM IZIN"
                       " WHERE SIRA > 10 ORDER BY SIRA"));
    int n = 0;
    while (q.next()) {
        ++n;
        // n has already been raised for this row, so the first one is expected at 11. A gap in the
        // numbers would fail here.
        EXPECT_EQ(q.value(0).toInt(), 10 + n);
        EXPECT_EQ(q.value(2).toDate(), QDate(2024, 7, 1));
        EXPECT_EQ(q.value(3).toDate(), QDate(2024, 7, 1));
        EXPECT_EQ(q.value(4).toDate(), QDate(2024, 7, 5));
        EXPECT_EQ(q.value(5).toString(), "YILLIK IZIN");
        EXPECT_EQ(q.value(6).toString(), "Personel İzinleri");
        // PERSONELNO is the card's CARIKODU as text: for PERSONELSIRA 2 it must read "502".
        EXPECT_EQ(q.value(7).toString(), QString::number(500 + q.value(1).toInt()));
    }
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(testing_support::messages().contains("Toplu İzin İşlemi Gerçekleşti\n3 kayıt yazıldı."));
}

TEST_F(BulkTest, BothTimesTickedWriteAnEntryAndAnExitForEveryCardOfTheInstitutionLeftOnesToo)
{
    addCard(1, "K");
    // A card with status AYRILDI is still written, because this run does not filter by status
    // unless told to.
    addCard(2, "K", "AYRILDI");
    addCard(3, "L");
    Tfrmtopluhareket screen;
    chooseKurum(screen, "K");
    // If this counted as a lower bound, cards 1 and 2 with enrol numbers 101 and 102 would drop
    // out and the run would find nobody in K.
    screen.enrolFromBox()->setEditText("103");   // one enrol field alone sets no range
    screen.dateField()->setValue(QDate(2024, 3, 5));
    screen.entryTime()->setTime(QTime(8, 0));
    // The exit box has to be ticked, while the entry box is already on when the screen opens; the
    // refusal test below has to clear it.
    screen.exitCheck()->setChecked(true);
    screen.exitTime()->setTime(QTime(17, 0));
    screen.start();
    // Two cards of K with one entry and one exit each make four rows.
    ASSERT_EQ(count("SELECT COUNT(*) FROM ISLEM"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM WHERE PERSIRA = 3"), 0);
    for (int card : {1, 2}) {
        SCOPED_TRACE(card);
        // Sorting by SIRAKOD puts the entry before the exit, so the entry must have been numbered
        // first for each card.
        QSqlQuery q = dm->exec("SELECT ISLEMTIPI, SAAT, DURUM, CIHAZ, PERPARMAKNO, SERVIS, TARIH, GIRISTARIHI, GIRISSAATI,"
                               " CIKISTARIHI, CIKISSAATI, ISLEMAD FROM ISLEM WHERE PERSIRA = ? ORDER BY SIRAKOD",
                               {card});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "Giriş");
        EXPECT_EQ(q.value(1).toTime(), QTime(8, 0));
        EXPECT_EQ(q.value(2).toString(), "Personel Geldi Teşekkürler");
        EXPECT_EQ(q.value(3).toString(), "Manuel");
        EXPECT_EQ(q.value(4).toInt(), 100 + card);
        EXPECT_EQ(q.value(5).toString(), "SERVIS");
        EXPECT_EQ(q.value(7).toDate(), QDate(2024, 3, 5));
        EXPECT_EQ(q.value(8).toTime(), QTime(8, 0));
        // An entry row leaves the exit date empty, and the exit row further down leaves the entry
        // date empty. The two are separate rows, not one row filled in twice.
        EXPECT_TRUE(q.value(9).isNull());
        EXPECT_EQ(q.value(11).toString(), "Personel Hareket");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "Çıkış");
        EXPECT_EQ(q.value(1).toTime(), QTime(17, 0));
        EXPECT_EQ(q.value(2).toString(), "Personel Çıktı Teşekkürler");
        EXPECT_TRUE(q.value(7).isNull());
        EXPECT_EQ(q.value(9).toDate(), QDate(2024, 3, 5));
        EXPECT_EQ(q.value(10).toTime(), QTime(17, 0));
    }
    EXPECT_LE(screen.lastStatements(), 1);   // written per block, not per person
}

TEST_F(BulkTest, ADatabaseErrorInTheMiddleWritesNoRowOfTheRun)
{
    for (int i = 1; i <= 5; ++i) addCard(i, "K");
    dm->exec("CREATE EXCEPTION BULK_TEST_FAIL 'kayit yazilamadi'");
    // The exception is committed first so that it exists when the trigger that names it is
    // created.
    dm->commit();
    // The trigger fails the insert for card 3 of five, so there are people both before and after
    // the point of failure.
    dm->exec("CREATE TRIGGER BULK_TEST_FAIL_3 FOR KESINTI BEFORE INSERT AS BEGIN"
             " IF (NEW.PERSIRA = 3) THEN EXCEPTION BULK_TEST_FAIL; END");
    dm->commit();
    Tfrmtopluavans screen;
    screen.amountEdit()->setText("100");
    screen.start();
    // Counted through dm and not over a second connection, so rows left lying uncommitted in its
    // transaction would be counted too. Zero means that rows written before the error were taken
    // back.
    EXPECT_EQ(count("SELECT COUNT(*) FROM KESINTI"), 0);
    EXPECT_TRUE(testing_support::messages().contains("Hiçbir kayıt yazılmadı."));
    EXPECT_NE(screen.result(), QDialog::Accepted);
}

TEST_F(BulkTest, BadValuesAndAnEmptySelectionAreRefusedBeforeAnythingIsWritten)
{
    // The single card belongs to K and earns 1000. Each case below must leave that wage alone.
    addCard(1, "K");
    // One refusal per entry: make builds the screen, fill spoils one thing on it, and message is a
    // text that the refusal has to contain. make returns a bare pointer, which the loop hands to a
    // unique_ptr.
    struct Case {
        const char* name;
        std::function<BulkScreen*()> make;
        std::function<void(BulkScreen&)> fill;
        const char* message;
    } cases[] = {
        {"neither time", [] { return new Tfrmtopluhareket; }, [](BulkScreen& s) { s.entryCheck()->setChecked(false); },
         "Giriş veya çıkış saatini seçiniz."},
        {"empty date", [] { return new Tfrmtopluhareket; }, [](BulkScreen& s) { s.dateField()->setValue(QDate()); },
         "Lütfen tarihi boş geçmeyiniz."},
        {"enrol not a number", [] { return new Tfrmtopluhareket; },
         [](BulkScreen& s) {
             // Both ends are filled because a single enrol field sets no range, and its text would
             // then not matter.
             s.enrolFromBox()->setEditText("12a");
             s.enrolToBox()->setEditText("20");
         },
         "Kart/Parmak No bir tam sayı olmalıdır"},
        {"leave ends first", [] { return new Tfrmtopluizin; },
         [](BulkScreen& s) {
             s.dateField()->setValue(QDate(2024, 7, 5));
             s.endDateField()->setValue(QDate(2024, 7, 1));
         },
         "İzin bitiş tarihi başlangıç tarihinden önce olamaz."},
        {"amount", [] { return new Tfrmtoplupirim; }, [](BulkScreen& s) { s.amountEdit()->setText("12,5x"); },
         "Tutar geçerli bir sayı değil"},
        {"raise without a box", [] { return new Tfrmtoplumaas; }, [](BulkScreen&) {}, "Oran veya miktar artırımını seçiniz."},
        {"rate", [] { return new Tfrmtoplumaas; },
         [](BulkScreen& s) {
             s.rateCheck()->setChecked(true);
             s.rateEdit()->setText("on");
         },
         "Oran geçerli bir sayı değil"},
        {"nobody", [] { return new Tfrmtoplupirim; },
         [](BulkScreen& s) {
             // The amount is valid here, so the refusal can come only from the selection: L has no
             // card.
             s.amountEdit()->setText("12,5");
             s.listBox(0)->setCurrentText("L");
         },
         "Seçilen şartlara uyan personel yok."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message from an earlier case could satisfy the check below.
        testing_support::messages().clear();
        std::unique_ptr<BulkScreen> screen(c.make());
        c.fill(*screen);
        screen->start();
        // The expected texts are UTF-8 bytes in a const char*, hence fromUtf8 for the Turkish
        // letters.
        EXPECT_TRUE(testing_support::messages().contains(QString::fromUtf8(c.message)));
        EXPECT_NE(screen->result(), QDialog::Accepted);   // the screen stays open
        EXPECT_EQ(count("SELECT COUNT(*) FROM ISLEM") + count("SELECT COUNT(*) FROM PRIM"), 0);
        // No WHERE is needed, as the table holds a single card.
        EXPECT_DOUBLE_EQ(dm->scalar("SELECT AYLIKUCRET FROM KART").toDouble(), 1000);
    }
    // "12,5" is an amount.
    testing_support::messages().clear();
    Tfrmtoplupirim screen;
    // The comma is the decimal sign: "12,5" is stored as 12.5. Together with the refused "12,5x"
    // this shows that the whole text has to be a number.
    screen.amountEdit()->setText("12,5");
    screen.start();
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT TUTAR FROM PRIM").toDouble(), 12.5);
    EXPECT_EQ(dm->scalar("SELECT BORDROALANI FROM PRIM").toString(), "PIRIM");
    EXPECT_TRUE(testing_support::messages().contains("Toplu Personel Prim ve Ek Kazanç İşlemi Gerçekleşti"));
}

// Text typed into a bulk screen's fields is taken up to its column's length (typed beyond it,
// the run used to fail with the database's English "string right truncation" and write nothing).
TEST_F(BulkTest, TypedTextStopsAtItsColumnsLengthAndTheRunWritesEveryRow)
{
    addCard(1, "K");
    addCard(2, "K");
    dm->commit();
    // One screen per entry, with the table it writes to and the lengths its text columns hold.
    const struct Case {
        const char* name;
        std::function<BulkScreen*()> make;
        const char* table;
        int noteLength;    // ACIKLAMA
        int typeLength;    // IZIN (leave type), 0: none
    } cases[] = {
        {"leave", [] { return new Tfrmtopluizin; }, "IZIN", 400, 100},
        {"advance", [] { return new Tfrmtopluavans; }, "KESINTI", 200, 0},
        {"bonus", [] { return new Tfrmtoplupirim; }, "PRIM", 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::messages().clear();
        std::unique_ptr<BulkScreen> screen(c.make());
        // The field accessors return null on a screen that lacks the field, so the optional ones
        // are tested before use.
        if (screen->endDateField()) {
            screen->dateField()->setValue(QDate(2024, 7, 1));
            screen->endDateField()->setValue(QDate(2024, 7, 2));
        }
        if (screen->amountEdit()) screen->amountEdit()->setText("100");
        // Sent as key presses, 50 more than the column holds. For the leave screen 450 characters
        // are typed and 400 must remain.
        QTest::keyClicks(screen->noteEdit(), QString(c.noteLength + 50, QLatin1Char('n')));
        // The keys go to the combo's inner line edit, where free text is entered: 150 are typed
        // and 100 kept.
        if (c.typeLength) QTest::keyClicks(screen->typeBox()->lineEdit(), QString(c.typeLength + 50, QLatin1Char('t')));
        screen->start();
        EXPECT_EQ(screen->result(), QDialog::Accepted) << testing_support::messages().texts.join(" | ").toStdString();
        const QString table = QString::fromLatin1(c.table);
        // CHAR_LENGTH counts characters, and the length must match exactly, so text cut too short
        // fails as well. Two cards give two rows.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CHAR_LENGTH(ACIKLAMA) = ?").arg(table), {c.noteLength}), 2);
        if (c.typeLength) EXPECT_EQ(count("SELECT COUNT(*) FROM IZIN WHERE CHAR_LENGTH(IZIN) = ?", {c.typeLength}), 2);
        EXPECT_FALSE(testing_support::messages().contains("truncation"));
    }
}

// An amount beyond what its NUMERIC(18,4) column holds is refused, naming the field, before any
// row number is taken.
TEST_F(BulkTest, AnAmountBeyondItsColumnIsRefusedByNameAndTakesNoRowNumber)
{
    addCard(1, "K");
    dm->commit();
    for (auto make : std::vector<std::function<BulkScreen*()>>{[] { return new Tfrmtopluavans; }, [] { return new Tfrmtoplupirim; }}) {
        testing_support::messages().clear();
        std::unique_ptr<BulkScreen> screen(make());
        // The cast gives null for the bonus screen, which then selects PRIM.
        const QString table = qobject_cast<Tfrmtopluavans*>(screen.get()) ? QStringLiteral("KESINTI") : QStringLiteral("PRIM");
        // Peeking does not use the number up; otherwise the comparison at the end of the loop
        // could never hold.
        const qint64 next = dm->peekRowNumber(table, QStringLiteral("SIRA"));
        // NUMERIC(18,4) leaves 14 digits before the decimal point, and this amount has more.
        screen->amountEdit()->setText("99999999999999999");
        screen->start();
        EXPECT_TRUE(testing_support::messages().contains("Tutar")) << testing_support::messages().texts.join(" | ").toStdString();
        EXPECT_NE(screen->result(), QDialog::Accepted);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0);
        // Rolling back does not return numbers taken from a sequence, so the refusal has to come
        // before one is drawn. An unchanged next number shows that it did.
        EXPECT_EQ(dm->peekRowNumber(table, QStringLiteral("SIRA")), next);
    }
}

} // namespace
