/*
 * Drives the HTTP side of SMS sending against FakeGateway, a server inside the test that records
 * the requests it gets and answers as told. The first tests call PostXmlBody and PostXmlForm
 * directly and compare the PostResult with what the server saw; the SmsSender tests at the end go
 * through settings and an account to the same two request formats. A test sets the server's answer
 * before it posts and looks at the recorded requests afterwards. The TLS test is the exception: it
 * talks to an openssl process instead of the fake.
 */
#include "fakegateway.h"

#include "messaging/smsgateway.h"

#include "data/config.h"

#include "testdatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Options for a server on this machine. Plain HTTP has to be allowed, because the address
// FakeGateway gives is an http one; with the flag off nothing reaches it. A test that provokes a
// timeout passes a smaller totalMs, one that must not run into it a larger one.
HttpOptions loopback(int totalMs = 3000)
{
    HttpOptions o;
    o.allowPlainHttp = true;
    o.connectTimeoutMs = 1000;
    o.totalTimeoutMs = totalMs;
    return o;
}

SmsAccount demoAccount(const QString& kind)
{
    SmsAccount a;
    a.sira = 1;
    a.user = "demo";
    a.password = "gizli";
    a.client = "BAYI";
    a.kind = kind;
    return a;
}

// What an ordinary form parser makes of a body: the name=value pairs split at "&".
QList<std::pair<QString, QString>> formFields(const QByteArray& body)
{
    QList<std::pair<QString, QString>> out;
    for (const QByteArray& part : body.split('&')) {
        // Only the first "=" separates name from value: "a=b=c" gives name "a" and value "b=c". A
        // part without "=" is all name, with an empty value.
        const qsizetype eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        // "+" has to become a space before the percent codes are decoded. "a%2Bb+c" turns into
        // "a%2Bb c" and then "a+b c"; the other way round the encoded plus would end as a space
        // too.
        auto decode = [](QByteArray b) { return QString::fromUtf8(QByteArray::fromPercentEncoding(b.replace('+', ' '))); };
        out.append({decode(name), decode(value)});
    }
    return out;
}

} // namespace

TEST(SmsGateway, XmlBodyGoesOutAsUtf8TextXml)
{
    FakeGateway fake;
    fake.setReplyBody("ID:12345");
    const QString body = QStringLiteral("<MainmsgBody><Mesgbody>Çığ ş</Mesgbody></MainmsgBody>");
    const PostResult r = PostXmlBody(fake.baseUrl() + "/httppost/requestxml.aspx", body, loopback());
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(r.reply, "ID:12345");
    // This has to be an ASSERT: front() on an empty list is undefined, so the test must stop here
    // if no request came.
    ASSERT_EQ(fake.requestCount(), 1u);
    const auto req = fake.requests().front();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/httppost/requestxml.aspx");
    EXPECT_EQ(req.headers.value("content-type"), "text/xml; charset=UTF-8");
    // The sample text has ğ, ı and ş, which Latin-1 does not contain, so a conversion to anything
    // but UTF-8 shows up in the bytes.
    EXPECT_EQ(req.body, body.toUtf8());
}

TEST(SmsGateway, FormBodyCarriesTheWholeXmlAsOneField)
{
    FakeGateway fake;
    // "&", "=", "+" and "%" in the text must not split the field or change its letters.
    const QString xml = QStringLiteral("<mainbody><msg><![CDATA[a&b=c+d%20e é]]></msg></mainbody>");
    const PostResult r = PostXmlForm(fake.baseUrl() + "/xmlbulkhttppost.asp", xml, loopback());
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(fake.requestCount(), 1u);
    const auto req = fake.requests().front();
    EXPECT_EQ(req.path, "/xmlbulkhttppost.asp");
    EXPECT_EQ(req.headers.value("content-type"), "application/x-www-form-urlencoded");
    const auto fields = formFields(req.body);
    ASSERT_EQ(fields.size(), 1);
    // The XML travels as the name of the field and the value stays empty. An unescaped "=" would
    // cut the name short, and an unescaped "&" would give more than one field.
    EXPECT_EQ(fields[0].first, xml);
    EXPECT_TRUE(fields[0].second.isEmpty());
}

