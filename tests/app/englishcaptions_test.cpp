// The English caption switch on every screen that takes it: with the language set to English
// no caption of a kind the table knows is left Turkish, and with any other value nothing
// changes.
#include "app/tfrmkoopsec.h"
#include "app/tlogo.h"
#include "data/programend.h"
#include "data/captions.h"
#include "data/textutil.h"
#include "devices/tfrmayar.h"
#include "mainwindow/tfrmmain.h"
#include "messaging/tfrmsmshesaptanim.h"
#include "messaging/tfrmtoplusms.h"
#include "personnel/bulkscreens.h"
#include "personnel/cardstatusscreen.h"
#include "personnel/moneyitemscreen.h"
#include "personnel/tfrmizindilekce.h"
#include "personnel/tfrmkart.h"
#include "personnel/tfrmkartarama.h"
#include "personnel/tfrmperhareket.h"
#include "personnel/tfrmperizin.h"
#include "personnel/tfrmraporfihrist.h"
#include "personnel/tfrmtatiltanim.h"
#include "settings/codelist.h"
#include "settings/tfrmkoop.h"
#include "settings/tfrmpersonel.h"
#include "settings/tfrmsql.h"
#include "screenlist.h"
#include "testdatabase.h"
#include "timekeeping/tfrmaylikyoklama.h"
#include "timekeeping/tfrmbordrotanimlari.h"
#include "timekeeping/tfrmmolatanim.h"
#include "timekeeping/tfrmperaylikrapor.h"
#include "timekeeping/tfrmperharrapor.h"
#include "timekeeping/tfrmperizinsorgula.h"
#include "timekeeping/tfrmpuantajolustur.h"
#include "timekeeping/tfrmpuantajparametre.h"
#include "timekeeping/tfrmpuantajraporlari.h"
#include "timekeeping/tfrmraporsaat.h"
#include "timekeeping/tfrmsorgula.h"
#include "timekeeping/tfrmvardiyagrup.h"
#include "timekeeping/tfrmvardiyatanim.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using captions::Kind;
using testing_support::messages;

// Every screen that switches its captions.
const std::vector<Screen>& switchingScreens()
{
    static const std::vector<Screen> all = {
        {"Tfrmmain", [] { return std::unique_ptr<QWidget>(new Tfrmmain(nullptr, true)); }},
        screen<TLogo>("TLogo"),
        screen<Tfrmkoopsec>("Tfrmkoopsec"),
        screen<Tfrmkoop>("Tfrmkoop"),
        screen<Tfrmkurumtanim>("Tfrmkurumtanim"),
        screen<Tfrmdepartman>("Tfrmdepartman"),
        screen<Tfrmbolumtanim>("Tfrmbolumtanim"),
        screen<Tfrmgruptanim>("Tfrmgruptanim"),
        screen<Tfrmsql>("Tfrmsql"),
        screen<Tfrmkart>("Tfrmkart"),
        screen<Tfrmkartarama>("Tfrmkartarama"),
        screen<Tfrmtatiltanim>("Tfrmtatiltanim"),
        screen<Tfrmperizin>("Tfrmperizin"),
        screen<TFrmIzinDilekce>("TFrmIzinDilekce"),
        screen<Tfrmperhareket>("Tfrmperhareket"),
        screen<Tfrmkesinti>("Tfrmkesinti"),
        screen<Tfrmprim>("Tfrmprim"),
        screen<Tfrmperayril>("Tfrmperayril"),
        screen<Tfrmperbasla>("Tfrmperbasla"),
        screen<Tfrmtopluhareket>("Tfrmtopluhareket"),
        screen<Tfrmtopluizin>("Tfrmtopluizin"),
        screen<Tfrmtopluavans>("Tfrmtopluavans"),
        screen<Tfrmtoplupirim>("Tfrmtoplupirim"),
        screen<Tfrmtoplumaas>("Tfrmtoplumaas"),
        screen<Tfrmayar>("Tfrmayar"),
        screen<Tfrmmolatanim>("Tfrmmolatanim"),
        screen<Tfrmvardiyagrup>("Tfrmvardiyagrup"),
        screen<Tfrmvardiyatanim>("Tfrmvardiyatanim"),
        screen<Tfrmpuantajparametre>("Tfrmpuantajparametre"),
        screen<Tfrmbordrotanimlari>("Tfrmbordrotanimlari"),
        screen<Tfrmpuantajolustur>("Tfrmpuantajolustur"),
        screen<Tfrmperharrapor>("Tfrmperharrapor"),
        screen<Tfrmperaylikrapor>("Tfrmperaylikrapor"),
        screen<Tfrmraporsaat>("Tfrmraporsaat"),
        screen<Tfrmperizinsorgula>("Tfrmperizinsorgula"),
        screen<Tfrmaylikyoklama>("Tfrmaylikyoklama"),
        screen<Tfrmpuantajraporlari>("Tfrmpuantajraporlari"),
        screen<Tfrmraporfihrist>("Tfrmraporfihrist"),
        screen<Tfrmsorgula>("Tfrmsorgula"),
        screen<Tfrmsmshesaptanim>("Tfrmsmshesaptanim"),
        screen<Tfrmtoplusms>("Tfrmtoplusms"),
    };
    return all;
}

