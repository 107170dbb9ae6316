#pragma once
// "Puantaj Hesapla": fills PUANTAJHESAPLA anew with one row per personnel card (the filter
// boxes and dates are shown but, as in the statements' seeding, not applied).
#include "timekeeping/payrollscreenkit.h"

class Tfrmpuantajhesapla : public reportscreens::ReportScreen {
    Q_OBJECT
public:
    explicit Tfrmpuantajhesapla(QWidget* parent = nullptr);
    int rowsWritten() const { return written_; }

public slots:
    void runReport() override;   // "Puantaj Hesapla"

private:
    payrollscreens::StatementBoxes boxes_;
    int written_ = 0;
};
