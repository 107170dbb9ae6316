#pragma once
// "Personel Sorgula": the monthly shift-based report screen. The opener sets dm->ReportKind
// (1 … 14) and dm->StatusFilter first; "Rapor Al" fills PERSONELRAPORLARI and AYLIKCIZELGE
// for the date range, previews the kind's layout and closes the screen.
#include "reports/reportdocument.h"
#include "timekeeping/reportscreenkit.h"
#include "timekeeping/monthlyreport.h"

#include <functional>

class Tfrmperaylikrapor : public reportscreens::ReportScreen {
    Q_OBJECT
public:
    explicit Tfrmperaylikrapor(QWidget* parent = nullptr);

    static std::function<void(QWidget*)>& translateHook();

    recordkit::DateField* firstDayEdit() const { return first_; }
    recordkit::DateField* lastDayEdit() const { return last_; }

public slots:
    void runReport() override;   // "Rapor Al"

private:
    recordkit::DateField* first_;
    recordkit::DateField* last_;
};
