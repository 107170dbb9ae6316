/*
 * Posts SMS requests over HTTP with libcurl and turns what comes back into a PostResult. An
 * SmsSender takes the base address of one of two gateways, builds the body from its account and
 * hands both to PostXmlBody or PostXmlForm, which encode the body for post. There the address is
 * checked before libcurl is touched, the transfer blocks until it ends, and transferFailure words
 * a failed one. Sends refused for want of an address also pass through count, which keeps the
 * sender's totals and last reply.
 */
#include "smsgateway.h"

#include "data/config.h"

#include <QByteArray>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// Global set-up has to come before the first easy handle; call_once runs it a single time even
// when several threads send their first SMS together.
void ensureCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer as it comes in, cut off once it is longer than a gateway's answer can be: the
// transfer then ends at once, so a server that keeps sending never fills the memory.
struct Reply {
    QByteArray data;
    bool tooLong = false;
};

// libcurl calls this for each arriving piece. The piece is compared with the room left, which
// cannot go negative because data never grows past the limit: with a limit of 1000, say, and 900
// read, a piece of 100 is taken and one of 101 ends the transfer.
size_t collect(char* data, size_t size, size_t count, void* target)
{
    auto* reply = static_cast<Reply*>(target);
    const size_t n = size * count;
    if (n > size_t(kMaxGatewayReply - reply->data.size())) {
        reply->tooLong = true;
        return 0;  // anything but n ends the transfer with CURLE_WRITE_ERROR
    }
    reply->data.append(data, qsizetype(n));
    return n;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct HeaderDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

PostResult failed(PostFailure failure, const QString& error)
{
    PostResult r;
    r.failure = failure;
    r.error = error;
    return r;
}

// "host:port" of url, as the person set it.
QString serverOf(const QString& url)
{
    const QUrl u(url);
    return u.port() < 0 ? u.host() : QStringLiteral("%1:%2").arg(u.host()).arg(u.port());
}

// Why a transfer that libcurl ended with code failed, in the person's terms; libcurl's own
// text follows in parentheses.
PostResult transferFailure(CURLcode code, const QString& technical, const QString& url, const HttpOptions& options)
{
    const QString detail = QStringLiteral(" (%1)").arg(technical);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return failed(PostFailure::NoConnection,
                      QStringLiteral("SMS sunucusu yanıt vermiyor: %1 adresine bağlanılamadı.").arg(serverOf(url)) + detail);
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return failed(PostFailure::NoConnection,
                      QStringLiteral("SMS sunucusu yanıt vermeden bağlantıyı kapattı (%1).").arg(serverOf(url)) + detail);
    case CURLE_OPERATION_TIMEDOUT:
        // Adding 999 before the division rounds a part of a second up: 1500 ms reads as 2 seconds,
        // and 400 ms as 1 rather than 0.
        return failed(PostFailure::TimedOut, QStringLiteral("SMS sunucusu (%1) %2 saniye içinde yanıt vermedi.")
                                                 .arg(serverOf(url))
                                                 .arg((options.totalTimeoutMs + 999) / 1000) + detail);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CONNECT_ERROR:
        return failed(PostFailure::Certificate,
                      QStringLiteral("SMS sunucusuyla güvenli bağlantı kurulamadı: sunucunun sertifikası doğrulanamadı.") +
                          detail);
    // The text stays empty because post fills it in for this failure.
    case CURLE_FILESIZE_EXCEEDED:
        return failed(PostFailure::ReplyTooLong, QString());
    default:
        return failed(PostFailure::Other, QStringLiteral("SMS gönderilemedi.") + detail);
    }
}

PostResult post(const QString& url, const QByteArray& body, const char* contentType, const HttpOptions& options)
{
    if (!isAllowedGatewayUrl(url, options.allowPlainHttp)) {
        // Both strings go into one arg call, so a "%2" inside the address, as in "%20", is printed
        // as it stands and not taken for the second place.
        return failed(PostFailure::AddressRefused,
                      QStringLiteral("SMS sunucusunun adresi kullanılamaz: \"%1\" (adres %2 ile başlamalı ve bir sunucu adı "
                                     "içermelidir).")
                          .arg(url, options.allowPlainHttp ? QStringLiteral("https:// veya http://") : QStringLiteral("https://")));
    }
    ensureCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return failed(PostFailure::NoClient, QStringLiteral("SMS gönderilemedi: HTTP istemcisi başlatılamadı."));
    PostResult result;
    const QByteArray urlBytes = QUrl(url).toEncoded();
    std::unique_ptr<curl_slist, HeaderDeleter> headers(
        curl_slist_append(nullptr, (QByteArray("Content-Type: ") + contentType).constData()));
    // No "Expect: 100-continue" round trip before the body.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    Reply reply;
    char errorText[CURL_ERROR_SIZE] = {0};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, options.allowPlainHttp ? "http,https" : "https");
    // Redirects are not followed, so the message does not travel on to another address; a 3xx
    // answer ends as an HttpStatus failure below.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(options.totalTimeoutMs));
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl keeps only this pointer, so body has to live until curl_easy_perform returns. The
    // explicit size on the next line spares it from looking for a terminating zero.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    // An announced length beyond what is read is refused before the body comes.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxGatewayReply));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        const QString technical = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
        // A stop by collect arrives as a write error; recoding it makes an overlong announced
        // length and an overlong actual reply end in the same ReplyTooLong failure.
        result = transferFailure(reply.tooLong ? CURLE_FILESIZE_EXCEEDED : code, technical, url, options);
    } else if (status < 200 || status >= 300) {
        result.failure = PostFailure::HttpStatus;
        result.error = QStringLiteral("SMS sunucusu mesajı kabul etmedi (HTTP yanıt kodu %1).").arg(status);
    } else {
        result.ok = true;
    }
    if (result.failure == PostFailure::ReplyTooLong)
        result.error = QStringLiteral("SMS sunucusunun yanıtı geçersiz: yanıt %1 KB'tan uzun; mesaj gönderilmemiş sayıldı.")
                           .arg(kMaxGatewayReply / 1024);
    // Set after the branches because transferFailure replaces the whole result. A failed transfer
    // thus still carries the status, 0 when no response came, and whatever part of the reply was
    // read.
    result.httpStatus = status;
    result.reply = QString::fromUtf8(reply.data);
    return result;
}

