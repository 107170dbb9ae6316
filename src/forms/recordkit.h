#pragma once
// The record-screen kit: what the data-entry screens share. A screen binds its edit controls
// to the columns of one table (FieldBinder), keeps the rows of that table in memory with a
// current row (RecordSet: every row is fetched when it selects, so a commit never cuts the
// list short), and lets a RecordController move, start, post and delete rows. Read-only and
// editable grids over a query are ListModel / GridTable. PhotoPanel shows a person's photo
// file with the line "Parmak İzi-Kart No : ".

#include "data/money.h"

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

#include "forms/columnlimits.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QTableView;
class QToolBar;

namespace recordkit {

// Text typed into a numeric or date field that is not a number or a date; the message is the
// person's ("'abc' geçerli bir tamsayı değil"). The row stays in editing.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the table exists in the database (lists of other areas are shown only then).
bool tableExists(const QString& table);

// The length in characters of every text column (CHAR, VARCHAR) of a table, as the database's
// schema defines it, by upper-case column name (from columnlimits, where every edit and grid
// cell bound to a column takes its limit).
QMap<QString, int> textColumnLengths(const QString& table);

// Every row of a query, fetched at once.
std::vector<QSqlRecord> fetchAll(const QString& sql, const QVariantList& params = {});

// Reads a typed date "dd.MM.yyyy" (a day or month of one digit is taken too). A text that is
// empty or holds only the field's dots is ok and gives a null date; ok is false for a text that
// is no real date ("31.02.2024", "29.02.2023", "01.12.26").
QDate parseDateText(const QString& text, bool* ok);

// Reads a typed time: "8", "8:5", "08:05", "08:05:30" (and the stored form with milliseconds).
// An empty text is ok and gives a null time; ok is false for text that is no time of day.
QTime parseTimeText(const QString& text, bool* ok);

// A date field that may be empty. The day, month and year are typed over the mask "__.__.____"
// and stored as typed; the calendar button picks a day; the Delete key empties the field. A text
// that is no real date stays as typed, so that reading the field refuses it.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);
    QDate value() const;                 // null when empty or no real date
    void setValue(const QDate& d);       // a null date empties it
    bool isEmpty() const;
    // The text as typed, without the mask's blanks; empty when nothing is typed.
    QString typedText() const;
    // A required field refuses to be read empty ("Lütfen tarihi boş geçmeyiniz.").
    void setRequired(bool required) { required_ = required; }
    bool isRequired() const { return required_; }
    // The date typed (null when empty); throws ConversionError when the text is no real date
    // or a required field is empty.
    QDate read() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void showCalendar();
    bool required_ = false;
};

// A time field that may stay empty (an empty start time is not midnight): digits and colons,
// read by parseTimeText and rewritten in its display form ("HH:mm:ss" or "HH:mm") when left.
class TimeField : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeField(QWidget* parent = nullptr);
    void setDisplayFormat(const QString& format);
    QString displayFormat() const { return format_; }
    QTime time() const;             // null when empty or not a time
    void setTime(const QTime& t);   // a null time empties the field
    bool isEmpty() const { return text().trimmed().isEmpty(); }
    // Rewrites the text in the display form; false when it is no time (the text stays).
    bool tidy();
    // A required field refuses to be read empty ("Lütfen saati boş geçmeyiniz.").
    void setRequired(bool required) { required_ = required; }
    bool isRequired() const { return required_; }
    // The time typed (null when empty); throws ConversionError when the text is no time or a
    // required field is empty.
    QTime read() const;

private:
    QString format_ = QStringLiteral("HH:mm:ss");
    bool required_ = false;
};

// The caption a refusal names a field by (columnlimits::fieldCaption): the property
// kFieldCaption when set, else the label beside it; empty when it has none.
inline constexpr const char* kFieldCaption = columnlimits::kFieldCaption;
QString fieldCaption(const QWidget* field);

