#include "data/programstyle.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        // An editable drop-down (the code lists, the card and person lookups) would list its
        // items in rows exactly one line high, which cuts the dots of İ, Ü and Ö and the
        // cedillas of Ç and Ş; listed like the other drop-downs, every row has its margins.
        if (hint == SH_ComboBox_Popup) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

void useProgramStyle()
{
    if (dynamic_cast<ProgramStyle*>(QApplication::style())) return;
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}
