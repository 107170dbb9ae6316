/*
 * Computes amounts, month texts, due dates and instalment dates from the values passed in, without
 * touching the database or keeping state. Amounts stay in Money throughout, and the instalment
 * plan does its own calendar arithmetic in whole numbers, turning to QDate only for the result.
 */
#include "accounts/accountrules.h"

#include "data/timeutil.h"

#include <algorithm>

namespace accounts {

Money amountInLira(const Money& price, const Money& rate, const QString& currency)
{
    if (currency == kLira) return price;
    return price.times(rate);
}

QString monthText(const QDate& date)
{
    return date.isValid() ? timeutil::monthName(date.month()) : QString();
}

QString receiptMonthText(const QDate& date)
{
    return date.isValid() ? monthText(date) + QStringLiteral(" Ayı") : QString();
}

QDate debtDueDate(const QDate& today)
{
    return QDate(today.year(), today.month(), 15);
}

int roundedInterestRate(const Money& companyRate)
{
    return int(companyRate.roundHalfEven());
}

Money bedAmount(const Money& price, const Money& vatPercent, const Money& discountPercent)
{
    if (price <= Money()) return {};
    const Money hundredth = Money::fromUnits(Money::Scale / 100);
    // VAT and discount are both taken from the full price: 1000 with 18 and 10 gives 180 + 1000 -
    // 100 = 1080.
    return price.times(vatPercent).times(hundredth) + price - price.times(discountPercent).times(hundredth);
}

std::vector<QDate> instalmentDates(const PlanRequest& plan)
{
    std::vector<QDate> dates;
    if (!plan.firstDate.isValid() || plan.count < 1) return dates;
    dates.reserve(size_t(plan.count));
    dates.push_back(plan.firstDate);
    // The running date on the 30-day calendar: day 1 … 30, months counted from year 0.
    qint64 day = std::min(plan.firstDate.day(), 30);
    qint64 months = qint64(plan.firstDate.year()) * 12 + (plan.firstDate.month() - 1);
    for (int i = 1; i < plan.count; ++i) {
        day += plan.dayStep;
        months += plan.monthStep;
        // Whole 30-day months of the day carry into the month (also backwards for a
        // negative step).
        qint64 carry = (day - 1) >= 0 ? (day - 1) / 30 : -((30 - day) / 30);
        // Day 20 plus 15 is 35: carry 1, day 5. Day 5 minus 10 is -5: carry -1, day 25.
        months += carry;
        day -= carry * 30;
        const int year = int(months >= 0 ? months / 12 : -((11 - months) / 12));
        const int month = int(months - qint64(year) * 12) + 1;
        const int last = QDate(year, month, 1).daysInMonth();
        // Only the stored date is shortened; the running day stays, so 30 January is followed by
        // February's last day and then 30 March.
        dates.push_back(QDate(year, month, int(std::min<qint64>(day, last))));
    }
    return dates;
}

} // namespace accounts
