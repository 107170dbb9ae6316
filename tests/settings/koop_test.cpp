/*
 * Tests the company form and the making of a company's own database file. A form is built on the
 * KOOPERATIF rows, filled through its controls by column name, and told to save, delete or make a
 * new company; the test then checks the row, the messages and the file on disk. The paths stored
 * in rows are Windows paths, which paths::mapStoredPath turns into files below the test's root.
 * Copies are opened over a second connection named "copycheck", apart from dm.
 */
#include "settings/tfrmkoop.h"
#include "settings/tfrmkoopcopy.h"

#include "data/config.h"
#include "data/database.h"
#include "data/paths.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSqlQuery>

#include <deque>

namespace {

class KoopTest : public testing_support::TempDatabase {
protected:
    // Keys come from nextRowNumber, so in an empty table the companies are numbered 1, 2 and so
    // on, and the next one made by the form follows them.
    void addCompany(const QString& title)
    {
        const qint64 key = dm->nextRowNumber(QStringLiteral("KOOPERATIF"), QStringLiteral("BLGLKODU"));
        dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (?, ?)"), {key, title});
    }
    // Gives null when the column's control is no QLineEdit, so check boxes and combo boxes are
    // fetched with control() and a cast of their own.
    QLineEdit* edit(Tfrmkoop& f, const char* column) { return qobject_cast<QLineEdit*>(f.control(QString::fromLatin1(column))); }
    QString root2() const { return root() + QStringLiteral("/ZavKIRU"); }
    // What the screen said, for the failure text of a copy that did not succeed.
    static std::string said() { return testing_support::messages().texts.join(QStringLiteral(" | ")).toStdString(); }
    // Counts rows of a table in another database file.
    int countIn(const QString& file, const QString& table)
    {
        QSqlDatabase db = database::openConnection(QStringLiteral("copycheck"), file, QStringLiteral("SYSDBA"), QString(), false);
        QSqlQuery q(db);
        // Stays -1 when the table cannot be read, so a broken copy is not taken for an empty table
        // where a test expects 0.
        int n = -1;
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && q.next()) n = q.value(0).toInt();
        q.finish();
        return n;
    }
    void TearDown() override
    {
        // countIn leaves its connection open, so it is closed and removed here, before the base
        // class tears down. The false keeps database() from opening it again just to close it.
        if (QSqlDatabase::contains(QStringLiteral("copycheck"))) {
            QSqlDatabase::database(QStringLiteral("copycheck"), false).close();
            QSqlDatabase::removeDatabase(QStringLiteral("copycheck"));
        }
        TempDatabase::TearDown();
    }
};

