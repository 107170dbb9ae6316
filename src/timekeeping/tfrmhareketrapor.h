#pragma once
// "Kişi Hareket Raporu": one person's movements (dm->CurrentCardId, every person when empty)
// over a date and time range, printed grouped by person. The screen closes when the preview
// is closed.
#include "reports/reportdocument.h"

#include <QDialog>

#include <functional>

class QDateEdit;
class QTimeEdit;

class Tfrmhareketrapor : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmhareketrapor(QWidget* parent = nullptr);

    // Replaced by tests: the preview (modal).
    std::function<void(QWidget*, const report::ReportDocument&)> preview;

    QDateEdit* dateEdit(int i) const { return dates_[i]; }
    QTimeEdit* timeEdit(int i) const { return times_[i]; }

public slots:
    void runReport();   // "Rapor Al"

private:
    QDateEdit* dates_[2];
    QTimeEdit* times_[2];
};
