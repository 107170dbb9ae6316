#pragma once
// "Aylık Puantaj Raporu": the monthly timesheet against the weekly schedules, kind 1 (one
// summary line per person) or 2 (per person and scheduled day) by dm->ListKind; another kind
// only closes the screen. The screen closes after the list is shown.
#include "timekeeping/payrollscreenkit.h"

class Tfrmaylikpuantaj : public payrollscreens::MonthScreen {
    Q_OBJECT
public:
    explicit Tfrmaylikpuantaj(QWidget* parent = nullptr);

public slots:
    void runReport() override;
};
