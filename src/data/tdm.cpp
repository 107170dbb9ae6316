/*
 * Statements run on one named connection inside a transaction that is reopened after each commit,
 * so there is normally one to work in. Failed statements pass through check, which probes the
 * connection and throws either a lost-connection error or a statement error. Once lost, the module
 * refuses commits until reconnectWhenDue has opened the connection again. Command scopes lay
 * savepoints inside the transaction, and because a commit ends those, commit and upgradeSchema set
 * them anew for each scope still registered. Row numbers come from database sequences, outside the
 * transaction.
 */
#include "tdm.h"

#include "failures.h"

#include "captions.h"
#include "config.h"
#include "messages.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QWidget>

#include <atomic>

Tdm* dm = nullptr;
int RowCounter = 0;

// ---- settings row ----------------------------------------------------------------------

void SettingsRow::open()
{
    QSqlQuery q = dm->exec(QStringLiteral("SELECT FIRST 1 * FROM KOOPERATIF ORDER BY BLGLKODU"));
    // An empty table leaves an empty record: field then answers null for each column and setField
    // does nothing.
    record_ = q.next() ? q.record() : QSqlRecord();
    open_ = true;
}

QVariant SettingsRow::field(const QString& column) const
{
    const int i = record_.indexOf(column);
    return i < 0 ? QVariant() : record_.value(i);
}

void SettingsRow::setField(const QString& column, const QVariant& value)
{
    if (record_.isEmpty()) return;
    const int i = record_.indexOf(column);
    if (i < 0) throw DbError(("KOOPERATIF has no column " + column).toStdString());
    // The column name comes from the table's own record, never from a person.
    dm->exec(QStringLiteral("UPDATE KOOPERATIF SET %1 = ? WHERE BLGLKODU = ?").arg(record_.fieldName(i)),
             {value, record_.value(QStringLiteral("BLGLKODU"))});
    // The copy in memory changes only after the UPDATE went through, because exec throws on
    // failure; the two therefore stay alike.
    record_.setValue(i, value);
}

// ---- data module -----------------------------------------------------------------------

Tdm::Tdm(QObject* parent) : QObject(parent)
{
    // The first module made becomes the global one; a further one leaves it alone, and the
    // destructor clears the pointer only for the module it names.
    if (!dm) dm = this;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // The clock counts milliseconds from construction and serves only the reconnect waits. The
    // shared pointer keeps the timer alive for as long as the function, or a copy of it, exists.
    now_ = [clock] { return clock->elapsed(); };
}

Tdm::~Tdm()
{
    try {
        close();
    } catch (...) {
    }
    if (dm == this) dm = nullptr;
}

void Tdm::open(const QString& path, bool create)
{
    // Closing commits what is pending on the earlier connection before the new one is opened.
    close();
    QSqlDatabase db = database::openConnection(connectionName_, path, Config::instance().databaseUser(),
                                               Config::instance().databasePassword(), create);
    path_ = path;
    database::upgradeSchema(db, database::programSchema());
    beginTransaction();
    IBkoop = SettingsRow();
    // The lost state is cleared last, after connecting, upgrading and beginning the transaction
    // have all succeeded; a throw on the way leaves it standing, so that reconnectWhenDue goes on
    // trying.
    lost_ = false;
    failedReconnects_ = 0;
}

QString Tdm::connectionLostText()
{
    return QStringLiteral("Veritabanı sunucusuyla bağlantı koptu; işlem yapılamadı ve kaydedilmemiş değişiklikler "
                          "alınmadı. Bağlantı kendiliğinden yeniden kurulacaktır, sonra işlemi tekrar deneyiniz.");
}

void Tdm::throwIfLost(const QString& driverText)
{
    // Returns quietly when the connection still answers, and the caller then throws its own error.
    // The probe runs on a bare query instead of exec, since going through check would lead back
    // here.
    if (lost_) throw DbConnectionLost((connectionLostText() + QStringLiteral(" (") + driverText + QStringLiteral(")")).toStdString());
    QSqlDatabase db = database();
    bool alive = db.isOpen();
    if (alive) {
        // A statement that fails on its own leaves the connection answering; a lost one does not.
        QSqlQuery probe(db);
        alive = probe.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) && probe.next();
    }
    if (alive) return;
    lost_ = true;
    failedReconnects_ = 0;
    // The first attempt to reconnect is due at once; waiting begins only after an attempt fails.
    nextReconnect_ = now_();
    throw DbConnectionLost((connectionLostText() + QStringLiteral(" (") + driverText + QStringLiteral(")")).toStdString());
}

