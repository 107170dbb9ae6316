#pragma once
// One installation (tools/seat) as a child process of a test: its own configuration folder,
// its printed lines collected, ended by "quit" on stdin or killed.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>

class SeatProcess {
public:
    ~SeatProcess() { kill(); }

    bool start(const QString& configHome, const QStringList& args)
    {
        process_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_->setProcessEnvironment(env);
        process_->setProcessChannelMode(QProcess::SeparateChannels);
        process_->start(QStringLiteral(KIRU_SEAT), args);
        return process_->waitForStarted(5000) && waitFor(QStringLiteral("opened"), 30000);
    }
    // Waits until a line holding text has been printed; false after ms.
    bool waitFor(const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            read();
            for (const QString& l : lines_)
                if (l.contains(text)) return true;
            if (process_->state() == QProcess::NotRunning) {
                read();
                for (const QString& l : lines_)
                    if (l.contains(text)) return true;
                return false;
            }
            process_->waitForReadyRead(100);
        }
        return false;
    }
    void write(const QByteArray& text) { process_->write(text); process_->waitForBytesWritten(1000); }
    // Says quit and waits for the end.
    bool quit(int ms = 30000)
    {
        process_->write("quit\n");
        process_->closeWriteChannel();
        const bool ended = process_->waitForFinished(ms);
        read();
        return ended;
    }
    bool waitForEnd(int ms)
    {
        const bool ended = process_->state() == QProcess::NotRunning || process_->waitForFinished(ms);
        read();
        return ended;
    }
    // Ends it as kill does (SIGTERM).
    void terminate() { process_->terminate(); }
    bool killedItself() const { return process_ && process_->exitStatus() == QProcess::CrashExit; }
    void kill()
    {
        if (!process_) return;
        if (process_->state() != QProcess::NotRunning) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    // The number after word in the last line holding word, or -1.
    qint64 figure(const QString& word) const
    {
        const QRegularExpression re(QStringLiteral("\\b%1 (-?\\d+)").arg(word));
        for (int i = int(lines_.size()) - 1; i >= 0; --i) {
            const auto m = re.match(lines_[i]);
            if (m.hasMatch()) return m.captured(1).toLongLong();
        }
        return -1;
    }
    QString output() const { return lines_.join(QLatin1Char('\n')) + QStringLiteral("\n") + errors_; }

private:
    void read()
    {
        while (process_->canReadLine()) lines_ << QString::fromUtf8(process_->readLine()).trimmed();
        errors_ += QString::fromUtf8(process_->readAllStandardError());
    }
    std::unique_ptr<QProcess> process_;
    QStringList lines_;
    QString errors_;
};
