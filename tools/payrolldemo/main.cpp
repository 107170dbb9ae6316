// Walks through the payroll screens as a new user would, over a temporary database with five
// persons, their salaries, shift plans and a month of movements (October 2026): first the
// weekly schedules of everyone from "Toplu Mesai Tablosu Oluşturma", then one person's own
// schedule from the personnel card's "Mesai Tablosu Olustur", then from the main window's
// menu the monthly timesheet ("Aylık Puantaj Listesi", "Aylık Puantaj Detay Listesi") and the
// salary statements 1 and 2 ("Genel Bazda Maaş Ekstresi", "Kişi Bazında Maaş Ekstresi"), each
// with "Rapor Al" over the month. The figures of the first person are printed after each run.
//   payrolldemo --shots DIR     saves each screen, its preview and the first page as PNG files
// Needs a display, e.g. xvfb-run -a -s "-screen 0 1366x768x24" payrolldemo --shots /tmp/shots
#include "data/config.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "data/timeutil.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "forms/recordkit.h"
#include "mainwindow/tfrmmain.h"
#include "personnel/personnelscreens.h"
#include "personnel/tfrmkart.h"
#include "programargs.h"
#include "reports/tfrpreviewform.h"
#include "timekeeping/payrollscreenkit.h"
#include "timekeeping/tfrmmesaihesaptanim.h"
#include "timekeeping/tfrmpuantajraporlari.h"
#include "timekeeping/timekeepingscreens.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <vector>

namespace {

// Both ends of the month are inclusive. fill() walks from kFirst to kLast, and the report screens
// get the same two dates, so the figures cover exactly the movements inserted. The salary month in
// fill() is a literal 10 and has to be changed together with these.
const QDate kFirst(2026, 10, 1);   // a Thursday
const QDate kLast(2026, 10, 31);

// A person has no number of its own here: the position in kPersons plus one becomes KART.SIRA and
// the KARTID of the plans, while enrol is the separate number stored as PARMAKIZINO.
struct Person {
    int enrol;
    const char* first;
    const char* last;
    const char* departman;
    double wage;   // card and salary table; 0: no salary-table row
};
// The order matters, because fill() gives persons 1 and 2 their own working patterns by position,
// and move() finds the enrol number by index. fill() also loops to a fixed 5, so a row added here
// needs that bound raised.
const Person kPersons[] = {{101, "AYŞE", "YILMAZ", "MUHASEBE", 31000},
                           {102, "ALİ", "KAYA", "ÜRETİM", 27000},
                           {103, "ZEYNEP", "ÇELİK", "ÜRETİM", 27000},
                           {104, "MEHMET", "ÖZTÜRK", "DEPO", 24000},
                           {105, "FATMA", "ŞAHİN", "DEPO", 0}};

// Runs on over all persons and days, so that each movement gets its own SIRAKOD. Starting at 1 is
// possible because the database is newly created for each run.
qint64 moveKey = 1;

// Writes one movement. The date and time go into the entry pair or the exit pair and the other
// pair stays null, while TARIH and SAAT are filled for both kinds. sira is 1-based and must lie
// within kPersons, as it is used unchecked as index sira - 1.
void move(int sira, const QDate& d, bool entry, const QTime& t)
{
    dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, "
                            "CIKISSAATI, SAAT, PERPARMAKNO, CIHAZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Ana Kapı')"),
             {moveKey++, sira, d, entry ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"), entry ? QVariant(d) : QVariant(),
              entry ? QVariant(t) : QVariant(), entry ? QVariant() : QVariant(d), entry ? QVariant() : QVariant(t), t,
              kPersons[sira - 1].enrol});
}

