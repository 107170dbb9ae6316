#pragma once
#include <QString>
#include <QStringList>

#include <optional>

// Handing a prepared e-mail to the workstation's mail client (xdg-email), which shows its
// compose window; the person checks and sends it there.
namespace mailclient {

struct Message {
    QString subject;
    QString body;
    QStringList attachments;   // full paths
    QStringList recipients;    // addresses
};

// The address that may not be passed on: one that starts with "-" (it would read as an
// option) or holds a blank, a carriage return or a line feed; nullopt when all are sound.
std::optional<QString> refusedAddress(const QStringList& addresses);

// The argument list of xdg-email: --subject, --body, one --attach per file, one argument per
// address.
QStringList arguments(const Message& m);

// Starts the mail client with the message and waits for it to take it over; false when it
// could not be started or answered with a failure. The program is "xdg-email" on PATH.
bool open(const Message& m);

} // namespace mailclient