// The program's one amount rule (Money::read) as the screens meet it. amountRefusal is the
// person's message naming the field when typed is no amount that can be stored ("Tutar:
// '1,5.3' geçerli bir sayı değil"), or an empty string for an amount or an empty text.
// readAmount gives the amount typed (nullopt when empty) or throws ConversionError with that
// message.
QString amountRefusal(const QString& field, const QString& typed);
std::optional<Money> readAmount(const QString& field, const QString& typed);

// An amount field: what is typed stays as typed and is read by the amount rule when the screen
// takes it; a text that reads is rewritten in its display form ("1.250,75", with the field's
// decimals) when the field is left, and one that does not stays, so that reading the field
// refuses it. Its refusal names it by its caption (fieldCaption), "Tutar" when it has none.
class AmountField : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountField(QWidget* parent = nullptr);
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setFieldName(const QString& name);   // sets its kFieldCaption
    QString fieldName() const;
    // The amount typed; nullopt when the field is empty or holds no amount.
    std::optional<Money> amount() const;
    void setAmount(const Money& m);
    // The amount as a double (0 when none), and a double shown as an amount.
    double value() const { return amount().value_or(Money()).toDouble(); }
    void setValue(double v) { setAmount(Money::fromDouble(v)); }
    // Rewrites a readable text in the display form; false when it is no amount (the text stays).
    bool tidy();
    // The amount typed (nullopt when empty); throws ConversionError when it is no amount.
    std::optional<Money> read() const;

private:
    int decimals_ = 2;
};

// The person's message for the first date, time or amount field (DateField, TimeField,
// AmountField) whose text is no real date, time or amount ("Bitiş Tarihi: '31.02.2024' geçerli
// bir tarih değil", the field's caption first when it has one) or that is required and empty,
// or an empty string.
QString checkTypedFields(const QList<QWidget*>& fields);
// True when checkTypedFields finds nothing to refuse; otherwise shows its message (as a
// conversion error, on screen) and returns false.
bool acceptTypedFields(QWidget* screen, const QList<QWidget*>& fields);

// Binds edit controls to the columns of one table. Supported controls: QLineEdit (text, or a
// number when the column is numeric), QPlainTextEdit, QComboBox (its text), DateField,
// TimeField, QCheckBox ("True" / "False"), QDoubleSpinBox / QSpinBox.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    enum Option { None = 0, Upper = 1, ReadOnly = 2 };
    explicit FieldBinder(QObject* parent = nullptr) : QObject(parent) {}

    // decimals: how a numeric column is shown in a line edit (-1: as stored).
    void bind(const QString& column, QWidget* control, int options = None, int decimals = -1);
    QWidget* control(const QString& column) const;
    QStringList columns() const;

    // Shows a row (an empty record clears every control); the binder is then unmodified.
    void load(const QSqlRecord& row);
    void load(const QVariantMap& values);
    void clear();
    // The values of the controls, converted for their columns (empty -> NULL). Throws
    // ConversionError for a number, date or time that does not read (a date typed as
    // "31.02.2024" included), for a text longer than its column and for a number beyond its
    // column's range (columnlimits), naming the field.
    QVariantMap values() const;
    QVariant value(const QString& column) const;   // one converted value
    QString text(const QString& column) const;     // the control's text as typed

    bool isModified() const { return modified_; }
    void setModified(bool m) { modified_ = m; }

    // The column types and text lengths of table, read once (used to convert line-edit text
    // and to limit what may be typed).
    void setTable(const QString& table);
    // The caption the person reads for the control of column (fieldCaption, else a label of
    // its parent that names it), or the column.
    QString caption(const QString& column) const;

signals:
    void edited();

private:
    struct Binding {
        QString column;
        QWidget* control;
        int options;
        int decimals;
    };
    void show(const Binding& b, const QVariant& v);
    QVariant read(const Binding& b) const;
    void limit(const Binding& b);
    void checkLimit(const Binding& b, const QString& text) const;
    std::vector<Binding> bindings_;
    QMap<QString, int> types_;   // column -> QMetaType id
    QString table_;
    QMap<QString, columnlimits::Limit> limits_;   // column -> its length or range
    bool loading_ = false;
    bool modified_ = false;
};

