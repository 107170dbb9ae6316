/*
 * Turns Firebird's column descriptions into Limits and holds editors to them. Binding stores the
 * column's name and its Limit as dynamic properties on the widget and, where the widget allows it,
 * narrows what can be typed. The checks later read those properties back and compare them with the
 * editor's current text, so an editor must be bound before a check can refuse anything in it. Grid
 * cells take the same path: the delegate finds the column in the heading and binds each cell
 * editor as it is created. Refusals travel as message texts, an empty one meaning that the value
 * passes.
 */
#include "forms/columnlimits.h"

#include "data/messages.h"
#include "data/money.h"
#include "data/tdm.h"

#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTextCursor>

#include <cmath>
#include <limits>

// Lets a Limit travel inside a QVariant, which is how bindEditor puts it on a widget and limitOf
// gets it back.
Q_DECLARE_METATYPE(columnlimits::Limit)

namespace columnlimits {

namespace {

const char* const kBinding = "kiruColumnBinding";   // "TABLE.COLUMN", or empty: bound to nothing
const char* const kLimit = "kiruColumnLimit";
const char* const kCut = "kiruColumnCut";

// Firebird's field types (RDB$FIELDS.RDB$FIELD_TYPE).
enum FieldType { Smallint = 7, Integer = 8, Float = 10, Date = 12, Time = 13, Char = 14, Bigint = 16, Double = 27,
                 Timestamp = 35, Varchar = 37 };

// Firebird stores exact decimals as scaled integers, so a negative scale, not the type, tells them
// from whole numbers: a BIGINT with scale -4 and precision 18 becomes Exact with 18 digits, 4 of
// them after the point. When no precision is recorded, the digits that the storage type can fully
// hold are taken: 4, 9 or 18.
Limit limitOfType(int type, int scale, int precision, const QVariant& characters)
{
    Limit l;
    switch (type) {
    case Smallint:
    case Integer:
    case Bigint:
        if (scale < 0) {
            l.kind = Limit::Exact;
            l.scale = -scale;
            l.precision = precision > 0 ? precision : (type == Smallint ? 4 : type == Integer ? 9 : 18);
        } else {
            l.kind = Limit::Whole;
            l.minimum = type == Smallint ? std::numeric_limits<qint16>::min()
                        : type == Integer ? std::numeric_limits<qint32>::min()
                                          : std::numeric_limits<qint64>::min();
            l.maximum = type == Smallint ? std::numeric_limits<qint16>::max()
                        : type == Integer ? std::numeric_limits<qint32>::max()
                                          : std::numeric_limits<qint64>::max();
        }
        break;
    case Float:
    case Double: l.kind = Limit::Real; break;
    case Date:
    case Time:
    case Timestamp: l.kind = Limit::Moment; break;
    case Char:
    case Varchar:
        l.kind = Limit::Text;
        // Length 0 means that no length is known; apply and textRefusal then set no limit.
        l.length = characters.isNull() ? 0 : characters.toInt();
        break;
    default: l.kind = Limit::Other; break;
    }
    return l;
}

// Numbers in messages are written the Turkish way, whatever the machine's language.
QString turkishNumber(qint64 n) { return QLocale(QLocale::Turkish, QLocale::Turkey).toString(n); }

// The digits of a whole number as typed: an optional sign, digits, dots grouping thousands.
struct TypedWhole {
    bool negative = false;
    QString digits;   // without leading zeros
};
std::optional<TypedWhole> readWhole(const QString& text)
{
    // Dots must group exactly three digits: "1.234.567" and "1234567" match, while "1.23" and
    // "12,5" do not and give nullopt.
    static const QRegularExpression form(QStringLiteral("^([+-]?)(\\d+|\\d{1,3}(?:\\.\\d{3})+)$"));
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    const auto m = form.match(s);
    if (!m.hasMatch()) return std::nullopt;
    TypedWhole w;
    w.negative = m.captured(1) == QLatin1String("-");
    // The pattern has already shown that these dots only group. The loop below keeps one digit, so
    // "007" becomes "7" and "000" becomes "0".
    w.digits = m.captured(2).remove(QLatin1Char('.'));
    while (w.digits.size() > 1 && w.digits.startsWith(QLatin1Char('0'))) w.digits.remove(0, 1);
    return w;
}

// The digits before the decimal separator of a number as typed (a single separator of a kind
// is the decimal one; with both kinds, the last is), or nullopt when it is no number.
std::optional<QString> wholeDigitsOf(const QString& text)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) s.remove(0, 1);
    const int comma = int(s.lastIndexOf(QLatin1Char(',')));
    const int dot = int(s.lastIndexOf(QLatin1Char('.')));
    int decimalAt = -1;
    // In "1.234,56" the comma at 5 comes last, so the whole part is "1.234", then "1234". In
    // "1.234.567" the repeated dot can't be a decimal point, so all seven digits are whole.
    if (comma >= 0 && dot >= 0) decimalAt = std::max(comma, dot);
    else if (comma >= 0 && s.count(QLatin1Char(',')) == 1) decimalAt = comma;
    else if (dot >= 0 && s.count(QLatin1Char('.')) == 1) decimalAt = dot;
    QString whole = decimalAt >= 0 ? s.left(decimalAt) : s;
    const QString fraction = decimalAt >= 0 ? s.mid(decimalAt + 1) : QString();
    whole.remove(QLatin1Char('.'));
    whole.remove(QLatin1Char(','));
    // A lone separator or an empty text has no digits on either side and is no number.
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    for (QChar c : whole + fraction)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    // A zero whole part counts as no digits, so "0,5" fits even a column that keeps all its digits
    // after the point.
    if (whole == QLatin1String("0")) whole.clear();
    return whole;
}

