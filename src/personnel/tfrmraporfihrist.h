#pragma once
// "Personel Raporlari": the filter screen of the personnel lists. The opener writes the list
// kind (3 … 15) into dm->ListKind; "Rapor Al" selects the cards, previews the kind's list and
// closes the screen when the preview is closed. Nothing is written to the database.
#include "reports/reportdocument.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
namespace recordkit {
class DateField;
}

class Tfrmraporfihrist : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmraporfihrist(QWidget* parent = nullptr);

    // Replaced by tests: the preview (modal).
    std::function<void(QWidget*, const report::ReportDocument&)> preview;

    QLineEdit* edit(int i) const { return edits_[i]; }   // 0/1 card, 2/3 first name, 4/5 surname
    QComboBox* listBox(int i) const { return lists_[i]; } // 0 Kurum … 4 Servisi
    recordkit::DateField* dateField(int i) const { return dates_[i]; }   // 0/1 start, 2/3 leaving
    QComboBox* statusBox() const { return status_; }
    QComboBox* sortBox() const { return sort_; }

public slots:
    void runReport();   // "Rapor Al"

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* edits_[6];
    QComboBox* lists_[5];
    recordkit::DateField* dates_[4];
    QComboBox* status_;
    QComboBox* sort_;
};
