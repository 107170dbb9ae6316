/*
 * Checks the queries over recorded movements: the filter screen with its paged grid, the list
 * printed from it, and the report of one person or of everyone. Movements are written under known
 * keys, and most tests compare the keys a grid has loaded with the list they expect, so both the
 * selection and the order are covered. The paging tests set the grid model, which continues from
 * the last key it read, against one unpaged statement or a fixed list. The data is dated relative
 * to today because the screens open on the current date.
 */
#include "timekeeping/movementquery.h"
#include "timekeeping/tfrmhareketrapor.h"
#include "timekeeping/tfrmsorgula.h"
#include "reports/reportrenderer.h"

#include "testdatabase.h"

#include <QComboBox>
#include "forms/recordkit.h"
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

namespace {

const QDate kToday = QDate::currentDate();

// Keys 1 to 3 are from today and key 4 is from yesterday, so a query that ignores the date shows
// one row too many. "Alime Su" begins with "Ali" so that an exact name and a pattern give
// different results.
class MovementQuery : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, 'VELMORA GIDA A.Ş.')");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, KURUM) VALUES (1, 301, 'Ali', 'Er', 'NORMAL', 'MERKEZ')");
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, KURUM) VALUES (2, 302, 'Alime', 'Su', 'NORMAL', 'MERKEZ')");
        dm->exec("INSERT INTO DEPARTMANTANIM (SIRA, GRUPAD) VALUES (1, 'IT')");
        dm->exec("INSERT INTO DEPARTMANTANIM (SIRA, GRUPAD) VALUES (2, 'HR')");
        move(1, 1, kToday, true, QTime(8, 30), "Ali Er", "IT");
        move(2, 1, kToday, false, QTime(17, 10), "Ali Er", "IT");
        move(3, 2, kToday, true, QTime(9, 30), "Alime Su", "HR");
        move(4, 1, kToday.addDays(-1), true, QTime(8, 0), "Ali Er", "IT");
        dm->commit();
        dm->IBkoop.open();
    }
    // The columns of the opposite direction stay null, so a range on entry times can never match
    // an exit.
    void move(int key, int p, const QDate& d, bool entry, const QTime& t, const QString& name, const QString& dept,
              const QVariant& group = QVariant())
    {
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, CIKISSAATI, SAAT, "
                 "PERADSOYAD, DEPARTMAN, GRUBU, CIHAZ, KAPI, DURUM, BOLUMU, SERVIS) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Kapı 1', 'Ana Kapı', ?, 'Montaj', 'Servis 1')",
                 {key, p, d, entry ? QString("Giriş") : QString("Çıkış"), entry ? QVariant(d) : QVariant(),
                  entry ? QVariant(t) : QVariant(), entry ? QVariant() : QVariant(d), entry ? QVariant() : QVariant(t), t, name,
                  dept, group, entry ? QString("Personel Geldi") : QString("Personel Çıktı")});
    }
    // Reads only the rows loaded so far; when there may be further pages, fetch them first.
    static QList<qint64> keys(const keyset::KeyedQueryModel& m)
    {
        QList<qint64> out;
        for (int r = 0; r < m.rowCount(); ++r) out << m.value(r, "SIRAKOD").toLongLong();
        return out;
    }
};

} // namespace