QString quoted(const QString& field) { return QStringLiteral("\"%1\"").arg(field); }

// A widget of another kind yields an empty text, which the refusals accept.
QString editorText(const QWidget* editor)
{
    if (auto* e = qobject_cast<const QLineEdit*>(editor)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(editor)) return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(editor)) return p->toPlainText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(editor)) return s->text();
    return {};
}

// A plain text edit has no length of its own: what goes past the limit is cut.
void cutPlainText(QPlainTextEdit* p, int length)
{
    // The handler reads the length from this property on each change, so binding the editor again
    // only updates the number; the second property keeps the signal from being connected twice.
    p->setProperty(kCut, length);
    if (p->property("kiruColumnCutWatched").toBool()) return;
    p->setProperty("kiruColumnCutWatched", true);
    QObject::connect(p, &QPlainTextEdit::textChanged, p, [p] {
        const int max = p->property(kCut).toInt();
        const QString t = p->toPlainText();
        // setPlainText below emits textChanged again; that nested call finds the text at the limit
        // and returns here, which ends the recursion.
        if (max <= 0 || t.size() <= max) return;
        QTextCursor c = p->textCursor();
        p->setPlainText(t.left(max));
        c.movePosition(QTextCursor::End);
        p->setTextCursor(c);
    });
}

void apply(QWidget* editor, const Limit& l)
{
    if (l.kind == Limit::Text && l.length > 0) {
        if (auto* e = qobject_cast<QLineEdit*>(editor)) e->setMaxLength(l.length);
        // Only an editable drop-down has a line edit; the text of a fixed one is measured later by
        // textRefusal.
        if (auto* c = qobject_cast<QComboBox*>(editor); c && c->lineEdit()) c->lineEdit()->setMaxLength(l.length);
        if (auto* p = qobject_cast<QPlainTextEdit*>(editor)) cutPlainText(p, l.length);
    }
    if (auto* s = qobject_cast<QSpinBox*>(editor); s && l.kind == Limit::Whole) {
        // A spin box holds an int: its range is kept inside the column's.
        const qint64 lo = std::max<qint64>(s->minimum(), l.minimum);
        const qint64 hi = std::min<qint64>(s->maximum(), l.maximum);
        // The range only ever narrows: 0 to 99999 on a SMALLINT column becomes 0 to 32767. If the
        // two ranges don't overlap, the box keeps its own.
        if (lo <= hi) s->setRange(int(lo), int(hi));
    }
    if (auto* d = qobject_cast<QDoubleSpinBox*>(editor); d && l.kind == Limit::Exact) {
        // The largest value the digits can write: precision 9 and scale 2 give 10^7 - 0.01 =
        // 9999999.99.
        const double top = std::pow(10.0, l.precision - l.scale) - std::pow(10.0, -l.scale);
        d->setRange(std::max(d->minimum(), -top), std::min(d->maximum(), top));
    }
}

