#include "smtpmail.h"

#include "data/config.h"

#include <QLocale>
#include <QUuid>

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

void ensureCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct Upload {
    const QByteArray* data;
    qsizetype pos = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* target)
{
    auto* u = static_cast<Upload*>(target);
    const qsizetype left = u->data->size() - u->pos;
    const qsizetype n = std::min<qsizetype>(left, qsizetype(size * count));
    if (n <= 0) return 0;
    std::copy_n(u->data->constData() + u->pos, n, buffer);
    u->pos += n;
    return size_t(n);
}

bool isAscii(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// A display name and address: "Name" <a@b> (or encoded words for a name outside ASCII).
QByteArray mailbox(const MailAddress& a)
{
    const QByteArray address = '<' + a.address.trimmed().toUtf8() + '>';
    if (a.name.trimmed().isEmpty()) return address;
    QByteArray name;
    if (isAscii(a.name)) {
        QString quoted = a.name;
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        name = '"' + quoted.toLatin1() + '"';
    } else {
        name = encodedWord(a.name);
    }
    return name + ' ' + address;
}

// Base64 in lines of 76 characters.
QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
    return out;
}

bool isSafeAddress(const QString& address)
{
    const QString a = address.trimmed();
    return !a.isEmpty() && isSafeHeaderText(address) && !a.contains(QLatin1Char('<')) && !a.contains(QLatin1Char('>')) &&
           !a.contains(QLatin1Char(' ')) && a.contains(QLatin1Char('@'));
}

// Why a send that libcurl ended with code failed, in the person's terms; libcurl's own text
// follows in parentheses.
QString failureText(CURLcode code, long reply, const QString& technical, const QString& server)
{
    QString why;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        why = QStringLiteral("E-posta sunucusu yanıt vermiyor: %1 adresine bağlanılamadı.").arg(server);
        break;
    case CURLE_SEND_ERROR:
        // A refused MAIL FROM or RCPT TO ends here as well, with the server's reply code.
        if (reply >= 400) {
            why = QStringLiteral("E-posta sunucusu gönderen veya alıcı adresini kabul etmedi (yanıt kodu %1).").arg(reply);
            break;
        }
        [[fallthrough]];
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
        why = QStringLiteral("E-posta sunucusu (%1) yanıt vermeden bağlantıyı kapattı.").arg(server);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        why = QStringLiteral("E-posta sunucusu (%1) zamanında yanıt vermedi.").arg(server);
        break;
    case CURLE_USE_SSL_FAILED:
        why = QStringLiteral("E-posta sunucusu (%1) güvenli bağlantı (STARTTLS) sunmuyor; parola gönderilmedi.").arg(server);
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CONNECT_ERROR:
        why = QStringLiteral("E-posta sunucusunun (%1) güvenlik sertifikası doğrulanamadı; parola gönderilmedi.").arg(server);
        break;
    case CURLE_LOGIN_DENIED:
        why = QStringLiteral("E-posta sunucusu kullanıcı adını veya parolayı kabul etmedi.");
        break;
    default:
        why = QStringLiteral("E-posta gönderilemedi.");
        break;
    }
    return why + QStringLiteral(" (%1)").arg(technical);
}

} // namespace

SmtpSettings SmtpSettings::fromConfig()
{
    const Config& c = Config::instance();
    SmtpSettings s;
    s.host = c.get(QStringLiteral("mail/smtpHost")).toString().trimmed();
    s.port = c.get(QStringLiteral("mail/smtpPort"), 587).toInt();
    if (s.port <= 0 || s.port > 65535) s.port = 587;
    s.caFile = c.get(QStringLiteral("mail/caFile")).toString().trimmed();
    return s;
}

bool isSafeHeaderText(const QString& text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

bool isMailAddress(const QString& address)
{
    return isSafeAddress(address);
}

QByteArray encodedWord(const QString& text)
{
    if (isAscii(text)) return text.toLatin1();
    // Words of at most 45 bytes of UTF-8 (60 of base64), never splitting a character.
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray ch = text.mid(i, len).toUtf8();
        if (chunk.size() + ch.size() > 45) {
            words << chunk;
            chunk.clear();
        }
        chunk += ch;
        i += len;
    }
    if (!chunk.isEmpty()) words << chunk;
    QByteArray out;
    for (const QByteArray& w : words) {
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?UTF-8?B?" + w.toBase64() + "?=";
    }
    return out;
}

