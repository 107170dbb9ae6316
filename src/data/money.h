#pragma once
// An exact amount of money: a whole number of ten-thousandths, as the NUMERIC(18,4) money
// columns hold it. Amounts are multiplied and rounded exactly (half away from zero) and shown
// rounded once to two decimals with Turkish separators ("1.234.567,89"), so that no amount
// drifts the way a binary floating-point value does (1,0050 shows "1,01", not "1,00").

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <optional>

class Money {
public:
    static constexpr qint64 Scale = 10000;   // four decimals

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 tenThousandths)
    {
        Money m;
        m.units_ = tenThousandths;
        return m;
    }
    static constexpr Money fromWhole(qint64 whole) { return fromUnits(whole * Scale); }
    // A double rounded to four decimals, half away from zero (what the database driver hands
    // back for a NUMERIC(18,4) column is always such a value).
    static Money fromDouble(double value);
    // Text as typed or stored: "1.234,56", "1234,5678", "1234.56", "-12", " 3 ". A single
    // separator is the decimal one; with both, the last is. More than four decimals are
    // rounded half away from zero. nullopt when it is no number.
    static std::optional<Money> parse(const QString& text);
    // A value read from the database or a model: null or empty is zero; a number or a text as
    // above; a Money as itself. Unreadable text is zero.
    static Money fromVariant(const QVariant& value);

    constexpr qint64 units() const { return units_; }
    double toDouble() const { return double(units_) / double(Scale); }
    // The value to bind to a NUMERIC(18,4) parameter.
    QVariant toSql() const { return toDouble(); }
    bool isZero() const { return units_ == 0; }

    // The product with a rate or a factor, rounded to four decimals half away from zero.
    Money times(const Money& factor) const;
    Money times(qint64 count) const { return fromUnits(units_ * count); }

    // Rounded to `decimals` (0 to 4) half away from zero.
    Money rounded(int decimals) const;
    // The whole number nearest, halves to the even neighbour (2,5 -> 2; 3,5 -> 4; 2,75 -> 3).
    qint64 roundHalfEven() const;
    // The whole part (towards zero) and the two digits after the comma, rounded once.
    qint64 wholePart() const;
    int centsPart() const;

    // "#.##0,00": thousands separators, `decimals` digits after the comma, rounded once.
    QString text(int decimals = 2) const;
    // "1234.5678" style, without trailing zeros beyond two decimals, for files and logs.
    QString plain() const;

    Money operator+(const Money& o) const { return fromUnits(units_ + o.units_); }
    Money operator-(const Money& o) const { return fromUnits(units_ - o.units_); }
    Money operator-() const { return fromUnits(-units_); }
    Money& operator+=(const Money& o)
    {
        units_ += o.units_;
        return *this;
    }
    Money& operator-=(const Money& o)
    {
        units_ -= o.units_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    qint64 units_ = 0;
};

Q_DECLARE_METATYPE(Money)
