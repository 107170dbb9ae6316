#include "tfrmhareketrapor.h"

#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "reports/tfrpreviewform.h"
#include "timekeeping/movementquery.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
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
    for (QDateEdit*& d : dates_) {
        d = new QDateEdit(QDate::currentDate());
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        dates->addWidget(d);
    }
    form->addRow(QStringLiteral("Tarih"), dates);
    auto* times = new QHBoxLayout;
    times_[0] = new QTimeEdit(QTime(0, 0));
    times_[1] = new QTimeEdit(QTime(23, 59, 59));
    for (QTimeEdit* t : times_) {
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        times->addWidget(t);
    }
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
    std::vector<QSqlRecord> rows;
    const bool ran = runCommand(this, [&] {
        const auto [sql, params] = movementquery::personMovementQuery(dates_[0]->date(), dates_[1]->date(), times_[0]->time(),
                                                                      times_[1]->time(), dm->CurrentCardId);
        rows = recordkit::fetchAll(sql, params);
    });
    if (!ran) return;
    report::ReportDocument doc = movementquery::personMovementReport(rows);
    report::applyCompany(doc);
    if (preview) preview(this, doc);
    accept();
}
