#pragma once
// "Kişi Hareket Raporu": one person's movements (dm->CurrentCardId, every person when empty)
// over a date and time range, printed grouped by person. The screen closes when the preview
// is closed.
#include "reports/reportdocument.h"

#include <QDialog>

#include <functional>

namespace recordkit {
class DateField;
class TimeField;
}

class Tfrmhareketrapor : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmhareketrapor(QWidget* parent = nullptr);

    // Replaced by tests: the preview (modal).
    std::function<void(QWidget*, const report::ReportDocument&)> preview;

    recordkit::DateField* dateEdit(int i) const { return dates_[i]; }
    recordkit::TimeField* timeEdit(int i) const { return times_[i]; }

public slots:
    void runReport();   // "Rapor Al" (not run while a typed day or time is no real one)

private:
    recordkit::DateField* dates_[2];
    recordkit::TimeField* times_[2];
};