// The first person works 08:25-17:30 on every weekday, stays until 19:00 on the 21st and is
// absent on the 14th; the others work 09:00-18:00 on weekdays with their own absences and late
// days, and the second person also on Saturday mornings.
void fill()
{
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, INDIRIM) VALUES (1, 'VELMORA GIDA SANAYİ A.Ş.', 0)"));
    // The plans below refer to this row twice, by number 1 and by a copy of its name, so the two
    // texts have to stay the same.
    dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GIRISSAATI, CIKISSAATI) VALUES (1, ?, '08:30', '17:30')"),
             {QStringLiteral("GÜNDÜZ 08:30-17:30")});
    // Counts through all persons and does not restart for each: October 2026 has 27 days that are
    // not Sundays, so person 1 takes keys 1 to 27 and person 2 starts at 28.
    qint64 planKey = 1;
    for (int p = 1; p <= 5; ++p) {
        const Person& x = kPersons[p - 1];
        // p also serves as the month of BASTAR, so the dates run from 1 January 2022 for person 1
        // to 1 May 2022 for person 5. This works only up to twelve persons.
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN, BOLUM, "
                                "AYLIKUCRET, SAAT1UCRET, GIRISSAATI, CIKISSAATI, BASTAR) "
                                "VALUES (?, ?, ?, ?, ?, 'NORMAL', 'MERKEZ', ?, 'MONTAJ', ?, 120, '08:30', '17:30', ?)"),
                 {p, x.enrol, 5000 + p, QString::fromUtf8(x.first), QString::fromUtf8(x.last), QString::fromUtf8(x.departman),
                  x.wage, QDate(2022, p, 1)});
        // The fifth person has wage 0 and gets no salary row, but still has a card, plans and
        // movements, so the reports also meet a person without a salary entry.
        if (x.wage > 0)
            dm->exec(QStringLiteral("INSERT INTO MAASTABLOSU (MAASSIRA, SIRA, KARTID, AY, TIPI, AYLIKMAASUCRETI) "
                                    "VALUES (?, 10, ?, ?, 'Aylik', ?)"),
                     {p, p, timeutil::salaryMonthKey(10), x.wage});
        for (QDate d = kFirst; d <= kLast; d = d.addDays(1)) {
            // Sundays get neither a plan nor a movement. The plan row below is written before any
            // absence is decided, so an absent day still has its plan.
            if (d.dayOfWeek() == Qt::Sunday) continue;
            dm->exec(QStringLiteral("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, GUN, PUANTAJNO, PUANTAJADI) "
                                    "VALUES (?, ?, ?, ?, 1, ?)"),
                     {planKey++, p, d, timeutil::weekdayName(d), QStringLiteral("GÜNDÜZ 08:30-17:30")});
            const bool weekday = d.dayOfWeek() <= Qt::Friday;
            if (p == 1) {
                // Leaves after the plan row is stored: Saturdays and the 14th are planned days
                // without movements for this person. That leaves 21 worked days, or 42 movements.
                if (!weekday || d.day() == 14) continue;
                move(p, d, true, QTime(8, 25));
                move(p, d, false, d.day() == 21 ? QTime(19, 0) : QTime(17, 30));
                continue;
            }
            if (!weekday && p != 2) continue;
            // Spreads the absences by person. For person 2 the rule hits the 7th and the 16th, as
            // well as the 25th, which is a Sunday and already skipped.
            if ((d.day() + p) % 9 == 0) continue;   // absent now and then
            // Only person 2 gets this far on a Saturday, with a short day from 09:00 to 14:00.
            if (!weekday) {
                move(p, d, true, QTime(9, 0));
                move(p, d, false, QTime(14, 0));
                continue;
            }
            // The products and sums make fixed patterns, so each run gives the same figures.
            // Person 2 on the 8th: 8 * 2 = 16 divides by 4, so entry is at 09:20; 8 + 2 = 10
            // divides by 5, so exit is at 18:45. Person 4 comes at 09:20 on every day worked,
            // since day * 4 always divides by 4.
            move(p, d, true, QTime(9, 0).addSecs(((d.day() * p) % 4 == 0 ? 20 : 0) * 60));
            move(p, d, false, QTime(18, 0).addSecs(((d.day() + p) % 5 == 0 ? 45 : 0) * 60));
        }
    }
    dm->commit();
    dm->IBkoop.open();
}

