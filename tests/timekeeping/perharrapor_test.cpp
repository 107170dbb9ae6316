/*
 * Runs the daily and monthly movement report screens against one generated month, March 2026, and
 * checks the documents they hand to their preview callback. The fixture computes entry and exit
 * times by formula, so the expected counts can be worked out by hand. Tests set the report kind on
 * dm first, then construct the screen, set its dates, replace the preview and call runReport().
 * Some also read the report table that the run has filled, or the messages it raised.
 */
#include "timekeeping/tfrmperaylikrapor.h"
#include "timekeeping/tfrmperaylikrapor_layouts.h"
#include "timekeeping/tfrmperharrapor.h"
#include "timekeeping/tfrmperharrapor_layouts.h"
#include "reports/reportrenderer.h"

#include "testdatabase.h"

#include <QComboBox>
#include "forms/recordkit.h"
#include <QDir>
#include <QLineEdit>

namespace {

const QDate kDay(2026, 3, 4);   // a Wednesday

// A small month of an office: five persons, a day pattern, a night pattern, leave and salary.
class ReportScreens : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        const char* names[][2] = {{"Ahmet", "Demir"}, {"Elif", "Şahin"}, {"Mehmet", "Öztürk"}, {"Zeynep", "Çelik"}, {"Murat", "Aydın"}};
        // Person p has SIRA p and enrol number 100 + p, so person 3 is 103. The first three belong
        // to ÜRETİM and the last two to MUHASEBE.
        for (int i = 0; i < 5; ++i)
            dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN) "
                     "VALUES (?, ?, ?, ?, ?, 'NORMAL', 'MERKEZ', ?)",
                     {i + 1, 101 + i, 5001 + i, QString::fromUtf8(names[i][0]), QString::fromUtf8(names[i][1]),
                      i < 3 ? QString("ÜRETİM") : QString("MUHASEBE")});
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM, GIRISSAATI, CIKISSAATI, GECKALMA, ERKENCIKMA, MESAI, "
                 "MOLA, TOLERANS, TUTAR) VALUES (1, 'GÜNDÜZ', '07:00', '08:00', '16:00', '00:10', '00:05', '00:15', "
                 "'00:30', '00:00', 0)");
        // This shift crosses midnight, so its exit falls on the day after its entry.
        dm->exec("INSERT INTO GUNLUKPUANTAJ (SIRA, ADI, GUNDONUM, GIRISSAATI, CIKISSAATI, TUTAR) "
                 "VALUES (2, 'GECE', '12:00', '22:00', '06:00', 60)");
        const QDate first(2026, 3, 1);
        // d counts from zero, so day d is March d + 1. The 1st is a Sunday.
        for (int d = 0; d < 31; ++d) {
            const QDate day = first.addDays(d);
            const int wd = day.dayOfWeek();
            for (int p = 1; p <= 5; ++p) {
                if (wd == 7) continue;   // no plan on Sundays
                // The plan row is written before the Saturday and absence checks, so those days
                // are planned but have no movements. Person 5 gets the night pattern, the others
                // the day pattern.
                dm->exec("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH, PUANTAJNO) VALUES (?, ?, ?, ?)",
                         {dm->nextRowNumber("PERSONELPUANTAJ", "SIRA"), p, day, p == 5 ? 2 : 1});
                if (wd == 6) continue;   // Saturdays off
                // This hits the 4th, 13th, 22nd and 31st. The 22nd is a Sunday and already
                // skipped, so person 4 misses three working days, among them kDay.
                if (p == 4 && d % 9 == 3) continue;   // absent now and then
                // Gives -8 to 16 minutes, negative meaning early. On 4 March d is 3: person 1 gets
                // 22 - 8 = 14 and enters at 08:14, person 2 gets 4 - 8 = -4 and enters at 07:56,
                // person 3 enters at 08:03 and person 5 at 21:52.
                const int late = (p * 7 + d * 5) % 25 - 8;
                if (p == 5) {
                    move(p, day, true, QTime(22, 0).addSecs(late * 60));
                    // The night exit is dated the next day. With late at -8 it moves 240 seconds
                    // forward, from 05:50 to 05:54.
                    move(p, day.addDays(1), false, QTime(5, 50).addSecs(-late * 30));
                } else {
                    move(p, day, true, QTime(8, 0).addSecs(late * 60));
                    // The exit shifts by -30 to 69 minutes. On 4 March person 1 gets 32 - 30 = 2
                    // and leaves at 16:02.
                    move(p, day, false, QTime(16, 0).addSecs((p * 11 + d * 7) % 100 - 30));
                }
            }
        }
        // Person 2 also has movements on these three days, so the data shows which of the two the
        // monthly chart prefers.
        dm->exec("INSERT INTO IZIN (SIRA, PERSONELSIRA, BASTAR, BITTAR, IZIN) VALUES (1, 2, ?, ?, 'YILLIK IZIN')",
                 {QDate(2026, 3, 4), QDate(2026, 3, 6)});
        for (int p = 1; p <= 5; ++p)
            dm->exec("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID, AY, AYLIKMAASUCRETI, GUNLUKUCRET, MESAIUCRET1) "
                     "VALUES (?, ?, 'Mart', 30000, 1000, 150)",
                     {p, p});
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI) VALUES ('1', 'VELMORA TEKSTİL SANAYİ A.Ş.')");
        dm->commit();
        // Opened only once the company row is in the table, so that the dataset finds it.
        dm->IBkoop.open();
        // Tests overwrite these two, and those that do not rely on the values set here.
        dm->ReportKind = 1;
        dm->StatusFilter.clear();
    }
    void move(int p, const QDate& d, bool entry, QTime t)
    {
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, SAAT, CIHAZ, DURUM) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), p, d, entry ? QString("Giriş") : QString("Çıkış"),
                  entry ? QVariant(t) : QVariant(), entry ? QVariant() : QVariant(t), t,
                  entry ? QString("Ana Kapı") : QString("Turnike"),
                  entry ? QString("Personel Geldi Teşekkürler") : QString("Personel Çıktı Teşekkürler")});
    }
    // Writes the pages as PNG files when KIRU_REPORT_PNG names a folder (to look at them).
    static void maybeWritePng(const report::ReportDocument& doc, const QString& name)
    {
        const QString dir = qEnvironmentVariable("KIRU_REPORT_PNG");
        // Without the variable nothing is written, so an ordinary run leaves no files behind.
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        report::ReportRenderer r(doc);
        // Only the first page is saved.
        r.pageImage(0, 110).save(dir + "/" + name + ".png");
    }
};

} // namespace

