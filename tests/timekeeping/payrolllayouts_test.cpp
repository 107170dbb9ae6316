/*
 * Builds each payroll report from one made-up row of wide values and checks that no text on its
 * page is cut off. The sample maps become SQL records through `record`, the layout functions turn
 * these into report documents, and the renderer lays them out for `cutTexts` to measure. A new
 * column in a layout needs a wide value in the matching map here, or its width goes untested.
 */
#include "timekeeping/payrolllayouts.h"

#include "layoutsamples.h"
#include "reportfit.h"
#include "reports/reportrenderer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace report;

namespace {

// Turns a map into the list of name and value pairs that the shared sample helper takes. A
// QVariantMap iterates in key order, so the columns come out sorted by name and not in the order
// written in the test.
QSqlRecord record(const QVariantMap& values)
{
    std::vector<std::pair<const char*, QVariant>> columns;
    std::vector<QByteArray> names;
    // `columns` keeps bare pointers into these byte arrays. The arrays must therefore stay in
    // place while the loop runs and live until the record has been built.
    names.reserve(size_t(values.size()));
    for (auto it = values.begin(); it != values.end(); ++it) {
        names.push_back(it.key().toLatin1());
        columns.emplace_back(names.back().constData(), it.value());
    }
    return layout_samples::record(columns);
}

} // namespace

