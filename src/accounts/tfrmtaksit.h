#pragma once
// "Dağıtım Bilgileri": asks for an instalment plan (first date, count, month and day steps,
// amount of each instalment, currency, payment type, bank, description, payment kind).
// "Dağıt" writes the plan into the data module's hand-over fields (PayStartDate, ListKind,
// PayMonthStep, PayDayStep, PayAmount, PayCurrency, PayTypeName, PayBankNo, PayDescription,
// PayKind) and closes; "Kapat" closes without writing.
// It opens on an empty plan ("TL", no amount, no type, "Nakit") and reads none of those fields:
// the payment screen's bank, cheque and note dialogs hand their amount and currency through the
// same fields, and a plan must never start from another payment's cheque.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace recordkit {
class DateField;
}

class Tfrmtaksit : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmtaksit(QWidget* parent = nullptr);

    recordkit::DateField* firstDate() const { return firstDate_; }
    QSpinBox* count() const { return count_; }
    QSpinBox* monthStep() const { return monthStep_; }
    QSpinBox* dayStep() const { return dayStep_; }
    QLineEdit* amount() const { return amount_; }
    QComboBox* currency() const { return currency_; }
    QComboBox* type() const { return type_; }
    QComboBox* bank() const { return bank_; }
    QLineEdit* description() const { return description_; }
    QComboBox* kind() const { return kind_; }

public slots:
    void distributeCommand();   // "Dağıt"

private:
    recordkit::DateField* firstDate_;
    QSpinBox* count_;
    QSpinBox* monthStep_;
    QSpinBox* dayStep_;
    QLineEdit* amount_;
    QComboBox* currency_;
    QComboBox* type_;
    QComboBox* bank_;
    QLineEdit* description_;
    QComboBox* kind_;
};
