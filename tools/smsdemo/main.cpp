// The SMS and e-mail screens on a temporary database with a few students and a loopback
// gateway that answers every request.
//   smsdemo                 the bulk SMS screen
//   smsdemo --shots <dir>   works the single, bulk and absent-student SMS screens and the bulk
//                           e-mail screen once and saves a picture of each into <dir>
//   smsdemo --help          this text
#include "data/config.h"
#include "programargs.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "messaging/smsaccount.h"
#include "messaging/tfrmgelsms.h"
#include "messaging/tfrmmailsend.h"
#include "messaging/tfrmteksms.h"
#include "messaging/tfrmtoplusms.h"
#include "timekeeping/timekeepingscreens.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>

#include <atomic>

#include <cstdio>

namespace {


// A gateway on loopback that answers "OK" to every request.
class Gateway : public QTcpServer {
public:
    Gateway()
    {
        // No port is named, so the system picks a free one and serverPort() tells which.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied until it yields null.
            while (QTcpSocket* s = nextPendingConnection()) {
                // The socket is sender and context at once, so the handler goes away together with
                // it.
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    const QByteArray got = s->readAll();
                    // The blank line that ends the HTTP headers triggers the answer; what the
                    // request says plays no part.
                    if (!got.contains("\r\n\r\n")) return;
                    // Content-Length counts the two bytes of "OK". disconnectFromHost() lets the
                    // written bytes go out before it closes.
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nOK");
                    s->disconnectFromHost();
                });
            }
        });
    }
};

// The gateway runs in a thread of its own: the screens post synchronously.
class GatewayThread : public QThread {
public:
    // Hides QThread::start() and returns once run() has published the port, so the caller can
    // build the gateway's URL straight away.
    quint16 start()
    {
        QThread::start();
        while (port_ == 0) QThread::msleep(5);
        return port_;
    }
    ~GatewayThread() override
    {
        // quit() ends the exec() in run(), and wait() holds the destructor until the thread is
        // done. Destroying a QThread that still runs aborts the program.
        quit();
        wait();
    }

protected:
    void run() override
    {
        // Built here and not as a member, so that the server belongs to this thread and exec()
        // below delivers its signals even while the main thread blocks in a post.
        Gateway g;
        port_ = g.serverPort();
        exec();
    }

private:
    // Written by the gateway thread and polled by start(), hence atomic. 0 means the server is not
    // listening yet.
    std::atomic<quint16> port_{0};
};

