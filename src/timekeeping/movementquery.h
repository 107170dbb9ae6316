#pragma once
// The movement query and the person movement report: the selection of movements under the
// query screen's filter (as a query the grid pages by key, and as one statement for the
// printed list), and the two printed documents.
#include "forms/keysetquery.h"
#include "reports/reportdocument.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <utility>
#include <vector>

namespace movementquery {

// The filter of "Personel Sorgulama Ekrani". A range restricts only when both ends are given; a
// time range only when neither end is 00:00:00.
struct QueryFilter {
    QString persiraFrom, persiraTo;   // "Personel No" as typed (a card row number)
    QString name, phone;              // "Personel Adi", "Cep Tel"
    QDate dateFrom, dateTo;
    QTime entryFrom, entryTo;         // "Giris Saati"
    QTime exitFrom, exitTo;           // "Çikis Saati"
    QString kind;                     // "Giriş", "Çıkış" or empty
    QString kurum, departman, bolum, grubu;
    int order = 0;                    // index into orderChoices()
    bool patterns = false;            // name and phone as patterns ("%" matches any run)
};

// The five orders of "Siralama Sekli" (the fifth, empty, leaves the order to the key).
const QStringList& orderChoices();
// The key of an order: its columns with SIRAKOD last.
QStringList orderColumns(int order);

// The grid's columns and captions.
const QStringList& gridColumns();
const QStringList& gridCaptions();

// The movements of the filter as a query the grid pages by key; nullopt when a "Personel No"
// box does not hold a whole number.
std::optional<keyset::KeyedQuery> movementQuery(const QueryFilter& f);
// The same selection in one statement, every row (the printed list).
std::pair<QString, QVariantList> wholeStatement(const keyset::KeyedQuery& q);

// "PERSONEL İŞLEM LİSTESİ" over the selected movements (values in gridColumns() order).
report::ReportDocument movementList(const std::vector<QVariantList>& rows);

// The person movement report's selection: movements joined with their cards, of the dates and
// times (each range when both ends are given) and, when cardId is not empty, of that card.
std::pair<QString, QVariantList> personMovementQuery(const QDate& from, const QDate& to, const QTime& timeFrom,
                                                     const QTime& timeTo, const QString& cardId);
// "KİŞİ HAREKET RAPORU": one group per person, "Kayıt  Sayısı : N" after the last row.
report::ReportDocument personMovementReport(const std::vector<QSqlRecord>& rows);

} // namespace movementquery
