#pragma once
#include "terminalmaintenance.h"

// "Bilgi Bilgilerini Cihazla Eşitleme Modülü": gives every user of one terminal that a card
// carries the card's first name and surname.
class Tfrmbilgiesitle : public TerminalMaintenance {
    Q_OBJECT
public:
    explicit Tfrmbilgiesitle(QWidget* parent = nullptr);

protected:
    void work() override;
};
