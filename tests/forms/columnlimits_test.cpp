// The limits of the columns, read from the schema: what each kind of column holds, the refusal
// of a value beyond it (naming the field), an editor bound to a column, and the grid and the
// field binder refusing what their columns cannot hold.
#include "data/tdm.h"
#include "forms/columnlimits.h"
#include "forms/recordkit.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

#include <limits>

using columnlimits::Limit;
using testing_support::messages;

namespace {

class ColumnLimitsTest : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("CREATE TABLE LIMITLER (K INTEGER NOT NULL, S SMALLINT, I INTEGER, B BIGINT, V VARCHAR(5), C CHAR(3),"
                 " N NUMERIC(18,4), E NUMERIC(9,2), D DOUBLE PRECISION, T DATE)");
        dm->commit();
        dm->exec("INSERT INTO LIMITLER (K, I, V) VALUES (1, 7, 'abc')");
        dm->commit();
    }
};

} // namespace

TEST_F(ColumnLimitsTest, EachColumnsLimitComesFromTheSchema)
{
    const auto limits = columnlimits::limitsOf("limitler");
    const struct {
        const char* column;
        Limit::Kind kind;
        int length;
        qint64 minimum, maximum;
        int precision, scale;
    } cases[] = {
        {"S", Limit::Whole, 0, -32768, 32767, 0, 0},
        {"I", Limit::Whole, 0, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), 0, 0},
        {"B", Limit::Whole, 0, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0, 0},
        {"V", Limit::Text, 5, 0, 0, 0, 0},
        {"C", Limit::Text, 3, 0, 0, 0, 0},
        {"N", Limit::Exact, 0, 0, 0, 18, 4},
        {"E", Limit::Exact, 0, 0, 0, 9, 2},
        {"D", Limit::Real, 0, 0, 0, 0, 0},
        {"T", Limit::Moment, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(limits.contains(c.column));
        const Limit l = limits.value(c.column);
        EXPECT_EQ(l.kind, c.kind);
        EXPECT_EQ(l.length, c.length);
        EXPECT_EQ(l.minimum, c.minimum);
        EXPECT_EQ(l.maximum, c.maximum);
        EXPECT_EQ(l.precision, c.precision);
        EXPECT_EQ(l.scale, c.scale);
    }
    EXPECT_TRUE(columnlimits::limitsOf("NO_SUCH_TABLE").isEmpty());
}

TEST_F(ColumnLimitsTest, AValueBeyondItsColumnIsRefusedNamingTheFieldAndOneThatFitsIsNot)
{
    const auto limits = columnlimits::limitsOf("LIMITLER");
    const struct {
        const char* column;
        QString typed;
        bool refused;
    } cases[] = {
        {"I", "2147483647", false},           {"I", "2147483648", true},
        {"I", "-2147483648", false},          {"I", "-2147483649", true},
        {"I", "5500123456", true},            {"I", "5.500.123.456", true},
        {"I", " 0042 ", false},               {"I", "", false},
        {"I", "abc", false},   // no number: the field's own reading says so
        {"S", "32767", false},                {"S", "32768", true},
        {"S", "-32769", true},                {"B", "9223372036854775807", false},
        {"B", "9223372036854775808", true},   {"B", "-9223372036854775808", false},
        {"B", "123456789012345678901234567890", true},
        {"V", "12345", false},                {"V", "123456", true},
        {"V", "çğıİşü", true},                {"C", "abc", false},
        // A money column takes what the amount rule takes; another exact column its digits.
        {"N", "99.999.999.999", false},       {"N", "100000000000", true},
        {"N", "1.234.567,89", false},         {"N", "-100.000.000.000", true},
        {"N", "0,00001", false},              {"E", "1234567,89", false},
        {"E", "12345678", true},              {"E", "-1.234.567", false},
        {"D", "1e300", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.typed.toStdString());
        const QString refusal = columnlimits::refusal(limits.value(c.column), "Alan", c.typed);
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << refusal.toStdString();
        if (c.refused) EXPECT_TRUE(refusal.startsWith("\"Alan\"")) << refusal.toStdString();
    }
    // The range is said the Turkish way, whatever the machine's language.
    EXPECT_EQ(columnlimits::refusal(limits.value("I"), "Makbuz No", "5500123456"),
              "\"Makbuz No\" alanına -2.147.483.648 ile 2.147.483.647 arasında bir tam sayı girilebilir; \"5500123456\" girildi");
    EXPECT_EQ(columnlimits::refusal(limits.value("V"), "Açıklama", "123456"), "\"Açıklama\" en çok 5 karakter olabilir; 6 karakter girildi");
}

