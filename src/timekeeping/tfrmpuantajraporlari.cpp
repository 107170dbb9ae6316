/*
 * Turns the filter boxes and the enrol range into options, has the chosen salary statement
 * computed into PUANTAJHESAPLA, and reads that table back as the rows of the printed list. The
 * table is the hand-over between the run and the print-out, and a failed check or command stops
 * before the preview.
 */
#include "tfrmpuantajraporlari.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "timekeeping/payrolllayouts.h"
#include "timekeeping/timekeepingscreens.h"


Tfrmpuantajraporlari::Tfrmpuantajraporlari(QWidget* parent)
    : ReportScreen(parent, QStringLiteral("Tfrmpuantajraporlari"), QStringLiteral("Puantaj Raporlari"))
{
    boxes_ = payrollscreens::addStatementBoxes(form_, lists_, QStringLiteral("Islem Tarihi"));
    finishLayout(QStringLiteral("Kapat"));
    runCommand(this, [] { dm->exec(QStringLiteral("DELETE FROM PUANTAJHESAPLA")); });
    timekeeping::applyLanguage(this);
}

void Tfrmpuantajraporlari::runReport()
{
    if (!reportscreens::enrolEditsValid(this, enrolFrom_, enrolTo_)) return;
    if (!recordkit::acceptTypedFields(this, {boxes_.first, boxes_.last})) return;
    const payrollrun::StatementOptions o = payrollscreens::statementOptions(boxes_, enrolFrom_, enrolTo_, lists_);
    if (const QString refused = payrollrun::statementOptionsError(o); !refused.isEmpty()) {
        msg::warning(this, refused);
        return;
    }
    // Read once from the shared data module, so the run, the sort order and the layout below work
    // on the same kind.
    const int kind = dm->StatementKind;
    std::vector<QSqlRecord> rows;
    const bool ran = runCommand(this, [&] {
        lastRun_ = payrollrun::runStatement(kind, o, reportscreens::progressOn(progress_));
        // Kind 3 is printed by group, so GRUBU leads the sort to keep a group's rows together;
        // otherwise the rows follow card and day.
        const QString order = kind == 3 ? QStringLiteral("GRUBU, KARTNO, SIRA") : QStringLiteral("KARTNO, TARIH, SIRA");
        rows = recordkit::fetchAll(QStringLiteral("SELECT * FROM PUANTAJHESAPLA ORDER BY ") + order);
    });
    if (!ran) return;
    if (kind >= 1 && kind <= 3) {
        report::ReportDocument doc = payrolllayouts::statement(kind, rows, payrollscreens::rangeText(o.first, o.last));
        report::applyCompany(doc);
        if (preview) preview(this, doc);
    }
    accept();
}
