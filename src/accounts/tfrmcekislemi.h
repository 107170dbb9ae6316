#pragma once
// "Çek İşlemi": the cheque (CEKSENET, "Çek İşlemi") behind one payment, and its print.
#include "accounts/instrumentdialog.h"

class Tfrmcekislemi : public accounts::InstrumentDialog {
    Q_OBJECT
public:
    explicit Tfrmcekislemi(QWidget* parent = nullptr);
public slots:
    void printCommand();   // "Çek Basımı"
};
