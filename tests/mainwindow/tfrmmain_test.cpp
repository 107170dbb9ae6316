/*
 * Drives the main window against a temporary database and checks what a user would see: the
 * movement list with its detail and photo panel, the terminal table, the heading and the menu.
 * Tests insert rows through the shared dm, build the window, then call its slots directly instead
 * of clicking or waiting for timers. Rows needed at opening must be inserted before openWindow;
 * later ones appear through refreshMovements or the poller's signal. dm also holds state that
 * tests set and read back, chiefly DeviceKind, which is 0 while a pausing screen is open and is
 * derived from the current terminal row afterwards. Menu commands are found by caption in
 * menuCommands() and run through runMenuCommand, or by their open function when just the screen
 * matters.
 */
#include "mainwindow/movementlistmodel.h"
#include "mainwindow/pollerlink.h"
#include "devices/terminalpoller.h"
#include "forms/screenopeners.h"
#include "mainwindow/tfrmmain.h"

#include "data/paths.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTime>

namespace {

// Fixture with small insert helpers. They write through dm without committing, so a test that
// needs the rows to be visible on another connection has to commit itself.
class MainWindowTest : public testing_support::TempDatabase {
protected:
    // enrolNo is a QVariant so that a test can pass a null number. It becomes PARMAKIZINO, which
    // names the photo file, while sira is what movements refer to.
    void addCard(int sira, const QVariant& enrolNo, const QString& name)
    {
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI) VALUES (?, ?, ?, '')"), {sira, enrolNo, name});
    }
    // personRow is the KART.SIRA of the person, not the enrolment number, and may be null for a
    // movement without a person. The name is stored in the movement itself, so it need not match
    // the card.
    void addMovement(qint64 key, const QVariant& personRow, const QString& name = QStringLiteral("Ali Veli"),
                     const QString& type = QStringLiteral("Giriş"), const QString& status = QStringLiteral("Personel Geldi Teşekkürler"))
    {
        // The seconds come from the key, so key 7 is stored at 08:00:07 and key 10 at 08:00:10.
        // Below 60, the order by time and the order by key therefore agree.
        dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, TARIH, SAAT, ISLEMTIPI, PERSIRA, PERADSOYAD, DURUM, KURUMAD, CIHAZ) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, 'Merkez', 'Kapı 1')"),
                 {key, QDate(2026, 12, 1), QTime(8, 0, int(key % 60)), type, personRow, name, status});
    }
    // The column names differ from their content here: the brand is stored in PASSWORD and the
    // reader type in PORTNO. The mode tests depend on this mapping. ACIKLAMA holds the connection
    // state.
    void addTerminal(int sira, const QString& name, const QString& brand, const QString& reader, const QString& status)
    {
        // An empty status is bound as a typed null rather than as an empty string, which gives the
        // tests a terminal whose state has not been written yet.
        dm->exec(QStringLiteral("INSERT INTO BAGLANTI (SIRA, CIHAZADI, PASSWORD, PORTNO, ACIKLAMA, IPADRES) VALUES (?, ?, ?, ?, ?, '10.0.0.1')"),
                 {sira, name, brand, reader, status.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(status)});
    }
    // The file name comes from paths::photoFile, the same place the tests expect the window to
    // look. A failed save ends this helper and marks the test as failed, but the calling test runs
    // on.
    void writePhoto(const QString& enrolNo)
    {
        // QImage::save does not create directories, so the folder must exist before the image is
        // written.
        paths::ensurePhotoFolder();
        QImage image(40, 50, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(paths::photoFile(enrolNo), "JPG"));
    }
    // firstShow is called by hand because the window is never shown here. It does the opening
    // work, such as connecting the terminals, so hooks and rows it depends on must be in place
    // before this call.
    std::unique_ptr<Tfrmmain> openWindow()
    {
        auto w = std::make_unique<Tfrmmain>(nullptr, true);
        w->firstShow();
        return w;
    }
    // Reads the keys from the top row down. The model loads page by page, so this covers the rows
    // fetched so far and not necessarily the whole table.
    QList<qint64> shownKeys(const Tfrmmain& w)
    {
        QList<qint64> keys;
        for (int r = 0; r < w.movements()->rowCount(); ++r) keys << w.movements()->keyAt(r);
        return keys;
    }
};

