/*
 * Appends pass lines to a journal file that is opened at the first line and then kept open between
 * calls.
 */
#include "passjournal.h"

#include "data/paths.h"
#include "data/textutil.h"

#include <QDir>
#include <QFileInfo>

PassJournal::PassJournal() : path_(paths::journalFile()) {}

PassJournal::~PassJournal()
{
    file_.close();
}

bool PassJournal::ensureOpen()
{
    // A failed open leaves the file closed, so the next line tries again.
    if (file_.isOpen()) return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    file_.setFileName(path_);
    // Unbuffered, so a line that cannot be written is known at once, with its record.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        error_ = QStringLiteral("%1 açılamadı (%2)").arg(path_, file_.errorString());
        return false;
    }
    return true;
}

bool PassJournal::AppendPassJournal(const QString& line)
{
    if (!ensureOpen()) return false;
    const QByteArray bytes = toCp1254(line) + "\r\n";
    if (file_.write(bytes) != bytes.size()) {
        error_ = QStringLiteral("%1 yazılamadı (%2)").arg(path_, file_.errorString());
        // Closing here makes the next call open the file afresh instead of going on with the
        // failed handle.
        file_.close();
        return false;
    }
    return true;
}