// Prints each result row as NAME=value pairs with the names taken from the query, so SELECT * and
// column aliases work without a list here. A null shows as an empty value, and a query without
// rows prints nothing at all.
void printRow(const QString& what, const QString& sql)
{
    QSqlQuery q = dm->exec(sql);
    while (q.next()) {
        QStringList parts;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) parts << r.fieldName(i) + QLatin1Char('=') + r.value(i).toString();
        std::printf("%s: %s\n", qPrintable(what), qPrintable(parts.join(QStringLiteral(", "))));
    }
}

// Waits for the modal windows the steps expect, in order, and acts on each as it comes up.
class Driver : public QObject {
public:
    // One modal window to wait for. The name must equal the object name or the class name exactly;
    // base classes are not considered.
    struct Expect {
        QString name;                          // object name or class name of the modal window
        std::function<void(QWidget*)> act;     // runs queued, so a window it opens may run its own loop
    };
    struct Step {
        QString menu;                          // the main-window command
        std::vector<Expect> expects;
    };

    // The window is kept by reference and must outlive the driver. Polling with a timer is what
    // makes the walk possible: while a command's modal screen is open next() is stuck inside
    // trigger(), but the screen's own event loop still delivers the ticks.
    Driver(Tfrmmain& w, std::vector<Step> steps) : w_(w), steps_(std::move(steps))
    {
        poll_.setInterval(200);
        connect(&poll_, &QTimer::timeout, this, [this] { tick(); });
    }
    void start()
    {
        poll_.start();
        QTimer::singleShot(500, this, [this] { next(); });
    }
    // Meant to be read after the event loop has ended. One step can add two: a missing menu
    // command counts once, and its windows, which then never appear, count once more.
    int failures() const { return failures_; }

private:
    // Runs one step and schedules itself for the next, so steps never overlap. Once index_ has
    // passed the last step it ends the application instead.
    void next()
    {
        if (index_ >= steps_.size()) {
            QTimer::singleShot(0, qApp, &QApplication::quit);
            return;
        }
        const Step& s = steps_[index_];
        // Has to be filled before trigger(), because tick() consumes this copy while trigger() is
        // still running.
        expects_.assign(s.expects.begin(), s.expects.end());
        waited_ = 0;
        std::printf("menu: %s\n", qPrintable(s.menu));
        if (QAction* a = w_.menuAction(s.menu)) {
            a->trigger();   // returns when the command's screen has closed
        } else {
            std::printf("no menu command \"%s\"\n", qPrintable(s.menu));
            ++failures_;
        }
        // What is left here belongs to windows that had not appeared when the command returned.
        // Only the first is named, and the whole rest counts as one failure.
        if (!expects_.empty()) {
            std::printf("  %s did not come up\n", qPrintable(expects_.front().name));
            ++failures_;
        }
        ++index_;
        QTimer::singleShot(300, this, [this] { next(); });
    }
    // Looks only at the topmost modal window and only at the front expectation, so windows must
    // appear in the listed order. Without a modal window the waiting count stands still.
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (expects_.empty() || !modal) return;
        const Expect& e = expects_.front();
        if (modal->objectName() == e.name || QLatin1String(modal->metaObject()->className()) == e.name) {
            // Copied out first, since pop_front() destroys the element that e refers to.
            const auto act = e.act;
            // Removed before the action runs, so that the next tick does not match the same window
            // again. It also allows a name to be expected twice: the card screen is first and
            // third in its step, and the third entry matches when the card is on top again.
            expects_.pop_front();
            waited_ = 0;
            // The delay lets the window finish showing before it is pictured or operated. If it
            // closes in the meantime, the action is dropped.
            QPointer<QWidget> target(modal);
            QTimer::singleShot(250, modal, [act, target] {
                if (target) act(target);
            });
        } else if (++waited_ > 100) {   // 20 s without the expected window: leave it
            std::printf("  gave up waiting for %s over %s\n", qPrintable(e.name), qPrintable(modal->objectName()));
            ++failures_;
            // Emptied so that next() does not report the same failure again. Rejecting the dialog
            // then ends its loop, which lets the walk move on.
            expects_.clear();
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        }
    }

    Tfrmmain& w_;
    std::vector<Step> steps_;
    std::deque<Expect> expects_;
    size_t index_ = 0;
    int waited_ = 0;
    int failures_ = 0;
    QTimer poll_;
};

} // namespace

