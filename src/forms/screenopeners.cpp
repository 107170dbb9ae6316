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

} // namespace screens
