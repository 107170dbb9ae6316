/*
 * Turns terminal and card text into numbers and name parts, and words the result of a bulk write;
 * wholeNumber builds on cardNumber, so both drop blanks alike.
 */
#include "terminalaccess.h"

#include <limits>

namespace terminalaccess {

QString CleanCardNumber(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x2007) || c == QChar(0x202F)) continue;
        out += c;
    }
    return out;
}

std::optional<qint64> cardNumber(const QString& text)
{
    // trimmed also takes tabs and line ends off the edges; inside the text they stay and make the
    // conversion fail.
    const QString clean = CleanCardNumber(text.trimmed());
    if (clean.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 n = clean.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<int> wholeNumber(const QString& text)
{
    const auto n = cardNumber(text);
    // Checked before narrowing: 4294967295 passes cardNumber but gives nullopt here instead of
    // wrapping.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return int(*n);
}

SplitName splitTerminalName(const QString& stored)
{
    // Trimmed first, so that a leading blank is not taken for the separator, which would leave the
    // first name empty.
    const QString name = stored.trimmed();
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0) return {name.trimmed(), QString()};
    return {name.left(blank).trimmed(), name.mid(blank + 1).trimmed()};
}

QString Tally::text(const QString& successText, const QString& what) const
{
    return failures_.isEmpty() ? successText : summary(what);
}

QString Tally::summary(const QString& what) const
{
    QString s = QStringLiteral("%1: %2, yazılamayan: %3").arg(what).arg(written_).arg(failures_.size());
    if (!failures_.isEmpty()) s += QLatin1Char('\n') + failures_.join(QLatin1Char('\n'));
    return s;
}

} // namespace terminalaccess
