#pragma once
// The bulk screens: one operation for every person the personnel filter selects. Tfrmtopluhareket
// (movements), Tfrmtopluizin (leave), Tfrmtopluavans (advances), Tfrmtoplupirim (bonuses) and
// Tfrmtoplumaas (salary raise) share the filter, "Islemi Baslat" and "Çikis". A run writes all
// of its rows or none: one savepoint, numbers reserved at once, one commit at the end.
#include "personnel/bulkoperations.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;

namespace recordkit {
class DateField;
class TimeField;
}

class BulkScreen : public QDialog {
    Q_OBJECT
public:
    enum class Operation { Movement, Leave, Advance, Bonus, Raise };
    static std::function<void(QWidget*)>& translateHook();

    // Replaced by tests: the leave-type editor shown by "Ekle".
    std::function<void(QWidget*)> openTypeEditor;

    // The filter's fields.
    QComboBox* enrolFromBox() const { return enrolFrom_; }
    QComboBox* enrolToBox() const { return enrolTo_; }
    QComboBox* listBox(int i) const { return lists_[i]; }   // Kurum, Departman, Bölüm, Grubu, Servisi
    bulk::Filter filter() const;
    // The operation's fields (those of other operations are null).
    recordkit::DateField* dateField() const { return date_; }
    recordkit::DateField* endDateField() const { return endDate_; }
    QCheckBox* entryCheck() const { return entryCheck_; }
    QCheckBox* exitCheck() const { return exitCheck_; }
    recordkit::TimeField* entryTime() const { return entryTime_; }
    recordkit::TimeField* exitTime() const { return exitTime_; }
    QComboBox* typeBox() const { return type_; }
    QLineEdit* amountEdit() const { return amount_; }
    QComboBox* payrollBox() const { return payroll_; }
    QLineEdit* noteEdit() const { return note_; }
    QCheckBox* rateCheck() const { return rateCheck_; }
    QCheckBox* sumCheck() const { return sumCheck_; }
    QLineEdit* rateEdit() const { return rate_; }
    QProgressBar* progress() const { return progress_; }
    // Statements the last run wrote with (one per block of rows).
    int lastStatements() const { return statements_; }

public slots:
    void start();   // "Islemi Baslat"
    void addLeaveType();

protected:
    BulkScreen(Operation op, QWidget* parent);

private:
    QGroupBox* buildFilter(const QString& caption);
    QGroupBox* buildValues(const QString& caption);
    QString refusal() const;
    QString completion() const;
    Operation op_;
    QComboBox* enrolFrom_ = nullptr;
    QComboBox* enrolTo_ = nullptr;
    QComboBox* lists_[5] = {};
    recordkit::DateField* date_ = nullptr;
    recordkit::DateField* endDate_ = nullptr;
    QCheckBox* entryCheck_ = nullptr;
    QCheckBox* exitCheck_ = nullptr;
    recordkit::TimeField* entryTime_ = nullptr;
    recordkit::TimeField* exitTime_ = nullptr;
    QComboBox* type_ = nullptr;
    QLineEdit* amount_ = nullptr;
    QComboBox* payroll_ = nullptr;
    QLineEdit* note_ = nullptr;
    QCheckBox* rateCheck_ = nullptr;
    QCheckBox* sumCheck_ = nullptr;
    QLineEdit* rate_ = nullptr;
    QLineEdit* sum_ = nullptr;
    QProgressBar* progress_ = nullptr;
    int statements_ = 0;
};

class Tfrmtopluhareket : public BulkScreen {
    Q_OBJECT
public:
    explicit Tfrmtopluhareket(QWidget* parent = nullptr) : BulkScreen(Operation::Movement, parent) {}
};
class Tfrmtopluizin : public BulkScreen {
    Q_OBJECT
public:
    explicit Tfrmtopluizin(QWidget* parent = nullptr) : BulkScreen(Operation::Leave, parent) {}
};
class Tfrmtopluavans : public BulkScreen {
    Q_OBJECT
public:
    explicit Tfrmtopluavans(QWidget* parent = nullptr) : BulkScreen(Operation::Advance, parent) {}
};
class Tfrmtoplupirim : public BulkScreen {
    Q_OBJECT
public:
    explicit Tfrmtoplupirim(QWidget* parent = nullptr) : BulkScreen(Operation::Bonus, parent) {}
};
class Tfrmtoplumaas : public BulkScreen {
    Q_OBJECT
public:
    explicit Tfrmtoplumaas(QWidget* parent = nullptr) : BulkScreen(Operation::Raise, parent) {}
};