QByteArray buildMime(const MailMessage& m, const QDateTime& date, QString* error)
{
    auto refuse = [&](const QString& why) {
        if (error) *error = why;
        return QByteArray();
    };
    // What is refused is said by name: a line break in a name is not a bad address.
    const auto oneLine = [](QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); };
    if (!isSafeHeaderText(m.from.name)) return refuse(QStringLiteral("Gönderen adı satır sonu içeriyor."));
    if (m.from.address.trimmed().isEmpty()) return refuse(QStringLiteral("Gönderen e-posta adresi boş."));
    if (!isSafeAddress(m.from.address))
        return refuse(QStringLiteral("Gönderen e-posta adresi geçersiz: \"%1\".").arg(oneLine(m.from.address)));
    QList<QByteArray> to;
    for (const MailAddress& a : m.to) {
        if (a.address.trimmed().isEmpty()) continue;
        if (!isSafeHeaderText(a.name)) return refuse(QStringLiteral("Alıcı adı satır sonu içeriyor."));
        if (!isSafeAddress(a.address))
            return refuse(QStringLiteral("Alıcı e-posta adresi geçersiz: \"%1\".").arg(oneLine(a.address)));
        to << mailbox(a);
    }
    if (to.isEmpty()) return refuse(QStringLiteral("Alıcı e-posta adresi yok."));
    if (!isSafeHeaderText(m.subject)) return refuse(QStringLiteral("Konu satır sonu içeriyor."));
    for (const MailAttachment& a : m.attachments)
        if (!isSafeHeaderText(a.fileName) || a.fileName.contains(QLatin1Char('"')))
            return refuse(QStringLiteral("Ek dosya adı geçersiz: \"%1\".").arg(oneLine(a.fileName)));

    const QByteArray boundary = "kiru-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QByteArray out;
    out += "Date: " + QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000\r\n";
    out += "From: " + mailbox(m.from) + "\r\n";
    out += "To: ";
    for (int i = 0; i < to.size(); ++i) out += (i ? ",\r\n " : "") + to[i];
    out += "\r\n";
    out += "Subject: " + encodedWord(m.subject) + "\r\n";
    const QString domain = m.from.address.section(QLatin1Char('@'), 1);
    out += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain.toUtf8() + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += base64Lines(m.body.toUtf8());
    for (const MailAttachment& a : m.attachments) {
        const QByteArray name = encodedWord(a.fileName);
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + a.contentType + "; name=\"" + name + "\"\r\n";
        out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += base64Lines(a.data);
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

MailResult sendMail(const SmtpSettings& settings, const QString& user, const QString& password, const MailMessage& message)
{
    MailResult result;
    const QString host = settings.host.trimmed();
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char(' ')) || !isSafeHeaderText(host)) {
        result.error = QStringLiteral("E-posta sunucusu ayarlanmamış: %1 dosyasının [mail] bölümüne smtpHost= satırıyla "
                                      "sunucunun adresi yazılmalıdır.")
                           .arg(Config::filePath());
        return result;
    }
    QString error;
    const QByteArray mime = buildMime(message, QDateTime::currentDateTimeUtc(), &error);
    if (mime.isEmpty()) {
        result.error = error;
        return result;
    }
    ensureCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("E-posta gönderilemedi: e-posta istemcisi başlatılamadı.");
        return result;
    }
    std::unique_ptr<curl_slist, ListDeleter> rcpt;
    for (const MailAddress& a : message.to) {
        if (a.address.trimmed().isEmpty()) continue;
        rcpt.reset(curl_slist_append(rcpt.release(), ('<' + a.address.trimmed().toUtf8() + '>').constData()));
    }
    const QByteArray url = "smtp://" + host.toUtf8() + ':' + QByteArray::number(settings.port);
    const QByteArray from = '<' + message.from.address.trimmed().toUtf8() + '>';
    const QByteArray userBytes = user.toUtf8();
    QByteArray passwordBytes = password.toUtf8();
    const QByteArray caFile = settings.caFile.toLocal8Bit();
    Upload upload{&mime};
    char errorText[CURL_ERROR_SIZE] = {0};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS or nothing: the password never goes over a plain connection.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(settings.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(settings.totalTimeoutMs));
    if (!userBytes.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, userBytes.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, passwordBytes.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(mime.size()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(c);
    passwordBytes.fill('\0');
    if (code != CURLE_OK) {
        long reply = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
        result.error = failureText(code, reply, QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code)),
                                   QStringLiteral("%1:%2").arg(host).arg(settings.port));
        return result;
    }
    result.ok = true;
    return result;
}
