#pragma once
// Bulk operations over a personnel filter: the filter's query, and the rows one run writes
// for every selected card (movements, leave, advances, bonuses) or the one salary raise.
// A run writes in block inserts with its row numbers reserved at once; it commits nothing
// (the screen runs it under one savepoint and commits once at the end).
#include "personnel/moneyitems.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace bulk {

// The six fields of the personnel filter, as typed or chosen (empty: no condition).
struct Filter {
    QString enrolFrom, enrolTo;
    QString kurum, departman, bolum, grubu, servisi;
};

// The condition on KART of a filter ("" when nothing is filled), with its parameters. The enrol
// range counts only when both ends are filled; there is no status condition. `error` is the
// message for an enrol field that is not a whole number.
struct Condition {
    QString where;
    QVariantList params;
    QString error;
};
Condition condition(const Filter& f);

// What a bulk row copies from a card.
struct Card {
    qint64 sira = 0;
    QVariant enrolNo;     // PARMAKIZINO
    QVariant number;      // CARIKODU
    QString firstName, lastName, mobile, kurum, departman, bolum, grubu, servisi;
    QString fullName() const { return firstName + QLatin1Char(' ') + lastName; }
};
// The cards of a condition, in the order the table returns them. One query.
std::vector<Card> selectCards(const Condition& c);

// Statements run by the last write (one per block of rows).
struct Written {
    int rows = 0;
    int statements = 0;
};

// Movements: an entry when entryTime is given and an exit when exitTime is given (two rows
// when both are), "Manuel", with the card's enrol number and service and SAAT.
Written writeMovements(const std::vector<Card>& cards, const QDate& date, const std::optional<QTime>& entryTime,
                       const std::optional<QTime>& exitTime);
// Leave rows "Personel İzinleri" from first to last.
Written writeLeaves(const std::vector<Card>& cards, const QDate& first, const QDate& last, const QString& type,
                    const QString& note);
// Advances (KESINTI) or bonuses (PRIM).
Written writeMoneyItems(moneyitems::Kind kind, const std::vector<Card>& cards, const QDate& date, double amount,
                        const QString& payrollField, const QString& note);

// The salary raise: one UPDATE of AYLIKUCRET over the filtered cards, by a percentage or an
// amount. Returns the cards changed.
enum class Raise { ByRate, ByAmount };
int raiseSalaries(const Condition& c, Raise how, double value);

// The number of rows written per block insert.
constexpr int kRowsPerBlock = 50;

} // namespace bulk
