#pragma once
// "Tahakkuk Makbuzu": the accrual receipt of the student ReceiptCardId, optionally within
// the dates "İşlem Tarihi".
#include <QDialog>

namespace recordkit {
class DateField;
}

class Tfrmtahakkukmakbuzu : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmtahakkukmakbuzu(QWidget* parent = nullptr);
    recordkit::DateField* from() const { return from_; }
    recordkit::DateField* to() const { return to_; }
public slots:
    void reportCommand();   // "Rapor Al"

private:
    recordkit::DateField *from_, *to_;
};
