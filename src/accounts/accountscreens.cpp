#include "accounts/accountscreens.h"

#include "accounts/tfrmborcislemi.h"
#include "accounts/tfrmodeme.h"
#include "forms/screenopeners.h"

namespace accounts {

namespace {
template <class Screen>
void add(const QString& name)
{
    screens::registerOpener(name, [](QWidget* parent) {
        Screen screen(parent);
        screen.exec();
    });
}
} // namespace

void registerScreens()
{
    add<Tfrmodeme>(QStringLiteral("Tfrmodeme"));
    add<Tfrmborcislemi>(QStringLiteral("Tfrmborcislemi"));
}

} // namespace accounts
