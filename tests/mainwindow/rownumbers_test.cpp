// Rows written with a number of their own, outside the numbering (by the SQL console, or by a
// statement of another program), while a screen is about to save a new row: the screen's row
// takes the next free number, never the same one.
#include "personnel/tfrmkart.h"
#include "settings/tfrmpersonel.h"
#include "settings/tfrmsql.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

using testing_support::messages;

namespace {

class RowsWrittenOutsideTheNumberingTest : public testing_support::TempDatabase {
protected:
    // How the row with its own number is written.
    struct Way {
        const char* name;
        std::function<void(const QString& insert)> write;
    };
    std::vector<Way> ways()
    {
        return {
            {"SQL console", [](const QString& insert) {
                 Tfrmsql console;
                 console.editor()->setPlainText(insert);
                 ASSERT_TRUE(console.sqlCalistir());
             }},
            {"a statement that passes the numbering by", [](const QString& insert) { dm->exec(insert); }},
        };
    }
    qint64 count(const QString& sql) { return dm->scalar(sql).toLongLong(); }
};

} // namespace

TEST_F(RowsWrittenOutsideTheNumberingTest, TheNextUserSavedOnTheUsersScreenTakesTheNextFreeNumber)
{
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        dm->exec(QStringLiteral("DELETE FROM PERSONEL"));
        dm->commit();
        Tfrmpersonel screen;
        screen.yeni();
        const qint64 shown = screen.edit("SIRA")->text().toLongLong();
        way.write(QStringLiteral("INSERT INTO PERSONEL (SIRA, AD, KULLANICI) VALUES (%1, 'Elle', 'elle')").arg(shown));
        screen.edit("AD")->setText(QStringLiteral("Yeni"));
        screen.edit("KULLANICI")->setText(QStringLiteral("yeni"));
        ASSERT_TRUE(screen.bilgileriKaydet());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PERSONEL WHERE SIRA = %1").arg(shown)), 1);
        const qint64 stored = count(QStringLiteral("SELECT SIRA FROM PERSONEL WHERE KULLANICI = 'yeni'"));
        EXPECT_GT(stored, shown);
        // The screen stands on the user it saved, under the number it was stored with.
        EXPECT_EQ(screen.edit("AD")->text(), QStringLiteral("Yeni"));
        EXPECT_EQ(screen.edit("SIRA")->text().toLongLong(), stored);
    }
}

TEST_F(RowsWrittenOutsideTheNumberingTest, TheNextNewCardIsSavedUnderTheNextFreeNumber)
{
    int enrol = 100;
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        dm->exec(QStringLiteral("DELETE FROM KART"));
        dm->commit();
        Tfrmkart screen;   // an empty card table: a new card
        ASSERT_TRUE(screen.card().isInserting());
        const qint64 shown = screen.currentSira();
        way.write(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (%1, %2, 'ELLE', 'YAZILAN', 'NORMAL')")
                      .arg(shown)
                      .arg(++enrol));
        messages().clear();
        screen.setFieldText(QStringLiteral("PARMAKIZINO"), QString::number(++enrol));
        screen.setFieldText(QStringLiteral("ADI"), QStringLiteral("YENİ"));
        screen.setFieldText(QStringLiteral("SOYADI"), QStringLiteral("KART"));
        ASSERT_TRUE(screen.saveCard()) << messages().texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KART WHERE SIRA = %1").arg(shown)), 1);
        EXPECT_GT(count(QStringLiteral("SELECT SIRA FROM KART WHERE SOYADI = 'KART'")), shown);
    }
}

TEST_F(RowsWrittenOutsideTheNumberingTest, ADeletedCardsNumberIsNotGivenAgainAfterTheConsoleWroteIt)
{
    // Cards entered by hand through the console, then deleted on the card screen: the card
    // screen's next card takes none of their numbers, so it inherits no one's rows.
    Tfrmsql console;
    console.editor()->setPlainText(QStringLiteral("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM) VALUES (1, 11, 'ELLE', 'BİR', 'NORMAL')"));
    ASSERT_TRUE(console.sqlCalistir());
    Tfrmkart screen;
    ASSERT_FALSE(screen.card().isInserting());
    ASSERT_TRUE(screen.deleteCard());
    ASSERT_TRUE(screen.card().isInserting());
    screen.setFieldText(QStringLiteral("PARMAKIZINO"), QStringLiteral("12"));
    screen.setFieldText(QStringLiteral("ADI"), QStringLiteral("YENİ"));
    screen.setFieldText(QStringLiteral("SOYADI"), QStringLiteral("KART"));
    ASSERT_TRUE(screen.saveCard());
    EXPECT_EQ(count(QStringLiteral("SELECT SIRA FROM KART")), 2);
}
