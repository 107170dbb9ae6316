#pragma once
// Rooms and beds no student occupies. A student's room and bed are the card's ODA and YATAK
// (names). A card with a room occupies that room's bed of the name only; a card with a bed
// and no room occupies every bed of the name; an empty ODA or YATAK occupies nothing.

#include "reports/reportdocument.h"

#include <QSqlRecord>
#include <QString>

#include <vector>

namespace accounts {

// Vacant rooms (ODAADI) whose name contains `search` (all when empty), by name.
std::vector<QSqlRecord> vacantRooms(const QString& search = {});
// Vacant beds (ODAADI, YATAKADI, FIYATI, KDV, ISKONTO, TUTAR, BIRIMI) whose bed name contains
// `search`, by room and bed.
std::vector<QSqlRecord> vacantBeds(const QString& search = {});

// "Boş Yataklar Listesi" and "Boş Odalar Listesi" of the rows shown.
report::ReportDocument vacantBedsDocument(const std::vector<QSqlRecord>& beds);
report::ReportDocument vacantRoomsDocument(const std::vector<QSqlRecord>& rooms);

} // namespace accounts
