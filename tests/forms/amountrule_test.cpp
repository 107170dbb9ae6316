#include "data/money.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "testdatabase.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QWidget>

using testing_support::messages;
using testing_support::TempDatabase;

namespace {

// One amount rule for every amount the program reads: Money::read, the record kit's fields and
// grid cells, and the amount field. Each text below goes through all of them and must come out
// the same: the same amount stored to the ten-thousandth, or refused with nothing stored.
struct AmountCase {
    const char* typed;
    AmountReading reading;
    const char* stored;   // the NUMERIC(18,4) column as the database holds it
};
const AmountCase kAmountCases[] = {
    {"1.250,75", AmountReading::Amount, "1250.7500"},
    {"1.234.567,89", AmountReading::Amount, "1234567.8900"},
    {"1234567,8901", AmountReading::Amount, "1234567.8901"},
    {"15,50", AmountReading::Amount, "15.5000"},
    {"15.50", AmountReading::Amount, "15.5000"},   // a lone dot is the decimal point
    {"1.005", AmountReading::Amount, "1.0050"},
    {"1.234.567", AmountReading::Amount, "1234567.0000"},
    {"-40,25", AmountReading::Amount, "-40.2500"},
    {"+7", AmountReading::Amount, "7.0000"},
    {",5", AmountReading::Amount, "0.5000"},
    {"12,", AmountReading::Amount, "12.0000"},
    {" 300 TL", AmountReading::Amount, "300.0000"},
    {"0,00005", AmountReading::Amount, "0.0001"},
    {"0,000049", AmountReading::Amount, "0.0000"},
    {"007,5", AmountReading::Amount, "7.5000"},
    {"99999999999", AmountReading::Amount, "99999999999.0000"},
    {"-99.999.999.999,0000", AmountReading::Amount, "-99999999999.0000"},
    {"99999999999,00004", AmountReading::Amount, "99999999999.0000"},
    {"12345678901,2345", AmountReading::Amount, "12345678901.2345"},
    {"", AmountReading::Empty, nullptr},
    {"   ", AmountReading::Empty, nullptr},
    {"inf", AmountReading::NotANumber, nullptr},
    {"-inf", AmountReading::NotANumber, nullptr},
    {"NaN", AmountReading::NotANumber, nullptr},
    {"1e20", AmountReading::NotANumber, nullptr},
    {"0x10", AmountReading::NotANumber, nullptr},
    {"1,5.3", AmountReading::NotANumber, nullptr},
    {"1.5,3", AmountReading::NotANumber, nullptr},
    {"12,5,", AmountReading::NotANumber, nullptr},
    {"1,2,3", AmountReading::NotANumber, nullptr},
    {"1.5.2024", AmountReading::NotANumber, nullptr},
    {"1.000,5.5", AmountReading::NotANumber, nullptr},
    {"12.50.3", AmountReading::NotANumber, nullptr},
    {"1234.567,8", AmountReading::NotANumber, nullptr},
    {".1.000", AmountReading::NotANumber, nullptr},
    {"1 250", AmountReading::NotANumber, nullptr},
    {"--5", AmountReading::NotANumber, nullptr},
    {"-", AmountReading::NotANumber, nullptr},
    {",", AmountReading::NotANumber, nullptr},
    {"12,5x", AmountReading::NotANumber, nullptr},
    {"١٢", AmountReading::NotANumber, nullptr},   // digits of another script
    {"99999999999999,99995", AmountReading::TooLarge, nullptr},
    {"99999999999,99995", AmountReading::TooLarge, nullptr},
    {"99999999999,00005", AmountReading::TooLarge, nullptr},   // rounds past the bound
    {"99.999.999.999,50", AmountReading::TooLarge, nullptr},
    {"100.000.000.000", AmountReading::TooLarge, nullptr},
    {"-100000000000", AmountReading::TooLarge, nullptr},
    {"1000000000000000000000000", AmountReading::TooLarge, nullptr},
};

class AmountRuleOnTheDatabase : public TempDatabase {
protected:
    // The one row's amount as the database holds it.
    static QString storedTutar()
    {
        return dm->scalar("SELECT CAST(TUTAR AS VARCHAR(40)) FROM KESINTI").toString();
    }
};

} // namespace

TEST(AmountRule, MoneyReadsEveryCaseAndAShownAmountReadsBackTheSame)
{
    for (const AmountCase& c : kAmountCases) {
        SCOPED_TRACE(c.typed);
        const AmountRead r = Money::read(QString::fromUtf8(c.typed));
        EXPECT_EQ(int(r.reading), int(c.reading));
        EXPECT_EQ(Money::parse(QString::fromUtf8(c.typed)).has_value(), c.reading == AmountReading::Amount);
        if (!r.ok()) continue;
        EXPECT_TRUE(r.value.isStorable());
        // What the screens show and what files hold read back as the same amount, and an amount
        // rounded for showing is an amount too.
        EXPECT_EQ(Money::parse(r.value.text(4)), r.value);
        for (int decimals = 0; decimals <= 4; ++decimals)
            EXPECT_EQ(Money::parse(recordkit::numberText(r.value.toSql(), decimals)), r.value.rounded(decimals)) << decimals;
        EXPECT_EQ(Money::parse(r.value.plain()), r.value);
        EXPECT_EQ(Money::parse(recordkit::numberText(r.value.toSql(), -1)), r.value);
    }
}

