#pragma once
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

#include <memory>

// A real SMTP server on loopback for the mail tests: Debian's aiosmtpd, started by the test,
// (tools/smtpfake.py) with STARTTLS offered and required (or, for the refusal tests, a server that offers no
// STARTTLS and would take AUTH in the clear). Every AUTH and every mail it gets is written as
// one JSON line: {"event": "auth", "tls": …, "ok": …} and {"event": "mail", "rcpt": […],
// "subject": …, "body": …, "attachments": [{"name": …, "jpeg": …}]}.
class SmtpFake {
public:
    ~SmtpFake();
    // Makes a self-signed certificate for 127.0.0.1 and localhost in folder (name.crt,
    // name.key); only whoever names the file trusts it.
    static bool makeCertificate(const QString& folder, const QString& name, QString* cert, QString* key);
    // False when python3-aiosmtpd is missing or the server does not come up.
    bool start(const QString& folder, const QString& cert, const QString& key, bool startTls, const QString& user,
               const QString& password);
    int port() const { return port_; }
    QList<QJsonObject> events(const QString& kind) const;

private:
    std::unique_ptr<QProcess> process_;
    QString log_;
    int port_ = 0;
};
