#pragma once
// The grid of a student's payments or debts: every row of the student, fetched in full, each
// changed cell written to its row at once (shared transaction; "Kaydet" commits). Amounts
// are exact (Money); a change of price, rate or currency writes the amount again; the month
// and the payment type's name are shown beside the stored columns.

#include "accounts/studentaccounts.h"
#include "forms/columnlimits.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace accounts {

struct LedgerColumn {
    enum Kind { Text, Date, Amount, Whole, Month, TypeName, Button };
    QString heading;
    QString column;            // stored column (for Month: the date it names)
    Kind kind = Text;
    bool readOnly = false;
    QStringList choices;       // a drop-down of fixed items
};

class LedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    LedgerModel(Ledger ledger, std::vector<LedgerColumn> columns, QObject* parent = nullptr);

    Ledger ledger() const { return ledger_; }
    // Selects the card's rows again, in date order (rows without a date last).
    void select(qint64 cardId);
    qint64 cardId() const { return cardId_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    const LedgerColumn& columnAt(int c) const { return columns_[size_t(c)]; }
    int columnOf(const QString& heading) const;
    qint64 sira(int row) const;
    int rowOfSira(qint64 sira) const;
    QVariant value(int row, const QString& column) const;
    // Writes a column of a row (and what follows from it: the amount, the type's name).
    // Returns false, with the message shown, for a value the row refuses.
    bool setValue(int row, const QString& column, const QVariant& value);
    // Reads one row again from the table.
    void refreshRow(int row);

    // Payment types for the "Ödeme Türü" drop-down: TURAD and name.
    const std::vector<std::pair<QString, QString>>& types() const { return types_; }
    void loadTypes();

signals:
    void cellWritten(int row, const QString& column);

private:
    QString displayText(int row, const LedgerColumn& c) const;
    Ledger ledger_;
    std::vector<LedgerColumn> columns_;
    std::vector<QVariantMap> rows_;
    std::vector<std::pair<QString, QString>> types_;
    QMap<QString, columnlimits::Limit> limits_;   // what each stored column holds
    qint64 cardId_ = 0;
};

// A drop-down of the cell: fixed items, or (when the column is the type code) the payment
// types as a list of two columns, the code and the name; the cell keeps the item's code. A
// typed cell's editor takes its column's limit.
class LedgerChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    LedgerChoiceDelegate(const LedgerModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // A payment type was chosen from the list of the row's type cell (and written).
    void typeChosen(int row);

private:
    const LedgerModel* model_;
};

} // namespace accounts
