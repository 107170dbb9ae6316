/*
 * Checks the payroll entries in the list from menuCommands() in two ways. The first test only
 * reads each entry found by its caption and compares submenu, pause flag and after-screen choice
 * with a table. The second runs the entry's open() on a temporary database and then reads what it
 * left in the shared dm object, with a queued timer closing the modal screen so that the test can
 * go on.
 */
#include "mainwindow/menucommands.h"

#include "data/tdm.h"
#include "testdatabase.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// Searches by exact caption and yields nullptr when none matches; if two entries shared a caption,
// the first would win.
const MenuCommand* command(const QString& caption)
{
    const auto& all = menuCommands();
    auto it = std::find_if(all.begin(), all.end(), [&](const MenuCommand& c) { return c.caption == caption; });
    return it == all.end() ? nullptr : &*it;
}

// Closes the modal screen the command opens as soon as it shows.
void closeWhenShown()
{
    // The zero timer fires only once an event loop runs, so this has to be queued before open()
    // blocks in its modal loop.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
}

class PayrollMenu : public testing_support::TempDatabase {};

} // namespace

TEST_F(PayrollMenu, PayrollCommandsStandInTheirSubmenusAndPauseAsTheirScreensNeed)
{
    struct Case {
        const char* menu;
        const char* caption;
        bool pauses;
        AfterScreen after;
    } cases[] = {
        {"Toplu İşlemler", "Toplu Mesai Tablosu Oluşturma", false, AfterScreen::Nothing},
        {"Raporlar{Dökümler}/Aylık Personel Raporları", "Aylık Personel Devam Listesi", true, AfterScreen::Nothing},
        {"Raporlar{Dökümler}/Personel Maaş Listeleri", "Aylık Personel Fazla Mesai Listesi", true, AfterScreen::Newest},
        {"Raporlar{Dökümler}/Personel Maaş Listeleri", "Personel Maaş Ekstresi", true, AfterScreen::Newest},
        {"Raporlar{Dökümler}/Personel Maaş Listeleri", "Aylık Puantaj Listesi", true, AfterScreen::Newest},
        {"Raporlar{Dökümler}/Personel Maaş Listeleri", "Aylık Puantaj Detay Listesi", true, AfterScreen::Newest},
        {"Raporlar{Dökümler}/Puantaj-Bordro İşlemi", "Genel Bazda Maaş Ekstresi", true, AfterScreen::Nothing},
        {"Raporlar{Dökümler}/Puantaj-Bordro İşlemi", "Kişi Bazında Maaş Ekstresi", true, AfterScreen::Nothing},
        {"Raporlar{Dökümler}/Puantaj-Bordro İşlemi", "Grup Bazında Maaş Ekstresi", true, AfterScreen::Nothing},
        {"Raporlar{Dökümler}/Puantaj-Bordro İşlemi", "Puantaj Hesaplama", true, AfterScreen::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const MenuCommand* m = command(QString::fromUtf8(c.caption));
        // Stops the test here on a missing caption, since the checks below dereference m.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->menu, QString::fromUtf8(c.menu));
        EXPECT_EQ(m->pauses, c.pauses);
        EXPECT_EQ(m->after, c.after);
    }
}

TEST_F(PayrollMenu, TheListsSetTheirPresetsAndEmptyTheTablesTheirScreensRefill)
{
    struct Case {
        const char* caption;
        const char* rollCallMode;
        int listKind;
        int statementKind;
    } cases[] = {
        {"Aylık Personel Fazla Mesai Listesi", "2", 1, 0},
        {"Personel Maaş Ekstresi", "2", 2, 0},
        {"Aylık Puantaj Detay Listesi", "", 2, 0},
        {"Kişi Bazında Maaş Ekstresi", "", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // dm outlives each case: the second case leaves RollCallMode at "2" while the third
        // expects it empty, so the presets start from blank every time.
        dm->RollCallMode.clear();
        dm->ListKind = 0;
        dm->StatementKind = 0;
        // Without a row to begin with, the zero count checked below would prove nothing.
        dm->exec("INSERT INTO AYLIKMESAI (SIRA) VALUES (1)");
        dm->exec("INSERT INTO PUANTAJDETAY (SIRA) VALUES (1)");
        closeWhenShown();
        command(QString::fromUtf8(c.caption))->open(nullptr);
        EXPECT_EQ(dm->RollCallMode, QString::fromUtf8(c.rollCallMode));
        EXPECT_EQ(dm->ListKind, c.listKind);
        EXPECT_EQ(dm->StatementKind, c.statementKind);
        // Cases with listKind 0, such as the last one, make no claim about this table.
        if (c.listKind) EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM AYLIKMESAI").toInt(), 0);
        dm->exec("DELETE FROM AYLIKMESAI");
        dm->exec("DELETE FROM PUANTAJDETAY");
    }
}
