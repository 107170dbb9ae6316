/*
 * Keeps the payment or debt rows of one card as maps from upper-case column name to value, and
 * lets a grid edit them cell by cell. An edit travels from the delegate's editor to setData, which
 * turns the text into a value of the column's kind, and on to setValue, which checks it, writes it
 * to the table and reads the row back through refreshRow. The grid thus shows what the table
 * holds, not what was typed. Code that calls setValue directly skips the read-only and parsing
 * rules of setData. loadTypes has to run before a payment type cell is edited, or its list is
 * empty.
 */
#include "accounts/ledgermodel.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/columnbox.h"
#include "forms/recordkit.h"

#include <QComboBox>
#include <QSqlField>
#include <QSqlRecord>

namespace accounts {

namespace {

// Must equal the alias used in the SELECTs of select and refreshRow, in capitals, because the row
// maps are keyed that way.
const QString kTypeName = QStringLiteral("TYPENAME");

// Columns whose change makes setValue call updateAmount after the write.
bool isAmountColumn(const QString& column)
{
    return column == QLatin1String("FIYATI") || column == QLatin1String("KUR") || column == QLatin1String("PARABIRIMI");
}

// A typed null, so that an emptied text cell is bound as NULL and not as an empty string.
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }

// The text an amount is edited as: two decimals, or four when it has them.
QString editText(const Money& m)
{
    // With four decimals held in the units, 125000 (12.5) leaves remainder 0 and gets two
    // decimals, while 123456 (12.3456) leaves 56 and gets four. Editing a finer amount therefore
    // does not cut it.
    return m.units() % 100 == 0 ? m.text(2) : m.text(4);
}

} // namespace

// The limits are looked up once, for the table of this ledger; setData and setValue both rely on
// them.
LedgerModel::LedgerModel(Ledger ledger, std::vector<LedgerColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), ledger_(ledger), columns_(std::move(columns)), limits_(columnlimits::limitsOf(ledgerTable(ledger)))
{
}

void LedgerModel::loadTypes()
{
    types_.clear();
    for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral("SELECT TURAD, ACIKLAMA FROM TURTANIM ORDER BY SIRA")))
        types_.emplace_back(r.value(0).toString(), r.value(1).toString());
}

void LedgerModel::select(qint64 cardId)
{
    cardId_ = cardId;
    const QString table = ledgerTable(ledger_);
    // The two ledgers differ in their date column; SIRA settles the order of rows with the same
    // date.
    const QString order = ledger_ == Ledger::Payments ? QStringLiteral("O.ODEMETARIHI NULLS LAST, O.SIRA")
                                                      : QStringLiteral("O.ISLEMTAR NULLS LAST, O.SIRA");
    // The reset makes attached views drop their current cell, so a caller that wants to keep its
    // place has to find the row again by its SIRA. The type name comes from a sub-select limited
    // to one row, so a type code defined twice cannot double a ledger row.
    beginResetModel();
    rows_.clear();
    for (const QSqlRecord& rec :
         recordkit::fetchAll(QStringLiteral("SELECT O.*, (SELECT FIRST 1 T.ACIKLAMA FROM TURTANIM T WHERE T.TURAD = O.ODEMETURU "
                                            "ORDER BY T.SIRA) AS TYPENAME FROM %1 O WHERE O.KARTID = ? ORDER BY %2")
                                 .arg(table, order),
                             {cardId})) {
        QVariantMap m;
        // Keys are put in capitals because value() looks them up in capitals.
        for (int i = 0; i < rec.count(); ++i) m.insert(rec.fieldName(i).toUpper(), rec.value(i));
        rows_.push_back(m);
    }
    endResetModel();
}

