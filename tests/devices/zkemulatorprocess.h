#pragma once
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <memory>

// The terminal emulator (tools/zkemu) as a child process of a test: started on a free
// loopback port, told things through its stdin, stopped at the end.
class ZkEmulatorProcess {
public:
    ~ZkEmulatorProcess() { stop(); }

    // Starts zkemu with args (plus --port 0 unless args give a port); false when it did not
    // come up. The port it took is port().
    bool start(QStringList args, const QString& address = QStringLiteral("127.0.0.1"))
    {
        stop();
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::SeparateChannels);
        if (!args.contains(QStringLiteral("--port"))) args << QStringLiteral("--port") << QStringLiteral("0");
        args << QStringLiteral("--address") << address;
        process_->start(QStringLiteral(KIRU_ZKEMU), args);
        if (!process_->waitForStarted(5000)) return false;
        const QString line = readLine();
        const QStringList w = line.split(QLatin1Char(' '));
        if (w.size() != 4 || w[1] != QLatin1String("listening")) return false;
        address_ = w[2];
        port_ = w[3].toInt();
        return port_ > 0;
    }

    // Sends one stdin command and waits until the emulator has taken it.
    bool command(const QString& text)
    {
        if (!process_) return false;
        process_->write((text + QLatin1Char('\n')).toUtf8());
        return readLine().startsWith(QLatin1String("ok"));
    }

    void stop()
    {
        if (!process_) return;
        if (process_->state() != QProcess::NotRunning) {
            process_->kill();
            process_->waitForFinished(3000);
        }
        process_.reset();
    }

    int port() const { return port_; }
    const QString& address() const { return address_; }

    // A loopback address of its own (127.x.y.z), for emulators that must listen on 4370.
    static QString randomLoopback()
    {
        auto* r = QRandomGenerator::global();
        return QStringLiteral("127.%1.%2.%3").arg(r->bounded(1, 250)).arg(r->bounded(1, 250)).arg(r->bounded(2, 250));
    }

private:
    QString readLine()
    {
        for (int i = 0; i < 100 && !process_->canReadLine(); ++i) process_->waitForReadyRead(100);
        return QString::fromUtf8(process_->readLine()).trimmed();
    }

    std::unique_ptr<QProcess> process_;
    QString address_;
    int port_ = 0;
};
