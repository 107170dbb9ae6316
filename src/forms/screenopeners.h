#pragma once
// Openers of screens that live in other areas. The personnel screens name the screens they
// open (by class name, "Tfrmteksms") and this registry opens them; an area registers its
// screen's opener at start-up. A command whose screen is not registered is shown disabled.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace screens {

// Creates the screen, shows it modally and releases it.
using Opener = std::function<void(QWidget* parent)>;

void registerOpener(const QString& className, Opener opener);
bool hasOpener(const QString& className);
// Opens the screen; false when no opener is registered.
bool open(const QString& className, QWidget* parent);
// The class names of every registered screen, sorted.
QStringList registeredNames();

} // namespace screens
