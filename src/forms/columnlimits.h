#pragma once
// The limits of the columns that edits and grid cells are bound to, read from the database's
// schema in one place: how many characters a text column holds and the range of a number
// column. Every edit and grid cell bound to a column takes its limit from here, so that what the
// column cannot hold is refused on the screen, naming the field, before anything is written: the
// database would refuse an over-long text with its own English error, and the driver would wrap
// a whole number beyond the column's range into another number without a word.
//
// An editor bound here carries its table and column (bindingOf), and a grid model names the
// column of each of its headings (BindingRole), so that what each editor writes is known.

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStyledItemDelegate>
#include <QVariant>

#include <optional>

class QWidget;

namespace columnlimits {

struct Limit {
    enum Kind { None, Text, Whole, Exact, Real, Moment, Other };
    Kind kind = None;
    int length = 0;      // Text: characters
    qint64 minimum = 0;  // Whole: the range of SMALLINT, INTEGER or BIGINT
    qint64 maximum = 0;
    int precision = 0;   // Exact (NUMERIC, DECIMAL): digits in all, and after the point
    int scale = 0;
};

// The limits of every column of a table, by upper-case column name; empty for a table that
// does not exist.
QMap<QString, Limit> limitsOf(const QString& table);

// The limits of one table, read once, for binding many editors.
class TableLimits {
public:
    explicit TableLimits(const QString& table);
    const QString& table() const { return table_; }
    Limit of(const QString& column) const { return limits_.value(column.toUpper()); }
    // Binds editor to column of this table (see bindEditor).
    void bind(QWidget* editor, const QString& column, const QString& field = {}) const;

private:
    QString table_;
    QMap<QString, Limit> limits_;
};

// The person's message for a value its column cannot hold, naming the field; empty when it
// fits. text is the value as typed; an empty text always fits (it is stored as NULL).
QString textRefusal(const Limit& limit, const QString& field, const QString& text);
// A whole number typed as text ("5500123456") beyond the range of a whole-number column; for a
// money column (NUMERIC(18,4)) an amount beyond what the amount rule (Money::read) takes, for
// another exact column a number whose whole part has more digits than the column holds. Text
// that is no number at all is not refused here (the field's own reading says so).
QString numberRefusal(const Limit& limit, const QString& field, const QString& text);
// Either of the two, as the limit's kind says.
QString refusal(const Limit& limit, const QString& field, const QString& text);

// Binds an editor to a column: records table and column on it and applies the limit (a line
// edit's or editable drop-down's length, a plain text edit cut at the length, a spin box's range
// kept inside the column's). field is the caption the messages name; empty: the editor's label.
void bindEditor(QWidget* editor, const QString& table, const QString& column, const Limit& limit,
                const QString& field = {});
void bindEditor(QWidget* editor, const QString& table, const QString& column, const QString& field = {});
// Says that what is typed into editor is stored in no column as typed: a search text, a filter,
// a password kept only as its hash, an address the configuration file holds.
void markUnbound(QWidget* editor);

struct Binding {
    QString table;
    QString column;   // empty: bound to no column (markUnbound)
};
// What an editor was bound to; nullopt when it was never bound nor marked unbound.
std::optional<Binding> bindingOf(const QWidget* editor);
Limit limitOf(const QWidget* editor);

// The caption the person reads for an editor, which its messages name it by: the property
// kFieldCaption when set (the one given when it was bound, a grid cell's heading), else the
// label beside it, or beside the row of controls or the panel it stands in: in a form its row's
// label, in a grid the cell to its left, in a row of controls the label before it, or the label
// whose buddy it is; empty when it has none.
inline constexpr const char* kFieldCaption = "fieldCaption";
QString fieldCaption(const QWidget* editor);

// The refusal for what a bound editor holds now, naming its field; empty when it fits.
QString editorRefusal(const QWidget* editor);
// The first refusal of the bound editors inside screen (in their order), or empty.
QString checkEditors(const QWidget* screen);
// True when checkEditors finds nothing; otherwise shows its message and returns false.
bool acceptEditors(QWidget* screen);

// The role of a grid model's horizontal heading that names the column under it,
// "TABLE.COLUMN" (bindingText); a heading without it is bound to no column.
constexpr int BindingRole = Qt::UserRole + 0x4c4d;
QString bindingText(const QString& table, const QString& column);
std::optional<Binding> bindingOfColumn(const QAbstractItemModel* model, int column);
// Binds the editor a delegate made for a cell to the cell's column (its heading's BindingRole),
// with that column's limit; an editor of a heading bound to nothing is marked unbound.
void limitCellEditor(QWidget* editor, const QModelIndex& index);

// A grid's delegate that limits each cell editor to its column.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace columnlimits
