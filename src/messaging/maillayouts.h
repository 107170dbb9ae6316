#pragma once
// The two lists the attendance e-mail carries as page pictures: the day's list over the daily
// report rows ("PERSONEL DETAY LİSTESİ") and the list of persons absent all day over the roll
// call's rows ("TAM GÜN GELMEYENLERİN LİSTESİ").
#include "reports/reportdocument.h"

#include <QDate>
#include <QSqlRecord>

#include <vector>

namespace maillayouts {

// PERSONELRAPORLARI rows ordered by enrol number.
report::ReportDocument dailyList(const std::vector<QSqlRecord>& rows, const QDate& day);
// PERSONELDURUM rows with DURUM "Tam Gün Gelmedi".
report::ReportDocument absentList(const std::vector<QSqlRecord>& rows);

} // namespace maillayouts
