/*
 * Checks the printed form of the monthly report layouts, kinds 1 to 14, without a database.
 * monthlyLayouts() holds the expected texts, sampleDocument() builds the real document of a kind
 * from shared sample rows, and the tests compare the two. A second pass renders the same documents
 * and looks for cut-off text. Two further tests look at the movement list of kind 6 and at the
 * person count in the summary. A changed caption, column order or total in a layout has to be
 * matched in the table here.
 */
#include "timekeeping/tfrmperaylikrapor_layouts.h"

#include "layoutsamples.h"
#include "reportfit.h"
#include "reports/reportrenderer.h"

#include <QSqlField>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// A report-table row with the given columns and values.
QSqlRecord row(const std::vector<std::pair<const char*, QVariant>>& values) { return layout_samples::record(values); }

// What a kind's layout prints: the column headings (both lines joined), band captions, group
// line labels, and the totals of the first group and of the whole report over the sample.
struct MonthlyLayout {
    // Handed to monthlylayouts::build() as it is, and also shown in the trace of a failing check.
    int kind;
    QStringList headings;
    QStringList bands;
    QStringList groupFields;
    QStringList groupTotals;
    QStringList summaryTotals;
};

// Leading columns shared by the kinds other than 6 and 7. By default there are nine; with
// nameInsteadOfEnrol the card number and name give way to one person column, which makes eight, as
// kind 10 prints them.
QStringList dayColumns(bool nameInsteadOfEnrol = false)
{
    QStringList c{QStringLiteral("Sıra")};
    if (nameInsteadOfEnrol) c << QStringLiteral("Personel Ad Soyad");
    else c << QStringLiteral("Kart No") << QStringLiteral("Adı Soyadı");
    return c << QStringLiteral("İşlem Tarihi") << QStringLiteral("Giriş Saati") << QStringLiteral("Çıkış Saati")
             << QStringLiteral("VARDİYA ADI") << QStringLiteral("ÇALIŞTIĞI SAAT") << QStringLiteral("GÜN DÖNÜM SAATİ");
}

// The wage columns: six with the grand total (kinds 8, 9 and 10), five without it (kind 14).
QStringList payColumns(bool withGrandTotal)
{
    QStringList c{QStringLiteral("GÜNLÜK MAAŞ"), QStringLiteral("MESAİ (dk)"), QStringLiteral("MESAİ ÜCRETİ"),
                  QStringLiteral("SAATLİK MAAŞ"), QStringLiteral("SAATLİK MESAİ ÜCRETİ")};
    if (withGrandTotal) c << QStringLiteral("GENEL TOPLAM");
    return c;
}

