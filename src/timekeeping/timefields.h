#pragma once
// Time-of-day editing for the timekeeping screens: a line edit that may stay empty (an empty
// start time is not midnight) and a grid delegate that does the same in a cell, plus a
// drop-down delegate for grid cells that pick a name from a list.
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTime>

#include <functional>

namespace timekeeping {

// Reads a typed time: "8", "8:5", "08:05", "08:05:30" (and the stored form with milliseconds).
// An empty text is ok and gives a null time; ok is false for text that is no time of day.
QTime parseTimeText(const QString& text, bool* ok);

// A time field: shows "HH:mm:ss" or nothing, accepts digits and colons only.
class TimeField : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeField(QWidget* parent = nullptr);
    QTime time() const;             // null when empty or not a time
    void setTime(const QTime& t);   // a null time empties the field
    bool isEmpty() const { return text().trimmed().isEmpty(); }
    // Rewrites the text in the "HH:mm:ss" form; false when it is no time (the text stays).
    bool tidy();
};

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
