/*
 * Asks for a date and time range and prints the movements of the card in dm->CurrentCardId. The
 * constructor builds the fields, preset to the whole of today, and runReport() checks them,
 * fetches the rows, builds the document with the company details and hands it to the preview. A
 * refused field or a failed query returns early and leaves the screen open.
 */
#include "tfrmhareketrapor.h"

#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "reports/tfrpreviewform.h"
#include "timekeeping/movementquery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tfrmhareketrapor::Tfrmhareketrapor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmhareketrapor"));
    setWindowTitle(QStringLiteral("Kişi Hareket Raporu"));
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Sorgu Ekranı"));
    auto* form = new QFormLayout(page);
    auto* dates = new QHBoxLayout;
    // The loop variable is a reference to the pointer, so each new field is stored in dates_
    // itself and not in a copy.
    for (recordkit::DateField*& d : dates_) {
        d = new recordkit::DateField;
        d->setValue(QDate::currentDate());
        dates->addWidget(d);
    }
    form->addRow(QStringLiteral("Tarih"), dates);
    auto* times = new QHBoxLayout;
    times_[0] = new recordkit::TimeField;
    times_[1] = new recordkit::TimeField;
    times_[0]->setTime(QTime(0, 0));
    // Includes the seconds, because 23:59 alone would end the default range 59 seconds earlier.
    times_[1]->setTime(QTime(23, 59, 59));
    for (recordkit::TimeField* t : times_) times->addWidget(t);
    form->addRow(QStringLiteral("Saat"), times);

    auto* buttons = new QHBoxLayout;
    auto* run = new QPushButton(QStringLiteral("Rapor Al"));
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"));
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    connect(run, &QPushButton::clicked, this, &Tfrmhareketrapor::runReport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
}

void Tfrmhareketrapor::runReport()
{
    // Must come before the values are read, so the query is not built from text that is no real
    // date or time.
    if (!recordkit::acceptTypedFields(this, {dates_[0], dates_[1], times_[0], times_[1]})) return;
    std::vector<QSqlRecord> rows;
    const bool ran = runCommand(this, [&] {
        const auto [sql, params] = movementquery::personMovementQuery(dates_[0]->value(), dates_[1]->value(), times_[0]->time(),
                                                                      times_[1]->time(), dm->CurrentCardId);
        rows = recordkit::fetchAll(sql, params);
    });
    if (!ran) return;
    report::ReportDocument doc = movementquery::personMovementReport(rows);
    report::applyCompany(doc);
    // An empty preview function skips the display, and the screen still closes with accept().
    if (preview) preview(this, doc);
    accept();
}
