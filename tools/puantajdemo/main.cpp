// Walks through the timekeeping definition screens as a person would, on a database of its
// own: breaks, shift groups, shifts, payroll items and patterns (the defaults loaded behind
// the operator access code), then a month of shift plans for every person. Each screen is
// saved as a picture.   puantajdemo [picture folder] [persons]
#include "data/config.h"
#include "programargs.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "data/programstyle.h"
#include "data/turkishlocale.h"
#include "forms/recordkit.h"
#include "timekeeping/tfrmbordrotanimlari.h"
#include "timekeeping/tfrmmolatanim.h"
#include "timekeeping/tfrmpuantajolustur.h"
#include "timekeeping/tfrmpuantajparametre.h"
#include "timekeeping/tfrmvardiyagrup.h"
#include "timekeeping/tfrmvardiyatanim.h"
#include "timekeeping/timefields.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

namespace {

// Filled once in main before the first screen opens and read by shot(); it holds the folder
// without a closing slash, which shot() adds.
QString shots;

// Runs the event loop for at least ms milliseconds, so that queued painting, timers and editor
// openings take effect before the next step looks at the screen. The short sleep between rounds
// keeps the wait from using a whole processor core.
void settle(int ms = 150)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

void shot(QWidget* w, const QString& name)
{
    // The wait comes first because a change made just before may still have its layout and repaint
    // queued; grabbing at once could show the old state.
    settle();
    const QString file = shots + "/" + name + ".png";
    w->grab().save(file);
    std::printf("picture: %s\n", qPrintable(file));
}

// Types text into a control key by key.
void typeInto(QWidget* w, const QString& text)
{
    // With no control to type into, the call does nothing and prints nothing.
    if (!w) return;
    w->setFocus();
    // The key code is 0 and only the text is filled in: Qt's edit controls insert the text of a
    // key event, so letters such as Ö or Ş need no key mapping. sendEvent delivers at once, which
    // is why events on the stack are enough.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
    settle(20);
}

void doubleClick(QWidget* w)
{
    // The click lands in the middle of the control, and only the double-click event is sent,
    // without the press and release that a mouse would produce before it.
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    settle(20);
}

// Clicks the nth tool button with this caption among the screen's tool bars.
void click(QWidget* screen, const QString& caption, int nth = 0)
{
    for (QToolBar* bar : screen->findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions()) {
            if (a->text() != caption) continue;
            // nth counts down over the buttons with the same caption: with nth = 1 the first match
            // makes it 0 and is passed over, and the second is clicked. The order is that of
            // findChildren, then of the actions within a bar.
            if (nth-- > 0) continue;
            // The button is clicked rather than the action triggered, so a disabled button stays
            // without effect, as it would for a person.
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
                b->click();
                settle(30);
                return;
            }
        }
    }
    std::printf("no button '%s'\n", qPrintable(caption));
}

// A table name can't be bound as a parameter, so it is put into the statement as text; the callers
// here pass fixed names only.
int count(const char* table) { return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(); }

} // namespace