// One entry per kind, in printing order. An empty list is an expectation too: the layout must then
// have no such band, group line or total.
std::vector<MonthlyLayout> monthlyLayouts()
{
    const QString minutes = QStringLiteral("SÜRE (dk)"), spare = QStringLiteral("T.MESAİ (dk)");
    const QString status = QStringLiteral("DURUMU");
    // Four days of one person: 655 minutes and 2 450,00 + 1 837,50 a day.
    const QString allMinutes = QStringLiteral("2620 dk"), dayMinutes = QStringLiteral("655 dk");
    // Pay over the four days: 4 x 4.287,50 = 17.150,00 in full, and 4 x 2.450,00 = 9.800,00 for
    // the shift wage alone. The totals are compared as text, so the dot for thousands and the
    // comma for decimals count.
    const QString allPay = QStringLiteral("17.150,00"), dayPay = QStringLiteral("4.287,50"), shiftPay = QStringLiteral("9.800,00");
    QStringList chart{QStringLiteral("Sıra"), QStringLiteral("Kart No"), QStringLiteral("Adı Soyadı")};
    // The chart has a column for each day number up to 31, so with three columns before and three
    // after there are 37 headings.
    for (int d = 1; d <= 31; ++d) chart << QString::number(d);
    chart << QStringLiteral("Geldi (G)") << QStringLiteral("Gelmedi (Y)") << QStringLiteral("İzinli (İ)");
    // The blank after the colon belongs to the label and is compared with it.
    const QStringList enrolAndName{QStringLiteral("Parmak İzi No : "), QStringLiteral("Adı Soyadı : ")};
    // Kind 10 groups by date, so its first group totals one day (655 dk) while the summary covers
    // all four (2620 dk). Kind 9 groups by person, and as the sample has one person, its group and
    // summary totals are equal.
    return {
        {1,
         dayColumns() << status << QStringLiteral("GEÇ (dk)") << QStringLiteral("ERKEN (dk)") << QStringLiteral("MESAİ (dk)") << minutes,
         {},
         QStringList(enrolAndName) << QStringLiteral("Departmanı : ") << QStringLiteral("Grubu : ") << QStringLiteral("Servisi : ")
                                   << QStringLiteral("Kurum Adı : "),
         {allMinutes},
         {}},
        {2, dayColumns() << status << QStringLiteral("GEÇ (dk)") << QStringLiteral("GEÇ KALMA TOLÖRANS") << spare, {}, {}, {}, {}},
        {3, dayColumns() << status << QStringLiteral("ERKEN (dk)") << QStringLiteral("ERKEN ÇIKMA TOLÖRANS") << spare, {}, {}, {}, {}},
        {4, dayColumns() << status << QStringLiteral("MESAİ (dk)") << QStringLiteral("MESAİ KALMA TOLÖRANS") << spare, {}, {}, {}, {}},
        {5,
         dayColumns() << status << QStringLiteral("Çalışma Saati") << QStringLiteral("ERKEN ÇIKMA (dk)") << QStringLiteral("GEÇ KALMA (dk)")
                      << QStringLiteral("MESAİ KALMA (dk)") << spare,
         {}, {}, {}, {}},
        {6,
         {QStringLiteral("İşlem Tarihi"), QStringLiteral("İşlem Tipi"), QStringLiteral("Giriş Tarihi"), QStringLiteral("Giriş Saati"),
          QStringLiteral("Çıkış Tarihi"), QStringLiteral("Çıkış Saati"), QStringLiteral("Cihaz Adı"), QStringLiteral("Durumu"),
          QStringLiteral("Vardiya Adı")},
         {},
         QStringList(enrolAndName) << QStringLiteral("Departmanı : ") << QStringLiteral("Bölümü : ") << QStringLiteral("Grubu : ")
                                   << QStringLiteral("Servisi : ") << QStringLiteral("Cep Tel : ") << QStringLiteral("Tel : "),
         {},
         {}},
        {7, chart, {QStringLiteral("GÜN")}, {}, {}, {}},
        {8, dayColumns() << payColumns(true), {}, enrolAndName, {allPay}, {}},
        {9, dayColumns() << payColumns(true) << minutes, {},
         {QStringLiteral("Parmak İzi / Kart No : "), QStringLiteral("Personel Ad Soyad : ")}, {allPay, allMinutes}, {allPay, allMinutes}},
        {10, dayColumns(true) << payColumns(true) << minutes, {}, {QStringLiteral("Tarih : ")}, {dayPay, dayMinutes}, {allPay, allMinutes}},
        {11, dayColumns() << status << minutes, {}, {}, {}, {allMinutes}},
        {12, dayColumns() << status << QStringLiteral("MESAİ (dk)") << QStringLiteral("MESAİ KALMA TOLÖRANS") << minutes, {},
         {QStringLiteral("Tarih : ")}, {}, {allMinutes}},
        {13, dayColumns() << QStringLiteral("VARDİYA MAAŞ") << minutes, {}, {}, {}, {allMinutes, shiftPay}},
        {14, dayColumns() << QStringLiteral("VARDİYA ÜCRETİ") << payColumns(false) << minutes, {},
         {QStringLiteral("Parmak İzi No : "), QStringLiteral("Personel Ad Soyad : ")}, {shiftPay, allMinutes}, {}},
    };
}

// Four days of one person with the longest values met in practice (the chart: four persons; the
// movement list: an entry and an exit on each of two days).
report::ReportDocument sampleDocument(int kind)
{
    using layout_samples::MonthlyRows;
    // The layouts themselves say which sort of rows a kind reads, so the sample follows them. The
    // chart is asked for first, then movements, and the remaining kinds get ordinary report rows.
    const MonthlyRows what = monthlylayouts::usesChart(kind)       ? MonthlyRows::Chart
                             : monthlylayouts::usesMovements(kind) ? MonthlyRows::Movements
                                                                   : MonthlyRows::Report;
    // Thirty days after the first day gives a period of 31 days with both ends counted, 04.03.2026
    // to 03.04.2026 in the header.
    return monthlylayouts::build(kind, layout_samples::monthlyRows(what), layout_samples::kDay, layout_samples::kDay.addDays(30),
                                 layout_samples::kCompanyTitle);
}

// Comparing one joined string makes a failure show both lists whole, and catches a wrong order as
// well as a wrong text.
std::string joined(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

} // namespace

