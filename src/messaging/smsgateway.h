#pragma once
#include "smsrequests.h"

#include <QDate>
#include <QString>

// Posting to the SMS gateways over HTTP (libcurl). Synchronous; TLS is always verified; the
// request body and the password are never logged or put into an error text.

// How one request may go out.
struct HttpOptions {
    bool allowPlainHttp = false;  // plain http only where the configuration says so
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 15000;
};

// Why a request did not go out.
enum class PostFailure {
    None,
    NoAddress,       // no gateway address in the configuration
    AddressRefused,  // the address is not https (or plain http where allowed), or has no host
    NoClient,        // the HTTP client could not be started
    NoConnection,    // the server does not answer at its address
    TimedOut,        // the server took longer than the time-out
    Certificate,     // the server's certificate did not verify
    HttpStatus,      // the server answered with a status other than 2xx
    ReplyTooLong,    // the answer was longer than a gateway's answer can be
    Other,           // any other failure of the transfer
};

// The most of a gateway's answer that is read: the gateways answer with a message number or
// a short status text, so anything longer is refused as a bad answer and never held whole.
inline constexpr qsizetype kMaxGatewayReply = 8 * 1024;

// What became of one request.
struct PostResult {
    bool ok = false;      // the gateway answered with HTTP 2xx
    long httpStatus = 0;  // 0 when no answer came
    QString reply;        // the answer's body (at most kMaxGatewayReply bytes), kept for the caller and never interpreted
    PostFailure failure = PostFailure::None;
    QString error;        // why it failed, in Turkish, the HTTP client's own text in parentheses
};

// Posts body as UTF-8 with content type "text/xml; charset=UTF-8".
PostResult PostXmlBody(const QString& url, const QString& body, const HttpOptions& options = {});
// Posts xml as an application/x-www-form-urlencoded body: the whole text, percent-encoded, as
// the one line of the form, so that no character of the message can split or end the field.
PostResult PostXmlForm(const QString& url, const QString& xml, const HttpOptions& options = {});

// True when url may be used: https, or http when allowPlainHttp; a host is required.
bool isAllowedGatewayUrl(const QString& url, bool allowPlainHttp);

// Gateway addresses and options of the installation (configuration file, group "sms").
struct GatewaySettings {
    QString cmfcellBase;    // "sms/gateway1Url", scheme and host of the "Cmfcell" gateway
    QString kaynakSmsBase;  // "sms/gateway2Url", scheme and host of the "Kaynak Sms" gateway
    QString dateFormat = kDefaultSmsDateFormat;  // "sms/dateFormat"
    HttpOptions http;       // "sms/allowPlainHttp" ("true" allows plain http)
    static GatewaySettings fromConfig();
};

inline const QString kCmfcellPath = QStringLiteral("/httppost/requestxml.aspx");
inline const QString kKaynakSmsPath = QStringLiteral("/xmlbulkhttppost.asp");

// Sends the requests of one account and counts what was sent and what failed, so that a
// caller sending many can say how many did not go out.
class SmsSender {
public:
    explicit SmsSender(SmsAccount account, GatewaySettings settings = GatewaySettings::fromConfig());

    const SmsAccount& account() const { return account_; }
    const GatewaySettings& settings() const { return settings_; }

    // MainmsgBody request to the "Cmfcell" gateway.
    PostResult sendMainmsgBody(const QString& text, const QString& number);
    // mainbody request to the "Kaynak Sms" gateway, valid from today to tomorrow.
    PostResult sendMainbody(const QString& text, const QString& number, const QDate& today = QDate::currentDate());

    int sentCount() const { return sent_; }
    int failedCount() const { return failed_; }
    // The answer text of the last request (empty after a failure to connect).
    QString lastReply() const { return lastReply_; }

private:
    PostResult count(PostResult r);
    SmsAccount account_;
    GatewaySettings settings_;
    int sent_ = 0;
    int failed_ = 0;
    QString lastReply_;
};