// Checks the first display, then a refresh with one new row, then a move to a person without a
// photo.
TEST_F(MainWindowTest, MovementsAppearNewestFirstWithThePersonsPhoto)
{
    addCard(1, 1234, QStringLiteral("Ayşe"));
    addCard(2, 77, QStringLiteral("Mehmet"));   // no photo file
    writePhoto(QStringLiteral("1234"));
    // Both older movements belong to person 2, who has no photo, so a picture at opening can only
    // come from movement 10 in the top row.
    addMovement(7, 2);
    addMovement(8, 2);
    addMovement(10, 1, QStringLiteral("Ayşe Yılmaz"));
    dm->commit();

    auto w = openWindow();
    // The inserts ran 7, 8, 10, and the list shows them in reverse because the highest key stands
    // first.
    EXPECT_EQ(shownKeys(*w), (QList<qint64>{10, 8, 7}));
    EXPECT_EQ(w->currentMovementRow(), 0);
    EXPECT_EQ(w->detail(QStringLiteral("PERADSOYAD"))->text(), QStringLiteral("Ayşe Yılmaz"));
    // The stored date 2026-12-01 is displayed as day, month and year with dots.
    EXPECT_EQ(w->detail(QStringLiteral("TARIH"))->text(), QStringLiteral("01.12.2026"));
    EXPECT_EQ(QFileInfo(w->shownPhotoFile()).fileName(), QStringLiteral("1234.jpg"));
    EXPECT_FALSE(w->photo()->pixmap().isNull());

    // A new movement arrives: only it is read, and it stands first.
    const int before = w->movements()->queriesRun();
    // This row is not committed. The refresh still finds it because the window reads on the same
    // connection.
    addMovement(11, 2, QStringLiteral("Mehmet Demir"), QStringLiteral("Çıkış"), QStringLiteral("Personel Çıktı Teşekkürler"));
    w->refreshMovements();
    // Exactly one more query may run. Reloading the whole list, or looking up rows already held,
    // would raise the counter further and make frequent refreshes costly.
    EXPECT_EQ(w->movements()->queriesRun(), before + 1);
    EXPECT_EQ(shownKeys(*w), (QList<qint64>{11, 10, 8, 7}));

    // The person of movement 11 has no photo file: the picture is cleared.
    w->moveToNewest();
    EXPECT_EQ(w->detail(QStringLiteral("PERADSOYAD"))->text(), QStringLiteral("Mehmet Demir"));
    EXPECT_TRUE(w->shownPhotoFile().isEmpty());
    EXPECT_TRUE(w->photo()->pixmap().isNull());
}

// A null PERSIRA is different from a person without a photo: the detail fields change, but the
// picture of the previous row stays.
TEST_F(MainWindowTest, MovementWithoutPersonKeepsThePreviousPicture)
{
    addCard(1, 1234, QStringLiteral("Ayşe"));
    writePhoto(QStringLiteral("1234"));
    addMovement(5, QVariant(QMetaType(QMetaType::Int)), QStringLiteral("Bilinmeyen"));
    // Key 6 is the newest and becomes row 0, so the window opens on a person with a photo. Without
    // that first picture there would be nothing to keep when row 1 is chosen.
    addMovement(6, 1);
    auto w = openWindow();
    ASSERT_EQ(QFileInfo(w->shownPhotoFile()).fileName(), QStringLiteral("1234.jpg"));
    w->setCurrentMovementRow(1);   // movement 5, empty PERSIRA
    EXPECT_EQ(w->detail(QStringLiteral("PERADSOYAD"))->text(), QStringLiteral("Bilinmeyen"));
    EXPECT_EQ(QFileInfo(w->shownPhotoFile()).fileName(), QStringLiteral("1234.jpg"));
    EXPECT_FALSE(w->photo()->pixmap().isNull());
}

// Covers two cases in one run: opening the window creates the photo folder, and a card whose
// PARMAKIZINO is null leads to an empty picture.
TEST_F(MainWindowTest, MissingPhotoFolderIsCreatedAndEmptyEnrolNumberClears)
{
    addCard(1, QVariant(QMetaType(QMetaType::Int)), QStringLiteral("Numarasız"));
    addMovement(3, 1);
    // Checked before the window opens, because opening is what creates the folder. writePhoto must
    // not be used in this test, since it would create the folder too.
    ASSERT_FALSE(QDir(paths::photoFolder()).exists());
    auto w = openWindow();
    EXPECT_TRUE(QDir(paths::photoFolder()).exists());
    w->showCurrentMovement();   // the folder is there now; the person has no enrol number
    EXPECT_TRUE(w->photo()->pixmap().isNull());
}

