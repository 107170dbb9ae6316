#pragma once
#include "terminalmaintenance.h"

// "Cihazdan Personel Bilgi Sil": deletes one person's enrolment data from one terminal.
class Tfrmbilgisil : public TerminalMaintenance {
    Q_OBJECT
public:
    explicit Tfrmbilgisil(QWidget* parent = nullptr);

protected:
    void work() override;
};