TEST_F(AmountRuleOnTheDatabase, AFieldOfTheRecordKitStoresOrRefusesEachCaseAsTheRuleSays)
{
    QWidget screen;
    auto* form = new QFormLayout(&screen);
    auto* amount = new QLineEdit;
    form->addRow(QStringLiteral("Tutar"), amount);
    recordkit::RecordController records(&screen, "KESINTI", "SIRA");
    records.fields().bind("TUTAR", amount, recordkit::FieldBinder::None, 2);
    records.set().setOrder("SIRA");
    for (const AmountCase& c : kAmountCases) {
        SCOPED_TRACE(c.typed);
        dm->exec("DELETE FROM KESINTI");
        records.reload();
        records.startNew();
        amount->setText(QString::fromUtf8(c.typed));
        records.fields().setModified(true);
        if (c.reading == AmountReading::NotANumber || c.reading == AmountReading::TooLarge) {
            try {
                records.post();
                ADD_FAILURE() << "stored";
            } catch (const recordkit::ConversionError& e) {
                const QString said = QString::fromUtf8(e.what());
                EXPECT_TRUE(said.startsWith(QStringLiteral("Tutar: "))) << said.toStdString();
                EXPECT_TRUE(said.contains(QString::fromUtf8(c.typed).trimmed())) << said.toStdString();
            }
            records.cancel();
            EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM KESINTI").toInt(), 0);
            continue;
        }
        ASSERT_TRUE(records.post());
        if (c.stored) {
            EXPECT_EQ(storedTutar().toStdString(), c.stored);
            // The amount shown (two decimals) reads back as the amount stored.
            EXPECT_EQ(Money::parse(amount->text()), Money::parse(QString::fromLatin1(c.stored))->rounded(2));
        } else {
            EXPECT_TRUE(dm->scalar("SELECT TUTAR FROM KESINTI").isNull());
        }
    }
}

TEST_F(AmountRuleOnTheDatabase, AGridCellStoresOrRefusesEachCaseAsTheRuleSays)
{
    dm->exec("INSERT INTO KESINTI (SIRA, TUTAR) VALUES (1, 5)");
    recordkit::GridTable grid("KESINTI", "SIRA", {{"Tutar", "TUTAR", 2}});
    for (const AmountCase& c : kAmountCases) {
        SCOPED_TRACE(c.typed);
        messages().clear();
        dm->exec("UPDATE KESINTI SET TUTAR = 5 WHERE SIRA = 1");
        grid.select("SELECT * FROM KESINTI");
        grid.setData(grid.index(0, 0), QString::fromUtf8(c.typed), Qt::EditRole);
        if (c.reading == AmountReading::NotANumber || c.reading == AmountReading::TooLarge) {
            ASSERT_EQ(messages().texts.size(), 1);
            EXPECT_TRUE(messages().texts.front().startsWith(QStringLiteral("Tutar: "))) << messages().texts.front().toStdString();
            EXPECT_EQ(storedTutar().toStdString(), "5.0000");
            EXPECT_EQ(grid.data(grid.index(0, 0)).toString().toStdString(), "5,00");   // the cell keeps its amount
            continue;
        }
        EXPECT_TRUE(messages().texts.isEmpty());
        if (c.stored) {
            EXPECT_EQ(storedTutar().toStdString(), c.stored);
        } else {
            EXPECT_TRUE(dm->scalar("SELECT TUTAR FROM KESINTI").isNull());
        }
    }
}

TEST(AmountRule, AnAmountFieldKeepsWhatIsNoAmountAndTidiesWhatIs)
{
    recordkit::AmountField field;
    field.setFieldName(QStringLiteral("Mesai Saat Ücreti (Pazartesi)"));
    for (const AmountCase& c : kAmountCases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        field.setText(typed);
        const QString refusal = recordkit::checkTypedFields({&field});
        if (c.reading == AmountReading::NotANumber || c.reading == AmountReading::TooLarge) {
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("Mesai Saat Ücreti (Pazartesi): "))) << refusal.toStdString();
            EXPECT_THROW(field.read(), recordkit::ConversionError);
            EXPECT_FALSE(field.tidy());
            EXPECT_EQ(field.text(), typed);
            continue;
        }
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        EXPECT_EQ(field.read(), Money::parse(typed));
        field.tidy();
        EXPECT_EQ(Money::parse(field.text()), Money::parse(typed)) << "tidied to " << field.text().toStdString();
    }
    field.setValue(1250.75);
    EXPECT_EQ(field.text(), QStringLiteral("1.250,75"));
    EXPECT_EQ(QString(recordkit::amountRefusal("Tutar", "1e20")), QStringLiteral("Tutar: '1e20' geçerli bir sayı değil"));
    EXPECT_TRUE(recordkit::amountRefusal("Tutar", "99999999999999,99995").contains(QStringLiteral("99.999.999.999")));
}

TEST(AmountRule, NumbersAreShownTheTurkishWayAndReadBack)
{
    struct Case {
        QVariant value;
        int decimals;
        const char* shown;
    } cases[] = {
        {1250.75, 2, "1.250,75"},
        {1250.75, -1, "1250,75"},
        {1500.5, 2, "1.500,50"},
        {72.5, -1, "72,5"},
        {1250.0, -1, "1250"},
        {-0.5, -1, "-0,5"},
        {12.3456, 4, "12,3456"},
        {1234567.891, 0, "1234568"},   // a lone dot would be the decimal point
        {qlonglong(1201), -1, "1201"},   // a whole number column is no amount: no grouping
        {QVariant(QMetaType(QMetaType::Double)), 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(recordkit::numberText(c.value, c.decimals), QString::fromUtf8(c.shown));
    }
}
