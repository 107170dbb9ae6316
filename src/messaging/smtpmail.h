#pragma once
// Sending one e-mail over SMTP (libcurl): STARTTLS is required before the password is sent,
// the server's certificate and name are verified, connect and total time-outs apply. The
// message is built here as MIME: UTF-8 body, RFC 2047 subject and display names, attachments
// in base64. The password is used only for the send and never logged or put into an error.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct SmtpSettings {
    QString host;           // "mail/smtpHost"
    int port = 587;         // "mail/smtpPort"
    QString caFile;         // "mail/caFile": certificates to trust instead of the system's
    int connectTimeoutMs = 10000;
    int totalTimeoutMs = 120000;
    static SmtpSettings fromConfig();
};

struct MailAddress {
    QString name;
    QString address;
};

struct MailAttachment {
    QString fileName;
    QByteArray data;
    QByteArray contentType = "image/jpeg";
};

struct MailMessage {
    MailAddress from;
    QList<MailAddress> to;
    QString subject;
    QString body;
    QList<MailAttachment> attachments;
};

struct MailResult {
    bool ok = false;
    QString error;          // why it did not go out
};

// True when the text holds no CR or LF (so it cannot add a header line or an SMTP command).
bool isSafeHeaderText(const QString& text);
// True for an address that may go into a header and an SMTP command: one "@", no blank, no
// angle bracket, no line break.
bool isMailAddress(const QString& address);
// "=?UTF-8?B?…?=" words for text outside printable ASCII; the text itself otherwise.
QByteArray encodedWord(const QString& text);
// The whole message as sent after DATA (CRLF line ends). Refuses (empty result and *error)
// an address or name with CR or LF, an empty sender or no recipient.
QByteArray buildMime(const MailMessage& message, const QDateTime& date, QString* error);

// Sends the message: AUTH with user and password after STARTTLS. Recipients with an empty
// address are left out.
MailResult sendMail(const SmtpSettings& settings, const QString& user, const QString& password, const MailMessage& message);