// One caption of a screen, with the kind the switch takes it as.
struct Caption {
    Kind kind;
    QString text;
    bool tagged;
};

QList<Caption> actionCaptions(const QList<QAction*>& actions, bool largeBar = false)
{
    QList<Caption> out;
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        if (QMenu* m = a->menu()) {
            out << Caption{Kind::SubMenu, a->text(), false};
            out << actionCaptions(m->actions());
            continue;
        }
        const QString tag = a->property(captions::kTagProperty).toString();
        const bool large = tag == QLatin1String("large") || (largeBar && tag != QLatin1String("bar"));
        out << Caption{large ? Kind::LargeButton : Kind::BarButton, a->text(), large};
    }
    return out;
}

QList<Caption> captionsOf(QWidget* w)
{
    QList<Caption> out{{Kind::Title, w->windowTitle(), false}};
    for (QObject* o : w->findChildren<QObject*>()) {
        const QString tag = o->property(captions::kTagProperty).toString();
        if (auto* box = qobject_cast<QGroupBox*>(o)) out << Caption{Kind::GroupBox, box->title(), false};
        else if (auto* label = qobject_cast<QLabel*>(o))
            out << Caption{tag == QLatin1String("label") ? Kind::Label : Kind::EditorLabel, label->text(), !tag.isEmpty()};
        else if (auto* tabs = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < tabs->count(); ++i) out << Caption{Kind::Page, tabs->tabText(i), false};
        else if (auto* bar = qobject_cast<QMenuBar*>(o)) out << actionCaptions(bar->actions());
        else if (auto* tools = qobject_cast<QToolBar*>(o)) out << actionCaptions(tools->actions(), tag == QLatin1String("large"));
        else if (auto* drop = qobject_cast<QToolButton*>(o); drop && drop->menu() && qobject_cast<QToolBar*>(drop->parentWidget())) {
            out << Caption{Kind::SubMenu, drop->text(), false};
            out << actionCaptions(drop->menu()->actions());
        } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
            if (tag == QLatin1String("large")) out << Caption{Kind::LargeButton, button->text(), true};
            else if (tag == QLatin1String("bar")) out << Caption{Kind::BarButton, button->text(), true};
        }
    }
    return out;
}

bool isKey(Kind kind, const QString& text)
{
    const QString folded = FoldTurkishLetters(text);
    for (const auto& p : captions::pairs(kind))
        if (FoldTurkishLetters(p.turkish) == folded) return true;
    return false;
}

class EnglishCaptionsTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        // Closing the sign-in window ends the program; here it only closes.
        setProgramEndHandler([](int) {});
    }
    void TearDown() override
    {
        setProgramEndHandler({});
        TempDatabase::TearDown();
    }
    void setLanguage(const QString& language)
    {
        dm->exec(QStringLiteral("DELETE FROM KOOPERATIF"));
        dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TEL1, TEL3) VALUES (1, 'FİRMA', 'Ofline', ?)"), {language});
        dm->commit();
        dm->IBkoop.open();
    }
    // Shows the screen (the switch runs on its show), lets queued first-show work run, and
    // returns it still open.
    std::unique_ptr<QWidget> shown(const Screen& s)
    {
        if (qEnvironmentVariableIsSet("KIRU_TEST_TRACE")) fprintf(stderr, "showing %s\n", s.name);
        std::unique_ptr<QWidget> w = s.make();
        w->show();
        QApplication::processEvents();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(EnglishCaptionsTest, EveryScreenLeavesNoCaptionOfAKnownKindTurkish)
{
    setLanguage(QStringLiteral("Ingilizce"));
    for (const Screen& s : switchingScreens()) {
        messages().clear();
        auto w = shown(s);
        for (const Caption& c : captionsOf(w.get())) {
            EXPECT_EQ(captions::translateCaption(c.kind, c.text), c.text)
                << s.name << ": \"" << c.text.toStdString() << "\" stayed Turkish";
            // A label or bar action that is not tagged must not hold a caption of the tagged kinds.
            if (!c.tagged && c.kind == Kind::EditorLabel)
                EXPECT_FALSE(isKey(Kind::Label, c.text)) << s.name << ": label \"" << c.text.toStdString() << "\" wants the tag";
            if (!c.tagged && c.kind == Kind::BarButton)
                EXPECT_FALSE(isKey(Kind::LargeButton, c.text)) << s.name << ": action \"" << c.text.toStdString() << "\" wants the tag";
        }
        w->close();
    }
}

// True when text is the English caption of a pair of kind (and not also a Turkish key of it).
bool isEnglishCaption(Kind kind, const QString& text)
{
    bool english = false;
    for (const auto& p : captions::pairs(kind)) english = english || p.english == text;
    if (kind == Kind::LargeButton)
        for (const auto& p : captions::pairs(Kind::BarButton)) english = english || p.english == text;
    return english && !isKey(kind, text);
}

TEST_F(EnglishCaptionsTest, OtherLanguageValuesLeaveEveryScreenTurkish)
{
    for (const QString& language : {QStringLiteral("Türkçe"), QString(), QStringLiteral("ingilizce"), QStringLiteral("Ingilizce ")}) {
        setLanguage(language);
        for (const Screen& s : switchingScreens()) {
            messages().clear();
            // Captions the screen has of its own before it is shown ("Password") are not switched ones.
            QSet<QString> own;
            for (const Caption& c : captionsOf(s.make().get())) own.insert(c.text);
            auto w = shown(s);
            for (const Caption& c : captionsOf(w.get()))
                EXPECT_FALSE(!own.contains(c.text) && isEnglishCaption(c.kind, c.text))
                    << s.name << " with \"" << language.toStdString() << "\": \"" << c.text.toStdString() << "\" was switched";
            w->close();
        }
    }
}

TEST_F(EnglishCaptionsTest, ServiceListAndProgramUsersStayTurkish)
{
    setLanguage(QStringLiteral("Ingilizce"));
    for (const Screen& s : {screen<Tfrmservis>("Tfrmservis"), screen<Tfrmpersonel>("Tfrmpersonel")}) {
        auto w = shown(s);
        for (const Caption& c : captionsOf(w.get()))
            EXPECT_FALSE(isEnglishCaption(c.kind, c.text)) << s.name << ": \"" << c.text.toStdString() << "\" was switched";
        w->close();
    }
}

} // namespace
