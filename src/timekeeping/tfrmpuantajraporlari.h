#pragma once
// "Puantaj Raporlari": builds and prints salary statement dm->StatementKind (1 general,
// 2 per person and day, 3 by group) for the filter boxes and the range; another kind only
// empties the table. Opening empties PUANTAJHESAPLA. The screen closes after the statement.
#include "timekeeping/payrollscreenkit.h"

class Tfrmpuantajraporlari : public reportscreens::ReportScreen {
    Q_OBJECT
public:
    explicit Tfrmpuantajraporlari(QWidget* parent = nullptr);
    const payrollscreens::StatementBoxes& boxes() const { return boxes_; }

public slots:
    void runReport() override;

private:
    payrollscreens::StatementBoxes boxes_;
};
