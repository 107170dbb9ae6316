#include "app/startup.h"
#include "data/failures.h"

#include "accounts/accountscreens.h"
#include "app/firststart.h"
#include "app/signin.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "mainwindow/tfrmmain.h"
#include "messaging/dailymail.h"
#include "messaging/smspasshook.h"
#include "personnel/personnelscreens.h"
#include "timekeeping/timekeepingscreens.h"
#include "messaging/messagingscreens.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("kiru"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora Personel Devam Kontrol Programı (KIRU)"));
    // Qt's own buttons and dialogs speak Turkish like the rest of the program.
    msg::installQtTurkish();
    // Numbers too: "15,50" is fifteen and a half in every spin box, whatever LANG says.
    useTurkishLocale();
    useProgramStyle();
}

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    // kill (SIGTERM) ends the program the way "Çıkış" does, committing first.
    endProgramOnTerminationSignals();
    Config& config = Config::instance();
    if (!config.isSetUp()) {
        FirstStartDialog first;
        if (first.exec() != QDialog::Accepted) return 0;
    }
    paths::makeDataFolders();
    Tdm module;
    try {
        module.openDefault();
    } catch (const std::exception& e) {
        // A second copy on the same database is told so in Turkish and ends here.
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), failureText(e));
        return 1;
    }

    // Entries and exits of the SMACKBIO terminals send their SMS through the gateway.
    installPassSmsHook();
    // Screens that others open by name (the personnel card's commands among them).
    personnel::registerScreens();
    timekeeping::registerScreens();
    messaging::registerScreens();
    // The daily attendance e-mail: the 1 s timer and the two e-mail commands.
    dailymail::installDailyMailHooks(mainWindowHooks());
    accounts::registerScreens();
    mainWindowHooks().signIn = ShowSignIn;
    Tfrmmain frmmain;
    frmmain.show();
    const int rc = QApplication::exec();
    module.close();
    return rc;
}
