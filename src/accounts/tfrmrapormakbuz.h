#pragma once
// "Makbuz Basımı": receipts of the payments picked by eight range filters (each applied only
// when both ends are filled), in the print mode ListKind (1 to 4), sorted as "Sıralama Şekli"
// says; "Rapor Al" previews them and closes.
#include "accounts/receipts.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QComboBox;
class QRadioButton;

namespace recordkit {
class DateField;
}

namespace accounts {

struct ReceiptFilter {
    QString cardFrom, cardTo;          // card SIRA
    QString nameFrom, nameTo;          // ADI
    QString surnameFrom, surnameTo;    // SOYADI
    QDate dueFrom, dueTo;              // payment VADETAR
    QDate entryFrom, entryTo;          // payment ISLEMTAR
    QString typeFrom, typeTo;          // payment ODEMETURU
    QString group;                     // card GRUBU like
    QString bankFrom, bankTo;          // payment BANKNO
    int order = 0;                     // 1 card, 2 due date, 3 entry date, 0 personnel number
};
struct ReceiptQuery {
    QString where;
    QVariantList params;
    QString order;
};
// The condition and order of the filter; `perStudent` orders by student first.
ReceiptQuery receiptQuery(const ReceiptFilter& f, bool perStudent);

} // namespace accounts

class Tfrmrapormakbuz : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmrapormakbuz(QWidget* parent = nullptr);
    accounts::ReceiptFilter filter() const;
    QComboBox* box(const QString& name) const;
    // The document "Rapor Al" shows.
    report::ReportDocument document() const;
public slots:
    void reportCommand();   // "Rapor Al"

private:
    int mode_;
    recordkit::DateField *dueFrom_, *dueTo_, *entryFrom_, *entryTo_;
    QRadioButton* orders_[3];
};
