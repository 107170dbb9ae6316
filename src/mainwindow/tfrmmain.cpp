/*
 * Runs the main window: a live movement list, the details and photo of its current row, the
 * terminal list and the menu bar. The constructor builds everything and starts the timers; the
 * first show then signs in, connects the terminals, subscribes to the database event and fills the
 * lists. Polling, mail and sign-in are reached through hooks. New movements arrive through
 * refreshMovements(), called by the event handler and the poller, and a change of current row
 * leads to showCurrentMovement(). Screens opened from the menu pause polling when asked, and
 * afterScreen() then brings the lists up to date.
 */
#include "mainwindow/tfrmmain.h"
#include "forms/recordkit.h"
#include "data/failures.h"

#include "data/programend.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "mainwindow/mainrules.h"
#include "mainwindow/menucommands.h"
#include "mainwindow/movementlistmodel.h"
#include "mainwindow/pollerlink.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

// Points to the first window made while no other is registered; the destructor clears it only for
// that same window, so a second window leaves it alone.
Tfrmmain* frmmain = nullptr;

MainWindowHooks& mainWindowHooks()
{
    static MainWindowHooks hooks;
    return hooks;
}

namespace {

// The captions run parallel to these names and are easy to mix up: DURUMU stands under "İşlem",
// while the connection state under "Durumu" comes from ACIKLAMA. That is column 3, which carries
// the colour, the icon and the special delegate.
const QStringList kTerminalColumns = {QStringLiteral("CIHAZADI"), QStringLiteral("DURUMU"), QStringLiteral("IPADRES"),
                                      QStringLiteral("ACIKLAMA")};
const QStringList kTerminalCaptions = {QStringLiteral("Cihaz Adı"), QStringLiteral("İşlem"), QStringLiteral("Bağlantı IP"),
                                       QStringLiteral("Durumu")};
const QString kEventName = QStringLiteral("KAYIT_DEGISTI");

// The terminal status cell keeps its lime or red background on the selected row too.
class StatusCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_Selected;
    }
};

// Calls a hook that may be unset. Since no std::exception gets out, onTimer1() and onTimer2() can
// clear their busy flags on the line after the call.
template <class F>
void callHook(const F& hook, Tfrmmain& w)
{
    if (!hook) return;
    try {
        hook(w);
    } catch (const std::exception& e) {
        // A hook reports its own failures; one that escapes must not stop the window.
        qWarning("%s", e.what());
    }
}

// A point size of 0 keeps the default font; a larger value also makes the text bold.
QLineEdit* detailEdit(QWidget* parent, int pointSize = 0)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setFocusPolicy(Qt::NoFocus);
    if (pointSize > 0) {
        QFont f = e->font();
        f.setPointSize(pointSize);
        f.setBold(true);
        e->setFont(f);
    }
    return e;
}

} // namespace

Tfrmmain::Tfrmmain(QWidget* parent, bool skipSignIn) : QMainWindow(parent), hooks(mainWindowHooks()), skipSignIn_(skipSignIn)
{
    if (!frmmain) frmmain = this;
    setWindowTitle(mainrules::windowCaption());
    // The model must exist before buildLayout(), which gives it to the view and connects its
    // signals.
    movements_ = new MovementListModel(this);
    buildLayout();
    buildMenus();
    registerMenuScreens();
    if (!hooks.openPresence) hooks.openPresence = openPresenceScreen;
    // The program's window polls the terminals; demos and tests hang the poller on when they
    // want it.
    if (!skipSignIn_) installTerminalPoller(*this);

    // 0 is the mode without polling: pausePolling() sets the same value, and resumePolling() falls
    // back to it when there is no terminal row.
    if (dm) dm->DeviceKind = 0;
    try {
        if (dm && dm->isOpen()) reopenTerminals();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }

    // Both timers run from the start; their guards let them act only after sign-in on the
    // server.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(600);
    connect(timer1_, &QTimer::timeout, this, &Tfrmmain::onTimer1);
    timer1_->start();
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(1000);
    connect(timer2_, &QTimer::timeout, this, &Tfrmmain::onTimer2);
    timer2_->start();
}

