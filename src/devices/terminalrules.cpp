#include "terminalrules.h"

#include <algorithm>

namespace terminal {

int deriveMode(const QString& brand, const QString& readerKind, int current)
{
    if (brand == kZkBrand && readerKind == kFingerprintReader) return ZkFingerprint;
    if (brand == kSmackbioBrand) return Smackbio;
    if (brand == kZkBrand && readerKind == kCardReader) return ZkCard;
    return current;
}

QString portForBrand(const QString& brand)
{
    return brand == kZkBrand ? QStringLiteral("4370") : QStringLiteral("5005");
}

bool isZkFamily(const QString& brand)
{
    return brand == kZkBrand || brand == kOldZkBrand;
}

bool isSerialAddress(const QString& address)
{
    return address.trimmed().toUpper().startsWith(QLatin1String("COM"));
}

int serialPortDigit(const QString& address)
{
    const QString a = address.trimmed();
    if (a.size() < 4 || !a.at(3).isDigit()) return -1;
    return a.at(3).digitValue();
}

AddressForm addressForm(const QString& address)
{
    const QString a = address.trimmed();
    if (a.isEmpty() || isSerialAddress(a)) return AddressForm::Usable;
    if (a.contains(QLatin1Char(':'))) return AddressForm::WithPort;
    const QStringList labels = a.split(QLatin1Char('.'));
    bool allNumbers = true;
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return AddressForm::Malformed;
        for (QChar c : label)
            if (!(c.isDigit() && c.unicode() < 128) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')) &&
                !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) && c != QLatin1Char('-'))
                return AddressForm::Malformed;
        bool number = false;
        const int n = label.toInt(&number);
        allNumbers = allNumbers && number && n >= 0 && n <= 255 && label.size() <= 3;
    }
    // Numbers only: an IPv4 address of four parts, each 0 to 255.
    bool anyLetter = false;
    for (QChar c : a) anyLetter = anyLetter || c.isLetter();
    if (!anyLetter && (!allNumbers || labels.size() != 4)) return AddressForm::Malformed;
    return AddressForm::Usable;
}

int relinkPauseMs(int failedTries)
{
    constexpr int kFirst = 2000, kLongest = 60000;
    int pause = kFirst;
    for (int i = 1; i < failedTries && pause < kLongest; ++i) pause *= 2;
    return std::min(pause, kLongest);
}

} // namespace terminal