// The rows stand as 10, 8, 7. Keys 10 and 8 are neighbours and both white, while 7 is grey, so
// colouring by alternating row position would fail. A colour bound to the key also stays with its
// movement when new rows push it down.
TEST_F(MainWindowTest, RowColourFollowsTheKeyNotThePosition)
{
    for (qint64 k : {7, 8, 10}) addMovement(k, 1);
    auto w = openWindow();
    const struct {
        qint64 key;
        QColor colour;
    } cases[] = {{7, QColor(0xEB, 0xEB, 0xEB)}, {8, QColor(Qt::white)}, {10, QColor(Qt::white)}};
    for (const auto& c : cases) {
        const int row = w->movements()->rowOfKey(c.key);
        // Stops here if the key is not in the list, since the index calls below need a valid row.
        ASSERT_GE(row, 0);
        // The colours are checked in each column, so a cell that falls back to the default palette
        // is noticed.
        for (int col = 0; col < w->movements()->columnCount(); ++col) {
            EXPECT_EQ(w->movements()->index(row, col).data(Qt::BackgroundRole).value<QColor>(), c.colour) << c.key;
            EXPECT_EQ(w->movements()->index(row, col).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        }
    }
}

// 250 rows need three pages: PageSize is 100, as the neighbouring test shows with keys 450 down to
// 351, so the pages hold 100, 100 and 50 rows.
TEST_F(MainWindowTest, ListReadsPagesByKeyAndRefreshesOnlyNewRows)
{
    // Prepared once and bound again for each key, so the statement is not parsed 250 times.
    QSqlQuery q = dm->prepare(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, PERADSOYAD) VALUES (?, 'X')"));
    for (int k = 1; k <= 250; ++k) {
        q.bindValue(0, k);
        Tdm::execPrepared(q);
    }
    dm->commit();
    auto w = openWindow();
    MovementListModel* m = w->movements();
    EXPECT_EQ(m->rowCount(), MovementListModel::PageSize);
    // The first page starts at the highest key; the following pages continue towards key 1.
    EXPECT_EQ(m->keyAt(0), 250);
    ASSERT_TRUE(m->canFetchMore({}));
    m->fetchMore({});
    m->fetchMore({});
    // The two fetches add 100 and then 50 rows. The short last page also has to end the paging,
    // which canFetchMore confirms below.
    EXPECT_EQ(m->rowCount(), 250);
    EXPECT_EQ(m->keyAt(249), 1);
    EXPECT_FALSE(m->canFetchMore({}));

    // A commit between pages loses nothing: every page was read to its end.
    dm->commit();
    EXPECT_EQ(m->rowCount(), 250);

    // More than a page of new movements: the list starts again from the newest.
    q = dm->prepare(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, PERADSOYAD) VALUES (?, 'X')"));
    // 150 new rows exceed one page of 100, so a single refresh cannot simply put them on top
    // without leaving a gap.
    for (int k = 251; k <= 400; ++k) {
        q.bindValue(0, k);
        Tdm::execPrepared(q);
    }
    w->refreshMovements();
    // Back to one page even though 250 rows were loaded before: the restart shows keys 400 down to
    // 301, and older rows are fetched again on scrolling.
    EXPECT_EQ(m->rowCount(), MovementListModel::PageSize);
    EXPECT_EQ(m->keyAt(0), 400);
}

// Small refreshes must keep the number of loaded rows constant: new rows come in at the top and
// the same number leave at the bottom.
TEST_F(MainWindowTest, ListFedByPollingKeepsItsLengthAndScrollingBringsTheOlderRowsBack)
{
    // Inserts the keys from..to, both included, with a fresh statement on each call.
    auto add = [](int from, int to) {
        // Statements are prepared again after a commit.
        QSqlQuery q = dm->prepare(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, PERADSOYAD) VALUES (?, 'X')"));
        for (int k = from; k <= to; ++k) {
            q.bindValue(0, k);
            Tdm::execPrepared(q);
        }
    };
    add(1, 150);
    dm->commit();
    auto w = openWindow();
    MovementListModel* m = w->movements();
    ASSERT_EQ(m->rowCount(), MovementListModel::PageSize);
    // Passes arriving a few at a time, as the polling ticks write them: the list shows the
    // newest and keeps its length, so months of polling do not make it grow.
    for (int k = 151; k < 450; k += 3) {
        add(k, k + 2);
        w->refreshMovements();
        ASSERT_EQ(m->rowCount(), MovementListModel::PageSize) << k;
    }
    EXPECT_EQ(m->keyAt(0), 450);
    // 100 rows counted down from 450 end at 351, so there is no gap between the rows that arrived
    // in different passes.
    EXPECT_EQ(m->keyAt(MovementListModel::PageSize - 1), 351);
    // The rows pushed out at the bottom come back when the list is scrolled to them, and a
    // list scrolled to two pages keeps two pages.
    ASSERT_TRUE(m->canFetchMore({}));
    m->fetchMore({});
    EXPECT_EQ(m->rowCount(), 2 * MovementListModel::PageSize);
    // Row index 199 holds 450 - 199 = 251. The second page therefore continues directly below 351,
    // including rows that an earlier refresh had pushed out.
    EXPECT_EQ(m->keyAt(2 * MovementListModel::PageSize - 1), 251);
    add(451, 460);
    w->refreshMovements();
    // Ten rows came in and the length is still 200, so the length kept is the one the user had
    // scrolled to, not a fixed single page.
    EXPECT_EQ(m->rowCount(), 2 * MovementListModel::PageSize);
    EXPECT_EQ(m->keyAt(0), 460);
}

// Deletion works on the selected movement, asks nothing and leaves the transaction open.
TEST_F(MainWindowTest, DeleteRowRemovesTheNewestAtOnceWithoutQuestionOrCommit)
{
    for (qint64 k : {1, 2, 3}) addMovement(k, 1);
    // Needed for the last check: another connection can see row 3 only if it was committed before
    // the delete.
    dm->commit();
    auto w = openWindow();
    ASSERT_EQ(w->movements()->keyAt(0), 3);
    w->deleteCurrentMovement();
    // A confirmation question would have been recorded here as a message.
    EXPECT_TRUE(testing_support::messages().texts.isEmpty());
    EXPECT_EQ(shownKeys(*w), (QList<qint64>{2, 1}));
    // The selection stays on the top row, which now holds key 2. A second call would therefore
    // delete the next movement without asking.
    EXPECT_EQ(w->currentMovementRow(), 0);
    EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM ISLEM WHERE SIRAKOD = 3")).toInt(), 0);
    // Not lasting until the next commit.
    QSqlDatabase other = otherConnection();
    QSqlQuery o(other);
    ASSERT_TRUE(o.exec(QStringLiteral("SELECT COUNT(*) FROM ISLEM WHERE SIRAKOD = 3")));
    ASSERT_TRUE(o.next());
    // The other connection still counts the row, which shows that the delete is waiting in dm's
    // transaction. A rollback would bring the movement back.
    EXPECT_EQ(o.value(0).toInt(), 1);
}

// Column 3 shows the connection state. Only the text \"Bağlandı\" gives lime; a null state and
// \"Bağlanamadı\" both give red.
TEST_F(MainWindowTest, TerminalStatusCellIsLimeOnlyWhenConnected)
{
    addTerminal(1, QStringLiteral("Giriş"), QStringLiteral("ZKSOFTWARE"), QStringLiteral("Parmak İzi Okuyucu"), QStringLiteral("Bağlandı"));
    addTerminal(2, QStringLiteral("Çıkış"), QStringLiteral("ZKSOFTWARE"), QStringLiteral("Kart Okuyucu"), QString());
    addTerminal(3, QStringLiteral("Yan Kapı"), QStringLiteral("SMACKBIO"), QString(), QStringLiteral("Bağlanamadı"));
    auto w = openWindow();
    QTableWidget* t = w->terminalView();
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("Giriş"));
    EXPECT_EQ(t->item(0, 3)->background().color(), QColor(0x00, 0xFF, 0x00));
    EXPECT_FALSE(t->item(0, 3)->icon().isNull());
    EXPECT_EQ(t->item(1, 3)->background().color(), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(t->item(2, 3)->background().color(), QColor(0xFF, 0x00, 0x00));
    // The connect-all writes the state into the list only.
    w->setTerminalValue(1, QStringLiteral("ACIKLAMA"), QStringLiteral("Bağlandı"));
    EXPECT_EQ(t->item(1, 3)->background().color(), QColor(0x00, 0xFF, 0x00));
    // The record behind the row must follow the cell, because later code reads the terminal
    // through terminalRecord and not from the visible table.
    EXPECT_EQ(w->terminalRecord(1).value(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("Bağlandı"));
}

// The row with BLGLKODU 2 is inserted first, yet the heading uses row 1, so the settings row is
// not simply the first one stored. The trailing space belongs to the heading text.
TEST_F(MainWindowTest, HeadingShowsTheCompanyTitleOfTheSettingsRow)
{
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (2, 'İkinci')"));
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, 'Velmora Tekstil')"));
    auto w = openWindow();
    EXPECT_EQ(w->headingText(), QStringLiteral("VELMORA PERSONEL DEVAM KONTROL PROGRAMI - Velmora Tekstil "));
    // The window title is a fixed text without the company name, unlike the heading.
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("VELMORA PERSONEL DEVAM KONTROL PROGRAMI (PARMAK İZİ - KART - YÜZ OKUMALI TURNİKE GEÇİŞ SİSTEMLİ)"));
}

