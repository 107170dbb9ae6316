#pragma once
// What a screen shown at the size it opens in draws cut: a tab that does not fit its bar or
// whose caption is elided, a label, button or group-box title narrower than its text, a combo
// box too narrow for its current text or too low for the tops of İ, Ü, Ö, Ç and Ş, the rows of
// its drop-down list likewise, a tool-bar command pushed into the overflow, and a grid heading
// wider than its column. Each finding names the control.
#include "gridfit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>

namespace testing_support {

// The capitals whose dots, rings and cedillas stand above and below the plain letters.
inline const QString kTurkishCapitals = QStringLiteral("İÜÖÇŞĞ");

// The height the text of a row needs so that the tops of the Turkish capitals and the cedillas
// under them are drawn.
inline int capitalsHeight(const QFont& font)
{
    const QFontMetrics fm(font);
    return std::max(fm.height(), fm.boundingRect(kTurkishCapitals + QStringLiteral("gy")).height());
}

// A caption as drawn: the "&" that marks a mnemonic is not shown ("&&" is one "&").
inline QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

inline QString where(const QWidget* w)
{
    QStringList path;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            path.prepend(p->objectName());
            break;
        }
    path << QString::fromLatin1(w->metaObject()->className());
    return path.join(QLatin1Char('/'));
}

inline QStringList cutControls(QWidget* screen)
{
    QStringList cut;
    const auto shown = [screen](const QWidget* w) { return w->isVisibleTo(screen) && w->width() > 0; };
    for (QTabBar* bar : screen->findChildren<QTabBar*>()) {
        if (!shown(bar)) continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect r = bar->tabRect(i);
            const int need = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            if (!bar->rect().contains(r) || r.width() < need)
                cut << QStringLiteral("tab «%1» %2 px of %3 does not fit its bar of %4 px")
                           .arg(bar->tabText(i)).arg(r.width()).arg(need).arg(bar->width());
        }
    }
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (!shown(l) || l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || !l->pixmap().isNull()) continue;
        int need = 0;
        for (const QString& line : shownText(l->text()).split(QLatin1Char('\n'))) need = std::max(need, l->fontMetrics().horizontalAdvance(line));
        const int room = l->contentsRect().width() - 2 * std::max(0, l->margin()) - std::max(0, l->indent());
        if (room < need) cut << QStringLiteral("label «%1» needs %2 px, has %3 (%4)").arg(l->text()).arg(need).arg(room).arg(where(l));
    }
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
        if (!shown(b) || b->text().isEmpty()) continue;
        int need = 0;
        if (qobject_cast<QPushButton*>(b)) {
            // The room the style draws the caption in, against the caption and its icon.
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
            need = b->fontMetrics().horizontalAdvance(shownText(b->text())) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            if (room < need)
                cut << QStringLiteral("button «%1» needs %2 px, has %3 (%4)").arg(b->text()).arg(need).arg(room).arg(where(b));
            continue;
        } else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            need = b->sizeHint().width();
        } else {
            continue;
        }
        if (b->width() < need)
            cut << QStringLiteral("button «%1» needs %2 px, has %3 (%4)").arg(b->text()).arg(need).arg(b->width()).arg(where(b));
    }
    for (QGroupBox* g : screen->findChildren<QGroupBox*>()) {
        if (!shown(g) || g->title().isEmpty()) continue;
        const int need = g->fontMetrics().horizontalAdvance(g->title()) + 12;
        if (g->width() < need) cut << QStringLiteral("group «%1» needs %2 px, has %3").arg(g->title()).arg(need).arg(g->width());
    }
    for (QComboBox* c : screen->findChildren<QComboBox*>()) {
        if (!shown(c)) continue;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        const QString text = c->currentText();
        if (!text.isEmpty() && field.width() < c->fontMetrics().horizontalAdvance(text))
            cut << QStringLiteral("combo «%1» needs %2 px, has %3 (%4)").arg(text).arg(c->fontMetrics().horizontalAdvance(text)).arg(field.width()).arg(where(c));
        if (field.height() < capitalsHeight(c->font()))
            cut << QStringLiteral("combo %1 is %2 px high, its capitals need %3").arg(where(c)).arg(field.height()).arg(capitalsHeight(c->font()));
        if (c->count() > 0) {
            // The height a row of the list is drawn at: a table's row, a list's item.
            QAbstractItemView* list = c->view();
            const auto* table = qobject_cast<QTableView*>(list);
            const int row = table ? table->rowHeight(0) : list->sizeHintForRow(0);
            if (row < capitalsHeight(list->font()))
                cut << QStringLiteral("drop-down rows of %1 are %2 px high, its capitals need %3")
                           .arg(where(c)).arg(row).arg(capitalsHeight(list->font()));
        }
    }
    for (QToolBar* bar : screen->findChildren<QToolBar*>()) {
        if (!shown(bar)) continue;
        for (QAction* a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QWidget* w = bar->widgetForAction(a);
            if (w && !w->isVisible()) cut << QStringLiteral("tool-bar command «%1» is pushed out of its bar").arg(a->text());
        }
    }
    for (QHeaderView* h : screen->findChildren<QHeaderView*>()) {
        if (!shown(h) || h->orientation() != Qt::Horizontal || !h->model()) continue;
        for (const QString& c : cutHeadings(h)) cut << QStringLiteral("heading %1 (%2)").arg(c, where(h->parentWidget()));
    }
    for (QTableView* v : screen->findChildren<QTableView*>()) {
        if (!shown(v) || !v->model()) continue;
        const int last = v->horizontalHeader()->stretchLastSection() ? v->model()->columnCount() - 1 : -1;
        for (const QString& c : cutCells(v, last)) cut << QStringLiteral("value %1 (%2)").arg(c, where(v));
    }
    return cut;
}

} // namespace testing_support
