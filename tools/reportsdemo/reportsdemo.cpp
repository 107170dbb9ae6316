// Runs the report screens as a person would, over a temporary database holding a month of
// simulated movements (the current month up to today: 24 persons in four departments, a third
// of them paid by the hour, fixed times 08:30-17:30, now and then late, early or absent). Each
// screen is opened from the main window's menu (the person movement report from the card's
// command), "Rapor Al" is pressed, and the screen and its preview are saved as PNG files.
//   reportsdemo [--help] FOLDER
// Run it under a display, e.g. xvfb-run -a -s "-screen 0 1366x768x24" reportsdemo /tmp/shots

#include "programargs.h"
#include "data/config.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "forms/screenopeners.h"
#include "mainwindow/tfrmmain.h"
#include "personnel/personnelscreens.h"
#include "reports/tfrpreviewform.h"
#include "timekeeping/timekeepingscreens.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The names are picked by remainder, and since 6 divides 12, each first name always meets the same
// surname. There are 12 different full names for 24 persons: persons 1 and 13 share one and differ
// only by their numbers.
const char* const kFirst[] = {"Ahmet", "Elif", "Mehmet", "Zeynep", "Murat", "Ayşe", "Can", "Deniz", "Emre", "Fatma", "Gökhan", "Hülya"};
const char* const kLast[] = {"Demir", "Şahin", "Öztürk", "Çelik", "Aydın", "Yıldız"};
// fill() relies on there being exactly four, both in its insert loop and in p % 4.
const char* const kDepartments[] = {"ÜRETİM", "MUHASEBE", "DEPO", "SATIŞ"};

// Fills the tables with data that depends only on the person number and the date, without random
// numbers, so two runs on the same day give the same reports.
void fill()
{
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, INDIRIM) VALUES (1, 'VELMORA GIDA SANAYİ A.Ş.', 0)"));
    for (int i = 0; i < 4; ++i)
        dm->exec(QStringLiteral("INSERT INTO DEPARTMANTANIM (SIRA, GRUPAD) VALUES (?, ?)"), {i + 1, QString::fromUtf8(kDepartments[i])});
    dm->exec(QStringLiteral("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (1, 'MERKEZ')"));
    dm->exec(QStringLiteral("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (2, 'ŞUBE')"));
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // One running number over all persons and days; the move lambda raises it with each insert, so
    // SIRAKOD never repeats.
    qint64 key = 1;
    for (int p = 1; p <= 24; ++p) {
        const QString name = QString::fromUtf8(kFirst[(p - 1) % 12]), surname = QString::fromUtf8(kLast[(p - 1) % 6]);
        // Person 1 gets index 1 and person 4 index 0, which spreads the 24 persons as six to a
        // department.
        const QString dept = QString::fromUtf8(kDepartments[p % 4]);
        const QString kurum = p % 5 == 0 ? QStringLiteral("ŞUBE") : QStringLiteral("MERKEZ");
        const bool hourly = p % 3 == 0;
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN, BOLUM, GRUBU, "
                                "SERVISI, CEPTEL, SAATHESAP, SAATUCRET, AYLIKUCRET, GIRISSAATI, CIKISSAATI, BASTAR) "
                                "VALUES (?, ?, ?, ?, ?, 'NORMAL', ?, ?, 'MONTAJ', ?, 'SERVİS 1', ?, ?, 120, 32000, '08:30', '17:30', ?)"),
                 {p, 100 + p, 5000 + p, name, surname, kurum, dept, p % 2 ? QStringLiteral("A") : QStringLiteral("B"),
                  QStringLiteral("0532 000 %1").arg(p, 4, 10, QLatin1Char('0')), hourly ? QStringLiteral("True") : QStringLiteral("False"),
                  QDate(2020 + p % 6, 1 + p % 12, 1)});
        // Today is included, so on the first of a month there is at most one day of movements, and
        // none as long as the month has had only weekend days.
        for (QDate d = first; d <= today; d = d.addDays(1)) {
            if (d.dayOfWeek() >= 6) continue;
            // Worked example: person 1 on day 1 gives 31 + 7 = 38. The entry is 38 % 41 - 20 = 18
            // minutes after 08:30, at 08:48, and the exit 38 % 61 - 30 = 8 minutes after 17:30, at
            // 17:38. On day 15 the seed is 136 = 8 * 17, so that person is absent.
            const int seed = p * 31 + d.day() * 7;
            if (seed % 17 == 0) continue;   // absent
            // The remainder runs from 0 to 40, so entries fall between 08:10 and 08:50; the exits
            // below fall between 17:00 and 18:00. Both stay clear of the lunch times, which keeps
            // the movements of a day in order.
            const QTime in = QTime(8, 30).addSecs((seed % 41 - 20) * 60);
            const QTime out = QTime(17, 30).addSecs((seed % 61 - 30) * 60);
            // Writes one movement. An entry fills the GIRIS date and time and leaves the CIKIS
            // pair NULL, and an exit does the reverse; TARIH and SAAT are filled for both.
            auto move = [&](bool entry, const QTime& t) {
                dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, "
                                        "CIKISSAATI, SAAT, PERADSOYAD, PERCEPTEL, KURUMAD, DEPARTMAN, BOLUMU, GRUBU, SERVIS, CIHAZ, KAPI, "
                                        "DURUM, PERPARMAKNO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'MONTAJ', ?, 'SERVİS 1', ?, ?, ?, ?)"),
                         {key++, p, d, entry ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"), entry ? QVariant(d) : QVariant(),
                          entry ? QVariant(t) : QVariant(), entry ? QVariant() : QVariant(d), entry ? QVariant() : QVariant(t), t,
                          name + QLatin1Char(' ') + surname, QStringLiteral("0532 000 %1").arg(p, 4, 10, QLatin1Char('0')), kurum, dept,
                          p % 2 ? QStringLiteral("A") : QStringLiteral("B"), entry ? QStringLiteral("Giriş Kapısı") : QStringLiteral("Turnike"),
                          QStringLiteral("Ana Kapı"), entry ? QStringLiteral("Personel Geldi Teşekkürler") : QStringLiteral("Personel Çıktı Teşekkürler"),
                          100 + p});
            };
            move(true, in);
            // Persons paid by the hour get four movements a day and the others two.
            if (hourly) {   // out for lunch and back
                move(false, QTime(12, 0));
                move(true, QTime(13, 0));
            }
            move(false, out);
        }
    }
    dm->commit();
    // Opened after the commit, when the tables hold their rows.
    dm->IBkoop.open();
}

