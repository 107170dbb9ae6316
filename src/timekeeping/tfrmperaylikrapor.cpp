/*
 * Calculates the monthly report for a date range and a choice of personnel, then prints it in the
 * layout of kind_. runReport() works in two commands: the first runs the calculation, the second
 * reads the rows from the source that suits the kind. Bad input, a refused range or a failure in
 * either command returns early and keeps the screen open.
 */
#include "tfrmperaylikrapor.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "timekeeping/reportscreenkit.h"
#include "timekeeping/tfrmperaylikrapor_layouts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>

// Returns a reference to one function shared by all instances, so an assignment affects every
// screen opened afterwards. It must be set before construction, where it is called; an empty
// function turns the translation off.
std::function<void(QWidget*)>& Tfrmperaylikrapor::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

Tfrmperaylikrapor::Tfrmperaylikrapor(QWidget* parent)
    : ReportScreen(parent, QStringLiteral("Tfrmperaylikrapor"), QStringLiteral("Personel Sorgula"))
{
    const QDate today = QDate::currentDate();
    auto* dates = new QHBoxLayout;
    first_ = reportscreens::dateField(QDate(today.year(), today.month(), 1));
    // daysInMonth() gives the real last day, so in February of a leap year the range is 1 to 29.
    last_ = reportscreens::dateField(QDate(today.year(), today.month(), today.daysInMonth()));
    for (recordkit::DateField* d : {first_, last_}) dates->addWidget(d);
    form_->addRow(QStringLiteral("Tarih"), dates);

    addCommonRows();

    finishLayout();

    if (translateHook()) translateHook()(this);
}

void Tfrmperaylikrapor::runReport()
{
    if (!reportscreens::enrolEditsValid(this, enrolFrom_, enrolTo_)) return;
    if (!acceptTyped({first_, last_})) return;
    bool ok = true;
    const auto from = reportscreens::enrolNumber(enrolFrom_, &ok);
    const auto to = reportscreens::enrolNumber(enrolTo_, &ok);
    const QDate first = first_->value(), last = last_->value();
    // Tested before the run starts, so a refused range calculates nothing. An empty text means the
    // range is accepted.
    if (const QString refused = reportrun::monthlyRangeError(first, last); !refused.isEmpty()) {
        msg::warning(this, refused);
        return;
    }
    reportrun::MonthlyRunOptions o;
    o.first = first;
    o.last = last;
    o.filter.enrolFrom = from;
    o.filter.enrolTo = to;
    reportscreens::readCodeLists(lists_, o.filter);
    o.entryWindow = {w1_->time(), w2_->time()};
    bool ran = runCommand(this, [&] {
        lastRun_ = reportrun::runMonthlyReport(o, reportscreens::progressOn(progress_));
    });
    if (!ran) return;
    // Skipped entries only cause a warning; the report is still printed from the rest.
    if (!lastRun_.skipped.empty()) msg::warning(this, lastRun_.skippedText());

    // Kinds 10 and 12 are always in date order.
    if (kind_ == 10 || kind_ == 12) order_->setCurrentIndex(2);
    std::vector<QSqlRecord> rows;
    ran = runCommand(this, [&] {
        if (monthlylayouts::usesChart(kind_)) {
            // Takes the whole table: the status and sort boxes have no effect on chart kinds.
            rows = recordkit::fetchAll(QStringLiteral("SELECT * FROM AYLIKCIZELGE ORDER BY PERPARMAKIZINO, PERSIRA"));
        } else if (monthlylayouts::usesMovements(kind_)) {
            reportrun::DailySelection s;
            reportscreens::copyPersonFilter(o.filter, s);
            // The daily query is given the whole range through day and lastDay, with the same
            // person filter as the run.
            s.day = first;
            s.lastDay = last;
            const auto [sql, params] = reportrun::dailyMovementQuery(s);
            rows = recordkit::fetchAll(sql, params);
        } else {
            reportrun::MonthlySelection s;
            s.kind = kind_;
            reportscreens::copyPersonFilter(o.filter, s);
            s.status = status_->currentText().trimmed();
            // Passes the index of the sort box as it stands, so the index 2 set above for kinds 10
            // and 12 takes effect here.
            s.order = order_->currentIndex();
            const auto [sql, params] = reportrun::monthlyReportQuery(s);
            rows = recordkit::fetchAll(sql, params);
        }
    });
    if (!ran) return;
    report::ReportDocument doc = monthlylayouts::build(kind_, rows, first, last, QString());
    report::applyCompany(doc);
    if (preview) preview(this, doc);
    accept();
}
