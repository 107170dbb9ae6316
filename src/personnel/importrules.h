#pragma once
// Rules of the bulk import from pasted columns: the card-number text and the check of every
// pasted line before anything is written. Plain values, no database and no widget.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace importrules {

// The "Personel Kart No" of a line as stored (VERGIDAIRESI): blanks and no-break spaces
// removed, the number written with at least 8 digits ("123" -> "00000123", "123456789" kept).
// An empty line gives an empty text; nullopt when the rest is not a whole number.
std::optional<QString> cardNumberText(const QString& line);

// The five pasted fields in their order: "Personel Adı", "Personel Soyadı", "Personel No",
// "Personel Parmak - Kart No", "Personel Kart No".
enum Field { Name, Surname, Number, EnrolNo, CardNo };
const QStringList& fieldLabels();

// The lines of a pasted field (a last empty line after the final line break is no line).
QStringList linesOf(const QString& pasted);

// One person to be written: ADI, SOYADI (Turkish upper case), CARIKODU, PARMAKIZINO and
// VERGIDAIRESI (NULL when empty).
struct Person {
    int line = 0;   // 1-based
    QString name, surname;
    QVariant number, enrolNo, cardNo;
};
struct Checked {
    std::vector<Person> good;
    QStringList refused;   // "Satır 3: …", one per refused line
};
// Checks every line: the person count is the line count of "Personel Adı"; every other field
// needs a line per person, but "Personel Kart No" left entirely empty gives no person a card
// number. enrolInUse holds
// the enrol numbers already on cards. nameWidth / cardNoWidth: the widths of ADI/SOYADI and
// VERGIDAIRESI.
Checked check(const std::array<QStringList, 5>& fields, const QSet<qint64>& enrolInUse, int nameWidth = 80,
              int surnameWidth = 80, int cardNoWidth = 100);

} // namespace importrules
