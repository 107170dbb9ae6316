/*
 * Gives each test a private folder, configuration and message log, and, where needed, a database
 * that is cheap to make. Building the schema is slow work done once: makeFreshDatabase() keeps a
 * finished template in the system's temporary folder and copies it for each test. TempDatabase
 * builds on TempEnvironment, so set-up runs folder, configuration, database file, then data
 * module, and tear-down goes the opposite way. The handlers installed for message boxes write to
 * the one log that messages() returns, which is where tests read what was shown and set the
 * answers.
 */
#include "testdatabase.h"

#include "data/config.h"
#include "data/database.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <ibase.h>

namespace testing_support {

MessageLog& messages()
{
    // One log for the whole process, because the handlers below capture nothing and must reach it
    // through messages().
    static MessageLog log;
    return log;
}

bool MessageLog::contains(const QString& part) const
{
    for (const QString& t : texts)
        if (t.contains(part)) return true;
    return false;
}

void TempEnvironment::SetUp()
{
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    // Set before the first use of Config here, so that a configuration folder looked up from the
    // environment lies inside the temporary one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_->path() + QStringLiteral("/config")));
    Config& c = Config::instance();
    c.reset();
    c.set(QStringLiteral("paths/dataRoot"), dir_->path() + QStringLiteral("/ZavKIRU"));
    // Tests talk to simulated terminals unless a test links a network reader itself.
    c.set(QStringLiteral("terminals/simulated"), true);
    QDir().mkpath(dir_->path() + QStringLiteral("/ZavKIRU"));
    messages().clear();
    msg::setHandler([](msg::Kind kind, const QString& text) {
        messages().texts << text;
        messages().kinds.push_back(kind);
        return messages().answer;
    });
    // A prompt is logged as a Question so that texts and kinds stay the same length. With no
    // answer left in textAnswers it returns nullopt, not an empty string.
    msg::setTextHandler([](const QString& label, bool) -> std::optional<QString> {
        messages().texts << label;
        messages().kinds.push_back(msg::Kind::Question);
        if (messages().textAnswers.isEmpty()) return std::nullopt;
        return messages().textAnswers.takeFirst();
    });
}

void TempEnvironment::TearDown()
{
    msg::setHandler({});
    msg::setTextHandler({});
    dir_.reset();
}

// The timer can only fire while open() runs an event loop, as a modal dialog does. Rejecting the
// dialog ends that loop and lets open() return. If several dialogs appear in turn, the folder of
// the last one is returned.
QString fileDialogFolder(const std::function<void()>& open)
{
    QString folder;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                folder = d->directory().absolutePath();
                d->reject();
            }
    });
    poll.start();
    open();
    return folder;
}

void makeFreshDatabase(const QString& path)
{
    // The template is made once per schema and shared by every test program: the file name
    // carries a hash of the schema and the character set, so a changed schema gets a new
    // template.
    static QString templatePath;
    if (templatePath.isEmpty()) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const auto& [area, text] : database::schemaSources()) hash.addData((area + text).toUtf8());
        hash.addData(database::characterSetClause().toUtf8());
        const QString dir = QDir::tempPath() + QStringLiteral("/kiru-test-templates");
        QDir().mkpath(dir);
        templatePath = dir + QStringLiteral("/") + QString::fromLatin1(hash.result().toHex().left(16)) + QStringLiteral(".gdb");
        if (!QFileInfo::exists(templatePath)) {
            // Built under a name of its own and renamed into place, so that test programs
            // running side by side never see half a template.
            const QString building = templatePath + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128);
            database::createDatabaseFile(building, QStringLiteral("SYSDBA"), QString());
            {
                // The handle must be gone before removeDatabase(), since Qt warns about a
                // connection still in use; the inner block ends its life in time.
                QSqlDatabase db = database::openConnection(QStringLiteral("template"), building, QStringLiteral("SYSDBA"),
                                                           QString(), false);
                database::upgradeSchema(db, database::programSchema());
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("template"));
            // QFile::rename() does not overwrite, so it fails when another program has put the
            // same template in place first. That one is then used and this copy is deleted.
            if (!QFile::rename(building, templatePath)) QFile::remove(building);
        }
    }
    // QFile::copy() refuses an existing target, so an old file has to go first.
    QFile::remove(path);
    if (!QFile::copy(templatePath, path)) throw DbError("could not copy the template database");
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

void makeBinaryCollatedDatabase(const QString& path)
{
    QFile::remove(path);
    database::prepareEmbeddedEngine();
    const QByteArray create = "CREATE DATABASE '" + path.toUtf8() + "' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1254";
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    isc_tr_handle tr = 0;
    // CREATE DATABASE takes a zero handle and fills it with an attachment to the new file. Length
    // 0 means the statement ends at its null character, and 3 is the SQL dialect.
    if (isc_dsql_execute_immediate(status, &handle, &tr, 0, create.constData(), 3, nullptr))
        throw DbError("could not create the binary-collated database");
    isc_detach_database(status, &handle);
    const QString name = QStringLiteral("binarycollated");
    {
        QSqlDatabase db = database::openConnection(name, path, QStringLiteral("SYSDBA"), QString(), false);
        for (const QString& statement : database::programSchema().statements) {
            // Each statement is committed on its own, so that later ones can build on tables that
            // already exist.
            db.transaction();
            QSqlQuery q(db);
            if (!q.exec(statement)) throw DbError(("schema statement failed: " + statement).toStdString());
            q.finish();
            db.commit();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

void TempDatabase::SetUp()
{
    TempEnvironment::SetUp();
    dbPath_ = root() + QStringLiteral("/ZavKIRU/TEMBARO.GDB");
    Config::instance().set(QStringLiteral("database/file"), dbPath_);
    makeFreshDatabase(dbPath_);
    tdm_ = std::make_unique<Tdm>();
    dm = tdm_.get();
    tdm_->open(dbPath_, false);
}

void TempDatabase::TearDown()
{
    // Closed here because the file lies in the temporary folder, which TempEnvironment::TearDown()
    // deletes. Passing false fetches the connection without opening it again.
    if (QSqlDatabase::contains(QStringLiteral("other"))) {
        QSqlDatabase::database(QStringLiteral("other"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
    tdm_.reset();
    dm = nullptr;
    TempEnvironment::TearDown();
}

QSqlDatabase TempDatabase::otherConnection()
{
    return database::openConnection(QStringLiteral("other"), dbPath_, QStringLiteral("SYSDBA"), QString(), false);
}

} // namespace testing_support
