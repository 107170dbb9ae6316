#include "accounts/instruments.h"

namespace accounts {

bool openInstrumentDialog(const QString&, QWidget*)
{
    return false;
}

} // namespace accounts
