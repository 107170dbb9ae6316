/*
 * Runs the monthly timesheet for the two dates of the screen. The constructor empties the tables
 * of earlier runs, and runReport() picks the run and the layout by dm->ListKind, with the rows
 * then previewed in SIRA order.
 */
#include "tfrmaylikpuantaj.h"

#include "data/tdm.h"
#include "timekeeping/payrolllayouts.h"

Tfrmaylikpuantaj::Tfrmaylikpuantaj(QWidget* parent)
    : MonthScreen(parent, QStringLiteral("Tfrmaylikpuantaj"), QStringLiteral("Aylık Puantaj Raporu"),
                  QStringLiteral("Sorgu Ekranı"), QStringLiteral("Başlangıç Tarihi"), QStringLiteral("Bitiş Tarihi"))
{
    finishLayout();
    runCommand(this, [] {
        dm->exec(QStringLiteral("DELETE FROM AYLIKYOKLAMA"));
        dm->commit();
        dm->exec(QStringLiteral("DELETE FROM PERSONELMAASDURUM"));
    });
}

void Tfrmaylikpuantaj::runReport()
{
    const int kind = dm->ListKind;
    // Starts true so that a kind with no run still reaches accept(); a run that returns false
    // leaves the screen open.
    bool shown = true;
    if (kind == 1)
        shown = runAndPreview([&] { return payrollrun::runTimesheetSummary(options(), reportscreens::progressOn(progress_)); },
                              QStringLiteral("PERSONELMAASDURUM"), QStringLiteral("SIRA"), payrolllayouts::timesheetSummary);
    else if (kind == 2)
        shown = runAndPreview([&] { return payrollrun::runTimesheetDetail(options(), reportscreens::progressOn(progress_)); },
                              QStringLiteral("PUANTAJDETAY"), QStringLiteral("SIRA"), payrolllayouts::timesheetDetail);
    if (shown) accept();
}
