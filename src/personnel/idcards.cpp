#include "idcards.h"

#include "data/messages.h"

namespace idcards {

void print(QWidget* parent, bool, const QString&) { msg::info(parent, QStringLiteral("Kimlik kartı baskısı hazır değil.")); }

void design(QWidget* parent, bool, const QString&) { msg::info(parent, QStringLiteral("Kimlik kartı dizaynı hazır değil.")); }

} // namespace idcards
