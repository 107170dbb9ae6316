// The roll call's lists, the hourly-wage report, the monthly per-person detail and the two
// movement prints over the longest values met in practice: every heading, group label and
// closing line as printed, nothing cut and no column past the paper.
#include "layoutsamples.h"
#include "reportfit.h"
#include "timekeeping/movementquery.h"
#include "timekeeping/tfrmperizinsorgula_layouts.h"
#include "timekeeping/tfrmraporsaat.h"
#include "timekeeping/tfrmsorgum.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

using namespace layout_samples;
using rollcall::List;

namespace {

// One expected document. build is a function rather than a finished document, so each report is
// made inside the loop, under the trace that names it. The lists hold the exact texts in print
// order, and an empty list is a check too: a band, group label or closing line that turns up there
// fails the test.
struct Layout {
    const char* name;
    std::function<report::ReportDocument()> build;
    QStringList titles;
    QStringList headings;
    QStringList bands;
    QStringList groupLabels;
    QStringList closing;   // the lines after the rows
};

// Calls row with 1 to n, not 0 to n - 1, so a sample that counts from zero has to subtract one
// itself, as the monthly detail does with detailRow(i - 1).
std::vector<QSqlRecord> rows(int n, const std::function<QSqlRecord(int)>& row)
{
    std::vector<QSqlRecord> v;
    for (int i = 1; i <= n; ++i) v.push_back(row(i));
    return v;
}

// Three status rows (one present, two absent the whole day), or four movements of the day.
report::ReportDocument rollCall(List list)
{
    rollcalllayouts::ListContext context;
    context.day = kDay;
    context.correction = QStringLiteral("15");
    context.overtimeTolerance = QStringLiteral("30");
    // These counts are deliberately unlike the three sample rows. List H closes with 1234, 56 and
    // 78, so its lines must come from this map, while the lists that close with 3 must have
    // counted their rows.
    context.statusCounts = {{QStringLiteral("Var"), 1234}, {QStringLiteral("Tam Gün Gelmedi"), 56}, {QStringLiteral("İzinli"), 78}};
    // List J prints movements, so it takes movement records; the other lists take status records.
    // In those, row 1 is "Var" and rows 2 and 3 are "Tam Gün Gelmedi".
    return rollcalllayouts::build(list,
                                  list == List::J ? rows(4, [](int i) { return dayMovementRow(i); })
                                                  : rows(3, [](int i) { return rollCallRow(i, i == 1 ? QStringLiteral("Var") : QStringLiteral("Tam Gün Gelmedi")); }),
                                  context);
}

// The eight columns that several lists begin with. A change here changes what is expected of every
// list built from kPerson or kStatus.
const QStringList kPerson = {QStringLiteral("Sıra"),   QStringLiteral("İşlem Tarihi"), QStringLiteral("No"),
                             QStringLiteral("Adı Soyadı"), QStringLiteral("Kurumu"),   QStringLiteral("Departmanı"),
                             QStringLiteral("Bölümü"), QStringLiteral("Grubu")};
// Works on a copy, because << appends in place and kPerson must stay at eight columns. It has to
// stand below kPerson, since objects at this level are set up in the order they are written.
const QStringList kStatus = QStringList(kPerson) << QStringLiteral("Giriş Saati") << QStringLiteral("Çıkış Saati") << QStringLiteral("Durumu");

// Each entry gives name, builder, titles, headings, bands, group labels and closing lines, in the
// order of Layout's fields; a list left out would shift the ones after it. The texts are compared
// character by character, so blanks count: the group labels end in " : ", and the last entry
// closes with two blanks in "Kayıt  Sayısı : 4".
std::vector<Layout> layouts()
{
    // Appending a list with << adds its elements one by one, so the entries below can put these
    // two headings in the middle of their own.
    const QStringList times = {QStringLiteral("Giriş Saati"), QStringLiteral("Çıkış Saati")};
    return {
        {"yoklama-a", [] { return rollCall(List::A); }, {QStringLiteral("DIŞARIDA OLANLARIN LİSTESİ")}, kStatus, {}, {},
         {QStringLiteral("Personel Sayısı 3")}},
        {"yoklama-b", [] { return rollCall(List::B); }, {QStringLiteral("GEÇ GELENLERİN LİSTESİ")},
         QStringList(kPerson) << QStringLiteral("Gelmesi Gereken Saati") << QStringLiteral("Tolerans") << QStringLiteral("Geldiği Saat")
                              << QStringLiteral("Durumu") << QStringLiteral("Saat - Dk"),
         {}, {}, {QStringLiteral("Geç Kalan Sayısı 3")}},
        {"yoklama-c", [] { return rollCall(List::C); }, {QStringLiteral("TAM GÜN GELMEYENLERİN LİSTESİ")}, kStatus, {}, {},
         {QStringLiteral("Gelmeyen Personel Sayısı 3")}},
        {"yoklama-d", [] { return rollCall(List::D); }, {QStringLiteral("İÇERİDE OLANLARIN LİSTESİ")}, kStatus, {}, {},
         {QStringLiteral("Personel Sayısı 3")}},
        {"yoklama-e1", [] { return rollCall(List::E1); }, {QStringLiteral("PERSONEL GİRİŞ - ÇIKIŞ LİSTESİ")},
         QStringList{QStringLiteral("Sıra"), QStringLiteral("İşlem Tarihi"), QStringLiteral("Personel No"), QStringLiteral("Adı Soyadı"),
                     QStringLiteral("Kapı")} << times << QStringLiteral("Durumu"),
         {}, {}, {}},
        {"yoklama-e2", [] { return rollCall(List::E2); }, {QStringLiteral("KİŞİ BAZINDA"), QStringLiteral("PERSONEL GİRİŞ - ÇIKIŞ LİSTESİ")},
         QStringList{QStringLiteral("Sıra"), QStringLiteral("İşlem Tarihi"), QStringLiteral("Kapı")} << times << QStringLiteral("Durumu"),
         {},
         {QStringLiteral("Personel No : "), QStringLiteral("Personel Adı Soyadı : "), QStringLiteral("Personel Sicil No : "),
          QStringLiteral("Tel : "), QStringLiteral("Kurumu : "), QStringLiteral("Departmanı : "), QStringLiteral("Bölümü : "),
          QStringLiteral("Grubu : ")},
         {}},
        {"yoklama-f", [] { return rollCall(List::F); }, {QStringLiteral("MESAİYE KALANLARIN LİSTESİ")},
         QStringList(kPerson) << QStringLiteral("Çıkması Gereken Saat") << QStringLiteral("Tolerans") << QStringLiteral("Çıktığı Saat")
                              << QStringLiteral("Durumu") << QStringLiteral("Saat - Dk"),
         {}, {}, {QStringLiteral("Mesai Kalan Sayısı 3")}},
        {"yoklama-g", [] { return rollCall(List::G); }, {QStringLiteral("ERKEN ÇIKANLARIN LİSTESİ")},
         QStringList(kPerson) << QStringLiteral("Çıkış Saat") << QStringLiteral("Durumu") << QStringLiteral("Saat - Dk"), {}, {},
         {QStringLiteral("Erken Çıkan Sayısı 3")}},
        {"yoklama-h", [] { return rollCall(List::H); }, {QStringLiteral("PERSONEL YOKLAMA LİSTESİ")}, kStatus, {}, {},
         {QStringLiteral("Gelen Personel Sayısı 1234"), QStringLiteral("Tam Gün Devamsız Personel Sayısı 56"),
          QStringLiteral("İzinli Personel Sayısı 78")}},
        {"yoklama-i", [] { return rollCall(List::I); }, {QStringLiteral("GÜNLÜK PERSONEL DETAY LİSTESİ"), QStringLiteral("- 04.03.2026 -")},
         QStringList{QStringLiteral("Sıra"), QStringLiteral("No"), QStringLiteral("Adı Soyadı")}
             << times << QStringLiteral("İlk Giriş Saati") << QStringLiteral("Son Çıkış Saati") << QStringLiteral("Geç Kalma Dk")
             << QStringLiteral("Erken Çıkma Dk") << QStringLiteral("Mesai Kalma Dk") << QStringLiteral("Durum"),
         {QStringLiteral("Normal Çalışma Saati")}, {}, {}},
        {"yoklama-j", [] { return rollCall(List::J); }, {QStringLiteral("PERSONEL GÜNLÜK GİRİŞ ÇIKIŞ LİSTESİ")},
         QStringList{QStringLiteral("Sıra"), QStringLiteral("İşlem Ad"), QStringLiteral("İşlem Tipi"), QStringLiteral("İşlem Tarihi")}
             << times << QStringLiteral("Durumu"),
         {},
         {QStringLiteral("No : "), QStringLiteral("Adı Soyadı : "), QStringLiteral("Bölümü : "), QStringLiteral("Kurumu : "),
          QStringLiteral("Departmanı : "), QStringLiteral("Grubu : ")},
         {}},
        {"saatlik-maas", [] { return hourly::hourlyDocument(rows(3, [](int i) { return hourlyRow(i); }), kDay); },
         {QStringLiteral("GÜNLÜK SAATLİK PERSONEL MAAŞ LİSTESİ")},
         QStringList{QStringLiteral("Sıra"), QStringLiteral("Kart No"), QStringLiteral("Adı Soyadı"), QStringLiteral("İşlem Tarihi")}
             << times << QStringLiteral("Kurumu") << QStringLiteral("Departmanı") << QStringLiteral("Saat")
             << QStringLiteral("İçeride Bulunduğu Saat") << QStringLiteral("Saatlik Ücreti") << QStringLiteral("Toplam Ücret"),
         {QStringLiteral("PERSONEL GENEL BİLGİLERİ"), QStringLiteral("ÇALIŞTIĞI SAAT"), QStringLiteral("MAAŞ ÜCRETİ")}, {},
         {QStringLiteral("Personel Sayısı : 3")}},
        {"aylik-detay",
         [] { return monthlydetail::detailDocument(rows(4, [](int i) { return detailRow(i - 1); }), QStringLiteral("01.03.2026 - 31.03.2026")); },
         {QStringLiteral("PERSONEL BAZINDA AYLIK TAKİP LİSTESİ")},
         QStringList{QStringLiteral("Tarih")} << times << QStringLiteral("Çalışma Saati") << QStringLiteral("Kaç Dk Geç Geldi")
                                              << QStringLiteral("Kaç Dk Erken Çıktı") << QStringLiteral("Kaç Dk Mesaiye Kaldı")
                                              << QStringLiteral("Durum") << QStringLiteral("Dk"),
         {}, {QStringLiteral("Parmak İzi No : "), QStringLiteral("Adı Soyadı : ")}, {}},
        {"hareket-sorgu",
         [] {
             // movementList takes plain value rows rather than records, so each sample record is
             // first turned into its values in the order of gridColumns(). The report below it
             // takes the same sample records directly.
             std::vector<QVariantList> query;
             for (int i = 1; i <= 4; ++i) query.push_back(valuesIn(dayMovementRow(i), movementquery::gridColumns()));
             return movementquery::movementList(query);
         },
         {QStringLiteral("PERSONEL İŞLEM LİSTESİ")},
         QStringList{QStringLiteral("Sıra"), QStringLiteral("İşlem Tarihi"), QStringLiteral("Personel No"), QStringLiteral("Adı Soyadı"),
                     QStringLiteral("Kurumu"), QStringLiteral("Departmanı"), QStringLiteral("Bölümü"), QStringLiteral("Grubu")}
             << times,
         {}, {}, {QStringLiteral("Kayıt Sayısı : 4")}},
        {"kisi-hareket", [] { return movementquery::personMovementReport(rows(4, [](int i) { return dayMovementRow(i); })); },
         {QStringLiteral("KİŞİ HAREKET"), QStringLiteral("RAPORU")},
         {QStringLiteral("Sıra"), QStringLiteral("İşlem Tarihi"), QStringLiteral("İşlem Saati"), QStringLiteral("İşlem Tipi"),
          QStringLiteral("Kapı Adı"), QStringLiteral("Cihaz Adı"), QStringLiteral("Durumu")},
         {},
         {QStringLiteral("Kişi No : "), QStringLiteral("Adı Soyadı : "), QStringLiteral("Bölümü : "), QStringLiteral("Kurumu : "),
          QStringLiteral("Grubu : "), QStringLiteral("Servisi : ")},
         {QStringLiteral("Kayıt  Sayısı : 4")}},
    };
}

} // namespace