TEST_F(MainWindowTest, FirstShowConnectsTerminalsAndRegistersTheEvent)
{
    int connects = 0;
    // Set before the window opens because firstShow runs it. The hook also sets DeviceKind, which
    // shows that the mode chosen while connecting is still there when opening has finished.
    mainWindowHooks().connectAll = [&](Tfrmmain&) { ++connects; dm->DeviceKind = 4; };
    auto w = openWindow();
    // These hooks are shared beyond this window, and the lambda refers to the local counter.
    // Resetting them keeps later tests from calling it after the counter is gone.
    mainWindowHooks() = MainWindowHooks();
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(dm->DeviceKind, 4);
    EXPECT_TRUE(w->eventListenerRegistered());
}

// While a pausing screen is open the mode is 0. On closing it is worked out again from brand and
// reader type of the current row, not restored from the value before.
TEST_F(MainWindowTest, PausedCommandDerivesTheModeFromTheCurrentTerminalRow)
{
    // SMACKBIO gives 2 whatever the reader, ZKSOFTWARE depends on the reader (fingerprint 1, card
    // 4), and a brand outside these gives 0 even with a card reader.
    const struct {
        const char* brand;
        const char* reader;
        int expected;
    } cases[] = {
        {"ZKSOFTWARE", "Parmak İzi Okuyucu", 1},
        {"SMACKBIO", "", 2},
        {"ZKSOFTWARE", "Kart Okuyucu", 4},
        {"MAGICPASS", "Kart Okuyucu", 0},
    };
    int slot = 0;
    for (const auto& c : cases)
        addTerminal(++slot, QStringLiteral("T%1").arg(slot), QString::fromUtf8(c.brand), QString::fromUtf8(c.reader), QString());
    auto w = openWindow();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // Terminal rows count from 0 while SIRA starts at 1, so row i is case i of the table.
        w->setCurrentTerminalRow(i);
        dm->DeviceKind = 1;
        // Starts at -1, which no mode uses here, so a command whose open function was not run is
        // noticed.
        int modeInside = -1;
        MenuCommand cmd{QString(), QStringLiteral("test"), [&](QWidget*) { modeInside = dm->DeviceKind; }, true, AfterScreen::Nothing};
        w->runMenuCommand(cmd);
        EXPECT_EQ(modeInside, 0) << i;
        EXPECT_EQ(dm->DeviceKind, cases[i].expected) << i;
    }
    // A screen that does not pause leaves the mode as it is.
    dm->DeviceKind = 4;
    int modeInside = -1;
    w->runMenuCommand({QString(), QStringLiteral("report"), [&](QWidget*) { modeInside = dm->DeviceKind; }, false, AfterScreen::Nothing});
    EXPECT_EQ(modeInside, 4);
    EXPECT_EQ(dm->DeviceKind, 4);
    // A screen that fails still resumes polling.
    w->setCurrentTerminalRow(2);
    // The exception must not leave runMenuCommand: it is turned into a message, and the mode is
    // still derived from row 2, a ZKSOFTWARE card reader, giving 4. Left at 0, polling would stay
    // stopped after one failed screen.
    w->runMenuCommand({QString(), QStringLiteral("broken"), [](QWidget*) { throw DbError("bozuk"); }, true, AfterScreen::Nothing});
    EXPECT_EQ(dm->DeviceKind, 4);
    EXPECT_TRUE(testing_support::messages().contains(QStringLiteral("bozuk")));
}

