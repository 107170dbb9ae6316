#pragma once
// The print layouts of a cheque and of a promissory note behind a payment.
#include "reports/reportdocument.h"

namespace accounts {

// The cheque ("Çek İşlemi") or note ("Senet İşlemi") of the card behind payment `link`.
report::ReportDocument chequeDocument(qint64 cardId, qint64 link);
report::ReportDocument noteDocument(qint64 cardId, qint64 link);

// The 29 banks the cheque dialog offers (free text is allowed too).
const QStringList& chequeBankNames();

} // namespace accounts
