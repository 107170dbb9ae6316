#pragma once
#include <QString>

class QWidget;

namespace timekeeping {

// The input box "Programa Giriş" with the given prompt, masked; true only when the typed text
// is the operator access code of the configuration (an unset code never passes).
bool askLoadCode(QWidget* parent, const QString& prompt);

} // namespace timekeeping
