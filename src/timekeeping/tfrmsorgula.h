#pragma once
// "Personel Sorgulama Ekrani": the movement query. The grid lists the movements of the filter
// ("Filtrele"), read in pages by key as the person scrolls; on opening it shows today's.
// "Rapor Al" selects with names and phones as patterns, shows that selection in the grid and
// prints it as "PERSONEL İŞLEM LİSTESİ"; the screen stays open.
#include "forms/keysetquery.h"
#include "reports/reportdocument.h"
#include "timekeeping/movementquery.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QTableView;
namespace recordkit {
class DateField;
class TimeField;
}

class Tfrmsorgula : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmsorgula(QWidget* parent = nullptr);

    // Replaced by tests: the preview (modal).
    std::function<void(QWidget*, const report::ReportDocument&)> preview;

    QLineEdit* persiraFromEdit() const { return persira_[0]; }
    QLineEdit* persiraToEdit() const { return persira_[1]; }
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* phoneEdit() const { return phone_; }
    recordkit::DateField* dateEdit(int i) const { return dates_[i]; }
    recordkit::TimeField* entryEdit(int i) const { return entry_[i]; }
    recordkit::TimeField* exitEdit(int i) const { return exit_[i]; }
    QComboBox* kindBox() const { return kind_; }
    QComboBox* listBox(int i) const { return lists_[i]; }   // 0 Kurum … 3 Grubu
    QComboBox* orderBox() const { return order_; }
    keyset::KeyedQueryModel* grid() const { return grid_; }
    QTableView* gridView() const { return view_; }

public slots:
    void filter();      // "Filtrele"
    void runReport();   // "Rapor Al"

protected:
    void showEvent(QShowEvent* e) override;

private:
    movementquery::QueryFilter readFilter() const;
    // The typed days and times are real ones; otherwise their message is shown.
    bool acceptTyped();
    QLineEdit* persira_[2];
    QLineEdit* name_;
    QLineEdit* phone_;
    recordkit::DateField* dates_[2];
    recordkit::TimeField* entry_[2];
    recordkit::TimeField* exit_[2];
    QComboBox* kind_;
    QComboBox* lists_[4];
    QComboBox* order_;
    keyset::KeyedQueryModel* grid_;
    QTableView* view_;
};
