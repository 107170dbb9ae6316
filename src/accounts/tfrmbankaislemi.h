#pragma once
// "Banka İşlemi": the bank movement (BANKAHAREKET) behind one payment.
#include "accounts/instrumentdialog.h"

class Tfrmbankaislemi : public accounts::InstrumentDialog {
    Q_OBJECT
public:
    explicit Tfrmbankaislemi(QWidget* parent = nullptr);
};
