#pragma once
// The thirteen printable lists of personnel cards (list kinds 3 to 15): one table of list
// definitions (title, grouping, columns), the card selection of the list filter screen, and
// the document of a kind over the selected cards.
#include "reports/reportdocument.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>
#include <vector>

namespace personnellists {

// One printed column: heading and the card column(s) it shows (two are joined with a blank,
// "ADI SOYADI"); no source: the running row number.
struct ListColumn {
    const char* heading;
    const char* source;
    const char* source2;
    double width;
    report::ValueKind kind;
    bool wrap = false;          // a longer value goes on on further lines (addresses)
};

struct ListDefinition {
    int kind;
    const char* title;
    const char* groupColumn;    // null: not grouped
    const char* groupHeading;   // "Kurum Adı : "
    std::vector<ListColumn> columns;
};

// The definition of a kind (3 … 15), or null for a kind that has no list.
const ListDefinition* listDefinition(int kind);

// The sort choices of the screen, in their order (the ninth, empty, leaves the rows unordered).
const QStringList& sortChoices();

// The filter of the screen. A range restricts only when both ends are given; a code list or the
// status only when chosen.
struct ListFilter {
    QString enrolFrom, enrolTo;                 // card numbers as typed
    QString firstNameFrom, firstNameTo, lastNameFrom, lastNameTo;
    QString kurum, departman, bolum, grubu, servisi;
    QDate startFrom, startTo;                   // BASTAR
    QDate leaveFrom, leaveTo;                   // BITTAR
    QString status;                             // "NORMAL", "AYRILDI" or empty
    int sort = 0;                               // index into sortChoices()
};

// The SELECT of the cards of a kind; nullopt when a card number does not read as a whole
// number. Grouped kinds are ordered by their group column and card number whatever the sort.
std::optional<std::pair<QString, QVariantList>> listQuery(int kind, const ListFilter& f);

// The list of a kind over the selected cards: title, "Tarih : " and the printing date, the
// group headings, the rows and "<N> Adet İşlem".
report::ReportDocument listDocument(int kind, const std::vector<QSqlRecord>& cards);

} // namespace personnellists
