#include "tfrmpuantajhesapla.h"

#include "data/messages.h"
#include "data/tdm.h"

#include <QTabWidget>

Tfrmpuantajhesapla::Tfrmpuantajhesapla(QWidget* parent)
    : ReportScreen(parent, QStringLiteral("Tfrmpuantajhesapla"), QStringLiteral("Puantaj Hesapla"))
{
    tabs_->setTabText(0, QStringLiteral("Sorgu Ekranı"));
    boxes_ = payrollscreens::addStatementBoxes(form_, lists_, QStringLiteral("Puantaj Tarihi"));
    finishLayout(QStringLiteral("Kapat"), QStringLiteral("Puantaj Hesapla"));
}

void Tfrmpuantajhesapla::runReport()
{
    if (runCommand(this, [&] { written_ = payrollrun::seedStatementTable(reportscreens::progressOn(progress_)); }))
        msg::info(this, QStringLiteral("Puantaj Hesaplama İşlemi Yapılmıştır"));
}
