/*
 * Checks the recordkit form helpers by driving them as a screen would and comparing the widgets
 * with what the database then holds. The tests built on the fixture start from a temporary
 * database, fill KART through addCards(), bind widgets or a grid to it and read the stored result
 * back with SQL. Messages the helpers raise land in the shared messages() record, which also
 * supplies the answer to questions. The date and column-width tests need no database and work on
 * the widgets alone. Row numbers and names in the expectations follow from addCards(), so a change
 * there shifts most of them.
 */
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

using testing_support::messages;
using testing_support::TempDatabase;

class RecordKitTest : public TempDatabase {
protected:
    void addCards(int n)
    {
        // Reserves a block of n numbers and gets the first one back. The tests count on a fresh
        // KART starting at 1, so addCards(600) yields keys 1 to 600.
        const qint64 first = dm->reserveRowNumbers("KART", "SIRA", n);
        QSqlQuery q = dm->prepare("INSERT INTO KART (SIRA, PARMAKIZINO, ADI) VALUES (?, ?, ?)");
        for (int i = 0; i < n; ++i) {
            // Key, enrol number and name all carry the same number, for instance 2, 2 and "AD2",
            // so an expectation on one column identifies the whole row.
            q.bindValue(0, first + i);
            q.bindValue(1, int(first + i));
            q.bindValue(2, QStringLiteral("AD%1").arg(first + i));
            Tdm::execPrepared(q);
        }
    }
};

TEST_F(RecordKitTest, ListsAndSetsKeepEveryRowAcrossACommit)
{
    addCards(600);
    recordkit::ListModel list(std::vector<recordkit::ListModel::Column>{{"No", "PARMAKIZINO"}});
    list.select("SELECT PARMAKIZINO FROM KART ORDER BY PARMAKIZINO");
    recordkit::RecordSet set("KART", "SIRA");
    set.setOrder("SIRA");
    set.reload();
    // Both the list and the set are filled before this commit and read after it. Rows still
    // waiting to be fetched from a query that ended with the transaction would make the counts
    // below fall short of 600.
    dm->commit();
    EXPECT_EQ(list.rowCount(), 600);
    // Indexes start at 0, so item 599 is the 600th row, and the ascending order puts number 600
    // there.
    EXPECT_EQ(list.item(599, 0)->text(), "600");
    ASSERT_EQ(set.count(), 600);
    // locate() takes a key, not an index, and makes the found row current, which is why value()
    // below reads the name of row 600.
    EXPECT_TRUE(set.locate(600));
    EXPECT_EQ(set.value("ADI").toString(), "AD600");
}

TEST_F(RecordKitTest, NewRowNobodyTypedIntoIsDroppedOnMoveAndATypedOneIsPosted)
{
    addCards(2);
    QWidget screen;
    auto* name = new QLineEdit(&screen);
    auto* enrol = new QLineEdit(&screen);
    recordkit::RecordController c(&screen, "KART", "SIRA");
    c.fields().bind("ADI", name, recordkit::FieldBinder::Upper);
    c.fields().bind("PARMAKIZINO", enrol);
    c.set().setOrder("SIRA");
    c.reload();
    EXPECT_EQ(name->text(), "AD1");

    // Rows 1 and 2 exist, so the new row shows 3. The ISLEM preset is not typing: a row holding
    // presets alone still counts as untouched.
    EXPECT_EQ(c.startNew({{"ISLEM", "NORMAL"}}), 3);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(c.last());   // untouched: dropped
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 2);

    EXPECT_EQ(c.startNew({{"ISLEM", "NORMAL"}}), 3);   // the dropped row took no number
    // setText() emits textChanged but not textEdited, so the controller has to recognise a change
    // made this way too for the row to count as typed into.
    name->setText("yeni");
    enrol->setText("44");
    EXPECT_TRUE(c.first());   // typed into: posted before moving
    // The preset given to startNew() is stored together with the typed values, although no widget
    // is bound to ISLEM.
    EXPECT_EQ(dm->scalar("SELECT ISLEM FROM KART WHERE SIRA = 3").toString(), "NORMAL");
    EXPECT_EQ(dm->scalar("SELECT PARMAKIZINO FROM KART WHERE SIRA = 3").toInt(), 44);
    EXPECT_EQ(c.set().count(), 3);

    // A failing check keeps the person on the row with the message.
    c.check = [](const recordkit::FieldBinder& f) { return f.text("ADI").isEmpty() ? QStringLiteral("Ad boş") : QString(); };
    // first() left the controller on row 1. Emptying its name makes the check return a text, which
    // refuses the move; an empty string from the check lets a post through.
    name->setText("");
    EXPECT_FALSE(c.next());
    EXPECT_EQ(messages().texts.last(), "Ad boş");
    EXPECT_EQ(c.set().index(), 0);
    // cancel() throws the refused edit away and puts the stored value back in the widget, so the
    // next step starts from a clean row.
    c.cancel();
    EXPECT_EQ(name->text(), "AD1");
    // Moving to the row one stands on posts its change too.
    name->setText("İLK");
    EXPECT_TRUE(c.first());
    EXPECT_EQ(dm->scalar("SELECT ADI FROM KART WHERE SIRA = 1").toString(), QStringLiteral("İLK"));
    EXPECT_FALSE(c.isEditing());
    // From a new row that was typed into, "next" goes on from the posted row.
    c.startNew();
    // The check set above is still in force and passes because the name is not empty. Keys 1 to 3
    // are taken, so this row is posted under 4.
    name->setText("BEŞ");
    EXPECT_FALSE(c.next());   // the posted row is the last: it stays current
    EXPECT_EQ(c.currentKey().toInt(), 4);
    EXPECT_EQ(name->text(), QStringLiteral("BEŞ"));
    EXPECT_TRUE(c.prior());
    EXPECT_EQ(c.currentKey().toInt(), 3);
}

