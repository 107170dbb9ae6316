/*
 * Checks the printed form of the daily report layouts, kinds 1 to 16, without a database. Small
 * helper functions put together the column lists that several kinds share, dailyLayouts() assigns
 * them to the kinds, and sampleDocument() builds the real document to compare with. The same
 * documents are rendered to look for cut-off text, and five kinds are also checked for their
 * status text and the total of worked minutes. A helper feeds several kinds at once, so an edit to
 * it changes the expectation for each of them.
 */
#include "timekeeping/tfrmperharrapor_layouts.h"

#include "layoutsamples.h"
#include "reportfit.h"
#include "reports/reportrenderer.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The column headings (both lines joined) and band captions of every kind's layout.
struct DailyLayout {
    // Chooses the layout in dailylayouts::build() and names the failing entry in the trace.
    int kind;
    QStringList headings;
    QStringList bands;
};

// The column runs below are appended whole, since streaming one QStringList into another adds its
// elements in order.
const QStringList kFigures = {QStringLiteral("GEÇ (dk)"), QStringLiteral("ERKEN (dk)"), QStringLiteral("MESAİ (dk)")};
const QStringList kTolerance = {QStringLiteral("Toplam Tolerans (dk)"), QStringLiteral("Toplam Mola (dk)")};
const QStringList kShift = {QStringLiteral("VARDİYA ADI"), QStringLiteral("ÇALIŞTIĞI SAAT"), QStringLiteral("GÜN DÖNÜM SAATİ")};
const QString kGeneral = QStringLiteral("PERSONEL GENEL BİLGİLERİ");

// The seven leading columns. The caption of the enrol column can be changed because kind 13 prints
// P/K.No there. DURUMU comes last, at index 6, which the status test relies on.
QStringList dayStart(const QString& enrol = QStringLiteral("Kart No"))
{
    return {QStringLiteral("Sıra"),        enrol,
            QStringLiteral("Adı Soyadı"),  QStringLiteral("İşlem Tarihi"),
            QStringLiteral("Giriş Saati"), QStringLiteral("Çıkış Saati"),
            QStringLiteral("DURUMU")};
}

// The usual layout of 17 columns: 7 leading, 2 for institution and department, 3 for the shift, 3
// minute figures and 2 for tolerance and break. Kind 1 adds İşlem after the status and so has 18.
QStringList dayLayout(bool withIslem = false)
{
    QStringList h = dayStart();
    if (withIslem) h << QStringLiteral("İşlem");
    return h << QStringLiteral("Kurumu") << QStringLiteral("Departmanı") << kShift << kFigures << kTolerance;
}

// Written out in full because the two time captions differ from dayStart(), and the section and
// group follow the department. Kinds 8, 9 and 10 share it.
QStringList lastMovement()
{
    return {QStringLiteral("Sıra"),         QStringLiteral("Kart No"),         QStringLiteral("Adı Soyadı"),
            QStringLiteral("İşlem Tarihi"), QStringLiteral("Son Giriş Saati"), QStringLiteral("Son Çıkış Saati"),
            QStringLiteral("DURUMU"),       QStringLiteral("Kurumu"),          QStringLiteral("Departmanı"),
            QStringLiteral("Bölümü"),       QStringLiteral("Grubu"),           QStringLiteral("VARDİYA ADI"),
            QStringLiteral("GÜN DÖNÜM SAATİ")};
}

// Like dayLayout() but without the late, early and overtime minutes, and with the shift wage at
// the end: 15 columns, for kinds 15 and 16.
QStringList payLayout()
{
    return dayStart() << QStringLiteral("Kurumu") << QStringLiteral("Departmanı") << kShift << kTolerance
                      << QStringLiteral("Vardiya Maaşı");
}

