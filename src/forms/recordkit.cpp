/*
 * Carries rows between database tables and Qt widgets: typed text is checked and turned into
 * column values, and rows become field texts and grid cells. FieldBinder maps columns to controls,
 * RecordSet holds the selected rows and their statements, and RecordController joins both, with
 * post() as the way its edits reach the table. ListModel and GridTable show rows in views;
 * GridTable writes an accepted cell at once. The loading_ flags keep values set by the program
 * from counting as edits. Fields report wrong input by ConversionError, grid cells by a message.
 */
#include "recordkit.h"

#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "data/textutil.h"
#include "forms/listicons.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSqlField>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>

namespace recordkit {

namespace {
bool isIntegerType(int t)
{
    return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short || t == QMetaType::UInt
        || t == QMetaType::ULongLong;
}
bool isRealType(int t) { return t == QMetaType::Double || t == QMetaType::Float; }

QMap<QString, int> columnTypes(const QString& table)
{
    QMap<QString, int> types;
    const QSqlRecord r = dm->database().record(table);
    // Names are stored in upper case, as FieldBinder stores its columns. A column not found here
    // later counts as an unknown type and is handled as text.
    for (int i = 0; i < r.count(); ++i) types.insert(r.fieldName(i).toUpper(), r.field(i).metaType().id());
    return types;
}

// An amount as a field or a cell shows it: "1.250,75"; without decimals no grouping either,
// since "1.250" alone reads back as one and a quarter.
QString shownAmount(const Money& m, int decimals)
{
    return decimals == 0 ? m.text(0).remove(QLatin1Char('.')) : m.text(decimals);
}
} // namespace

// An empty result means the text is acceptable, and an empty field is acceptable too; callers test
// for emptiness instead of a separate flag.
QString amountRefusal(const QString& field, const QString& typed)
{
    const QString shown = typed.trimmed();
    QString refusal;
    switch (Money::read(typed).reading) {
    case AmountReading::Amount:
    case AmountReading::Empty:
        return {};
    case AmountReading::TooLarge:
        refusal = QStringLiteral("'%1' çok büyük; bir tutar en çok %2 olabilir").arg(shown, Money::largest().text(0));
        break;
    case AmountReading::NotANumber:
        refusal = QStringLiteral("'%1' geçerli bir sayı değil").arg(shown);
        break;
    }
    // Said as the date and time fields say theirs: the field's caption first.
    return field.isEmpty() ? refusal : field + QStringLiteral(": ") + refusal;
}

// Keeps three outcomes apart: nothing for an empty text, a ConversionError for an unusable one,
// and otherwise the amount. An empty field is therefore not the same as zero.
std::optional<Money> readAmount(const QString& field, const QString& typed)
{
    const AmountRead r = Money::read(typed);
    if (r.reading == AmountReading::Empty) return std::nullopt;
    if (!r.ok()) throw ConversionError(amountRefusal(field, typed).toStdString());
    return r.value;
}

bool tableExists(const QString& table)
{
    // Firebird stores unquoted names in upper case, so the name is raised before it is compared.
    return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                      {table.toUpper()})
               .toInt()
        > 0;
}

std::vector<QSqlRecord> fetchAll(const QString& sql, const QVariantList& params)
{
    QSqlQuery q = dm->exec(sql, params);
    std::vector<QSqlRecord> rows;
    // The driver reads the columns' descriptions from the system tables each time a record is
    // asked for, so the description is read once and each row only fills in its values.
    QSqlRecord shape;
    bool described = false;
    while (q.next()) {
        // The description is taken with the first row, so an empty result asks for none and
        // returns an empty vector.
        if (!described) {
            shape = q.record();
            described = true;
        }
        // The copy brings the field names and types along; just the values differ from row to row.
        QSqlRecord row = shape;
        for (int i = 0; i < row.count(); ++i) row.setValue(i, q.value(i));
        rows.push_back(std::move(row));
    }
    // The rows are copied out by now, so the statement can be released without affecting them.
    q.finish();
    return rows;
}

QString numberText(const QVariant& v, int decimals)
{
    if (v.isNull() || !v.isValid()) return {};
    const int t = v.metaType().id();
    // Negative decimals mean "as stored": whole numbers are printed plainly, and values that are
    // neither numbers nor Money keep their own text.
    if (decimals < 0) {
        if (isIntegerType(t)) return QString::number(v.toLongLong());
        if (!isRealType(t) && t != qMetaTypeId<Money>()) return v.toString();
        // A fraction as stored, with the decimal comma and no grouping: "72,5", "1250".
        QString text = Money::fromVariant(v).text(4).remove(QLatin1Char('.'));
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        // 72.5 arrives as "72,5000" and loses its zeros to become "72,5". 1250 arrives as
        // "1250,0000", stops losing zeros at the comma and then drops the comma, so the zero of
        // 1250 itself stays.
        if (text.endsWith(QLatin1Char(','))) text.chop(1);
        // A tiny negative fraction can round away at four decimals and leave a bare "-0".
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    }
    // Up to four decimals go through Money; more go through a double and the Turkish locale.
    if (decimals <= 4) return shownAmount(Money::fromVariant(v), decimals);
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(v.toDouble(), 'f', decimals);
}

// ---- DateField, TimeField ------------------------------------------------------------

QDate parseDateText(const QString& text, bool* ok)
{
    // An invalid date has two meanings that ok tells apart: true for an empty field, false for
    // text that is no date. Blanks and mask characters go first, so "__.__.____" becomes ".." and
    // counts as empty.
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('_'));
    *ok = true;
    if (s.count(QLatin1Char('.')) == s.size()) return {};   // nothing typed between the mask's dots
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const auto m = form.match(s);
    if (m.hasMatch()) {
        // The pattern checks the form and QDate the calendar: "5.3.2024" is accepted, while
        // "31.02.2024" fits the pattern but is no valid day and falls through to the refusal.
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid()) return d;
    }
    *ok = false;
    return {};
}

QTime parseTimeText(const QString& text, bool* ok)
{
    const QString s = text.trimmed();
    *ok = true;
    if (s.isEmpty()) return {};
    // Minutes and seconds may be missing and count as 0, so "8" is 08:00:00 and "8:5" is 08:05:00.
    // A dot is allowed just before milliseconds, which are dropped; "8.30" is refused.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2})(?:\\.\\d{1,3})?)?$"));
    const auto m = form.match(s);
    if (m.hasMatch()) {
        const int h = m.captured(1).toInt();
        const int mi = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        const int se = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        // "25:00" fits the pattern but gives an invalid QTime, so it ends as a refusal.
        const QTime t(h, mi, se);
        if (t.isValid()) return t;
    }
    *ok = false;
    return {};
}

