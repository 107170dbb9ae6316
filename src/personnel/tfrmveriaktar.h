#pragma once
#include "terminalmaintenance.h"

// "Cihazlara Veri Aktarma Modülü": copies enrolled users (one person or all) from one
// terminal to another of the same family; each copied user takes the name of the card that
// carries its enrol number.
class Tfrmveriaktar : public TerminalMaintenance {
    Q_OBJECT
public:
    explicit Tfrmveriaktar(QWidget* parent = nullptr);

protected:
    void work() override;

private:
    void copyZk(const TerminalRow& source, const TerminalRow& target, std::optional<int> person);
    void copySmackbio(const TerminalRow& source, const TerminalRow& target, std::optional<int> person);
};