Tfrmmain::~Tfrmmain()
{
    if (eventRegistered_ && dm && dm->isOpen()) dm->database().driver()->unsubscribeFromNotification(kEventName);
    if (frmmain == this) frmmain = nullptr;
}

// ---- layout ------------------------------------------------------------------------------

void Tfrmmain::buildLayout()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 2);
    outer->setSpacing(4);

    heading_ = new QLabel(central);
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setStyleSheet(QStringLiteral("QLabel#heading { background: #1F3A68; color: white; font-weight: bold;"
                                           " font-size: 15pt; padding: 4px; }"));
    heading_->setText(mainrules::headingTitle());
    heading_->setMinimumWidth(0);
    // The Ignored policy leaves the text out of the width calculation, so a long title cannot
    // force the window wider than the screen.
    heading_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    outer->addWidget(heading_);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);

    photo_ = new QLabel(central);
    photo_->setObjectName(QStringLiteral("photo"));
    photo_->setFrameShape(QFrame::Box);
    photo_->setFixedSize(160, 196);
    photo_->setScaledContents(true);
    photo_->setAlignment(Qt::AlignCenter);
    top->addWidget(photo_);

    auto* detail = new QFrame(central);
    detail->setFrameShape(QFrame::StyledPanel);
    auto* dl = new QVBoxLayout(detail);
    dl->setContentsMargins(4, 4, 4, 4);
    dl->setSpacing(4);
    // The column name serves as object name and as the key by which showCurrentMovement() asks the
    // model for the value. It must be one the model's value() knows, or the field stays empty;
    // SAAT works although the list does not show it.
    auto add = [&](const QString& column, QLineEdit* e) {
        e->setObjectName(column);
        details_.emplace_back(column, e);
        return e;
    };
    dl->addWidget(add(QStringLiteral("PERADSOYAD"), detailEdit(detail, 13)));
    const std::pair<const char*, const char*> pairs[] = {{"KURUMAD", "DEPARTMAN"}, {"TARIH", "SAAT"}, {"BOLUMU", "GRUBU"}};
    for (const auto& [a, b] : pairs) {
        auto* row = new QWidget(detail);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->setSpacing(4);
        rl->addWidget(add(QString::fromLatin1(a), detailEdit(row)), 1);
        rl->addWidget(add(QString::fromLatin1(b), detailEdit(row)), 1);
        pairRows_.push_back(row);
        dl->addWidget(row);
    }
    QLineEdit* status = add(QStringLiteral("DURUM"), detailEdit(detail, 14));
    status->setMinimumHeight(44);
    dl->addWidget(status);
    dl->addStretch();
    top->addWidget(detail, 3);

    terminalView_ = new QTableWidget(0, int(kTerminalColumns.size()), central);
    terminalView_->setObjectName(QStringLiteral("IBBAGLAN"));
    terminalView_->setHorizontalHeaderLabels(kTerminalCaptions);
    terminalView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    terminalView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    terminalView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    terminalView_->verticalHeader()->setVisible(false);
    terminalView_->verticalHeader()->setDefaultSectionSize(22);
    terminalView_->horizontalHeader()->setStretchLastSection(true);
    terminalView_->setItemDelegateForColumn(3, new StatusCellDelegate(terminalView_));
    terminalView_->setColumnWidth(0, 130);
    terminalView_->setColumnWidth(1, 90);
    terminalView_->setColumnWidth(2, 110);
    top->addWidget(terminalView_, 3);

    auto* topBox = new QWidget(central);
    topBox->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);
    topBox->setFixedHeight(204);
    outer->addWidget(topBox);

    movementView_ = new QTableView(central);
    movementView_->setObjectName(QStringLiteral("IBISLEM"));
    movementView_->setModel(movements_);
    movementView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    movementView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    movementView_->setSelectionMode(QAbstractItemView::SingleSelection);
    movementView_->verticalHeader()->setVisible(false);
    movementView_->verticalHeader()->setDefaultSectionSize(22);
    movementView_->setWordWrap(false);
    movementView_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Each column as wide as its heading or a typical value, so that all fifteen fit on a
    // 1366-pixel screen; "Durum" takes the rest.
    const char* samples[] = {"999999", "00.00.0000", "Çıkış", "Mehmet Demiroğlu Ak", "Merkez Fabrika", "Bakım Onarım",
                             "Sevkiyat", "B Grubu", "Gündüz", "Personel Çıkış", "00.00.0000", "00:00:00",
                             "00.00.0000", "00:00:00", "Personel Geldi Teşekkürler"};
    const QFontMetrics fm(movementView_->font());
    const QFontMetrics hfm(movementView_->horizontalHeader()->font());
    for (int c = 0; c < int(std::size(samples)); ++c) {
        // Columns 2 and 14, ISLEMTIPI and DURUM, draw an icon beside the text and so get 30 extra
        // pixels instead of 12. The wider of heading and sample wins; the samples must keep the
        // order of the captions.
        const bool icon = c == 2 || c == 14;
        const int w = std::max(hfm.horizontalAdvance(MovementListModel::captions()[c]) + 12,
                               fm.horizontalAdvance(QString::fromUtf8(samples[c])) + (icon ? 30 : 12));
        movementView_->setColumnWidth(c, w);
    }
    movementView_->horizontalHeader()->setStretchLastSection(true);
    // A value or heading wider than its typical one ("GÜNDÜZ VARDİYASI") widens its column.
    recordkit::fitColumns(movementView_);
    connect(movementView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* del = menu.addAction(QStringLiteral("Satır Sil"));
        // A menu closed without a choice returns null, which is not del. The row deleted is the
        // current one, whatever lies under pos.
        if (menu.exec(movementView_->viewport()->mapToGlobal(pos)) == del) deleteCurrentMovement();
    });
    // setModel() creates the selection model, so this connection has to come after it; another
    // setModel() would replace the selection model and lose the connection.
    connect(movementView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { showCurrentMovement(); });
    // A reset drops the current row without a currentRowChanged signal, so the panel would go on
    // showing the old movement.
    connect(movements_, &QAbstractItemModel::modelReset, this, [this] { showCurrentMovement(); });
    outer->addWidget(movementView_, 1);

    setCentralWidget(central);

    // Status bar: fixed texts, and last the version, whose double-click opens the presence
    // counts.
    QStatusBar* bar = statusBar();
    const QStringList texts = {QStringLiteral("Velmora Yazılım"), QStringLiteral("www.velmora.example"),
                               QStringLiteral("Tel : 0 (212) 555 00 00")};
    for (const QString& t : texts) {
        auto* l = new QLabel(t, bar);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(6, 0, 6, 0);
        bar->addWidget(l, 1);
    }
    versionPanel_ = new QLabel(QStringLiteral("Versiyon 5.04"), bar);
    versionPanel_->setFrameShape(QFrame::Panel);
    versionPanel_->setFrameShadow(QFrame::Sunken);
    versionPanel_->setContentsMargins(6, 0, 6, 0);
    versionPanel_->installEventFilter(this);
    bar->addWidget(versionPanel_, 0);
}

