/*
 * Drives the payroll screens without showing their previews and checks the report documents they
 * build. The fixture fills a temporary database with two persons, a weekly schedule and one day of
 * movements. A test then sets the mode on dm, constructs the screen, sets its dates and calls
 * run(), which catches the documents. The mode goes in before the screen is constructed, and the
 * checks read both the documents and the tables the screens leave behind.
 */
#include "timekeeping/tfrmaylikpuantaj.h"
#include "timekeeping/tfrmaylikyoklama.h"
#include "timekeeping/tfrmpuantajhesapla.h"
#include "timekeeping/tfrmpuantajraporlari.h"
#include "timekeeping/weeklyschedule.h"

#include "data/tdm.h"
#include "testdatabase.h"

#include "forms/recordkit.h"
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

using testing_support::messages;

namespace {

const QDate kApril1(2024, 4, 1);

class PayrollScreens : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        // The base class comes first because the inserts below go through its database.
        TempDatabase::SetUp();
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES (1, 'VELMORA GIDA')");
        // Opened after the insert so that the dataset finds the company row, whose title the
        // reports print.
        dm->IBkoop.open();
        card(1, 501, "Ali", "Kaya", 23400);
        card(2, 502, "Ayşe", "Çınar", 23400);
        weeklyschedule::buildWeeklySchedule(std::nullopt, weeklyschedule::defaultLines());
        // The only movements in the fixture: person 1 is in from 09:00 to 18:30, which is 9.5
        // hours. Person 2 has none, yet still counts as a row in the lists.
        move(1, kApril1, true, QTime(9, 0));
        move(1, kApril1, false, QTime(18, 30));
        dm->exec("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY, AYLIKMAASUCRETI) VALUES (1, 1, 'Nisan', 3000)");
    }
    void card(int sira, int no, const char* first, const char* last, double wage)
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, AYLIKUCRET, UNVANI) "
                 "VALUES (?, ?, ?, ?, ?, 'NORMAL', ?, 'OKUL')",
                 {sira, 100 + sira, no, QString::fromUtf8(first), QString::fromUtf8(last), wage});
    }
    void move(int sira, const QDate& d, bool entry, QTime t)
    {
        // An entry fills GIRISSAATI and leaves CIKISSAATI null, and an exit does the reverse. SAAT
        // holds the time in both cases.
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, SAAT) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), sira, d, entry ? QString("Giriş") : QString("Çıkış"),
                  entry ? QVariant(t) : QVariant(), entry ? QVariant() : QVariant(t), t});
    }
    // Runs the screen's "Rapor Al" for April 2024 and keeps the previewed documents.
    template <class Screen>
    std::vector<report::ReportDocument> run(Screen& s)
    {
        // The callback refers to this local vector, so it is valid only during this call. Run the
        // screen again through run(), which installs a new callback, and not by calling
        // runReport() directly.
        std::vector<report::ReportDocument> shown;
        s.preview = [&](QWidget*, const report::ReportDocument& d) { shown.push_back(d); };
        s.runReport();
        return shown;
    }
    template <class Screen>
    void april(Screen& s)
    {
        s.firstDayEdit()->setValue(kApril1);
        s.lastDayEdit()->setValue(QDate(2024, 4, 30));
    }
};

} // namespace

TEST_F(PayrollScreens, MonthlyCountsOpenOnTheCurrentMonthAndShowTheModesList)
{
    // Set before the screen is constructed, as the other tests here do with their kinds.
    dm->RollCallMode = "1";
    Tfrmaylikyoklama s;
    const QDate today = QDate::currentDate();
    EXPECT_EQ(s.windowTitle(), "Aylik Yoklama Listesi");
    // The expected range is worked out from today's date, so the check holds in whatever month it
    // runs.
    EXPECT_EQ(s.firstDayEdit()->value(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(s.lastDayEdit()->value(), QDate(today.year(), today.month(), today.daysInMonth()));
    april(s);
    auto docs = run(s);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].titleLines, QStringList{"AYLIK YOKLAMA LİSTESİ"});
    EXPECT_EQ(docs[0].companyTitle, "VELMORA GIDA");
    EXPECT_EQ(docs[0].headerValues.value("ARALIK"), "01.04.2024 - 30.04.2024");
    EXPECT_EQ(docs[0].rowCount(), 2);
    EXPECT_EQ(docs[0].cellText(0, 0, 3), "30") << "days of the range";
    EXPECT_EQ(s.result(), QDialog::Accepted);

    dm->RollCallMode = "9";
    // A second screen is used because the first already holds the Accepted result, which would
    // hide whether this run closed the dialog.
    Tfrmaylikyoklama other;
    EXPECT_TRUE(run(other).empty()) << "another mode does nothing";
    EXPECT_NE(other.result(), QDialog::Accepted);
}

