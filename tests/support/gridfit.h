#pragma once
// What a grid cuts off: a heading wider than its section (measured in bold, as the header draws
// the headings of the selected row's columns) or a cell value wider than its column, each with
// the style's margins on both sides. Call it with the screen shown.
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace testing_support {

inline QStringList cutHeadings(const QHeaderView* header)
{
    QStringList cut;
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics fm(header->font()), fmBold(bold);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i)) continue;
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        const int need = std::max(fm.horizontalAdvance(text), fmBold.horizontalAdvance(text)) + 2 * margin;
        if (header->sectionSize(i) < need)
            cut << QStringLiteral("«%1» needs %2 px, has %3").arg(text).arg(need).arg(header->sectionSize(i));
    }
    return cut;
}

// skipColumn: a column not to check (the stretched last one, which takes the rest of the row).
inline QStringList cutCells(const QTableView* view, int skipColumn = -1)
{
    QStringList cut;
    const QFontMetrics fm(view->font());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int grid = view->showGrid() ? 1 : 0;
    const QAbstractItemModel* m = view->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (view->isColumnHidden(c) || c == skipColumn) continue;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString text = m->index(r, c).data().toString();
            const int need = fm.horizontalAdvance(text) + 2 * margin + grid;
            if (!text.isEmpty() && view->columnWidth(c) < need) {
                cut << QStringLiteral("«%1» needs %2 px, has %3").arg(text).arg(need).arg(view->columnWidth(c));
                break;
            }
        }
    }
    return cut;
}

// The heading texts of a grid in order.
inline QStringList headings(const QHeaderView* header)
{
    QStringList h;
    for (int i = 0; i < header->count(); ++i) h << header->model()->headerData(i, header->orientation()).toString();
    return h;
}

} // namespace testing_support
