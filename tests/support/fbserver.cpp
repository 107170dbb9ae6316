/*
 * Builds a private Firebird installation in a temporary folder and runs the server binary on it as
 * a child process. The first start() calls prepare(), which lays out the folders, picks port and
 * password, writes the configuration and has isql create the security database; only then is the
 * server launched and polled until it accepts a connection. Folder, port and password stay in the
 * object after stop(), so a later start() finds the same databases at the same address. Failures
 * leave their text in error_ and return false, except in openProgramDatabase(), which throws.
 */
#include "fbserver.h"

#include "data/config.h"
#include "data/database.h"
#include "data/tdm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUuid>

namespace testing_support {

namespace {

// The server's own files (messages, character sets, plugins) as Debian installs them.
QString firebirdHome()
{
    // A folder counts only if it holds firebird.msg; the first match wins, and an empty string
    // means none was found.
    const QStringList candidates = {QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0"), QStringLiteral("/usr/lib/aarch64-linux-gnu/firebird/3.0"),
                                    QStringLiteral("/usr/lib/firebird/3.0")};
    for (const QString& c : candidates)
        if (QFileInfo::exists(c + QStringLiteral("/firebird.msg"))) return c;
    return QString();
}

// Listening on port 0 lets the system choose a free port. The probe is closed again so that the
// server can bind that number; 0 reports failure.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

} // namespace

FirebirdServer::~FirebirdServer()
{
    // Runs before the members are destroyed, so the process has been ended when dir_ removes the
    // folder it works in.
    stop();
}

QString FirebirdServer::dataFolder() const
{
    return dir_ ? dir_->path() + QStringLiteral("/data") : QString();
}

QString FirebirdServer::databasePath(const QString& name) const
{
    // Folder and name go in through one arg() call, so a percent sign in the folder is not taken
    // for a placeholder. With port 40001 and folder /tmp/t/data, "a.fdb" gives
    // "localhost/40001:/tmp/t/data/a.fdb".
    return QStringLiteral("localhost/%1:%2/%3").arg(port_).arg(dataFolder(), name);
}

std::unique_ptr<Tdm> FirebirdServer::openProgramDatabase(const QString& name) const
{
    Config& c = Config::instance();
    c.set(QStringLiteral("database/user"), user());
    // The configuration takes the password encrypted, while createDatabaseFile() below is given
    // the plain one.
    c.set(QStringLiteral("database/password"), c.encryptSecret(password()));
    const QString path = databasePath(name);
    database::createDatabaseFile(path, user(), password());
    auto module = std::make_unique<Tdm>();
    // Set before open(), so code that open() runs can already reach the module through dm. The
    // pointer does not own it; the caller does, through the returned unique_ptr.
    dm = module.get();
    module->open(path, false);
    return module;
}

bool FirebirdServer::prepare()
{
    const QString home = firebirdHome();
    if (home.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/sbin/firebird"))) {
        error_ = QStringLiteral("the Firebird server (Debian's firebird3.0-server) is not installed");
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    const QString root = dir_->path() + QStringLiteral("/root");
    QDir().mkpath(root);
    QDir().mkpath(dir_->path() + QStringLiteral("/data"));
    QDir().mkpath(dir_->path() + QStringLiteral("/lock"));
    for (const char* part : {"firebird.msg", "plugins", "lib", "UDF"})
        QFile::link(home + QLatin1Char('/') + QLatin1String(part), root + QLatin1Char('/') + QLatin1String(part));
    // The character sets are copied: the server does not take them through a linked folder
    // (WIN1254 is then "not installed").
    QDir().mkpath(root + QStringLiteral("/intl"));
    for (const char* part : {"libfbintl.so", "fbintl.conf"})
        QFile::copy(home + QStringLiteral("/intl/") + QLatin1String(part), root + QStringLiteral("/intl/") + QLatin1String(part));
    port_ = freeLoopbackPort();
    if (!port_) {
        error_ = QStringLiteral("no free loopback port");
        return false;
    }
    // Id128 gives hexadecimal digits without braces or dashes, so the password can stand between
    // quotes in the SQL script below without escaping.
    password_ = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString security = root + QStringLiteral("/security3.fdb");
    // The port also goes into IpcName, which keeps servers running side by side on different ports
    // apart there too.
    const QByteArray conf = QStringLiteral("RemoteServicePort = %1\n"
                                           "RemoteBindAddress = 127.0.0.1\n"
                                           "ServerMode = Super\n"
                                           "IpcName = kiru_test_%1\n"
                                           "SecurityDatabase = %2\n"
                                           "GuardianOption = 0\n")
                                .arg(port_)
                                .arg(security)
                                .toUtf8();
    if (!writeFile(root + QStringLiteral("/firebird.conf"), conf) ||
        !writeFile(root + QStringLiteral("/databases.conf"), QStringLiteral("security.db = %1\n").arg(security).toUtf8()) ||
        !writeFile(root + QStringLiteral("/plugins.conf"),
                   "Plugin = UDR {\n\tModule = $(dir_plugins)/udr_engine\n\tConfig = UDR_config\n}\n"
                   "Config = UDR_config {\n\tpath = $(dir_plugins)/udr\n}\n")) {
        error_ = QStringLiteral("the server's configuration could not be written");
        return false;
    }
    // A fresh security database with the one account the tests use, made embedded (the user
    // manager creates its tables with the first user).
    QProcess isql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With FIREBIRD set to the new root, isql reads the configuration just written and not the
    // machine's own.
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), dir_->path() + QStringLiteral("/lock"));
    isql.setProcessEnvironment(env);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    if (!isql.waitForStarted(5000)) {
        error_ = QStringLiteral("isql-fb (firebird3.0-utils) could not be started");
        return false;
    }
    isql.write(QStringLiteral("create database '%1';\ncreate user SYSDBA password '%2' using plugin Srp;\ncommit;\nexit;\n")
                   .arg(security, password_)
                   .toUtf8());
    // End of input, so isql cannot go on waiting for more statements.
    isql.closeWriteChannel();
    isql.waitForFinished(30000);
    // Success is judged by the file being there, not by the exit code; what isql printed goes into
    // the error text.
    if (!QFileInfo::exists(security)) {
        error_ = QStringLiteral("the security database was not made: ") + QString::fromLocal8Bit(isql.readAll());
        return false;
    }
    return true;
}