TEST_F(RecordKitTest, DeleteAsksAndStandsOnTheRowThatTookItsPlace)
{
    addCards(3);
    QWidget screen;
    auto* name = new QLineEdit(&screen);
    recordkit::RecordController c(&screen, "KART", "SIRA");
    c.fields().bind("ADI", name);
    c.set().setOrder("SIRA");
    c.reload();
    // Moves from row 1 to row 2, so the row deleted next has a neighbour on both sides and the one
    // after it can take its place.
    c.next();
    QVariant seen;
    // The callback receives the key of the row being deleted, here 2, at a point where the caller
    // can no longer read it from the current row with certainty.
    EXPECT_TRUE(c.deleteCurrent([&](const QVariant& key) { seen = key; }));
    EXPECT_EQ(seen.toInt(), 2);
    EXPECT_EQ(messages().kinds.back(), msg::Kind::DeleteQuestion);
    EXPECT_EQ(name->text(), "AD3");
    // From here on questions are answered with no: deleteCurrent() must then report false and
    // leave the two remaining rows alone.
    messages().answer = false;
    EXPECT_FALSE(c.deleteCurrent());
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KART").toInt(), 2);
}

TEST_F(RecordKitTest, GridCellIsWrittenToItsRowAtOnce)
{
    addCards(2);
    recordkit::GridTable grid("KART", "SIRA", {{"Ad", "ADI"}, {"Maaş", "AYLIKUCRET", 2}});
    grid.select("SELECT * FROM KART ORDER BY SIRA");
    grid.setData(grid.index(1, 0), "DEĞİŞTİ", Qt::EditRole);
    // Numbers are read the Turkish way, with the dot grouping thousands and the comma before the
    // decimals: "1.250,50" becomes 1250.5.
    grid.setData(grid.index(1, 1), "1.250,50", Qt::EditRole);
    EXPECT_EQ(dm->scalar("SELECT ADI FROM KART WHERE SIRA = 2").toString(), QStringLiteral("DEĞİŞTİ"));
    EXPECT_DOUBLE_EQ(dm->scalar("SELECT AYLIKUCRET FROM KART WHERE SIRA = 2").toDouble(), 1250.5);
    // Text that is no number is reported and not written. addCards() never fills AYLIKUCRET, so
    // the cell must still be NULL rather than 0.
    grid.setData(grid.index(0, 1), "abc", Qt::EditRole);
    EXPECT_TRUE(messages().contains("abc"));
    EXPECT_TRUE(dm->scalar("SELECT AYLIKUCRET FROM KART WHERE SIRA = 1").isNull());
}

