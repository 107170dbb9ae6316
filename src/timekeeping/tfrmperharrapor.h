#pragma once
// "Personel Hareket Raporlari": the daily shift-based report screen. The opener sets
// dm->ReportKind (1 … 16) and dm->StatusFilter first; "Rapor Al" fills PERSONELRAPORLARI for
// the chosen day, previews the kind's layout and closes the screen.
#include "reports/reportdocument.h"
#include "timekeeping/reportscreenkit.h"
#include "timekeeping/dailyreport.h"

#include <functional>

class QComboBox;

class Tfrmperharrapor : public reportscreens::ReportScreen {
    Q_OBJECT
public:
    explicit Tfrmperharrapor(QWidget* parent = nullptr);

    // The English caption switch, when the program has one.
    static std::function<void(QWidget*)>& translateHook();

    recordkit::DateField* dayEdit() const { return day_; }
    QComboBox* terminalBox() const { return terminal_; }

public slots:
    void runReport() override;   // "Rapor Al"

private:
    reportrun::DailySelection selection() const;
    recordkit::DateField* day_;
    QComboBox* terminal_;
};
