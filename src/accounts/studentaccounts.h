#pragma once
// Reading and writing a student's payments (ODEME) and debts (BORC) in the shared
// transaction: new rows, receipt numbers, instalment plans, the links of a payment to its
// bank, cheque and note records, and the type and company values the screens show.

#include "accounts/accountrules.h"
#include "data/money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace accounts {

enum class Ledger { Payments, Debts };

// The table of a ledger: "ODEME" or "BORC".
QString ledgerTable(Ledger ledger);

// The chosen company's interest rate (KOOPERATIF.FAIZORANI of CompanyCode), 0 when unset.
Money companyInterestRate();

// The name (TURTANIM.ACIKLAMA) of the payment type whose TURAD is `code`; empty when none.
QString paymentTypeName(const QString& code);

// Inserts a new payment of the card ("Nakit", "TL", today's dates, no payment date, the user)
// and returns its SIRA. Nothing is committed.
qint64 insertNewPayment(qint64 cardId, const QString& user, const QDate& today);
// Inserts a new debt of the card (today, due on the 15th, "Nakit", "TL", the rounded
// company rate) and returns its SIRA. Nothing is committed.
qint64 insertNewDebt(qint64 cardId, const QString& user, const QDate& today, const Money& companyRate);

// Writes the amount of a row from its price, rate and currency (and returns it).
Money updateAmount(Ledger ledger, qint64 sira);

// The next receipt number: never one a seat was given before, and above every number typed.
qint64 nextReceiptNumber();
// True when another payment than `sira` has this receipt number.
bool receiptNumberInUse(qint64 number, qint64 sira);
// Gives the payment this receipt number (a number in use is refused by the unique index;
// callers ask receiptNumberInUse first). Later numbers are handed out above it.
void setReceiptNumber(qint64 sira, const QVariant& number);

// True when a cheque, note or bank row points to the payment (BAG).
bool paymentHasInstruments(qint64 sira);

// One instalment plan as the distribution dialog hands it over.
struct InstalmentPlan {
    PlanRequest dates;
    Money amount;                 // each instalment
    QString currency = kLira;
    QString typeCode;             // TURAD
    QString bankNo;               // payments only
    QString description;
    QString kind;                 // "Nakit", "Çek" ...
};

// Writes every instalment of the plan for the card in one command with one commit: all rows
// or, when anything fails, none. Returns the number of rows written.
int writeInstalments(Ledger ledger, qint64 cardId, const InstalmentPlan& plan, const Money& companyRate);

} // namespace accounts