TEST_F(RecordKitTest, TextEditsTakeTheirColumnsLengthSoASaveCannotOverrunIt)
{
    addCards(1);
    QWidget screen;
    auto* name = new QLineEdit(&screen);
    auto* address = new QPlainTextEdit(&screen);
    recordkit::RecordController c(&screen, "KART", "SIRA");
    c.fields().bind("ADI", name);
    c.fields().bind("ADRES", address);
    c.set().setOrder("SIRA");
    c.reload();
    const QMap<QString, int> lengths = recordkit::textColumnLengths("KART");
    // QMap::value() gives 0 for an unknown column, so without this check a missing length would
    // pass as a limit of 0 in the comparisons below.
    ASSERT_GT(lengths.value("ADRES"), 0);
    EXPECT_EQ(name->maxLength(), lengths.value("ADI"));
    // QLineEdit cuts a text set by code at its maxLength, so 20 characters too many are dropped
    // here already.
    name->setText(QString(lengths.value("ADI") + 20, QLatin1Char('b')));
    // QPlainTextEdit has no maximum length of its own, so the cut to the column's length has to
    // come from the binding.
    address->setPlainText(QString(lengths.value("ADRES") + 600, QLatin1Char('a')));
    EXPECT_EQ(address->toPlainText().size(), lengths.value("ADRES"));
    ASSERT_TRUE(c.post());
    // CHAR_LENGTH counts characters, not bytes, which makes it comparable with the limits taken
    // from textColumnLengths().
    EXPECT_EQ(dm->scalar("SELECT CHAR_LENGTH(ADRES) FROM KART WHERE SIRA = 1").toInt(), lengths.value("ADRES"));
    EXPECT_EQ(dm->scalar("SELECT CHAR_LENGTH(ADI) FROM KART WHERE SIRA = 1").toInt(), lengths.value("ADI"));
}

TEST_F(RecordKitTest, NewRowShowsTheNumberItIsStoredUnder)
{
    addCards(2);
    // Uses up five numbers without inserting rows. The highest stored SIRA stays 2, so a number
    // worked out from the rows alone would differ from one taken from the counter.
    dm->reserveRowNumbers("KART", "SIRA", 5);   // numbers given out before (rows deleted since)
    QWidget screen;
    auto* name = new QLineEdit(&screen);
    recordkit::RecordController c(&screen, "KART", "SIRA");
    c.fields().bind("ADI", name);
    c.reload();
    const qint64 shown = c.startNew();
    name->setText("YENİ");
    ASSERT_TRUE(c.post());
    // Finds the row by its name, so the comparison shows the key it was stored under, whatever the
    // controller displays.
    EXPECT_EQ(dm->scalar("SELECT SIRA FROM KART WHERE ADI = 'YENİ'").toLongLong(), shown);
}

