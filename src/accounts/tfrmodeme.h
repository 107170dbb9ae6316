#pragma once
// "Öğrenci Ödeme Girişi": the payments ("Alacak" rows of ODEME) of the student CurrentCardId,
// with the instalment distribution, the receipt number, the bank, cheque or note behind a
// payment, the receipts and the way to the student's debts.

#include "accounts/ledgerscreen.h"

class QMenu;
class QPushButton;

class Tfrmodeme : public accounts::LedgerScreen {
    Q_OBJECT
public:
    explicit Tfrmodeme(QWidget* parent = nullptr);
    QMenu* receiptMenu() const { return receipts_; }
    QPushButton* receiptNumberButton() const { return receiptNumber_; }

public slots:
    void receiptNumberCommand();   // "Makbuz No"
    void instrumentCommand();      // the button beside "Ödeme Tipi"
    void debtsCommand();           // "Borçlar"

protected:
    qint64 insertNew() override;
    QString savedMessage() const override;
    QString deleteRefusal(qint64 sira) const override;

private:
    QMenu* receipts_;
    QPushButton* receiptNumber_;
};
