/*
 * Builds the small table behind a drop-down. Rows, often from queryRows, go into a new item model
 * that replaces the box's previous one, while the table view is made once and reused on later
 * fills. The text is read before the model changes and looked up again afterwards.
 */
#include "forms/columnbox.h"

#include "forms/recordkit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>

namespace columnbox {

void fill(QComboBox* box, const QStringList& headings, const std::vector<QStringList>& rows, bool emptyFirst)
{
    const QString current = box->currentText();
    auto* model = new QStandardItemModel(0, int(headings.size()), box);
    model->setHorizontalHeaderLabels(headings);
    auto append = [&](const QStringList& texts) {
        QList<QStandardItem*> items;
        for (int c = 0; c < headings.size(); ++c) items << new QStandardItem(texts.value(c));
        model->appendRow(items);
    };
    if (emptyFirst) append({});
    for (const QStringList& r : rows) append(r);
    box->setModel(model);   // the box deletes the model it owned before
    box->setModelColumn(0);
    // A first fill finds the box's default list view, so the cast gives null and a table view is
    // installed; a refill finds that table and keeps it.
    auto* view = qobject_cast<QTableView*>(box->view());
    if (!view) {
        view = new QTableView(box);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setStretchLastSection(true);
        view->setMinimumWidth(300);
        box->setView(view);
    }
    view->resizeColumnToContents(0);
    // The search covers the first column. Without a match the index is -1, which clears the
    // choice, so an editable box gets its typed text back.
    const int i = box->findText(current);
    box->setCurrentIndex(i);
    if (i < 0 && box->isEditable()) box->setEditText(current);
}

std::vector<QStringList> queryRows(const QString& sql)
{
    std::vector<QStringList> rows;
    for (const QSqlRecord& r : recordkit::fetchAll(sql)) {
        QStringList texts;
        for (int c = 0; c < r.count(); ++c) texts << r.value(c).toString();
        rows.push_back(texts);
    }
    return rows;
}

} // namespace columnbox