void Tfrmmain::splitDetailPairs()
{
    // Each pair shares its row in two halves of equal width.
    for (QWidget* row : pairRows_) {
        auto* l = static_cast<QHBoxLayout*>(row->layout());
        for (int i = 0; i < l->count(); ++i) l->setStretch(i, 1);
    }
}

void Tfrmmain::placeBottomRight()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    // The window takes the whole working area, so its lists have room on any screen.
    resize(screen->availableGeometry().size().boundedTo(s.size()));
    // On a 1920 by 1080 screen with a 40-pixel taskbar the size is 1920 by 1040 and the window
    // moves to 0, 40. showEvent() maximises it right after, so this is the geometry it returns to
    // when restored.
    const QSize size = this->size();
    move(s.width() - size.width(), s.height() - size.height());
}

// ---- first show --------------------------------------------------------------------------

void Tfrmmain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events come again when a hidden window is shown; placement and sign-in belong to the
    // first one.
    if (shownOnce_) return;
    shownOnce_ = true;
    if (dm) dm->DeviceKind = 0;
    placeBottomRight();
    setWindowState(windowState() | Qt::WindowMaximized);
    // The zero delay lets this event finish, so the sign-in and the connecting run from the event
    // loop and not inside the show.
    QTimer::singleShot(0, this, &Tfrmmain::firstShow);
}

