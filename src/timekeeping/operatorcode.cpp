/*
 * Lets an action proceed only after a typed code check; a box that returns no text counts as
 * refusal.
 */
#include "operatorcode.h"

#include "data/config.h"
#include "data/messages.h"

namespace timekeeping {

bool askLoadCode(QWidget* parent, const QString& prompt)
{
    const auto code = msg::askText(parent, QStringLiteral("Programa Giriş"), prompt, true);
    return code && Config::instance().checkOperatorCode(*code);
}

} // namespace timekeeping
