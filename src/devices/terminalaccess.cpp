#include "terminalaccess.h"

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

std::optional<int> wholeNumber(const QString& text)
{
    const QString clean = CleanCardNumber(text.trimmed());
    if (clean.isEmpty()) return std::nullopt;
    bool ok = false;
    const int n = clean.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

SplitName splitTerminalName(const QString& stored)
{
    const QString name = stored.trimmed();
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0) return {name.trimmed(), QString()};
    return {name.left(blank).trimmed(), name.mid(blank + 1).trimmed()};
}

QString Tally::text(const QString& successText, const QString& what) const
{
    if (failures_.isEmpty()) return successText;
    return QStringLiteral("%1: %2, yazılamayan: %3\n").arg(what).arg(written_).arg(failures_.size())
           + failures_.join(QLatin1Char('\n'));
}

} // namespace terminalaccess