// The rows of one table under a condition and an order, all in memory, with a current row.
class RecordSet {
public:
    RecordSet(QString table, QString keyColumn) : table_(std::move(table)), key_(std::move(keyColumn)) {}
    const QString& table() const { return table_; }
    const QString& keyColumn() const { return key_; }

    // where: a condition built by the program with ? placeholders; params fill them.
    void setFilter(const QString& where, const QVariantList& params = {});
    void setOrder(const QString& orderBy) { order_ = orderBy; }
    // Selects every row again; the current row is the first (or -1 when there is none).
    void reload();
    int count() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int index() const { return index_; }
    bool setIndex(int i);
    // Makes the row with this key current; false when it is not in the set.
    bool locate(const QVariant& key);
    int find(const QVariant& key) const;
    const QSqlRecord& row(int i) const { return rows_[size_t(i)]; }
    const std::vector<QSqlRecord>& rows() const { return rows_; }
    QSqlRecord current() const;
    QVariant value(const QString& column) const;
    QVariant key() const { return value(key_); }

    // Reads the current row again after `written` was stored in it; false (nothing done) when
    // a column of the order changed, so the caller selects again.
    bool refreshCurrent(const QVariantMap& written);

    // Writes straight into the shared transaction (nothing is committed here).
    void insert(const QVariantMap& values);
    void update(const QVariant& key, const QVariantMap& values);
    void remove(const QVariant& key);

private:
    QString table_, key_, where_, order_;
    QVariantList params_;
    std::vector<QSqlRecord> rows_;
    int index_ = -1;
};

// Moves through a RecordSet and edits its current row through a FieldBinder: navigator,
// new row with the row-number rule, post with a check, the two-line delete question.
class RecordController : public QObject {
    Q_OBJECT
public:
    RecordController(QWidget* screen, const QString& table, const QString& keyColumn, QObject* parent = nullptr);

    RecordSet& set() { return set_; }
    FieldBinder& fields() { return fields_; }

    // Checks a row before it is posted; returns the message to show, or an empty string.
    std::function<QString(const FieldBinder&)> check;

    bool first();
    bool prior();
    bool next();
    bool last();
    bool locate(const QVariant& key);
    // Selects again and stands on key (or the first row).
    void reload(const QVariant& key = {});

    // Starts a new, unposted row whose key is the number the row-number helper gives next
    // (taken only when the row is posted) and whose columns start as defaults. Returns the key.
    qint64 startNew(const QVariantMap& defaults = {});
    bool isInserting() const { return inserting_; }
    bool isEditing() const { return inserting_ || fields_.isModified(); }
    bool hasRow() const { return inserting_ || set_.index() >= 0; }
    QVariant currentKey() const;
    // The current row's value: the control's converted value for a bound column, else the
    // stored one (or the new row's default).
    QVariant value(const QString& column) const;

    // Posts the current row (insert or update) after the check; shows the check's message
    // and returns false when it fails. Conversion errors throw ConversionError.
    bool post();
    // Posts a modified row before moving away; a new row nobody typed into is dropped.
    bool leaveRow();
    // Asks the two-line delete question; on yes runs beforeDelete, deletes the row and
    // stands on the row that took its place. Returns true when deleted.
    bool deleteCurrent(const std::function<void(const QVariant& key)>& beforeDelete = {});
    // Drops a new row or the edits of the current row.
    void cancel();

    // The four navigator buttons "Ilk Kayit", "Önceki Kayit", "Sonraki Kayit", "Son Kayit"
    // (other captions may be given) added to a tool bar.
    void addNavigator(QToolBar* bar, const QStringList& captions = {});

signals:
    // After every change of the current row (also after a new row starts).
    void currentChanged();

private:
    bool moveTo(const std::function<int()>& target);
    void showCurrent();
    QWidget* screen_;
    RecordSet set_;
    FieldBinder fields_;
    bool inserting_ = false;
    QVariantMap newValues_;
};

