/*
 * Loads the leave types into a two-column model, shows them as a table in the drop-down, and lets
 * the box display and match the name column. It can be called again on the same box, which then
 * keeps its table view.
 */
#include "leavetypebox.h"

#include "data/tdm.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>

namespace leave {

void fillLeaveTypeBox(QComboBox* box, bool emptyFirst)
{
    const QString current = box->currentText();
    auto* model = new QStandardItemModel(0, 2, box);
    model->setHorizontalHeaderLabels({QStringLiteral("Sira"), QStringLiteral("İzin Adi")});
    if (emptyFirst) model->appendRow({new QStandardItem, new QStandardItem});
    QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, TATILADI FROM TATIL ORDER BY SIRA"));
    while (q.next()) model->appendRow({new QStandardItem(q.value(0).toString()), new QStandardItem(q.value(1).toString())});
    // The box deletes the model it owned before.
    box->setModel(model);
    box->setModelColumn(1);
    auto* view = qobject_cast<QTableView*>(box->view());
    if (!view) {
        view = new QTableView(box);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setStretchLastSection(true);
        view->setMinimumWidth(260);
        box->setView(view);
    }
    // setModel can select the first item, so that choice is cleared before the old text returns. A
    // box that is not editable stays without a choice if no type has that name.
    box->setCurrentIndex(-1);
    box->setCurrentText(current);
}

} // namespace leave