// Reads the row by its key and leaves it at its present position, so a changed date does not move
// it until the next select.
void LedgerModel::refreshRow(int row)
{
    if (row < 0 || row >= int(rows_.size())) return;
    const auto recs = recordkit::fetchAll(QStringLiteral("SELECT O.*, (SELECT FIRST 1 T.ACIKLAMA FROM TURTANIM T WHERE T.TURAD = "
                                                         "O.ODEMETURU ORDER BY T.SIRA) AS TYPENAME FROM %1 O WHERE O.SIRA = ?")
                                              .arg(ledgerTable(ledger_)),
                                          {sira(row)});
    // If the row is gone from the table, the old values stay on view until the next select.
    if (recs.empty()) return;
    QVariantMap m;
    for (int i = 0; i < recs.front().count(); ++i) m.insert(recs.front().fieldName(i).toUpper(), recs.front().value(i));
    rows_[size_t(row)] = m;
    // The whole row is announced, since one write can also change the amount, the month and the
    // type name.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// A valid parent means a cell, and cells of a table have no children.
int LedgerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int LedgerModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

int LedgerModel::columnOf(const QString& heading) const
{
    for (int c = 0; c < int(columns_.size()); ++c)
        if (columns_[size_t(c)].heading == heading) return c;
    return -1;
}

qint64 LedgerModel::sira(int row) const
{
    // An index outside the rows gives 0, which callers can treat as "no row".
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].value(QStringLiteral("SIRA")).toLongLong() : 0;
}

int LedgerModel::rowOfSira(qint64 s) const
{
    for (int r = 0; r < int(rows_.size()); ++r)
        if (sira(r) == s) return r;
    return -1;
}

QVariant LedgerModel::value(int row, const QString& column) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].value(column.toUpper()) : QVariant();
}

QString LedgerModel::displayText(int row, const LedgerColumn& c) const
{
    const QVariant v = value(row, c.column);
    switch (c.kind) {
    case LedgerColumn::Date:
        return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    case LedgerColumn::Amount:
        // A null stays blank instead of showing as zero. Only the rate in KUR is shown with four
        // decimals; other amounts show two, even where the editor would offer four.
        return v.isNull() || !v.isValid() ? QString() : Money::fromVariant(v).text(c.column == QLatin1String("KUR") ? 4 : 2);
    case LedgerColumn::Whole:
        // Half goes to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
        return v.isNull() || !v.isValid() ? QString() : QString::number(Money::fromVariant(v).roundHalfEven());
    case LedgerColumn::Month:
        return monthText(v.toDate());
    case LedgerColumn::TypeName:
        // Ignores the column's own name and shows the name that the SELECT found for the row's
        // type code.
        return value(row, kTypeName).toString();
    case LedgerColumn::Button:
        return QStringLiteral("...");
    case LedgerColumn::Text:
        break;
    }
    return v.toString();
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const LedgerColumn& c = columns_[size_t(index.column())];
    if (role == Qt::DisplayRole) return displayText(index.row(), c);
    if (role == Qt::EditRole) {
        const QVariant v = value(index.row(), c.column);
        // Given as a date and not as text, because the delegate hands it straight to its date
        // field.
        if (c.kind == LedgerColumn::Date) return v.toDate();
        if (c.kind == LedgerColumn::Amount) return v.isNull() ? QString() : editText(Money::fromVariant(v));
        return displayText(index.row(), c);
    }
    if (role == Qt::TextAlignmentRole && (c.kind == LedgerColumn::Amount || c.kind == LedgerColumn::Whole))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::TextAlignmentRole && c.kind == LedgerColumn::Button) return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags LedgerModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const LedgerColumn& c = columns_[size_t(index.column())];
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Month, type name and button cells have no stored value of their own to type into. setData
    // asks these flags again, so a call from code is held to the same rule.
    const bool editable = !c.readOnly && c.kind != LedgerColumn::Month && c.kind != LedgerColumn::TypeName &&
                          c.kind != LedgerColumn::Button;
    if (editable) f |= Qt::ItemIsEditable;
    return f;
}

QVariant LedgerModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(columns_.size()))
        return columns_[size_t(section)].heading;
    // Tells, under a role of its own, which table and column stand behind the heading. A column
    // without a stored name falls through to the base class.
    if (o == Qt::Horizontal && role == columnlimits::BindingRole && section >= 0 && section < int(columns_.size()) &&
        !columns_[size_t(section)].column.isEmpty())
        return columnlimits::bindingText(ledgerTable(ledger_), columns_[size_t(section)].column);
    return QAbstractTableModel::headerData(section, o, role);
}

