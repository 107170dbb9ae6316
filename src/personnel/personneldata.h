#pragma once
// Reads and writes of the personnel card screen that are more than one statement.
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace personneldata {

// Seeds the twelve salary months of a person who has no salary row; returns the number of
// rows written (0 when the person already has one). No commit.
int seedSalaryTable(qint64 cardSira);

// Deletes the person's plan rows (done before the card itself is deleted; movements, leave,
// advances, bonuses, salary and weekly-schedule rows stay). No commit.
void deletePlanRows(qint64 cardSira);

// Inserts a plan row for the person on date (weekday name filled in); returns its SIRA.
qint64 insertPlanRow(qint64 cardSira, const QDate& date);

// The columns a movement copies from the person's card (PERSIRA, PERPARMAKNO, PERSONELNO,
// PERADSOYAD, PERCEPTEL, KURUMAD, DEPARTMAN, BOLUMU, GRUBU, SERVIS); empty when there is no
// card with that SIRA.
QVariantMap movementPersonValues(qint64 cardSira);

// The name of the pattern planned for the person on date; of two plan rows of one day the
// last written one counts. nullopt when the day has no plan row with a pattern.
std::optional<QString> plannedShiftName(qint64 cardSira, const QDate& date);

// How many active persons ("NORMAL" cards) are inside and outside on date: a person is inside
// when the movement with the highest SIRAKOD of that day is an entry. One query.
struct PresenceCounts {
    int inside = 0;
    int outside = 0;
    int total = 0;
};
PresenceCounts presenceCounts(const QDate& date);

// Leaving: "NORMAL" -> "AYRILDI" with BITTAR = date. Re-hire: "AYRILDI" -> "NORMAL" with
// BASTAR = date (BITTAR kept). Changes the card only when it still has the status it had when
// it was listed; returns false (nothing changed) otherwise. No commit.
enum class StatusChange { Leave, Rehire };
bool changeCardStatus(StatusChange change, qint64 cardSira, const QDate& date);
// The status a change starts from ("NORMAL" for leaving, "AYRILDI" for re-hire).
QString statusBefore(StatusChange change);

} // namespace personneldata
