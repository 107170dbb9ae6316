// Opens the SMS account screen on a database of its own, for a look at the screen:
//   smshesap [folder]   (a temporary folder when none is given)
#include "data/config.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "messaging/tfrmsmshesaptanim.h"
#include "programargs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("Opens the SMS account screen on a database of its own."));
    args.argument(QStringLiteral("folder"), QStringLiteral("Where the database goes (a temporary folder when none is given)."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    QTemporaryDir temp;
    const QString root = args.argumentAt(0, temp.path());
    QDir().mkpath(root + "/config");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    Config& c = Config::instance();
    c.reset();
    c.set("paths/dataRoot", root);
    Config::instance().set(QStringLiteral("terminals/simulated"), true);
    c.set("database/file", root + "/TEMBARO.GDB");
    Tdm data;
    data.openDefault();
    Tfrmsmshesaptanim screen;
    screen.show();
    return app.exec();
}
