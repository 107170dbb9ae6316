/*
 * Builds the xdg-email command line for a prepared message and runs the program, giving its exit
 * code back as success or failure; the functions share no state.
 */
#include "mailclient.h"

#include <QProcess>

namespace mailclient {

std::optional<QString> refusedAddress(const QStringList& addresses)
{
    for (const QString& a : addresses)
        if (a.isEmpty() || a.startsWith(QLatin1Char('-')) || a.contains(QLatin1Char(' ')) || a.contains(QLatin1Char('\r'))
            || a.contains(QLatin1Char('\n')))
            return a;
    return std::nullopt;
}

QStringList arguments(const Message& m)
{
    QStringList args{QStringLiteral("--subject"), m.subject, QStringLiteral("--body"), m.body};
    for (const QString& f : m.attachments) args << QStringLiteral("--attach") << f;
    // The addresses come last, after every option.
    args << m.recipients;
    return args;
}

bool open(const Message& m)
{
    QProcess p;
    p.start(QStringLiteral("xdg-email"), arguments(m));
    if (!p.waitForStarted(10000)) return false;
    // Blocks the caller for up to a minute; a program still running then is killed, and the
    // message counts as not handed over.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(2000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace mailclient
