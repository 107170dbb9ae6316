#include "timekeepingscreens.h"

#include "personnel/screenopeners.h"
#include "tfrmbordrotanimlari.h"
#include "tfrmmolatanim.h"
#include "tfrmpuantajolustur.h"
#include "tfrmpuantajparametre.h"
#include "tfrmvardiyagrup.h"
#include "tfrmvardiyatanim.h"

namespace timekeeping {

namespace {
template <class Screen>
void add(const char* name)
{
    screens::registerOpener(QString::fromLatin1(name), [](QWidget* parent) {
        Screen screen(parent);
        screen.exec();
    });
}
} // namespace

void registerScreens()
{
    add<Tfrmmolatanim>("Tfrmmolatanim");
    add<Tfrmvardiyagrup>("Tfrmvardiyagrup");
    add<Tfrmvardiyatanim>("Tfrmvardiyatanim");
    add<Tfrmpuantajparametre>("Tfrmpuantajparametre");
    add<Tfrmbordrotanimlari>("Tfrmbordrotanimlari");
    add<Tfrmpuantajolustur>("Tfrmpuantajolustur");
}

} // namespace timekeeping