TEST_F(PayrollScreens, ThePersonGridWritesThePersonnelNumberAndTheRunTakesOnlyThatPerson)
{
    dm->ListKind = 1;
    Tfrmaylikpuantaj s;
    ASSERT_EQ(s.personGrid()->rowCount(), 2);
    EXPECT_EQ(s.personGrid()->item(1, 0)->text(), "502");
    EXPECT_EQ(s.personGrid()->item(1, 1)->text(), "OKUL");
    // Row 0 is the first card, so its number 501 lands in the edit field. The run then reads that
    // field and leaves out 502, which is why one row remains of the two in the grid.
    s.takePerson(0);
    EXPECT_EQ(s.personEdit()->text(), "501");
    april(s);
    auto docs = run(s);
    ASSERT_EQ(docs.size(), 1u);
    const report::ReportDocument& d = docs[0];
    EXPECT_EQ(d.rowCount(), 1);
    // Must stop the test on failure, since bands 0 and 4 are indexed right after it.
    ASSERT_EQ(d.layout.bands.size(), 5);
    EXPECT_EQ(d.layout.bands[0].caption, "PERSONEL BİLGİSİ");
    EXPECT_EQ(d.layout.bands[4].caption, "MAAŞ");
    EXPECT_EQ(d.cellText(0, 0, 6), "10 saat") << "9.5 hours, rounded half up";
    EXPECT_EQ(d.cellText(0, 0, 8), "30 dk");
}

TEST_F(PayrollScreens, TimesheetDetailIsGroupedByPersonWithThreeSums)
{
    dm->ListKind = 2;
    Tfrmaylikpuantaj s;
    april(s);
    auto docs = run(s);
    ASSERT_EQ(docs.size(), 1u);
    const report::ReportDocument& d = docs[0];
    ASSERT_EQ(d.groups().size(), 2u);
    EXPECT_EQ(d.groupFieldText(0, 1), "Personel Ad Soyad : Ali Kaya");
    // April 2024 has 30 days and four Sundays (7, 14, 21 and 28), which leaves 26 others.
    EXPECT_EQ(d.groups()[0].rows.size(), 26u);
    ASSERT_EQ(d.layout.group.totals.size(), 3);
    // 900 equals the monthly wage of 23400 divided by 26, and Ali has movements on one day only.
    EXPECT_DOUBLE_EQ(d.totalValue(d.layout.group.totals[0], 0).toDouble(), 900);
    EXPECT_DOUBLE_EQ(d.totalValue(d.layout.group.totals[2], 0).toDouble(), 905);
}

TEST_F(PayrollScreens, StatementScreenEmptiesTheTableOnOpeningAndPrintsTheKindsStatement)
{
    // A leftover row, placed before the screen exists, so that the zero count below can only come
    // from its constructor.
    dm->exec("INSERT INTO PUANTAJHESAPLA (SIRA) VALUES (99)");
    dm->StatementKind = 1;
    Tfrmpuantajraporlari s;
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM PUANTAJHESAPLA").toInt(), 0);
    s.boxes().first->setValue(kApril1);
    s.boxes().last->setValue(QDate(2024, 4, 30));
    auto docs = run(s);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].titleLines, QStringList{"GENEL PERSONEL BORDROSU (ÜCRETLER)"});
    EXPECT_EQ(docs[0].rowCount(), 2);
    // The summary total belongs to no group, so -1 is passed where the group totals take a group
    // index.
    EXPECT_EQ(docs[0].totalText(docs[0].layout.summary.totals[0], -1), "2 Adet İşlem");
    EXPECT_EQ(s.result(), QDialog::Accepted);

    dm->StatementKind = 2;
    Tfrmpuantajraporlari detail;
    detail.boxes().first->setValue(kApril1);
    detail.boxes().last->setValue(kApril1.addDays(1));
    docs = run(detail);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].titleLines, QStringList{"PERSONEL BAZLI DETAYLI BORDRO"});
    ASSERT_EQ(docs[0].groups().size(), 2u);
    EXPECT_EQ(docs[0].groupFieldText(0, 0), "Adı : Ali");
    EXPECT_EQ(docs[0].layout.group.caption, "Net Alacağı Ücret :");
}