int main(int argc, char** argv)
{
    // Line buffering makes each progress line appear at once even when the output goes to a pipe
    // or a file. It has to be set before anything is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ProgramArgs args(QStringLiteral(
        "Fills a temporary database with five persons, their salaries, plans and the movements of October 2026,\n"
        "builds the weekly schedules (everyone's, then one person's from the card), runs the monthly timesheet\n"
        "(kinds 1 and 2) and the salary statements 1 and 2 from the main window's menu as a person would and\n"
        "prints the first person's figures. Needs a display (xvfb-run)."));
    args.option(QStringLiteral("shots"), QStringLiteral("DIR"),
                QStringLiteral("Save each screen, its preview and the report's first page as PNG files in DIR."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    const QString shots = args.value(QStringLiteral("shots"));
    if (!shots.isEmpty()) QDir().mkpath(shots);

    // Declared before the Tdm module, so it is destroyed after it and the folder is removed only
    // when the database object is gone.
    QTemporaryDir dir;
    // Set before the configuration is first asked for, so that settings are looked up in the
    // temporary folder and not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    Config& config = Config::instance();
    config.reset();
    config.set(QStringLiteral("paths/dataRoot"), dir.path() + QStringLiteral("/ZavKIRU"));
    config.set(QStringLiteral("terminals/simulated"), true);
    QDir().mkpath(dir.path() + QStringLiteral("/ZavKIRU"));
    Tdm module;
    try {
        module.open(dir.path() + QStringLiteral("/ZavKIRU/TEMBARO.GDB"), true);
        fill();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    dm->MachineRole = QStringLiteral("server");
    dm->UserLogin = QStringLiteral("DEMO");
    personnel::registerScreens();
    timekeeping::registerScreens();
    // Questions are answered "Evet"; every message is printed.
    msg::setHandler([](msg::Kind, const QString& text) {
        std::printf("  message: %s\n", qPrintable(QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / "))));
        return true;
    });

    // Shared by save and savePage, so the file names sort in the order the pictures were made,
    // from 01 on. Without --shots it stays 0. Both lambdas hold it by reference and run inside the
    // event loop below, within main's scope.
    int n = 0;
    auto save = [&](QWidget* w, const QString& name) {
        // Lets pending layout and paint events run first, so the picture shows the values just
        // set.
        QApplication::processEvents();
        if (shots.isEmpty()) return;
        const QString file = QStringLiteral("%1/%2_%3.png").arg(shots).arg(++n, 2, 10, QLatin1Char('0')).arg(name);
        w->grab().save(file);
        std::printf("  picture: %s\n", qPrintable(file));
    };
    auto savePage = [&](TfrPreviewForm* preview, const QString& name) {
        std::printf("  %d pages\n", preview->renderer().pageCount());
        // The page count is printed in any case; an empty report has no page 0 to draw and gets no
        // picture.
        if (shots.isEmpty() || preview->renderer().pageCount() == 0) return;
        const QString file = QStringLiteral("%1/%2_%3_page1.png").arg(shots).arg(++n, 2, 10, QLatin1Char('0')).arg(name);
        preview->renderer().pageImage(0, 110).save(file);
        std::printf("  picture: %s\n", qPrintable(file));
    };
    // A report screen: the month, the screen's picture, "Rapor Al"; then the preview's.
    auto report = [&](const QString& name, const std::function<void(QWidget*)>& setDates,
                      const std::function<void()>& figures) -> std::vector<Driver::Expect> {
        // The empty name is a placeholder that named() replaces with the screen's class. name and
        // setDates are captured by copy because they are parameters of report, which has long
        // returned when the driver calls this.
        return {{QString(), [&, name, setDates](QWidget* screen) {
                     setDates(screen);
                     save(screen, name + QStringLiteral("_screen"));
                     // Queued, so this action returns before the report opens its modal preview.
                     // The method is found by its name at run time, so a renamed runReport would
                     // still compile but no longer run.
                     QMetaObject::invokeMethod(screen, "runReport", Qt::QueuedConnection);
                 }},
                {QStringLiteral("TfrPreviewForm"), [&, name, figures](QWidget* w) {
                     auto* preview = static_cast<TfrPreviewForm*>(w);
                     if (QScreen* sc = QGuiApplication::primaryScreen()) preview->setGeometry(sc->availableGeometry());
                     save(preview, name + QStringLiteral("_preview"));
                     savePage(preview, name);
                     // Read while the preview is still up, when the run has already filled its
                     // tables.
                     figures();
                     preview->reject();
                 }}};
    };
    // The cast is unchecked: this setter may be paired only with screens derived from MonthScreen,
    // as statementDates below fits only Tfrmpuantajraporlari.
    auto monthDates = [](QWidget* screen) {
        auto* s = static_cast<payrollscreens::MonthScreen*>(screen);
        s->firstDayEdit()->setValue(kFirst);
        s->lastDayEdit()->setValue(kLast);
    };
    auto statementDates = [](QWidget* screen) {
        auto* s = static_cast<Tfrmpuantajraporlari*>(screen);
        s->boxes().first->setValue(kFirst);
        s->boxes().last->setValue(kLast);
    };
    // Takes the list by value and renames its first entry only; the preview entry keeps its name.
    // The list must not be empty.
    auto named = [](std::vector<Driver::Expect> e, const char* screen) {
        e[0].name = QString::fromLatin1(screen);
        return e;
    };

    // All steps work on the same database one after another, so the schedules are built before the
    // reports run. Tfrmmesaihesaptanim is used twice, first from the menu and then from the card.
    std::vector<Driver::Step> steps;
    // Everyone's schedule on the screen's defaults (the question is answered "Evet").
    steps.push_back({QStringLiteral("Toplu Mesai Tablosu Oluşturma"),
                     {{QStringLiteral("Tfrmmesaihesaptanim"), [&](QWidget* w) {
                           save(w, QStringLiteral("mesai_hesap_tanim_toplu"));
                           QMetaObject::invokeMethod(w, "build", Qt::QueuedConnection);
                       }}}});
    // The first person's own schedule from the card: 08:30-17:30 Monday to Friday, lunch
    // 12:00-13:00, 15 minutes of overtime tolerance, 120.00 an overtime hour.
    steps.push_back(
        {QStringLiteral("Personel Kayıt İşlemi"),
         {{QStringLiteral("Tfrmkart"),
           [&](QWidget* w) {
               auto* card = static_cast<Tfrmkart*>(w);
               card->locateCard(1);
               save(card, QStringLiteral("personel_karti"));
               for (QAction* a : card->findChildren<QAction*>())
                   if (a->text() == QStringLiteral("Mesai Tablosu Olustur")) {
                       // Triggered from the event loop and not directly, because the command opens
                       // another modal screen and would otherwise hold this action until that
                       // screen closes.
                       QTimer::singleShot(0, a, &QAction::trigger);
                       return;
                   }
               // No failure is counted here; the driver notices when the next expected screen
               // stays away for about 20 seconds, and then closes the card.
               std::printf("  no command \"Mesai Tablosu Olustur\" on the card\n");
           }},
          {QStringLiteral("Tfrmmesaihesaptanim"),
           [&](QWidget* w) {
               auto* s = static_cast<Tfrmmesaihesaptanim*>(w);
               for (int line = 0; line < 7; ++line) {
                   s->dayBox(line)->setChecked(line < 5);
                   s->timeEdit(line, 0)->setTime(QTime(8, 30));
                   s->timeEdit(line, 1)->setTime(QTime(17, 30));
                   s->timeEdit(line, 3)->setTime(QTime(13, 0));
                   s->timeEdit(line, 4)->setTime(QTime(0, 15));
                   s->wageEdit(line)->setValue(120);
               }
               save(s, QStringLiteral("mesai_hesap_tanim_kart"));
               QMetaObject::invokeMethod(s, "build", Qt::QueuedConnection);
           }},
          {QStringLiteral("Tfrmkart"), [&](QWidget* w) {
               printRow(QStringLiteral("  schedule of card 1"),
                        QStringLiteral("SELECT SIRA, GUNLER, BASTIME, BITTIME, OBASTIME, OBITTIME, MESAITOLERANS, MESAIUCRETI "
                                       "FROM MESAITANIM WHERE KARTID = 1 ORDER BY SIRA"));
               // Shows whether the schedules built for everyone in the first step are still there
               // after the run for one card.
               std::printf("  schedule rows of the others: %d\n",
                           dm->scalar(QStringLiteral("SELECT COUNT(*) FROM MESAITANIM WHERE KARTID <> 1")).toInt());
               // Closes the card, so that trigger() returns and the next step can start.
               static_cast<QDialog*>(w)->reject();
           }}}});
    steps.push_back({QStringLiteral("Aylık Puantaj Listesi"),
                     named(report(QStringLiteral("puantaj_1"), monthDates,
                                  [] {
                                      printRow(QStringLiteral("  PERSONELMAASDURUM of card 1"),
                                               QStringLiteral("SELECT * FROM PERSONELMAASDURUM WHERE KARTID = 1"));
                                  }),
                           "Tfrmaylikpuantaj")});
    steps.push_back({QStringLiteral("Aylık Puantaj Detay Listesi"),
                     named(report(QStringLiteral("puantaj_2"), monthDates,
                                  [] {
                                      printRow(QStringLiteral("  PUANTAJDETAY of card 1"),
                                               QStringLiteral("SELECT COUNT(*) AS GUNLER, SUM(MAAS) AS MAAS, SUM(MESAI) AS MESAI, "
                                                              "SUM(MESAITUTAR) AS MESAITUTAR, SUM(TOPLAM) AS TOPLAM "
                                                              "FROM PUANTAJDETAY WHERE KARTID = 1"));
                                  }),
                           "Tfrmaylikpuantaj")});
    steps.push_back({QStringLiteral("Genel Bazda Maaş Ekstresi"),
                     named(report(QStringLiteral("bordro_1"), statementDates,
                                  [] {
                                      // This table is searched by the enrol number as text, '101',
                                      // whereas the tables above use KARTID 1 for the same person.
                                      printRow(QStringLiteral("  PUANTAJHESAPLA of card 101"),
                                               QStringLiteral("SELECT KARTNO, NETMAAS, NCG, NCS, NCU, DG, DS, DU, TOPLAM "
                                                              "FROM PUANTAJHESAPLA WHERE KARTNO = '101'"));
                                  }),
                           "Tfrmpuantajraporlari")});
    steps.push_back({QStringLiteral("Kişi Bazında Maaş Ekstresi"),
                     named(report(QStringLiteral("bordro_2"), statementDates,
                                  [] {
                                      // COUNT(*) takes every row of the person, COUNT(NCU) only
                                      // those where NCU is not null, so the two differ by the rows
                                      // without that value.
                                      printRow(QStringLiteral("  PUANTAJHESAPLA of card 101"),
                                               QStringLiteral("SELECT COUNT(*) AS GUNLER, COUNT(NCU) AS CALISILAN, SUM(TOPLAM) AS TOPLAM "
                                                              "FROM PUANTAJHESAPLA WHERE KARTNO = '101'"));
                                  }),
                           "Tfrmpuantajraporlari")});

    int failures = 0;
    {
        // The inner block destroys the driver first, then the window it refers to, and both before
        // the module and the temporary folder.
        Tfrmmain w(nullptr, true);
        w.show();
        if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->availableGeometry());
        Driver driver(w, std::move(steps));
        driver.start();
        QApplication::exec();
        failures = driver.failures();
    }
    std::printf("%d pictures%s\n", n, failures ? ", with failures" : "");
    // Any failure gives exit status 1, so a calling script can tell an incomplete walk from a
    // complete one.
    return failures ? 1 : 0;
}
