#pragma once
// What the payroll report screens share: the month screens' dates and "Personel Seçiniz" box
// with its grid of every card, and the statement screens' filter boxes.
#include "timekeeping/payrollruns.h"
#include "timekeeping/reportscreenkit.h"

class QFrame;
class QLineEdit;
class QTableWidget;

namespace payrollscreens {

// "01.04.2024 - 30.04.2024": the range as the date boxes show it.
QString rangeText(const QDate& first, const QDate& last);

// A report screen over a month: start and end date (opening on the current month) and the
// person box, whose drop-down grid lists every card ("No", "Okulu", "Adı", "Soyadı") in
// personnel-number order; a double-click writes the number and moves to the start date.
class MonthScreen : public reportscreens::ReportScreen {
    Q_OBJECT
public:
    recordkit::DateField* firstDayEdit() const { return first_; }
    recordkit::DateField* lastDayEdit() const { return last_; }
    QLineEdit* personEdit() const { return person_; }
    QTableWidget* personGrid() const { return grid_; }
    payrollrun::MonthOptions options() const;

public slots:
    void showPersonGrid();
    void takePerson(int row);   // a double-click on a grid row

protected:
    // labels: start date, end date (the screens spell them differently).
    MonthScreen(QWidget* parent, const QString& objectName, const QString& title, const QString& tabCaption,
                const QString& firstLabel, const QString& lastLabel);
    // Runs the command (after the typed dates are found real); names the persons left out;
    // previews the document; false on failure.
    bool runAndPreview(const std::function<reportrun::RunResult()>& run, const QString& table, const QString& order,
                       const std::function<report::ReportDocument(const std::vector<QSqlRecord>&, const QString&)>& build);

    recordkit::DateField* first_;
    recordkit::DateField* last_;
    QLineEdit* person_;
    QFrame* popup_;
    QTableWidget* grid_;
};

// The filter boxes of the statement and seeding screens, under the "Kart/Parmak No" row.
struct StatementBoxes {
    QLineEdit *nameFrom, *nameTo, *surnameFrom, *surnameTo;
    QComboBox* status;
    recordkit::DateField *first, *last;
};
StatementBoxes addStatementBoxes(QFormLayout* form, QComboBox* lists[5], const QString& dateLabel);
payrollrun::StatementOptions statementOptions(const StatementBoxes& b, QLineEdit* enrolFrom, QLineEdit* enrolTo,
                                              QComboBox* const lists[5]);

} // namespace payrollscreens