TEST_F(PayrollScreens, SeedingSaysItIsDone)
{
    Tfrmpuantajhesapla s;
    EXPECT_EQ(s.findChild<QTabWidget*>()->tabText(0), "Sorgu Ekranı");
    s.runReport();
    // One row for each of the two cards.
    EXPECT_EQ(s.rowsWritten(), 2);
    EXPECT_TRUE(messages().contains("Puantaj Hesaplama İşlemi Yapılmıştır"));
}

TEST_F(PayrollScreens, StatementsTakeNameRangesAndGroupNamesInTheTurkishOrder)
{
    // The fixture's two persons would otherwise add their own names and groups to the results.
    dm->exec("DELETE FROM KART");
    // The names and groups start with letters such as Ç, İ, Ö and Ş, whose code points lie after
    // Z. A plain code point comparison would therefore fail both the range and the order checks
    // below.
    const std::tuple<int, const char*, const char*> persons[] = {
        {1, "ÖZLEM", "ÇIRAK"}, {2, "ÇETİN", "USTA"}, {3, "CAN", "ÇIRAK"}, {4, "DENİZ", "İDARİ"}, {5, "IŞIK", "IRGAT"}, {6, "İBRAHİM", "ÖĞRENCİ"},
        {7, "ZEKİ", "ŞEF"},
    };
    for (const auto& [sira, name, group] : persons)
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM, AYLIKUCRET, GRUBU) VALUES (?, ?, ?, 'A', 'NORMAL', 1000, ?)",
                 {sira, 100 + sira, QString::fromUtf8(name), QString::fromUtf8(group)});
    auto statement = [&](int kind, const char* from, const char* to) {
        dm->StatementKind = kind;
        Tfrmpuantajraporlari s;
        s.boxes().first->setValue(kApril1);
        s.boxes().last->setValue(QDate(2024, 4, 30));
        s.boxes().nameFrom->setText(QString::fromUtf8(from));
        s.boxes().nameTo->setText(QString::fromUtf8(to));
        const auto docs = run(s);
        EXPECT_EQ(docs.size(), 1u);
        // The empty document keeps the test from indexing an empty vector after the size check has
        // failed.
        return docs.empty() ? report::ReportDocument() : docs[0];
    };
    const report::ReportDocument ranged = statement(1, "C", "D");
    QStringList names;
    // Reads the rows the screen left in the table, numbered from 1. This has to happen before the
    // next statement() call, because constructing its screen empties the table.
    for (int r = 0; r < ranged.rowCount(); ++r)
        names << dm->scalar("SELECT ADI FROM PUANTAJHESAPLA WHERE SIRA = ?", {r + 1}).toString();
    // CAN and ÇETİN are inside the range. DENİZ is outside, since a longer name beginning with D
    // sorts after the bare D.
    EXPECT_EQ(ranged.rowCount(), 2) << "ÇETİN lies between C and D";
    EXPECT_TRUE(names.contains("ÇETİN") && names.contains("CAN")) << names.join(", ").toStdString();

    const report::ReportDocument grouped = statement(3, "", "");
    QStringList groups;
    for (size_t g = 0; g < grouped.groups().size(); ++g) groups << grouped.groupFieldText(int(g), 0);
    // Seven persons give six groups because ÖZLEM and CAN share ÇIRAK. By code point, IRGAT and
    // USTA would come first and ÇIRAK third.
    EXPECT_EQ(groups, (QStringList{"Grubu : ÇIRAK", "Grubu : IRGAT", "Grubu : İDARİ", "Grubu : ÖĞRENCİ", "Grubu : ŞEF", "Grubu : USTA"}));
}
