/*
 * Checks two things the timekeeping screens have in common: that their captions are translated
 * only when the stored language is English, and that each can be opened by its class name. The
 * translator is a function held by the timekeeping code, which the first test replaces with one
 * that records the object names of the screens passed to it.
 */
#include "data/tdm.h"
#include "forms/screenopeners.h"
#include "testdatabase.h"
#include "timekeeping/tfrmbordrotanimlari.h"
#include "timekeeping/tfrmmolatanim.h"
#include "timekeeping/tfrmpuantajolustur.h"
#include "timekeeping/tfrmpuantajparametre.h"
#include "timekeeping/tfrmvardiyagrup.h"
#include "timekeeping/tfrmvardiyatanim.h"
#include "timekeeping/timekeepingscreens.h"

using testing_support::TempDatabase;

class TimekeepingScreensTest : public TempDatabase {
protected:
    // The first test's translator refers to a list local to that test. It is cleared here so that
    // a screen built later does not call it after the list is gone.
    void TearDown() override
    {
        timekeeping::translateToEnglish() = {};
        TempDatabase::TearDown();
    }
};

TEST_F(TimekeepingScreensTest, EnglishCaptionsOnlyWhenTheLanguageSaysSo)
{
    QStringList translated;
    timekeeping::translateToEnglish() = [&](QWidget* w) { translated << w->objectName(); };
    struct Case {
        const char* language;
        bool english;
    } cases[] = {{"Türkçe", false}, {"Ingilizce", true}, {"İngilizce", true}, {"", false}};
    dm->exec("INSERT INTO KOOPERATIF (BLGLKODU) VALUES (1)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        dm->exec("UPDATE KOOPERATIF SET TEL3 = ?", {QString::fromUtf8(c.language)});
        // Opened again after the update, so that the screens find the new TEL3 and not the one
        // read for the previous case.
        dm->IBkoop.open();
        translated.clear();
        { Tfrmmolatanim a; }
        { Tfrmvardiyagrup b; }
        { Tfrmvardiyatanim c2; }
        { Tfrmpuantajparametre d; }
        { Tfrmbordrotanimlari e; }
        { Tfrmpuantajolustur f; }
        // The order has to match the blocks above, as each screen adds its name while it is being
        // built.
        const QStringList all{"Tfrmmolatanim", "Tfrmvardiyagrup", "Tfrmvardiyatanim", "Tfrmpuantajparametre",
                              "Tfrmbordrotanimlari", "Tfrmpuantajolustur"};
        EXPECT_EQ(translated, c.english ? all : QStringList());
    }
}

TEST_F(TimekeepingScreensTest, OpenersAreRegisteredByClassName)
{
    timekeeping::registerScreens();
    for (const char* name : {"Tfrmmolatanim", "Tfrmvardiyagrup", "Tfrmvardiyatanim", "Tfrmpuantajparametre",
                             "Tfrmbordrotanimlari", "Tfrmpuantajolustur"})
        EXPECT_TRUE(screens::hasOpener(QString::fromLatin1(name))) << name;
}
