#pragma once
// What the bank, cheque and note dialogs share: one record of their table behind the payment
// the payment screen handed over (PayLink, CurrentCardId, PayDate, PayAmount, PayCurrency,
// PayTypeText, PersonFirstName/LastName), found again on the next press or started new;
// "Kaydet" saves it (a required field empty: its message, the dialog stays), commits and
// hands the amount back in PayAmount; "Sil" deletes it; "Vazgeç" closes. The dialog is
// accepted only after a saved "Kaydet", so anything else leaves the payment as it was.

#include "data/money.h"
#include "forms/recordkit.h"

#include <QDialog>
#include <QVariantMap>

class QFormLayout;
class QLineEdit;
class QComboBox;
class QPushButton;
class QHBoxLayout;

namespace accounts {

class InstrumentDialog : public QDialog {
    Q_OBJECT
public:
    recordkit::FieldBinder& fields() { return fields_; }
    QLineEdit* amount() const { return amount_; }
    QPushButton* button(const QString& caption) const;
    QWidget* control(const QString& column) const { return fields_.control(column); }
    // The record's SIRA; 0 while it is new and unsaved.
    qint64 sira() const { return sira_; }

public slots:
    bool saveCommand();     // "Kaydet": true when saved (the dialog then closes)
    void deleteCommand();   // "Sil"

protected:
    InstrumentDialog(const QString& caption, const QString& table, QWidget* parent);
    // Adds a labelled control bound to a column.
    void addField(const QString& label, const QString& column, QWidget* control);
    // Adds the "Tutar" box (the amount column).
    void addAmount(const QString& column);
    // Finds the record (condition with ? placeholders) or starts one from defaults.
    void openRecord(const QString& where, const QVariantList& params, const QVariantMap& defaults);
    // A required column and its message.
    void setRequired(const QString& column, const QString& message);
    // Saves without closing; false (message shown) when a required field is empty.
    bool post();
    QHBoxLayout* buttons() const { return buttons_; }
    QPushButton* addButton(const QString& caption);
    // What "Sil" does after the delete (the bank dialog closes, the others stay open).
    bool closeAfterDelete = false;

private:
    QString table_;
    QString amountColumn_;
    QString requiredColumn_, requiredMessage_;
    recordkit::FieldBinder fields_;
    QFormLayout* form_;
    QHBoxLayout* buttons_;
    QLineEdit* amount_ = nullptr;
    QVariantMap defaults_;
    qint64 sira_ = 0;
};

} // namespace accounts
