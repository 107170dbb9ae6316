#pragma once
// The rules of the student accounts, as plain functions of values: the amount of a payment or
// debt row, the month text of a row, the due date of a new debt, the interest rate a row
// shows, and the dates of an instalment plan.

#include "data/money.h"

#include <QDate>
#include <QString>

#include <vector>

namespace accounts {

// The home currency: rows in it need no rate.
inline const QString kLira = QStringLiteral("TL");

// TUTAR of a row: the price itself in "TL"; in another currency the price times the rate,
// rounded to four decimals (no rate yet gives 0).
Money amountInLira(const Money& price, const Money& rate, const QString& currency);

// "Ocak" … "Aralık" for the month of the date; empty for an empty date.
QString monthText(const QDate& date);
// The receipt's month text: the month name + " Ayı" ("Mart Ayı"); empty for an empty date.
QString receiptMonthText(const QDate& date);

// VADETAR of a new debt: the 15th of the month of `today`.
QDate debtDueDate(const QDate& today);

// ORAN of a row: the company's interest rate to the nearest whole number, halves to the
// even neighbour (2,5 -> 2; 3,5 -> 4; 2,75 -> 3).
int roundedInterestRate(const Money& companyRate);

// TUTAR of a bed: the price with VAT added and the discount taken off (1000, 18, 10 -> 1080);
// 0 for a price of 0 or less.
Money bedAmount(const Money& price, const Money& vatPercent, const Money& discountPercent);

// An instalment plan as the distribution dialog gives it.
struct PlanRequest {
    QDate firstDate;       // "İlk İşlem Tarihi"
    int count = 0;         // "Ay Adedi"
    int monthStep = 1;     // "Ay Aralığı"
    int dayStep = 0;       // "Gün"
};

// The dates of the instalments. Months count 30 days: the day step is added to the day, and
// every 30 days carry into a month, months carry into years. A first date on the 31st counts
// as the 30th from the second instalment on; a day the month lacks (30 February) is that
// month's last day for that instalment only, and the plan goes on from the day it had.
// An empty first date or a count below 1 gives no date.
std::vector<QDate> instalmentDates(const PlanRequest& plan);

} // namespace accounts
