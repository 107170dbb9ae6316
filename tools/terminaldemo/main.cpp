// The terminal maintenance screens on a temporary database with simulated terminals.
//   terminaldemo                 the copy screen; three simulated terminals, four cards
//   terminaldemo --shots <dir>   runs each screen once as a person would and saves a picture
//                                of the chooser, the card's pages, a maintenance screen and
//                                the copy screen into <dir>
//   terminaldemo --help          this text
#include "data/config.h"
#include "programargs.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "devices/simulatedterminals.h"
#include "devices/tfrmcihazarama.h"
#include "personnel/personnelscreens.h"
#include "personnel/terminalpages.h"
#include "personnel/tfrmbilgigetir.h"
#include "personnel/tfrmkart.h"
#include "personnel/tfrmveriaktar.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Describes each terminal twice, as a BAGLANTI row and as a simulated device, and then adds the
// cards. dm must already point at an open database.
void sampleData()
{
    using namespace sim;
    const struct {
        int slot;
        const char* name;
        const char* brand;
        const char* reader;
        const char* door;
    } terminals[] = {{1, "ANA GİRİŞ", "ZKSOFTWARE", "Parmak İzi Okuyucu", "KAPI 1"},
                     {2, "PERSONEL ÇIKIŞ", "ZKSOFTWARE", "Parmak İzi Okuyucu", "KAPI 2"},
                     {3, "YEMEKHANE", "ZKSOFTWARE", "Kart Okuyucu", "YEMEKHANE"}};
    for (const auto& t : terminals) {
        const QString ip = QStringLiteral("192.168.1.%1").arg(200 + t.slot);
        // Go by the order of the values, not by the column names: PORTNO takes the reader type and
        // PASSWORD the brand, while the TCP port is in IPPORT. The slot serves as SIRA, CIHAZNO
        // and MAKINENO.
        dm->exec("INSERT INTO BAGLANTI (SIRA, CIHAZNO, CIHAZADI, BAGTIP, IPADRES, IPPORT, MAKINENO, PORTNO, PASSWORD, KAPIADI)"
                 " VALUES (?, ?, ?, 'Ethernet', ?, '4370', ?, ?, ?, ?)",
                 {t.slot, t.slot, QString::fromUtf8(t.name), ip, t.slot, QString::fromUtf8(t.reader), QString::fromUtf8(t.brand),
                  QString::fromUtf8(t.door)});
        // The address and port must equal those in the row above, since they are what links the
        // row to its simulated device. The slot is added to 200, so slot 3 ends in 203.
        Terminal& sim = Registry::instance().placeTcp(Family::Zk, ip, 4370);
        // The first terminal alone starts with users. 101 also has a card in the database, with
        // the same 4411; 205 and 206 have none, and 206 has an empty last value.
        if (t.slot == 1) {
            sim.users["101"] = User{"101", "AYSE", "", 0, true, "4411"};
            sim.templates[{"101", 0}] = {"TPL-101-0", 0};
            sim.users["205"] = User{"205", QStringLiteral("Ali Rıza Kaya"), "", 0, true, "7788"};
            sim.users["206"] = User{"206", QStringLiteral("Deniz"), "", 0, true, ""};
        }
    }
    const struct {
        int enrol;
        const char* first;
        const char* last;
        const char* hes;
    } cards[] = {{101, "AYŞE", "YILMAZ", "4411"}, {102, "MEHMET", "ÖZ", "5522"}, {103, "ZEYNEP", "ÇELİK", ""}};
    for (const auto& c : cards) {
        const qint64 sira = dm->nextRowNumber("KART", "SIRA");
        // PARMAKIZINO holds the number that corresponds to a user's number on the terminal. 102
        // and 103 are on no terminal at the start.
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, HESKODU, ISLEM) VALUES (?, ?, ?, ?, ?, ?, 'NORMAL')",
                 {sira, c.enrol, sira, QString::fromUtf8(c.first), QString::fromUtf8(c.last), QString::fromUtf8(c.hes)});
    }
    dm->commit();
}

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral("The terminal maintenance screens on a temporary database with simulated terminals\n"
                                    "(the copy screen; three simulated terminals, four cards)."));
    args.option(QStringLiteral("shots"), QStringLiteral("DIR"),
                QStringLiteral("Run each screen once as a person would and save a picture of each into DIR."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    const QString shotDir = args.value(QStringLiteral("shots"));

    // Declared before the database object, so the folder is removed after that object is
    // destroyed.
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    Config::instance().set("paths/dataRoot", dir.path() + "/ZavKIRU");
    // The import and copy screens below are given this same code, and the interactive run prints
    // it for the user to type. All these places have to agree.
    Config::instance().setOperatorCode("1234");
    QDir().mkpath(dir.path() + "/ZavKIRU");
    Tdm data;
    // sampleData() works through this pointer, so it is set before the call.
    dm = &data;
    try {
        data.open(dir.path() + "/ZavKIRU/TEMBARO.GDB");
        sampleData();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Done ahead of the branch, so the interactive run and the picture run both have the screens
    // registered.
    personnel::registerScreens();
    if (shotDir.isEmpty()) {
        std::printf("Operator code: 1234\n");
        Tfrmveriaktar screen;
        screen.exec();
        return 0;
    }
    QDir().mkpath(shotDir);
    // Message boxes are printed instead of shown.
    msg::setHandler([](msg::Kind, const QString& text) {
        std::printf("[kutu] %s\n", qPrintable(text));
        return true;
    });
    int n = 0;
    // Events are processed before the grab so that the latest changes are painted. n numbers the
    // files from 01 and is the total printed at the end.
    auto shoot = [&](QWidget& w, const QString& name) {
        app.processEvents();
        w.grab().save(QStringLiteral("%1/%2-%3.png").arg(shotDir).arg(++n, 2, 10, QLatin1Char('0')).arg(name));
    };
    {
        Tfrmkart card;
        card.show();
        auto* pages = card.findChild<TerminalPages*>();
        // The callback works the chooser in place of a person. Rows 0 and 2 are ticked and row 1
        // is left out, and the picture is taken before transfer() so that it shows the ticks.
        pages->openChooser([&](Tfrmcihazarama& c) {
            c.setTicked(0, true);
            c.setTicked(2, true);
            shoot(c, "chooser");
            c.transfer();
        });
        // The page is found by the start of its title, so its position may change. If several tabs
        // match, the last one stays current.
        for (int i = 0; i < card.pages()->count(); ++i)
            if (card.pages()->tabText(i).startsWith(QStringLiteral("Kart Tanımla"))) card.pages()->setCurrentIndex(i);
        pages->storeCard();
        shoot(card, "access-page");
        // The copy page is taken to be the tab right after the access page, so this step depends
        // on the order of the tabs.
        card.pages()->setCurrentIndex(card.pages()->currentIndex() + 1);
        pages->chooseSource(1);
        pages->copyToAll();
        shoot(card, "copy-page");
    }
    {
        Tfrmbilgigetir screen;
        screen.show();
        screen.chooseTerminal(1);
        // The terminal and the code are filled in before runCommand(), as a person would do it.
        screen.setCode("1234");
        screen.runCommand();
        shoot(screen, "import");
    }
    {
        Tfrmveriaktar screen;
        screen.show();
        screen.chooseTerminal(1);
        // The source is the terminal that sampleData() filled and the target is one that starts
        // without users.
        screen.chooseTarget(3);
        screen.setCode("1234");
        screen.runCommand();
        shoot(screen, "copy");
    }
    // Printed after the screens are closed, so the list covers the calls from all three blocks
    // above.
    for (const QString& c : sim::Registry::instance().calls()) std::printf("%s\n", qPrintable(c));
    std::printf("%d pictures in %s\n", n, qPrintable(shotDir));
    return 0;
}