// The same rule as the test before, but with the real poller installed, which takes part in
// pausing and resuming.
TEST_F(MainWindowTest, WithThePollerAPausedScreenResumesInTheModeOfTheCurrentRow)
{
    addTerminal(1, QStringLiteral("Parmak"), QStringLiteral("ZKSOFTWARE"), QStringLiteral("Parmak İzi Okuyucu"), QString());
    addTerminal(2, QStringLiteral("Kart"), QStringLiteral("ZKSOFTWARE"), QStringLiteral("Kart Okuyucu"), QString());
    // Built by hand instead of through openWindow, so that the poller is installed before
    // reopenTerminals runs.
    auto w = std::make_unique<Tfrmmain>(nullptr, true);
    installTerminalPoller(*w);
    w->reopenTerminals();
    // Row 1 is the second terminal, a card reader, so the mode after the screen must be 4.
    // Resuming from the first terminal would give 1.
    w->setCurrentTerminalRow(1);
    int modeInside = -1;
    w->runMenuCommand({QString(), QStringLiteral("Avans ve Kesintiler"), [&](QWidget*) { modeInside = dm->DeviceKind; }, true,
                       AfterScreen::Refresh});
    EXPECT_EQ(modeInside, 0);
    EXPECT_EQ(dm->DeviceKind, 4);
}

// When the poller reports written movements, the list refreshes and the selection jumps to the
// top, so the newest person is shown.
TEST_F(MainWindowTest, WrittenMovementsMoveTheListToTheNewestRow)
{
    addCard(1, 101, QStringLiteral("Ayşe"));
    addCard(2, 102, QStringLiteral("Mehmet"));
    for (int k = 1; k <= 5; ++k) addMovement(k, 1, QStringLiteral("Ayşe"));
    dm->commit();
    auto w = openWindow();
    installTerminalPoller(*w);
    // The poller is reached as a child object of the window; installTerminalPoller returns nothing
    // that is used here.
    auto* poller = w->findChild<TerminalPoller*>();
    ASSERT_NE(poller, nullptr);
    // The list holds 5, 4, 3, 2, 1, so row 3 is key 2. Starting away from the top makes the jump
    // to row 0 visible.
    w->setCurrentMovementRow(3);
    addMovement(6, 2, QStringLiteral("Mehmet"));
    dm->commit();
    // Emitted by hand, so the connection between poller and window is tested without a terminal.
    emit poller->movementsWritten();
    EXPECT_EQ(w->movements()->keyAt(0), 6);
    EXPECT_EQ(w->currentMovementRow(), 0);
}

// Without a terminal there is no current row to derive a mode from, so it stays 0.
// AfterScreen::Newest must also cope with an empty movement list.
TEST_F(MainWindowTest, NoTerminalsLeavesThePausedModeAtZero)
{
    auto w = openWindow();
    EXPECT_EQ(w->terminalCount(), 0);
    EXPECT_EQ(w->movements()->rowCount(), 0);
    // Set to 2 beforehand so that the final 0 cannot be a leftover start value.
    dm->DeviceKind = 2;
    w->runMenuCommand({QString(), QStringLiteral("x"), [](QWidget*) {}, true, AfterScreen::Newest});
    EXPECT_EQ(dm->DeviceKind, 0);
}

// The timer slots decide themselves whether to work: MachineRole must be \"server\", and for
// polling the settings field TEL1 must also say \"Online\".
TEST_F(MainWindowTest, PollingTimerRunsOnlyOnTheOnlineServerAndNeverInsideItself)
{
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1) VALUES (1, 'A', 'Online')"));
    auto w = openWindow();
    int polls = 0, mails = 0;
    // Calls the slot again from inside its own tick. Without a guard this would recurse without
    // end; with it, polls stays at 1 for one outer call.
    w->hooks.pollTick = [&](Tfrmmain& self) {
        ++polls;
        self.onTimer1();   // a nested event loop would tick again
    };
    w->hooks.mailTick = [&](Tfrmmain&) { ++mails; };
    dm->MachineRole = QStringLiteral("client");
    w->onTimer1();
    w->onTimer2();
    EXPECT_EQ(polls, 0);
    EXPECT_EQ(mails, 0);
    dm->MachineRole = QStringLiteral("server");
    w->onTimer1();
    w->onTimer2();
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(mails, 1);
    // Changes only the settings record in memory. The next tick already obeys it, so the slot
    // reads the field each time instead of remembering it from opening.
    dm->IBkoop.setField(QStringLiteral("TEL1"), QStringLiteral("Ofline"));
    w->onTimer1();
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(w->timer1()->interval(), 600);
    EXPECT_EQ(w->timer2()->interval(), 1000);
    // The timer keeps running although polling is off, so switching back to online needs no
    // restart of the timer.
    EXPECT_TRUE(w->timer1()->isActive());
}

// The top menus must match topLevelMenus() in both content and order.
TEST_F(MainWindowTest, MenuBarHoldsTheTopMenusInOrderAndTheExistingScreens)
{
    auto w = openWindow();
    QStringList tops;
    for (QAction* a : w->menuBar()->actions()) tops << a->text();
    EXPECT_EQ(tops, topLevelMenus());
    // menuAction returning an action shows that the command table entry really reached the menu
    // bar.
    for (const char* caption : {"Şirket Tanım", "Kurum Tanım", "Bölüm Tanımı", "Grup Tanım", "Kullanıcı Tanım"})
        EXPECT_NE(w->menuAction(QString::fromUtf8(caption)), nullptr) << caption;
    // The personnel card opens the five code lists by name.
    for (const char* screen : {"Tfrmkurumtanim", "Tfrmdepartman", "Tfrmbolumtanim", "Tfrmgruptanim", "Tfrmservis"})
        EXPECT_TRUE(screens::hasOpener(QString::fromLatin1(screen))) << screen;
}