TEST_F(MovementQuery, OpeningShowsTodaysMovementsOnly)
{
    Tfrmsorgula screen;
    EXPECT_EQ(screen.windowTitle(), "Personel Sorgulama Ekrani");
    EXPECT_EQ(screen.orderBox()->currentText(), "Islem Tarihine Göre");
    EXPECT_EQ(screen.dateEdit(0)->value(), kToday);
    EXPECT_EQ(keys(*screen.grid()), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(screen.grid()->columnCount(), 13);
    EXPECT_EQ(screen.grid()->headerData(0, Qt::Horizontal).toString(), "Sira");
}

// Each case runs on a new screen, filters the grid and then prints. Only the first case differs
// between the two: the filter takes "Ali%" literally and finds nobody, while the report treats it
// as a pattern that matches both Ali and Alime.
TEST_F(MovementQuery, FilterAndReportSelectAlikeButForNamePatterns)
{
    struct Case {
        const char* name;
        std::function<void(Tfrmsorgula&)> setup;
        QList<qint64> filtered, printed;
    } cases[] = {
        {"a name with a percent sign", [](Tfrmsorgula& s) { s.nameEdit()->setText("Ali%"); }, {}, {1, 2, 3}},
        {"an exact name", [](Tfrmsorgula& s) { s.nameEdit()->setText("Ali Er"); }, {1, 2}, {1, 2}},
        {"an entry-time range keeps the entries of that hour",
         [](Tfrmsorgula& s) {
             s.entryEdit(0)->setTime(QTime(8, 0));
             // Of today's movements only key 1 at 08:30 fits: key 3 came in at 09:30, and key 2 is
             // an exit without an entry time.
             s.entryEdit(1)->setTime(QTime(9, 0));
         },
         {1}, {1}},
        {"a time range with one end unset is ignored", [](Tfrmsorgula& s) { s.entryEdit(1)->setTime(QTime(9, 0)); }, {1, 2, 3}, {1, 2, 3}},
        {"the department list applies to both", [](Tfrmsorgula& s) { s.listBox(1)->setCurrentText("HR"); }, {3}, {3}},
        {"exits only", [](Tfrmsorgula& s) { s.kindBox()->setCurrentText("Çıkış"); }, {2}, {2}},
        {"a card row range over two days",
         [](Tfrmsorgula& s) {
             s.persiraFromEdit()->setText("1");
             s.persiraToEdit()->setText("1");
             // Moving the first date back brings in key 4, which comes first because the default
             // order is by date.
             s.dateEdit(0)->setValue(kToday.addDays(-1));
         },
         {4, 1, 2}, {4, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tfrmsorgula screen;
        std::optional<report::ReportDocument> shown;
        screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
        c.setup(screen);
        screen.filter();
        EXPECT_EQ(keys(*screen.grid()), c.filtered);
        screen.runReport();
        ASSERT_TRUE(shown);
        EXPECT_EQ(keys(*screen.grid()), c.printed) << "the printed selection replaces the grid's rows";
        EXPECT_EQ(shown->rowCount(), int(c.printed.size()));
        EXPECT_EQ(shown->summaryLines, QStringList{QString("Kayıt Sayısı : %1").arg(c.printed.size())});
        EXPECT_TRUE(screen.isVisible() || screen.result() != QDialog::Accepted) << "the screen stays open";
    }
}

TEST_F(MovementQuery, PrintedListShowsTheMovementsColumns)
{
    Tfrmsorgula screen;
    std::optional<report::ReportDocument> shown;
    screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    screen.runReport();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->titleLines, QStringList{"PERSONEL İŞLEM LİSTESİ"});
    EXPECT_EQ(shown->companyTitle, "VELMORA GIDA A.Ş.");
    // Entry and exit times are printed in separate columns: the first row has its time in column
    // 8, the exit in the second row in column 9.
    EXPECT_EQ(shown->cellText(0, 0, 0), "1");
    EXPECT_EQ(shown->cellText(0, 0, 2), "1");
    EXPECT_EQ(shown->cellText(0, 0, 3), "Ali Er");
    EXPECT_EQ(shown->cellText(0, 0, 5), "IT");
    EXPECT_EQ(shown->cellText(0, 0, 8), "08:30:00");
    EXPECT_EQ(shown->cellText(0, 1, 9), "17:10:00");
    // Images of the list and of the screen itself are saved only when the variable names a folder.
    if (const QString dir = qEnvironmentVariable("KIRU_REPORT_PNG"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        report::ReportRenderer(*shown).pageImage(0, 110).save(dir + "/movement_list.png");
        screen.resize(1100, 760);
        screen.grab().save(dir + "/screen_query.png");
    }
}

// The filter is given up as a whole: the message appears and the three rows from opening the
// screen stay, instead of an empty grid or one filtered by the valid end alone.
TEST_F(MovementQuery, PersonalNumberThatIsNoNumberKeepsTheGrid)
{
    Tfrmsorgula screen;
    testing_support::messages().clear();
    screen.persiraFromEdit()->setText("x");
    screen.persiraToEdit()->setText("2");
    screen.filter();
    EXPECT_TRUE(testing_support::messages().contains("Personel No bir sayı olmalıdır."));
    EXPECT_EQ(keys(*screen.grid()), (QList<qint64>{1, 2, 3}));
}

TEST_F(MovementQuery, GridReadsPagesToTheEndAcrossACommit)
{
    // With the fixture's three rows of today this makes 250, which the grid reads as 100, 100 and
    // 50.
    for (int i = 0; i < 247; ++i) move(100 + i, 2, kToday, i % 2 == 0, QTime(10, 0).addSecs(i), "Alime Su", "HR");
    dm->commit();
    Tfrmsorgula screen;
    keyset::KeyedQueryModel& grid = *screen.grid();
    EXPECT_EQ(grid.rowCount(), 100);
    // Two fetches are enough; the limit of 10 turns a model that never reports its end into a
    // failed check instead of an endless loop.
    int guard = 0;
    while (grid.canFetchMore({}) && ++guard < 10) {
        dm->commit();   // what a download does while the person scrolls
        grid.fetchMore({});
    }
    EXPECT_EQ(grid.rowCount(), 250);
    const QList<qint64> k = keys(grid);
    // A count of 250 could hide one row read twice and another one missed, so the distinct keys
    // are counted as well.
    EXPECT_EQ(QSet<qint64>(k.begin(), k.end()).size(), 250) << "no row twice";
}

TEST_F(MovementQuery, EveryOrderPagesLikeOneWholeSelection)
{
    // Empty names and groups sort first; a page must continue after them and after equal values.
    for (int i = 0; i < 30; ++i)
        move(200 + i, 1 + i % 3, kToday.addDays(-(i % 4)), i % 2 == 0, QTime(7, 0).addSecs(i * 60),
             i % 5 == 0 ? QString() : QString("Kişi %1").arg(i % 4), "IT", i % 3 == 0 ? QVariant() : QVariant(QString("G%1").arg(i % 2)));
    dm->commit();
    for (int order = 0; order < 5; ++order) {
        SCOPED_TRACE(order);
        movementquery::QueryFilter f;
        f.dateFrom = kToday.addDays(-5);
        f.dateTo = kToday;
        f.order = order;
        const auto q = movementquery::movementQuery(f);
        ASSERT_TRUE(q);
        // A page of three rows cuts the 34 rows into 12 pages, so many of the cuts fall between
        // equal values.
        keyset::KeyedQueryModel paged(movementquery::gridCaptions(), 3);
        paged.setQuery(*q);
        while (paged.canFetchMore({})) paged.fetchMore({});
        // The same query run in one piece gives the expected order, with the key as its first
        // column.
        const auto [sql, params] = movementquery::wholeStatement(*q);
        QSqlQuery whole = dm->exec(sql, params);
        QList<qint64> expected;
        while (whole.next()) expected << whole.value(0).toLongLong();
        // The 30 rows added here and the fixture's 4. This also shows that the comparison below is
        // not between two empty lists.
        EXPECT_EQ(expected.size(), 34);
        EXPECT_EQ(keys(paged), expected);
    }
}

TEST_F(MovementQuery, NamesGroupsAndTheirListsSortTheTurkishWayAlsoPageByPage)
{
    // The fixture's rows would mix with the seven names and groups, so they are removed first.
    dm->exec("DELETE FROM ISLEM");
    dm->exec("DELETE FROM DEPARTMANTANIM");
    const char* names[] = {"ÖZLEM", "İBRAHİM", "ÇETİN", "OSMAN", "IŞIK", "DENİZ", "CAN"};
    const char* groups[] = {"ŞUBE", "İDARE", "ÇAY", "SATIŞ", "IŞIK", "DEPO", "CAM"};
    for (int i = 0; i < 7; ++i) {
        move(10 + i, 1, kToday, true, QTime(8, i), QString::fromUtf8(names[i]), "IT", QString::fromUtf8(groups[i]));
        dm->exec("INSERT INTO DEPARTMANTANIM (SIRA, GRUPAD) VALUES (?, ?)", {i + 1, QString::fromUtf8(groups[i])});
    }
    dm->commit();
    struct Case {
        const char* order;
        // Has to be the position of the order text beside it, because the screen is set by text
        // and the direct query by number.
        int orderIndex;
        const char* column;
        QStringList values;
    } cases[] = {
        {"Ad Soyad 'a Göre Sirala", 2, "PERADSOYAD", {"CAN", "ÇETİN", "DENİZ", "IŞIK", "İBRAHİM", "OSMAN", "ÖZLEM"}},
        {"Grubuna Göre Sirala", 3, "GRUBU", {"CAM", "ÇAY", "DEPO", "IŞIK", "İDARE", "SATIŞ", "ŞUBE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        Tfrmsorgula screen;
        screen.orderBox()->setCurrentText(QString::fromUtf8(c.order));
        screen.filter();
        // The grid pages by key; every page goes on in the same order.
        while (screen.grid()->canFetchMore({})) screen.grid()->fetchMore({});
        QStringList shown;
        for (int r = 0; r < screen.grid()->rowCount(); ++r) shown << screen.grid()->value(r, c.column).toString();
        EXPECT_EQ(shown, c.values);
        // Pages of two rows go on after each last key in the same order.
        movementquery::QueryFilter f;
        f.dateFrom = f.dateTo = kToday;
        f.order = c.orderIndex;
        // Seven rows in pages of two make four pages, and for the names the cuts fall between IŞIK
        // and İBRAHİM and between OSMAN and ÖZLEM. The step to the next page therefore has to
        // compare keys by the same Turkish rules as the sorting.
        keyset::KeyedQueryModel paged(movementquery::gridCaptions(), 2);
        paged.setQuery(*movementquery::movementQuery(f));
        while (paged.canFetchMore({})) paged.fetchMore({});
        QStringList pagedValues;
        for (int r = 0; r < paged.rowCount(); ++r) pagedValues << paged.value(r, c.column).toString();
        EXPECT_EQ(pagedValues, c.values);
    }
    // The department lookup list is sorted by name.
    Tfrmsorgula screen;
    QStringList listed;
    // The first entry of the box is skipped; the departments begin at index 1.
    for (int i = 1; i < screen.listBox(1)->count(); ++i) listed << screen.listBox(1)->itemText(i);
    EXPECT_EQ(listed, (QStringList{"CAM", "ÇAY", "DEPO", "IŞIK", "İDARE", "SATIŞ", "ŞUBE"}));
}

TEST_F(MovementQuery, PersonReportPrintsThePersonsMovementsOfTodayUnderOneHeading)
{
    // The card is chosen through the shared data module and not on the screen, and it is the
    // card's row number 1, not its enrol number 301 that the heading prints.
    dm->CurrentCardId = "1";
    Tfrmhareketrapor screen;
    EXPECT_EQ(screen.windowTitle(), "Kişi Hareket Raporu");
    EXPECT_EQ(screen.timeEdit(0)->time(), QTime(0, 0));
    EXPECT_EQ(screen.timeEdit(1)->time(), QTime(23, 59, 59));
    std::optional<report::ReportDocument> shown;
    screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    screen.runReport();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->titleLines, (QStringList{"KİŞİ HAREKET", "RAPORU"}));
    ASSERT_EQ(shown->groups().size(), 1u);
    EXPECT_EQ(shown->groupFieldText(0, 0), "Kişi No : 301");
    EXPECT_EQ(shown->groupFieldText(0, 1), "Adı Soyadı : Ali Er");
    EXPECT_EQ(shown->groupFieldText(0, 2), "Bölümü : Montaj");
    EXPECT_EQ(shown->groupFieldText(0, 3), "Kurumu : MERKEZ");
    EXPECT_EQ(shown->groupFieldText(0, 5), "Servisi : Servis 1");
    // Keys 1 and 2; yesterday's movement of the same person is left out although the time range
    // covers the whole day.
    EXPECT_EQ(shown->rowCount(), 2);
    EXPECT_EQ(shown->cellText(0, 0, 2), "08:30:00");
    EXPECT_EQ(shown->cellText(0, 1, 3), "Çıkış");
    EXPECT_EQ(shown->summaryLines, QStringList{"Kayıt  Sayısı : 2"});
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    if (const QString dir = qEnvironmentVariable("KIRU_REPORT_PNG"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        report::ReportRenderer(*shown).pageImage(0, 110).save(dir + "/person_report.png");
    }

    // An empty card id means everyone. The second run overwrites the document caught by the first,
    // so 2 groups with 3 records can only come from this run.
    dm->CurrentCardId.clear();
    Tfrmhareketrapor everyone;
    everyone.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    everyone.runReport();
    EXPECT_EQ(shown->groups().size(), 2u) << "one heading per person";
    EXPECT_EQ(shown->summaryLines, QStringList{"Kayıt  Sayısı : 3"});
}

TEST_F(MovementQuery, EnglishLanguageSettingTranslatesTheCommands)
{
    // The language choice is kept in TEL3 of the settings row. The dataset is reopened before the
    // screen is built, so that its buttons are created with the new value.
    dm->exec("UPDATE KOOPERATIF SET TEL3 = 'İngilizce'");
    dm->commit();
    dm->IBkoop.open();
    Tfrmsorgula screen;
    QStringList texts;
    for (QPushButton* b : screen.findChildren<QPushButton*>()) texts << b->text();
    EXPECT_TRUE(texts.contains("Filter")) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains("Close"));
}