// Uses EXPECT throughout, so one run reports every mismatch of every layout instead of stopping at
// the first. The lists are joined into one line before they are compared, so a failure shows the
// whole expected row of texts beside the printed one, and a missing, extra or swapped entry is
// easy to see.
TEST(TimekeepingLayouts, HeadingsReadAsPrintedAndNothingIsCutOrPastThePaper)
{
    for (const Layout& want : layouts()) {
        SCOPED_TRACE(want.name);
        // Held as a changeable copy because the company title is still to be set.
        report::ReportDocument doc = want.build();
        // Set before the fit check, so that the document measured there already has its title.
        doc.companyTitle = kCompanyTitle;   // as the screens give it from the settings row
        EXPECT_EQ(doc.titleLines.join(" | ").toStdString(), want.titles.join(" | ").toStdString());
        EXPECT_EQ(testing_support::headingsOf(doc).join(" | ").toStdString(), want.headings.join(" | ").toStdString());
        // Bands are the headings that span several columns, compared apart from the column
        // headings. Only the daily detail and the hourly-wage report expect any.
        EXPECT_EQ(testing_support::bandsOf(doc).join(" | ").toStdString(), want.bands.join(" | ").toStdString());
        QStringList groupLabels;
        // Takes the labels alone; the values printed beside them are left to the fit check.
        for (const report::GroupField& f : doc.layout.group.fields) groupLabels << f.label;
        EXPECT_EQ(groupLabels.join(" | ").toStdString(), want.groupLabels.join(" | ").toStdString());
        EXPECT_EQ(doc.summaryLines.join(" | ").toStdString(), want.closing.join(" | ").toStdString());
        // The result is text, so a failure prints the problems found and not just that there were
        // some.
        EXPECT_EQ(testing_support::fitProblems(doc), "");
    }
}

