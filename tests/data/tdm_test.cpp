/*
 * Tests the data module on temporary databases, along with the helpers around it: commands,
 * messages, folders, thumbnails, focus movement and program end. Database tests work through the
 * global dm and look at the outcome through it, a second connection or the recorded messages.
 * Several close the module, change the file from outside and open it again, so that open() has to
 * bring the schema up to date. The termination test starts this same executable again as a child
 * process.
 */
#include "data/config.h"
#include "data/database.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include <csignal>
#include <unistd.h>
#include <optional>

using testing_support::TempDatabase;
using testing_support::TempEnvironment;

class TdmTest : public TempDatabase {
protected:
    // Counts through a second connection, which sees only what dm has committed. Gives -1 when the
    // query returns no row, so that a failed query cannot pass for a count of 0. The query is
    // finished before the commit, which leaves no open cursor behind.
    int countOther(const QString& sql)
    {
        QSqlDatabase other = otherConnection();
        QSqlQuery q(other);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        const int n = q.next() ? q.value(0).toInt() : -1;
        q.finish();
        other.commit();
        return n;
    }
};

TEST_F(TdmTest, CommitMakesWorkVisibleToAnotherConnectionAndGoesOn)
{
    dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (1, 'Ayşe')");
    EXPECT_EQ(countOther("SELECT COUNT(*) FROM PERSONEL"), 0);
    dm->commit();
    EXPECT_EQ(countOther("SELECT COUNT(*) FROM PERSONEL"), 1);
    // The data module goes on working in the next transaction.
    dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (2, 'Ali')");
    dm->commit();
    EXPECT_EQ(countOther("SELECT COUNT(*) FROM PERSONEL"), 2);
    EXPECT_EQ(dm->scalar("SELECT AD FROM PERSONEL WHERE SIRA = ?", {1}).toString(), QStringLiteral("Ayşe"));
}

