#pragma once
#include "plangenerator.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace recordkit {
class DateField;
}

// "Puantaj ve Vardiya Plan Olustur": writes shift plans in bulk for a date range, a filter
// over the active personnel cards and a weekly template. Reads PlanEnrollNo of the data module
// as the preset of both enrol-number edits.
class Tfrmpuantajolustur : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmpuantajolustur(QWidget* parent = nullptr);

    // The card search used by the two search buttons (the card search dialog by default);
    // returns the chosen card's SIRA, 0 for none.
    static std::function<int(QWidget*)>& cardSearch();

    recordkit::DateField* firstDay() const { return first_; }
    recordkit::DateField* lastDay() const { return last_; }
    QLineEdit* enrolFrom() const { return enrolFrom_; }
    QLineEdit* enrolTo() const { return enrolTo_; }
    // "Kurum", "Departman", "Bölüm", "Grubu", "Servisi".
    QComboBox* filterCombo(int i) const { return filters_[size_t(i)]; }
    // Weekday drop-downs by weekday number - 1: 0 "Pazar" … 6 "Cumartesi".
    QComboBox* weekdayCombo(int weekdayIndex) const { return weekdays_[size_t(weekdayIndex)]; }
    QProgressBar* progress() const { return progress_; }
    const plans::PlanResult& lastResult() const { return result_; }

    // "Puantaj ve Vardiya Olustur"; the screen closes afterwards (it stays open when a typed day
    // is no real date).
    void olustur();
    // The two search buttons.
    void searchFrom();
    void searchTo();

private:
    void search(QLineEdit* target, QWidget* next);
    recordkit::DateField* first_;
    recordkit::DateField* last_;
    QLineEdit* enrolFrom_;
    QLineEdit* enrolTo_;
    std::array<QComboBox*, 5> filters_{};
    std::array<QComboBox*, 7> weekdays_{};
    QProgressBar* progress_;
    plans::PlanResult result_;
};
