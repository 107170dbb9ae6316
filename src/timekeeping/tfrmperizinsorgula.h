#pragma once
// "Personel Sorgula": the daily roll call screen. The opener sets dm->StatusFilter,
// dm->LateFilter, dm->RollCallMode and dm->EntryListLayout first; "Rapor Al" fills
// PERSONELDURUM for the chosen day, previews the lists the presets select and closes.
#include "reports/reportdocument.h"
#include "timekeeping/rollcall.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QTabWidget;
namespace recordkit {
class DateField;
}

class Tfrmperizinsorgula : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmperizinsorgula(QWidget* parent = nullptr);

    // Replaced by tests: shows one list.
    std::function<void(QWidget*, const report::ReportDocument&)> preview;

    QComboBox* personBox() const { return person_; }
    recordkit::DateField* dayEdit() const { return day_; }
    QLineEdit* windowFromEdit() const { return from_; }
    QLineEdit* windowToEdit() const { return to_; }
    QComboBox* statusBox() const { return status_; }
    QComboBox* orderBox() const { return order_; }
    QComboBox* listBox(int i) const { return lists_[i]; }   // 0 Kurum … 4 Servisi
    QComboBox* doorBox() const { return door_; }
    // The lists the last run showed, in order.
    const std::vector<rollcall::List>& shownLists() const { return shown_; }

public slots:
    void TBItem3Click();   // "Rapor Al"

private:
    void fillPersonBox();
    QTabWidget* tabs_;
    QComboBox* person_;
    recordkit::DateField* day_;
    QLineEdit* from_;
    QLineEdit* to_;
    QComboBox* status_;
    QComboBox* order_;
    QComboBox* lists_[5];
    QComboBox* door_;
    QProgressBar* progress_;
    std::vector<rollcall::List> shown_;
};
