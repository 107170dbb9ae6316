#pragma once
// "BORÇ LİSTESİ": a student's block and every debt of the student ("Borç Tablosu"), with the
// sum of the amounts. Debts without a payment type are listed too (empty "Ödeme Adı").

#include "reports/reportdocument.h"

namespace accounts {

report::ReportDocument debtListDocument(qint64 cardId);

} // namespace accounts
