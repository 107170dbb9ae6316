/*
 * Checks the day report for people paid by the hour at three levels: the calculation over lists of
 * punches, the run that writes SAATRAPORLARI, and the screen that starts the run and hands a
 * document to a preview. The calculation test needs no database; the others start from the three
 * cards and eight movements that the fixture writes. Results are read back from the table or from
 * the document caught by a replaced preview hook. A test that alters the settings row must commit
 * and reopen the settings dataset before it runs the report.
 */
#include "timekeeping/hourlyreport.h"
#include "timekeeping/tfrmraporsaat.h"
#include "reports/reportrenderer.h"

#include "testdatabase.h"

#include <QComboBox>
#include "forms/recordkit.h"
#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

using hourly::Punch;

namespace {

const QDate kDay(2026, 3, 4);

// Text that does not fit HH:mm gives an invalid QTime without any error, so the literals have to
// keep that form.
QTime t(const char* hhmm) { return QTime::fromString(QString::fromLatin1(hhmm), QStringLiteral("HH:mm")); }

// Keeps the order given, so a case can pass punches unsorted on purpose.
std::vector<Punch> punches(std::initializer_list<const char*> times)
{
    std::vector<Punch> out;
    for (const char* s : times) out.push_back({t(s), QStringLiteral("Kapı")});
    return out;
}

} // namespace

// Two stays, 08:00 to 12:00 and 13:00 to 17:00, give 240 + 240 = 480 minutes. A correction of 5
// makes that 485 and not 490, because it belongs to the day and not to each stay. With entries at
// 08:00 and 08:05 before one exit at 12:00, the stay counts from 08:00.
TEST(HourlyDay, EachExitClosesOneStayAndTheCorrectionIsAddedOnce)
{
    struct Case {
        const char* name;
        std::vector<Punch> entries, exits;
        int correction;
        const char* inside;   // empty: no pay
        int minutes;
        double pay;
        // First entry to last exit with the break included: 08:00 to 17:00 is 9 hours although
        // only 8 were spent inside. The correction is added here too.
        const char* span;
    } cases[] = {
        {"two stays", punches({"13:00", "08:00"}), punches({"17:00", "12:00"}), 0, "8 saat 0 dk", 480, 480, "9 saat 0 dk"},
        {"two stays and a correction", punches({"08:00", "13:00"}), punches({"12:00", "17:00"}), 5, "8 saat 5 dk", 485, 485,
         "9 saat 5 dk"},
        {"badged twice on the way in", punches({"08:00", "08:05"}), punches({"12:00"}), 0, "4 saat 0 dk", 240, 240,
         "4 saat 0 dk"},
        {"an exit before every entry", punches({"09:00"}), punches({"08:30"}), 0, "", 0, 0, ""},
        {"no exit", punches({"08:00"}), {}, 0, "", 0, 0, ""},
        {"no entry", {}, punches({"17:00"}), 0, "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At a wage of 60 an hour one minute is worth 1, so the expected pay equals the expected
        // minutes.
        const hourly::HourlyDay h = hourly::hourlyDay(c.entries, c.exits, c.correction, 60);
        EXPECT_EQ(h.insideText, QString::fromUtf8(c.inside));
        // Without a complete stay the minutes and the pay must be unset, which is different from a
        // worked day of zero.
        if (*c.inside) {
            ASSERT_TRUE(h.minutes);
            EXPECT_EQ(*h.minutes, c.minutes);
            ASSERT_TRUE(h.pay);
            EXPECT_DOUBLE_EQ(*h.pay, c.pay);
            EXPECT_EQ(h.spanText, QString::fromUtf8(c.span));
        } else {
            EXPECT_FALSE(h.minutes);
            EXPECT_FALSE(h.pay);
            EXPECT_FALSE(h.firstEntry.isValid());
        }
    }
}

namespace {

// The three cards separate the cases: card 1 is paid by the hour and has two stays, card 2 has
// movements but is not paid by the hour, and card 3 is paid by the hour with a stay that crosses
// midnight.
class HourlyReport : public testing_support::TempDatabase {
protected:
    void SetUp() override
    {
        TempDatabase::SetUp();
        // INDIRIM is the correction in minutes; 0 keeps the expected figures equal to the bare
        // punches.
        dm->exec("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, INDIRIM) VALUES (1, 'VELMORA GIDA A.Ş.', 0)");
        // A name as long as the card allows: the report copies it whole.
        card(1, 101, QString(80, QChar(u'Ş')), "Yıldırım", "True", 60);
        card(2, 102, "Ece", "Kaya", "False", 60);
        card(3, 103, "Nur", "Gece", "True", 90);
        move(1, kDay, true, "08:00");
        move(1, kDay, false, "12:00");
        move(1, kDay, true, "13:00");
        move(1, kDay, false, "17:00");
        move(2, kDay, true, "08:00");
        move(2, kDay, false, "17:00");
        move(3, kDay, true, "22:00");
        // The exit carries the next day's date, so kDay by itself holds an entry of card 3 and no
        // exit.
        move(3, kDay.addDays(1), false, "02:00");
        dm->commit();
        dm->IBkoop.open();
    }
    // SAATHESAP is stored as text, so the flag is passed as "True" or "False" and not as a bool.
    void card(int sira, int enrol, const QString& first, const QString& last, const char* hourlyPaid, double wage)
    {
        dm->exec("INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM, DEPARTMAN, SAATHESAP, SAATUCRET) "
                 "VALUES (?, ?, ?, ?, ?, 'NORMAL', 'MERKEZ', 'ÜRETİM', ?, ?)",
                 {sira, enrol, 5000 + sira, first, last, QString::fromLatin1(hourlyPaid), wage});
    }
    // The time goes into the column of its direction and into SAAT, while the other direction's
    // column stays null. Entries and exits get different device names, so a report that mixed up
    // the two device columns would be noticed.
    void move(int p, const QDate& d, bool entry, const char* hhmm)
    {
        const QTime time = t(hhmm);
        dm->exec("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, ISLEMTIPI, GIRISSAATI, CIKISSAATI, SAAT, CIHAZ) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {dm->nextRowNumber("ISLEM", "SIRAKOD"), p, d, entry ? QString("Giriş") : QString("Çıkış"),
                  entry ? QVariant(time) : QVariant(), entry ? QVariant() : QVariant(time), time,
                  entry ? QString("Ana Kapı") : QString("Turnike")});
    }
    // An empty record means that no row was written, which lets a test tell a missing row from a
    // row whose fields are null.
    QSqlRecord row(int persira)
    {
        QSqlQuery q = dm->exec("SELECT * FROM SAATRAPORLARI WHERE PERSIRA = ?", {persira});
        return q.next() ? q.record() : QSqlRecord();
    }
};

} // namespace