bool Tdm::reconnectWhenDue()
{
    if (!lost_) return true;
    const qint64 now = now_();
    if (now < nextReconnect_ || path_.isEmpty()) return false;
    try {
        const QString path = path_;
        // The driver of the lost connection still holds the dead transaction's handle, so the
        // connection is opened again on a driver of its own.
        if (QSqlDatabase::contains(connectionName_)) {
            QSqlDatabase::database(connectionName_, false).close();
            QSqlDatabase::removeDatabase(connectionName_);
        }
        open(path, false);
    } catch (const std::exception& e) {
        lost_ = true;
        ++failedReconnects_;
        // The wait doubles from one second and stops at ten: 1000, 2000, 4000 and 8000 ms after
        // the first four failures, then 16000 cut to 10000. It counts from the start of the
        // attempt, as now was read before it. Limiting the shift to 4 keeps it from growing with
        // the number of failures.
        nextReconnect_ = now + std::min<qint64>(10000, 1000LL << std::min(failedReconnects_ - 1, 4));
        return false;
    }
    emit reconnected();
    return true;
}

void Tdm::openDefault()
{
    open(Config::instance().databaseFile(), true);
}

void Tdm::close()
{
    if (!QSqlDatabase::contains(connectionName_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen()) {
            if (db.driver()->hasFeature(QSqlDriver::Transactions)) db.commit();
            db.close();
        }
    }
    // The cached settings row belongs to the closed connection, so it is dropped with it.
    IBkoop = SettingsRow();
}

bool Tdm::isOpen() const
{
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase Tdm::database() const
{
    // The false keeps Qt from opening a closed connection by itself, which would bypass the schema
    // upgrade and the transaction that open sets up.
    return QSqlDatabase::database(connectionName_, false);
}

void Tdm::beginTransaction()
{
    QSqlDatabase db = database();
    if (!db.transaction()) throw DbError(db.lastError().text().toStdString());
}

void Tdm::commit()
{
    QSqlDatabase db = database();
    if (lost_) throwIfLost(QString());
    if (!db.commit()) {
        const QString text = db.lastError().text();
        // A dead connection is reported from here as lost; only when it still answers does the
        // next line throw the commit's own error. Either way no new transaction is begun and no
        // scope is marked.
        throwIfLost(text);
        throw DbStatementError(text.toStdString());
    }
    beginTransaction();
    // The commit ended the savepoints along with the transaction. Each open scope gets a new one,
    // so a later rollback undoes only what came after this commit. The signal follows last, when
    // its listeners can already run statements.
    for (CommandScope* s : scopes_) s->mark();
    emit committed();
}

void Tdm::upgradeSchema()
{
    QSqlDatabase db = database();
    if (!db.commit()) throw DbError(db.lastError().text().toStdString());
    std::string error;
    try {
        database::upgradeSchema(db, database::programSchema());
    } catch (const std::exception& e) {
        // The error is held back as text, so that the new transaction and the savepoints are in
        // place before it is thrown at the end.
        error = e.what();
    }
    // The screens go on working in a new transaction, also after a failed upgrade.
    beginTransaction();
    for (CommandScope* s : scopes_) s->mark();
    emit committed();
    if (!error.empty()) throw DbError(error);
}

void Tdm::TranslateToEnglish(QWidget* screen)
{
    captions::translateScreen(screen);
}

bool Tdm::englishCaptions()
{
    // The language is chosen by what the settings row holds in TEL3; without an open connection
    // the captions stay untranslated.
    return isOpen() && captions::isEnglish(IBkoop.text(QStringLiteral("TEL3")));
}

void translateOnShow(QWidget* screen)
{
    if (dm && dm->englishCaptions()) Tdm::TranslateToEnglish(screen);
}

void Tdm::check(bool ok, const QSqlQuery& q)
{
    if (!ok) {
        QString text = q.lastError().databaseText();
        if (text.trimmed().isEmpty()) text = q.lastError().text();
        // A closed connection fails without a text of its own; the person still learns why.
        if (text.trimmed().isEmpty())
            text = q.driver() && q.driver()->isOpen() ? QStringLiteral("Veritabanı işlemi yapılamadı.")
                                                      : QStringLiteral("Veritabanı bağlantısı açık değil.");
        // Throws for a lost connection and returns otherwise, so the statement error below is
        // reached only while the connection still answers.
        if (dm) dm->throwIfLost(text);
        throw DbStatementError(text.toStdString());
    }
}

QSqlQuery Tdm::exec(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(database());
    // Rows can be read only forwards and once, which spares the driver from caching them. The
    // query comes back standing before the first row, so callers call next() first.
    q.setForwardOnly(true);
    check(q.prepare(sql), q);
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
    check(q.exec(), q);
    return q;
}

QVariant Tdm::scalar(const QString& sql, const QVariantList& params)
{
    QSqlQuery q = exec(sql, params);
    // No row and a NULL value both answer a null variant.
    return q.next() ? q.value(0) : QVariant();
}

QSqlQuery Tdm::prepare(const QString& sql)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    check(q.prepare(sql), q);
    return q;
}