bool LedgerModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole) return false;
    const LedgerColumn& c = columns_[size_t(index.column())];
    if (!(flags(index) & Qt::ItemIsEditable)) return false;
    QVariant v = value;
    const QString typed = value.toString().trimmed();
    // What the column cannot hold is refused by name before anything is written (a receipt
    // number beyond INTEGER would be stored wrapped, and move the receipt counter past it); an
    // amount is read by the amount rule below.
    const columnlimits::Limit limit = limits_.value(c.column);
    // A text column is checked with its outer spaces, because they are stored too; other kinds are
    // checked trimmed, as they are parsed.
    if (const QString refusal = columnlimits::refusal(limit, c.heading, limit.kind == columnlimits::Limit::Text ? value.toString() : typed);
        c.kind != LedgerColumn::Date && c.kind != LedgerColumn::Amount && !refusal.isEmpty()) {
        msg::error(nullptr, refusal);
        return false;
    }
    switch (c.kind) {
    case LedgerColumn::Date:
        // The date editor delivers a real date, anything else comes as text and must fit
        // dd.MM.yyyy exactly: "31.02.2024" is refused, and an empty text clears the date to null.
        if (value.metaType().id() == QMetaType::QDate || value.metaType().id() == QMetaType::QDateTime) {
            v = value.toDate();
        } else if (typed.isEmpty()) {
            v = QVariant(QMetaType(QMetaType::QDate));
        } else {
            const QDate d = QDate::fromString(typed, QStringLiteral("dd.MM.yyyy"));
            if (!d.isValid()) {
                msg::error(nullptr, QStringLiteral("%1: '%2' geçerli bir tarih değil").arg(c.heading, typed));
                return false;
            }
            v = d;
        }
        break;
    case LedgerColumn::Amount:
        if (typed.isEmpty()) {
            // An emptied amount becomes zero, whereas an emptied date, whole number or text
            // becomes null.
            v = QVariant::fromValue(Money());
        } else if (const auto m = Money::parse(typed)) {
            v = QVariant::fromValue(*m);
        } else {
            msg::error(nullptr, recordkit::amountRefusal(c.heading, typed));
            return false;
        }
        break;
    case LedgerColumn::Whole: {
        if (typed.isEmpty()) {
            v = QVariant(QMetaType(QMetaType::LongLong));
            break;
        }
        bool ok = false;
        // The entire text must be a whole number, so "12,5" or "7a" is refused and the cell keeps
        // its value.
        const qint64 n = typed.toLongLong(&ok);
        if (!ok) {
            msg::error(nullptr, QStringLiteral("'%1' geçerli bir tamsayı değil").arg(typed));
            return false;
        }
        v = n;
        break;
    }
    default:
        // Trimming only decides whether the text is empty; otherwise it is stored as typed.
        v = typed.isEmpty() ? nullText() : QVariant(value.toString());
        break;
    }
    return setValue(index.row(), c.column, v);
}

