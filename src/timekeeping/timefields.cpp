/*
 * Lets grid cells hold times and names picked from a list. When a cell is edited the view has the
 * delegate create the editor, fill it and later write it back; both delegates write only when the
 * value has changed. An empty time is kept as null, so it stays distinct from midnight.
 */
#include "timefields.h"

#include "data/messages.h"

#include <QComboBox>

namespace timekeeping {

QString checkTimeFields(const QList<TimeField*>& fields)
{
    // Stops at the first field that is refused, so the fields after it are not tidied in that
    // call.
    for (TimeField* f : fields)
        if (!f->tidy()) return recordkit::checkTypedFields({f});
    return {};
}

QString TimeDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.metaType().id() == QMetaType::QTime) return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    return QStyledItemDelegate::displayText(value, locale);
}

QWidget* TimeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* f = new TimeField(parent);
    f->setMaximumWidth(QWIDGETSIZE_MAX);
    // A refused time names its column.
    f->setProperty(recordkit::kFieldCaption, index.model()->headerData(index.column(), Qt::Horizontal).toString());
    return f;
}

void TimeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<TimeField*>(editor)->setTime(index.data(Qt::EditRole).toTime());
}

void TimeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* f = static_cast<TimeField*>(editor);
    bool ok = false;
    const QTime t = parseTimeText(f->text(), &ok);
    if (!ok) {
        msg::warning(editor, recordkit::checkTypedFields({f}));
        return;
    }
    const QVariant old = index.data(Qt::EditRole);
    // Accepted text that gives no time is stored as a null of type QTime, so clearing a cell never
    // turns into 00:00.
    const QVariant now = t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime));
    if (old.toTime() == t && old.isNull() == now.isNull()) return;
    model->setData(index, now, Qt::EditRole);
}

QWidget* ComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* c = new QComboBox(parent);
    c->addItems(items_());
    return c;
}

void ComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* c = static_cast<QComboBox*>(editor);
    const QString s = index.data(Qt::EditRole).toString();
    int i = c->findText(s);
    // A stored name that is no longer in the list is added to this editor, so opening and leaving
    // the cell does not replace it with another entry.
    if (i < 0 && !s.isEmpty()) {
        c->addItem(s);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

void ComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString s = static_cast<QComboBox*>(editor)->currentText();
    if (s == index.data(Qt::EditRole).toString()) return;
    model->setData(index, s, Qt::EditRole);
}

} // namespace timekeeping
