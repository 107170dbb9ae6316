/*
 * Checks how typed times are read, tidied and refused, from the plain parser through the edit
 * field to the delegate that puts the field into a grid. An empty text is valid everywhere and
 * stands for no time, while a refused text is kept so that the message can quote it.
 */
#include "timekeeping/timefields.h"

#include "data/messages.h"

#include <QStandardItemModel>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

TEST(TimeFields, TypedTimesAreReadOrRefused)
{
    // Short forms are filled up, so "8" is 08:00 and "8:5" is 08:05. Blank text is accepted but
    // yields an invalid QTime, which is why the result and the ok flag are checked separately.
    struct Case {
        const char* text;
        bool ok;
        QTime time;
    } cases[] = {
        {"", true, QTime()},           {"  ", true, QTime()},          {"8", true, QTime(8, 0)},
        {"8:5", true, QTime(8, 5)},    {"08:05:30", true, QTime(8, 5, 30)}, {"23:59:00.000", true, QTime(23, 59)},
        {"00:00", true, QTime(0, 0)},  {"24:00", false, QTime()},      {"12:60", false, QTime()},
        {"12::", false, QTime()},      {"1230", false, QTime()},       {"ab", false, QTime()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected result, so a parser that never sets the flag
        // fails the case.
        bool ok = !c.ok;
        const QTime t = timekeeping::parseTimeText(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(t, c.time);
        EXPECT_EQ(t.isValid(), c.time.isValid());
    }
}

TEST(TimeFields, FieldTidiesToTheStoredFormAndKeepsEmpty)
{
    timekeeping::TimeField f;
    f.setText(QStringLiteral("7:3"));
    EXPECT_TRUE(f.tidy());
    EXPECT_EQ(f.text(), QStringLiteral("07:03:00"));
    f.setTime(QTime());
    EXPECT_TRUE(f.isEmpty());
    EXPECT_FALSE(f.time().isValid());
    f.setText(QStringLiteral("99"));
    EXPECT_FALSE(f.tidy());
    EXPECT_EQ(f.text(), QStringLiteral("99"));
    EXPECT_EQ(timekeeping::checkTimeFields({&f}), QStringLiteral("'99' geçerli bir saat değil"));
}

TEST(TimeFields, AGridCellRefusesATimeNamingItsColumnAndKeepsItsTime)
{
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Baslama Saati")});
    model.setData(model.index(0, 0), QTime(8, 0));
    QStringList said;
    // The handler writes into the local list by reference, so it has to be removed again before
    // the test ends.
    msg::setHandler([&](msg::Kind, const QString& text) {
        said << text;
        return true;
    });
    timekeeping::TimeDelegate delegate;
    // Declared before the editor, so it is destroyed after it. In the other order the parent would
    // delete its child first and the unique_ptr would delete it a second time.
    QWidget parent;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, {}, model.index(0, 0)));
    static_cast<timekeeping::TimeField*>(editor.get())->setText(QStringLiteral("25:00"));
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    msg::setHandler({});
    EXPECT_EQ(said, QStringList{QStringLiteral("Baslama Saati: '25:00' geçerli bir saat değil")});
    EXPECT_EQ(model.data(model.index(0, 0)).toTime(), QTime(8, 0));
}
