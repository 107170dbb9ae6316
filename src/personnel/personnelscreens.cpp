/*
 * Ties the personnel screen classes to the text names they are opened by, and installs the
 * terminal pages.
 */
#include "personnelscreens.h"

#include "forms/screenopeners.h"
#include "terminalpages.h"
#include "tfrmaile.h"
#include "tfrmbelge.h"
#include "tfrmkart.h"
#include "tfrmkartarama.h"
#include "tfrmraporfihrist.h"
#include "tform_main.h"

namespace personnel {

namespace {
template <class Screen>
void add(const char* name)
{
    // Each call builds a new screen on the stack; it is destroyed as soon as exec returns, so
    // nothing carries over.
    screens::registerOpener(QString::fromLatin1(name), [](QWidget* parent) {
        Screen screen(parent);
        screen.exec();
    });
}
} // namespace

void registerScreens()
{
    add<Tfrmkart>("Tfrmkart");
    add<Tfrmkartarama>("Tfrmkartarama");
    add<TForm_Main>("TForm_Main");
    add<Tfrmaile>("Tfrmaile");
    add<Tfrmbelge>("Tfrmbelge");
    add<Tfrmraporfihrist>("Tfrmraporfihrist");
    TerminalPages::install();
}

} // namespace personnel