TEST_F(ReportScreens, DailyScreenReadsItsPresetsFromTheOpener)
{
    // Both presets must be set before the constructor, which reads them.
    dm->ReportKind = 11;
    dm->StatusFilter = "Gelmedi";
    Tfrmperharrapor screen;
    EXPECT_EQ(screen.windowTitle(), "Personel Hareket Raporlari");
    EXPECT_EQ(screen.reportKind(), 11);
    EXPECT_EQ(screen.statusBox()->currentText(), "Gelmedi");
    EXPECT_EQ(screen.dayEdit()->value(), QDate::currentDate());
    EXPECT_EQ(screen.windowFromEdit()->time(), QTime(6, 0));
    EXPECT_EQ(screen.windowToEdit()->time(), QTime(23, 59));
    EXPECT_EQ(screen.orderBox()->currentText(), "Parmak izi Numarasina Göre Sirala");
    if (!qEnvironmentVariable("KIRU_REPORT_PNG").isEmpty()) {
        screen.resize(520, 480);
        screen.grab().save(qEnvironmentVariable("KIRU_REPORT_PNG") + "/screen_daily.png");
    }
}

TEST_F(ReportScreens, CardSearchFillsTheEnrolNumberAndNothingForNoCard)
{
    Tfrmperharrapor screen;
    // Stands in for the search dialog and returns a card's SIRA. Card 3 has enrol number 103.
    screen.cardSearch = [] { return 3; };
    screen.searchFirstCard();
    EXPECT_EQ(screen.enrolFromEdit()->text(), "103");
    // Zero means that no card was chosen, and the number already in the field has to stay.
    screen.cardSearch = [] { return 0; };
    screen.searchFirstCard();
    EXPECT_EQ(screen.enrolFromEdit()->text(), "103");
}

TEST_F(ReportScreens, DailyRunPreviewsTheKindWithItsRowsAndCloses)
{
    struct Case {
        int kind;
        const char* title;
        // The expected row count, or -1 where this test does not check it.
        int rows;
    } cases[] = {
        {1, "PERSONEL DETAY LİSTESİ", 5},
        {2, "GEÇ KALAN PERSONELLERİN LİSTESİ", -1},
        {6, "PERSONEL BAZINDA", 8},   // the movements of the day
        {9, "ŞU AN DIŞARIDA OLAN PERSONELLERİN LİSTESİ", -1},
        {13, "GÜNLÜK PERSONEL CİHAZ DURUM LİSTESİ", 5},
        {16, "PERSONEL VARDİYALARA GÖRE", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        dm->ReportKind = c.kind;
        // A new screen for each kind, since the kind is taken over when the screen opens.
        Tfrmperharrapor screen;
        screen.dayEdit()->setValue(kDay);
        std::optional<report::ReportDocument> shown;
        screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
        screen.runReport();
        // Has to stop the test, because the lines below dereference the optional, which stays
        // empty if the preview was never called.
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->titleLines.value(0), QString::fromUtf8(c.title));
        if (c.rows >= 0) EXPECT_EQ(shown->rowCount(), c.rows);
        EXPECT_EQ(screen.result(), QDialog::Accepted);
        EXPECT_EQ(shown->headerValues.value("TARIH"), "04.03.2026");
        if (c.kind == 1) maybeWritePng(*shown, "daily_kind1");
    }
}

