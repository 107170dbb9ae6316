/*
 * Links the timekeeping screens to the rest of the program: registerScreens files an opener under
 * each class name, and applyLanguage runs the translation hook on a screen when the settings row
 * asks for English.
 */
#include "timekeepingscreens.h"

#include "data/captions.h"
#include "data/tdm.h"
#include "forms/screenopeners.h"
#include "tfrmbordrotanimlari.h"
#include "tfrmhareketrapor.h"
#include "tfrmmesaihesaptanim.h"
#include "tfrmmolatanim.h"
#include "tfrmpuantajolustur.h"
#include "tfrmperizinsorgula.h"
#include "tfrmpuantajparametre.h"
#include "tfrmvardiyagrup.h"
#include "tfrmvardiyatanim.h"

namespace timekeeping {

namespace {
// The screen is a local object, so each opening starts with a new one; exec() holds the caller
// until it closes, and it is destroyed on return.
template <class Screen>
void add(const char* name)
{
    screens::registerOpener(QString::fromLatin1(name), [](QWidget* parent) {
        Screen screen(parent);
        screen.exec();
    });
}
} // namespace

std::function<void(QWidget*)>& translateToEnglish()
{
    // Handed out by reference, so assigning to the result replaces the hook; an empty function
    // turns translation off.
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

void applyLanguage(QWidget* screen)
{
    if (!translateToEnglish() || !dm) return;
    const QString language = dm->IBkoop.text(QStringLiteral("TEL3"));
    if (captions::isEnglish(language)) translateToEnglish()(screen);
}

void registerScreens()
{
    add<Tfrmmolatanim>("Tfrmmolatanim");
    add<Tfrmvardiyagrup>("Tfrmvardiyagrup");
    add<Tfrmvardiyatanim>("Tfrmvardiyatanim");
    add<Tfrmpuantajparametre>("Tfrmpuantajparametre");
    add<Tfrmbordrotanimlari>("Tfrmbordrotanimlari");
    add<Tfrmpuantajolustur>("Tfrmpuantajolustur");
    add<Tfrmhareketrapor>("Tfrmhareketrapor");
    add<Tfrmmesaihesaptanim>("Tfrmmesaihesaptanim");
    add<Tfrmperizinsorgula>("Tfrmperizinsorgula");
}

} // namespace timekeeping