TEST_F(TdmTest, FailedCommandUndoesOnlyItsOwnChanges)
{
    dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (1, 'önce')");
    // The second statement names a table that does not exist, so the command fails after its first
    // insert. Row 2 has to go while row 1, pending since before the command, stays: the undo
    // reaches back to the start of the command, not of the transaction.
    const bool ran = runCommand(nullptr, [] {
        dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (2, 'komut')");
        dm->exec("INSERT INTO TABLO_YOK (A) VALUES (1)");
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(testing_support::messages().texts.size(), 1);
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONEL").toInt(), 1);
    dm->commit();
    EXPECT_EQ(countOther("SELECT COUNT(*) FROM PERSONEL"), 1);
}

TEST_F(TdmTest, CommandThatCommittedMidwayUndoesOnlyWhatCameAfter)
{
    // The commit in the middle puts row 1 out of reach of the undo; the throw then takes back row
    // 2 alone, and the count is 1.
    EXPECT_FALSE(runCommand(nullptr, [] {
        dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (1, 'kalıcı')");
        dm->commit();
        dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (2, 'geri alınır')");
        throw DbError("kesildi");
    }));
    dm->commit();
    EXPECT_EQ(countOther("SELECT COUNT(*) FROM PERSONEL"), 1);
}

TEST_F(TdmTest, RowNumbersStartAtOneAndAreNeverGivenTwice)
{
    EXPECT_EQ(dm->nextRowNumber("PERSONEL", "SIRA"), 1);
    dm->exec("INSERT INTO PERSONEL (SIRA) VALUES (1)");
    EXPECT_EQ(dm->nextRowNumber("PERSONEL", "SIRA"), 2);
    dm->exec("INSERT INTO PERSONEL (SIRA) VALUES (2)");
    dm->exec("DELETE FROM PERSONEL WHERE SIRA = 2");
    // The largest number left in the table is 1, yet 3 comes next: 2 was handed out before, and
    // deleting its row does not free it.
    EXPECT_EQ(dm->nextRowNumber("PERSONEL", "SIRA"), 3);
    // A reservation returns its first number: ten from 4 cover 4 to 13, which makes 14 the next.
    EXPECT_EQ(dm->reserveRowNumbers("PERSONEL", "SIRA", 10), 4);
    EXPECT_EQ(dm->nextRowNumber("PERSONEL", "SIRA"), 14);
}

TEST_F(TdmTest, AReservationThatMeetsARowWrittenWithItsOwnNumberMovesPastIt)
{
    struct Case {
        qint64 ownNumberAhead;   // the hand-written row's number, counted from the next free one
        qint64 count;            // numbers reserved at once
    } cases[] = {{0, 1}, {0, 10}, {4, 10}, {9, 10}, {25, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownNumberAhead << " / " << c.count);
        // Peeking does not use the number up. With 16 as the next free number, the case {4, 10}
        // writes row 20 by hand, reserves 21 to 30 and then gets 31.
        const qint64 own = dm->peekRowNumber("PERSONEL", "SIRA") + c.ownNumberAhead;
        dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (?, 'elle')", {own});
        // The next free number is past the largest one now, and a reservation starts there.
        EXPECT_EQ(dm->peekRowNumber("PERSONEL", "SIRA"), own + 1);
        EXPECT_EQ(dm->reserveRowNumbers("PERSONEL", "SIRA", c.count), own + 1);
        EXPECT_EQ(dm->nextRowNumber("PERSONEL", "SIRA"), own + 1 + c.count);
    }
}

TEST_F(TdmTest, ReopeningAnExistingDatabaseKeepsRowsAndCatchesUpRowNumbers)
{
    // Rows written by hand (an older program) with numbers the sequence never gave.
    dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (41, 'eski')");
    dm->commit();
    dm->close();
    dm->open(dbPath(), false);
    EXPECT_EQ(dm->scalar("SELECT AD FROM PERSONEL WHERE SIRA = 41").toString(), QStringLiteral("eski"));
    EXPECT_EQ(dm->nextRowNumber("PERSONEL", "SIRA"), 42);
}

TEST_F(TdmTest, UpgradeAddsMissingColumnsWithoutTouchingData)
{
    dm->exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (1, 'kalır')");
    dm->commit();
    dm->close();
    {
        QSqlDatabase other = otherConnection();
        QSqlQuery q(other);
        // Dropping a column and an index imitates a database with an older schema, which the next
        // open() has to complete.
        ASSERT_TRUE(q.exec("ALTER TABLE PERSONEL DROP EMAIL"));
        ASSERT_TRUE(q.exec("DROP INDEX PERSONEL_KULLANICI"));
        other.close();
    }
    dm->open(dbPath(), false);
    EXPECT_EQ(dm->scalar("SELECT AD FROM PERSONEL").toString(), QStringLiteral("kalır"));
    dm->exec("UPDATE PERSONEL SET EMAIL = 'a@b.c'");
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'PERSONEL_KULLANICI'").toInt(), 1);
}

TEST_F(TdmTest, SettingsRowIsTheLowestCompany)
{
    // The higher number goes in first, so that insertion order cannot pass for the lowest
    // BLGLKODU.
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (2, 'İkinci')");
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, 'Birinci')");
    dm->IBkoop.open();
    EXPECT_EQ(dm->IBkoop.text("UNVANI"), QStringLiteral("Birinci"));
    // setField() writes through to the row: the SELECT below finds the value without a separate
    // save.
    dm->IBkoop.setField("TEL1", QStringLiteral("Online"));
    EXPECT_EQ(dm->scalar("SELECT TEL1 FROM KOOPERATIF WHERE BLGLKODU = 1").toString(), QStringLiteral("Online"));
    EXPECT_TRUE(dm->scalar("SELECT TEL1 FROM KOOPERATIF WHERE BLGLKODU = 2").isNull());
    EXPECT_THROW(dm->IBkoop.setField("YOK_BOYLE", 1), DbError);
}

TEST_F(TdmTest, ParametersCarryQuotesAndTurkishText)
{
    // Bound values need no quoting: the apostrophe does not end a literal, and the Turkish letters
    // have to come through both the insert and the comparison.
    dm->exec("INSERT INTO PERSONEL (SIRA, KULLANICI) VALUES (?, ?)", {1, QStringLiteral("o'neil ğüşiöç")});
    EXPECT_EQ(dm->scalar("SELECT SIRA FROM PERSONEL WHERE KULLANICI = ?", {QStringLiteral("o'neil ğüşiöç")}).toInt(), 1);
}

class FreshFileTest : public TempEnvironment {};

TEST_F(FreshFileTest, OpeningAMissingFileCreatesADatabaseWithTheSchema)
{
    Tdm module;
    dm = &module;
    const QString path = root() + "/yeni/TEMBARO.GDB";
    module.open(path, true);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(module.scalar("SELECT COUNT(*) FROM KOOPERATIF").toInt(), 0);
    EXPECT_EQ(module.scalar("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE").toString(), QStringLiteral("WIN1254"));
    module.close();
    dm = nullptr;
}

class ThumbnailTest : public TempEnvironment {};

TEST_F(ThumbnailTest, TwoHundredPixelsWideNamedBesideTheSource)
{
    // The height follows from the width of 200: 750 * 200 / 1000 = 150, and 2 * 200 / 3 = 133.3,
    // kept as 133. The extension becomes .bmp whatever its case was.
    struct Case { int w, h; const char* name; int thumbH; const char* thumbName; };
    const Case cases[] = {
        {1000, 750, "foto.jpg", 150, "foto.bmp"},
        {3, 2, "kucuk.jpg", 133, "kucuk.bmp"},
        {640, 480, "Ali.JPG", 150, "Ali.bmp"},
    };
    for (const Case& c : cases) {
        const QString src = root() + "/" + c.name;
        QImage img(c.w, c.h, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(src, "JPG"));
        const QString out = Tdm::MakeThumbnail(src);
        EXPECT_EQ(out, root() + "/" + c.thumbName);
        const QImage thumb(out);
        EXPECT_EQ(thumb.width(), 200);
        EXPECT_EQ(thumb.height(), c.thumbH);
        EXPECT_TRUE(QImage(src).size() == QSize(c.w, c.h)) << "the source stays as it was";
    }
    EXPECT_EQ(Tdm::MakeThumbnail(root() + "/yok.jpg"), QString());
}

TEST(EnterToNextControl, MovesToTheNextAndWrapsAround)
{
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    layout->addWidget(a);
    layout->addWidget(b);
    screen.show();
    a->setFocus();
    // 13 is the carriage return character. The focus is read from the window's own focusWidget(),
    // which remembers the chosen child even when the window is not active.
    Tdm::EnterToNextControl(&screen, 13);
    EXPECT_EQ(screen.focusWidget(), b);
    Tdm::EnterToNextControl(&screen, 'x');
    EXPECT_EQ(screen.focusWidget(), b);
    Tdm::EnterToNextControl(&screen, 13);
    EXPECT_EQ(screen.focusWidget(), a);
}

TEST_F(TdmTest, UpgradeWidensTextColumnsOfAnOlderDatabaseAndKeepsTheirValues)
{
    dm->commit();
    dm->close();
    {
        QSqlDatabase other = otherConnection();
        QSqlQuery q(other);
        // An older database kept passwords in 60 characters, too few for a hash.
        ASSERT_TRUE(q.exec("ALTER TABLE PERSONEL DROP PAROLA"));
        ASSERT_TRUE(q.exec("ALTER TABLE PERSONEL ADD PAROLA VARCHAR(60)"));
        ASSERT_TRUE(q.exec("INSERT INTO PERSONEL (SIRA, PAROLA) VALUES (1, 'eski parola')"));
        other.close();
    }
    dm->open(dbPath(), false);
    // At 97 characters the text is longer than the old column's 60, so it fits only if open()
    // widened the column.
    const QString hash(97, QLatin1Char('x'));
    dm->exec("UPDATE PERSONEL SET PAROLA = ? WHERE SIRA = 2", {hash});
    EXPECT_EQ(dm->scalar("SELECT PAROLA FROM PERSONEL WHERE SIRA = 1").toString(), QStringLiteral("eski parola"));
    dm->exec("INSERT INTO PERSONEL (SIRA, PAROLA) VALUES (2, ?)", {hash});
    EXPECT_EQ(dm->scalar("SELECT PAROLA FROM PERSONEL WHERE SIRA = 2").toString(), hash);
}

TEST_F(TdmTest, CommitShowsWhatOtherInstallationsCommittedMeanwhile)
{
    // This read runs in the transaction dm already has open. The commit below ends it, and the
    // next read, in a new transaction, sees the other connection's row.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONEL").toInt(), 0);
    {
        QSqlDatabase other = otherConnection();
        other.transaction();
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("INSERT INTO PERSONEL (SIRA) VALUES (1)"));
        other.commit();
    }
    dm->commit();
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PERSONEL").toInt(), 1);
}

