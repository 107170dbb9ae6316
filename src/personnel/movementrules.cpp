/*
 * Derives the column values, times and dates of a movement from its type, using the arguments
 * alone, so the calls need no order. An unknown type counts as an exit in typeSwitchValues and
 * planDate, whereas movementTime tells it apart and gives no time.
 */
#include "movementrules.h"

#include "data/money.h"
#include "devices/passrules.h"


namespace movementrules {

namespace {
// A null that keeps its QDate type, so the key is present in the map and holds an emptied date.
QVariant nullDate() { return QVariant(QMetaType(QMetaType::QDate)); }
QVariant nullTime() { return QVariant(QMetaType(QMetaType::QTime)); }
// Drops the milliseconds: 08:15:42.730 becomes 08:15:42. An invalid time stays invalid, because
// its parts read as -1.
QTime toSecond(const QTime& t) { return QTime(t.hour(), t.minute(), t.second()); }
} // namespace

QVariantMap typeSwitchValues(const QString& type, const QDate& rowDate, const QTime& now)
{
    const QVariant date = rowDate.isValid() ? QVariant(rowDate) : nullDate();
    // Both branches set the same five keys, so switching a row back and forth leaves nothing of
    // the former type behind.
    if (type == passrules::kEntry)
        return {{QStringLiteral("DURUM"), passrules::kCameText},
                {QStringLiteral("CIKISTARIHI"), nullDate()},
                {QStringLiteral("CIKISSAATI"), nullTime()},
                {QStringLiteral("GIRISTARIHI"), date},
                {QStringLiteral("GIRISSAATI"), toSecond(now)}};
    return {{QStringLiteral("DURUM"), passrules::kLeftText},
            {QStringLiteral("GIRISTARIHI"), nullDate()},
            {QStringLiteral("GIRISSAATI"), nullTime()},
            {QStringLiteral("CIKISTARIHI"), date},
            {QStringLiteral("CIKISSAATI"), toSecond(now)}};
}

QVariantMap firstMovementValues(const QDate& today, const QTime& now)
{
    return {{QStringLiteral("ISLEMAD"), QStringLiteral("Personel Hareket")},
            {QStringLiteral("ISLEMTIPI"), passrules::kEntry},
            {QStringLiteral("CIHAZ"), QStringLiteral("Manuel")},
            {QStringLiteral("TARIH"), today},
            {QStringLiteral("GIRISTARIHI"), today},
            {QStringLiteral("GIRISSAATI"), toSecond(now)},
            {QStringLiteral("DURUM"), passrules::kCameText}};
}

std::optional<QTime> movementTime(const QString& type, const QTime& entryTime, const QTime& exitTime)
{
    if (type == passrules::kEntry) return entryTime;
    if (type == passrules::kExit) return exitTime;
    return std::nullopt;
}

QDate planDate(const QString& type, const QDate& entryDate, const QDate& exitDate)
{
    return type == passrules::kEntry ? entryDate : exitDate;
}

std::optional<QTime> readTime(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty()) return QTime();
    // The first format that fits the whole text wins; 9:05 fails those with seconds and becomes
    // 09:05.
    for (const char* format : {"HH:mm:ss", "HH:mm:ss.zzz", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(format));
        if (t.isValid()) return t;
    }
    return std::nullopt;
}

std::optional<double> readAmount(const QString& text)
{
    if (const auto m = Money::parse(text)) return m->toDouble();
    return std::nullopt;
}

} // namespace movementrules