// A door or terminal named at length goes on on a second line in its row, which grows; the
// rows beside it keep one line.
TEST(TimekeepingLayouts, ALongTerminalOrDoorNameWrapsInsteadOfBeingCut)
{
    // One report from each of the two layout families that carry a door or terminal name, with the
    // same sample rows as in the table above.
    const struct {
        const char* name;
        std::function<report::ReportDocument()> build;
    } cases[] = {
        {"kisi-hareket", [] { return movementquery::personMovementReport(rows(4, [](int i) { return dayMovementRow(i); })); }},
        {"yoklama-e1", [] { return rollCall(List::E1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const report::ReportDocument doc = c.build();
        const report::ReportRenderer r(doc);
        std::vector<double> heights;
        // Keeps only the items that are table rows, in page order, so that heights[0] is the first
        // row and headings or titles do not shift the index.
        for (const report::PageItem& item : r.pages()[0].items)
            if (item.kind == report::PageItem::Row) heights.push_back(item.height);
        // The three rows read below must exist, so this one stops the test. The movement report
        // has four rows and the roll call list three.
        ASSERT_GE(heights.size(), 3u);
        // The second row carries the long name.
        EXPECT_DOUBLE_EQ(heights[0], r.rowHeight());
        // Two lines are wanted; the factor 1.9 leaves a little slack below twice the height. With
        // a row height of 10 the second row must be over 19, which a single line cannot reach.
        EXPECT_GT(heights[1], 1.9 * r.rowHeight());
        EXPECT_DOUBLE_EQ(heights[2], r.rowHeight());
        // A taller row alone does not prove that the text fits, so the rendered pages are also
        // searched for cut texts.
        EXPECT_EQ(testing_support::describeCuts(testing_support::cutTexts(r)), "");
    }
}
