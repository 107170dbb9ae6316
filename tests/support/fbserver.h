#pragma once
// A Firebird server of the test's own: Debian's firebird server binary started as a process of
// its own on a free loopback port, with its own configuration, security database, lock and
// data folders in a temporary directory. Never the machine's system service, never a fixed
// port; stopped (and its folder removed) when the object goes, also when the test fails.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class Tdm;

namespace testing_support {

class FirebirdServer {
public:
    FirebirdServer() = default;
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // Starts the server; false (with error()) when the server program is missing or does not
    // come up within a few seconds. The same object can be started again after stop() on the
    // same port and folders (a server that was stopped and comes back).
    bool start();
    // Stops the server: SIGTERM, and SIGKILL when it does not end soon.
    void stop();
    bool running() const;

    quint16 port() const { return port_; }
    QString user() const { return QStringLiteral("SYSDBA"); }
    QString password() const { return password_; }
    // The folder the server keeps the test's databases in.
    QString dataFolder() const;
    // "localhost/<port>:<data folder>/<name>", as a client names a database on this server.
    QString databasePath(const QString& name) const;
    // As a server installation is set up: the configuration's database account becomes the
    // server's, the database name is made on the server, and a data module is opened on it
    // (and becomes dm). Throws DbError.
    std::unique_ptr<Tdm> openProgramDatabase(const QString& name) const;
    QString error() const { return error_; }

private:
    bool prepare();
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> process_;
    quint16 port_ = 0;
    QString password_;
    QString error_;
};

} // namespace testing_support