TEST_F(TdmTest, AStatementOnAClosedConnectionFailsWithAReason)
{
    dm->close();
    try {
        dm->exec("SELECT COUNT(*) FROM PERSONEL");
        FAIL() << "a closed connection must not answer";
    } catch (const DbError& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).trimmed().isEmpty());
    }
    dm->open(dbPath(), false);
}

TEST_F(TdmTest, SecondCopyOnTheSameDatabaseIsToldInTurkishThatTheProgramIsAlreadyOpen)
{
    // This process has to let go of the file first, or isql could not take hold of it.
    dm->close();
    // Another installation (here Firebird's own isql) holds the database open embedded.
    QProcess other;
    other.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), dbPath()});
    ASSERT_TRUE(other.waitForStarted(10000));
    other.write("SELECT 'acik' FROM RDB$DATABASE;\n");
    // A started process has not necessarily opened the database; its answer to the query proves
    // that it has. The wait is up to 100 rounds of 100 ms, about ten seconds.
    for (int i = 0; i < 100 && !other.readAllStandardOutput().contains("acik"); ++i) other.waitForReadyRead(100);
    QString text;
    try {
        dm->open(dbPath(), false);
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    }
    // isql is told to quit before the checks, since the file has to be free again for the
    // reopening at the end.
    other.write("QUIT;\n");
    other.closeWriteChannel();
    other.waitForFinished(10000);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Program bu veritabanında zaten açık"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("engine instance"))) << text.toStdString();
    if (!dm->isOpen()) dm->open(dbPath(), false);
}