TEST_F(ColumnLimitsTest, ABoundEditorCarriesItsColumnAndTakesItsLimit)
{
    QWidget screen;
    auto* form = new QFormLayout(&screen);
    auto* text = new QLineEdit;
    auto* note = new QPlainTextEdit;
    auto* small = new QSpinBox;
    small->setRange(-100000, 100000);
    auto* choice = new QComboBox;
    choice->setEditable(true);
    auto* number = new QLineEdit;
    auto* search = new QLineEdit;
    form->addRow("Metin", text);
    form->addRow("Not", note);
    form->addRow("Küçük", small);
    form->addRow("Seçim", choice);
    form->addRow("Sayı", number);
    form->addRow("Arama", search);
    const columnlimits::TableLimits limits("LIMITLER");
    limits.bind(text, "V");
    limits.bind(note, "V");
    limits.bind(small, "S");
    limits.bind(choice, "C");
    limits.bind(number, "I");
    columnlimits::markUnbound(search);

    EXPECT_EQ(text->maxLength(), 5);
    QTest::keyClicks(note, "abcdefgh");
    EXPECT_EQ(note->toPlainText(), "abcde");
    EXPECT_EQ(small->minimum(), -32768);
    EXPECT_EQ(small->maximum(), 32767);
    EXPECT_EQ(choice->lineEdit()->maxLength(), 3);
    const auto b = columnlimits::bindingOf(number);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->table, "LIMITLER");
    EXPECT_EQ(b->column, "I");
    ASSERT_TRUE(columnlimits::bindingOf(search).has_value());
    EXPECT_TRUE(columnlimits::bindingOf(search)->column.isEmpty());
    EXPECT_FALSE(columnlimits::bindingOf(new QLineEdit(&screen)).has_value());

    // The screen's check names the first field beyond its column by its label.
    EXPECT_TRUE(columnlimits::checkEditors(&screen).isEmpty());
    number->setText("2147483648");
    EXPECT_TRUE(columnlimits::checkEditors(&screen).startsWith("\"Sayı\" alanına")) << columnlimits::checkEditors(&screen).toStdString();
    EXPECT_FALSE(columnlimits::acceptEditors(&screen));
    EXPECT_TRUE(messages().contains("\"Sayı\""));
}

TEST_F(ColumnLimitsTest, TheFieldBinderRefusesAWholeNumberBeyondItsColumnByItsLabel)
{
    QWidget screen;
    auto* form = new QFormLayout(&screen);
    auto* number = new QLineEdit;
    form->addRow("Sıra No", number);
    recordkit::FieldBinder fields;
    fields.bind("I", number);
    fields.setTable("LIMITLER");
    number->setText("2147483647");
    EXPECT_EQ(fields.values().value("I").toLongLong(), 2147483647);
    number->setText("5500123456");
    try {
        fields.values();
        ADD_FAILURE() << "a number beyond INTEGER was read";
    } catch (const recordkit::ConversionError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("\"Sıra No\" alanına")) << e.what();
    }
}

TEST_F(ColumnLimitsTest, AGridRefusesATextOrANumberItsColumnCannotHoldAndKeepsTheCell)
{
    recordkit::GridTable grid("LIMITLER", "K", {{"Sayı", "I"}, {"Metin", "V"}});
    grid.select("SELECT * FROM LIMITLER");
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, columnlimits::BindingRole).toString(), "LIMITLER.V");
    const struct {
        int column;
        QString typed;
        const char* heading;
    } cases[] = {{0, "2147483648", "\"Sayı\""}, {0, "abc", "'abc' geçerli bir tamsayı değil"}, {1, "abcdef", "\"Metin\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        messages().clear();
        const QVariant shown = grid.index(0, c.column).data(Qt::EditRole);
        grid.setData(grid.index(0, c.column), c.typed, Qt::EditRole);
        EXPECT_TRUE(messages().contains(c.heading)) << messages().texts.join(" | ").toStdString();
        EXPECT_EQ(grid.index(0, c.column).data(Qt::EditRole), shown);
    }
    EXPECT_EQ(dm->scalar("SELECT I FROM LIMITLER WHERE K = 1").toInt(), 7);
    EXPECT_EQ(dm->scalar("SELECT V FROM LIMITLER WHERE K = 1").toString(), "abc");
    // What fits is written.
    grid.setData(grid.index(0, 0), "2147483647", Qt::EditRole);
    grid.setData(grid.index(0, 1), "abcde", Qt::EditRole);
    EXPECT_EQ(dm->scalar("SELECT I FROM LIMITLER WHERE K = 1").toLongLong(), 2147483647);
    EXPECT_EQ(dm->scalar("SELECT V FROM LIMITLER WHERE K = 1").toString(), "abcde");
    // The cell editor of the grid's delegate takes the column's length.
    QWidget view;
    columnlimits::CellDelegate delegate;
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&view, option, grid.index(0, 1)));
    ASSERT_NE(qobject_cast<QLineEdit*>(editor.get()), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor.get())->maxLength(), 5);
}
