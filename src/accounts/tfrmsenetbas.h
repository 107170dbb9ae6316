#pragma once
// "Senet Raporu": one promissory note per debt of the student CurrentCardId, optionally within
// the dates "İşlem Tarihi".
#include <QDialog>

namespace recordkit {
class DateField;
}

class Tfrmsenetbas : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmsenetbas(QWidget* parent = nullptr);
public slots:
    void printCommand();   // "Senet Bas"

private:
    recordkit::DateField *from_, *to_;
};