class DataRootTest : public TempEnvironment {};

TEST_F(DataRootTest, StartMakesTheFoldersTheProgramKeepsAndDialogsOpenThere)
{
    ASSERT_TRUE(paths::makeDataFolders());
    for (const QString& folder : {QStringLiteral("FOTOGRAFLAR"), QStringLiteral("EMAIL"), QStringLiteral("Yedek"),
                                  QStringLiteral("Kimlik Kartları")})
        EXPECT_TRUE(QFileInfo(paths::dataRoot() + QLatin1Char('/') + folder).isDir()) << folder.toStdString();
    EXPECT_EQ(paths::dialogFolder(), paths::dataRoot());
    // A data root that is not there yet: the user's home, never the working folder.
    Config::instance().set(QStringLiteral("paths/dataRoot"), root() + QStringLiteral("/yok"));
    EXPECT_EQ(paths::dialogFolder(), QDir::homePath());
}

TEST(QtTurkish, StandardButtonsAndDialogsSpeakTurkish)
{
    QTranslator* turkish = msg::installQtTurkish();
    ASSERT_NE(turkish, nullptr) << "qt6-translations-l10n is not installed";
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    const QString cancel = box.button(QDialogButtonBox::Cancel)->text();
    const QString yes = box.button(QDialogButtonBox::Yes)->text();
    // The texts were copied out above, and the translator is removed before the checks, so that
    // later tests do not run with it installed.
    QCoreApplication::removeTranslator(turkish);
    delete turkish;
    EXPECT_EQ(cancel, QStringLiteral("İptal"));
    EXPECT_EQ(yes, QStringLiteral("&Evet"));
}

