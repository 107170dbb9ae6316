#pragma once
#include "data/tdm.h"
#include "mainwindow/menucommands.h"

#include <QMainWindow>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class MovementListModel;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTableWidget;
class QTimer;
class Tfrmmain;

// What other areas hang on the main window: the terminal work of the devices area, the mail
// of the messaging area and the screens of later areas. Every hook may stay empty; an empty
// hook does nothing. Fill mainWindowHooks() before the window is made (each new window takes
// a copy), or the window's own hooks afterwards.
struct MainWindowHooks {
    // The sign-in window of the start-up area, shown modally at first show; it returns only
    // after a user signed in and chose a company, and ends the program otherwise.
    std::function<void(QWidget* mainWindow)> signIn;
    // Connect-all (the hidden command "btnConnect"): connects every terminal of the terminal
    // list and sets dm->DeviceKind. Run at first show.
    std::function<void(Tfrmmain&)> connectAll;
    // One tick of the 600 ms timer (the downloads that dm->DeviceKind selects); runs only on
    // the server with the connection mode "Online", never inside itself.
    std::function<void(Tfrmmain&)> pollTick;
    // One tick of the 1 s timer (the daily attendance e-mail); runs only on the server.
    std::function<void(Tfrmmain&)> mailTick;
    // Called after a paused screen's command set dm->DeviceKind to 0.
    std::function<void(Tfrmmain&)> pausePolling;
    // Called when a paused screen has closed; when set it replaces the derivation of the mode
    // from the terminal row the list stands on.
    std::function<void(Tfrmmain&)> resumePolling;
    // Closes the main window's SMACKBIO links SBXPC first to SBXPC last (before a terminal
    // maintenance screen that links to the same terminals).
    std::function<void(Tfrmmain&, int first, int last)> closeSmackbioLinks;
    // The hidden commands of the downloads and the messages ("ZKPARMAK", "SMACKBIO",
    // "ZKKART", "Giriş Sms", "Çıkış Sms", "Geç Sms" and the two e-mail commands).
    std::function<void(Tfrmmain&)> zkFingerDownload;
    std::function<void(Tfrmmain&)> smackbioDownload;
    std::function<void(Tfrmmain&)> zkCardDownload;
    std::function<void(Tfrmmain&)> entrySms;
    std::function<void(Tfrmmain&)> exitSms;
    std::function<void(Tfrmmain&)> lateSms;
    std::function<void(Tfrmmain&)> mailCommand1;
    std::function<void(Tfrmmain&)> mailCommand2;
    // The presence counts screen (double-click on the status bar's last panel).
    std::function<void(QWidget* parent)> openPresence;
    // The English caption switch for a screen.
    std::function<void(QWidget* screen)> translateToEnglish = &Tdm::TranslateToEnglish;
};
MainWindowHooks& mainWindowHooks();

// The main window: the live movement list with the person's details and photo, the terminal
// list, the heading, the status bar, the menu bar "Ana Menü" and the two timers.
class Tfrmmain : public QMainWindow {
    Q_OBJECT
public:
    // skipSignIn: demos and tests show the window without the sign-in window.
    explicit Tfrmmain(QWidget* parent = nullptr, bool skipSignIn = false);
    ~Tfrmmain() override;

    MainWindowHooks hooks;

    // ---- first show ----
    // The work of the first show after sign-in (opening the lists, connect-all, the event
    // listener, captions). Runs once by itself after the window is first shown.
    void firstShow();
    bool firstShowDone() const { return firstShowDone_; }

    // ---- live list ----
    MovementListModel* movements() const { return movements_; }
    QTableView* movementView() const { return movementView_; }
    // Reopens the list without a filter and moves to the newest movement.
    void reopenMovements();
    // Adds the movements written since the newest shown (the downloads call this).
    void refreshMovements();
    // Reads the shown movements again and stays on the row.
    void refreshShownMovements();
    void moveToNewest();
    int currentMovementRow() const;
    void setCurrentMovementRow(int row);
    // "Satır Sil": deletes the current movement row at once, without a question and without
    // a commit of its own, and moves to the newest row.
    void deleteCurrentMovement();

    // ---- detail panel and photo ----
    QLineEdit* detail(const QString& column) const;
    QLabel* photo() const { return photo_; }
    QString shownPhotoFile() const { return photoFile_; }
    // Shows the person of the current movement (name, details and photo).
    void showCurrentMovement();

    // ---- terminal list ----
    QTableWidget* terminalView() const { return terminalView_; }
    void reopenTerminals();
    int terminalCount() const { return int(terminals_.size()); }
    QSqlRecord terminalRecord(int row) const;
    int currentTerminalRow() const;
    void setCurrentTerminalRow(int row);
    // Changes a column of a terminal row in the list only (the list's cached updates: the
    // connect-all writes the connection state here, not into the table).
    void setTerminalValue(int row, const QString& column, const QVariant& value);

    // ---- heading, status bar ----
    QString headingText() const;
    void updateHeading();
    QLabel* versionPanel() const { return versionPanel_; }
    // The presence counts screen (double-click on "Versiyon 5.04").
    void openPresence();

    // ---- polling pause ----
    // dm->DeviceKind = 0, then the poller's pause hook.
    void pausePolling();
    // The poller's resume hook, or else the mode derived from the current terminal row.
    void resumePolling();

    // ---- timers ----
    QTimer* timer1() const { return timer1_; }
    QTimer* timer2() const { return timer2_; }
    void onTimer1();
    void onTimer2();

    // ---- hidden commands (each runs its hook) ----
    void btnConnect();
    void zkParmak();      // "ZKPARMAK"
    void smackbio();      // "SMACKBIO"
    void zkKart();        // "ZKKART"
    void girisSms();      // "Giriş Sms"
    void cikisSms();      // "Çıkış Sms"
    void gecSms();        // "Geç Sms"
    void mailCommand1();
    void mailCommand2();

    // ---- database event ----
    bool eventListenerRegistered() const { return eventRegistered_; }
    int eventsReceived() const { return eventsReceived_; }

    // ---- menus ----
    // Runs one command: pause, open, resume, afterwards.
    void runMenuCommand(const MenuCommand& command);
    // The menu item of a command caption (first match; the Turkish caption also when the item
    // shows its English one), or nullptr.
    QAction* menuAction(const QString& caption) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildLayout();
    void registerEventListener();
    // True when the database answers; after a lost connection, opens it again when due and
    // brings the settings row, the event listener and the live list back. Says so in the
    // status bar.
    bool databaseAnswers();
    void afterScreen(AfterScreen after);
    void placeBottomRight();
    void splitDetailPairs();

    bool skipSignIn_;
    bool shownOnce_ = false;
    bool firstShowDone_ = false;
    bool inTimer1_ = false;
    bool inTimer2_ = false;
    bool eventRegistered_ = false;
    int eventsReceived_ = 0;

    MovementListModel* movements_ = nullptr;
    QTableView* movementView_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* photo_ = nullptr;
    QString photoFile_;
    std::vector<std::pair<QString, QLineEdit*>> details_;
    std::vector<QWidget*> pairRows_;
    QTableWidget* terminalView_ = nullptr;
    std::vector<QSqlRecord> terminals_;
    QLabel* versionPanel_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
};

// The one main window of the program.
extern Tfrmmain* frmmain;
