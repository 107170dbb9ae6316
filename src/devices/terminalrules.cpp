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

int relinkPauseMs(int failedTries)
{
    constexpr int kFirst = 2000, kLongest = 60000;
    int pause = kFirst;
    for (int i = 1; i < failedTries && pause < kLongest; ++i) pause *= 2;
    return std::min(pause, kLongest);
}

} // namespace terminal
