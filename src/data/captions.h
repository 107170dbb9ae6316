#pragma once
// The English caption switch: a fixed table of Turkish captions and their English texts, one
// list per kind of control, looked up when a screen is shown with the English language set.
#include <QString>

#include <vector>

class QWidget;

namespace captions {

// The kinds of caption, in the order in which a control's kind is tried.
enum class Kind {
    Title = 1,     // the screen's own title
    GroupBox,      // a group box's title
    Label,         // a plain label (tagged "label")
    Page,          // a page of a page control (a tab's text)
    SubMenu,       // a submenu of the menu bar
    LargeButton,   // a large bar button (tagged "large"); tried against the bar buttons too
    BarButton,     // a tool-bar or menu-bar action, or a button tagged "bar"
    EditorLabel    // an untagged label
};

struct Pair {
    QString turkish;
    QString english;
};
// The pairs of one kind, in table order.
const std::vector<Pair>& pairs(Kind kind);

// The English caption of text as a caption of the given kind: the first pair whose key,
// folded, equals the folded text; text itself when there is none. A large button is tried
// against the large-button pairs and then the bar-button pairs.
QString translateCaption(Kind kind, const QString& text);

// True for the two values of the settings row's language (TEL3) that mean English:
// exactly "İngilizce" or exactly "Ingilizce".
bool isEnglish(const QString& language);

// The dynamic property that tags a control's caption kind: "label", "large" or "bar". A tool
// bar tagged "large" holds large bar buttons (an action of it tagged "bar" is a plain one).
inline constexpr const char* kTagProperty = "captionKind";
void tag(QWidget* control, const char* kind);

// Replaces the captions of screen by their English texts: its title, group boxes, labels,
// tab pages, the menu bar's submenus and actions, tool-bar actions, a tool bar's drop-down
// buttons (submenus) with their entries, and tagged buttons. Push buttons, check boxes, combos,
// grid headers and context menus keep their Turkish texts.
void translateScreen(QWidget* screen);

} // namespace captions
