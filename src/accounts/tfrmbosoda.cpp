/*
 * Configures the generic vacancy list for rooms: one column, with the search text passed to
 * accounts::vacantRooms and the print built by accounts::vacantRoomsDocument; the base class does
 * the rest.
 */
#include "accounts/tfrmbosoda.h"

#include "accounts/vacancy.h"

Tfrmbosoda::Tfrmbosoda(QWidget* parent)
    : VacancyList({.title = QStringLiteral("Boş Odalar"),
                   .width = 420,
                   .searchLabel = QStringLiteral("Boş Oda"),
                   .columns = {{QStringLiteral("Oda Adı"), QStringLiteral("ODAADI")}},
                   .moneyColumns = {},
                   .printCaption = QStringLiteral("Boş Odalar Listesi"),
                   .fetch = [](const QString& search) { return accounts::vacantRooms(search); },
                   .document = accounts::vacantRoomsDocument},
                  parent)
{
}
