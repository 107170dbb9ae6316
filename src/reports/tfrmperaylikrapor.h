#pragma once
// "Personel Sorgula": the monthly shift-based report screen. The opener sets dm->ReportKind
// (1 … 14) and dm->StatusFilter first; "Rapor Al" fills PERSONELRAPORLARI and AYLIKCIZELGE
// for the date range, previews the kind's layout and closes the screen.
#include "reports/reportdocument.h"
#include "timekeeping/monthlyreport.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QTimeEdit;

class Tfrmperaylikrapor : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmperaylikrapor(QWidget* parent = nullptr);

    std::function<int()> cardSearch;
    std::function<void(QWidget*, const report::ReportDocument&)> preview;
    static std::function<void(QWidget*)>& translateHook();

    QLineEdit* enrolFromEdit() const { return enrolFrom_; }
    QLineEdit* enrolToEdit() const { return enrolTo_; }
    QDateEdit* firstDayEdit() const { return first_; }
    QDateEdit* lastDayEdit() const { return last_; }
    QTimeEdit* windowFromEdit() const { return w1_; }
    QTimeEdit* windowToEdit() const { return w2_; }
    QComboBox* statusBox() const { return status_; }
    QComboBox* orderBox() const { return order_; }
    QComboBox* listBox(int i) const { return lists_[i]; }
    int reportKind() const { return kind_; }
    const reportrun::RunResult& lastRun() const { return lastRun_; }

public slots:
    void searchFirstCard();
    void searchSecondCard();
    void runReport();   // "Rapor Al"

private:
    QLineEdit* enrolFrom_;
    QLineEdit* enrolTo_;
    QDateEdit* first_;
    QDateEdit* last_;
    QTimeEdit* w1_;
    QTimeEdit* w2_;
    QComboBox* status_;
    QComboBox* order_;
    QComboBox* lists_[5];
    QProgressBar* progress_;
    int kind_ = 1;
    reportrun::RunResult lastRun_;
};
