#include "data/money.h"

#include <QLocale>

#include <cmath>
#include <limits>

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
    // A double column may hold more than four decimals' worth of units can; such a value is held
    // at the end of the range rather than wrapped around.
    const double units = value * double(Scale);
    if (units >= 9.2e18) return fromUnits(std::numeric_limits<qint64>::max());
    if (units <= -9.2e18) return fromUnits(-std::numeric_limits<qint64>::max());
    return fromUnits(qint64(std::llround(units)));
}

namespace {

bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The whole part of an amount: plain digits, or groups of three digits after a first group of
// one to three ("1.234.567"). The dots are left out of digits.
bool readWholePart(QStringView s, QString* digits)
{
    if (!s.contains(QLatin1Char('.'))) {
        if (!allDigits(s)) return false;
        *digits = s.toString();
        return true;
    }
    const auto groups = s.split(QLatin1Char('.'));
    digits->clear();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView g = groups[i];
        const bool fits = i == 0 ? (g.size() >= 1 && g.size() <= 3) : g.size() == 3;
        if (!fits || !allDigits(g)) return false;
        *digits += g;
    }
    return true;
}

} // namespace

AmountRead Money::read(const QString& text)
{
    QStringView s = QStringView(text).trimmed();
    if (s.endsWith(QLatin1String("TL"), Qt::CaseInsensitive)) s = s.chopped(2).trimmed();
    if (s.isEmpty()) return {AmountReading::Empty, {}};
    const AmountRead none{AmountReading::NotANumber, {}};
    bool negative = false;
    if (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+')) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    QString whole, fraction;
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    const qsizetype dots = s.count(QLatin1Char('.'));
    if (comma >= 0) {
        // The comma is the decimal separator: dots may only group the digits before it.
        const QStringView after = s.mid(comma + 1);
        if (!allDigits(after) || !readWholePart(s.left(comma), &whole)) return none;
        fraction = after.toString();
    } else if (dots == 1) {
        const qsizetype dot = s.indexOf(QLatin1Char('.'));
        if (!allDigits(s.left(dot)) || !allDigits(s.mid(dot + 1))) return none;
        whole = s.left(dot).toString();
        fraction = s.mid(dot + 1).toString();
    } else if (!readWholePart(s, &whole)) {
        return none;
    }
    if (whole.isEmpty() && fraction.isEmpty()) return none;
    // Leading zeros say nothing; more whole digits than the bound allows is too large at once.
    qsizetype lead = 0;
    while (lead < whole.size() && whole.at(lead) == QLatin1Char('0')) ++lead;
    whole = whole.mid(lead);
    if (whole.size() > 11) return {AmountReading::TooLarge, {}};
    qint64 units = whole.isEmpty() ? 0 : whole.toLongLong() * Scale;
    units += fraction.left(4).leftJustified(4, QLatin1Char('0')).toLongLong();
    // The fifth decimal decides the rounding; those after it cannot change it.
    if (fraction.size() > 4 && fraction.at(4) >= QLatin1Char('5')) units += 1;
    if (units > LargestUnits) return {AmountReading::TooLarge, {}};
    return {AmountReading::Amount, fromUnits(negative ? -units : units)};
}

std::optional<Money> Money::parse(const QString& text)
{
    const AmountRead r = read(text);
    if (!r.ok()) return std::nullopt;
    return r.value;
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
