#pragma once
#include "terminalmaintenance.h"

// "Seçilen Cihazdaki Tüm Bilgileri Sil": erases everything one terminal stores.
class Tfrmtumbilgisil : public TerminalMaintenance {
    Q_OBJECT
public:
    explicit Tfrmtumbilgisil(QWidget* parent = nullptr);

protected:
    void work() override;
};