// Three ways to fail, told apart by failure and httpStatus: the server answers with an error
// (500), it takes the request but does not answer, or nobody listens. In the last two no HTTP
// answer exists, so httpStatus stays 0. Each block has its own server, gone before the next block
// begins.
TEST(SmsGateway, FailuresAreReportedNotSwallowed)
{
    {
        FakeGateway fake;
        fake.setAnswer(FakeGateway::Answer::ServerError);
        fake.setReplyBody("HATA 30");
        const PostResult r = PostXmlBody(fake.baseUrl() + "/x", "<a/>", loopback());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.httpStatus, 500);
        EXPECT_EQ(r.reply, "HATA 30");  // the gateway's error text is kept for the caller
        EXPECT_EQ(r.failure, PostFailure::HttpStatus);
        EXPECT_EQ(r.error, QStringLiteral("SMS sunucusu mesajı kabul etmedi (HTTP yanıt kodu 500)."));
    }
    {
        FakeGateway fake;
        fake.setAnswer(FakeGateway::Answer::Hang);
        QElapsedTimer t;
        t.start();
        // 400 ms is the whole time allowed, yet the message expected below says 1 second: the time
        // is shown in whole seconds and must not come out as 0.
        const PostResult r = PostXmlForm(fake.baseUrl() + "/x", "<a/>", loopback(400));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.httpStatus, 0);
        EXPECT_LT(t.elapsed(), 3000);
        // Exactly one request, so a post that timed out is not repeated. The server may already
        // have taken the message, and a second try could text the recipient twice.
        EXPECT_EQ(fake.requestCount(), 1u);
        EXPECT_EQ(r.failure, PostFailure::TimedOut);
        // Only the beginning is compared, up to the opening bracket; the detail that follows it is
        // left open.
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("SMS sunucusu (127.0.0.1:%1) 1 saniye içinde yanıt vermedi. (").arg(fake.port())))
            << r.error.toStdString();
    }
    {
        const PostResult r =
            PostXmlBody(QStringLiteral("http://127.0.0.1:%1/x").arg(FakeGateway::refusingPort()), "<a/>", loopback());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.httpStatus, 0);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(r.failure, PostFailure::NoConnection);
    }
}

namespace {
// Resident memory of this process in bytes.
qint64 residentBytes()
{
    // The numbers in statm count pages, and the second one is the resident size, hence index 1 and
    // the page size as factor: 2560 pages of 4096 bytes are 10485760 bytes. If the file cannot be
    // opened the result is 0.
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}
} // namespace

