/*
 * Registers an opener that builds the Tfrmteksms screen on the stack and runs it modally.
 */
#include "messagingscreens.h"

#include "forms/screenopeners.h"
#include "tfrmteksms.h"

namespace messaging {

void registerScreens()
{
    screens::registerOpener(QStringLiteral("Tfrmteksms"), [](QWidget* parent) {
        Tfrmteksms screen(parent);
        screen.exec();
    });
}

} // namespace messaging
