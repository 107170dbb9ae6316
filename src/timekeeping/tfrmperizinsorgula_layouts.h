#pragma once
// The lists of the daily roll call ("DIŞARIDA OLANLARIN LİSTESİ" … "PERSONEL GÜNLÜK GİRİŞ
// ÇIKIŞ LİSTESİ"): each filled from the rows its query selected (PERSONELDURUM rows, or the
// day's ISLEM movements for the movement list).
#include "reports/reportdocument.h"
#include "timekeeping/rollcall.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>
#include <QStringList>

#include <vector>

namespace rollcalllayouts {

// What a list prints besides its rows.
struct ListContext {
    QDate day;                        // the roll-call date (the detail list's second title line)
    QString correction;               // the settings row's INDIRIM (the late list's "Tolerans")
    QString overtimeTolerance;        // the settings row's OPSIYONGUN (the overtime list's)
    QHash<QString, int> statusCounts; // rows of the run by DURUM (the roll-call list's counts)
};

QStringList titleLines(rollcall::List list);

report::ReportDocument build(rollcall::List list, const std::vector<QSqlRecord>& rows, const ListContext& context);

} // namespace rollcalllayouts