// Turns a label such as "&Kod :" into "Kod": the mnemonic mark and closing colons go, and the
// second trim removes the space that stood before the colon.
QString tidyCaption(QString t)
{
    t = t.trimmed();
    t.remove(QLatin1Char('&'));
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

// The text of the label (or check box) of a layout item.
QString captionOf(QLayoutItem* item)
{
    // The item may be null, as for an empty grid cell or a form row without a label; the caption
    // is then empty.
    QWidget* beside = item ? item->widget() : nullptr;
    if (auto* label = qobject_cast<QLabel*>(beside)) return tidyCaption(label->text());
    if (auto* box = qobject_cast<QCheckBox*>(beside)) return tidyCaption(box->text());   // "Oran Artirimi"
    return {};
}

// True when a layout item is the widget or a layout that holds it.
bool holds(QLayoutItem* item, const QWidget* w)
{
    if (!item) return false;
    // Only layouts are searched, not the inside of a panel widget; fieldCaption covers panels by
    // climbing from the editor to its parents.
    if (item->widget() == w) return true;
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (holds(l->itemAt(i), w)) return true;
    return false;
}

// The label beside w in layout: in a form its row's label, in a grid the cell to its left, in a
// row of controls the label before it; the innermost layout around w is asked first.
QString captionIn(QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!holds(item, w)) continue;
        // An empty answer from the inner layout falls through to this one, so an edit that comes
        // first in a row of controls still gets the label of the form row holding that row.
        if (QLayout* inner = item->layout())
            if (const QString c = captionIn(inner, w); !c.isEmpty()) return c;
        if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            int row = -1;
            QFormLayout::ItemRole role;
            form->getItemPosition(i, &row, &role);
            // A label or an item spanning the whole row has no label of its own.
            return role == QFormLayout::FieldRole ? captionOf(form->itemAt(row, QFormLayout::LabelRole)) : QString();
        }
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            return column > 0 ? captionOf(grid->itemAtPosition(row, column - 1)) : QString();
        }
        return i > 0 ? captionOf(layout->itemAt(i - 1)) : QString();
    }
    return {};
}

} // namespace

QMap<QString, Limit> limitsOf(const QString& table)
{
    QMap<QString, Limit> limits;
    // The system tables pad names with blanks, hence TRIM. A column's type is kept with its domain
    // in RDB$FIELDS, which RDB$FIELD_SOURCE names, hence the join. Names not quoted at creation
    // are stored in upper case, so the table name is raised to match.
    QSqlQuery q = dm->exec(QStringLiteral(
                               "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION,"
                               " F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF"
                               " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = ?"),
                           {table.toUpper()});
    while (q.next())
        limits.insert(q.value(0).toString().toUpper(),
                      limitOfType(q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4)));
    return limits;
}

// The schema is queried here, once; of and bind then only look in the map, so a later change to
// the table is not seen by this object.
TableLimits::TableLimits(const QString& table) : table_(table.toUpper()), limits_(limitsOf(table)) {}

void TableLimits::bind(QWidget* editor, const QString& column, const QString& field) const
{
    // For a column the table does not have, of gives a default Limit of kind None: the binding is
    // recorded, but nothing is narrowed or refused.
    bindEditor(editor, table_, column, of(column), field);
}

QString textRefusal(const Limit& limit, const QString& field, const QString& text)
{
    if (limit.kind != Limit::Text || limit.length <= 0 || text.size() <= limit.length) return {};
    return QStringLiteral("%1 en çok %2 karakter olabilir; %3 karakter girildi")
        .arg(quoted(field))
        .arg(limit.length)
        .arg(text.size());
}

