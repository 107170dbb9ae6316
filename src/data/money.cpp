#include "data/money.h"

#include <QLocale>

#include <cmath>

namespace {

// a / b rounded half away from zero (b > 0).
qint64 divideRounded(__int128 a, __int128 b)
{
    const bool negative = a < 0;
    if (negative) a = -a;
    __int128 q = a / b;
    if ((a % b) * 2 >= b) ++q;
    return qint64(negative ? -q : q);
}

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Lets a Money in a QVariant read as a number or a text wherever a variant is converted
// (exports, saved reports).
const bool registered = [] {
    QMetaType::registerConverter<Money, double>(&Money::toDouble);
    QMetaType::registerConverter<Money, QString>(&Money::plain);
    return true;
}();

} // namespace

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value)) return {};
    return fromUnits(qint64(std::llround(value * double(Scale))));
}

std::optional<Money> Money::parse(const QString& text)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    if (s.isEmpty()) return std::nullopt;
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.startsWith(QLatin1Char('-'));
        s.remove(0, 1);
    }
    const int lastComma = int(s.lastIndexOf(QLatin1Char(',')));
    const int lastDot = int(s.lastIndexOf(QLatin1Char('.')));
    int decimalAt = -1;
    if (lastComma >= 0 && lastDot >= 0) {
        decimalAt = std::max(lastComma, lastDot);
    } else if (lastComma >= 0) {
        decimalAt = s.count(QLatin1Char(',')) == 1 ? lastComma : -1;
    } else if (lastDot >= 0) {
        // "1.234.567" groups thousands; a single dot is the decimal point.
        decimalAt = s.count(QLatin1Char('.')) == 1 ? lastDot : -1;
    }
    QString whole = decimalAt >= 0 ? s.left(decimalAt) : s;
    QString fraction = decimalAt >= 0 ? s.mid(decimalAt + 1) : QString();
    whole.remove(QLatin1Char('.'));
    whole.remove(QLatin1Char(','));
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    for (QChar c : whole + fraction)
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    if (whole.size() > 14) return std::nullopt;
    __int128 units = whole.isEmpty() ? 0 : whole.toLongLong();
    units *= Scale;
    // Digits beyond the fourth decide the rounding only.
    QString four = fraction.left(4).leftJustified(4, QLatin1Char('0'));
    units += four.toLongLong();
    if (fraction.size() > 4) {
        const QString rest = fraction.mid(4);
        if (rest.at(0).unicode() >= '5') units += 1;
    }
    return fromUnits(qint64(negative ? -units : units));
}

Money Money::fromVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return {};
    if (value.metaType() == QMetaType::fromType<Money>()) return value.value<Money>();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromWhole(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    default:
        break;
    }
    return parse(value.toString()).value_or(Money());
}

Money Money::times(const Money& factor) const
{
    return fromUnits(divideRounded(__int128(units_) * factor.units_, Scale));
}

Money Money::rounded(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    const qint64 step = pow10(4 - decimals);
    return fromUnits(divideRounded(units_, step) * step);
}

qint64 Money::roundHalfEven() const
{
    const bool negative = units_ < 0;
    const qint64 a = negative ? -units_ : units_;
    qint64 q = a / Scale;
    const qint64 r = a % Scale;
    if (r * 2 > Scale || (r * 2 == Scale && (q % 2) == 1)) ++q;
    return negative ? -q : q;
}

qint64 Money::wholePart() const
{
    return rounded(2).units() / Scale;
}

int Money::centsPart() const
{
    const qint64 u = rounded(2).units() % Scale;
    return int((u < 0 ? -u : u) / 100);
}

QString Money::text(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    const qint64 r = rounded(decimals).units();
    const bool negative = r < 0;
    const qint64 a = negative ? -r : r;
    const qint64 whole = a / Scale;
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QString s = turkish.toString(whole);
    if (decimals > 0) {
        const qint64 frac = (a % Scale) / pow10(4 - decimals);
        s += QLatin1Char(',') + QString::number(frac).rightJustified(decimals, QLatin1Char('0'));
    }
    return negative ? QLatin1Char('-') + s : s;
}

QString Money::plain() const
{
    const bool negative = units_ < 0;
    const qint64 a = negative ? -units_ : units_;
    QString frac = QString::number(a % Scale).rightJustified(4, QLatin1Char('0'));
    while (frac.size() > 2 && frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / Scale) + QLatin1Char('.') + frac;
}