namespace {
// A refusal says which field it is about, when the field has a caption.
QString named(const QWidget* f, const QString& refusal)
{
    const QString caption = fieldCaption(f);
    return caption.isEmpty() ? refusal : caption + QStringLiteral(": ") + refusal;
}

QString dateRefusal(const DateField* f)
{
    bool ok = false;
    parseDateText(f->text(), &ok);
    // Tested before the required rule, so a half-typed date is reported as wrong rather than as
    // left empty.
    if (!ok) return named(f, QStringLiteral("'%1' geçerli bir tarih değil").arg(f->typedText()));
    if (f->isRequired() && f->isEmpty()) return named(f, QStringLiteral("Lütfen tarihi boş geçmeyiniz."));
    return {};
}
QString timeRefusal(const TimeField* f)
{
    bool ok = false;
    parseTimeText(f->text(), &ok);
    // As with dates, unreadable text is refused before emptiness is looked at, and an empty time
    // passes unless the field is required.
    if (!ok) return named(f, QStringLiteral("'%1' geçerli bir saat değil").arg(f->text().trimmed()));
    if (f->isRequired() && f->isEmpty()) return named(f, QStringLiteral("Lütfen saati boş geçmeyiniz."));
    return {};
}
} // namespace

QString fieldCaption(const QWidget* field) { return columnlimits::fieldCaption(field); }

DateField::DateField(QWidget* parent) : QLineEdit(parent)
{
    // Every typed digit takes its own place: what is typed is the day, month and year stored,
    // and a day the month does not have stays on screen to be refused.
    setInputMask(QStringLiteral("99.99.9999;_"));
    QAction* calendar = addAction(listicons::calendar(), QLineEdit::TrailingPosition);
    calendar->setToolTip(QStringLiteral("Takvim"));
    connect(calendar, &QAction::triggered, this, &DateField::showCalendar);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
}

// A half-typed "12.." comes back whole, so a refusal can quote it, while ".." alone gives an empty
// text.
QString DateField::typedText() const
{
    // The mask's blanks are not part of the text; only its dots are left of an empty field.
    const QString t = text().trimmed();
    for (const QChar c : t)
        if (c != QLatin1Char('.') && c != QLatin1Char(' ')) return t;
    return {};
}

bool DateField::isEmpty() const { return typedText().isEmpty(); }

// Empty and unreadable text both give an invalid date here; read() is the call that throws for the
// second.
QDate DateField::value() const
{
    bool ok = false;
    return parseDateText(text(), &ok);
}

