#pragma once
// The receipt commands of the payment screen's "Makbuz Bas" drop-down.

class QMenu;
class Tfrmodeme;

namespace accounts {

void addReceiptCommands(QMenu* menu, Tfrmodeme* screen);

} // namespace accounts