// Checks that closing the company editor resumes polling and reads the settings row again, so that
// the heading shows the new title.
TEST_F(MainWindowTest, CompanyEditorCommandPausesAndReopensTheSettingsRow)
{
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, 'Eski Ad')"));
    addTerminal(1, QStringLiteral("Kart"), QStringLiteral("ZKSOFTWARE"), QStringLiteral("Kart Okuyucu"), QString());
    auto w = openWindow();
    const auto& all = menuCommands();
    auto it = std::find_if(all.begin(), all.end(), [](const MenuCommand& c) { return c.caption == QStringLiteral("Şirket Tanım"); });
    ASSERT_NE(it, all.end());
    EXPECT_EQ(it->menu, QStringLiteral("Genel Tanımlar"));
    // A copy, because menuCommands() hands out the shared table and replacing open in it would
    // affect other tests.
    MenuCommand cmd = *it;
    int modeInside = -1;
    // The screen itself is replaced by what the person would do in it.
    cmd.open = [&](QWidget*) {
        modeInside = dm->DeviceKind;
        // The change goes straight to the table, past dm->IBkoop. The new title can therefore
        // reach the heading only if the settings row is opened again after the screen.
        dm->exec(QStringLiteral("UPDATE KOOPERATIF SET UNVANI = 'Yeni Ad'"));
    };
    dm->DeviceKind = 1;
    w->runMenuCommand(cmd);
    EXPECT_EQ(modeInside, 0);
    // The mode was 1 before, but row 0 is a card reader, so 4 proves that it was derived anew.
    EXPECT_EQ(dm->DeviceKind, 4);
    EXPECT_EQ(dm->IBkoop.text(QStringLiteral("UNVANI")), QStringLiteral("Yeni Ad"));
    EXPECT_EQ(w->headingText(), QStringLiteral("VELMORA PERSONEL DEVAM KONTROL PROGRAMI - Yeni Ad "));

    // The code lists leave polling running.
    for (const char* caption : {"Kurum Tanım", "Bölüm Tanımı", "Grup Tanım"}) {
        auto c = std::find_if(all.begin(), all.end(), [&](const MenuCommand& m) { return m.caption == QString::fromUtf8(caption); });
        ASSERT_NE(c, all.end());
        EXPECT_FALSE(c->pauses) << caption;
    }
}

// Each roll call command opens the same screen and differs in the filters it sets in dm first. The
// test reads them while the screen is open and checks RollCallMode again after it has closed.
TEST_F(MainWindowTest, RollCallCommandsWriteTheirPresetsAndPausePolling)
{
    // One command with the dm values expected during and after its screen. The value \"önceki\"
    // means that the command leaves the field as it found it.
    struct Case {
        const char* caption;
        const char* status;     // StatusFilter while the screen is open
        const char* late;       // LateFilter
        const char* mode;       // RollCallMode
        int layout;             // EntryListLayout (-1: left as it was)
        const char* modeAfter;  // RollCallMode once the screen has closed
        AfterScreen after;
    };
    const Case cases[] = {
        {"Personel Giriş Çıkış Listesi", "", "", "", 0, "", AfterScreen::Newest},
        {"Personel Bazında Giriş Çıkış Listesi", "", "", "", 1, "", AfterScreen::Newest},
        {"Erken Çıkan Personel Listesi", "", "", "Erken", 0, "Erken", AfterScreen::Newest},
        {"Mesaiye Kalanların Listesi", "", "", "Yoklama", -1, "", AfterScreen::Newest},
        {"Günlük Yoklama Listesi", "", "", "Yoklama2", -1, "", AfterScreen::Newest},
        {"Günlük Personel Detay Giriş Çıkış Listesi", "", "", "Yoklama18", -1, "", AfterScreen::Newest},
        {"Gelmeyen Personel Listesi", "Tam Gün Gelmedi", "", "önceki", -1, "önceki", AfterScreen::Nothing},
        {"Şuan İçeridekilerin Listesi", "Var", "", "önceki", -1, "önceki", AfterScreen::Nothing},
        {"Şuan Dışarıda Olan Personellerin Listesi", "Yok", "", "önceki", -1, "önceki", AfterScreen::Newest},
        {"Geç Giriş Yapan Personel Listesi", "", "Geç Geldi", "önceki", -1, "önceki", AfterScreen::Nothing},
        {"Personel Bazında Geç Kalan Listesi", "", "önceki", "önceki", -1, "önceki", AfterScreen::Nothing},
        {"Genel Bazda Geç Kalan Listesi", "Personel İzinli", "", "önceki", -1, "önceki", AfterScreen::Newest},
        {"Kişi Bazında Giriş Çıkış Listesi", "", "Personel Geç Geldi", "önceki", -1, "önceki", AfterScreen::Newest},
    };
    auto w = openWindow();
    const auto& all = menuCommands();
    int inSubmenu = 0;
    for (const MenuCommand& c : all) inSubmenu += c.menu == QStringLiteral("Raporlar{Dökümler}/Personel Sorgula");
    EXPECT_EQ(inSubmenu, 14);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.caption);
        // The menu is compared as well as the caption, so that a command with the same caption
        // elsewhere is not picked.
        auto it = std::find_if(all.begin(), all.end(), [&](const MenuCommand& m) {
            return m.caption == QString::fromUtf8(k.caption) && m.menu.endsWith(QStringLiteral("Personel Sorgula"));
        });
        ASSERT_NE(it, all.end());
        EXPECT_TRUE(it->pauses);
        EXPECT_EQ(it->after, k.after);
        // Known marker values show the difference between a field that was cleared and one that
        // was not touched. EntryListLayout gets 7 for the same reason.
        dm->StatusFilter = dm->LateFilter = dm->RollCallMode = QStringLiteral("önceki");
        dm->EntryListLayout = 7;
        QString status, late, mode, screen;
        // -2 is neither a layout nor the -1 of the table, so a screen that did not open cannot
        // pass by chance.
        int layout = -2;
        // open blocks in a modal dialog. The zero timer fires inside that dialog's event loop,
        // which is the moment when the presets can be read.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            screen = d->objectName();
            status = dm->StatusFilter;
            late = dm->LateFilter;
            mode = dm->RollCallMode;
            layout = dm->EntryListLayout;
            // Closes the dialog so that open returns; without it the test would hang.
            d->reject();
        });
        // Calls open directly, so nothing pauses here. Pausing is checked through the flags alone.
        it->open(w.get());
        EXPECT_EQ(screen, QStringLiteral("Tfrmperizinsorgula"));
        EXPECT_EQ(status, QString::fromUtf8(k.status));
        EXPECT_EQ(late, QString::fromUtf8(k.late));
        EXPECT_EQ(mode, QString::fromUtf8(k.mode));
        EXPECT_EQ(layout, k.layout < 0 ? 7 : k.layout);
        // The overtime list, for example, runs with \"Yoklama\" and leaves an empty mode, while
        // the early leavers list keeps \"Erken\" after closing.
        EXPECT_EQ(dm->RollCallMode, QString::fromUtf8(k.modeAfter));
    }
}