void DateField::setValue(const QDate& d)
{
    // An invalid date empties the field back to its mask.
    setText(d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    setCursorPosition(0);
}

QDate DateField::read() const
{
    if (const QString refusal = dateRefusal(this); !refusal.isEmpty()) throw ConversionError(refusal.toStdString());
    return value();
}

void DateField::keyPressEvent(QKeyEvent* e)
{
    // Delete empties the whole date, not one digit, since a single removed digit would leave a gap
    // in the mask. A read-only field keeps the normal handling.
    if (e->key() == Qt::Key_Delete && !isReadOnly()) {
        clear();
        setCursorPosition(0);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void DateField::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    // Typing into an empty field starts at the day, wherever it was clicked.
    if (isEmpty()) setCursorPosition(0);
}

void DateField::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Moving the cursor would drop a selection made when the focus came in, so it is moved only
    // without one.
    if (isEmpty() && !hasSelectedText()) setCursorPosition(0);
}

// Opens a fresh popup each time, which deletes itself on closing. The chosen day goes through
// setValue, so a bound field notices it as an edit just as if it had been typed.
void DateField::showCalendar()
{
    if (isReadOnly() || !isEnabled()) return;
    auto* popup = new QCalendarWidget(this);
    popup->setWindowFlags(Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setGridVisible(true);
    if (const QDate d = value(); d.isValid()) popup->setSelectedDate(d);
    // clicked comes from a mouse click on a day, so paging through the months does not pick one.
    connect(popup, &QCalendarWidget::clicked, this, [this, popup](const QDate& d) {
        setValue(d);
        popup->close();
        setFocus();
    });
    // A popup is a window of its own and is placed in screen coordinates, here at the field's
    // lower left corner.
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}

TimeField::TimeField(QWidget* parent) : QLineEdit(parent)
{
    // Limits the characters and the length; whether they form a time is decided by parseTimeText.
    // The pattern also accepts short input such as "8", which matters because QLineEdit emits
    // editingFinished only for acceptable text, and tidy() depends on that signal.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:.]{0,12}")), this));
    setMaximumWidth(90);
    connect(this, &QLineEdit::editingFinished, this, [this] { tidy(); });
}

void TimeField::setDisplayFormat(const QString& format)
{
    format_ = format;
    tidy();
}

QTime TimeField::time() const
{
    bool ok = false;
    return parseTimeText(text(), &ok);
}

void TimeField::setTime(const QTime& t) { setText(t.isValid() ? t.toString(format_) : QString()); }

// Rewrites a readable time in the display format and returns false for an unreadable one, whose
// text stays for the refusal to quote.
bool TimeField::tidy()
{
    bool ok = false;
    const QTime t = parseTimeText(text(), &ok);
    if (!ok) return false;
    const QString tidied = t.isValid() ? t.toString(format_) : QString();
    // Setting an equal text is skipped, so leaving an untouched field causes no change signal.
    if (tidied != text()) setText(tidied);
    return true;
}

QTime TimeField::read() const
{
    if (const QString refusal = timeRefusal(this); !refusal.isEmpty()) throw ConversionError(refusal.toStdString());
    return time();
}

AmountField::AmountField(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::editingFinished, this, [this] { tidy(); });
}

void AmountField::setDecimals(int decimals)
{
    // shownAmount takes 0 to 4 decimals here, so -1 becomes 0 and 6 becomes 4. The amount already
    // shown is then written again in the new form.
    decimals_ = std::clamp(decimals, 0, 4);
    tidy();
}

// The name is stored as the same property fieldCaption looks for, so refusals and bindings can
// name the field by it.
void AmountField::setFieldName(const QString& name) { setProperty(kFieldCaption, name); }

QString AmountField::fieldName() const
{
    const QString caption = fieldCaption(this);
    return caption.isEmpty() ? QStringLiteral("Tutar") : caption;
}

std::optional<Money> AmountField::amount() const { return Money::parse(text()); }

void AmountField::setAmount(const Money& m)
{
    setText(shownAmount(m, decimals_));
    setCursorPosition(0);
}

// False means the text is no usable amount and was left alone; an empty field is fine and stays
// empty.
bool AmountField::tidy()
{
    const AmountRead r = Money::read(text());
    if (r.reading == AmountReading::Empty) return true;
    if (!r.ok()) return false;
    // With two decimals "1250,5" becomes "1.250,50", while "1,255" stays as typed because rounding
    // would alter it.
    const QString tidied = shownAmount(r.value, decimals_);
    // A value with more decimals than shown keeps its text, so that leaving the field does not
    // change what is stored.
    if (tidied != text() && r.value.rounded(decimals_) == r.value) setText(tidied);
    return true;
}

std::optional<Money> AmountField::read() const { return readAmount(fieldName(), text()); }

QString checkTypedFields(const QList<QWidget*>& fields)
{
    // The first refusal in list order wins, so the caller's order decides which field is reported.
    // Widgets of other kinds are passed over.
    for (QWidget* w : fields) {
        QString refusal;
        if (auto* d = qobject_cast<DateField*>(w)) refusal = dateRefusal(d);
        else if (auto* t = qobject_cast<TimeField*>(w)) refusal = timeRefusal(t);
        else if (auto* a = qobject_cast<AmountField*>(w)) refusal = amountRefusal(a->fieldName(), a->text());
        if (!refusal.isEmpty()) return refusal;
    }
    return {};
}

bool acceptTypedFields(QWidget* screen, const QList<QWidget*>& fields)
{
    const QString refusal = checkTypedFields(fields);
    if (refusal.isEmpty()) return true;
    msg::error(screen, refusal);
    return false;
}

// ---- FieldBinder ----------------------------------------------------------------------

QMap<QString, int> textColumnLengths(const QString& table)
{
    QMap<QString, int> lengths;
    const auto limits = columnlimits::limitsOf(table);
    // Columns that are not text, or have no known length, are left out; a missing entry therefore
    // means no length limit.
    for (auto it = limits.begin(); it != limits.end(); ++it)
        if (it->kind == columnlimits::Limit::Text && it->length > 0) lengths.insert(it.key(), it->length);
    return lengths;
}

void FieldBinder::setTable(const QString& table)
{
    types_ = columnTypes(table);
    table_ = table.toUpper();
    limits_ = columnlimits::limitsOf(table);
    // Controls bound before the table was set receive their limits here; those bound later receive
    // them in bind().
    for (const auto& b : bindings_) limit(b);
}

void FieldBinder::limit(const Binding& b)
{
    // The control carries its column and takes the column's length or range.
    if (!table_.isEmpty()) columnlimits::bindEditor(b.control, table_, b.column, limits_.value(b.column));
}

QString FieldBinder::caption(const QString& column) const
{
    const QString label = fieldCaption(control(column));
    return label.isEmpty() ? column : label;
}

void FieldBinder::checkLimit(const Binding& b, const QString& text) const
{
    // The refusal names the field by its caption, or by the column when it has none.
    if (const QString refusal = columnlimits::refusal(limits_.value(b.column), caption(b.column), text); !refusal.isEmpty())
        throw ConversionError(refusal.toStdString());
}

void FieldBinder::bind(const QString& column, QWidget* control, int options, int decimals)
{
    const QString col = column.toUpper();
    bindings_.push_back({col, control, options, decimals});
    // Shared by the control kinds below. Signals raised while load() fills the controls are
    // ignored, so modified_ turns true only through a change made after loading.
    auto changed = [this] {
        if (loading_) return;
        modified_ = true;
        emit edited();
    };
    // DateField and TimeField are themselves QLineEdits, so they must be tested before the general
    // case.
    if (qobject_cast<DateField*>(control) || qobject_cast<TimeField*>(control)) {
        auto* e = static_cast<QLineEdit*>(control);
        if (options & ReadOnly) e->setReadOnly(true);
        connect(e, &QLineEdit::textChanged, this, changed);
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        if (options & ReadOnly) e->setReadOnly(true);
        if (options & Upper) {
            // Typed names are stored in Turkish upper case (i -> İ, ı -> I).
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                // textEdited comes from typing and not from setText, so the rewrite does not call
                // itself. setText moves the cursor to the end, hence the saved position: a letter
                // typed in the middle leaves the cursor where it was.
                const QString up = turkishUpper(t);
                if (up != t) {
                    const int pos = e->cursorPosition();
                    e->setText(up);
                    e->setCursorPosition(pos);
                }
            });
        }
        connect(e, &QLineEdit::textChanged, this, changed);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        if (options & ReadOnly) p->setReadOnly(true);
        connect(p, &QPlainTextEdit::textChanged, this, changed);
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (options & ReadOnly) c->setEnabled(false);
        connect(c, &QComboBox::currentTextChanged, this, changed);
    } else if (auto* b = qobject_cast<QCheckBox*>(control)) {
        if (options & ReadOnly) b->setEnabled(false);
        connect(b, &QCheckBox::toggled, this, changed);
    } else if (auto* s = qobject_cast<QDoubleSpinBox*>(control)) {
        connect(s, &QDoubleSpinBox::valueChanged, this, changed);
    } else if (auto* i = qobject_cast<QSpinBox*>(control)) {
        connect(i, &QSpinBox::valueChanged, this, changed);
    }
    limit(bindings_.back());
}

QWidget* FieldBinder::control(const QString& column) const
{
    for (const auto& b : bindings_)
        if (b.column == column.toUpper()) return b.control;
    return nullptr;
}

QStringList FieldBinder::columns() const
{
    QStringList l;
    for (const auto& b : bindings_) l << b.column;
    return l;
}

// Puts one column value into its control, the counterpart of read(). The derived line edits are
// again tried before QLineEdit, and a null value empties a text control.
void FieldBinder::show(const Binding& b, const QVariant& v)
{
    QWidget* w = b.control;
    if (auto* f = qobject_cast<DateField*>(w)) {
        f->setValue(v.toDate());
    } else if (auto* t = qobject_cast<TimeField*>(w)) {
        t->setTime(v.toTime());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const int t = types_.value(b.column, QMetaType::UnknownType);
        // Numeric columns, and bindings that ask for decimals, get the Turkish number form; a
        // column of unknown type without decimals is shown as plain text.
        if (isIntegerType(t) || isRealType(t) || b.decimals >= 0)
            e->setText(numberText(v, b.decimals));
        else
            e->setText(v.isNull() ? QString() : v.toString());
        // Shows the beginning of a text longer than the field.
        e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(v.toString());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QString s = v.toString();
        if (c->isEditable()) {
            c->setEditText(s);
        } else {
            const int i = c->findText(s);
            // A stored value missing from a fixed list is added to it. Without this the combo
            // would show nothing, and the next save would write null over the value. An empty
            // value selects no item.
            if (i < 0 && !s.isEmpty()) c->addItem(s);
            c->setCurrentIndex(s.isEmpty() ? -1 : c->findText(s));
        }
    } else if (auto* b2 = qobject_cast<QCheckBox*>(w)) {
        // The column holds the words "True" and "False". Anything else, null included, shows
        // unchecked and is read back as "False".
        b2->setChecked(v.toString().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0);
    } else if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) {
        s->setValue(v.toDouble());
    } else if (auto* i = qobject_cast<QSpinBox*>(w)) {
        i->setValue(v.toInt());
    }
}

