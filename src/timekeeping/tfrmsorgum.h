#pragma once
// "Sorgulama Ekranı": the monthly per-person detail. The person box, name ranges and the date
// range choose the persons and days; "Rapor Al" fills GUNLUKYOKLAMA, previews "PERSONEL
// BAZINDA AYLIK TAKİP LİSTESİ" grouped by person and closes the screen.
#include "reports/reportdocument.h"
#include "timekeeping/daycalcdata.h"

#include <QDialog>
#include <QSqlRecord>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QProgressBar;
namespace recordkit {
class DateField;
}

namespace monthlydetail {
// The printed list over the GUNLUKYOKLAMA rows (in KARTID, TARIH order); rangeText is the
// range as the boxes show it.
report::ReportDocument detailDocument(const std::vector<QSqlRecord>& rows, const QString& rangeText);
} // namespace monthlydetail

class Tfrmsorgum : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmsorgum(QWidget* parent = nullptr);

    // Replaced by tests.
    std::function<void(QWidget*, const report::ReportDocument&)> preview;

    QComboBox* personBox() const { return person_; }
    QLineEdit* firstNameFrom() const { return names_[0]; }
    QLineEdit* firstNameTo() const { return names_[1]; }
    QLineEdit* lastNameFrom() const { return names_[2]; }
    QLineEdit* lastNameTo() const { return names_[3]; }
    recordkit::DateField* firstDayEdit() const { return first_; }
    recordkit::DateField* lastDayEdit() const { return last_; }
    const reportrun::RunResult& lastRun() const { return lastRun_; }

    // A card chosen in the person box's list (its row there): the enrol number into the box,
    // the first name and surname into the from-boxes.
    void choosePerson(int row);

public slots:
    void runReport();   // "Rapor Al"

private:
    QComboBox* person_;
    QLineEdit* names_[4];
    recordkit::DateField* first_;
    recordkit::DateField* last_;
    QProgressBar* progress_;
    reportrun::RunResult lastRun_;
};