std::vector<DailyLayout> dailyLayouts()
{
    const QStringList byPerson = {QStringLiteral("Sıra"),     QStringLiteral("Cihaz Adı"), QStringLiteral("İşlem Tarihi"),
                                  QStringLiteral("Kapı Adı"), QStringLiteral("Durumu"),    QStringLiteral("İşlem Tipi"),
                                  QStringLiteral("İşlem Saati")};
    const QStringList list = {QStringLiteral("Per. No"),     QStringLiteral("Adı Soyadı"), QStringLiteral("Tarih"),
                              QStringLiteral("Saat"),        QStringLiteral("İşlem Tipi"), QStringLiteral("Durumu"),
                              QStringLiteral("Vardiya Adı"), QStringLiteral("Cihaz Adı"),  QStringLiteral("P.K No")};
    // Giriş Saati and Çıkış Saati occur twice here, once from dayStart() and again as the last two
    // columns, so the headings of kind 12 are not unique.
    const QStringList lunch = dayStart() << QStringLiteral("Kurumu") << QStringLiteral("Grubu") << kShift
                                         << QStringLiteral("Giriş Saati") << QStringLiteral("Çıkış Saati");
    const QStringList device = dayStart(QStringLiteral("P/K.No")) << QStringLiteral("Pers.No") << kShift << kFigures << kTolerance
                                                                  << QStringLiteral("Giriş Cihazı") << QStringLiteral("Çıkış Cihazı");
    // Kinds 6 and 14 are plain lists and must have no band; the others have one, or two for kinds
    // 12 and 13.
    return {
        {1, dayLayout(true), {kGeneral}},
        {2, dayLayout(), {kGeneral}},
        {3, dayLayout(), {kGeneral}},
        {4, dayLayout(), {kGeneral}},
        {5, dayLayout(), {kGeneral}},
        {6, byPerson, {}},
        {7, dayLayout(), {kGeneral}},
        {8, lastMovement(), {QStringLiteral("SON HAREKETİ")}},
        {9, lastMovement(), {QStringLiteral("SON HAREKETİ")}},
        {10, lastMovement(), {QStringLiteral("SON HAREKETİ")}},
        {11, dayLayout(), {kGeneral}},
        {12, lunch, {kGeneral, QStringLiteral("ÖĞLE MOLASI")}},
        {13, device, {kGeneral, QStringLiteral("CİHAZ BİLGİLERİ")}},
        {14, list, {}},
        {15, payLayout(), {kGeneral}},
        {16, payLayout(), {kGeneral}},
    };
}

// A few rows of a kind with the longest values met in practice.
report::ReportDocument sampleDocument(int kind)
{
    // Kinds that read movements get movement rows, the rest get day rows; the same question to the
    // layouts decides it for each test.
    return dailylayouts::build(kind, layout_samples::dailyRows(dailylayouts::usesMovements(kind)), layout_samples::kDay,
                               layout_samples::kCompanyTitle);
}

} // namespace

TEST(DailyLayouts, EveryHeadingReadsAsPrinted)
{
    for (const DailyLayout& want : dailyLayouts()) {
        SCOPED_TRACE(want.kind);
        const report::ReportDocument doc = sampleDocument(want.kind);
        QStringList headings, bands;
        for (int c = 0; c < doc.layout.columns.size(); ++c) headings << doc.columnTitle(c);
        for (const report::Band& b : doc.layout.bands) bands << b.caption;
        // Joined into one string, so a missing, extra or misplaced heading fails and both lists
        // are shown in full.
        EXPECT_EQ(headings.join(" | ").toStdString(), want.headings.join(" | ").toStdString());
        EXPECT_EQ(bands.join(" | ").toStdString(), want.bands.join(" | ").toStdString());
    }
}

TEST(DailyLayouts, NoHeadingOrValueIsCutOff)
{
    for (const DailyLayout& want : dailyLayouts()) {
        SCOPED_TRACE(want.kind);
        const report::ReportDocument doc = sampleDocument(want.kind);
        const report::ReportRenderer r(doc);
        // A document without pages has no text to measure, so an empty result would pass
        // unnoticed.
        ASSERT_GT(r.pageCount(), 0);
        // Columns wider than the page would be narrowed to fit it.
        EXPECT_LE(doc.layout.contentWidth(), doc.layout.paperSize().width() - 2 * doc.layout.margin);
        const auto cuts = testing_support::cutTexts(r);
        EXPECT_TRUE(cuts.empty()) << testing_support::describeCuts(cuts);
    }
}

TEST(DailyLayouts, FixedStatusesAndTheWorkedMinutesTotal)
{
    // The expected status is a UTF-8 literal, which is why it is converted with fromUtf8() before
    // the comparison.
    struct Case {
        int kind;
        const char* status;
    } cases[] = {{2, "Geç Kaldı"}, {3, "Erken Çıktı"}, {4, "Mesai Kaldı"}, {11, "Tam Gün Gelmedi"}, {5, "ÜCRETSIZ IZIN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const report::ReportDocument doc = sampleDocument(c.kind);
        // Group 0, second row, column 6, which is DURUMU as counted from 0 in dayStart().
        EXPECT_EQ(doc.cellText(0, 1, 6), QString::fromUtf8(c.status));
        // Four rows of 655 minutes each.
        EXPECT_TRUE(doc.summaryLines.contains(QStringLiteral("Toplam : 2620 dk"))) << doc.summaryLines.join(" | ").toStdString();
    }
}