// Turns a control's content into the value to store and throws ConversionError for content the
// column cannot take. Empty input becomes a null that still carries its type, so the statement's
// parameter has one even without a value.
QVariant FieldBinder::read(const Binding& b) const
{
    QWidget* w = b.control;
    if (auto* f = qobject_cast<DateField*>(w)) {
        const QDate d = f->read();
        return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
    }
    if (auto* t = qobject_cast<TimeField*>(w)) {
        const QTime time = t->read();
        return time.isValid() ? QVariant(time) : QVariant(QMetaType(QMetaType::QTime));
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QString s = e->text().trimmed();
        const int t = types_.value(b.column, QMetaType::UnknownType);
        if (isIntegerType(t)) {
            if (s.isEmpty()) return QVariant(QMetaType(QMetaType::LongLong));
            checkLimit(b, s);   // a number beyond the column's range
            bool ok = false;
            // Catches text that is no whole number, such as "12a", if the limit check has let it
            // pass.
            const qlonglong n = s.toLongLong(&ok);
            if (!ok) throw ConversionError(QStringLiteral("'%1' geçerli bir tamsayı değil").arg(s).toStdString());
            return n;
        }
        if (isRealType(t) || b.decimals >= 0) {
            // An empty amount becomes a null, not 0.
            const auto m = readAmount(caption(b.column), s);
            return m ? m->toSql() : QVariant(QMetaType(QMetaType::Double));
        }
        // Plain text is tested and stored untrimmed, so blanks typed around a name are kept; the
        // trimmed copy above serves the numbers.
        if (e->text().isEmpty()) return QVariant(QMetaType(QMetaType::QString));
        checkLimit(b, e->text());
        return e->text();
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        const QString s = p->toPlainText();
        checkLimit(b, s);
        return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QString s = c->currentText();
        checkLimit(b, s);
        return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
    }
    if (auto* cb = qobject_cast<QCheckBox*>(w)) return cb->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) return s->value();
    if (auto* i = qobject_cast<QSpinBox*>(w)) return i->value();
    return {};
}

void FieldBinder::load(const QSqlRecord& row)
{
    // Filling the controls raises their change signals; the flag keeps these from marking the row
    // as modified.
    loading_ = true;
    // An empty record, or a column the record lacks, empties the control.
    for (const auto& b : bindings_) show(b, row.isEmpty() ? QVariant() : row.value(b.column));
    loading_ = false;
    modified_ = false;
}

void FieldBinder::load(const QVariantMap& values)
{
    loading_ = true;
    // Map keys are case-sensitive and the bindings are in upper case, so the map's keys must be
    // too, as startNew makes them.
    for (const auto& b : bindings_) show(b, values.value(b.column));
    loading_ = false;
    modified_ = false;
}

void FieldBinder::clear() { load(QSqlRecord()); }

QVariantMap FieldBinder::values() const
{
    QVariantMap m;
    for (const auto& b : bindings_) {
        // A read-only column, such as a displayed row number, is not part of what gets written.
        // The first field that cannot be read throws, so no half-filled map reaches the caller.
        if (b.options & ReadOnly) continue;
        m.insert(b.column, read(b));
    }
    return m;
}

QVariant FieldBinder::value(const QString& column) const
{
    for (const auto& b : bindings_)
        if (b.column == column.toUpper()) return read(b);
    return {};
}

QString FieldBinder::text(const QString& column) const
{
    // Returns what is typed without converting it, so a wrong date or number can be looked at
    // without an exception. Control kinds not listed here go through value().
    QWidget* w = control(column);
    if (auto* d = qobject_cast<DateField*>(w)) return d->typedText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    return value(column).toString();
}

// ---- RecordSet ------------------------------------------------------------------------

void RecordSet::setFilter(const QString& where, const QVariantList& params)
{
    // Takes effect at the next reload(); the rows already held stay until then.
    where_ = where;
    params_ = params;
}

void RecordSet::reload()
{
    QString sql = QStringLiteral("SELECT * FROM ") + table_;
    if (!where_.isEmpty()) sql += QStringLiteral(" WHERE ") + where_;
    if (!order_.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order_;
    // If the statement throws, the old rows and position remain.
    rows_ = fetchAll(sql, params_);
    // The position goes back to the first row, or to -1 when there is none, so a caller that wants
    // its row back must locate it.
    index_ = rows_.empty() ? -1 : 0;
}

bool RecordSet::setIndex(int i)
{
    if (i < 0 || i >= count()) return false;
    index_ = i;
    return true;
}

int RecordSet::find(const QVariant& key) const
{
    // Compared as text, so keys of different integer types still match.
    for (int i = 0; i < count(); ++i)
        if (rows_[size_t(i)].value(key_).toString() == key.toString()) return i;
    return -1;
}

bool RecordSet::locate(const QVariant& key)
{
    const int i = find(key);
    if (i < 0) return false;
    index_ = i;
    return true;
}

QSqlRecord RecordSet::current() const { return index_ >= 0 ? rows_[size_t(index_)] : QSqlRecord(); }

QVariant RecordSet::value(const QString& column) const
{
    return index_ >= 0 ? rows_[size_t(index_)].value(column) : QVariant();
}

// Reads just the current row again after an update. False tells the caller to reload the whole
// set, because the row may now belong elsewhere in the order or is no longer there.
bool RecordSet::refreshCurrent(const QVariantMap& written)
{
    if (index_ < 0) return false;
    const QSqlRecord before = rows_[size_t(index_)];
    for (QString part : order_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // An order of "TANIM, SIRA DESC" yields TANIM and SIRA. If a new TANIM differs from the
        // old one, the row's place may have changed; writing the same text again does not matter.
        const QString column = part.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
        if (written.contains(column) && written.value(column).toString() != before.value(column).toString()) return false;
    }
    const auto rows = fetchAll(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table_, key_), {before.value(key_)});
    if (rows.empty()) return false;
    rows_[size_t(index_)] = rows.front();
    return true;
}

