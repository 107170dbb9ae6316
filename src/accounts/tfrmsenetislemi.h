#pragma once
// "Senet İşlemi": the promissory note (CEKSENET, "Senet İşlemi") behind one payment, and its print.
#include "accounts/instrumentdialog.h"

class Tfrmsenetislemi : public accounts::InstrumentDialog {
    Q_OBJECT
public:
    explicit Tfrmsenetislemi(QWidget* parent = nullptr);
public slots:
    void printCommand();   // "Senet Basımı"
};
