/*
 * Builds the shared input part of the payroll screens and turns what was typed into the option
 * structs of payrollrun. A month screen comes out of its constructor with dates, person box and a
 * filled but hidden card grid; a derived screen then calls runAndPreview, which checks the input,
 * runs the calculation, reads the result table back and hands a document to the preview. The
 * statement boxes work as two free functions instead: addStatementBoxes creates the widgets, and
 * statementOptions later reads them through the same struct and list array.
 */
#include "payrollscreenkit.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "forms/columnlimits.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace payrollscreens {

// An invalid date turns into an empty string, so two missing dates give just " - ".
QString rangeText(const QDate& first, const QDate& last)
{
    return first.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") + last.toString(QStringLiteral("dd.MM.yyyy"));
}

// The base constructor has already made tabs_ with one page and form_ on it, so this one renames
// tab 0 and appends rows. The false leaves out the card number row, because the person is chosen
// by CARIKODU here.
MonthScreen::MonthScreen(QWidget* parent, const QString& objectName, const QString& title, const QString& tabCaption,
                         const QString& firstLabel, const QString& lastLabel)
    : ReportScreen(parent, objectName, title, false)
{
    tabs_->setTabText(0, tabCaption);
    const QDate today = QDate::currentDate();
    first_ = reportscreens::dateField(QDate(today.year(), today.month(), 1));
    // The day count of the month is also its last day: in February 2024 the boxes open on
    // 01.02.2024 and 29.02.2024.
    last_ = reportscreens::dateField(QDate(today.year(), today.month(), today.daysInMonth()));
    form_->addRow(firstLabel, first_);
    form_->addRow(lastLabel, last_);

    auto* personRow = new QHBoxLayout;
    person_ = new QLineEdit;
    columnlimits::markUnbound(person_);   // the person to list
    auto* drop = new QToolButton;
    drop->setArrowType(Qt::DownArrow);
    personRow->addWidget(person_);
    personRow->addWidget(drop);
    form_->addRow(QStringLiteral("Personel Seçiniz"), personRow);
    connect(drop, &QToolButton::clicked, this, &MonthScreen::showPersonGrid);

    // The drop-down grid of every card.
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setFrameShape(QFrame::StyledPanel);
    grid_ = new QTableWidget(0, 4, popup_);
    grid_->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Okulu"), QStringLiteral("Adı"), QStringLiteral("Soyadı")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(popup_))->addWidget(grid_);
    popup_->resize(460, 260);
    // The grid is filled once, here; showPersonGrid only shows it, so a card added later appears
    // when the screen is next built.
    runCommand(this, [&] {
        // SIRA settles the order of cards that share a CARIKODU.
        QSqlQuery q = dm->exec(QStringLiteral("SELECT CARIKODU, UNVANI, ADI, SOYADI FROM KART ORDER BY CARIKODU, SIRA"));
        while (q.next()) {
            const int row = grid_->rowCount();
            grid_->insertRow(row);
            for (int c = 0; c < 4; ++c) grid_->setItem(row, c, new QTableWidgetItem(q.value(c).toString()));
        }
    });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { takePerson(row); });
}

void MonthScreen::showPersonGrid()
{
    // A popup is a window of its own and is placed in screen coordinates, so the point just under
    // the person box is mapped to global ones first.
    popup_->move(person_->mapToGlobal(QPoint(0, person_->height())));
    popup_->show();
    grid_->setFocus();
}

void MonthScreen::takePerson(int row)
{
    // This is a public slot, so the row may come from outside the grid's own signal; the check
    // keeps item() from returning null below.
    if (row < 0 || row >= grid_->rowCount()) return;
    person_->setText(grid_->item(row, 0)->text());
    popup_->hide();
    first_->setFocus();
}

payrollrun::MonthOptions MonthScreen::options() const
{
    payrollrun::MonthOptions o;
    o.first = first_->value();
    o.last = last_->value();
    // Trimming makes a box with only blanks count as empty, which means every person.
    o.personnelNo = person_->text().trimmed();
    return o;
}

