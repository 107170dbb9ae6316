/*
 * Runs the SMTP server script as a child process and reads back what it logged. start() launches
 * it and waits for the line on its standard output that names the port; events() then reads the
 * log file, and the destructor ends the process. The log lies in the folder given to start(), so
 * that folder has to exist as long as events are wanted.
 */
#include "smtpfake.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

// The server script lives with the tools (the demos start it too).
const char* kServer = KIRU_SMTP_FAKE;

// The system's Python is preferred because Debian's aiosmtpd package is installed for that one;
// another python3 earlier on PATH might not find it.
QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

} // namespace

SmtpFake::~SmtpFake()
{
    if (!process_) return;
    // Closing its input gives the server 3 seconds to end by itself; after that it is killed.
    process_->closeWriteChannel();
    if (!process_->waitForFinished(3000)) {
        process_->kill();
        process_->waitForFinished(2000);
    }
}

bool SmtpFake::makeCertificate(const QString& folder, const QString& name, QString* cert, QString* key)
{
    *cert = QDir(folder).filePath(name + QStringLiteral(".crt"));
    *key = QDir(folder).filePath(name + QStringLiteral(".key"));
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), *key,
             QStringLiteral("-out"), *cert, QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=localhost"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    return p.waitForFinished(30000) && p.exitCode() == 0 && QFile::exists(*cert);
}

bool SmtpFake::start(const QString& folder, const QString& cert, const QString& key, bool startTls, const QString& user,
                     const QString& password)
{
    const QString script = QString::fromLocal8Bit(kServer);
    log_ = QDir(folder).filePath(startTls ? QStringLiteral("smtp-tls.jsonl") : QStringLiteral("smtp-plain.jsonl"));
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args = {script, QStringLiteral("--log"), log_, QStringLiteral("--user"), user, QStringLiteral("--password"), password};
    if (startTls) args << QStringLiteral("--cert") << cert << QStringLiteral("--key") << key;
    else args << QStringLiteral("--plain");
    process_->start(python(), args);
    if (!process_->waitForStarted(10000)) return false;
    QByteArray out;
    // The line can arrive in pieces, so reading goes on until the newline. The 20 s apply to each
    // wait, which also fails when the process ends early; its error output then tells why.
    while (!out.contains('\n')) {
        if (!process_->waitForReadyRead(20000)) {
            qWarning("smtp fake: %s", process_->readAllStandardError().constData());
            return false;
        }
        out += process_->readAllStandardOutput();
    }
    const QList<QByteArray> parts = out.trimmed().split(' ');
    // "PORT 2525" gives 2525. Any other line gives 0, which start() reports as failure.
    port_ = parts.size() == 2 && parts[0] == "PORT" ? parts[1].toInt() : 0;
    return port_ > 0;
}

QList<QJsonObject> SmtpFake::events(const QString& kind) const
{
    QList<QJsonObject> out;
    QFile f(log_);
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        // A line that is not complete JSON gives an empty object, whose event matches no kind
        // asked for, so it is passed over.
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.value(QStringLiteral("event")).toString() == kind) out << o;
    }
    return out;
}