// A new installation has no gateway address: say which one and where it is set.
QString noAddress(const QString& kind, const QString& key)
{
    return QStringLiteral("\"%1\" SMS sunucusunun adresi ayarlanmamış: %2 dosyasının [sms] bölümüne %3= satırıyla "
                          "sunucunun adresi yazılmalıdır.")
        .arg(kind, Config::filePath(), key);
}

QString joinUrl(const QString& base, const QString& path)
{
    // Outer blanks and trailing slashes go first, so "host/sms//" becomes "host/sms"; the path is
    // appended as it is and has to bring its own slash.
    QString b = base.trimmed();
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    return b + path;
}

} // namespace

bool isAllowedGatewayUrl(const QString& url, bool allowPlainHttp)
{
    // Strict parsing marks a malformed address invalid where the tolerant default would try to
    // repair it; the host test also refuses a scheme without a server name.
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty()) return false;
    const QString scheme = u.scheme().toLower();
    return scheme == QLatin1String("https") || (allowPlainHttp && scheme == QLatin1String("http"));
}

PostResult PostXmlBody(const QString& url, const QString& body, const HttpOptions& options)
{
    return post(url, body.toUtf8(), "text/xml; charset=UTF-8", options);
}

PostResult PostXmlForm(const QString& url, const QString& xml, const HttpOptions& options)
{
    // Percent-encoding every reserved character keeps "&", "=" and "+" of the text from
    // becoming field separators or blanks in the gateway's form parser.
    return post(url, xml.toUtf8().toPercentEncoding(), "application/x-www-form-urlencoded", options);
}

GatewaySettings GatewaySettings::fromConfig()
{
    const Config& c = Config::instance();
    GatewaySettings s;
    s.cmfcellBase = c.get(QStringLiteral("sms/gateway1Url")).toString();
    s.kaynakSmsBase = c.get(QStringLiteral("sms/gateway2Url")).toString();
    const QString format = c.get(QStringLiteral("sms/dateFormat")).toString();
    if (!format.trimmed().isEmpty()) s.dateFormat = format;
    const QVariant plain = c.get(QStringLiteral("sms/allowPlainHttp"));
    // Plain HTTP needs the word "true", in any letter case; an empty value or "1" leaves it off.
    s.http.allowPlainHttp = plain.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return s;
}

SmsSender::SmsSender(SmsAccount account, GatewaySettings settings)
    : account_(std::move(account)), settings_(std::move(settings))
{
}

// Returns the result it was given, so that it can wrap a send in the return statement. lastReply_
// is overwritten on failure too and becomes empty when nothing was posted.
PostResult SmsSender::count(PostResult r)
{
    if (r.ok)
        ++sent_;
    else
        ++failed_;
    lastReply_ = r.reply;
    return r;
}

PostResult SmsSender::sendMainmsgBody(const QString& text, const QString& number)
{
    // Tested here because joinUrl would turn an empty base into the bare path, and the person
    // would not be told which setting is missing.
    if (settings_.cmfcellBase.trimmed().isEmpty()) {
        return count(failed(PostFailure::NoAddress, noAddress(smskind::Cmfcell, QStringLiteral("gateway1Url"))));
    }
    return count(PostXmlBody(joinUrl(settings_.cmfcellBase, kCmfcellPath), BuildMainmsgBody(account_, text, number),
                             settings_.http));
}

PostResult SmsSender::sendMainbody(const QString& text, const QString& number, const QDate& today)
{
    if (settings_.kaynakSmsBase.trimmed().isEmpty()) {
        return count(failed(PostFailure::NoAddress, noAddress(smskind::KaynakSms, QStringLiteral("gateway2Url"))));
    }
    // Unlike the other gateway's request, this one goes out form-encoded and is built with a date
    // and its format.
    return count(PostXmlForm(joinUrl(settings_.kaynakSmsBase, kKaynakSmsPath),
                             BuildMainbody(account_, text, number, today, settings_.dateFormat), settings_.http));
}