// A read-only list: the rows of a query with headings (fetched in full).
class ListModel : public QStandardItemModel {
    Q_OBJECT
public:
    struct Column {
        QString heading;
        QString column;
        int decimals = -1;   // numbers: digits after the comma
        QString suffix = {}; // shown after a value, e.g. " TL"
    };
    explicit ListModel(std::vector<Column> columns, QObject* parent = nullptr);
    void select(const QString& sql, const QVariantList& params = {});
    // Shows rows read elsewhere (for example the rows of a RecordSet).
    void setRows(std::vector<QSqlRecord> rows);
    void clearRows();
    const QSqlRecord& record(int row) const { return rows_[size_t(row)]; }
    int rowCountAll() const { return int(rows_.size()); }

private:
    std::vector<Column> columns_;
    std::vector<QSqlRecord> rows_;
};

// Keeps every column of a grid at least as wide as its heading and its widest value (values up
// to `widest` pixels; a longer one is elided): when the grid is set up and shown, and after its
// rows or headings change. Columns only grow; a person may still make one narrower by hand.
void fitColumns(QTableView* view, int widest = 320);

// An editable grid over the rows of one table picked by a query: each changed cell is
// written to its row at once (UPDATE by key, in the shared transaction, no commit). Its headings
// name their columns (columnlimits::BindingRole); a text longer than its column or a whole
// number beyond its column's range is refused by name and the cell keeps its value. A view shows
// it with a columnlimits::CellDelegate, so that the cell editors take their columns' limits.
class GridTable : public QStandardItemModel {
    Q_OBJECT
public:
    struct Column {
        QString heading;
        QString column;
        int decimals = -1;
        bool readOnly = false;
        bool isDate = false;
    };
    GridTable(QString table, QString keyColumn, std::vector<Column> columns, QObject* parent = nullptr);
    void select(const QString& sql, const QVariantList& params = {});
    QVariant key(int row) const;
    int rowOfKey(const QVariant& key) const;
    QVariant value(int row, const QString& column) const;
    // Sets a column of a row (bound or not) and writes it.
    void setValue(int row, const QString& column, const QVariant& v);
    int columnIndex(const QString& column) const;
    const QString& table() const { return table_; }
    const QString& keyColumn() const { return key_; }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A cell was changed by the person (row, column name).
    void cellEdited(int row, const QString& column);

private:
    void write(int row, const QString& column, const QVariant& v);
    QString table_, key_;
    std::vector<Column> columns_;
    std::vector<QVariantMap> rows_;
    QMap<QString, columnlimits::Limit> limits_;
    bool loading_ = false;
};

// A date column of a grid: shown as dd.MM.yyyy, edited in a DateField; a typed text that is no
// real date is refused with its message and the cell keeps its date.
class DateDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// The picture of a person from the photo folder, with the line "Parmak İzi-Kart No : ".
class PhotoPanel : public QWidget {
    Q_OBJECT
public:
    explicit PhotoPanel(QWidget* parent = nullptr, bool withLine = true);
    // Shows the photo file of the enrol number when it exists and clears the picture when
    // the file or the folder is missing or the number is empty. createFolder makes a
    // missing folder first (the screens that create it).
    void showPerson(const QString& enrolNo, bool createFolder = false);
    void setImage(const QImage& image);
    QImage image() const { return image_; }
    void clearPicture();
    QLabel* pictureLabel() const { return picture_; }
    QLabel* lineLabel() const { return line_; }
    QString shownFile() const { return file_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void repaintPicture();
    QLabel* picture_;
    QLabel* line_ = nullptr;
    QImage image_;
    QString file_;
};

// The text of a number as the screens show it, the Turkish way: with decimals > 0 as an amount
// ("1.250,75"); with none rounded, without grouping ("1251"); with decimals < 0 a whole number
// as it is ("1201") and a fraction with the decimal comma and up to four decimals ("72,5").
// Every text it gives reads back by the amount rule.
QString numberText(const QVariant& v, int decimals);

} // namespace recordkit