QString numberRefusal(const Limit& limit, const QString& field, const QString& text)
{
    if (text.trimmed().isEmpty()) return {};
    if (limit.kind == Limit::Whole) {
        const auto w = readWhole(text);
        if (!w) return {};
        // Any 19-digit number fits in a quint64, and the largest qint64 also has 19 digits, so
        // longer input is out of range without being parsed.
        bool ok = w->digits.size() <= 19;
        qint64 n = 0;
        if (ok) {
            const quint64 magnitude = w->digits.toULongLong(&ok);
            // Negating the smallest qint64 would overflow, so 1 is added before the negation and
            // again after it: for SMALLINT, -(-32768 + 1) + 1 = 32768.
            const quint64 top = w->negative ? quint64(-(limit.minimum + 1)) + 1 : quint64(limit.maximum);
            ok = ok && magnitude <= top;
            // The subtraction is unsigned, so it wraps instead of overflowing, and the cast gives
            // the negative value even for the lowest BIGINT.
            if (ok) n = w->negative ? qint64(0 - magnitude) : qint64(magnitude);
        }
        // "5500123456" on an INTEGER column has 10 digits and parses, but exceeds 2147483647, so
        // ok is false and the message follows.
        if (ok && n >= limit.minimum && n <= limit.maximum) return {};
        return QStringLiteral("%1 alanına %2 ile %3 arasında bir tam sayı girilebilir; \"%4\" girildi")
            .arg(quoted(field), turkishNumber(limit.minimum), turkishNumber(limit.maximum), text.trimmed());
    }
    // Scale 4 alone selects the amount rule, whatever the precision; any reading other than
    // TooLarge passes here.
    if (limit.kind == Limit::Exact && limit.scale == 4) {
        // A money column (NUMERIC(18,4)) takes what the amount rule takes.
        if (Money::read(text).reading != AmountReading::TooLarge) return {};
        return QStringLiteral("%1 en çok %2 olabilir; \"%3\" girildi").arg(quoted(field), Money::largest().text(0), text.trimmed());
    }
    if (limit.kind == Limit::Exact) {
        // The whole part may have as many digits as the column keeps before its point.
        const auto whole = wholeDigitsOf(text);
        // NUMERIC(9,2) leaves room for 7 digits: "1.234.567,89" fits, while "12.345.678,5" has 8
        // and is refused.
        const int room = limit.precision - limit.scale;
        if (!whole || whole->size() <= room) return {};
        return QStringLiteral("%1 alanına virgülden önce en çok %2 basamaklı bir sayı girilebilir; \"%3\" girildi")
            .arg(quoted(field))
            .arg(room)
            .arg(text.trimmed());
    }
    // Real, Moment, Other and None have no range to compare with, so their text passes.
    return {};
}

QString refusal(const Limit& limit, const QString& field, const QString& text)
{
    if (limit.kind == Limit::Text) return textRefusal(limit, field, text);
    return numberRefusal(limit, field, text);
}

void bindEditor(QWidget* editor, const QString& table, const QString& column, const Limit& limit, const QString& field)
{
    if (!editor) return;
    editor->setProperty(kBinding, bindingText(table, column));
    editor->setProperty(kLimit, QVariant::fromValue(limit));
    // An empty field leaves a caption from an earlier binding in place; if there is none,
    // fieldCaption looks for a label.
    if (!field.isEmpty()) editor->setProperty(kFieldCaption, field);
    apply(editor, limit);
}

void bindEditor(QWidget* editor, const QString& table, const QString& column, const QString& field)
{
    // This overload queries the schema on each call; for a screen with many editors of one table,
    // TableLimits does it once.
    bindEditor(editor, table, column, limitsOf(table).value(column.toUpper()), field);
}