struct Step {
    QString menu;                  // a menu caption, or empty for the card's command
    QString screen;                // the screen's class name
    QString file;                  // PNG base name
    bool staysOpen = false;        // the screen stays open after its preview
};

// Operates the screens while they block. next() runs a command that returns only when its modal
// screen has closed; meanwhile poll_ keeps firing in the screen's own event loop, and tick() takes
// it through its states: 0 waits for the screen, 1 for the preview, 2 saves the preview and closes
// it, 3 waits for a screen that stays open, 4 has nothing left to do.
class Driver : public QObject {
public:
    Driver(Tfrmmain& w, std::vector<Step> steps, QString folder) : w_(w), steps_(std::move(steps)), folder_(std::move(folder))
    {
        poll_.setInterval(250);
        connect(&poll_, &QTimer::timeout, this, [this] { tick(); });
    }
    // The delay lets the event loop start and the main window appear before the first command.
    void start() { QTimer::singleShot(500, this, [this] { next(); }); }

private:
    void next()
    {
        if (index_ >= steps_.size()) {
            QTimer::singleShot(0, qApp, &QApplication::quit);
            return;
        }
        const Step& s = steps_[index_];
        // State and counter are reset before the command is started, because the ticks for this
        // step already run inside it.
        state_ = 0;
        waited_ = 0;
        poll_.start();
        std::fprintf(stderr, "%s\n", qPrintable(s.menu.isEmpty() ? s.screen : s.menu));
        if (s.menu.isEmpty()) {
            dm->CurrentCardId = QStringLiteral("1");   // what the card writes for its current person
            screens::open(s.screen, &w_);
        } else if (QAction* a = w_.menuAction(s.menu)) {
            a->trigger();
        } else {
            // A caption that isn't found costs only this step; the run goes on with the next.
            std::fprintf(stderr, "no menu command \"%s\"\n", qPrintable(s.menu));
        }
        // The command has ended (its screen closed).
        poll_.stop();
        // Raised only after the command has returned: until then tick() and save() use index_ to
        // find the step they work for.
        ++index_;
        // Called through the timer and not directly, so the steps don't nest in one another and
        // the closed screen's pending events are handled first.
        QTimer::singleShot(300, this, [this] { next(); });
    }
    // The suffix keeps a step's pictures apart: for the file name "query" they are
    // query_screen.png, query.png and query_after.png.
    void save(QWidget* widget, const QString& suffix)
    {
        const QString path = folder_ + QLatin1Char('/') + steps_[index_].file + suffix + QStringLiteral(".png");
        widget->grab().save(path);
        std::fprintf(stderr, "  saved %s\n", qPrintable(path));
    }
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        const Step& s = steps_[index_];
        // At 250 ms a tick, 60 ticks are about 15 seconds. The counter starts again when the
        // report is started and when the preview is closed. Once over the limit it isn't reset
        // within the step, so each further tick rejects the modal window then on top until the
        // command returns.
        if (++waited_ > 60) {   // something did not open: leave it
            std::fprintf(stderr, "  gave up in state %d\n", state_);
            if (modal) static_cast<QDialog*>(modal)->reject();
            return;
        }
        switch (state_) {
        case 0:
            // The name is compared so that another modal window, such as a message box, isn't
            // taken for the screen.
            if (modal && modal->objectName() == s.screen) {
                screen_ = modal;
                save(modal, QStringLiteral("_screen"));
                // Queued, so that this tick can end first. Called directly, the report would open
                // its modal preview inside the tick, and the timer couldn't go on to serve it.
                QMetaObject::invokeMethod(modal, "runReport", Qt::QueuedConnection);
                state_ = 1;
                waited_ = 0;
            }
            break;
        case 1:
            if (auto* preview = qobject_cast<TfrPreviewForm*>(modal)) {
                // The preview is only resized here and saved on the next tick, which gives it time
                // to lay out and paint at its new size.
                if (QScreen* sc = QGuiApplication::primaryScreen()) preview->setGeometry(sc->availableGeometry());
                state_ = 2;
            }
            break;
        case 2:
            save(modal, QString());
            static_cast<QDialog*>(modal)->reject();
            state_ = 3;
            waited_ = 0;
            break;
        case 3:
            // When the kept screen is on top again, its preview has closed. For the other steps
            // nothing happens here: the screen closes by itself, and the return of the command
            // ends the step.
            if (s.staysOpen && modal == screen_) {
                save(modal, QStringLiteral("_after"));
                static_cast<QDialog*>(modal)->reject();
                state_ = 4;
            }
            break;
        default: break;
        }
    }

    Tfrmmain& w_;
    std::vector<Step> steps_;
    QString folder_;
    size_t index_ = 0;
    int state_ = 0;
    int waited_ = 0;
    // Set in state 0 and only compared with the active window in state 3; the driver doesn't own
    // it.
    QWidget* screen_ = nullptr;
    QTimer poll_;
};

} // namespace

