/*
 * Ties each student-account screen's name to an opener. The opener builds a new screen on the
 * stack, runs it with exec() and destroys it on return, so no state survives in the screen object
 * between two openings.
 */
#include "accounts/accountscreens.h"

#include "accounts/tfrmborcislemi.h"
#include "accounts/tfrmbosoda.h"
#include "accounts/tfrmbosyatak.h"
#include "accounts/tfrmodeme.h"
#include "accounts/tfrmsenetbas.h"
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
    add<Tfrmsenetbas>(QStringLiteral("Tfrmsenetbas"));
    add<Tfrmbosoda>(QStringLiteral("Tfrmbosoda"));
    add<Tfrmbosyatak>(QStringLiteral("Tfrmbosyatak"));
}

} // namespace accounts