void RecordSet::insert(const QVariantMap& values)
{
    QStringList cols, marks;
    QVariantList params;
    // Columns, marks and values are gathered in one pass, so the third ? belongs to the third
    // column. Names cannot be bound as parameters and are put into the text; the values are bound.
    for (auto it = values.begin(); it != values.end(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    dm->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
             params);
}

void RecordSet::update(const QVariant& key, const QVariantMap& values)
{
    if (values.isEmpty()) return;
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // The key identifies the row in the WHERE part and is not changed by an update.
        if (it.key() == key_) continue;
        sets << it.key() + QStringLiteral(" = ?");
        params << it.value();
    }
    // Nothing but the key was given, and a SET without columns would be no valid statement.
    if (sets.isEmpty()) return;
    // Added last because its ? stands last, in the WHERE part.
    params << key;
    dm->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table_, sets.join(QLatin1Char(',')), key_), params);
}

void RecordSet::remove(const QVariant& key)
{
    dm->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table_, key_), {key});
}

// ---- RecordController -----------------------------------------------------------------

RecordController::RecordController(QWidget* screen, const QString& table, const QString& keyColumn, QObject* parent)
    : QObject(parent ? parent : screen), screen_(screen), set_(table, keyColumn)
{
    // Reads the table's description through dm, so the data module must exist before a controller
    // is built.
    fields_.setTable(table);
}

void RecordController::showCurrent()
{
    // A new row is not in the set yet and lives in newValues_ until it is posted.
    if (inserting_)
        fields_.load(newValues_);
    else
        fields_.load(set_.current());
    // Sent after the fields are loaded, so a listener finds the new row's values in them.
    emit currentChanged();
}

bool RecordController::moveTo(const std::function<int()>& target)
{
    // Remembered now, because after leaveRow() the row no longer counts as being edited.
    const bool wasEditing = isEditing();
    // The row being left is posted first; the target is found in the set as it is after that.
    if (!leaveRow()) return false;
    const int i = target();
    if (i < 0 || i >= set_.count()) {
        // The edit was posted although there is nowhere to move to. On the last of three rows,
        // next() asks for index 3: the changes are saved, the row is shown and announced again,
        // and the result is still false.
        if (wasEditing) showCurrent();
        return false;
    }
    // Moving to the row the set already stands on still shows it: the set may have been read
    // again underneath the fields.
    set_.setIndex(i);
    showCurrent();
    return true;
}

bool RecordController::first() { return moveTo([] { return 0; }); }
bool RecordController::prior()
{
    // An untouched new row is dropped on leaving, and the set still stands on the row shown before
    // it, so prior() returns to that row and not to the one above. Read beforehand, since leaving
    // ends inserting_.
    const bool fromNew = inserting_ && !fields_.isModified();
    return moveTo([this, fromNew] { return fromNew ? set_.index() : set_.index() - 1; });
}
bool RecordController::next()
{
    // As in prior(): from an untouched new row this returns to the row shown before. A modified
    // new row is posted first and becomes the current one, so the step then counts from its place.
    const bool fromNew = inserting_ && !fields_.isModified();
    return moveTo([this, fromNew] { return fromNew ? set_.index() : set_.index() + 1; });
}
bool RecordController::last() { return moveTo([this] { return set_.count() - 1; }); }

bool RecordController::locate(const QVariant& key)
{
    // An unknown key is turned away before the current row is left, so nothing is posted for it.
    // The key is looked up again inside moveTo because posting may have reordered the rows.
    if (set_.find(key) < 0) return false;
    return moveTo([this, key] { return set_.find(key); });
}

void RecordController::reload(const QVariant& key)
{
    // Unposted input is discarded without a question; callers that want to keep it use leaveRow()
    // first.
    inserting_ = false;
    set_.reload();
    // Without a key, or with one that is not in the set, the first row becomes current.
    if (key.isValid() && !key.isNull()) set_.locate(key);
    showCurrent();
}

qint64 RecordController::startNew(const QVariantMap& defaults)
{
    // The number is shown now and taken when the row is posted, so a dropped row takes none.
    const qint64 key = dm->peekRowNumber(set_.table(), set_.keyColumn());
    newValues_.clear();
    // Names are raised to upper case to match the bindings. The key is inserted after the
    // defaults, so a default cannot replace it.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) newValues_.insert(it.key().toUpper(), it.value());
    newValues_.insert(set_.keyColumn(), key);
    // Must be set before showCurrent, which chooses by it between the new values and the set's
    // row. Edits in the row shown so far are overwritten, so newRecord leaves that row first.
    inserting_ = true;
    showCurrent();
    return key;
}

QVariant RecordController::currentKey() const { return inserting_ ? newValues_.value(set_.keyColumn()) : set_.key(); }

QVariant RecordController::value(const QString& column) const
{
    const QString col = column.toUpper();
    // A bound control answers first, with what is typed now, and may throw when that is
    // unreadable. Columns without a control come from the new row's defaults or from the stored
    // row.
    if (fields_.control(col)) return fields_.value(col);
    if (inserting_) return newValues_.value(col);
    return set_.value(col);
}

// Writes the current row, new or changed, and reads it back. It returns false when there is no row
// or check refuses it, and lets exceptions pass. It emits no currentChanged; moveTo does so after
// its own move.
bool RecordController::post()
{
    if (!hasRow()) return false;
    if (check) {
        const QString problem = check(fields_);
        if (!problem.isEmpty()) {
            msg::warning(screen_, problem);
            return false;
        }
    }
    QVariantMap values = fields_.values();   // may throw ConversionError: the row stays in editing
    QVariant key = currentKey();
    if (inserting_) {
        // The number shown is the one taken, unless another installation took it meanwhile.
        key = dm->nextRowNumber(set_.table(), set_.keyColumn());
        newValues_.insert(set_.keyColumn(), key);
        // Drops the displayed number, so that it cannot replace the one just taken: if 41 was
        // shown and 42 is taken, the row is stored as 42.
        values.remove(set_.keyColumn());
        // Starting from newValues_ also stores defaults of columns that have no control; typed
        // values then replace the defaults of the others.
        QVariantMap all = newValues_;
        for (auto it = values.begin(); it != values.end(); ++it) all.insert(it.key(), it.value());
        set_.insert(all);
        // Cleared after the insert, so a failed insert leaves the row new and its fields as typed.
        inserting_ = false;
        set_.reload();
        set_.locate(key);
    } else {
        set_.update(key, values);
        // Only the row itself is read again, unless its place in the order may have changed.
        if (!set_.refreshCurrent(values)) {
            set_.reload();
            // reload() went back to the first row. If the filter no longer matches the posted row,
            // it is not found and the first row stays current.
            set_.locate(key);
        }
    }
    fields_.load(set_.current());
    return true;
}