int main(int argc, char** argv)
{
    ProgramArgs args(QStringLiteral(
        "Fills a temporary database with a month of simulated movements, opens the hourly-wage report, the\n"
        "monthly per-person detail, a grouped personnel list, the movement query and the person movement\n"
        "report as a person would, presses \"Rapor Al\" and saves each screen and its preview as PNG files\n"
        "in FOLDER. Needs a display (xvfb-run)."));
    args.argument(QStringLiteral("FOLDER"), QStringLiteral("Where the pictures go."));
    args.parse(argc, argv);
    const QString folder = args.argumentAt(0);
    if (folder.isEmpty()) args.fail(QStringLiteral("give the folder for the pictures"));
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    QDir().mkpath(folder);
    QTemporaryDir dir;
    // Set before main asks for Config, so that a settings path derived from it lies in the
    // temporary folder. That folder is declared before the module and is removed after it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + QStringLiteral("/ZavKIRU"));
    config.set(QStringLiteral("terminals/simulated"), true);
    QDir().mkpath(dir.path() + QStringLiteral("/ZavKIRU"));
    Tdm module;
    module.open(dir.path() + QStringLiteral("/ZavKIRU/TEMBARO.GDB"), true);
    fill();
    dm->MachineRole = QStringLiteral("server");
    dm->UserLogin = QStringLiteral("DEMO");
    // The screens must be registered before the driver starts, since the last step opens its
    // screen by class name.
    personnel::registerScreens();
    timekeeping::registerScreens();

    int rc = 0;
    {
        // The block destroys the driver and then the window while the database module still
        // exists; the driver holds a reference to the window, so it is declared second.
        Tfrmmain w(nullptr, true);
        w.show();
        if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->availableGeometry());
        dm->ListKind = 0;
        // Captions have to match the menu letter for letter, including the two spaces in the
        // second one. The fourth step has staysOpen set, and the last has no caption, so it goes
        // through screens::open with card 1.
        Driver driver(w,
                      {{QStringLiteral("Günlük Personel Saatlik Maaş Listesi"), QStringLiteral("Tfrmraporsaat"), QStringLiteral("hourly")},
                       {QStringLiteral("Aylık Personel Bazında  Devam Detay Listesi"), QStringLiteral("Tfrmsorgum"), QStringLiteral("detail")},
                       {QStringLiteral("Personel Departman Listesi"), QStringLiteral("Tfrmraporfihrist"), QStringLiteral("list_departman")},
                       {QStringLiteral("Personel Sorgulama"), QStringLiteral("Tfrmsorgula"), QStringLiteral("query"), true},
                       {QString(), QStringLiteral("Tfrmhareketrapor"), QStringLiteral("person_report")}},
                      folder);
        // This only sets a timer; the steps run inside exec() below, which returns when next()
        // finds no step left and quits the application.
        driver.start();
        rc = QApplication::exec();
    }
    return rc;
}