TEST_F(HourlyReport, RunWritesOneRowPerHourlyPaidPersonAndNoPayOverMidnight)
{
    hourly::HourlyRunOptions o;
    o.day = kDay;
    o.windowFrom = QTime(6, 0);
    o.windowTo = QTime(23, 59);
    const reportrun::RunResult r = hourly::runHourlyReport(o);
    // Cards 1 and 3; the night worker gets a row even though no pay can be worked out.
    EXPECT_EQ(r.rows, 2);
    EXPECT_TRUE(r.skipped.empty());
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM SAATRAPORLARI").toInt(), 2);

    const QSqlRecord paid = row(1);
    EXPECT_EQ(paid.value("PERADSOYAD").toString(), QString(80, QChar(u'Ş')) + " Yıldırım");
    EXPECT_EQ(paid.value("CSAAT").toString(), "8 saat 0 dk");
    EXPECT_EQ(paid.value("NSAAT").toInt(), 480);
    EXPECT_DOUBLE_EQ(paid.value("TOPLAM").toDouble(), 480);
    EXPECT_EQ(paid.value("FARKSAAT").toString(), "9 saat 0 dk");
    EXPECT_EQ(paid.value("GIRISSAAT").toTime(), QTime(8, 0));
    EXPECT_EQ(paid.value("CIKISSAAT").toTime(), QTime(17, 0));
    EXPECT_EQ(paid.value("GIRISCIHAZI").toString(), "Ana Kapı");
    EXPECT_EQ(paid.value("CIKISCIHAZI").toString(), "Turnike");

    EXPECT_TRUE(row(2).isEmpty()) << "a card not paid by the hour is not listed";
    // The 02:00 exit falls on the next day, so the hours, the pay and the entry time stay null
    // instead of showing a wrong sum.
    const QSqlRecord night = row(3);
    ASSERT_FALSE(night.isEmpty());
    EXPECT_TRUE(night.value("CSAAT").isNull());
    EXPECT_TRUE(night.value("TOPLAM").isNull());
    EXPECT_TRUE(night.value("GIRISSAAT").isNull());
}