TEST_F(ReportScreens, LateListPrintsTheFixedStatusAndOnlyLatePersons)
{
    dm->ReportKind = 2;
    Tfrmperharrapor screen;
    screen.dayEdit()->setValue(kDay);
    std::optional<report::ReportDocument> shown;
    screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    screen.runReport();
    ASSERT_TRUE(shown);
    // Counted after the run, which fills this table, so the printed list is compared with the
    // run's own result.
    const int lateInTable = dm->scalar("SELECT COUNT(*) FROM PERSONELRAPORLARI WHERE GECDK IS NOT NULL").toInt();
    // Keeps the comparison from passing as zero equals zero, and makes sure row 0 exists for
    // cellText.
    ASSERT_GT(lateInTable, 0);
    EXPECT_EQ(shown->rowCount(), lateInTable);
    EXPECT_EQ(shown->cellText(0, 0, 6), "Geç Kaldı");
}

TEST_F(ReportScreens, APersonLeftOutIsNamedInAWarning)
{
    // Makes the database reject the row of person 3, so that one insert of the run fails while the
    // other four succeed.
    dm->exec("ALTER TABLE PERSONELRAPORLARI ADD CONSTRAINT PR_SCREEN_CHECK CHECK (PERSIRA <> 3)");
    dm->commit();
    Tfrmperharrapor screen;
    screen.dayEdit()->setValue(kDay);
    // An empty callback, so that no real preview opens.
    screen.preview = [](QWidget*, const report::ReportDocument&) {};
    screen.runReport();
    EXPECT_TRUE(testing_support::messages().contains("Mehmet Öztürk (103)"));
    EXPECT_EQ(screen.lastRun().rows, 4);
}

TEST_F(ReportScreens, MonthlyScreenRefusesARangeEndingBeforeItStarts)
{
    dm->ReportKind = 1;
    Tfrmperaylikrapor screen;
    EXPECT_EQ(screen.windowTitle(), "Personel Sorgula");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(screen.firstDayEdit()->value(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(screen.lastDayEdit()->value(), QDate(today.year(), today.month(), today.daysInMonth()));
    // The end lies before the start, so the run must stop with a message and never reach the
    // preview.
    screen.firstDayEdit()->setValue(QDate(2026, 3, 31));
    screen.lastDayEdit()->setValue(QDate(2026, 3, 1));
    bool shown = false;
    screen.preview = [&](QWidget*, const report::ReportDocument&) { shown = true; };
    screen.runReport();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(testing_support::messages().contains("Bitiş tarihi başlangıç tarihinden önce olamaz."));
}

TEST_F(ReportScreens, MonthlyChartAndPayLists)
{
    struct Case {
        int kind;
        const char* title;
    } cases[] = {{7, "AYLIK YOKLAMA LİSTESİ"}, {9, "PERSONEL BAZINDA"}, {1, "PERSONEL HAREKET LİSTESİ"},
                 {12, "TARİH BAZINDA PERSONEL"}, {14, "PERSONEL BAZINDA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        dm->ReportKind = c.kind;
        // Constructed after the kind is set, and anew for each case.
        Tfrmperaylikrapor screen;
        screen.firstDayEdit()->setValue(QDate(2026, 3, 1));
        screen.lastDayEdit()->setValue(QDate(2026, 3, 31));
        std::optional<report::ReportDocument> shown;
        screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
        screen.runReport();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->titleLines.value(0), QString::fromUtf8(c.title));
        EXPECT_EQ(shown->headerValues.value("DONEM"), "01.03.2026 - 31.03.2026");
        if (c.kind == 7) {
            EXPECT_TRUE(shown->layout.landscape);
            ASSERT_EQ(shown->rowCount(), 5);
            // Elif (second) was on leave from the 4th to the 6th: marks İ, counted as leave.
            EXPECT_EQ(shown->cellText(0, 1, 2), "Elif Şahin");
            // Day columns start at index 3, so day n is at 3 + (n - 1) and the 4th is at 6. Elif
            // has movements that day too, so leave takes precedence over presence.
            EXPECT_EQ(shown->cellText(0, 1, 3 + 3), "İ");
            EXPECT_EQ(shown->cellText(0, 1, 3 + 0), "Y");   // Sunday the 1st: no movements
            EXPECT_EQ(shown->cellText(0, 1, 3 + 1), "G");
            // Column 36 lies after the 31 day columns, 3 to 33, and holds the three leave days.
            EXPECT_EQ(shown->cellText(0, 1, 36), "3");
            maybeWritePng(*shown, "monthly_chart");
        }
        if (c.kind == 9) {
            // One group per person.
            EXPECT_EQ(shown->groups().size(), 5u);
            maybeWritePng(*shown, "monthly_pay");
        }
    }
}
