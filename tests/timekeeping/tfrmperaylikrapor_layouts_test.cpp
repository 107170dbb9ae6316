#include "timekeeping/tfrmperaylikrapor_layouts.h"

#include <QSqlField>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// A report-table row with the given columns and values.
QSqlRecord row(const std::vector<std::pair<const char*, QVariant>>& values)
{
    QSqlRecord r;
    for (const auto& [name, value] : values) {
        QSqlField f(QString::fromLatin1(name), value.metaType());
        f.setValue(value);
        r.append(f);
    }
    return r;
}

} // namespace

TEST(MonthlyLayouts, PersonCountCountsPersonsNotTheirDayRows)
{
    std::vector<QSqlRecord> rows;
    const QDate first(2026, 3, 1);
    for (int person = 1; person <= 4; ++person)
        for (int day = 0; day < 3; ++day)
            rows.push_back(row({{"PERSIRA", person}, {"PERPARMAKIZINO", 100 + person}, {"PERADSOYAD", QStringLiteral("P%1").arg(person)},
                                {"TARIH", first.addDays(day)}}));
    for (int kind : {1, 8, 9, 10}) {
        const report::ReportDocument doc = monthlylayouts::build(kind, rows, first, first.addDays(2), QStringLiteral("FİRMA"));
        EXPECT_TRUE(doc.summaryLines.contains(QStringLiteral("Personel Sayısı : 4"))) << kind << " "
                                                                                       << doc.summaryLines.join(" | ").toStdString();
    }
}