TEST_F(HourlyReport, MinuteCorrectionOfTheSettingsRowIsPaid)
{
    dm->exec("UPDATE KOOPERATIF SET INDIRIM = 5");
    dm->commit();
    // The settings dataset was opened in SetUp with INDIRIM at 0, so it is opened again after the
    // update is committed.
    dm->IBkoop.open();
    hourly::HourlyRunOptions o;
    o.day = kDay;
    o.windowFrom = QTime(6, 0);
    o.windowTo = QTime(23, 59);
    hourly::runHourlyReport(o);
    EXPECT_EQ(row(1).value("CSAAT").toString(), "8 saat 5 dk");
    EXPECT_DOUBLE_EQ(row(1).value("TOPLAM").toDouble(), 485);
}

TEST_F(HourlyReport, ScreenPrintsTheListWithItsBandsCountAndSumThenCloses)
{
    Tfrmraporsaat screen;
    EXPECT_EQ(screen.windowTitle(), "Personel Saatlik Çalışma Raporu");
    screen.dayEdit()->setValue(kDay);
    std::optional<report::ReportDocument> shown;
    // Replacing the hook keeps a copy of the document, which can then be examined after the screen
    // has closed.
    screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    screen.show();
    screen.runReport();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->titleLines, QStringList{"GÜNLÜK SAATLİK PERSONEL MAAŞ LİSTESİ"});
    EXPECT_EQ(shown->companyTitle, "VELMORA GIDA A.Ş.");
    ASSERT_EQ(shown->layout.bands.size(), 3);
    EXPECT_EQ(shown->layout.bands[0].caption, "PERSONEL GENEL BİLGİLERİ");
    EXPECT_EQ(shown->layout.bands[1].caption, "ÇALIŞTIĞI SAAT");
    EXPECT_EQ(shown->layout.bands[2].caption, "MAAŞ ÜCRETİ");
    EXPECT_EQ(shown->rowCount(), 2);
    EXPECT_EQ(shown->cellText(0, 0, 1), "101") << "ordered by enrol number";
    EXPECT_EQ(shown->cellText(0, 0, 9), "8 saat 0 dk");
    EXPECT_EQ(shown->summaryLines, QStringList{"Personel Sayısı : 2"});
    // The night worker is counted among the 2 persons but adds nothing to the sum, which stays at
    // card 1's 480.
    EXPECT_EQ(shown->totalText(shown->layout.summary.totals[0], -1), "480,00");
    EXPECT_EQ(shown->layout.footerFields[0].label, "Sayfa :");
    EXPECT_EQ(screen.result(), QDialog::Accepted);

    // Pages are written as images only when the variable names a folder; an ordinary run leaves no
    // files.
    if (const QString dir = qEnvironmentVariable("KIRU_REPORT_PNG"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        report::ReportRenderer(*shown).pageImage(0, 110).save(dir + "/hourly.png");
    }
}

TEST_F(HourlyReport, FirstCardNumberNarrowsThePrintedRowsOnly)
{
    Tfrmraporsaat screen;
    screen.dayEdit()->setValue(kDay);
    screen.enrolFromEdit()->setText("103");
    screen.enrolToEdit()->setText("101");   // takes no part
    std::optional<report::ReportDocument> shown;
    screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    screen.runReport();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rowCount(), 1);
    // The run still wrote the rows of both people; the card number only limits what is printed.
    EXPECT_EQ(dm->scalar("SELECT COUNT(*) FROM SAATRAPORLARI").toInt(), 2);
}

TEST_F(HourlyReport, APersonWhoseRowFailsIsNamedAndTheRunGoesOn)
{
    // Makes the database reject card 1's row, so the failure comes from a real insert. Card 3 must
    // still be written and must get number 1, because the numbering counts rows written and not
    // persons tried.
    dm->exec("ALTER TABLE SAATRAPORLARI ADD CONSTRAINT SR_TEST_CHECK CHECK (PERSIRA <> 1)");
    dm->commit();
    Tfrmraporsaat screen;
    screen.dayEdit()->setValue(kDay);
    std::optional<report::ReportDocument> shown;
    screen.preview = [&](QWidget*, const report::ReportDocument& d) { shown = d; };
    testing_support::messages().clear();
    screen.runReport();
    EXPECT_EQ(screen.lastRun().rows, 1);
    ASSERT_EQ(screen.lastRun().skipped.size(), 1u);
    EXPECT_EQ(screen.lastRun().skipped[0].sira, 1);
    EXPECT_TRUE(testing_support::messages().contains("Hesaplanamayan personel:"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rowCount(), 1);
    EXPECT_EQ(dm->scalar("SELECT SIRA FROM SAATRAPORLARI").toInt(), 1) << "numbered in the order written";
}
