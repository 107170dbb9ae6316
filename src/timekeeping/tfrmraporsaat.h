#pragma once
// "Personel Saatlik Çalışma Raporu": the hourly-wage report screen, with the daily report's
// filters. "Rapor Al" fills SAATRAPORLARI for the day, previews "GÜNLÜK SAATLİK PERSONEL MAAŞ
// LİSTESİ" and closes the screen. Polling goes on while it is open.
#include "reports/reportdocument.h"
#include "timekeeping/reportscreenkit.h"

#include <QDate>
#include <QSqlRecord>

#include <vector>

class QComboBox;

namespace hourly {
// The printed list over the selected SAATRAPORLARI rows.
report::ReportDocument hourlyDocument(const std::vector<QSqlRecord>& rows, const QDate& day);
} // namespace hourly

class Tfrmraporsaat : public reportscreens::ReportScreen {
    Q_OBJECT
public:
    explicit Tfrmraporsaat(QWidget* parent = nullptr);

    recordkit::DateField* dayEdit() const { return day_; }
    QComboBox* terminalBox() const { return terminal_; }

public slots:
    void runReport() override;   // "Rapor Al"

private:
    recordkit::DateField* day_;
    QComboBox* terminal_;
};
