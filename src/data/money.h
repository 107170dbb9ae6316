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

struct AmountRead;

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
    // The largest amount the program takes in, 99.999.999.999, and its negative the smallest.
    // The money columns are NUMERIC(18,4), but the database driver carries their values as
    // doubles both ways, and a double keeps 15 significant digits exactly: with four decimals
    // that is eleven whole digits, so that every amount within the bound is stored as typed and
    // reads back the same. The bound is a whole number, so that an amount rounded for showing
    // (to two decimals, or none) never passes it and what a screen shows reads back too.
    static constexpr qint64 LargestUnits = 99'999'999'999 * Scale;
    static constexpr Money largest() { return fromUnits(LargestUnits); }
    // True when the amount lies within ±largest() (what a money column takes and gives back).
    constexpr bool isStorable() const { return units_ >= -LargestUnits && units_ <= LargestUnits; }

    // The one rule by which the program reads an amount, typed or stored:
    //  - an optional sign, digits and at most one decimal separator, the comma: "1250,75";
    //  - dots before the comma group the thousands, every group after the first of three
    //    digits: "1.250,75", "1.234.567"; a lone dot without a comma is the decimal point (the
    //    stored form, plain(), and the keypad's key): "1250.75", "1.005" is 1,005;
    //  - a trailing "TL" as the lists show it; blanks around the number;
    //  - decimals past the fourth round half away from zero;
    //  - the value, rounded, within ±largest().
    // Anything else is no amount: "inf", "NaN", "1e20", "1,5.3", "1.5,3", "12,5,", "1,2,3",
    // "1.5.2024", "1.000,5.5", "1 250".
    static AmountRead read(const QString& text);
    // The amount of read(), nullopt for an empty text or one that is no amount.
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

// What Money::read made of a text: an amount, an empty text, or why it is none.
enum class AmountReading { Amount, Empty, NotANumber, TooLarge };
struct AmountRead {
    AmountReading reading = AmountReading::Empty;
    Money value;
    bool ok() const { return reading == AmountReading::Amount; }
};

Q_DECLARE_METATYPE(Money)
