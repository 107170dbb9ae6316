#pragma once
#include "terminalmaintenance.h"

// "Cihazdaki Bilgileri Programa Aktarma Modülü": makes a personnel card for every user of
// one terminal whose enrol number no card carries yet, with the name the terminal stores.
class Tfrmbilgigetir : public TerminalMaintenance {
    Q_OBJECT
public:
    explicit Tfrmbilgigetir(QWidget* parent = nullptr);

protected:
    void work() override;
};
