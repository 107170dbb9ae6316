#include "screenopeners.h"

#include <QHash>

namespace screens {
namespace {
QHash<QString, Opener>& registry()
{
    static QHash<QString, Opener> r;
    return r;
}
} // namespace

void registerOpener(const QString& className, Opener opener) { registry().insert(className, std::move(opener)); }

bool hasOpener(const QString& className) { return registry().contains(className) && registry().value(className); }

bool open(const QString& className, QWidget* parent)
{
    const Opener o = registry().value(className);
    if (!o) return false;
    o(parent);
    return true;
}

QStringList registeredNames()
{
    QStringList names;
    for (auto it = registry().cbegin(); it != registry().cend(); ++it)
        if (it.value()) names << it.key();
    names.sort();
    return names;
}

} // namespace screens
