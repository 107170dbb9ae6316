#pragma once
// Reads and writes of the personnel card screen that are more than one statement.
#include <QDate>
#include <QVariant>

namespace personneldata {

// Seeds the twelve salary months of a person who has no salary row; returns the number of
// rows written (0 when the person already has one). No commit.
int seedSalaryTable(qint64 cardSira);

// Deletes the person's plan rows (done before the card itself is deleted; movements, leave,
// advances, bonuses, salary and weekly-schedule rows stay). No commit.
void deletePlanRows(qint64 cardSira);

// Inserts a plan row for the person on date (weekday name filled in); returns its SIRA.
qint64 insertPlanRow(qint64 cardSira, const QDate& date);

} // namespace personneldata