bool RecordController::leaveRow()
{
    // A new row nobody typed into is dropped without using up a number or asking for required
    // fields.
    if (inserting_ && !fields_.isModified()) {
        cancel();
        return true;
    }
    if (!isEditing()) return true;
    // False means the row was refused and must stay current, so callers stop there.
    return post();
}

// Gives up a new row or unposted edits and shows the set's row again. No signal is sent, so a
// caller whose listeners must know emits currentChanged itself.
void RecordController::cancel()
{
    inserting_ = false;
    newValues_.clear();
    fields_.load(set_.current());
}

bool RecordController::deleteCurrent(const std::function<void(const QVariant& key)>& beforeDelete)
{
    if (!hasRow()) return false;
    if (!msg::confirmDelete(screen_)) return false;
    if (inserting_) {
        // A row not yet posted is only dropped.
        cancel();
        emit currentChanged();
        return true;
    }
    const QVariant key = set_.key();
    // Kept so that the following row moves up into the deleted one's place. After deleting index 4
    // of five rows, min(4, 3) selects the new last row; after deleting the only row the result is
    // -1, which setIndex refuses, and the set stays without a current row.
    const int at = set_.index();
    // Runs after the question was answered with yes and while the row still exists, so it can
    // still use the row.
    if (beforeDelete) beforeDelete(key);
    set_.remove(key);
    set_.reload();
    set_.setIndex(std::min(at, set_.count() - 1));
    showCurrent();
    return true;
}

void RecordController::addNavigator(QToolBar* bar, const QStringList& captions)
{
    // Any number of captions other than four falls back to the standard ones, so c[i] below stays
    // within range.
    const QStringList c = captions.size() == 4
        ? captions
        : QStringList{QStringLiteral("Ilk Kayit"), QStringLiteral("Önceki Kayit"), QStringLiteral("Sonraki Kayit"),
                      QStringLiteral("Son Kayit")};
    const std::function<bool()> moves[4] = {[this] { return first(); }, [this] { return prior(); },
                                            [this] { return next(); }, [this] { return last(); }};
    for (int i = 0; i < 4; ++i) {
        QAction* a = bar->addAction(c[i]);
        // nav0 to nav3 stay the same whatever the captions are, so a button can be found without
        // its text.
        a->setObjectName(QStringLiteral("nav%1").arg(i));
        auto move = moves[i];
        // Moving may post the row being left and so fail, which is why it runs as a command. A
        // plain false result, as at the end of the list, is ignored.
        connect(a, &QAction::triggered, this, [this, move] { runCommand(screen_, [move] { move(); }); });
    }
}

// ---- ListModel ------------------------------------------------------------------------

ListModel::ListModel(std::vector<Column> columns, QObject* parent) : QStandardItemModel(parent), columns_(std::move(columns))
{
    QStringList headings;
    for (const auto& c : columns_) headings << c.heading;
    setHorizontalHeaderLabels(headings);
}

// Empties the kept records together with the items, since record and item are matched by row
// number.
void ListModel::clearRows()
{
    rows_.clear();
    setRowCount(0);
}

void ListModel::select(const QString& sql, const QVariantList& params) { setRows(fetchAll(sql, params)); }

void ListModel::setRows(std::vector<QSqlRecord> rows)
{
    clearRows();
    rows_ = std::move(rows);
    // Creates the rows at once; the items are then put into existing places.
    setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        for (int c = 0; c < int(columns_.size()); ++c) {
            const QVariant v = rows_[size_t(r)].value(columns_[size_t(c)].column);
            QString text;
            // Dates and times get a fixed form here; other values go through numberText, which
            // returns ordinary text unchanged when the column asks for no decimals.
            if (v.metaType().id() == QMetaType::QDate)
                text = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
            else if (v.metaType().id() == QMetaType::QTime)
                text = v.toTime().toString(QStringLiteral("HH:mm:ss"));
            else if (v.metaType().id() == QMetaType::QDateTime)
                text = v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
            else
                text = numberText(v, columns_[size_t(c)].decimals);
            // A null stays blank instead of showing a unit with no number in front of it.
            if (!text.isEmpty()) text += columns_[size_t(c)].suffix;
            auto* item = new QStandardItem(text);
            item->setEditable(false);
            setItem(r, c, item);
        }
    }
}

// ---- GridTable ------------------------------------------------------------------------

GridTable::GridTable(QString table, QString keyColumn, std::vector<Column> columns, QObject* parent)
    : QStandardItemModel(parent), table_(std::move(table)), key_(std::move(keyColumn)), columns_(std::move(columns))
{
    QStringList headings;
    for (const auto& c : columns_) headings << c.heading;
    setHorizontalHeaderLabels(headings);
    // Without a data module the grid can still be built; it then has no column limits.
    if (dm) limits_ = columnlimits::limitsOf(table_);
    // Handles an edited cell: check the input against its column, convert it to the stored type,
    // then write it. rows_ still holds the old value until write() succeeds, which is what lets a
    // refused cell go back.
    connect(this, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        // Items are also changed by select(), setValue() and keep(); those changes must not be
        // written back to the table.
        if (loading_) return;
        const int r = item->row();
        const auto& col = columns_[size_t(item->column())];
        // A refused cell shows its stored value again.
        auto keep = [&] {
            loading_ = true;
            const QVariant stored = rows_[size_t(r)].value(col.column);
            item->setData(col.decimals >= 0 ? QVariant(numberText(stored, col.decimals))
                                            : stored.isNull() ? QVariant(QString()) : stored,
                          Qt::EditRole);
            loading_ = false;
        };
        QVariant v = item->data(Qt::EditRole);
        // A text or a whole number its column cannot hold is refused here; dates and amounts are
        // read by their own rules below.
        const columnlimits::Limit limit = limits_.value(col.column.toUpper());
        if (!col.isDate && (limit.kind == columnlimits::Limit::Text || limit.kind == columnlimits::Limit::Whole)) {
            const QString typed = v.toString();
            // Blanks around a whole number are ignored, whereas in a text they count towards its
            // length.
            const QString refusal =
                columnlimits::refusal(limit, col.heading.trimmed(), limit.kind == columnlimits::Limit::Text ? typed : typed.trimmed());
            if (!refusal.isEmpty()) {
                msg::error(nullptr, refusal);
                keep();
                return;
            }
            // The editor may hand over a text for a whole-number column: " 12 " becomes 12 and an
            // empty cell becomes a null.
            if (limit.kind == columnlimits::Limit::Whole && v.metaType().id() == QMetaType::QString) {
                bool ok = true;
                const qlonglong n = typed.trimmed().toLongLong(&ok);
                if (typed.trimmed().isEmpty()) {
                    v = QVariant(QMetaType(QMetaType::LongLong));
                } else if (ok) {
                    v = n;
                } else {
                    msg::error(nullptr, QStringLiteral("'%1' geçerli bir tamsayı değil").arg(typed.trimmed()));
                    keep();
                    return;
                }
            }
        }
        if (col.isDate) {
            // A cleared or unreadable date is stored as a null date.
            v = v.toDate().isValid() ? QVariant(v.toDate()) : QVariant(QMetaType(QMetaType::QDate));
        } else if (col.decimals >= 0 || v.metaType().id() == QMetaType::Double) {
            // A double is first put into the column's shown form and then read back like typed
            // text, so both kinds of input are stored by the same amount rules.
            const QString s = v.metaType().id() == QMetaType::Double ? numberText(v, col.decimals) : v.toString();
            const AmountRead typed = Money::read(s);
            if (typed.reading == AmountReading::Empty) {
                v = QVariant(QMetaType(QMetaType::Double));
            } else if (typed.ok()) {
                v = typed.value.toSql();
            } else {
                msg::error(nullptr, amountRefusal(col.heading, s));
                keep();
                return;
            }
        }
        // Run as a command because the write goes straight to the table, without a separate save.
        runCommand(nullptr, [&] { write(r, col.column, v); });
        emit cellEdited(r, col.column);
    });
}