// Each payroll list over a person with a long name and six-figure amounts: every heading,
// band caption, cell and group heading of the first page fits its cell (a cell cuts off what
// does not fit).
TEST(PayrollLayouts, EveryHeadingAndFigureOfTheFirstPageFitsItsCell)
{
    const QString name = QStringLiteral("MEHMET ALİ KARAOSMANOĞLU");
    const QString range = QStringLiteral("01.10.2026 - 31.10.2026");
    const QDate day(2026, 10, 21);
    const QVariantMap counts{{"SIRA", 999},   {"KARTID", 9999},  {"ADSOYAD", name}, {"TOPLAM", 31},   {"GELMEDI", 31},
                             {"GELDI", 31},   {"IZINLI", 31},    {"GECKALDI", 31},  {"MESAI", 31},    {"ERKEN", 31}};
    const QVariantMap overtime{{"SIRA", 999},           {"KARTID", 9999},          {"PERADSOYAD", name},
                               {"TOPLAM", 31},          {"MESAITOPLAM", 31},       {"MESAITOPLAMDK", QStringLiteral("12345")},
                               {"MAAS", 123456.78},     {"AVANS", 123456.78},      {"SAATFIYAT", 1234.5},
                               {"TOPLAMMESAI", 123456.78}, {"TOPLAMMAAS", 123456.78}};
    const QVariantMap summary{{"SIRA", 999},
                              {"KARTID", 9999},
                              {"ADSOYAD", name},
                              {"TOPLAMGUN", 31},
                              {"CALISMASIGEREKENSAAT", 279},
                              {"AMASIGEREKENMAAS", 123456.78},
                              {"CALISTIGISAAT", 279},
                              {"ALACAGIMAAS", 123456.78},
                              {"TOPLAMMESAISAAT", 12345},
                              {"MESAIUCRETI", 123456.78},
                              {"TOPLAMMAAS", 123456.78}};
    // FARK is the span from ILKGIRIS to SONCIKIS, 08:25 to 19:00, or 10:35. GUN is plain text
    // chosen for its width: no Turkish weekday name is longer than the nine letters of Cumartesi.
    const QVariantMap detail{{"SIRA", 1},
                             {"KARTID", 9999},
                             {"PARMAKIZINO", 99999},
                             {"ADSOYAD", name},
                             {"TARIH", day},
                             {"GUN", QStringLiteral("Cumartesi")},
                             {"VARDIYA", QStringLiteral("08:30:00 - 17:30:00")},
                             {"ILKGIRIS", QTime(8, 25)},
                             {"SONCIKIS", QTime(19, 0)},
                             {"FARK", QTime(10, 35)},
                             {"MAAS", 12345.67},
                             {"MESAITOLERANS", QTime(0, 15)},
                             {"MESAI", 999},
                             {"MESAIUCRETI", 1234.5},
                             {"MESAITUTAR", 12345.67},
                             {"TOPLAM", 12345.67}};
    // Shared by statements 1 and 3. The hour columns NCS and DS are text such as 279:00, which is
    // 31 days of 9 hours, because a QTime cannot hold more than 24 hours.
    const QVariantMap general{{"SIRA", 1},          {"KARTNO", QStringLiteral("99999")}, {"SICILNO", QStringLiteral("99999")},
                              {"ADI", QStringLiteral("MEHMET ALİ")}, {"SOYADI", QStringLiteral("KARAOSMAN")},
                              {"NETMAAS", 123456.78}, {"NCG", 31.0},     {"NCS", QStringLiteral("279:00")},
                              {"NCU", 123456.78},     {"DG", 31.0},      {"DS", QStringLiteral("279:00")},
                              {"DU", 123456.78},      {"TOPLAM", 123456.78}, {"GRUBU", QStringLiteral("A GRUBU")}};
    QVariantMap daily = general;
    // Inserting a map overwrites the keys both maps have, so NCS, NCU and TOPLAM change from month
    // figures to day figures while the rest of `general` stays. The day's 4115.23 is 123456.78 /
    // 30, rounded.
    daily.insert(QVariantMap{{"TARIH", day},
                  {"GIRIS", QTime(8, 25)},
                  {"CIKIS", QTime(19, 0)},
                  {"TOPLAMCALISMASAATI", QTime(10, 35)},
                  {"NCS", QStringLiteral("10 Saat 30 Dakika")},
                  {"NCU", 4115.23},
                  {"TOPLAM", 4115.23},
                  {"SIRKETI", QStringLiteral("MERKEZ")},
                  {"DEPARTMANI", QStringLiteral("MUHASEBE")},
                  {"BOLUM", QStringLiteral("MONTAJ")},
                  {"GIRISTARIHI", QDate(2022, 1, 1)}});

    // Each entry holds a function and not a finished document, so a layout is built inside the
    // loop, under the trace that names it. The lambdas capture the maps above by reference.
    struct Case {
        const char* what;
        std::function<ReportDocument()> build;
    } cases[] = {
        {"attendance counts", [&] { return payrolllayouts::attendanceCounts({record(counts)}, range); }},
        {"overtime list", [&] { return payrolllayouts::overtimeTotals({record(overtime)}, range, false); }},
        {"pay list", [&] { return payrolllayouts::overtimeTotals({record(overtime)}, range, true); }},
        {"timesheet kind 1", [&] { return payrolllayouts::timesheetSummary({record(summary)}, range); }},
        {"timesheet kind 2", [&] { return payrolllayouts::timesheetDetail({record(detail)}, range); }},
        {"statement 1", [&] { return payrolllayouts::statement(1, {record(general)}, range); }},
        {"statement 2", [&] { return payrolllayouts::statement(2, {record(daily)}, range); }},
        {"statement 3", [&] { return payrolllayouts::statement(3, {record(general)}, range); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportDocument doc = c.build();
        // Set before the renderer is made from the document, so that the page is laid out with a
        // company title in its heading.
        doc.companyTitle = layout_samples::kCompanyTitle;
        const ReportRenderer renderer(doc);
        // One row must fit on one page, which makes the first page the whole report. A failure
        // here ends the test, and the remaining cases do not run.
        ASSERT_EQ(renderer.pageCount(), 1);
        const auto cuts = testing_support::cutTexts(renderer);
        // The description after `<<` is put together only when the check fails.
        EXPECT_TRUE(cuts.empty()) << testing_support::describeCuts(cuts);
    }
}