void Tfrmmain::firstShow()
{
    if (firstShowDone_) return;
    firstShowDone_ = true;
    if (dm) dm->DeviceKind = 0;
    if (!skipSignIn_ && hooks.signIn) hooks.signIn(this);
    // Without an open database after the sign-in the lists and the heading stay as the constructor
    // left them.
    if (!dm || !dm->isOpen()) return;
    try {
        dm->IBkoop.open();
        reopenTerminals();
        // Makes the sign-in's connection mode and language lasting.
        dm->commit();
        dm->commit();
        btnConnect();
        reopenTerminals();
        setCurrentTerminalRow(0);
        dm->IBkoop.open();
        // Subscribing before the list is read means that a movement committed in between is
        // announced by an event and not missed.
        registerEventListener();
        reopenMovements();
    } catch (const std::exception& e) {
        msg::error(this, failureText(e));
    }
    setWindowTitle(mainrules::windowCaption());
    if (mainrules::isEnglish(dm->IBkoop.text(QStringLiteral("TEL3"))) && hooks.translateToEnglish)
        hooks.translateToEnglish(this);
    updateHeading();
    splitDetailPairs();
}

void Tfrmmain::registerEventListener()
{
    // databaseAnswers() clears the flag after a reconnect, which is what lets a second
    // subscription through.
    if (eventRegistered_) return;
    QSqlDriver* driver = dm->database().driver();
    if (!driver || !driver->hasFeature(QSqlDriver::EventNotifications)) return;
    if (!driver->subscribeToNotification(kEventName)) return;
    // The downloads post the event with the movements they commit: the list shows what another
    // installation (the server) has written. The commit ends this installation's snapshot, so
    // that the rows committed meanwhile are seen.
    connect(driver, &QSqlDriver::notification, this,
            [this](const QString& name, QSqlDriver::NotificationSource, const QVariant&) {
                if (name != kEventName) return;
                ++eventsReceived_;
                // Events that come before the first show or on a lost connection are counted but
                // not acted on; a reconnect reopens the whole list anyway.
                if (!firstShowDone_ || !dm || dm->connectionLost()) return;
                try {
                    dm->commit();
                    refreshMovements();
                } catch (const std::exception& e) {
                    statusBar()->showMessage(failureText(e), 10000);
                }
            });
    eventRegistered_ = true;
}

bool Tfrmmain::databaseAnswers()
{
    // The caller goes on only after true. The answer is false on the ticks where the connection is
    // still down and true on the tick that restores it.
    if (!dm || !dm->connectionLost()) return true;
    if (!dm->reconnectWhenDue()) {
        statusBar()->showMessage(QStringLiteral("Veritabanı bağlantısı koptu; yeniden bağlanılmaya çalışılıyor..."));
        return false;
    }
    // The driver forgot its event registrations with the old connection.
    eventRegistered_ = false;
    try {
        dm->IBkoop.open();
        registerEventListener();
        // A reopen and not a refresh of new rows: others may have changed or deleted rows while
        // the connection was down.
        reopenMovements();
    } catch (const std::exception& e) {
        statusBar()->showMessage(failureText(e), 10000);
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Veritabanı bağlantısı yeniden kuruldu"), 10000);
    return true;
}

void Tfrmmain::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the program's own window goes on to EndProgram(0); a window made without sign-in
    // just closes, so a demo or test around it runs on.
    if (!skipSignIn_) EndProgram(0);
}

// ---- heading and status bar --------------------------------------------------------------

