#pragma once
// Rules of the hand-made movements (manual movement screen and bulk movement): the values a
// movement takes when its type is switched, when it is started, and the amount and card-number
// texts the personnel screens read. Plain values, no database and no widget.
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantMap>

#include <optional>

namespace movementrules {

// The values a movement row takes when its type becomes `type`: an entry gets the row's date
// and `now` as its entry pair, the exit pair emptied and "Personel Geldi Teşekkürler"; any
// other type the exit pair, the entry pair emptied and "Personel Çıktı Teşekkürler".
QVariantMap typeSwitchValues(const QString& type, const QDate& rowDate, const QTime& now);

// The first movement a screen starts by itself (on an empty movement table): an entry of
// today at `now`, "Manuel", no person.
QVariantMap firstMovementValues(const QDate& today, const QTime& now);

// The time a saved movement is known by (SAAT): the entry time of an entry, the exit time of
// an exit; nullopt for any other type (SAAT stays as it was).
std::optional<QTime> movementTime(const QString& type, const QTime& entryTime, const QTime& exitTime);

// The date whose plan names the shift of a movement: the entry date of an entry, the exit
// date otherwise.
QDate planDate(const QString& type, const QDate& entryDate, const QDate& exitDate);

// A time typed as "HH:mm:ss" or "HH:mm"; an empty text is an empty time (a valid nullopt
// inside: the result holds an invalid QTime). nullopt when the text is no time.
std::optional<QTime> readTime(const QString& text);

// An amount typed, read by the program's one amount rule (Money::read: "12,5", "1.250,75",
// "1250.75", a trailing " TL"). nullopt for an empty text and any that is no amount.
std::optional<double> readAmount(const QString& text);

} // namespace movementrules
