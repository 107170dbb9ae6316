#pragma once
// Leave types (TATIL) and leave records (IZIN): the default types, the leave-list query with
// its filters and orders, and the two leave-list layouts.
#include "reports/reportdocument.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QTime>
#include <QVariantList>

#include <utility>
#include <vector>

namespace leave {

// One default leave type.
struct LeaveType {
    int sira;
    QString name;         // TATILADI
    QString kind;         // TATILTIPI: "Ücretli" / "Ücretsiz"
    QString daily;        // GUNLUK: "True" / "False"
    QTime entitled;       // HAKSURE
    QString wage;         // UCRET
    QString payrollItem;  // BORDROALANI
    QString counting;     // HESAPTIPI
};
// The six default leave types, in SIRA order.
const std::vector<LeaveType>& defaultLeaveTypes();

// Inserts the default leave types into an empty TATIL (no commit) and returns how many rows
// were added: 6, or 0 when TATIL already has rows.
int loadDefaultLeaveTypes();

// The filters of the leave lists.
struct ListFilter {
    QString numberFrom, numberTo;   // "Personel No": from and to (both needed for the range)
    QDate date;                     // "Tarih": leaves with BASTAR <= date <= BITTAR
    QString type;                   // "Izin Tipi"
    int sort = 0;                   // 0: personnel number, 1: entry date, -1: none
    bool byType = false;            // "Izin Tipine Göre Izin Listesi": IZIN first, grouped
};

// The SELECT of a leave list. The personnel-number range compares numbers as numbers when
// both ends are whole numbers (a range from 2 to 10 lists 2 … 10), as text otherwise.
std::pair<QString, QVariantList> listQuery(const ListFilter& f);

// The document of a list ("Izin Listesi", or grouped by type for "Izin Tipine Göre Izin
// Listesi") from the rows of listQuery.
report::ReportDocument listDocument(const std::vector<QSqlRecord>& rows, bool byType, const QString& companyTitle);

} // namespace leave