QString Tfrmmain::headingText() const
{
    return heading_->text();
}

void Tfrmmain::updateHeading()
{
    const QString title = (dm && dm->IBkoop.isOpen()) ? dm->IBkoop.text(QStringLiteral("UNVANI")) : QString();
    heading_->setText(mainrules::headingText(title));
}

bool Tfrmmain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == versionPanel_ && event->type() == QEvent::MouseButtonDblClick) {
        openPresence();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfrmmain::openPresence()
{
    if (!hooks.openPresence) return;
    try {
        // Called directly and not through callHook(), which would only log the failure: the user
        // asked for this screen and should see why it did not open.
        hooks.openPresence(this);
    } catch (const std::exception& e) {
        msg::error(this, failureText(e));
    }
}

// ---- live list ---------------------------------------------------------------------------

void Tfrmmain::reopenMovements()
{
    movements_->reopen();
    moveToNewest();
}

void Tfrmmain::refreshMovements()
{
    const int before = movements_->rowCount();
    // The view keeps its current index on the same movement while rows are inserted above, so a
    // user reading row 5 stands on row 8 after 3 arrivals. After more than a page the model is
    // reset and there is no current row, so the list goes to the newest.
    const int added = movements_->refreshNew();
    // A list that was empty stands on its first row once rows arrive.
    if (added > 0 && (before == 0 || currentMovementRow() < 0)) moveToNewest();
}

void Tfrmmain::refreshShownMovements()
{
    // Row numbers shift when rows are added or deleted, so the key marks the place. If that
    // movement is gone, or no row was current, the first row is taken.
    const qint64 key = movements_->keyAt(currentMovementRow());
    movements_->refreshShown();
    const int row = movements_->rowOfKey(key);
    setCurrentMovementRow(row >= 0 ? row : 0);
}

void Tfrmmain::moveToNewest()
{
    setCurrentMovementRow(0);
}

int Tfrmmain::currentMovementRow() const
{
    const QModelIndex i = movementView_->selectionModel()->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Tfrmmain::setCurrentMovementRow(int row)
{
    // Also the case of an empty list, where moveToNewest() asks for row 0: the panel is then
    // brought in line with whatever row is current, or cleared.
    if (row < 0 || row >= movements_->rowCount()) {
        showCurrentMovement();
        return;
    }
    const QModelIndex i = movements_->index(row, 0);
    // Setting the same row again raises no currentRowChanged, so the panel, whose values may have
    // changed, is filled by hand; for another row the signal does it.
    const bool same = movementView_->selectionModel()->currentIndex().row() == row;
    movementView_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    movementView_->scrollTo(i);
    if (same) showCurrentMovement();
}

void Tfrmmain::deleteCurrentMovement()
{
    const qint64 key = movements_->keyAt(currentMovementRow());
    if (key < 0) return;
    runCommand(this, [&] {
        // No question and no commit of its own: the next commit makes it lasting.
        dm->exec(QStringLiteral("DELETE FROM ISLEM WHERE SIRAKOD = ?"), {key});
        // Follows the DELETE, so a statement that throws leaves the row in the list.
        movements_->removeKey(key);
    });
    moveToNewest();
}

// ---- detail panel and photo --------------------------------------------------------------

QLineEdit* Tfrmmain::detail(const QString& column) const
{
    for (const auto& [c, e] : details_)
        if (c == column) return e;
    return nullptr;
}

void Tfrmmain::showCurrentMovement()
{
    const int row = currentMovementRow();
    if (row < 0) {
        for (const auto& [c, e] : details_) e->clear();
        return;
    }
    for (const auto& [c, e] : details_) {
        // A date or time that is null turns into empty text, because an invalid QDate or QTime
        // formats to an empty string.
        const QVariant v = movements_->value(row, c);
        if (v.metaType().id() == QMetaType::QDate) e->setText(v.toDate().toString(QStringLiteral("dd.MM.yyyy")));
        else if (v.metaType().id() == QMetaType::QTime) e->setText(v.toTime().toString(QStringLiteral("HH:mm:ss")));
        else e->setText(v.toString());
    }

    const QVariant person = movements_->value(row, QStringLiteral("PERSIRA"));
    const QString personRow = person.isNull() ? QString() : person.toString();
    const bool folderExists = QDir(paths::photoFolder()).exists();
    QString enrolNo, found;
    // KART is asked only when a person and the folder are both there; otherwise the enrolment
    // number stays empty.
    if (!personRow.trimmed().isEmpty() && folderExists) {
        try {
            const QVariant v = dm->scalar(QStringLiteral("SELECT PARMAKIZINO FROM KART WHERE SIRA = ?"), {person});
            enrolNo = v.isNull() ? QString() : v.toString();
        } catch (const std::exception& e) {
            // After a failed query enrolNo stays empty, so the decision is made as for a person
            // without a number.
            qWarning("%s", e.what());
        }
        if (!enrolNo.trimmed().isEmpty()) found = paths::findPhoto(enrolNo);
    }
    // The choice is made from these four values; the switch only carries it out.
    const mainrules::PhotoDecision d = mainrules::decidePhoto(personRow, folderExists, enrolNo, found);
    switch (d.action) {
    case mainrules::PhotoAction::Keep: break;
    case mainrules::PhotoAction::CreateFolderAndKeep: paths::ensurePhotoFolder(); break;
    case mainrules::PhotoAction::Clear:
        photo_->clear();
        photoFile_.clear();
        break;
    case mainrules::PhotoAction::Show: {
        QImageReader reader(d.file);
        const QImage image = reader.read();
        // A file that cannot be decoded is treated like Clear, so the photo of the previous person
        // does not remain beside the new name.
        if (image.isNull()) {
            photo_->clear();
            photoFile_.clear();
        } else {
            photo_->setPixmap(QPixmap::fromImage(image));
            photoFile_ = d.file;
        }
        break;
    }
    }
}

// ---- terminal list -----------------------------------------------------------------------

void Tfrmmain::reopenTerminals()
{
    const int keep = currentTerminalRow();
    terminals_.clear();
    // All columns are read, because PASSWORD, PORTNO and SIRA are needed later though the list
    // does not show them.
    QSqlQuery q = dm->exec(QStringLiteral("SELECT * FROM BAGLANTI ORDER BY SIRA"));
    while (q.next()) terminals_.push_back(q.record());
    terminalView_->setRowCount(int(terminals_.size()));
    for (int r = 0; r < int(terminals_.size()); ++r)
        for (const QString& c : kTerminalColumns) setTerminalValue(r, c, terminals_[size_t(r)].value(c));
    // Row 4 of a list that has shrunk to 3 rows falls back to row 0.
    if (!terminals_.empty()) setCurrentTerminalRow(keep >= 0 && keep < int(terminals_.size()) ? keep : 0);
}

QSqlRecord Tfrmmain::terminalRecord(int row) const
{
    return (row >= 0 && row < int(terminals_.size())) ? terminals_[size_t(row)] : QSqlRecord();
}

int Tfrmmain::currentTerminalRow() const
{
    const int r = terminalView_->currentRow();
    // Checked against terminals_ too, so a row number with no record behind it counts as no row.
    return (r >= 0 && r < int(terminals_.size())) ? r : -1;
}

void Tfrmmain::setCurrentTerminalRow(int row)
{
    if (row < 0 || row >= int(terminals_.size())) return;
    terminalView_->setCurrentCell(row, 0);
}

void Tfrmmain::setTerminalValue(int row, const QString& column, const QVariant& value)
{
    if (row < 0 || row >= int(terminals_.size())) return;
    QSqlRecord& rec = terminals_[size_t(row)];
    // The record is updated for hidden columns too, so terminalRecord() gives the new value; a
    // name the record lacks is left out of it. Nothing is written to the database here.
    if (rec.indexOf(column) >= 0) rec.setValue(column, value);
    const int c = int(kTerminalColumns.indexOf(column));
    if (c < 0) return;
    const QString text = value.isNull() ? QString() : value.toString();
    auto* item = terminalView_->item(row, c);
    if (!item) {
        item = new QTableWidgetItem;
        terminalView_->setItem(row, c, item);
    }
    item->setText(text);
    if (column == QLatin1String("ACIKLAMA")) {
        item->setBackground(mainrules::terminalStatusColour(text));
        item->setForeground(QColor(Qt::black));
        item->setIcon(mainrules::isConnectedStatus(text) ? listicons::connected() : QIcon());
    }
}

// ---- polling pause -----------------------------------------------------------------------

void Tfrmmain::pausePolling()
{
    // Set before the hook runs, so the mode is off even when no hook is set or the hook fails.
    dm->DeviceKind = 0;
    callHook(hooks.pausePolling, *this);
}

void Tfrmmain::resumePolling()
{
    // A hook replaces the fallback below, which derives the mode from the current terminal row;
    // the row must therefore be set before this call.
    if (hooks.resumePolling) {
        callHook(hooks.resumePolling, *this);
        return;
    }
    const QSqlRecord r = terminalRecord(currentTerminalRow());
    dm->DeviceKind = r.isEmpty() ? 0
                                 : mainrules::deriveDeviceKind(r.value(QStringLiteral("PASSWORD")).toString(),
                                                               r.value(QStringLiteral("PORTNO")).toString());
}

// ---- timers and hidden commands ----------------------------------------------------------

void Tfrmmain::onTimer1()
{
    if (inTimer1_ || !dm) return;
    // A lost database connection is tried again from this timer, on every installation.
    if (firstShowDone_ && !databaseAnswers()) return;
    if (!hooks.pollTick || !dm->isOpen()) return;
    if (!mainrules::pollingMayRun(dm->MachineRole, dm->IBkoop.text(QStringLiteral("TEL1")))) return;
    // A download that shows a message runs a nested event loop; the timer must not start a
    // second download inside the first.
    inTimer1_ = true;
    callHook(hooks.pollTick, *this);
    inTimer1_ = false;
}

void Tfrmmain::onTimer2()
{
    // Unlike the polling tick this one does not try to reconnect; it waits until onTimer1() has
    // restored the connection.
    if (inTimer2_ || !hooks.mailTick || !dm || dm->connectionLost() || !dm->isOpen()) return;
    if (!mainrules::mailMayRun(dm->MachineRole)) return;
    inTimer2_ = true;
    callHook(hooks.mailTick, *this);
    inTimer2_ = false;
}

void Tfrmmain::btnConnect()
{
    callHook(hooks.connectAll, *this);
}

void Tfrmmain::zkParmak() { callHook(hooks.zkFingerDownload, *this); }
void Tfrmmain::smackbio() { callHook(hooks.smackbioDownload, *this); }
void Tfrmmain::zkKart() { callHook(hooks.zkCardDownload, *this); }
void Tfrmmain::girisSms() { callHook(hooks.entrySms, *this); }
void Tfrmmain::cikisSms() { callHook(hooks.exitSms, *this); }
void Tfrmmain::gecSms() { callHook(hooks.lateSms, *this); }
void Tfrmmain::mailCommand1() { callHook(hooks.mailCommand1, *this); }
void Tfrmmain::mailCommand2() { callHook(hooks.mailCommand2, *this); }

// ---- menus -------------------------------------------------------------------------------

void Tfrmmain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("AnaMenu"));
    bar->setAccessibleName(QStringLiteral("Ana Menü"));
    const auto& commands = menuCommands();
    for (const QString& top : topLevelMenus()) {
        bool isSubmenu = false;
        const MenuCommand* barItem = nullptr;
        for (const MenuCommand& c : commands) {
            // The slash keeps a menu whose name merely begins with the same letters from matching.
            if (c.menu == top || c.menu.startsWith(top + QLatin1Char('/'))) isSubmenu = true;
            if (c.menu.isEmpty() && c.caption == top) barItem = &c;
        }
        if (barItem) {
            QAction* a = bar->addAction(top);
            a->setData(top);
            connect(a, &QAction::triggered, this, [this, barItem] { runMenuCommand(*barItem); });
            continue;
        }
        if (!isSubmenu) {
            // A menu whose screens are not in the program yet.
            QMenu* m = bar->addMenu(top);
            m->setEnabled(false);
            continue;
        }
        QMenu* menu = bar->addMenu(top);
        menu->menuAction()->setData(top);
        // Menus by full path. For "Raporlar{Dökümler}/Personel Raporları" the loop starts at part
        // 1, finds no entry for the path, makes the submenu and stores it; the next command with
        // that path reuses it.
        std::map<QString, QMenu*> subs;
        subs[top] = menu;
        for (const MenuCommand& c : commands) {
            if (!(c.menu == top || c.menu.startsWith(top + QLatin1Char('/')))) continue;
            QMenu* target = menu;
            QString path = top;
            const QStringList parts = c.menu.split(QLatin1Char('/'));
            for (int i = 1; i < parts.size(); ++i) {
                path += QLatin1Char('/') + parts[i];
                auto it = subs.find(path);
                if (it == subs.end()) {
                    QMenu* sub = target->addMenu(parts[i]);
                    sub->menuAction()->setData(parts[i]);
                    it = subs.emplace(path, sub).first;
                }
                target = it->second;
            }
            QAction* a = target->addAction(c.caption);
            // The command's own caption, also once the English switch has replaced the text.
            a->setData(c.caption);
            // The reference points into the vector behind menuCommands(), so that vector must
            // outlive the window and keep its elements in place.
            connect(a, &QAction::triggered, this, [this, &c] { runMenuCommand(c); });
        }
    }
}