void Tdm::execPrepared(QSqlQuery& q)
{
    check(q.exec(), q);
}

qint64 Tdm::nextRowNumber(const QString& table, const QString& column)
{
    return reserveRowNumbers(table, column, 1);
}

namespace {

QString rowNumberSequence(const QString& table, const QString& column)
{
    static const QRegularExpression word(QStringLiteral("^\\w+$"));
    // Table and column names are put into the SQL as text, since identifiers cannot be bound as
    // parameters; this check lets only letters, digits and underscores through.
    if (!word.match(table).hasMatch() || !word.match(column).hasMatch()) throw DbError("bad row-number key");
    return database::rowNumberSequenceName(table.toUpper(), column.toUpper());
}

} // namespace

qint64 Tdm::peekRowNumber(const QString& table, const QString& column)
{
    const QString seq = rowNumberSequence(table, column);
    // A row written with its own number (the SQL console, another program) counts as taken.
    QSqlQuery q = exec(QStringLiteral("SELECT GEN_ID(%1, 0), (SELECT MAX(%2) FROM %3) FROM RDB$DATABASE").arg(seq, column, table));
    if (!q.next()) throw DbError("row number not read");
    // GEN_ID with 0 reads the sequence without moving it, so the answer is a preview: another
    // caller may take that number first. An empty table gives a null maximum, which counts as 0.
    return std::max(q.value(0).toLongLong(), q.value(1).toLongLong()) + 1;
}

qint64 Tdm::reserveRowNumbers(const QString& table, const QString& column, qint64 count)
{
    if (count < 1) count = 1;
    const QString seq = rowNumberSequence(table, column);
    // Sequences stand outside transactions: a number once handed out is never handed out
    // again, whoever asks and whether or not the row was kept. The largest number the table
    // holds comes with the numbers, read on the descending index of the key (no scan).
    //
    // [blockFirst, blockLast] are numbers this call took, in one unbroken run. When the table
    // already holds a row at or past the start of the run (written with a number of its own),
    // the run is lengthened by what is missing past that row, and the numbers below the row
    // are dropped; when another installation took numbers in between, a new run begins.
    qint64 step = count;
    // The caller receives the first number and owns count numbers from there. The -1 cannot equal
    // the position of a sequence standing at 0 or above, so the first round starts a new run.
    qint64 blockFirst = 0, blockLast = -1;
    for (;;) {
        QSqlQuery q = exec(QStringLiteral("SELECT GEN_ID(%1, %2), (SELECT MAX(%3) FROM %4) FROM RDB$DATABASE")
                               .arg(seq)
                               .arg(step)
                               .arg(column, table));
        if (!q.next()) throw DbError("row number not read");
        const qint64 last = q.value(0).toLongLong();
        const qint64 largest = q.value(1).toLongLong();
        // If the sequence stood exactly where this call left it, the new numbers join the run;
        // otherwise someone took numbers in between, and the run starts again at the first of the
        // new ones.
        if (last - step != blockLast) blockFirst = last - step + 1;
        blockLast = last;
        const qint64 first = std::max(blockFirst, largest + 1);
        if (blockLast - first + 1 >= count) return first;
        // Asks only for what is still missing. With count 3, the sequence at 10 and a largest row
        // of 12, the first round takes 11 to 13, of which only 13 is free, so step becomes 13 + 3
        // - 1 - 13 = 2. The second round takes 14 and 15, and 13 is returned for 13 to 15.
        step = first + count - 1 - blockLast;
    }
}

void Tdm::catchUpRowNumbers()
{
    database::catchUpRowNumbers(database(), database::programSchema().rowNumbers);
}

