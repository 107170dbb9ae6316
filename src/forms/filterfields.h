#pragma once
// What the filter screens of the reports and lists share: reading a card-number edit, the
// warning for one that is not a number, the code-list drop-downs, and placing a screen in the
// bottom-right corner of the display.
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace filterfields {

// Reads a number edit: a whole number, or nothing when empty. ok is false for text that is
// not a number.
std::optional<qint64> enrolNumber(const QLineEdit* edit, bool* ok);
// False, after the warning "Kart/Parmak No bir sayı olmalıdır.", when an edit holds text that
// is not a number.
bool enrolEditsValid(QWidget* parent, const QLineEdit* from, const QLineEdit* to);
// Fills a combo with the names (GRUPAD) of a code-list table, an empty item first; by name,
// or in stored order (SIRA) when byName is false.
void fillCodeList(QComboBox* box, const QString& table, bool byName = true);
// Moves a screen to the bottom-right corner of its display (left = width of the display minus
// the window's, top = height of the display minus the window's).
void moveToBottomRight(QWidget* screen);

} // namespace filterfields