// Calling it on a running server changes nothing and returns true.
bool FirebirdServer::start()
{
    if (running()) return true;
    if (!dir_ && !prepare()) return false;
    process_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), dir_->path() + QStringLiteral("/root"));
    env.insert(QStringLiteral("FIREBIRD_LOCK"), dir_->path() + QStringLiteral("/lock"));
    process_->setProcessEnvironment(env);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // Output goes to a file, so nobody has to drain a pipe while the server runs. Each start
    // begins the log anew.
    process_->setStandardOutputFile(dir_->path() + QStringLiteral("/server.log"));
    process_->start(QStringLiteral("/usr/sbin/firebird"), {});
    if (!process_->waitForStarted(5000)) {
        error_ = QStringLiteral("the server did not start");
        return false;
    }
    // Up to 100 tries, each waiting at most 100 ms for the connection and then 50 ms, so about 15
    // seconds at the longest. A refused connection fails at once, which brings it nearer to 5. A
    // server process that has already ended stops the wait early.
    for (int i = 0; i < 100; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port_);
        if (s.waitForConnected(100)) return true;
        if (process_->state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    error_ = QStringLiteral("the server did not listen on port %1").arg(port_);
    // Clears process_, so the next start() begins with a new process.
    stop();
    return false;
}

void FirebirdServer::stop()
{
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(5000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    // Only the process goes; the folder, port and password are kept for another start().
    process_.reset();
}

bool FirebirdServer::running() const
{
    return process_ && process_->state() == QProcess::Running;
}

} // namespace testing_support
