#pragma once
// "Personel Sorgula": the monthly shift-based report screen. The opener sets dm->ReportKind
// (1 … 14) and dm->StatusFilter first; "Rapor Al" fills PERSONELRAPORLARI and AYLIKCIZELGE
// for the date range, previews the kind's layout and closes the screen.
#include "reports/reportdocument.h"
#include "timekeeping/reportscreenkit.h"
#include "timekeeping/monthlyreport.h"

#include <functional>

class QDateEdit;

class Tfrmperaylikrapor : public reportscreens::ReportScreen {
    Q_OBJECT
public:
    explicit Tfrmperaylikrapor(QWidget* parent = nullptr);

    static std::function<void(QWidget*)>& translateHook();

    QDateEdit* firstDayEdit() const { return first_; }
    QDateEdit* lastDayEdit() const { return last_; }

public slots:
    void runReport() override;   // "Rapor Al"

private:
    QDateEdit* first_;
    QDateEdit* last_;
};