TEST(SmsGateway, AnAnswerLongerThanAFewKilobytesIsRefusedWithoutReadingIt)
{
    // 64 MiB offered, with and without a length announced first: a gateway's answer is a message
    // number or a short status, so the request fails as a bad answer after a few kilobytes and
    // neither the memory nor the bytes taken grow with what the server offers.
    constexpr qint64 offered = 64LL * 1024 * 1024;
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "Content-Length announced" : "no length, sent until closed");
        FakeGateway fake;
        fake.setAnswer(FakeGateway::Answer::Stream);
        fake.setStream(offered, announced);
        // Read after the fake server is set up, so that its own memory does not count towards the
        // growth measured below.
        const qint64 before = residentBytes();
        QElapsedTimer t;
        t.start();
        // The time limit is 10 s but the call must be back within 5 s, so that a failure can only
        // come from the length of the answer and not from the timeout.
        const PostResult r = PostXmlBody(fake.baseUrl() + "/httppost/requestxml.aspx", "<a/>", loopback(10000));
        EXPECT_LT(t.elapsed(), 5000);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failure, PostFailure::ReplyTooLong);
        EXPECT_EQ(r.error, QStringLiteral("SMS sunucusunun yanıtı geçersiz: yanıt 8 KB'tan uzun; mesaj gönderilmemiş sayıldı."));
        EXPECT_LE(r.reply.size(), kMaxGatewayReply);
        // 16 MiB is a quarter of what is offered. The bound is loose because the server runs on
        // this machine and socket buffers and the allocator add to both figures; reading
        // everything would still exceed it.
        EXPECT_LT(residentBytes() - before, 16LL * 1024 * 1024);
        // Let the server see the connection closed, then count what it got rid of.
        QThread::msleep(100);
        EXPECT_LT(fake.streamedBytes(), 16LL * 1024 * 1024) << fake.streamedBytes();
    }
    // An answer of exactly the most that is read still counts.
    FakeGateway fake;
    // The limit itself is allowed: kMaxGatewayReply bytes are a good answer, and ReplyTooLong
    // begins with one byte more.
    fake.setReplyBody(QByteArray(kMaxGatewayReply, 'x'));
    const PostResult r = PostXmlBody(fake.baseUrl() + "/x", "<a/>", loopback());
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.reply.size(), kMaxGatewayReply);
}

TEST(SmsGateway, PlainHttpIsRefusedUnlessAllowed)
{
    FakeGateway fake;
    HttpOptions strict = loopback();
    strict.allowPlainHttp = false;
    const PostResult r = PostXmlBody(fake.baseUrl() + "/x", "<a/>", strict);
    EXPECT_FALSE(r.ok);
    // The refusal comes before anything is sent; a request that arrived would already have carried
    // the account's password in the clear.
    EXPECT_EQ(fake.requestCount(), 0u);

    // The scheme decides. https passes even with plainAllowed false, and the flag adds http and
    // nothing else: ftp, file and an address without a scheme stay refused with it set.
    struct Case {
        const char* url;
        bool plainAllowed;
        bool allowed;
    } cases[] = {
        {"https://sms.example.com", false, true},
        {"http://sms.example.com", false, false},
        {"http://sms.example.com", true, true},
        {"ftp://sms.example.com", true, false},
        {"file:///etc/passwd", true, false},
        {"sms.example.com", true, false},
        {"", true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isAllowedGatewayUrl(c.url, c.plainAllowed), c.allowed) << c.url;
}

TEST(SmsGateway, TlsCertificateIsVerified)
{
    // A TLS server on loopback with a self-signed certificate: the request must not go
    // through, since no trusted authority signed it.
    if (QStandardPaths::findExecutable("openssl").isEmpty()) GTEST_SKIP() << "openssl not installed";
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
    QProcess make;
    make.setStandardOutputFile(QProcess::nullDevice());
    make.setStandardErrorFile(QProcess::nullDevice());
    make.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "1",
                           "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    ASSERT_TRUE(make.waitForFinished(30000));
    ASSERT_EQ(make.exitCode(), 0);
    const int port = FakeGateway::refusingPort();
    QProcess server;
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start("openssl", {"s_server", "-quiet", "-accept", QString::number(port), "-cert", cert, "-key", key, "-www"});
    ASSERT_TRUE(server.waitForStarted());
    QElapsedTimer t;
    t.start();
    bool listening = false;
    // waitForStarted only says that the process runs, not that its port is open. Without this wait
    // the request could fail as a refused connection and never get as far as the certificate. The
    // port is tried every 50 ms, for 5 s at most.
    while (!listening && t.elapsed() < 5000) {
        listening = FakeGateway::accepts(port);
        if (!listening) QThread::msleep(50);
    }
    ASSERT_TRUE(listening);
    const PostResult r = PostXmlBody(QStringLiteral("https://127.0.0.1:%1/x").arg(port), "<a/>", loopback(3000));
    server.kill();
    server.waitForFinished();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.httpStatus, 0);
    // ok is false for any failed connection; the word "certificate" in the error shows that the
    // check of the certificate was what stopped it.
    EXPECT_TRUE(r.error.contains("certificate", Qt::CaseInsensitive)) << r.error.toStdString();
}

