#pragma once
#include "database.h"
#include "money.h"

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

class QWidget;
class CommandScope;

// The settings row: the KOOPERATIF row with the lowest BLGLKODU. It is read when opened and
// written column by column into the shared transaction (pending until the next commit).
class SettingsRow {
public:
    void open();
    bool isOpen() const { return open_; }
    bool isEmpty() const { return record_.isEmpty(); }
    QVariant field(const QString& column) const;
    QString text(const QString& column) const { return field(column).toString(); }
    // Writes one column of the settings row; the column must exist in KOOPERATIF.
    void setField(const QString& column, const QVariant& value);

private:
    QSqlRecord record_;
    bool open_ = false;
};

// The data module: the one connection, the one shared transaction, the settings row, the
// sign-in state and the values one screen hands to the next.
class Tdm : public QObject {
    Q_OBJECT
public:
    explicit Tdm(QObject* parent = nullptr);
    // Commits what is pending and closes the connection.
    ~Tdm() override;

    // Opens the database at path (a local file, or "host:/path" on a server), creating a
    // missing local file, brings its schema up to date and starts the shared transaction.
    // Throws DbError.
    void open(const QString& path, bool create = true);
    // The local database file of the configuration.
    void openDefault();
    // Commits and closes.
    void close();
    bool isOpen() const;
    QString databasePath() const { return path_; }

    // True after a statement or commit found the connection gone, until it is opened again.
    bool connectionLost() const { return lost_; }
    // Opens the database again when the connection was lost and the pause since the last try
    // is over (the pause grows from 1 s to 10 s); true when the connection is (back) in place.
    // Emits reconnected() after a successful reopening. Never throws.
    bool reconnectWhenDue();
    // The clock the pauses between attempts run on, in milliseconds (tests set their own).
    void setClock(std::function<qint64()> msNow) { now_ = std::move(msNow); }
    // The text a command ends with when the connection is gone.
    static QString connectionLostText();
    QSqlDatabase database() const;

    // Commit-retaining: the work so far becomes lasting and a new transaction starts at once,
    // which also shows what other installations committed meanwhile. Open command scopes keep
    // their place in the new transaction; statements prepared before must be prepared again
    // and cursors opened before are closed.
    void commit();
    // Commits, brings the database up to the program's schema outside any transaction (as an
    // opening does: what is missing is added, nothing is dropped) and starts the next
    // transaction. Throws DbError; the next transaction is started also after a failure.
    void upgradeSchema();

    // Runs a statement with positional parameters in the shared transaction; throws DbError.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {});
    // The first column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // A prepared statement for repeated use (batches); run it with execPrepared.
    QSqlQuery prepare(const QString& sql);
    static void execPrepared(QSqlQuery& q);
    // Throws DbError with the query's message when ok is false.
    static void check(bool ok, const QSqlQuery& q);

    // The next row number of table.column: largest + 1, 1 for an empty table; never the same
    // number for two installations and never a number given out before (so a deleted row's
    // number is not reused). The column must be declared with "-- ROWNUMBER" in a schema.
    qint64 nextRowNumber(const QString& table, const QString& column);
    // The number nextRowNumber would give now, without taking it (what a new row not yet saved
    // shows: a row dropped unsaved takes no number).
    qint64 peekRowNumber(const QString& table, const QString& column);
    // Reserves count consecutive numbers at once and returns the first. Numbers that meet a
    // row already in the table (written with its own number) are passed over.
    qint64 reserveRowNumbers(const QString& table, const QString& column, qint64 count);
    // Moves every row-number sequence up to the largest number its column holds, after rows
    // were written with numbers of their own (the SQL console does it after every statement).
    void catchUpRowNumbers();

    // Makes a 200-pixel-wide bitmap copy of a JPEG file beside it ("Ali.JPG" -> "Ali.bmp")
    // and returns its name; an empty string when the picture cannot be read or written.
    static QString MakeThumbnail(const QString& fileName);
    // Carriage return (13) moves the focus of screen to the next control in tab order.
    static void EnterToNextControl(QWidget* screen, int key);
    // Installs Enter-to-next on every line edit, combo, spin and date edit of screen.
    static void enableEnterToNext(QWidget* screen);
    // Replaces the Turkish captions of screen by the English caption table (data/captions.h).
    static void TranslateToEnglish(QWidget* screen);
    // True when the settings row's language (TEL3) asks for English captions.
    bool englishCaptions();

    SettingsRow IBkoop;

    // Sign-in state.
    QString UserLogin;
    QString UserDisplayName;
    int UserNo = 0;
    QString MachineRole;
    QString CompanyCode;
    int SignInState = 0;
    int DeviceKind = 0;

    // Hand-over values.
    QString CurrentCardId;
    QString MemberCardId;
    QString PlanEnrollNo;
    qint64 PhotoEnrollNo = 0;
    QString PhotoFolder;
    int ReportKind = 0;
    int ListKind = 0;
    int StatementKind = 0;
    QString StatusFilter;
    QString LateFilter;
    QString RollCallMode;
    int EntryListLayout = 0;
    int AbsentSmsOpen = 0;
    QString SmsCaption;
    QString SmsPhone;
    QString PersonFirstName;
    QString PersonLastName;
    QString OperationTitle;
    Money PayAmount;
    QDateTime PayStartDate;
    QDateTime PayFirstDate;
    QDateTime PayRunningDate;
    int PayMonthStep = 0;
    int PayDayStep = 0;
    QString PayKind;
    QString PayTypeName;
    QString PayCurrency;
    QString PayBankNo;
    QString PayDescription;
    QString PayDate;
    QString PayTypeText;
    QString PayReceiptNo;
    int PayLink = 0;
    int ReceiptCardId = 0;

signals:
    // After every commit: lets long-lived lists re-read what others wrote.
    void committed();
    // The connection was opened again after it was lost (event listeners register again).
    void reconnected();

private:
    friend class CommandScope;
    void beginTransaction();
    // Throws DbConnectionLost when the connection no longer answers, and does nothing else.
    void throwIfLost(const QString& driverText);
    QString connectionName_ = QStringLiteral("kiru");
    QString path_;
    bool lost_ = false;
    int failedReconnects_ = 0;
    qint64 nextReconnect_ = 0;
    std::function<qint64()> now_;
    std::vector<CommandScope*> scopes_;
};

// The one data module of the program.
extern Tdm* dm;
// The English caption switch of a screen's show: translates screen when the settings row asks
// for English captions.
void translateOnShow(QWidget* screen);
// Running row number of the screens that fill scratch tables row by row.
extern int RowCounter;

// A command's own savepoint: a command that fails midway undoes its own changes instead of
// leaving them for the next commit. Call done() when the command succeeded; a scope destroyed
// without done() (an exception passed through) rolls back to where the command started, or
// to its last commit when the command committed midway.
class CommandScope {
public:
    CommandScope();
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
    void done();

private:
    friend class Tdm;
    void mark();
    QString name_;
    bool finished_ = false;
};

// How runCommand says a failure: in the person's terms (failureText), or with the database's
// own text as it came (the SQL console).
enum class Said { InTurkish, DatabaseText };
// Runs a screen command: on an exception its changes are undone and the message is shown
// (database and conversion errors end the command). Returns true when it ran through.
bool runCommand(QWidget* parent, const std::function<void()>& command, Said said = Said::InTurkish);
