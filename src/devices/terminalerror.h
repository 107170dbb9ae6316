#pragma once
#include <QString>

#include <stdexcept>

// A broken promise of a terminal: the link was lost in the middle of an operation, or the
// reader could not be reached at all. Expected failures (a terminal that does not answer a
// connect, a log that does not load) are false results, not this.
class TerminalError : public std::runtime_error {
public:
    explicit TerminalError(const QString& what) : std::runtime_error(what.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};