bool LedgerModel::setValue(int row, const QString& column, const QVariant& v)
{
    if (row < 0 || row >= int(rows_.size())) return false;
    const QString col = column.toUpper();
    const qint64 key = sira(row);
    // A whole number from the program (the next receipt number) is held to its column's range too.
    if (const columnlimits::Limit limit = limits_.value(col); limit.kind == columnlimits::Limit::Whole && !v.isNull() && v.isValid()) {
        // The message names the column by its grid heading, or by the stored name when the grid
        // has no such column. Month columns are passed over because they borrow the name of a date
        // column.
        QString heading = col;
        for (const LedgerColumn& c : columns_)
            if (c.column == col && c.kind != LedgerColumn::Month) heading = c.heading;
        if (const QString refusal = columnlimits::refusal(limit, heading, v.toString()); !refusal.isEmpty()) {
            msg::error(nullptr, refusal);
            return false;
        }
    }
    bool ok = true;
    runCommand(nullptr, [&] {
        // Payment receipt numbers must be unique and are written by setReceiptNumber, not by the
        // plain UPDATE below. Clearing the number needs no check. In the debts ledger the column
        // is written like any other.
        if (col == QLatin1String("MAKBUZNO") && ledger_ == Ledger::Payments) {
            if (!v.isNull() && v.isValid() && receiptNumberInUse(v.toLongLong(), key)) {
                msg::warning(nullptr, QStringLiteral("Bu Makbuz No başka bir ödemede kullanılmış."));
                ok = false;
                return;
            }
            setReceiptNumber(key, v);
            return;
        }
        QVariant stored = v;
        // Money is a type the database driver does not know, so it is turned into its SQL form
        // before binding.
        if (v.metaType() == QMetaType::fromType<Money>()) stored = v.value<Money>().toSql();
        // A table or column name cannot be bound as a parameter, so both go into the statement
        // text, while value and key are bound.
        dm->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE SIRA = ?").arg(ledgerTable(ledger_), col), {stored, key});
        // updateAmount receives only the ledger and the key, so the new value has to be in the row
        // before the call.
        if (isAmountColumn(col)) updateAmount(ledger_, key);
    });
    // Done after a refusal as well, so that the grid returns to the stored value. The signal
    // follows the refresh, so its listeners read the new row.
    refreshRow(row);
    if (ok) emit cellWritten(row, col);
    return ok;
}

// ---- LedgerChoiceDelegate -------------------------------------------------------------

QWidget* LedgerChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const LedgerColumn& c = model_->columnAt(index.column());
    if (c.kind == LedgerColumn::Date) {
        auto* e = new recordkit::DateField(parent);
        return e;
    }
    if (c.column == QLatin1String("ODEMETURU")) {
        auto* box = new QComboBox(parent);
        std::vector<QStringList> rows;
        for (const auto& [code, name] : model_->types()) rows.push_back({code, name});
        const QStringList headings = model_->ledger() == Ledger::Payments
                                         ? QStringList{QStringLiteral("Tür No"), QStringLiteral("Tür Adı")}
                                         : QStringList{QStringLiteral("Ödeme Türü"), QStringLiteral("Ödeme Adı")};
        columnbox::fill(box, headings, rows, true);
        // A type chosen from the list is written at once and the grid moves on.
        connect(box, &QComboBox::activated, this, [this, box, index] {
            // createEditor is const while emitting these signals needs a non-const object. The
            // order matters: the value is committed while the editor still exists, then the editor
            // is closed, and typeChosen comes last so that its listener moves on from a written
            // cell.
            auto* self = const_cast<LedgerChoiceDelegate*>(this);
            emit self->commitData(box);
            emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
            emit self->typeChosen(index.row());
        });
        return box;
    }
    if (!c.choices.isEmpty()) {
        auto* box = new QComboBox(parent);
        box->addItems(c.choices);
        return box;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    columnlimits::limitCellEditor(editor, index);
    return editor;
}

void LedgerChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* date = qobject_cast<recordkit::DateField*>(editor)) {
        date->setValue(index.data(Qt::EditRole).toDate());
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QString current = index.data(Qt::EditRole).toString();
        // The type list is searched by code first. Fixed items carry no code, so they are found by
        // their text, with case respected.
        int i = box->findData(current);
        if (i < 0) i = box->findText(current, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i >= 0)
            box->setCurrentIndex(i);
        else
            box->setCurrentText(current);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void LedgerChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* date = qobject_cast<recordkit::DateField*>(editor)) {
        // A typed text that is no real date goes in as text, so that the model refuses it by name.
        const QDate d = date->value();
        model->setData(index, d.isValid() ? QVariant(d) : QVariant(date->typedText()), Qt::EditRole);
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QVariant code = box->currentData();
        // An item with a code stores the code and not the name on show; fixed items have no data
        // and store their text.
        model->setData(index, code.isValid() ? code.toString() : box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace accounts
