#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// What the live list does after a menu command's screen has closed.
enum class AfterScreen {
    Nothing,
    Newest,          // move to the newest movement
    Refresh,         // read the shown movements again, stay on the row
    RefreshNewest,   // refresh, then move to the newest movement
    Reopen,          // reopen the list, then move to the newest movement
    SettingsRow,     // reopen the settings row (dm->IBkoop) and the heading
    TerminalsNewest, // reopen the terminal list (mode from its first row), then newest
    Reconnect,       // connect every terminal again (after a terminal maintenance screen)
    ReconnectNewest  // connect every terminal again, then newest
};

// One command of the menu bar "Ana Menü". menu is the path of its submenu ("Genel Tanımlar",
// "Raporlar{Dökümler}/Personel Raporları"), or empty for an item of the bar itself. open writes
// the screen's presets into the data module and opens the screen by its class name through the
// screen registry (modal, released when it closes); it runs after polling was paused (pauses)
// and before the terminal mode is derived again.
struct MenuCommand {
    QString menu;
    QString caption;
    std::function<void(QWidget* parent)> open;
    bool pauses = false;
    AfterScreen after = AfterScreen::Nothing;
};

// The top-level entries of "Ana Menü", in their order.
const QStringList& topLevelMenus();
// Every command of the menu bar, in menu order.
const std::vector<MenuCommand>& menuCommands();

// Registers with the screen registry, by class name, the opener of every screen the menu
// commands open (the commands open them through it), and of the shuttle-service list, which
// the personnel card's "Ekle" buttons open by name with the other code lists. The main window
// does it when made.
void registerMenuScreens();

// The presence counts screen "Durum Bilgisi" (a double click on the status bar's version panel).
void openPresenceScreen(QWidget* parent);
