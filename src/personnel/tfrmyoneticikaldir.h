#pragma once
#include "terminalmaintenance.h"

// "Seçilen Cihazdan Yönetici Kaldır": makes every user of one terminal a normal user.
class Tfrmyoneticikaldir : public TerminalMaintenance {
    Q_OBJECT
public:
    explicit Tfrmyoneticikaldir(QWidget* parent = nullptr);

protected:
    void work() override;
};
