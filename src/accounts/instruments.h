#pragma once
// The record behind a payment: the bank movement ("Banka"), the cheque ("Çek") or the
// promissory note ("Senet"). The payment screen writes the hand-over fields first.

#include <QString>

class QWidget;

namespace accounts {

// Opens the dialog of the payment kind; true only when the record was saved with "Kaydet"
// (PayAmount then holds the dialog's amount).
bool openInstrumentDialog(const QString& kind, QWidget* parent);

} // namespace accounts