QVariant GridTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == columnlimits::BindingRole && orientation == Qt::Horizontal && section >= 0 && section < int(columns_.size()))
        return columnlimits::bindingText(table_, columns_[size_t(section)].column);
    return QStandardItemModel::headerData(section, orientation, role);
}

void GridTable::select(const QString& sql, const QVariantList& params)
{
    // Held during the fill, so that change signals from it are not taken for edits.
    loading_ = true;
    setRowCount(0);
    rows_.clear();
    for (const QSqlRecord& rec : fetchAll(sql, params)) {
        QVariantMap m;
        // Names are stored in upper case, so the column list must name its columns in upper case
        // too; value() raises the name it is given.
        for (int i = 0; i < rec.count(); ++i) m.insert(rec.fieldName(i).toUpper(), rec.value(i));
        rows_.push_back(m);
    }
    setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        for (int c = 0; c < int(columns_.size()); ++c) {
            const auto& col = columns_[size_t(c)];
            const QVariant v = rows_[size_t(r)].value(col.column);
            auto* item = new QStandardItem;
            // A date stays a QDate, which DateDelegate needs for showing and editing it; an amount
            // is held as its shown text, and other values keep their own type.
            if (col.isDate)
                item->setData(v.toDate(), Qt::EditRole);
            else if (col.decimals >= 0)
                item->setData(numberText(v, col.decimals), Qt::EditRole);
            else
                item->setData(v.isNull() ? QVariant(QString()) : v, Qt::EditRole);
            item->setEditable(!col.readOnly);
            setItem(r, c, item);
        }
    }
    loading_ = false;
}

QVariant GridTable::key(int row) const { return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].value(key_) : QVariant(); }

int GridTable::rowOfKey(const QVariant& k) const
{
    for (int r = 0; r < int(rows_.size()); ++r)
        if (rows_[size_t(r)].value(key_).toString() == k.toString()) return r;
    return -1;
}

QVariant GridTable::value(int row, const QString& column) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].value(column.toUpper()) : QVariant();
}

int GridTable::columnIndex(const QString& column) const
{
    for (int c = 0; c < int(columns_.size()); ++c)
        if (columns_[size_t(c)].column == column.toUpper()) return c;
    return -1;
}

void GridTable::write(int row, const QString& column, const QVariant& v)
{
    if (row < 0 || row >= int(rows_.size())) return;
    // The table comes first: if the statement throws, rows_ keeps the old value and still matches
    // what is stored.
    dm->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table_, column, key_), {v, key(row)});
    rows_[size_t(row)].insert(column.toUpper(), v);
}

void GridTable::setValue(int row, const QString& column, const QVariant& v)
{
    write(row, column, v);
    const int c = columnIndex(column);
    // A column the grid does not show is still written to the table and to rows_; there is just no
    // cell to update.
    if (c < 0) return;
    // The value is already stored, so the cell's change must not trigger a second write.
    loading_ = true;
    const auto& col = columns_[size_t(c)];
    if (col.isDate)
        item(row, c)->setData(v.toDate(), Qt::EditRole);
    else if (col.decimals >= 0)
        item(row, c)->setData(numberText(v, col.decimals), Qt::EditRole);
    else
        item(row, c)->setData(v, Qt::EditRole);
    loading_ = false;
}

// ---- DateDelegate ---------------------------------------------------------------------

QString DateDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Without this a date would appear in the locale's own form instead of the one used in the
    // fields.
    if (value.metaType().id() == QMetaType::QDate) return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return QStyledItemDelegate::displayText(value, locale);
}

QWidget* DateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* f = new DateField(parent);
    // A refused date names its column.
    f->setProperty(kFieldCaption, index.model()->headerData(index.column(), Qt::Horizontal).toString());
    return f;
}

void DateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<DateField*>(editor)->setValue(index.data(Qt::EditRole).toDate());
}

void DateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* field = static_cast<DateField*>(editor);
    // The model is left untouched on a refusal, so the cell keeps its stored date.
    if (const QString refusal = checkTypedFields({field}); !refusal.isEmpty()) {
        msg::error(editor, refusal);
        return;
    }
    const QDate d = field->value();
    const QVariant old = index.data(Qt::EditRole);
    // Opening and closing an editor without a change must not cause a write. The second test
    // compares whether there is a date at all.
    if (old.toDate() == d && old.toDate().isValid() == d.isValid()) return;
    // An emptied field passes on a typed null, which clears the stored date.
    model->setData(index, d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)), Qt::EditRole);
}

// ---- PhotoPanel -----------------------------------------------------------------------

