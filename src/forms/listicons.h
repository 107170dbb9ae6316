#pragma once
// The small icons of the movement and terminal lists (entry, exit, late, connected), drawn once.
#include <QIcon>

namespace listicons {
QIcon entry();
QIcon exit();
QIcon late();
QIcon connected();
} // namespace listicons
