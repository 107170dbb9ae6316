#pragma once
// "Personel Hareket Raporlari": the daily shift-based report screen. The opener sets
// dm->ReportKind (1 … 16) and dm->StatusFilter first; "Rapor Al" fills PERSONELRAPORLARI for
// the chosen day, previews the kind's layout and closes the screen.
#include "reports/reportdocument.h"
#include "reports/reportscreenkit.h"
#include "timekeeping/dailyreport.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimeEdit;

class Tfrmperharrapor : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmperharrapor(QWidget* parent = nullptr);

    // Replaced by tests: the card search (returns a card's SIRA, 0 for none) and the preview.
    std::function<int()> cardSearch;
    std::function<void(QWidget*, const report::ReportDocument&)> preview;
    // The English caption switch, when the program has one.
    static std::function<void(QWidget*)>& translateHook();

    QLineEdit* enrolFromEdit() const { return enrolFrom_; }
    QLineEdit* enrolToEdit() const { return enrolTo_; }
    QDateEdit* dayEdit() const { return day_; }
    QTimeEdit* windowFromEdit() const { return w1_; }
    QTimeEdit* windowToEdit() const { return w2_; }
    QComboBox* statusBox() const { return status_; }
    QComboBox* orderBox() const { return order_; }
    QComboBox* listBox(int i) const { return lists_[i]; }   // 0 Kurum … 4 Servisi
    QComboBox* terminalBox() const { return terminal_; }
    int reportKind() const { return kind_; }
    const reportrun::RunResult& lastRun() const { return lastRun_; }

public slots:
    void searchFirstCard();    // the first card-search button
    void searchSecondCard();
    void runReport();          // "Rapor Al"

private:
    reportrun::DailySelection selection() const;
    QLineEdit* enrolFrom_;
    QLineEdit* enrolTo_;
    QDateEdit* day_;
    QTimeEdit* w1_;
    QTimeEdit* w2_;
    QComboBox* status_;
    QComboBox* order_;
    QComboBox* lists_[5];
    QComboBox* terminal_;
    QProgressBar* progress_;
    int kind_ = 1;
    reportrun::RunResult lastRun_;
};