// Needs dm to point at an open database. An exception from a statement passes through to main(),
// which ends the run.
void sampleData()
{
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, EMAIL, TIPI, GECLG, GELME) VALUES (1, ?, 'idare@okul.test', 'Okul', 15, 'True')",
             {QStringLiteral("VELMORA KOLEJİ")});
    dm->CompanyCode = QStringLiteral("1");
    // The rows differ on purpose: ECE has no mail address, DENİZ has no phone, and ECE and CAN
    // have no entry today. Against the start of 08:30 stored below, 08:40 and 08:55 are after it
    // and 08:20 is before it.
    const struct {
        const char* first;
        const char* last;
        const char* phone;
        const char* parent;
        const char* mail;
        const char* entry;
    } cards[] = {{"AYŞE", "YILMAZ", "5301112233", "FATMA YILMAZ", "ayse@okul.test", "08:40"},
                 {"ALİ", "KAYA", "5302223344", "HASAN KAYA", "ali@okul.test", "08:55"},
                 {"ECE", "TAŞ", "5303334455", "MEHMET TAŞ", "", ""},
                 {"CAN", "ÖZ", "5304445566", "ZEYNEP ÖZ", "can@okul.test", ""},
                 {"DENİZ", "ÇELİK", "", "", "deniz@okul.test", "08:20"}};
    const QDate today = QDate::currentDate();
    int no = 0;
    for (const auto& c : cards) {
        const qint64 sira = dm->nextRowNumber("KART", "SIRA");
        // A braced list is evaluated from left to right, so ++no takes effect before 100 + no: the
        // first card gets 1 and 101, the fifth 5 and 105. The one phone number fills both CEPTEL
        // and VELICEPTEL.
        dm->exec("INSERT INTO KART (SIRA, CARIKODU, PARMAKIZINO, ADI, SOYADI, CEPTEL, VELICEPTEL, VELIADSOYAD, EMAIL, GIRISSAATI,"
                 " ISLEM, KURUM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '08:30', 'NORMAL', 'ORTAOKUL')",
                 {sira, ++no, 100 + no, QString::fromUtf8(c.first), QString::fromUtf8(c.last), QString::fromUtf8(c.phone),
                  QString::fromUtf8(c.phone), QString::fromUtf8(c.parent), QString::fromUtf8(c.mail)});
        // An empty time writes no ISLEM row, which leaves the student without a pass today.
        // PERSIRA ties the row to the card's SIRA.
        if (*c.entry)
            dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, ISLEMTIPI, TARIH, SAAT, GIRISSAATI) VALUES (?, ?, ?, ?, ?, ?)",
                     {dm->nextRowNumber("ISLEM", "SIRAKOD"), sira, QStringLiteral("Giriş"), today, QTime::fromString(c.entry, "HH:mm"),
                      QTime::fromString(c.entry, "HH:mm")});
    }
    SmsAccount a{1, QStringLiteral("demo"), QStringLiteral("gizli"), QStringLiteral("BAYI"), smskind::Cmfcell};
    saveSmsAccount(a, true);
    dm->commit();
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("The SMS and e-mail screens on a temporary database with a few students and a loopback\n"
                                    "gateway that answers every request (the bulk SMS screen)."));
    args.option(QStringLiteral("shots"), QStringLiteral("DIR"),
                QStringLiteral("Work the single, bulk and absent-student SMS screens and the bulk e-mail screen once\n"
                               "and save a picture of each into DIR."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    const QString shotDir = args.value(QStringLiteral("shots"));

    // Declared before the gateway and the database, so it is destroyed after them and the folder
    // is removed once the database object is gone.
    QTemporaryDir dir;
    // Set ahead of the Config calls below, so that a configuration folder looked up through this
    // variable lies in the temporary directory and not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    Config::instance().set("paths/dataRoot", dir.path() + "/ZavKIRU");
    GatewayThread gateway;
    // start() has to come first, as the port is not known before. Both gateway settings get the
    // same URL, so a message sent through either stays on this machine.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(gateway.start());
    Config::instance().set("sms/gateway1Url", base);
    Config::instance().set("sms/gateway2Url", base);
    Config::instance().set("sms/allowPlainHttp", "true");
    QDir().mkpath(dir.path() + "/ZavKIRU");
    Tdm data;
    // sampleData() and the code below reach the database through this global pointer, so data has
    // to outlive the screens.
    dm = &data;
    try {
        data.open(dir.path() + "/ZavKIRU/TEMBARO.GDB");
        sampleData();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // The absent-student screen opens the roll call's lists by name.
    timekeeping::registerScreens();
    if (shotDir.isEmpty()) {
        Tfrmtoplusms screen;
        screen.exec();
        return 0;
    }
    QDir().mkpath(shotDir);
    // Printing the text and answering true at once keeps a message box from halting the unattended
    // run. It is installed after the interactive branch, which keeps its real boxes.
    msg::setHandler([](msg::Kind, const QString& text) {
        std::printf("[kutu] %s\n", qPrintable(text));
        return true;
    });
    int n = 0;
    // Pending layout and paint events run first, so the picture shows the finished screen. The
    // two-digit counter keeps the files in order: 01-teksms.png, 02-toplusms-before.png and so on.
    auto shoot = [&](QWidget& w, const QString& name) {
        app.processEvents();
        w.grab().save(QStringLiteral("%1/%2-%3.png").arg(shotDir).arg(++n, 2, 10, QLatin1Char('0')).arg(name));
    };
    {
        // The recipient is put into dm before the screen is built. The number added further down
        // belongs to the second sample student, so the message has two recipients.
        dm->SmsCaption = QStringLiteral("Personele Sms Gönder");
        dm->SmsPhone = QStringLiteral("5301112233");
        dm->PersonFirstName = QStringLiteral("AYŞE");
        dm->PersonLastName = QStringLiteral("YILMAZ");
        Tfrmteksms screen;
        screen.show();
        screen.phoneEdit()->setText(QStringLiteral("5302223344"));
        screen.addNumber();
        screen.textBox()->setPlainText(QStringLiteral("Veli toplantısı Cuma 17:00'de."));
        screen.send();
        shoot(screen, "teksms");
    }
    {
        Tfrmtoplusms screen;
        screen.show();
        screen.textBox()->setPlainText(QStringLiteral("Yarın okul tatildir."));
        // The pictures before and after send() show what sending changes on the screen.
        shoot(screen, "toplusms-before");
        screen.send();
        shoot(screen, "toplusms-after");
    }
    {
        Tfrmgelsms screen;
        screen.show();
        shoot(screen, "gelsms");
    }
    {
        Tfrmmailsend screen;
        screen.show();
        screen.subjectField()->setText(QStringLiteral("Duyuru"));
        screen.textEditor()->setPlainText(QStringLiteral("Merhaba,\nekteki listeyi inceleyiniz."));
        // The mail is filled in and pictured, but this block does not send it.
        screen.addFiles({QStringLiteral("/home/okul/liste.pdf"), QStringLiteral("/home/okul/takvim.xlsx")});
        shoot(screen, "mailsend");
    }
    std::printf("%d pictures in %s\n", n, qPrintable(shotDir));
    return 0;
}
