/*
 * Checks the calculation rules for money, lira conversion, month texts, due dates, interest rates
 * and instalment dates. No database takes part: each test passes literal text through the helpers
 * d and m, calls a function and compares the exact result. Most rules are tables of cases, so a
 * new case is one more row.
 */
#include "accounts/accountrules.h"
#include "data/money.h"

#include <gtest/gtest.h>

using namespace accounts;

namespace {

QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

// Pass only text that Money::parse accepts, because its result is dereferenced here without a
// test.
Money m(const char* text) { return *Money::parse(QString::fromUtf8(text)); }

} // namespace

TEST(Money, ReadsTypedAndStoredTextExactly)
{
    // Units are ten-thousandths, so 3 is 30000. Dots before a comma group thousands, but a lone
    // dot is the decimal sign: 1.005 is 10050 units. A half in the fifth decimal goes up, so
    // 0,00005 becomes 1 unit.
    struct Case {
        const char* text;
        qint64 units;
    } cases[] = {
        {"1.234.567,89", 12345678900},
        {"1234567.89", 12345678900},
        {"1,0050", 10050},
        {"1.005", 10050},
        {"-12", -120000},
        {"0,00005", 1},
        {"3", 30000},
    };
    for (const auto& c : cases) {
        const auto v = Money::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->units(), c.units) << c.text;
    }
    EXPECT_FALSE(Money::parse(QStringLiteral("abc")));
    EXPECT_FALSE(Money::parse(QString()));
}

TEST(Money, ShowsAmountsRoundedOnceHalfAwayFromZero)
{
    struct Case {
        const char* value;
        const char* shown;
    } cases[] = {
        {"1234567,89", "1.234.567,89"},
        {"1,0050", "1,01"},
        {"1,0049", "1,00"},
        {"-1,0050", "-1,01"},
        {"999,99", "999,99"},
        {"0", "0,00"},
    };
    for (const auto& c : cases) EXPECT_EQ(m(c.value).text().toStdString(), c.shown) << c.value;
    // A value that came back from the database as a double stays the same amount.
    EXPECT_EQ(Money::fromDouble(1234567.89).text(), QStringLiteral("1.234.567,89"));
    // The double nearest to 1.005 lies just below it and would round straight to 1,00. Brought to
    // four decimals first it is 1,0050, which shows as 1,01.
    EXPECT_EQ(Money::fromDouble(1.005).text(), QStringLiteral("1,01"));
}

TEST(AmountRule, LiraKeepsThePriceOtherCurrenciesTakeTheRate)
{
    EXPECT_EQ(amountInLira(m("100"), m("30"), QStringLiteral("$")), m("3000"));
    EXPECT_EQ(amountInLira(m("100"), m("30"), QStringLiteral("TL")), m("100"));
    EXPECT_EQ(amountInLira(m("100"), Money(), QStringLiteral("€")), Money());
    // Four decimals, half away from zero.
    EXPECT_EQ(amountInLira(m("0,3333"), m("0,5"), QStringLiteral("GBP")), m("0,1667"));
    EXPECT_EQ(amountInLira(m("1.234.567,89"), m("1"), QStringLiteral("$")).text(), QStringLiteral("1.234.567,89"));
}

TEST(AccountRules, MonthTextsDueDateAndRoundedRate)
{
    EXPECT_EQ(monthText(d("05.08.2025")), QStringLiteral("Ağustos"));
    EXPECT_EQ(monthText(QDate()), QString());
    EXPECT_EQ(receiptMonthText(d("05.03.2025")), QStringLiteral("Mart Ayı"));
    EXPECT_EQ(debtDueDate(d("02.03.2025")), d("15.03.2025"));
    // Halves go to the even neighbour, unlike money: 2,5 gives 2 and 3,5 gives 4.
    EXPECT_EQ(roundedInterestRate(m("2,5")), 2);
    EXPECT_EQ(roundedInterestRate(m("3,5")), 4);
    EXPECT_EQ(roundedInterestRate(m("2,75")), 3);
    EXPECT_EQ(roundedInterestRate(m("0")), 0);
}

TEST(InstalmentDates, FollowTheThirtyDayMonthWithWholeMonthCarries)
{
    // Day steps count thirty days to a month: 25.03 plus 10 is day 35, so 30 comes off and the
    // result is 05.04, while day 30 itself does not carry. February shortens the day for itself
    // alone: 31.01.2024 gives 29.02, then 30.03.
    struct Case {
        const char* first;
        int count, monthStep, dayStep;
        std::vector<const char*> dates;
    } cases[] = {
        {"15.01.2024", 3, 1, 0, {"15.01.2024", "15.02.2024", "15.03.2024"}},
        {"15.11.2024", 3, 1, 0, {"15.11.2024", "15.12.2024", "15.01.2025"}},
        {"25.03.2024", 5, 0, 10, {"25.03.2024", "05.04.2024", "15.04.2024", "25.04.2024", "05.05.2024"}},
        {"30.10.2024", 3, 1, 0, {"30.10.2024", "30.11.2024", "30.12.2024"}},
        {"30.12.2024", 4, 1, 0, {"30.12.2024", "30.01.2025", "28.02.2025", "30.03.2025"}},
        {"31.01.2024", 3, 1, 0, {"31.01.2024", "29.02.2024", "30.03.2024"}},
        {"15.06.2024", 3, 12, 0, {"15.06.2024", "15.06.2025", "15.06.2026"}},
        {"20.12.2024", 2, 0, 10, {"20.12.2024", "30.12.2024"}},
        {"25.12.2024", 2, 0, 10, {"25.12.2024", "05.01.2025"}},
        {"31.01.2025", 10, 1, 0, {"31.01.2025", "28.02.2025", "30.03.2025", "30.04.2025", "30.05.2025", "30.06.2025",
                                  "30.07.2025", "30.08.2025", "30.09.2025", "30.10.2025"}},
        {"15.01.2024", 0, 1, 0, {}},
    };
    for (const auto& c : cases) {
        const auto got = instalmentDates({d(c.first), c.count, c.monthStep, c.dayStep});
        std::vector<QDate> want;
        for (const char* w : c.dates) want.push_back(d(w));
        EXPECT_EQ(got, want) << c.first << " x" << c.count << " step " << c.monthStep << "/" << c.dayStep;
    }
    EXPECT_TRUE(instalmentDates({QDate(), 3, 1, 0}).empty());
}