QString Tdm::MakeThumbnail(const QString& fileName)
{
    QImageReader reader(fileName);
    // The picture is read as its pixels are stored; an orientation noted in the file is not
    // applied.
    reader.setAutoTransform(false);
    const QImage source = reader.read();
    if (source.isNull() || source.width() <= 0) return {};
    const int w = 200;
    // The width is fixed at 200 and the height follows the proportions, rounded down: 800 x 600
    // gives 150. A very flat picture, such as 1000 x 4, would come to 0, so the image is made at
    // least one pixel high.
    const int h = source.height() * 200 / source.width();
    QImage thumb(w, std::max(h, 1), QImage::Format_RGB32);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&thumb);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, thumb.width(), thumb.height()), source);
    }
    // Only the extension changes, so the source picture is never written over.
    const QFileInfo info(fileName);
    // Only the last extension is replaced: "a.b.jpg" gives "a.b.bmp". A source that already bears
    // the target name gets no thumbnail, and the empty text says so.
    QString target = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bmp");
    if (info.suffix().isEmpty()) target = fileName + QStringLiteral(".bmp");
    if (QFileInfo(target).absoluteFilePath() == info.absoluteFilePath()) return {};
    if (!thumb.save(target, "BMP")) return {};
    return target;
}

void Tdm::EnterToNextControl(QWidget* screen, int key)
{
    // 13 is the carriage return; any other key is left alone.
    if (key != 13 || !screen) return;
    QWidget* focus = screen->focusWidget();
    QWidget* next = focus ? focus->nextInFocusChain() : nullptr;
    // Walk the focus chain to the next control that takes the keyboard.
    while (next && next != focus) {
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) && next->window() == screen->window()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
        next = next->nextInFocusChain();
    }
}

namespace {
class EnterFilter : public QObject {
public:
    // The screen is the filter's parent, so the filter is deleted with it and its pointer does not
    // outlive the screen.
    EnterFilter(QWidget* screen) : QObject(screen), screen_(screen) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                auto* combo = qobject_cast<QComboBox*>(watched);
                // While the drop-down list is open, Enter must reach it to choose the entry, so
                // the key is passed on.
                if (combo && combo->view() && combo->view()->isVisible()) return false;
                Tdm::EnterToNextControl(screen_, 13);
                // Answering true swallows the key, so that it does not also press the dialog's
                // default button.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* screen_;
};
} // namespace

void Tdm::enableEnterToNext(QWidget* screen)
{
    auto* filter = new EnterFilter(screen);
    // Only fields that exist at this moment get the filter, so call this after the screen has been
    // built.
    const auto widgets = screen->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            w->installEventFilter(filter);
    }
}

// ---- command scope ---------------------------------------------------------------------

CommandScope::CommandScope()
{
    static std::atomic<int> counter{0};
    // Each scope needs a name of its own: setting a savepoint under a name already in use would
    // replace the outer scope's savepoint.
    name_ = QStringLiteral("CMD_%1").arg(++counter);
    // The savepoint is set before the scope is registered. If it fails, the constructor throws, no
    // destructor runs, and no dangling pointer is left in scopes_.
    mark();
    dm->scopes_.push_back(this);
}

void CommandScope::mark()
{
    dm->exec(QStringLiteral("SAVEPOINT ") + name_);
}

void CommandScope::done()
{
    if (finished_) return;
    finished_ = true;
    // A finished scope must leave the list, or the next commit would mark an object that may be
    // gone.
    std::erase(dm->scopes_, this);
    try {
        // ONLY releases this savepoint and leaves those set after it. Nothing is committed here;
        // the work stays pending in the transaction.
        dm->exec(QStringLiteral("RELEASE SAVEPOINT %1 ONLY").arg(name_));
    } catch (const DbError&) {
        // A savepoint already released by an outer rollback needs nothing more.
    }
}

CommandScope::~CommandScope()
{
    // A scope left without done(), usually by an exception, undoes its statements back to the
    // latest mark. Errors are swallowed because a throw from a destructor during unwinding would
    // terminate the program.
    if (finished_ || !dm) return;
    finished_ = true;
    std::erase(dm->scopes_, this);
    try {
        dm->exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name_);
        dm->exec(QStringLiteral("RELEASE SAVEPOINT %1 ONLY").arg(name_));
    } catch (...) {
    }
}

bool runCommand(QWidget* parent, const std::function<void()>& command, Said said)
{
    try {
        // The scope lives inside the try block, so the rollback has already happened when the
        // handler below shows its message; no half-done work stays pending while the person reads
        // it.
        CommandScope scope;
        command();
        scope.done();
        return true;
    } catch (const std::exception& e) {
        msg::error(parent, said == Said::DatabaseText ? QString::fromUtf8(e.what()) : failureText(e));
        return false;
    }
}