int main(int argc, char** argv)
{
    // Line buffering keeps the progress visible line by line even when the output goes to a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ProgramArgs args(QStringLiteral("Walks through the timekeeping definition screens on a database of its own and saves\n"
                                    "each screen as a picture."));
    args.argument(QStringLiteral("folder"), QStringLiteral("Where the pictures go (default /tmp/puantajdemo)."))
        .argument(QStringLiteral("persons"), QStringLiteral("Persons planned for a month (default 60)."));
    args.parse(argc, argv);
    QApplication app(argc, argv);
    useTurkishLocale();
    useProgramStyle();
    // Declared before the database module, so on leaving main the module is destroyed first and
    // the folder is removed after it.
    QTemporaryDir temp;
    shots = args.argumentAt(0, QStringLiteral("/tmp/puantajdemo"));
    bool personsOk = false;
    const int persons = args.argumentAt(1, QStringLiteral("60")).toInt(&personsOk);
    // Both tests are needed: "abc" fails the conversion, while "0" converts well and is stopped by
    // the range test.
    if (!personsOk || persons < 1) args.fail(QStringLiteral("persons must be a whole number above 0"));
    QDir().mkpath(shots);
    const QString root = temp.path();
    QDir().mkpath(root + "/config");
    // Set before main first asks for Config, so that a settings path derived from this variable
    // lies in the temporary folder and not among the user's own settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    Config& c = Config::instance();
    c.reset();
    c.set("paths/dataRoot", root);
    Config::instance().set(QStringLiteral("terminals/simulated"), true);
    c.set("database/file", root + "/TEMBARO.GDB");
    // The prompt handler below answers with this same text; change one and the other has to
    // follow, or the code prompts are answered wrongly.
    c.setOperatorCode(QStringLiteral("demo-kod"));
    Tdm data;
    data.openDefault();

    // Message boxes are printed and answered "Yes"; the code prompts get the operator code.
    msg::setHandler([](msg::Kind, const QString& text) {
        // Line breaks become " / ", so each message takes one line of the output.
        std::printf("message: %s\n", qPrintable(QString(text).replace('\n', " / ")));
        return true;
    });
    msg::setTextHandler([](const QString& label, bool masked) -> std::optional<QString> {
        std::printf("prompt%s: %s -> (operator code typed)\n", masked ? " (masked)" : "", qPrintable(label));
        return QStringLiteral("demo-kod");
    });

    // Persons and institutions to plan for.
    dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (1, 'MERKEZ')");
    dm->exec("INSERT INTO KURUMTANIM (SIRA, GRUPAD) VALUES (2, ?)", {QStringLiteral("ŞUBE")});
    // With the default 60 persons, six (10, 20 ... 60) get AYRILDI and twenty get ŞUBE, so the
    // plan run meets both states and both institutions. PARMAKIZINO runs from 1001 to 1060.
    for (int i = 1; i <= persons; ++i)
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, KURUM) VALUES (?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("KART", "SIRA"), 1000 + i, QStringLiteral("PERSONEL"), QStringLiteral("NO %1").arg(i),
                  i % 10 == 0 ? QStringLiteral("AYRILDI") : QStringLiteral("NORMAL"),
                  i % 3 == 0 ? QStringLiteral("ŞUBE") : QStringLiteral("MERKEZ")});
    dm->commit();

    {
        // Each screen lives in a block of its own and is destroyed before the next one is built,
        // so a later screen starts from what the earlier ones left in the database.
        Tfrmmolatanim s;
        s.show();
        typeInto(s.nameEdit(), QStringLiteral("ÖĞLE MOLASI"));
        typeInto(s.startEdit(), QStringLiteral("12:00"));
        typeInto(s.endEdit(), QStringLiteral("12:45"));
        click(&s, QStringLiteral("Kaydet"));
        click(&s, QStringLiteral("Yeni"));
        typeInto(s.nameEdit(), QStringLiteral("ÇAY MOLASI"));
        typeInto(s.startEdit(), QStringLiteral("15:30"));
        typeInto(s.endEdit(), QStringLiteral("15:45"));
        click(&s, QStringLiteral("Kaydet"));
        shot(&s, "1_tfrmmolatanim");
    }
    {
        Tfrmvardiyagrup s;
        s.show();
        click(&s, QStringLiteral("Yeni"));
        typeInto(s.nameEdit(), QStringLiteral("A GRUBU"));
        typeInto(s.noteEdit(), QStringLiteral("Sabah ekibi"));
        click(&s, QStringLiteral("Kaydet"));
        shot(&s, "2_tfrmvardiyagrup");
    }
    {
        Tfrmvardiyatanim s;
        s.show();
        click(&s, QStringLiteral("Yeni"));
        typeInto(s.nameEdit(), QStringLiteral("GECE VARDIYASI"));
        click(&s, QStringLiteral("Kaydet"));
        shot(&s, "3a_tfrmvardiyatanim");
        s.pages()->setCurrentIndex(1);
        click(&s, QStringLiteral("Yeni Kayit"));
        // When the cell of the current row has an editor open, the time is typed into it;
        // otherwise the value goes straight into the model, so the walk continues in both cases.
        if (QWidget* editor = s.rangeView()->indexWidget(s.rangeView()->currentIndex()))
            typeInto(editor, QStringLiteral("23:00"));
        else
            s.ranges().setData(s.ranges().index(0, 0), QTime(23, 0));
        // The remaining two cells are set through the model. The range 23:00 to 07:00 runs past
        // midnight.
        s.ranges().setData(s.ranges().index(0, 1), QTime(7, 0));
        s.ranges().setData(s.ranges().index(0, 2), QStringLiteral("A GRUBU"));
        // The 1 passes over the first "Kaydet" that is found, the one clicked above for the shift
        // itself, and takes the second.
        click(&s, QStringLiteral("Kaydet"), 1);
        shot(&s, "3b_tfrmvardiyatanim_detay");
    }
    {
        Tfrmbordrotanimlari s;
        s.show();
        doubleClick(s.numberEdit());
        shot(&s, "4_tfrmbordrotanimlari");
    }
    {
        Tfrmpuantajparametre s;
        s.show();
        // Taken before the double click below, so this picture and the next show the screen before
        // and after it.
        shot(&s, "5a_tfrmpuantajparametre_bos");
        doubleClick(s.numberEdit());
        // Going to the last record and then back twice shows the third from the end, provided
        // there are that many.
        click(&s, QStringLiteral("Son Kayit"));
        click(&s, QStringLiteral("Önceki Kayit"));
        click(&s, QStringLiteral("Önceki Kayit"));
        shot(&s, "5b_tfrmpuantajparametre_varsayilan");
        click(&s, QStringLiteral("Ilk Kayit"));
        s.lowerPages()->setCurrentIndex(1);
        click(&s, QStringLiteral("Ekle"), 1);
        s.chooseBreak(0, 1);
        click(&s, QStringLiteral("Yeni Kayit"));
        typeInto(s.nameEdit(), QStringLiteral("ESNEK 10-19"));
        // The field is selected first so that the typed time replaces its content; without this
        // the new characters would be mixed with those already there.
        s.timeEdit("GIRISSAATI")->selectAll();
        typeInto(s.timeEdit("GIRISSAATI"), QStringLiteral("10:00"));
        s.timeEdit("CIKISSAATI")->selectAll();
        typeInto(s.timeEdit("CIKISSAATI"), QStringLiteral("19:30"));
        click(&s, QStringLiteral("Kaydet"));
        shot(&s, "5c_tfrmpuantajparametre_yeni");
    }
    {
        dm->PlanEnrollNo.clear();
        Tfrmpuantajolustur s;
        s.show();
        s.firstDay()->setValue(QDate(2026, 12, 1));
        s.lastDay()->setValue(QDate(2026, 12, 31));
        // The combo index is one less than the day number, so days 2 to 6 set indexes 1 to 5.
        // Index 6 follows below, and index 0 keeps the choice the screen opened with.
        for (int day = 2; day <= 6; ++day) s.weekdayCombo(day - 1)->setCurrentText(QStringLiteral("VARDIYA HAFTA IÇI 08-16"));
        // In a combo that isn't editable, setCurrentText picks an existing item and changes
        // nothing when none matches, so the patterns loaded by the previous screen must be there
        // under exactly this name.
        s.weekdayCombo(6)->setCurrentText(QStringLiteral("CUMARTESI SABIT"));
        shot(&s, "6_tfrmpuantajolustur");
        QElapsedTimer t;
        t.start();
        click(&s, QStringLiteral("Puantaj ve Vardiya Olustur"));
        // The screen may have closed itself by now, but it is a local object, so its result can
        // still be read. The time includes the short wait inside click().
        std::printf("plan run: %d persons, %d rows in %lld ms; screen closed: %s\n", s.lastResult().persons,
                    s.lastResult().rowsWritten, t.elapsed(), s.isVisible() ? "no" : "yes");
    }
    std::printf("MOLATANIM %d, VARDIYAGRUPTANIM %d, VARDIYATANIM %d, VARDIYADETAYTANIM %d, BORDROTANIM %d, GUNLUKPUANTAJ %d, "
                "GUNLUKPUANTAJBORDRO %d, PERSONELMOLATANIM %d, PERSONELPUANTAJ %d\n",
                count("MOLATANIM"), count("VARDIYAGRUPTANIM"), count("VARDIYATANIM"), count("VARDIYADETAYTANIM"),
                count("BORDROTANIM"), count("GUNLUKPUANTAJ"), count("GUNLUKPUANTAJBORDRO"), count("PERSONELMOLATANIM"),
                count("PERSONELPUANTAJ"));
    std::printf("plans per weekday: %s\n",
                qPrintable([] {
                    // Each entry reads GUN/PUANTAJNO=count; ORDER BY 2, 1 sorts by PUANTAJNO first
                    // and by GUN within it.
                    QStringList out;
                    QSqlQuery q = dm->exec("SELECT GUN, PUANTAJNO, COUNT(*) FROM PERSONELPUANTAJ GROUP BY GUN, PUANTAJNO ORDER BY 2, 1");
                    while (q.next()) out << QStringLiteral("%1/%2=%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
                    return out.join(", ");
                }()));
    return 0;
}
