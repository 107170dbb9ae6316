#include "testdatabase.h"

#include "data/config.h"
#include "data/database.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace testing_support {

MessageLog& messages()
{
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
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_->path() + QStringLiteral("/config")));
    Config& c = Config::instance();
    c.reset();
    c.set(QStringLiteral("paths/dataRoot"), dir_->path() + QStringLiteral("/ZavKIRU"));
    QDir().mkpath(dir_->path() + QStringLiteral("/ZavKIRU"));
    messages().clear();
    msg::setHandler([](msg::Kind kind, const QString& text) {
        messages().texts << text;
        messages().kinds.push_back(kind);
        return messages().answer;
    });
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

void makeFreshDatabase(const QString& path)
{
    static QString templatePath;
    if (templatePath.isEmpty()) {
        static QTemporaryDir templateDir;
        templatePath = templateDir.path() + QStringLiteral("/template.gdb");
        database::createDatabaseFile(templatePath, QStringLiteral("SYSDBA"), QString());
        {
            QSqlDatabase db = database::openConnection(QStringLiteral("template"), templatePath, QStringLiteral("SYSDBA"),
                                                       QString(), false);
            database::upgradeSchema(db, database::programSchema());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("template"));
    }
    QFile::remove(path);
    if (!QFile::copy(templatePath, path)) throw DbError("could not copy the template database");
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
