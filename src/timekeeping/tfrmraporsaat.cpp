/*
 * Computes one day's hourly wages and prints them as a landscape list. runReport works in two
 * passes: a run over the day, the code lists, the time window and the terminal stores its results,
 * then a narrower selection that adds the enrol number reads rows back for hourlyDocument to lay
 * out. Both passes take the day, lists and terminal from the same fields, so the print-out belongs
 * to what was just computed.
 */
#include "tfrmraporsaat.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "timekeeping/hourlyreport.h"
#include "timekeeping/tfrmperharrapor_layouts.h"

#include <QComboBox>
#include <QFormLayout>

using namespace report;
using dailylayouts::makeColumn;
using dailylayouts::recordValue;

namespace hourly {

// Columns are addressed by position, counted from 0: the bands, the total and the cells of addRow
// rely on the order in which the columns are appended. Inserting a column means shifting the
// numbers behind it and adding a cell at the same place in the row.
ReportDocument hourlyDocument(const std::vector<QSqlRecord>& rows, const QDate& day)
{
    ReportLayout l;
    l.landscape = true;
    l.fontSize = 7;
    l.margin = 8;
    l.titleLines = {QStringLiteral("GÜNLÜK SAATLİK PERSONEL MAAŞ LİSTESİ")};
    // The field holds a key, not the date itself; the day is stored under the same key, TARIH,
    // once the document exists.
    l.headerFields << HeaderField{QStringLiteral("Tarih : "), HeaderField::Value, QStringLiteral("TARIH"), 0, Align::Left};
    l.footerFields << HeaderField{QStringLiteral("Sayfa :"), HeaderField::Page, {}, 0, Align::Right};
    l.columns << makeColumn(QStringLiteral("Sıra"), 9, ValueKind::RowNumber, {}, Align::Right)
              << makeColumn(QStringLiteral("Kart No"), 14, ValueKind::Integer, {}, Align::Right)
              << makeColumn(QStringLiteral("Adı Soyadı"), 42)
              << makeColumn(QStringLiteral("İşlem Tarihi"), 19, ValueKind::Date, {}, Align::Center)
              << makeColumn(QStringLiteral("Giriş Saati"), 17, ValueKind::Time, {}, Align::Center)
              << makeColumn(QStringLiteral("Çıkış Saati"), 17, ValueKind::Time, {}, Align::Center)
              << makeColumn(QStringLiteral("Kurumu"), 30)
              << makeColumn(QStringLiteral("Departmanı"), 32)
              << makeColumn(QStringLiteral("Saat"), 22, ValueKind::Text, {}, Align::Center)
              << makeColumn(QStringLiteral("İçeride"), 26, ValueKind::Text, QStringLiteral("Bulunduğu Saat"), Align::Center)
              << makeColumn(QStringLiteral("Saatlik"), 20, ValueKind::Money, QStringLiteral("Ücreti"), Align::Right)
              << makeColumn(QStringLiteral("Toplam Ücret"), 24, ValueKind::Money, {}, Align::Right);
    // The numbers are the first and last column of a band, both included: 0 to 7 covers Sıra to
    // Departmanı, 8 and 9 the hours, 10 and 11 the wages.
    l.bands << Band{QStringLiteral("PERSONEL GENEL BİLGİLERİ"), 0, 7, 0}
            << Band{QStringLiteral("ÇALIŞTIĞI SAAT"), 8, 9, 0} << Band{QStringLiteral("MAAŞ ÜCRETİ"), 10, 11, 0};
    // Column 11 is Toplam Ücret, the last one; the hourly rate in column 10 is not summed.
    l.summary.totals = {Total{Total::Sum, 11}};
    ReportDocument doc(l);
    doc.headerValues[QStringLiteral("TARIH")] = day.toString(QStringLiteral("dd.MM.yyyy"));
    // The empty first cell belongs to the row number column, which takes no value from the record.
    for (const QSqlRecord& r : rows)
        doc.addRow({{}, recordValue(r, "PERPARMAKIZINO"), recordValue(r, "PERADSOYAD"), recordValue(r, "TARIH"),
                    recordValue(r, "GIRISSAAT"), recordValue(r, "CIKISSAAT"), recordValue(r, "KURUM"),
                    recordValue(r, "DEPARTMAN"), recordValue(r, "FARKSAAT"), recordValue(r, "CSAAT"),
                    recordValue(r, "SAATUCRETI"), recordValue(r, "TOPLAM")});
    // Counts the printed rows, so an empty selection gives 0.
    doc.summaryLines << QStringLiteral("Personel Sayısı : %1").arg(rows.size());
    return doc;
}

} // namespace hourly

Tfrmraporsaat::Tfrmraporsaat(QWidget* parent)
    : ReportScreen(parent, QStringLiteral("Tfrmraporsaat"), QStringLiteral("Personel Saatlik Çalışma Raporu"))
{
    day_ = reportscreens::dateField(QDate::currentDate());
    form_->addRow(QStringLiteral("Tarih"), day_);
    addCommonRows();
    terminal_ = reportscreens::addTerminalRow(form_);
    finishLayout();
    translateOnShow(this);
}

// A failed check or command ends the run early with the screen still open; accept() is reached
// once the document has been built.
void Tfrmraporsaat::runReport()
{
    if (!reportscreens::enrolEditsValid(this, enrolFrom_, enrolTo_)) return;
    if (!acceptTyped({day_})) return;
    bool ok = true;
    hourly::HourlyRunOptions o;
    o.day = day_->value();
    // Every hourly-paid person of the code lists is computed; the card number only narrows
    // what is printed.
    reportscreens::readCodeLists(lists_, o.filter);
    o.windowFrom = w1_->time();
    o.windowTo = w2_->time();
    o.terminal = terminal_->currentText();
    bool ran = runCommand(this, [&] { lastRun_ = hourly::runHourlyReport(o, reportscreens::progressOn(progress_)); });
    if (!ran) return;
    // A refused run ends here with its message, while skipped entries are reported below and the
    // list is still printed.
    if (!lastRun_.refused.isEmpty()) {
        msg::warning(this, lastRun_.refused);
        return;
    }
    if (!lastRun_.skipped.empty()) msg::warning(this, lastRun_.skippedText());

    // The rows printed: the first enrol number only (the second edit takes no part here).
    hourly::HourlySelection s;
    s.enrol = reportscreens::enrolNumber(enrolFrom_, &ok);
    s.day = o.day;
    reportscreens::readCodeLists(lists_, s);
    s.terminal = o.terminal;
    std::vector<QSqlRecord> rows;
    ran = runCommand(this, [&] {
        const auto [sql, params] = hourly::hourlyReportQuery(s);
        rows = recordkit::fetchAll(sql, params);
    });
    if (!ran) return;
    ReportDocument doc = hourly::hourlyDocument(rows, o.day);
    applyCompany(doc);
    if (preview) preview(this, doc);
    accept();
}
