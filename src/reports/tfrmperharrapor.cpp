/*
 * Collects a day, a card number range, a time window and filters, and turns them into a daily
 * movement report. The form is assembled by shared reportscreens helpers, and selection() gathers
 * its fields into one value that feeds both the daily run and the query after it. runReport
 * validates, runs, queries, builds and previews in that order, and closes the dialog only when it
 * reaches the end.
 */
#include "tfrmperharrapor.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "personnel/recordkit.h"
#include "personnel/tfrmkartarama.h"
#include "reports/reportcompany.h"
#include "reports/tfrmperharrapor_layouts.h"
#include "reports/tfrpreviewform.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

std::function<void(QWidget*)>& Tfrmperharrapor::translateHook()
{
    // One hook for all instances of this class, separate from the hooks of other screens; it must
    // be set before a dialog is constructed.
    static std::function<void(QWidget*)> hook;
    return hook;
}

Tfrmperharrapor::Tfrmperharrapor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmperharrapor"));
    setWindowTitle(QStringLiteral("Personel Hareket Raporlari"));
    kind_ = dm ? dm->ReportKind : 1;
    cardSearch = [] { return ShowCardSearch(); };
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    auto* tabs = new QTabWidget(this);
    // Each helper appends its rows to this form, so the order of the calls below is the order of
    // the rows on the screen.
    QFormLayout* form = reportscreens::addQueryPage(tabs);

    const reportscreens::CardRow cards = reportscreens::addCardRow(form);
    enrolFrom_ = cards.from;
    enrolTo_ = cards.to;
    connect(cards.searchFrom, &QPushButton::clicked, this, &Tfrmperharrapor::searchFirstCard);
    connect(cards.searchTo, &QPushButton::clicked, this, &Tfrmperharrapor::searchSecondCard);

    day_ = new QDateEdit(QDate::currentDate());
    day_->setCalendarPopup(true);
    day_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    form->addRow(QStringLiteral("Tarih"), day_);

    reportscreens::addWindowRow(form, &w1_, &w2_);
    status_ = reportscreens::addStatusRow(form);
    order_ = reportscreens::addOrderRow(form);
    reportscreens::addCodeListRows(form, lists_);
    terminal_ = new QComboBox;
    // The blank first entry is the initial choice, so no terminal name is selected until the user
    // picks one.
    terminal_->addItem(QString());
    {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT CIHAZADI FROM BAGLANTI ORDER BY SIRA"));
        // Blank device names are left out, which keeps the entry above the only empty one.
        while (q.next())
            if (!q.value(0).toString().isEmpty()) terminal_->addItem(q.value(0).toString());
    }
    form->addRow(QStringLiteral("Cihaz Adi"), terminal_);

    QPushButton* run = reportscreens::finishScreen(this, tabs, &progress_);
    connect(run, &QPushButton::clicked, this, &Tfrmperharrapor::runReport);

    // Called after finishScreen so that the hook also reaches the buttons.
    if (translateHook()) translateHook()(this);
}

void Tfrmperharrapor::searchFirstCard() { reportscreens::fillCardNumber(cardSearch, enrolFrom_); }
void Tfrmperharrapor::searchSecondCard() { reportscreens::fillCardNumber(cardSearch, enrolTo_); }

// Expects the card fields to have been checked: ok is passed to the parser but never examined
// here, so runReport calls enrolEditsValid first.
reportrun::DailySelection Tfrmperharrapor::selection() const
{
    reportrun::DailySelection s;
    bool ok = true;
    s.kind = kind_;
    s.enrolFrom = reportscreens::enrolNumber(enrolFrom_, &ok);
    s.enrolTo = reportscreens::enrolNumber(enrolTo_, &ok);
    s.day = day_->date();
    reportscreens::readCodeLists(lists_, s);
    s.terminal = terminal_->currentText();
    s.status = status_->currentText().trimmed();
    s.order = order_->currentIndex();
    return s;
}

void Tfrmperharrapor::runReport()
{
    if (!reportscreens::enrolEditsValid(this, enrolFrom_, enrolTo_)) return;
    // Taken once and kept const, so the run and the later query work with the same day and
    // filters.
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
    // A run can complete and still refuse the day; the reason is shown and the dialog stays open
    // for another choice.
    if (!lastRun_.refused.isEmpty()) {
        msg::warning(this, lastRun_.refused);
        return;
    }
    if (!lastRun_.skipped.empty()) msg::warning(this, lastRun_.skippedText());

    std::vector<QSqlRecord> rows;
    ran = runCommand(this, [&] {
        // Movement kinds and the others differ only in the query builder; both receive the same
        // selection and return the SQL with its parameters.
        const auto [sql, params] = dailylayouts::usesMovements(kind_) ? reportrun::dailyMovementQuery(s)
                                                                      : reportrun::dailyReportQuery(s);
        rows = recordkit::fetchAll(sql, params);
    });
    if (!ran) return;
    report::ReportDocument doc = dailylayouts::build(kind_, rows, s.day, QString());
    report::applyCompany(doc);
    if (preview) preview(this, doc);
    // Reached only after the preview call has returned; it closes the dialog with the accepted
    // result.
    accept();
}
