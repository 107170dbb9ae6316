// The main window while a terminal goes silent: the program's own main window, live list and
// poller on a fresh database, polling two ZK terminal emulators (tools/zkemu) on loopback TCP
// with the program's own time-outs. One terminal takes a pass every second throughout; the
// other links and then stops answering (a terminal that hung). Printed: the longest gap between
// two paints of the main window while the one terminal is silent, beside the same run with both
// terminals answering, and how many passes of the answering terminal arrived meanwhile.
//   bench_silentterminal [--seconds N] [--help]
#include "data/config.h"
#include "data/tdm.h"
#include "mainwindow/pollerlink.h"
#include "mainwindow/tfrmmain.h"
#include "programargs.h"
#include "paintclock.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// A terminal emulator with three enrolled users, told things through its stdin.
class Emulator {
public:
    bool start(const QString& program)
    {
        process_.start(program, {"--port", "0", "--users", "3"});
        if (!process_.waitForStarted(5000) || !process_.waitForReadyRead(10000)) return false;
        const QStringList ready = QString::fromUtf8(process_.readLine()).trimmed().split(QLatin1Char(' '));
        if (ready.size() != 4) return false;
        address_ = ready[2];
        port_ = ready[3].toInt();
        return port_ > 0;
    }
    void command(const QString& text)
    {
        process_.write((text + QLatin1Char('\n')).toUtf8());
        process_.waitForBytesWritten(1000);
    }
    ~Emulator()
    {
        process_.kill();
        process_.waitForFinished(3000);
    }
    QString address_;
    int port_ = 0;

private:
    QProcess process_;
};

struct Figures {
    qint64 longestGapMs = 0;
    int paints = 0;
    qint64 passesFed = 0;   // on the answering terminal, from the start
    qint64 passesIn = 0;    // movements written by the end
};

void run(QEventLoop& loop, int ms)
{
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One run on a fresh database: both terminals answer for two seconds, then the second one is
// silent (or not) for the given time while the window is asked to paint every 20 ms.
Figures measure(const QString& dir, const QString& name, const QString& zkemu, int seconds, bool silence)
{
    Figures f;
    Emulator answering, hanging;
    if (!answering.start(zkemu) || !hanging.start(zkemu)) {
        std::fprintf(stderr, "bench_silentterminal: the emulator did not start (%s)\n", qPrintable(zkemu));
        std::exit(1);
    }
    const QString path = dir + QStringLiteral("/%1.GDB").arg(name);
    testing_support::makeFreshDatabase(path);
    Tdm module;
    module.open(path, false);
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, GECLG) VALUES (1, 'FİRMA', 'Online', 10)");
    for (int i = 1; i <= 3; ++i)
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, GIRISSAATI, CIKISSAATI)"
                 " VALUES (?, ?, ?, ?, 'KAYA', 'NORMAL', '08:00:00', '18:00:00')",
                 {i, i, 1000 + i, QStringLiteral("KİŞİ%1").arg(i)});
    // Slots 2 and 3: slot 1 would drop a person's second pass within the hour.
    const Emulator* emulators[] = {&answering, &hanging};
    for (int i = 0; i < 2; ++i)
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, BAUDRATE,"
                 " DURUMU, PASSWORD) VALUES (?, ?, ?, 'Ethernet', ?, ?, 1, 'Parmak İzi Okuyucu', 115200, 'Giriş',"
                 " 'ZKSOFTWARE')",
                 {i + 2, i + 2, QStringLiteral("KAPI %1").arg(i + 2), emulators[i]->address_,
                  QString::number(emulators[i]->port_)});
    dm->commit();
    dm->IBkoop.open();
    dm->MachineRole = QStringLiteral("server");
    dm->UserLogin = QStringLiteral("BENCH");
    dm->CompanyCode = QStringLiteral("1");
    {
        Tfrmmain w(nullptr, true);
        installTerminalPoller(w);
        testing_support::PaintClock paints(&w);
        w.show();
        QTimer repaint;
        QObject::connect(&repaint, &QTimer::timeout, &w, [&w] { w.update(); });
        repaint.start(20);
        // One pass a second on the answering terminal.
        QTimer feed;
        QObject::connect(&feed, &QTimer::timeout, [&] {
            answering.command(QStringLiteral("pass %1").arg(f.passesFed % 3 + 1));
            ++f.passesFed;
        });
        QEventLoop loop;
        feed.start(1000);
        run(loop, 2000);
        if (silence) hanging.command(QStringLiteral("silent 1"));
        paints.restart();
        run(loop, seconds * 1000);
        f.longestGapMs = paints.longest;
        f.paints = paints.paints;
        feed.stop();
        // The passes that were in by the end (the last one may be on its way).
        f.passesIn = dm->scalar("SELECT COUNT(*) FROM ISLEM").toLongLong();
    }
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("The longest gap between two paints of the main window while one of two polled ZK terminal "
                                    "emulators is silent, beside the same with both answering."));
    args.size(QStringLiteral("seconds"), QStringLiteral("Seconds of silence"), 40, 3);
    args.option(QStringLiteral("zkemu"), QStringLiteral("PATH"), QStringLiteral("The emulator program."), QStringLiteral(KIRU_ZKEMU));
    args.parse(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kiru"));
    const int seconds = int(args.size(QStringLiteral("seconds")));

    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + "/ZavKIRU");
    config.set(QStringLiteral("terminals/simulated"), false);
    QDir().mkpath(dir.path() + "/ZavKIRU");

    const QString zkemu = args.value(QStringLiteral("zkemu"));
    const Figures silent = measure(dir.path(), QStringLiteral("SILENT"), zkemu, seconds, true);
    const Figures plain = measure(dir.path(), QStringLiteral("PLAIN"), zkemu, seconds, false);
    std::printf("%d s with one of two terminals silent: longest gap between two paints %lld ms (%d paints); "
                "%lld of %lld passes of the answering terminal in\n",
                seconds, silent.longestGapMs, silent.paints, silent.passesIn, silent.passesFed);
    std::printf("%d s with both terminals answering: longest gap between two paints %lld ms (%d paints); "
                "%lld of %lld passes in\n",
                seconds, plain.longestGapMs, plain.paints, plain.passesIn, plain.passesFed);
    std::printf("ratio silent / answering: %.1f\n", double(silent.longestGapMs) / double(std::max<qint64>(plain.longestGapMs, 1)));
    return 0;
}