void markUnbound(QWidget* editor)
{
    // An empty string is still a valid property value, which lets bindingOf tell an editor marked
    // unbound from one never touched. A limit from an earlier binding stays on the widget, but
    // editorRefusal stops before reading it.
    if (editor) editor->setProperty(kBinding, QString());
}

std::optional<Binding> bindingOf(const QWidget* editor)
{
    const QVariant v = editor ? editor->property(kBinding) : QVariant();
    if (!v.isValid()) return std::nullopt;
    const QString s = v.toString();
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    // The text written by markUnbound has no dot and becomes a Binding with an empty column.
    if (dot < 0) return Binding{};
    return Binding{s.left(dot), s.mid(dot + 1)};
}

Limit limitOf(const QWidget* editor)
{
    const QVariant v = editor ? editor->property(kLimit) : QVariant();
    return v.canConvert<Limit>() ? v.value<Limit>() : Limit{};
}

QString fieldCaption(const QWidget* editor)
{
    if (!editor) return {};
    if (const QVariant set = editor->property(kFieldCaption); set.isValid()) return set.toString();
    // The editor, or the panel it stands in, beside a label of its parent's layout.
    for (const QWidget* c = editor; c && c->parentWidget(); c = c->parentWidget()) {
        const QWidget* p = c->parentWidget();
        // At each level a buddy label wins over the layout's position.
        for (const QLabel* l : p->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == c && !l->text().isEmpty()) return tidyCaption(l->text());
        if (p->layout())
            if (const QString t = captionIn(p->layout(), c); !t.isEmpty()) return t;
        // The climb ends at the window, so a dialog's editor never takes a caption from the screen
        // that owns the dialog.
        if (p->isWindow()) break;
    }
    return {};
}

QString editorRefusal(const QWidget* editor)
{
    const auto b = bindingOf(editor);
    if (!b || b->column.isEmpty()) return {};
    QString field = fieldCaption(editor);
    // With no caption to be found, the column's name is used so that the message still names
    // something.
    if (field.isEmpty()) field = b->column;
    return refusal(limitOf(editor), field, editorText(editor));
}

QString checkEditors(const QWidget* screen)
{
    if (!screen) return {};
    // The search goes through all depths. Unbound widgets, including the inner parts of compound
    // editors, return an empty refusal and are passed over.
    for (const QWidget* w : screen->findChildren<QWidget*>())
        if (const QString r = editorRefusal(w); !r.isEmpty()) return r;
    return {};
}

bool acceptEditors(QWidget* screen)
{
    // Call this before writing. On false the person has already seen the message, so the caller
    // only has to stop.
    const QString r = checkEditors(screen);
    if (r.isEmpty()) return true;
    msg::error(screen, r);
    return false;
}

QString bindingText(const QString& table, const QString& column)
{
    // Upper case on both sides matches the keys of limitsOf, so a column read back from the
    // binding can be looked up directly.
    return table.toUpper() + QLatin1Char('.') + column.toUpper();
}

std::optional<Binding> bindingOfColumn(const QAbstractItemModel* model, int column)
{
    if (!model) return std::nullopt;
    const QVariant v = model->headerData(column, Qt::Horizontal, BindingRole);
    if (!v.isValid()) return std::nullopt;
    const QString s = v.toString();
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot < 0) return Binding{};
    return Binding{s.left(dot), s.mid(dot + 1)};
}

void limitCellEditor(QWidget* editor, const QModelIndex& index)
{
    if (!editor || !index.isValid()) return;
    const auto b = bindingOfColumn(index.model(), index.column());
    // A heading without a binding also marks the editor, so bindingOf reports it as bound to no
    // column rather than as never handled.
    if (!b || b->column.isEmpty()) {
        markUnbound(editor);
        return;
    }
    // A cell editor has no label beside it, so the heading's text serves as its caption in
    // messages.
    const QString heading = index.model()->headerData(index.column(), Qt::Horizontal).toString().trimmed();
    bindEditor(editor, b->table, b->column, heading);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The base class may return no editor; limitCellEditor accepts null and the null is passed on.
    limitCellEditor(editor, index);
    return editor;
}

} // namespace columnlimits
