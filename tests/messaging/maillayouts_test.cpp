// The two lists the attendance mail sends as page pictures, over the longest values met in
// practice: headings as printed, the closing lines, nothing cut and no column past the paper.
#include "layoutsamples.h"
#include "messaging/maillayouts.h"
#include "reportfit.h"

#include <functional>

#include <gtest/gtest.h>

using namespace layout_samples;

// Each layout is built from sample rows and compared with its expected texts. Lists are joined
// with " | " first, so one comparison covers wording, order and number of entries, and a failure
// prints the whole line.
TEST(MailLayouts, HeadingsReadAsPrintedAndNothingIsCutOrPastThePaper)
{
    const struct {
        const char* name;
        // The builder runs inside the loop, after SCOPED_TRACE, so a failure while building also
        // names its layout.
        std::function<report::ReportDocument()> build;
        // An empty string in headings stands for a column without a heading and keeps its place in
        // the joined text, as in "Sıra |  | Adı Soyadı".
        QStringList titles, headings, bands, closing;
    } layouts[] = {
        {"eposta-gunluk",
         [] { return maillayouts::dailyList(dailyRows(false), kDay); },
         {QStringLiteral("PERSONEL DETAY LİSTESİ"), QStringLiteral("04.03.2026")},
         {QStringLiteral("Sıra"), QString(), QStringLiteral("Adı Soyadı"), QStringLiteral("Giriş Saati"), QStringLiteral("Çıkış Saati"),
          QStringLiteral("İşlem Tarihi"), QStringLiteral("DURUMU"), QStringLiteral("Kurumu"), QStringLiteral("Departmanı"),
          QStringLiteral("VARDİYA ADI"), QStringLiteral("Saat"), QStringLiteral("GÜN DÖNÜM SAATİ"), QStringLiteral("GEÇ (dk)"),
          QStringLiteral("ERKEN (dk)"), QStringLiteral("MESAİ (dk)"), QStringLiteral("Toplam Tolerans (dk)"), QStringLiteral("Toplam Mola (dk)"),
          QStringLiteral("İşlem")},
         {QStringLiteral("PERSONEL GENEL BİLGİLERİ"), QStringLiteral("ÇALIŞTIĞI SAAT")},
         {QStringLiteral("2620 dk"), QStringLiteral("Personel Sayısı : 4")}},
        {"eposta-gelmeyenler",
         [] {
             std::vector<QSqlRecord> rows;
             // Three rows go in, and the closing line "Gelmeyen Personel Sayısı 3" has to show
             // that count.
             for (int i = 1; i <= 3; ++i) rows.push_back(rollCallRow(i));
             return maillayouts::absentList(rows);
         },
         {QStringLiteral("TAM GÜN GELMEYENLERİN LİSTESİ")},
         {QStringLiteral("Sıra"), QString(), QStringLiteral("Adı Soyadı"), QStringLiteral("Giriş Saati"), QStringLiteral("Çıkış Saati"),
          QStringLiteral("İşlem Tarihi"), QStringLiteral("Durumu"), QStringLiteral("Grubu"), QStringLiteral("Kurumu"),
          QStringLiteral("Departmanı"), QStringLiteral("Bölümü")},
         {},
         {QStringLiteral("Gelmeyen Personel Sayısı 3")}},
    };
    for (const auto& want : layouts) {
        SCOPED_TRACE(want.name);
        report::ReportDocument doc = want.build();
        // Set before the checks, so that fitProblems() gets the document with the long company
        // title in place.
        doc.companyTitle = kCompanyTitle;
        EXPECT_EQ(doc.titleLines.join(" | ").toStdString(), want.titles.join(" | ").toStdString());
        EXPECT_EQ(testing_support::headingsOf(doc).join(" | ").toStdString(), want.headings.join(" | ").toStdString());
        EXPECT_EQ(testing_support::bandsOf(doc).join(" | ").toStdString(), want.bands.join(" | ").toStdString());
        EXPECT_EQ(doc.summaryLines.join(" | ").toStdString(), want.closing.join(" | ").toStdString());
        // ASSERT, because the next line indexes the first field; a failure here ends the test for
        // the remaining layouts too.
        ASSERT_EQ(doc.layout.footerFields.size(), 1);
        EXPECT_EQ(doc.layout.footerFields[0].label, QStringLiteral("Sayfa :"));
        // fitProblems() gives its findings as text, so a failure prints them and an empty result
        // means none.
        EXPECT_EQ(testing_support::fitProblems(doc), "");
    }
}
