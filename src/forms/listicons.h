#pragma once
// The small icons of the movement and terminal lists (entry, exit, late, connected) and the
// calendar button of a date field, drawn once.
#include <QIcon>

namespace listicons {
QIcon entry();
QIcon exit();
QIcon late();
QIcon connected();
QIcon calendar();
} // namespace listicons