// The mail commands work through the window's own hooks, so they can be run here without sending
// mail.
TEST_F(MainWindowTest, TheTwoMailCommandsRunTheWindowsHooksWithoutPausing)
{
    auto w = openWindow();
    int daily = 0, absent = 0;
    w->hooks.mailCommand1 = [&](Tfrmmain&) { ++daily; };
    w->hooks.mailCommand2 = [&](Tfrmmain&) { ++absent; };
    const auto& all = menuCommands();
    for (const char* caption : {"Personel Günlük Yoklama Listesi E Mail Gönder", "Tam Gün Gelmeyen Personelleri E Mail Gönder"}) {
        auto it = std::find_if(all.begin(), all.end(), [&](const MenuCommand& c) { return c.caption == QString::fromUtf8(caption); });
        ASSERT_NE(it, all.end()) << caption;
        EXPECT_EQ(it->menu, QStringLiteral("Toplu Sms-Mail Gönder"));
        EXPECT_FALSE(it->pauses);
        dm->DeviceKind = 1;
        w->runMenuCommand(*it);
        // DeviceKind stays 1. There are no terminals, so a pausing command would have ended with
        // 0.
        EXPECT_EQ(dm->DeviceKind, 1);
    }
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(absent, 1);
}

// The presence screen is replaced by a counter. openPresence is called directly, so a mouse click
// on the panel is not part of this test.
TEST_F(MainWindowTest, VersionPanelOpensThePresenceScreen)
{
    auto w = openWindow();
    int opened = 0;
    w->hooks.openPresence = [&](QWidget*) { ++opened; };
    EXPECT_EQ(w->versionPanel()->text(), QStringLiteral("Versiyon 5.04"));
    w->openPresence();
    EXPECT_EQ(opened, 1);
}

} // namespace

// Needs neither a database nor a window, because the command table can be read on its own; hence
// TEST without the fixture.
TEST(MenuCommands, ReportAndListCommandsStandInTheirMenusAndPauseAsTheyShould)
{
    struct Case {
        const char* menu;
        const char* caption;
        bool pauses;
        AfterScreen after;
    } cases[] = {
        {"Raporlar{Dökümler}/Personel Saatlik Çalışma Raporları", "Günlük Personel Saatlik Maaş Listesi", false, AfterScreen::Nothing},
        {"Raporlar{Dökümler}/Aylık Personel Raporları", "Aylık Personel Bazında  Devam Detay Listesi", true, AfterScreen::Nothing},
        {"Raporlar{Dökümler}/Personel Raporları", "Personel Kart Listesi", true, AfterScreen::Newest},
        {"Raporlar{Dökümler}/Personel Raporları", "Personel E Mail Listesi", true, AfterScreen::Nothing},
        {"Raporlar{Dökümler}/Personel Raporları", "Personel Servis Listesi", true, AfterScreen::Newest},
        {"Raporlar{Dökümler}/Personel Raporları", "Personel Maaş Listesi", true, AfterScreen::Nothing},
    };
    const auto& all = menuCommands();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        auto it = std::find_if(all.begin(), all.end(), [&](const MenuCommand& m) { return m.caption == QString::fromUtf8(c.caption); });
        ASSERT_NE(it, all.end());
        EXPECT_EQ(it->menu, QString::fromUtf8(c.menu));
        EXPECT_EQ(it->pauses, c.pauses);
        EXPECT_EQ(it->after, c.after);
    }
    // The thirteen lists in their menu order: kinds 14, 15, 3 … 13.
    QStringList lists;
    for (const MenuCommand& m : all)
        if (m.menu == QStringLiteral("Raporlar{Dökümler}/Personel Raporları")) lists << m.caption;
    // An assertion that stops the test, since the lines below read fixed positions in the list.
    ASSERT_EQ(lists.size(), 13);
    EXPECT_EQ(lists.first(), QStringLiteral("Personel Kart Listesi"));
    EXPECT_EQ(lists[2], QStringLiteral("Personel Parmak İzi Listesi"));
    EXPECT_EQ(lists.last(), QStringLiteral("Personel Maaş Listesi"));
}