// Finds a command by its original caption or its present text, so it works before and after the
// English switch. Actions that open a submenu are passed over, and of two equal captions the first
// found is returned.
QAction* Tfrmmain::menuAction(const QString& caption) const
{
    const auto actions = menuBar()->findChildren<QAction*>();
    for (QAction* a : actions)
        if ((a->data().toString() == caption || a->text() == caption) && !a->menu()) return a;
    return nullptr;
}

void Tfrmmain::runMenuCommand(const MenuCommand& command)
{
    if (command.pauses) pausePolling();
    // A failure of the screen is reported here and the steps below still run, as the screen may
    // have changed data before it failed.
    try {
        if (command.open) command.open(this);
    } catch (const std::exception& e) {
        msg::error(this, failureText(e));
    }
    try {
        // This has to come before resumePolling(), which reads the current terminal row.
        if (command.after == AfterScreen::TerminalsNewest) {
            // The mode then comes from the first terminal row; the terminals are not
            // connected again.
            reopenTerminals();
            setCurrentTerminalRow(0);
        }
        // An error inside the screen never leaves polling paused.
        if (command.pauses) resumePolling();
        // A maintenance screen closed links of the polling; connect-all takes every terminal
        // back into it.
        if (command.after == AfterScreen::Reconnect || command.after == AfterScreen::ReconnectNewest) btnConnect();
        afterScreen(command.after);
    } catch (const std::exception& e) {
        msg::error(this, failureText(e));
    }
}

// Handles the movement list and the heading; the terminal part of Reconnect, ReconnectNewest and
// TerminalsNewest is already done in runMenuCommand().
void Tfrmmain::afterScreen(AfterScreen after)
{
    switch (after) {
    case AfterScreen::Nothing:
    case AfterScreen::Reconnect: break;
    case AfterScreen::Newest:
    case AfterScreen::ReconnectNewest:
    case AfterScreen::TerminalsNewest: moveToNewest(); break;
    case AfterScreen::Refresh: refreshShownMovements(); break;
    case AfterScreen::RefreshNewest:
        refreshShownMovements();
        moveToNewest();
        break;
    case AfterScreen::Reopen: reopenMovements(); break;
    case AfterScreen::SettingsRow:
        // Opening again reads the settings a screen may have changed, and updateHeading() then
        // takes the title from them.
        dm->IBkoop.open();
        updateHeading();
        break;
    }
}