class SmsSenderTest : public testing_support::TempEnvironment {};

TEST_F(SmsSenderTest, SettingsComeFromTheConfiguration)
{
    Config& c = Config::instance();
    c.set("sms/gateway1Url", "https://one.example.com/");
    c.set("sms/gateway2Url", "https://two.example.com");
    c.set("sms/dateFormat", "yyyy-MM-dd");
    c.set("sms/allowPlainHttp", "true");
    const GatewaySettings s = GatewaySettings::fromConfig();
    EXPECT_EQ(s.cmfcellBase, "https://one.example.com/");
    EXPECT_EQ(s.kaynakSmsBase, "https://two.example.com");
    EXPECT_EQ(s.dateFormat, "yyyy-MM-dd");
    EXPECT_TRUE(s.http.allowPlainHttp);
    // The test sets no timeouts, so 5000 and 15000 ms are what fromConfig gives by itself.
    EXPECT_EQ(s.http.connectTimeoutMs, 5000);
    EXPECT_EQ(s.http.totalTimeoutMs, 15000);

    c.set("sms/allowPlainHttp", "");
    c.set("sms/dateFormat", "");
    const GatewaySettings d = GatewaySettings::fromConfig();
    EXPECT_FALSE(d.http.allowPlainHttp);
    EXPECT_EQ(d.dateFormat, "dd.MM.yyyy");
}

TEST_F(SmsSenderTest, SendsEachKindToItsPathAndCountsFailures)
{
    FakeGateway fake;
    GatewaySettings s;
    // One address ends in a slash and the other does not. Both must lead to a path with a single
    // slash, as compared below.
    s.cmfcellBase = fake.baseUrl() + "/";
    s.kaynakSmsBase = fake.baseUrl();
    s.http = loopback();
    // The account has the same kind for both sends, so it is the method called that picks the path
    // and the format, not the kind.
    SmsSender sender(demoAccount(smskind::Cmfcell), s);

    EXPECT_TRUE(sender.sendMainmsgBody(QStringLiteral("Çay"), "5321234567").ok);
    EXPECT_TRUE(sender.sendMainbody(QStringLiteral("Çay"), "05321234567", QDate(2026, 12, 31)).ok);
    fake.setAnswer(FakeGateway::Answer::ServerError);
    EXPECT_FALSE(sender.sendMainmsgBody("x", "1").ok);
    EXPECT_EQ(sender.sentCount(), 2);
    EXPECT_EQ(sender.failedCount(), 1);

    const auto reqs = fake.requests();
    // The failed send reached the server as well: two sent and one failed make three requests.
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].path, "/httppost/requestxml.aspx");
    EXPECT_EQ(QString::fromUtf8(reqs[0].body), BuildMainmsgBody(demoAccount(smskind::Cmfcell), QStringLiteral("Çay"), "5321234567"));
    EXPECT_EQ(reqs[1].path, "/xmlbulkhttppost.asp");
    // The whole body is decoded here, not one field of it, so the comparison also shows that no
    // "=" follows the XML.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(reqs[1].body)),
              BuildMainbody(demoAccount(smskind::Cmfcell), QStringLiteral("Çay"), "05321234567", QDate(2026, 12, 31),
                            "dd.MM.yyyy"));

    // No address configured: nothing goes out, and it counts as a failure.
    SmsSender unset(demoAccount(smskind::Cmfcell), GatewaySettings{});
    EXPECT_FALSE(unset.sendMainmsgBody("x", "1").ok);
    EXPECT_EQ(unset.failedCount(), 1);
    EXPECT_EQ(fake.requestCount(), 3u);
}
