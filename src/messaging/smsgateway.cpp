#include "smsgateway.h"

#include "data/config.h"

#include <QByteArray>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

void ensureCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t collect(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct HeaderDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

PostResult post(const QString& url, const QByteArray& body, const char* contentType, const HttpOptions& options)
{
    PostResult result;
    if (!isAllowedGatewayUrl(url, options.allowPlainHttp)) {
        result.error = QStringLiteral("gateway address refused (https required): ") + url;
        return result;
    }
    ensureCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("HTTP client could not be started");
        return result;
    }
    const QByteArray urlBytes = QUrl(url).toEncoded();
    std::unique_ptr<curl_slist, HeaderDeleter> headers(
        curl_slist_append(nullptr, (QByteArray("Content-Type: ") + contentType).constData()));
    // No "Expect: 100-continue" round trip before the body.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    QByteArray reply;
    char errorText[CURL_ERROR_SIZE] = {0};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, options.allowPlainHttp ? "http,https" : "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(options.totalTimeoutMs));
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.httpStatus = status;
    result.reply = QString::fromUtf8(reply);
    if (code != CURLE_OK) {
        result.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
        result.ok = false;
        return result;
    }
    result.ok = status >= 200 && status < 300;
    if (!result.ok) result.error = QStringLiteral("gateway answered HTTP %1").arg(status);
    return result;
}

QString joinUrl(const QString& base, const QString& path)
{
    QString b = base.trimmed();
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    return b + path;
}

} // namespace

bool isAllowedGatewayUrl(const QString& url, bool allowPlainHttp)
{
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
    s.http.allowPlainHttp = plain.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return s;
}

SmsSender::SmsSender(SmsAccount account, GatewaySettings settings)
    : account_(std::move(account)), settings_(std::move(settings))
{
}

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
    if (settings_.cmfcellBase.trimmed().isEmpty()) {
        PostResult r;
        r.error = QStringLiteral("no address set for the Cmfcell gateway (sms/gateway1Url)");
        return count(r);
    }
    return count(PostXmlBody(joinUrl(settings_.cmfcellBase, kCmfcellPath), BuildMainmsgBody(account_, text, number),
                             settings_.http));
}

PostResult SmsSender::sendMainbody(const QString& text, const QString& number, const QDate& today)
{
    if (settings_.kaynakSmsBase.trimmed().isEmpty()) {
        PostResult r;
        r.error = QStringLiteral("no address set for the Kaynak Sms gateway (sms/gateway2Url)");
        return count(r);
    }
    return count(PostXmlForm(joinUrl(settings_.kaynakSmsBase, kKaynakSmsPath),
                             BuildMainbody(account_, text, number, today, settings_.dateFormat), settings_.http));
}
