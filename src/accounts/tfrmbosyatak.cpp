/*
 * Configures the generic vacancy list for beds, with price columns beside the room and bed names;
 * accounts::vacantBeds supplies the rows for a search text and accounts::vacantBedsDocument the
 * print.
 */
#include "accounts/tfrmbosyatak.h"

#include "accounts/vacancy.h"

// The names in moneyColumns must repeat field names from columns exactly, as they are matched by
// text; BIRIMI stays out of that list although it stands beside the amounts.
Tfrmbosyatak::Tfrmbosyatak(QWidget* parent)
    : VacancyList({.title = QStringLiteral("Boş Yataklar"),
                   .width = 720,
                   .searchLabel = QStringLiteral("Boş Yataklar"),
                   .columns = {{QStringLiteral("Oda Adı"), QStringLiteral("ODAADI")},
                               {QStringLiteral("Yatak Adı"), QStringLiteral("YATAKADI")},
                               {QStringLiteral("Fiyatı"), QStringLiteral("FIYATI")},
                               {QStringLiteral("Kdv"), QStringLiteral("KDV")},
                               {QStringLiteral("İskonto"), QStringLiteral("ISKONTO")},
                               {QStringLiteral("Tutar"), QStringLiteral("TUTAR")},
                               {QStringLiteral("Birimi"), QStringLiteral("BIRIMI")}},
                   .moneyColumns = {QStringLiteral("FIYATI"), QStringLiteral("KDV"), QStringLiteral("ISKONTO"),
                                    QStringLiteral("TUTAR")},
                   .printCaption = QStringLiteral("Boş Yataklar Listesi"),
                   .fetch = [](const QString& search) { return accounts::vacantBeds(search); },
                   .document = accounts::vacantBedsDocument},
                  parent)
{
}