TEST(TerminationSignal, EndsTheProgramAsCikisDoes)
{
    // Empty means the handler was not called, which a plain int could not tell from exit code 0.
    std::optional<int> ended;
    // Takes the place of the real program end, so that the signal does not finish the test run
    // itself.
    setProgramEndHandler([&ended](int code) { ended = code; });
    endProgramOnTerminationSignals();
    ::raise(SIGTERM);
    // The end is expected through the event loop, so events are pumped for up to 100 rounds, each
    // followed by a 10 ms sleep.
    for (int i = 0; i < 100 && !ended; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // The handler holds a reference to ended, so it is removed before the variable goes, and ahead
    // of the ASSERT, which can return early.
    setProgramEndHandler({});
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(*ended, 0);
}

// The child half of the next test: a program with a pending change that gets SIGTERM. It runs
// only when the next test starts it.
TEST(TerminationSignalChild, PendingChangeThenSigterm)
{
    // The parent test passes the database path in this variable; in an ordinary run it is empty
    // and the test is skipped.
    const QByteArray db = qgetenv("KIRU_SIGTERM_DB");
    if (db.isEmpty()) GTEST_SKIP() << "started by TerminationSignal.CommitsBeforeTheProgramEnds";
    // As the program does: the signals first, then the database (which loads the engine).
    endProgramOnTerminationSignals();
    Tdm module;
    dm = &module;
    module.open(QString::fromLocal8Bit(db), false);
    // Each way out has its own code for the parent to report: 5 when the signals are not in place
    // after the engine is loaded, 3 when nothing ended the program within ten seconds, 4 when the
    // event loop returned. std::_Exit runs no destructors, so these paths cannot commit the row by
    // way of cleanup.
    if (!terminationSignalsEndTheProgram()) std::_Exit(5);
    // Left uncommitted on purpose: only the handling of the signal can make this row last.
    module.exec("INSERT INTO PERSONEL (SIRA, AD) VALUES (77, 'bekleyen')");
    ::kill(::getpid(), SIGTERM);
    QTimer::singleShot(10000, [] { std::_Exit(3); });
    QCoreApplication::exec();
    std::_Exit(4);
}

TEST_F(TdmTest, TerminationSignalCommitsBeforeTheProgramEnds)
{
    dm->close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KIRU_SIGTERM_DB"), dbPath());
    child.setProcessEnvironment(env);
    // The test program starts itself, filtered down to the child test.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TerminationSignalChild.*")});
    // Longer than the child's own ten seconds, so a child whose event loop is never ended exits
    // with code 3 before this wait gives up.
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    dm->open(dbPath(), false);
    // A child that skipped its test would also exit with 0, so the stored row is the real proof
    // that the commit took place.
    EXPECT_EQ(dm->scalar("SELECT AD FROM PERSONEL WHERE SIRA = 77").toString(), QStringLiteral("bekleyen"));
}

TEST_F(TdmTest, AStatementTheDatabaseRefusesIsSaidInTurkishWithItsOwnTextAfterIt)
{
    // Gives the UPDATE cases a row to fail on and the first INSERT a key to collide with.
    dm->exec("INSERT INTO KART (SIRA, ADI) VALUES (1, 'A')");
    struct Case {
        const char* sql;
        QString said;       // the sentence the person reads first
        const char* detail; // a part of the database's own text, kept in parentheses
    } cases[] = {
        {"INSERT INTO KART (SIRA, ADI) VALUES (1, 'B')", QStringLiteral("Bu kayıt zaten var: aynı anahtarla ikinci bir kayıt yazılamaz."),
         "UNIQUE"},
        {"UPDATE KART SET ADI = LPAD('', 150, 'x')", QStringLiteral("Yazılan metin, kaydedileceği alana sığmıyor."), "truncation"},
        {"UPDATE KART SET PARMAKIZINO = 99999999999", QStringLiteral("Girilen sayı, kaydedileceği alanın sınırlarını aşıyor."),
         "overflow"},
        {"UPDATE KART SET PARMAKIZINO = 'on iki'", QStringLiteral("Girilen değer, kaydedileceği alanın türüne çevrilemedi."),
         "conversion"},
        {"INSERT INTO KART (SIRA) VALUES (NULL)", QStringLiteral("Boş bırakılamayan bir alan boş."), "SIRA"},
        {"UPDATE NOSUCHTABLE SET A = 1", QStringLiteral("Veritabanı işlemi yapılamadı."), "NOSUCHTABLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        testing_support::messages().clear();
        // The failed statement is undone, so each case, and the second run of the same statement,
        // finds row 1 as it was.
        EXPECT_FALSE(runCommand(nullptr, [&] { dm->exec(QString::fromLatin1(c.sql)); }));
        ASSERT_EQ(testing_support::messages().texts.size(), 1);
        const QString text = testing_support::messages().texts[0];
        EXPECT_TRUE(text.startsWith(c.said + QStringLiteral(" ("))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1Char(')'))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.detail), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << text.toStdString();

        // The SQL console says the database's own text as it came.
        testing_support::messages().clear();
        EXPECT_FALSE(runCommand(nullptr, [&] { dm->exec(QString::fromLatin1(c.sql)); }, Said::DatabaseText));
        ASSERT_EQ(testing_support::messages().texts.size(), 1);
        EXPECT_FALSE(testing_support::messages().texts[0].startsWith(c.said)) << testing_support::messages().texts[0].toStdString();
    }
    // The program's own texts stay as they are.
    testing_support::messages().clear();
    EXPECT_FALSE(runCommand(nullptr, [] { throw DbError("Lütfen Cihaz Seçiniz..."); }));
    EXPECT_EQ(testing_support::messages().texts, QStringList{QStringLiteral("Lütfen Cihaz Seçiniz...")});
}

TEST_F(TdmTest, ADatabaseThatCannotBeOpenedIsSaidInTurkishNamingItsFile)
{
    // The folder yok does not exist under root(), and with false open() has to fail rather than
    // create the file.
    const QString missing = QDir(root()).filePath("yok/TEMBARO.GDB");
    try {
        dm->open(missing, false);
        FAIL() << "a missing file must not open";
    } catch (const DbError& e) {
        const QString said = QString::fromUtf8(e.what());
        EXPECT_TRUE(said.startsWith(QStringLiteral("Veritabanı açılamadı: %1 (").arg(missing))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QLatin1Char(')'))) << said.toStdString();
    }
    dm->open(dbPath(), false);
}