PhotoPanel::PhotoPanel(QWidget* parent, bool withLine) : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("photo"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(120, 150);
    picture_->setFrameShape(QFrame::StyledPanel);
    picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box->addWidget(picture_, 1);
    // Without the line line_ stays null, which showPerson tests before it sets the text.
    if (withLine) {
        line_ = new QLabel(this);
        line_->setObjectName(QStringLiteral("photoLine"));
        box->addWidget(line_);
    }
}

void PhotoPanel::showPerson(const QString& enrolNo, bool createFolder)
{
    if (line_) line_->setText(QStringLiteral("Parmak İzi-Kart No : ") + enrolNo);
    if (createFolder) paths::ensurePhotoFolder();
    // A missing file or folder clears the picture, so that no other person's photo stays.
    const QString file = paths::findPhoto(enrolNo);
    if (file.isEmpty()) {
        clearPicture();
        return;
    }
    QImageReader reader(file);
    // Turns a photo the way its own orientation mark says, so a picture taken with a tilted camera
    // stands upright.
    reader.setAutoTransform(true);
    const QImage img = reader.read();
    // A file that cannot be read as an image is treated like a missing one.
    if (img.isNull()) {
        clearPicture();
        return;
    }
    // Set together and only after a successful read, so file name and picture belong to each
    // other.
    file_ = file;
    image_ = img;
    repaintPicture();
}

void PhotoPanel::setImage(const QImage& image)
{
    image_ = image;
    // This picture did not come from a file, so the name of an earlier one must not remain.
    file_.clear();
    repaintPicture();
}

void PhotoPanel::clearPicture()
{
    image_ = QImage();
    file_.clear();
    picture_->clear();
}

void PhotoPanel::repaintPicture()
{
    if (image_.isNull()) {
        picture_->clear();
        return;
    }
    // A label of 120 by 150 leaves 116 by 146, so a square photo is drawn at 116 by 116. The lower
    // bound of 16 keeps the size positive when the label is tiny. Scaling starts from image_ and
    // not from the last pixmap, so shrinking and enlarging the panel loses no detail.
    const QSize room = picture_->size().boundedTo(QSize(4000, 4000)) - QSize(4, 4);
    picture_->setPixmap(QPixmap::fromImage(image_.scaled(room.expandedTo(QSize(16, 16)), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PhotoPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The label may get its real size after the photo was set, so the picture is fitted again on
    // each resize.
    repaintPicture();
}

namespace {

// Widens the columns of a grid whose heading or values do not fit, after the events that change
// what fits. A load is followed by one fit once the rows are in (a QTableWidget is filled item by
// item after its rows are inserted).
class ColumnFitter : public QObject {
public:
    // The view owns the fitter, so both end together. The object name is what fitColumns looks
    // for.
    ColumnFitter(QTableView* view, int widest) : QObject(view), view_(view), widest_(widest)
    {
        setObjectName(QStringLiteral("columnFitter"));
        view->horizontalHeader()->installEventFilter(this);
        connect(view->horizontalHeader(), &QHeaderView::sectionCountChanged, this, &ColumnFitter::later);
        watchModel();
        fit();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            fit();
        // The events are just observed; the header still has to handle them itself.
        return false;
    }

private:
    void watchModel()
    {
        // A view sends no signal of its own for a new model, so this is asked again at each fit,
        // and the connections move over when the model has changed.
        if (view_->model() == model_) return;
        if (model_) disconnect(model_, nullptr, this, nullptr);
        model_ = view_->model();
        if (!model_) return;
        connect(model_, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::later);
        connect(model_, &QAbstractItemModel::modelReset, this, &ColumnFitter::later);
        connect(model_, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::later);
        connect(model_, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::later);
        connect(model_, &QAbstractItemModel::dataChanged, this, &ColumnFitter::later);
    }
    void later()
    {
        // Many changes in a row lead to one fit: the first starts a zero timer, which fires after
        // the current events, and the others find it pending.
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] { fit(); });
    }
    void fit()
    {
        // Cleared first, so a change that arrives during this fit can ask for another.
        pending_ = false;
        watchModel();
        QHeaderView* header = view_->horizontalHeader();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            // The heading is given its full width, the values at most widest_. With a heading of
            // 80, values of 500 and a limit of 300 the column needs 300; a heading of 350 would
            // get 350.
            const int need = std::max(header->sectionSizeHint(i), std::min(valuesWidth(i), widest_));
            // Columns are widened but not narrowed, so a width the user has enlarged stays.
            if (header->sectionSize(i) < need) header->resizeSection(i, need);
        }
    }
    // The width the widest value of a column needs, as its delegate draws it, over the model's
    // first rows. Measured from the model itself: the view's own measure walks the rows its
    // vertical header knows, and while that header has not yet caught up with a list that the
    // polling shortened it never ends (the live list then froze the window).
    int valuesWidth(int column) const
    {
        if (!model_) return 0;
        // Filled in as the view would do it, since the delegate's size hint depends on font, icon
        // size and word wrap.
        QStyleOptionViewItem option;
        option.initFrom(view_);
        option.widget = view_;
        option.font = view_->font();
        option.locale = view_->locale();
        option.textElideMode = view_->textElideMode();
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.decorationAlignment = Qt::AlignCenter;
        const int icon = view_->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view_);
        option.decorationSize = view_->iconSize().isValid() ? view_->iconSize() : QSize(icon, icon);
        if (view_->wordWrap()) option.features = QStyleOptionViewItem::WrapText;
        const QModelIndex root = view_->rootIndex();
        // Bounds the cost on long lists; a wider value after the first 1000 rows does not count.
        const int rows = std::min(model_->rowCount(root), kMeasuredRows);
        int widest = 0;
        for (int row = 0; row < rows; ++row) {
            if (view_->isRowHidden(row)) continue;
            const QModelIndex index = model_->index(row, column, root);
            QAbstractItemDelegate* delegate = view_->itemDelegateForIndex(index);
            if (!delegate) continue;
            widest = std::max(widest, delegate->sizeHint(option, index).width());
        }
        // The grid line takes one pixel of the cell. A column without measured values gives 0,
        // which leaves the decision to the heading.
        return widest + (widest > 0 && view_->showGrid() ? 1 : 0);
    }
    static constexpr int kMeasuredRows = 1000;
    QTableView* view_;
    int widest_;
    QAbstractItemModel* model_ = nullptr;
    bool pending_ = false;
};

} // namespace

void fitColumns(QTableView* view, int widest)
{
    // A second call for the same view does nothing, so the limit given first stays in force; a
    // null view is ignored.
    if (view && !view->findChild<QObject*>(QStringLiteral("columnFitter"), Qt::FindDirectChildrenOnly)) new ColumnFitter(view, widest);
}

} // namespace recordkit