TEST_F(KoopTest, EmptyTableOpensOnCompanyOneAndNewRecordMakesExactlyThatCompany)
{
    Tfrmkoop f;
    EXPECT_TRUE(f.isNewRow());
    // With no company in the table the form opens on an unsaved row that already carries number 1.
    EXPECT_EQ(edit(f, "BLGLKODU")->text(), QStringLiteral("1"));
    edit(f, "UNVANI")->setText(QStringLiteral("Velmora Tekstil"));
    ASSERT_TRUE(f.yeniKayit()) << said();
    // yeniKayit() has to store the row on the screen. If it began another one, there would be a
    // company 2 or a first company without its title.
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KOOPERATIF")).toInt(), 1);
    QSqlQuery q = dm->exec(QStringLiteral("SELECT BLGLKODU, UNVANI, ODA, FAIZTIPI, FAIZORANI, OPSIYONGUN FROM KOOPERATIF"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Velmora Tekstil"));
    // The row keeps the Windows form of the path, while the file itself is looked for below the
    // test's root a few lines on. The number in the file name is the company's key.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("C:\\ZavKIRU\\Tembaro1.GDB"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Aylık"));
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 5.0);
    EXPECT_EQ(q.value(5).toInt(), 0);
    EXPECT_TRUE(QFile::exists(root2() + QStringLiteral("/Tembaro1.GDB")));
    EXPECT_EQ(testing_support::messages().texts.last(), QStringLiteral("Yeni Database Yaratıldı."));
    EXPECT_FALSE(f.isNewRow());
    EXPECT_EQ(f.currentKey().toInt(), 1);
}

TEST_F(KoopTest, NewCompanyGetsAValidCopyWithoutCardsAndMovements)
{
    addCompany(QStringLiteral("Bir"));
    addCompany(QStringLiteral("İki"));
    // One row in each of four tables, left uncommitted: two of them have to be empty in the copy
    // and two have to come over.
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI) VALUES (1, 10, 'Ali')"));
    dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, PERSIRA) VALUES (1, 1)"));
    dm->exec(QStringLiteral("INSERT INTO BAGLANTI (SIRA, CIHAZADI) VALUES (1, 'Kapı')"));
    dm->exec(QStringLiteral("INSERT INTO GRUPTANIM (SIRA, GRUPAD) VALUES (1, 'Vardiya A')"));
    Tfrmkoop f;
    ASSERT_TRUE(f.yeniKayit()) << said();   // commits what was pending first

    QSqlQuery q = dm->exec(QStringLiteral("SELECT ODA, FAIZORANI, FAIZTIPI, OPSIYONGUN FROM KOOPERATIF WHERE BLGLKODU = 3"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("C:\\ZavKIRU\\Tembaro3.GDB"));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 5.0);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Aylık"));
    EXPECT_EQ(q.value(3).toInt(), 0);
    // The form now stands on the new company, third in the list and so index 2.
    EXPECT_EQ(f.currentIndex(), 2);

    // The stored path has to go through the same mapping as in the program, since it names no file
    // on the test machine.
    const QString copy = paths::mapStoredPath(QStringLiteral("C:\\ZavKIRU\\Tembaro3.GDB"));
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_EQ(countIn(copy, QStringLiteral("KART")), 0);
    EXPECT_EQ(countIn(copy, QStringLiteral("ISLEM")), 0);
    EXPECT_EQ(countIn(copy, QStringLiteral("BAGLANTI")), 1);
    EXPECT_EQ(countIn(copy, QStringLiteral("GRUPTANIM")), 1);
    // The copy holds the two companies there were before; the row of company 3 itself is in the
    // live database only.
    EXPECT_EQ(countIn(copy, QStringLiteral("KOOPERATIF")), 2);
    // The live database keeps its cards and movements.
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KART")).toInt(), 1);
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ISLEM")).toInt(), 1);
}

TEST_F(KoopTest, CopyOfADatabaseFromBeforeTheTurkishCollationSortsTheTurkishWay)
{
    const QString old = root2() + QStringLiteral("/ESKI.GDB");
    // Makes a database whose text columns sort by byte value, as a source that differs from what
    // the copy should be.
    testing_support::makeBinaryCollatedDatabase(old);
    {
        QSqlDatabase db = database::openConnection(QStringLiteral("copycheck"), old, QStringLiteral("SYSDBA"), QString(), false);
        QSqlQuery q(db);
        // Inserted so that neither the order of entry (ÇETİN, DENİZ, CAN) nor the order by bytes
        // (CAN, DENİZ, ÇETİN) equals the Turkish one checked at the end, where Ç comes right after
        // C.
        for (const char* values : {"1, 'ÇETİN'", "2, 'DENİZ'", "3, 'CAN'"})
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO GRUPTANIM (SIRA, GRUPAD) VALUES (%1)").arg(QString::fromUtf8(values))));
        q.finish();
        db.commit();
        db.close();
        QSqlDatabase::removeDatabase(QStringLiteral("copycheck"));
    }
    const QString copy = root2() + QStringLiteral("/Tembaro9.GDB");
    // makeCompanyDatabase gives back an error text; an empty one means that the copy was made.
    ASSERT_EQ(companycopy::makeCompanyDatabase(old, copy), QString());

    QStringList names;
    {
        QSqlDatabase db = database::openConnection(QStringLiteral("copycheck"), copy, QStringLiteral("SYSDBA"), QString(), false);
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT GRUPAD FROM GRUPTANIM ORDER BY GRUPAD")));
        while (q.next()) names << q.value(0).toString();
        q.finish();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("CAN"), QStringLiteral("ÇETİN"), QStringLiteral("DENİZ")}));
}