TEST(MonthlyLayouts, EveryHeadingGroupLineAndTotalReadsAsPrinted)
{
    for (const MonthlyLayout& want : monthlyLayouts()) {
        SCOPED_TRACE(want.kind);
        const report::ReportDocument doc = sampleDocument(want.kind);
        const report::ReportLayout& l = doc.layout;
        QStringList headings, bands, fields, groupTotals, summaryTotals;
        // Titles and totals are taken through the document's own text functions, so the comparison
        // is with formatted text and not with raw layout data.
        for (int c = 0; c < l.columns.size(); ++c) headings << doc.columnTitle(c);
        for (const report::Band& b : l.bands) bands << b.caption;
        for (const report::GroupField& f : l.group.fields) fields << f.label;
        // The second argument picks the scope: 0 is the first group, -1 the whole report.
        for (const report::Total& t : l.group.totals) groupTotals << doc.totalText(t, 0);
        for (const report::Total& t : l.summary.totals) summaryTotals << doc.totalText(t, -1);
        EXPECT_EQ(joined(headings), joined(want.headings));
        EXPECT_EQ(joined(bands), joined(want.bands));
        EXPECT_EQ(joined(fields), joined(want.groupFields));
        EXPECT_EQ(joined(groupTotals), joined(want.groupTotals));
        EXPECT_EQ(joined(summaryTotals), joined(want.summaryTotals));
    }
}

TEST(MonthlyLayouts, NoHeadingOrValueIsCutOff)
{
    for (const MonthlyLayout& want : monthlyLayouts()) {
        SCOPED_TRACE(want.kind);
        const report::ReportDocument doc = sampleDocument(want.kind);
        const report::ReportRenderer r(doc);
        // With no pages there would be no text to find cut off, and the check below would prove
        // nothing.
        ASSERT_GT(r.pageCount(), 0);
        // Columns wider than the page would be narrowed to fit it.
        EXPECT_LE(doc.layout.contentWidth(), doc.layout.paperSize().width() - 2 * doc.layout.margin);
        // Collects the texts that do not fit their place; the description is printed only when
        // there are some.
        const auto cuts = testing_support::cutTexts(r);
        EXPECT_TRUE(cuts.empty()) << testing_support::describeCuts(cuts);
    }
}

TEST(MonthlyLayouts, MovementListShowsEntryAndExitOfEachMovementUnderItsPerson)
{
    const report::ReportDocument doc = sampleDocument(6);
    ASSERT_EQ(doc.groups().size(), 1u);
    // The second index follows the group lines listed for kind 6 above, counted from 0: the enrol
    // number is 0, Cep Tel is 6 and Tel is 7.
    EXPECT_EQ(doc.groupFieldText(0, 0), "Parmak İzi No : 123451");
    EXPECT_EQ(doc.groupFieldText(0, 6), "Cep Tel : 5321234567");
    EXPECT_EQ(doc.groupFieldText(0, 7), "Tel : 2161234567");
    // The first movement is an entry, the second an exit the next morning.
    const QStringList entry{doc.cellText(0, 0, 0), doc.cellText(0, 0, 1), doc.cellText(0, 0, 2), doc.cellText(0, 0, 3),
                            doc.cellText(0, 0, 6), doc.cellText(0, 0, 7), doc.cellText(0, 0, 8)};
    EXPECT_EQ(joined(entry), "04.03.2026 | Giriş | 04.03.2026 | 08:52:17 | ANA GİRİŞ KAPISI | Personel Geldi Teşekkürler | PAZARTESI SABIT");
    // Arguments are group, row and column. Row 1 is the exit, whose date and time stand in columns
    // 4 and 5; the entry row above fills columns 2 and 3 instead.
    EXPECT_EQ(doc.cellText(0, 1, 4), "05.03.2026");
    EXPECT_EQ(doc.cellText(0, 1, 5), "06:05:43");
    EXPECT_EQ(doc.headerValues.value("DONEM"), "04.03.2026 - 03.04.2026");
}

TEST(MonthlyLayouts, PersonCountCountsPersonsNotTheirDayRows)
{
    // Four persons with three days each give twelve rows, so a count of rows would read 12 and a
    // count of dates 3. Only counting distinct persons gives the 4 expected.
    std::vector<QSqlRecord> rows;
    const QDate first(2026, 3, 1);
    for (int person = 1; person <= 4; ++person)
        for (int day = 0; day < 3; ++day)
            rows.push_back(row({{"PERSIRA", person}, {"PERPARMAKIZINO", 100 + person}, {"PERADSOYAD", QStringLiteral("P%1").arg(person)},
                                {"TARIH", first.addDays(day)}}));
    // Kinds 1, 8 and 9 group by person but kind 10 by date, so the number of groups cannot serve
    // as the person count for all of them.
    for (int kind : {1, 8, 9, 10}) {
        const report::ReportDocument doc = monthlylayouts::build(kind, rows, first, first.addDays(2), QStringLiteral("FİRMA"));
        EXPECT_TRUE(doc.summaryLines.contains(QStringLiteral("Personel Sayısı : 4"))) << kind << " "
                                                                                       << doc.summaryLines.join(" | ").toStdString();
    }
}
