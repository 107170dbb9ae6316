/*
 * Swaps the Turkish texts of a screen's controls for English ones from a fixed table. The table is
 * parsed at first use and kept for the whole run, with each key also stored in folded form.
 * translateScreen() walks the controls, picks a caption kind from the class and the tag of each,
 * and passes the text to translateCaption(), which folds it and searches that kind's list. A text
 * without an entry stays as it is.
 */
#include "data/captions.h"

#include "data/textutil.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <array>

// Gives UTF-8 text with one caption per line: kind, Turkish text and English text, separated by
// tabs.
const char* kiruEnglishCaptionsText();

namespace captions {

namespace {

// Both arrays are indexed by kind minus one, and entry i of a folded list belongs to entry i of
// the pair list, so the two must grow together.
struct Table {
    std::array<std::vector<Pair>, 8> lists;
    // The folded keys, computed once, beside the lists.
    std::array<std::vector<QString>, 8> folded;
};

const Table& table()
{
    static const Table t = [] {
        Table t;
        // The order must match enum Kind, which starts at 1: "title" at index 0 is Kind::Title,
        // "editorlabel" at index 7 is Kind::EditorLabel.
        static const char* const names[] = {"title", "groupbox", "label", "page", "submenu", "largebutton", "barbutton", "editorlabel"};
        const QStringList lines = QString::fromUtf8(kiruEnglishCaptionsText()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QStringList f = line.split(QLatin1Char('\t'));
            // Blank lines and lines without exactly three fields are skipped; a line with an
            // unknown kind matches no name below and is dropped too.
            if (f.size() != 3) continue;
            for (int k = 0; k < 8; ++k)
                if (f[0] == QLatin1String(names[k])) {
                    t.lists[size_t(k)].push_back({f[1], f[2]});
                    t.folded[size_t(k)].push_back(FoldTurkishLetters(f[1]));
                }
        }
        return t;
    }();
    return t;
}

// Expects text that is already folded. The first match wins when a key occurs twice, and *english
// is left untouched when nothing matches.
bool lookUp(Kind kind, const QString& foldedText, QString* english)
{
    const size_t k = size_t(int(kind) - 1);
    const auto& keys = table().folded[k];
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == foldedText) {
            *english = table().lists[k][i].english;
            return true;
        }
    return false;
}

QString tagOf(const QObject* o)
{
    return o->property(kTagProperty).toString();
}

// Menu-bar and tool-bar actions: a submenu is a submenu caption, any other action a bar button
// (a large one when it or its bar is tagged "large").
void translateActions(const QList<QAction*>& actions, bool largeBar = false)
{
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        if (QMenu* m = a->menu()) {
            a->setText(translateCaption(Kind::SubMenu, a->text()));
            m->setTitle(a->text());
            // The bar's large setting is not passed on, so an entry of a submenu is large only by
            // its own tag.
            translateActions(m->actions());
            continue;
        }
        const QString tag = tagOf(a);
        // In a bar tagged "large", an untagged action is large and one tagged "bar" is not; in
        // other bars only the action's own "large" tag counts.
        const bool large = tag == QLatin1String("large") || (largeBar && tag != QLatin1String("bar"));
        a->setText(translateCaption(large ? Kind::LargeButton : Kind::BarButton, a->text()));
    }
}

} // namespace

const std::vector<Pair>& pairs(Kind kind)
{
    return table().lists[size_t(int(kind) - 1)];
}

QString translateCaption(Kind kind, const QString& text)
{
    const QString folded = FoldTurkishLetters(text);
    QString english;
    if (lookUp(kind, folded, &english)) return english;
    // The fallback works one way: a large button may use a bar button's text, but a bar button
    // never uses a large button's.
    if (kind == Kind::LargeButton && lookUp(Kind::BarButton, folded, &english)) return english;
    return text;
}

bool isEnglish(const QString& language)
{
    return language == QStringLiteral("İngilizce") || language == QStringLiteral("Ingilizce");
}

void tag(QWidget* control, const char* kind)
{
    control->setProperty(kTagProperty, QString::fromLatin1(kind));
}

void translateScreen(QWidget* screen)
{
    if (!screen) return;
    screen->setWindowTitle(translateCaption(Kind::Title, screen->windowTitle()));
    // The search is recursive, so controls nested in pages and group boxes are found as well.
    const QList<QObject*> all = screen->findChildren<QObject*>();
    for (QObject* o : all) {
        if (auto* box = qobject_cast<QGroupBox*>(o)) {
            box->setTitle(translateCaption(Kind::GroupBox, box->title()));
        } else if (auto* label = qobject_cast<QLabel*>(o)) {
            // A label without text may show a picture, and setText() would clear it.
            if (label->text().isEmpty()) continue;
            label->setText(translateCaption(tagOf(label) == QLatin1String("label") ? Kind::Label : Kind::EditorLabel, label->text()));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
            for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, translateCaption(Kind::Page, tabs->tabText(i)));
        } else if (auto* bar = qobject_cast<QMenuBar*>(o)) {
            translateActions(bar->actions());
        } else if (auto* tools = qobject_cast<QToolBar*>(o)) {
            translateActions(tools->actions(), tagOf(tools) == QLatin1String("large"));
        } else if (auto* drop = qobject_cast<QToolButton*>(o); drop && drop->menu() && qobject_cast<QToolBar*>(drop->parentWidget())) {
            // A drop-down of a command bar is a submenu of the bar, its entries bar buttons.
            drop->setText(translateCaption(Kind::SubMenu, drop->text()));
            translateActions(drop->menu()->actions());
        } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
            // Tool buttons that are not a tool bar's drop-downs also arrive here, since
            // QToolButton is a QAbstractButton. Without a tag a button keeps its text.
            const QString t = tagOf(button);
            if (t == QLatin1String("large")) button->setText(translateCaption(Kind::LargeButton, button->text()));
            else if (t == QLatin1String("bar")) button->setText(translateCaption(Kind::BarButton, button->text()));
        }
    }
}

} // namespace captions