// Records the order of hook calls and of the screen in one list. Reconnecting follows each screen,
// and some commands first close a range of links.
TEST_F(MainWindowTest, TerminalModuleCommandsCloseSmackbioLinksBeforeAndReconnectAfter)
{
    addTerminal(1, QStringLiteral("Kart"), QStringLiteral("ZKSOFTWARE"), QStringLiteral("Kart Okuyucu"), QString());
    auto w = openWindow();
    QStringList seen;
    w->hooks.closeSmackbioLinks = [&](Tfrmmain&, int first, int last) { seen << QStringLiteral("close %1-%2").arg(first).arg(last); };
    w->hooks.connectAll = [&](Tfrmmain&) { seen << QStringLiteral("connect"); };
    // \"close 1-8\" means the hook was called with first 1 and last 8. The two synchronising
    // commands close nothing beforehand, and \"shown 0\" is the paused mode seen inside the
    // screen.
    const struct {
        const char* caption;
        const char* expected;
    } cases[] = {
        {"Bir Cihazdan Diğer Cihaza Veri Aktarım Modülü", "close 1-8,shown 0,connect"},
        {"Programdaki Bilgileri Cihaz İle Eşitleme Modülü", "shown 0,connect"},
        {"Cihazdaki Bilgileri Programa Aktarma Modülü", "shown 0,connect"},
        {"Cihazdaki Personel Bilgisini Sil", "close 1-2,shown 0,connect"},
        {"Cihazdaki Tüm Bilgileri Sil", "close 1-2,shown 0,connect"},
        {"Cihazdaki Yöneticiyi Kaldır", "close 1-2,shown 0,connect"},
    };
    const auto& all = menuCommands();
    for (const auto& c : cases) {
        auto it = std::find_if(all.begin(), all.end(), [&](const MenuCommand& m) { return m.caption == QString::fromUtf8(c.caption); });
        ASSERT_NE(it, all.end()) << c.caption;
        EXPECT_EQ(it->menu, QStringLiteral("Aktarım Modülü"));
        EXPECT_NE(w->menuAction(QString::fromUtf8(c.caption)), nullptr) << c.caption;
        // Cleared for each command, so that the joined text holds just the steps of this run.
        seen.clear();
        dm->DeviceKind = 4;
        // The screen closes as soon as it is shown; the mode inside it is noted.
        QTimer::singleShot(0, [&] {
            seen << QStringLiteral("shown %1").arg(dm->DeviceKind);
            // Closing the modal window lets runMenuCommand go on to the reconnect step.
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        w->runMenuCommand(*it);
        EXPECT_EQ(seen.join(QLatin1Char(',')), QString::fromUtf8(c.expected)) << c.caption;
    }
}

// These lists and the video leave polling running, and their menus are fixed by the table below.
TEST_F(MainWindowTest, ShiftPayListsAndTheTrainingVideoHaveTheirCommands)
{
    const struct {
        const char* caption;
        const char* menu;
    } cases[] = {
        {"Günlük Personel Vardiya Maaş Listesi", "Raporlar{Dökümler}/Günlük Personel Raporları"},
        {"Personel Bazında Vardiya Maaş Listesi", "Raporlar{Dökümler}/Günlük Personel Raporları"},
        {"Aylık Personel Vardiya Maaş Listesi", "Raporlar{Dökümler}/Aylık Personel Raporları"},
        {"Personel Bazında Aylık Vardiya Maaş Listesi", "Raporlar{Dökümler}/Aylık Personel Raporları"},
        {"Eğitim Video", "Genel Tanımlar"},
    };
    const auto& all = menuCommands();
    for (const auto& c : cases) {
        auto it = std::find_if(all.begin(), all.end(), [&](const MenuCommand& m) { return m.caption == QString::fromUtf8(c.caption); });
        ASSERT_NE(it, all.end()) << c.caption;
        EXPECT_EQ(it->menu, QString::fromUtf8(c.menu)) << c.caption;
        EXPECT_FALSE(it->pauses) << c.caption;
    }
    // No training video address set: the person is told so, nothing opens.
    auto it = std::find_if(all.begin(), all.end(), [](const MenuCommand& m) { return m.caption == QStringLiteral("Eğitim Video"); });
    // Earlier messages are dropped so that the count of 1 belongs to this command alone.
    testing_support::messages().clear();
    // Works without a parent window, because with no address set the command ends in a message.
    // That message names the setting to fill in.
    it->open(nullptr);
    ASSERT_EQ(testing_support::messages().texts.size(), 1);
    EXPECT_TRUE(testing_support::messages().texts[0].contains(QStringLiteral("trainingVideo")));
}

// findChildren searches below the menu bar at any depth, so submenus and their actions are covered
// as well as the top level.
TEST_F(MainWindowTest, NoMenuOrCommandIsGreyed)
{
    auto w = openWindow();
    for (QAction* a : w->menuBar()->findChildren<QAction*>()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    for (QMenu* m : w->menuBar()->findChildren<QMenu*>()) EXPECT_TRUE(m->isEnabled()) << m->title().toStdString();
}