TEST_F(KoopTest, ExistingTargetIsNeverWrittenOverOrEmptied)
{
    addCompany(QStringLiteral("Bir"));
    // Company 2 would get this file name, which is already taken by something that is no database.
    const QString taken = root2() + QStringLiteral("/Tembaro2.GDB");
    {
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("başka bir dosya");
    }
    Tfrmkoop f;
    ASSERT_TRUE(f.yeniKayit()) << said();
    // The new company moves on to another name, and its row has to hold the name really used, or
    // the program would open the foreign file.
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT ODA FROM KOOPERATIF WHERE BLGLKODU = 2")).toString(),
              QStringLiteral("C:\\ZavKIRU\\Tembaro2_2.GDB"));
    QFile old(taken);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Compared byte for byte, since a file that was emptied or written over would still exist.
    EXPECT_EQ(old.readAll(), QByteArray("başka bir dosya"));
    EXPECT_EQ(countIn(root2() + QStringLiteral("/Tembaro2_2.GDB"), QStringLiteral("KART")), 0);
}

TEST_F(KoopTest, FailedCopyIsReportedAndLeavesNoCompanyRow)
{
    addCompany(QStringLiteral("Bir"));
    // Committed first, so that the company outlives a rollback in the failed call; the count of 1
    // below then means that only the new row is missing.
    dm->commit();
    // The data root lies below a plain file, so no copy can be written there.
    QFile blocker(root() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Set before the form is built. A path that runs through a plain file cannot be created,
    // whatever rights the test has.
    Config::instance().set(QStringLiteral("paths/dataRoot"), root() + QStringLiteral("/blocker/ZavKIRU"));
    Tfrmkoop f;
    EXPECT_FALSE(f.yeniKayit());
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KOOPERATIF")).toInt(), 1);
    EXPECT_TRUE(testing_support::messages().contains(QStringLiteral("Yeni Database Yaratılamadı.")));
    // The success text must be absent as well: a form that reported both would pass the check
    // above.
    EXPECT_FALSE(testing_support::messages().contains(QStringLiteral("Yeni Database Yaratıldı.")));
}

TEST_F(KoopTest, SaveStoresTheMailPasswordEncryptedAndConfirms)
{
    addCompany(QStringLiteral("Bir"));
    Tfrmkoop f;
    edit(f, "PAROLA")->setText(QStringLiteral("gizli-parola"));
    edit(f, "KULLANICI")->setText(QStringLiteral("rapor@firma.com.tr"));
    // A decimal comma, which has to arrive in the database as 2.5.
    edit(f, "INDIRIM")->setText(QStringLiteral("2,5"));
    qobject_cast<QCheckBox*>(f.control(QStringLiteral("ADI_SOYADI")))->setChecked(true);
    ASSERT_TRUE(f.kaydet());
    EXPECT_EQ(testing_support::messages().texts.last(), QStringLiteral("Bilgiler Kayıt Edildi"));
    const QString stored = dm->scalar(QStringLiteral("SELECT PAROLA FROM KOOPERATIF")).toString();
    // Two checks are needed: the stored text must not show the password, and decrypting it must
    // give the password back whole.
    EXPECT_FALSE(stored.contains(QStringLiteral("gizli")));
    EXPECT_EQ(Config::instance().decryptSecret(stored), QStringLiteral("gizli-parola"));
    // The check box is kept as the text "True" and not as a number.
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT ADI_SOYADI FROM KOOPERATIF")).toString(), QStringLiteral("True"));
    EXPECT_DOUBLE_EQ(dm->scalar(QStringLiteral("SELECT INDIRIM FROM KOOPERATIF")).toDouble(), 2.5);
    // A second form reads the row afresh, so the password shown has gone through encryption,
    // storage and decryption.
    Tfrmkoop again;
    EXPECT_EQ(edit(again, "PAROLA")->text(), QStringLiteral("gizli-parola"));
    EXPECT_EQ(edit(again, "PAROLA")->echoMode(), QLineEdit::Password);

    // Text that is no number stops the save and is reported, instead of being stored as 0.
    edit(again, "INDIRIM")->setText(QStringLiteral("abc"));
    EXPECT_FALSE(again.kaydet());
    EXPECT_TRUE(testing_support::messages().contains(QStringLiteral("geçerli bir sayı değil")));
}

// The mail password is stored encrypted: a password whose encrypted text the column cannot hold
// is refused by name (Turkish letters take two bytes each before encryption), one that fits is
// stored whole.
TEST_F(KoopTest, AMailPasswordTooLongForItsColumnOnceEncryptedIsRefusedByName)
{
    addCompany(QStringLiteral("Bir"));
    Tfrmkoop f;
    // 100 letters make 200 bytes in UTF-8, while the 100 plain letters further down make 100. Both
    // have the same length in characters, so a limit that counted characters could not tell them
    // apart.
    edit(f, "PAROLA")->setText(QString(100, QChar(0x015F)));   // "ş"
    testing_support::messages().clear();
    EXPECT_FALSE(f.kaydet());
    EXPECT_TRUE(testing_support::messages().contains(QStringLiteral("\"Parola\""))) << said();
    // "truncation" would be the database's own wording; the form has to refuse the value before
    // the database does.
    EXPECT_FALSE(testing_support::messages().contains(QStringLiteral("truncation"))) << said();
    // A refused save leaves the column null, with no shortened password in it.
    EXPECT_TRUE(dm->scalar(QStringLiteral("SELECT PAROLA FROM KOOPERATIF")).isNull());
    const QString fits(100, QLatin1Char('p'));
    edit(f, "PAROLA")->setText(fits);
    ASSERT_TRUE(f.kaydet()) << said();
    EXPECT_EQ(Config::instance().decryptSecret(dm->scalar(QStringLiteral("SELECT PAROLA FROM KOOPERATIF")).toString()), fits);
}

TEST_F(KoopTest, DeletingTheSettingsRowOrTheLastCompanyAsksOnceMore)
{
    // The extra question depends on the row and not on its number of reasons: a single company is
    // both the settings row and the last one, yet it brings two boxes and not three.
    const struct {
        int companies;
        int row;           // index of the row deleted
        std::vector<bool> answers;
        int questions;     // how many boxes were asked
        bool deleted;
    } cases[] = {
        {2, 1, {true}, 1, true},           // an ordinary company: the two-line question only
        {2, 0, {true, false}, 2, false},   // the settings row, second answer no
        {2, 0, {true, true}, 2, true},
        {1, 0, {true, false}, 2, false},   // the last company
        {2, 1, {false}, 1, false},
    };
    for (const auto& c : cases) {
        dm->exec(QStringLiteral("DELETE FROM KOOPERATIF"));
        for (int i = 0; i < c.companies; ++i) addCompany(QStringLiteral("F%1").arg(i));
        dm->commit();
        std::deque<bool> answers(c.answers.begin(), c.answers.end());
        int asked = 0;
        msg::setHandler([&](msg::Kind, const QString&) {
            ++asked;
            // With no answers left the box is answered no but still counted, so a question too
            // many shows up in asked.
            if (answers.empty()) return false;
            const bool a = answers.front();
            answers.pop_front();
            return a;
        });
        Tfrmkoop f;
        // A form opens on the first row, index 0, so only the cases for index 1 have to move; with
        // two companies the last row is that one.
        if (c.row == 1) f.sonKayit();
        EXPECT_EQ(f.sil(), c.deleted);
        EXPECT_EQ(asked, c.questions);
        // Counts what is left, so {2, 1, {true}} must leave 1 row and a refused question must
        // leave both.
        EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KOOPERATIF")).toInt(), c.companies - (c.deleted ? 1 : 0));
    }
}

TEST_F(KoopTest, OnlyAnEnglishLanguageSettingSwitchesTheCaptions)
{
    addCompany(QStringLiteral("Bir"));
    int switched = 0;
    // The hook is static and shared by all forms of the class. Here it only counts, so the test
    // needs no translation to happen.
    Tfrmkoop::translateHook() = [&](QWidget*) { ++switched; };
    const struct {
        const char* language;
        int switches;
    } cases[] = {{"Almanca", 0}, {"Türkçe", 0}, {"Ingilizce", 1}, {"İngilizce", 1}};
    for (const auto& c : cases) {
        switched = 0;
        Tfrmkoop f;
        qobject_cast<QComboBox*>(f.control(QStringLiteral("TEL3")))->setCurrentText(QString::fromUtf8(c.language));
        ASSERT_TRUE(f.kaydet());
        // Reads the table again, so that the form made next sees the language just saved.
        dm->IBkoop.open();
        Tfrmkoop shown;
        shown.show();
        EXPECT_EQ(switched, c.switches) << c.language;
        // Also proves that the choice was taken: setCurrentText leaves a combo box that is not
        // editable unchanged when the text is not in its list.
        EXPECT_EQ(dm->IBkoop.text(QStringLiteral("TEL3")), QString::fromUtf8(c.language));
    }
    // Emptied at the end because the hook outlives this test and its function refers to a local
    // variable.
    Tfrmkoop::translateHook() = {};
}

TEST_F(KoopTest, JpegLogoBecomesABitmapAndOtherFilesAreKeptAsTheyAre)
{
    addCompany(QStringLiteral("Bir"));
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The two files hold the same image and differ in the letters of their names, so a different
    // result can only come from the name.
    const QString lower = root() + QStringLiteral("/logo.jpg");
    const QString mixed = root() + QStringLiteral("/LOGO.Jpg");
    ASSERT_TRUE(image.save(lower, "JPG"));
    ASSERT_TRUE(image.save(mixed, "JPG"));
    Tfrmkoop f;
    f.logoEkle(lower);
    // "BM" are the first two bytes of a bitmap file.
    EXPECT_TRUE(f.logoBytes().startsWith("BM"));
    f.logoEkle(mixed);
    QFile raw(mixed);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The ending .Jpg does not count as .jpg here, and the bytes stay those of the file.
    EXPECT_EQ(f.logoBytes(), raw.readAll());
    ASSERT_TRUE(f.kaydet());
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT LOGO FROM KOOPERATIF")).toByteArray(), f.logoBytes());
    f.logoSil();
    f.kaydet();
    // Removing the logo has to store null and not an empty value.
    EXPECT_TRUE(dm->scalar(QStringLiteral("SELECT LOGO FROM KOOPERATIF")).isNull());

    // With no scanner program set up the command only tells the user so.
    f.tarayiciSec();
    EXPECT_EQ(testing_support::messages().texts.last(),
              QStringLiteral("Bilgisayarınızda Tarayıcı Programı Kurulu Değil!\nTaramaİşlemi Yapılamaz."));
}

} // namespace

TEST_F(KoopTest, LogoFileDialogOpensInTheDataRoot)
{
    Tfrmkoop f;
    // logoEkle() without a path opens the file dialog; the helper runs it and gives back the
    // folder the dialog stood in.
    EXPECT_EQ(testing_support::fileDialogFolder([&] { f.logoEkle(); }), QDir(paths::dataRoot()).absolutePath());
}
