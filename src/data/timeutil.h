#pragma once
// Shared time and date helpers of the timekeeping screens and reports: plain functions of
// values, no widget and no database.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace timeutil {

// Milliseconds since midnight (hours × 3 600 000 + minutes × 60 000 + seconds × 1 000 + ms);
// -1 for an empty (invalid) time.
int msecsOfDay(const QTime& t);
// The same taken to the second (milliseconds dropped), as the reports compare punch times.
int msecsOfDayToSecond(const QTime& t);
// The time of day of a millisecond count; counts outside one day wrap around midnight.
QTime timeOfMsecs(qint64 msecs);
// A TIME value read as a duration (00:15 is a tolerance of 15 minutes), in whole minutes;
// 0 for an empty time.
int durationMinutes(const QTime& t);

// "H saat M dk": whole hours, " saat ", remaining whole minutes, " dk" (seconds dropped,
// negative durations keep their sign in both parts, as integer division does).
QString durationText(qint64 msecs);
// "H saat  M dk": the roll-call form, with two blanks after "saat".
QString durationTextWide(qint64 msecs);
// "H Saat M Dakika": the shift-length form.
QString hoursMinutesText(qint64 msecs);
// The shift length of a pattern: the "Saat … Dakika" text of end − start when both are set
// and the end is later than the start; an empty string otherwise (the caller keeps its text).
QString shiftLengthText(const QTime& start, const QTime& end);

// Weekday number of a date: 1 = Sunday … 7 = Saturday.
int weekdayNumber(const QDate& d);
// "Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi" for 1 … 7; empty
// outside that range.
QString weekdayName(int weekdayNo);
QString weekdayName(const QDate& d);

// Turkish month names "Ocak" … "Aralık" for 1 … 12; empty outside that range.
QString monthName(int month);
// Salary month keys as stored in MAASTABLOSU.AY: "Ocak", "Subat", "Mart", "Nisan", "Mayis",
// "Haziran", "Temmuz", "Agustos", "Eylül", "Ekim", "Kasim", "Aralik"; empty outside 1 … 12.
QString salaryMonthKey(int month);
// The month (1 … 12) of a salary month key, 0 for an unknown key (exact match).
int salaryMonthOfKey(const QString& key);

// Whole days from first to last, both included: 1 for the same day, 0 when last is before
// first or a date is empty.
int dayCount(const QDate& first, const QDate& last);
// The days from first to last, both included (empty when last is before first).
QList<QDate> daysOfRange(const QDate& first, const QDate& last);

} // namespace timeutil
