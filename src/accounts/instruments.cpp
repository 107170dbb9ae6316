/*
 * Runs the modal dialog that belongs to a payment kind and tells whether it was accepted; a kind
 * that matches none of the three names exactly, case included, opens nothing and gives false.
 */
#include "accounts/instruments.h"

#include "accounts/tfrmbankaislemi.h"
#include "accounts/tfrmcekislemi.h"
#include "accounts/tfrmsenetislemi.h"

namespace accounts {

bool openInstrumentDialog(const QString& kind, QWidget* parent)
{
    if (kind == QLatin1String("Banka")) {
        Tfrmbankaislemi d(parent);
        return d.exec() == QDialog::Accepted;
    }
    if (kind == QStringLiteral("Çek")) {
        Tfrmcekislemi d(parent);
        return d.exec() == QDialog::Accepted;
    }
    if (kind == QLatin1String("Senet")) {
        Tfrmsenetislemi d(parent);
        return d.exec() == QDialog::Accepted;
    }
    return false;
}

} // namespace accounts
