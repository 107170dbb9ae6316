/*
 * Runs the daily report screen from input to preview. runReport() checks the typed values, takes
 * one selection, lets runDailyReport() prepare the day, and then queries the rows and builds the
 * document. These steps depend on their order, because the query follows the run it reports on. A
 * failed or refused step returns early and leaves the screen open.
 */
#include "tfrmperharrapor.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "timekeeping/tfrmperharrapor_layouts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSqlQuery>

// Returns a reference to one shared function object, so assigning to it affects screens
// constructed later. An empty function turns the translation off.
std::function<void(QWidget*)>& Tfrmperharrapor::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

Tfrmperharrapor::Tfrmperharrapor(QWidget* parent)
    : ReportScreen(parent, QStringLiteral("Tfrmperharrapor"), QStringLiteral("Personel Hareket Raporlari"))
{
    day_ = reportscreens::dateField(QDate::currentDate());
    form_->addRow(QStringLiteral("Tarih"), day_);

    addCommonRows();
    terminal_ = reportscreens::addTerminalRow(form_);

    finishLayout();

    // Last, so that the widgets created above already exist when the hook walks the screen.
    if (translateHook()) translateHook()(this);
}

reportrun::DailySelection Tfrmperharrapor::selection() const
{
    reportrun::DailySelection s;
    bool ok = true;
    s.kind = kind_;
    // ok is not looked at here; runReport() has refused invalid enrol edits before it calls this.
    s.enrolFrom = reportscreens::enrolNumber(enrolFrom_, &ok);
    s.enrolTo = reportscreens::enrolNumber(enrolTo_, &ok);
    s.day = day_->value();
    reportscreens::readCodeLists(lists_, s);
    s.terminal = terminal_->currentText();
    s.status = status_->currentText().trimmed();
    s.order = order_->currentIndex();
    return s;
}

void Tfrmperharrapor::runReport()
{
    if (!reportscreens::enrolEditsValid(this, enrolFrom_, enrolTo_)) return;
    if (!acceptTyped({day_})) return;
    // Read once, so that the run and the query work with the same values.
    const reportrun::DailySelection s = selection();
    bool ran = runCommand(this, [&] {
        reportrun::DailyRunOptions o;
        o.day = s.day;
        reportscreens::copyPersonFilter(s, o.filter);
        o.windows.entry = {w1_->time(), w2_->time()};
        o.windows.exitFrom = w1_->time();
        o.windows.terminal = s.terminal;
        lastRun_ = reportrun::runDailyReport(o, reportscreens::progressOn(progress_));
    });
    if (!ran) return;
    if (!lastRun_.refused.isEmpty()) {
        msg::warning(this, lastRun_.refused);
        return;
    }
    if (!lastRun_.skipped.empty()) msg::warning(this, lastRun_.skippedText());

    std::vector<QSqlRecord> rows;
    ran = runCommand(this, [&] {
        const auto [sql, params] = dailylayouts::usesMovements(kind_) ? reportrun::dailyMovementQuery(s)
                                                                      : reportrun::dailyReportQuery(s);
        rows = recordkit::fetchAll(sql, params);
    });
    if (!ran) return;
    report::ReportDocument doc = dailylayouts::build(kind_, rows, s.day, QString());
    report::applyCompany(doc);
    if (preview) preview(this, doc);
    accept();
}