// Table and order are put into the SQL text as they are, since names cannot be bound as
// parameters, so they must be fixed names and never typed text.
bool MonthScreen::runAndPreview(const std::function<reportrun::RunResult()>& run, const QString& table, const QString& order,
                                const std::function<report::ReportDocument(const std::vector<QSqlRecord>&, const QString&)>& build)
{
    // This comes first because options() reads the values of these date boxes.
    if (!recordkit::acceptTypedFields(this, {first_, last_})) return false;
    if (const QString refused = payrollrun::monthOptionsError(options()); !refused.isEmpty()) {
        msg::warning(this, refused);
        return false;
    }
    std::vector<QSqlRecord> rows;
    // The run and the reading back share one command, so a failure in either ends in false and no
    // preview is built from half a result.
    const bool ran = runCommand(this, [&] {
        lastRun_ = run();
        // The table and its order are the screen's own.
        rows = recordkit::fetchAll(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order));
    });
    if (!ran) return false;
    // Persons left out do not stop the report: they are named, and the preview follows with the
    // rest.
    if (!lastRun_.skipped.empty()) msg::warning(this, lastRun_.skippedText());
    report::ReportDocument doc = build(rows, rangeText(first_->value(), last_->value()));
    // The result is still true, because the calculation itself succeeded and only the preview is
    // left out.
    if (doc.layout.columns.isEmpty()) return true;   // no list to show
    report::applyCompany(doc);
    if (preview) preview(this, doc);
    return true;
}

// The struct and the lists array hold plain pointers; the widgets belong to the widget that
// carries the form, so neither may be used after that is gone.
StatementBoxes addStatementBoxes(QFormLayout* form, QComboBox* lists[5], const QString& dateLabel)
{
    StatementBoxes b{};
    auto pair = [&](const QString& label, QLineEdit** from, QLineEdit** to) {
        auto* row = new QHBoxLayout;
        *from = new QLineEdit;
        *to = new QLineEdit;
        columnlimits::markUnbound(*from);   // a range to list
        columnlimits::markUnbound(*to);
        row->addWidget(*from);
        row->addWidget(*to);
        form->addRow(label, row);
    };
    pair(QStringLiteral("Adı"), &b.nameFrom, &b.nameTo);
    pair(QStringLiteral("Soyadı"), &b.surnameFrom, &b.surnameTo);
    reportscreens::addCodeListRows(form, lists);
    b.status = new QComboBox;
    // NORMAL is selected at first, as the first entry added to an empty box; the empty last entry
    // lifts the status restriction.
    b.status->addItems({QStringLiteral("NORMAL"), QStringLiteral("AYRILDI"), QString()});
    form->addRow(QStringLiteral("Durum"), b.status);
    const QDate today = QDate::currentDate();
    auto* dates = new QHBoxLayout;
    b.first = reportscreens::dateField(QDate(today.year(), today.month(), 1));
    b.last = reportscreens::dateField(QDate(today.year(), today.month(), today.daysInMonth()));
    dates->addWidget(b.first);
    dates->addWidget(b.last);
    form->addRow(dateLabel, dates);
    return b;
}

// Expects the struct and the lists array that addStatementBoxes filled.
payrollrun::StatementOptions statementOptions(const StatementBoxes& b, QLineEdit* enrolFrom, QLineEdit* enrolTo,
                                              QComboBox* const lists[5])
{
    payrollrun::StatementOptions o;
    o.first = b.first->value();
    o.last = b.last->value();
    bool ok = true;
    o.filter.enrolFrom = reportscreens::enrolNumber(enrolFrom, &ok);
    o.filter.enrolTo = reportscreens::enrolNumber(enrolTo, &ok);
    // Blanks are trimmed off because a pair restricts only when both ends are filled: "A" with a
    // blank second box selects every name.
    o.filter.nameFrom = b.nameFrom->text().trimmed();
    o.filter.nameTo = b.nameTo->text().trimmed();
    o.filter.surnameFrom = b.surnameFrom->text().trimmed();
    o.filter.surnameTo = b.surnameTo->text().trimmed();
    o.filter.status = b.status->currentText();
    reportscreens::readCodeLists(lists, o.filter);
    return o;
}

} // namespace payrollscreens
