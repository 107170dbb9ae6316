#pragma once
#include <QFile>
#include <QString>

// The raw pass journal Yedek/yedek.txt under the data root: one line per pass record a
// download took, in code page 1254, each ending in CR LF. It only grows.
class PassJournal {
public:
    PassJournal();
    ~PassJournal();
    // Writes one line and its line end straight to the file (created with its folder when
    // missing). False when the line could not be written; errorText() says why.
    bool AppendPassJournal(const QString& line);
    QString errorText() const { return error_; }
    QString fileName() const { return path_; }

private:
    bool ensureOpen();
    QString path_;
    QFile file_;
    QString error_;
};
