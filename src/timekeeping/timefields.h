#pragma once
// Time-of-day editing for the timekeeping screens: the kit's time field that may stay empty (an
// empty start time is not midnight) and a grid delegate that does the same in a cell, plus a
// drop-down delegate for grid cells that pick a name from a list.
#include "forms/recordkit.h"

#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTime>

#include <functional>

namespace timekeeping {

// The time field and the reading of a typed time are the record-screen kit's.
using recordkit::parseTimeText;
using recordkit::TimeField;

// Tidies every field; returns the person's message for the first one that is no time, or an
// empty string.
QString checkTimeFields(const QList<TimeField*>& fields);

// A grid cell holding a time (QTime in the model, nothing when empty).
class TimeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// A grid cell whose text is picked from a list (read when the editor opens).
class ComboDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ComboDelegate(std::function<QStringList()> items, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), items_(std::move(items)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<QStringList()> items_;
};

} // namespace timekeeping
