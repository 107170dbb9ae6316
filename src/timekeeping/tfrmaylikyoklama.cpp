/*
 * Prints monthly attendance counts or overtime lists from one screen. The constructor clears
 * AYLIKYOKLAMA and commits; runReport() then reads dm->RollCallMode to choose the run, the table
 * and the layout, passing all three to runAndPreview(). Overtime rows go to AYLIKMESAI, which
 * opening the screen does not clear.
 */
#include "tfrmaylikyoklama.h"

#include "data/tdm.h"
#include "timekeeping/payrolllayouts.h"
#include "timekeeping/timekeepingscreens.h"

Tfrmaylikyoklama::Tfrmaylikyoklama(QWidget* parent)
    : MonthScreen(parent, QStringLiteral("Tfrmaylikyoklama"), QStringLiteral("Aylik Yoklama Listesi"),
                  QStringLiteral("Sorgu Ekrani"), QStringLiteral("Baslangiç Tarihi"), QStringLiteral("Bitis Tarihi"))
{
    finishLayout();
    runCommand(this, [] {
        dm->exec(QStringLiteral("DELETE FROM AYLIKYOKLAMA"));
        dm->commit();
    });
    timekeeping::applyLanguage(this);
}

void Tfrmaylikyoklama::runReport()
{
    const QString mode = dm->RollCallMode;
    // Starts false, so the screen closes only when runAndPreview() reports success.
    bool shown = false;
    if (mode == QLatin1String("1")) {
        shown = runAndPreview([&] { return payrollrun::runAttendanceCounts(options(), reportscreens::progressOn(progress_)); },
                              QStringLiteral("AYLIKYOKLAMA"), QStringLiteral("SIRA"), payrolllayouts::attendanceCounts);
    } else if (mode == QLatin1String("2")) {
        const int list = dm->ListKind;
        shown = runAndPreview([&] { return payrollrun::runOvertimePay(options(), reportscreens::progressOn(progress_)); },
                              QStringLiteral("AYLIKMESAI"), QStringLiteral("SIRA"),
                              [&](const payrolllayouts::Rows& rows, const QString& range) {
                                  // A list kind other than 1 or 2 shows nothing; the rows are still written.
                                  if (list != 1 && list != 2) return report::ReportDocument();
                                  // The last argument selects between the two overtime layouts
                                  // over the same rows: ListKind 1 passes false, ListKind 2 passes
                                  // true.
                                  return payrolllayouts::overtimeTotals(rows, range, list == 2);
                              });
    } else {
        return;
    }
    if (shown) accept();
}