// An empty text and bare dots are accepted as no date: ok is true and the date is null. A refused
// text also gives a null date, so only ok tells the two apart. The day must exist in its month,
// and the year needs four digits.
TEST(RecordKitDates, TypedDatesAreReadOrRefused)
{
    struct Case {
        const char* text;
        bool ok;
        QDate date;
    } cases[] = {
        {"", true, QDate()},                       {"..", true, QDate()},
        {"01.12.2026", true, QDate(2026, 12, 1)},  {"1.2.2026", true, QDate(2026, 2, 1)},
        {"29.02.2024", true, QDate(2024, 2, 29)},  {"31.12.1899", true, QDate(1899, 12, 31)},
        {"31.02.2024", false, QDate()},            {"29.02.2023", false, QDate()},
        {"00.12.2026", false, QDate()},            {"01.13.2026", false, QDate()},
        {"01.12.26", false, QDate()},              {"01..2026", false, QDate()},
        {"ab.cd.efgh", false, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of what is expected, so the check below fails if parseDateText()
        // leaves the flag unwritten.
        bool ok = !c.ok;
        const QDate d = recordkit::parseDateText(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(d, c.date);
    }
}

TEST(RecordKitDates, TypingFillsTheDateFieldDigitByDigit)
{
    // Typed into an empty field, over a date already there, without the dots, or with a day of
    // one digit followed by its dot: the field holds what was typed.
    struct Case {
        QDate before;
        const char* typed;
        const char* shown;
        QDate after;
    } cases[] = {
        {QDate(), "01.12.2026", "01.12.2026", QDate(2026, 12, 1)},
        {QDate(2024, 2, 4), "01.12.2026", "01.12.2026", QDate(2026, 12, 1)},
        {QDate(), "01122026", "01.12.2026", QDate(2026, 12, 1)},
        {QDate(), "1.12.2026", "1.12.2026", QDate(2026, 12, 1)},
        {QDate(2026, 3, 30), "31.02.2024", "31.02.2024", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        recordkit::DateField f;
        f.setValue(c.before);
        // Real key events, one per character, pass through the field's own key handling, which
        // setText() would bypass. That handling puts in the dots: "01122026" is shown as
        // "01.12.2026".
        QTest::keyClicks(&f, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.typedText(), QString::fromLatin1(c.shown));
        // An impossible day such as 31.02.2024 stays visible as typed while value() is null, so
        // the person can correct it.
        EXPECT_EQ(f.value(), c.after);
    }
    recordkit::DateField f;
    f.setValue(QDate(2026, 3, 30));
    // One press of Delete empties the whole field, not just a single character.
    QTest::keyClick(&f, Qt::Key_Delete);
    EXPECT_TRUE(f.isEmpty());
    EXPECT_FALSE(f.value().isValid());
    f.setRequired(true);
    EXPECT_EQ(recordkit::checkTypedFields({&f}), QStringLiteral("Lütfen tarihi boş geçmeyiniz."));
}

TEST_F(RecordKitTest, GridDateCellRefusesADayTheMonthDoesNotHave)
{
    addCards(1);
    dm->exec("UPDATE KART SET BASTAR = '2024-02-04'");
    recordkit::GridTable grid("KART", "SIRA", {{"Ad", "ADI"}, {"Başlangıç", "BASTAR", -1, false, true}});
    grid.select("SELECT * FROM KART ORDER BY SIRA");
    recordkit::DateDelegate delegate;
    const QModelIndex cell = grid.index(0, 1);
    struct Case {
        const char* typed;
        QDate stored;
        bool refused;
    } cases[] = {{"31.02.2024", QDate(2024, 2, 4), true}, {"29.02.2024", QDate(2024, 2, 29), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the message of the refused first case would still be found in the second
        // one, which expects none.
        messages().clear();
        QWidget parent;
        // The editor also has a parent. It is declared after that parent and so destroyed first,
        // which takes it off the parent's list of children; the other order would delete it twice.
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, {}, cell));
        delegate.setEditorData(editor.get(), cell);
        auto* field = qobject_cast<recordkit::DateField*>(editor.get());
        ASSERT_NE(field, nullptr);
        // Typing starts at the first digit so that the new date replaces the loaded one from the
        // left.
        field->setCursorPosition(0);
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        delegate.setModelData(editor.get(), &grid, cell);
        // The refusal names the cell's column.
        EXPECT_EQ(messages().contains(QStringLiteral("Başlangıç: '31.02.2024' geçerli bir tarih değil")), c.refused);
        // A refused date leaves the stored one in place, so the first case still finds 04.02.2024;
        // the second case then overwrites it.
        EXPECT_EQ(dm->scalar("SELECT BASTAR FROM KART").toDate(), c.stored);
    }
}

TEST(RecordKitDates, ARefusedDateOrTimeNamesItsFieldByTheLabelBesideIt)
{
    // The layouts the screens use: a form row, a grid cell to the left, a label before it in a
    // row of controls (also inside a form row), a buddy, and a caption set on the field.
    QWidget screen;
    auto* top = new QVBoxLayout(&screen);
    auto* form = new QFormLayout;
    top->addLayout(form);
    auto* inForm = new recordkit::DateField(&screen);
    form->addRow(QStringLiteral("İşlem Tarihi"), inForm);
    auto* pair = new QHBoxLayout;
    auto* secondInRow = new recordkit::TimeField(&screen);
    pair->addWidget(new recordkit::TimeField(&screen));
    // The field to its left is no label, so the name for this one has to come from the form row
    // around the pair. The colon and the space before it are dropped: "Giriş Saati :" gives "Giriş
    // Saati".
    pair->addWidget(secondInRow);
    form->addRow(QStringLiteral("Giriş Saati :"), pair);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    auto* inGrid = new recordkit::TimeField(&screen);
    grid->addWidget(new QLabel(QStringLiteral("Mola Toplam (dk)"), &screen), 0, 0);
    grid->addWidget(inGrid, 0, 1);
    auto* row = new QHBoxLayout;
    top->addLayout(row);
    auto* inRow = new recordkit::DateField(&screen);
    // The ampersand marks a keyboard shortcut and must not reach the message, which says "Bitiş".
    row->addWidget(new QLabel(QStringLiteral("&Bitiş"), &screen));
    row->addWidget(inRow);
    auto* withBuddy = new recordkit::DateField(&screen);
    auto* buddy = new QLabel(QStringLiteral("Doğum Tarihi"), &screen);
    // The label is placed after its field further down, so position does not connect them and only
    // the buddy link does.
    buddy->setBuddy(withBuddy);
    top->addWidget(withBuddy);
    top->addWidget(buddy);
    auto* named = new recordkit::TimeField(&screen);
    named->setProperty(recordkit::kFieldCaption, QStringLiteral("Çıkış Saati"));
    top->addWidget(named);
    auto* bare = new recordkit::TimeField(&screen);
    // Nothing names this field: the message must begin with the typed text and not borrow the
    // label standing further up in the same column.
    top->addWidget(bare);

    struct Case {
        QLineEdit* field;
        QString typed;
        QString said;
    } cases[] = {
        {inForm, "31022024", QStringLiteral("İşlem Tarihi: '31.02.2024' geçerli bir tarih değil")},
        {secondInRow, "25:00", QStringLiteral("Giriş Saati: '25:00' geçerli bir saat değil")},
        {inGrid, "60", QStringLiteral("Mola Toplam (dk): '60' geçerli bir saat değil")},
        {inRow, "30022023", QStringLiteral("Bitiş: '30.02.2023' geçerli bir tarih değil")},
        {withBuddy, "32012000", QStringLiteral("Doğum Tarihi: '32.01.2000' geçerli bir tarih değil")},
        {named, "7:61", QStringLiteral("Çıkış Saati: '7:61' geçerli bir saat değil")},
        {bare, "99", QStringLiteral("'99' geçerli bir saat değil")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        if (auto* d = qobject_cast<recordkit::DateField*>(c.field)) {
            // Date fields get real keys so that their dots are filled in, "31022024" becoming
            // "31.02.2024"; time fields take the text as it is.
            d->setCursorPosition(0);
            QTest::keyClicks(d, c.typed);
        } else {
            c.field->setText(c.typed);
        }
        EXPECT_EQ(recordkit::checkTypedFields({c.field}), c.said);
        c.field->clear();
    }
}

// The widths follow the values however far the list's vertical header has fallen behind its model:
// a live list shortened by the polling while it stood scrolled down froze the window for good, as
// the view's own measure walks the rows its header still knows. A header that knows more rows than
// the model stands here for that moment; a watchdog ends the test if the measure never returns.
TEST(RecordKitColumns, WidthsFollowTheValuesWhileTheVerticalHeaderKnowsMoreRowsThanTheModel)
{
    QStandardItemModel model(584, 3);
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < 3; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("a")));
    // The longest text sits in row 0, which is out of sight after scrolling down, so measuring the
    // visible rows alone would leave the column too narrow.
    model.setItem(0, 1, new QStandardItem(QStringLiteral("GÜNDÜZ VARDİYASI UZUN BİR AD")));
    QStandardItemModel headerRows(616, 1);
    QTableView view;
    view.setModel(&model);
    // Only the header gets the second model: it counts 616 rows while the view's own model has
    // 584.
    view.verticalHeader()->setModel(&headerRows);
    view.resize(400, 300);
    view.show();
    view.scrollToBottom();
    QCoreApplication::processEvents();
    // Proves the view really stands scrolled down. It comes before the watchdog starts, as a
    // failing ASSERT returns at once and destroying a joinable thread ends the program.
    ASSERT_GT(view.verticalHeader()->visualIndexAt(0), 0);

    std::atomic<bool> done{false};
    std::thread watchdog([&done] {
        // Looks at the flag every 100 ms, at most 100 times, so a normal run waits no longer than
        // one step at the join.
        for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done) {
            std::fprintf(stderr, "the column widths were still being measured after 10 s\n");
            // The main thread would be stuck in the measuring and could not unwind, so the process
            // ends here without running destructors.
            std::_Exit(1);
        }
    });
    recordkit::fitColumns(&view);
    QCoreApplication::processEvents();
    done = true;
    watchdog.join();

    const int need = view.fontMetrics().horizontalAdvance(QStringLiteral("GÜNDÜZ VARDİYASI UZUN BİR AD"));
    // The advance is the width of the bare text without cell margins, hence a lower bound and not
    // an exact width.
    EXPECT_GE(view.columnWidth(1), need);
}
