// Bulk SMS benchmark: N persons (2,000 unless told) with a mobile number put on the SMS list
// and every ticked row built and posted, one request after another, to the loopback gateway
// fake; then the N request bodies built beside a plain loop that concatenates the same fixed
// texts, and the ratio. Run by hand: bench_bulksms [--persons N]; --smoke runs it small.
#include "programargs.h"
#include "data/config.h"
#include "data/tdm.h"
#include "data/turkishlocale.h"
#include "fakegateway.h"
#include "messaging/smsbatch.h"
#include "messaging/smslist.h"
#include "messaging/smsrequests.h"
#include "testdatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

// Writes cards into a temporary database, lets smslist turn them into the SMS list, and sends the
// ticked rows through SmsSender to a gateway fake created in the same process. The gateway address
// has to be in the configuration before anything is sent, and dm has to point at the open Tdm
// before the first statement. The messages collected for sending are used again afterwards to time
// the building of request bodies without any network. The exit code is 1 if a message failed or if
// filling and sending took ten seconds or more.
int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Posts one SMS per person from the SMS list to a loopback gateway fake, then times\n"
                                    "building the request bodies beside a plain concatenation of the same texts."));
    args.size(QStringLiteral("persons"), QStringLiteral("Persons on the SMS list"), 2000, 20);
    args.parse(argc, argv);
    const int persons = int(args.size(QStringLiteral("persons")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTurkishLocale();
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    Config::instance().set("paths/dataRoot", dir.path());
    FakeGateway fake;
    Config::instance().set("sms/gateway1Url", fake.baseUrl());
    Config::instance().set("sms/allowPlainHttp", "true");
    const QString path = dir.path() + "/bench.gdb";
    testing_support::makeFreshDatabase(path);
    Tdm tdm;
    // dm is a global pointer that here refers to a local object, so it is cleared again before
    // main returns and the object goes away.
    dm = &tdm;
    tdm.open(path, false);
    QSqlQuery card = dm->prepare(QStringLiteral(
        "INSERT INTO KART (SIRA, CARIKODU, ADI, SOYADI, CEPTEL, ISLEM) VALUES (?, ?, ?, ?, ?, 'NORMAL')"));
    for (int i = 1; i <= persons; ++i) {
        // The number is "53" followed by i padded to eight digits, so person 42 gets 5300000042:
        // ten digits, and different for each person.
        const QVariantList v = {i, i, QStringLiteral("AYŞE %1").arg(i), QStringLiteral("ÇELİK"), QStringLiteral("53%1").arg(i, 8, 10, QLatin1Char('0'))};
        for (int k = 0; k < v.size(); ++k) card.bindValue(k, v[k]);
        Tdm::execPrepared(card);
    }
    card = QSqlQuery();
    dm->commit();

    SmsAccount account{1, QStringLiteral("demo"), QStringLiteral("gizli"), QStringLiteral("BAYI"), smskind::Cmfcell};
    // The ampersand and the angle brackets have a meaning in XML, and several letters lie outside
    // ASCII, so the body builder is timed on text that needs care. The plain loop copies the text
    // as it stands, which is one reason the two printed sizes can differ.
    const QString text = QStringLiteral("Yarın okul tatildir. Bilginize & iyi günler <Müdürlük>");
    QElapsedTimer t;
    // The clock starts before the list is filled, so the time per message also carries a share of
    // the filling, the commit and the reading back.
    t.start();
    smslist::fillFromCards();
    dm->commit();
    std::vector<SmsMessage> messages;
    for (const smslist::Row& r : smslist::readRows())
        if (r.ticked) messages.push_back({r.phone, text});
    SmsSender sender(account);
    // The callback ignores both arguments and only lets pending Qt events be handled each time the
    // batch calls it.
    const SmsBatchOutcome out = sendSmsBatch(sender, messages, [](size_t, bool) { QCoreApplication::processEvents(); });
    const double sendMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("list of %d persons filled and %d requests posted (%d sent, %d failed, gateway got %zu): %.0f ms (%.2f ms each)\n",
                persons, int(messages.size()), out.sent, out.failed, fake.requestCount(), sendMs, sendMs / std::max<size_t>(1, messages.size()));

    // Building the bodies alone, beside the same fixed texts concatenated plainly.
    t.restart();
    qsizetype built = 0;
    // Summing the sizes gives each body a use, and the total is printed beside that of the plain
    // loop.
    for (const SmsMessage& m : messages) built += BuildMainmsgBody(account, text, m.number).size();
    const double buildNs = double(t.nsecsElapsed());
    t.restart();
    qsizetype plain = 0;
    for (const SmsMessage& m : messages) {
        const QString s = QStringLiteral("<MainmsgBody><UserName>") + account.user + QLatin1Char('-') + account.client
                          + QStringLiteral("</UserName><PassWord>") + account.password
                          + QStringLiteral("</PassWord><Action>1</Action><Messages><Message><Mesgbody>") + text
                          + QStringLiteral("</Mesgbody><Number>") + m.number
                          + QStringLiteral("</Number></Message></Messages><Originator></Originator><SDate></SDate></MainmsgBody>");
        plain += s.size();
    }
    const double plainNs = double(t.nsecsElapsed());
    std::printf("building %d bodies: %.2f ms; plain concatenation of the same texts: %.2f ms; ratio %.1f (sizes %lld / %lld)\n",
                int(messages.size()), buildNs / 1e6, plainNs / 1e6, plainNs > 0 ? buildNs / plainNs : 0.0, (long long)built,
                (long long)plain);
    dm = nullptr;
    return out.failed == 0 && sendMs < 10000.0 ? 0 : 1;
}
