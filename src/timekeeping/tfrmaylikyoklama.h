#pragma once
// "Aylik Yoklama Listesi": the monthly attendance counts (dm->RollCallMode "1") or the overtime
// totals and pay (mode "2", with dm->ListKind 1 the overtime list, 2 the pay list). Any other
// mode makes "Rapor Al" do nothing. The screen closes after the list is shown.
#include "timekeeping/payrollscreenkit.h"

class Tfrmaylikyoklama : public payrollscreens::MonthScreen {
    Q_OBJECT
public:
    explicit Tfrmaylikyoklama(QWidget* parent = nullptr);

public slots:
    void runReport() override;
};
