#include "timeutil.h"

namespace timeutil {

int msecsOfDay(const QTime& t)
{
    if (!t.isValid()) return -1;
    return t.msecsSinceStartOfDay();
}

int msecsOfDayToSecond(const QTime& t)
{
    if (!t.isValid()) return -1;
    return t.hour() * 3600000 + t.minute() * 60000 + t.second() * 1000;
}

QTime timeOfMsecs(qint64 msecs)
{
    constexpr qint64 day = 86400000;
    qint64 m = msecs % day;
    if (m < 0) m += day;
    return QTime::fromMSecsSinceStartOfDay(int(m));
}

int durationMinutes(const QTime& t)
{
    if (!t.isValid()) return 0;
    return t.hour() * 60 + t.minute();
}

namespace {
QString hoursAndMinutes(qint64 msecs, const char* hoursPart, const char* minutesPart)
{
    const qint64 hours = msecs / 3600000;
    const qint64 minutes = (msecs % 3600000) / 60000;
    return QString::number(hours) + QLatin1String(hoursPart) + QString::number(minutes) + QLatin1String(minutesPart);
}
} // namespace

QString durationText(qint64 msecs) { return hoursAndMinutes(msecs, " saat ", " dk"); }

QString durationTextWide(qint64 msecs) { return hoursAndMinutes(msecs, " saat  ", " dk"); }

QString hoursMinutesText(qint64 msecs) { return hoursAndMinutes(msecs, " Saat ", " Dakika"); }

QString shiftLengthText(const QTime& start, const QTime& end)
{
    if (!start.isValid() || !end.isValid() || end <= start) return QString();
    return hoursMinutesText(qint64(end.msecsSinceStartOfDay()) - start.msecsSinceStartOfDay());
}

int weekdayNumber(const QDate& d)
{
    if (!d.isValid()) return 0;
    return d.dayOfWeek() % 7 + 1; // Qt: Monday 1 … Sunday 7
}

QString weekdayName(int weekdayNo)
{
    static const char* const names[] = {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"};
    if (weekdayNo < 1 || weekdayNo > 7) return QString();
    return QString::fromUtf8(names[weekdayNo - 1]);
}

QString weekdayName(const QDate& d) { return weekdayName(weekdayNumber(d)); }

QString monthName(int month)
{
    static const char* const names[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                        "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    if (month < 1 || month > 12) return QString();
    return QString::fromUtf8(names[month - 1]);
}

QString salaryMonthKey(int month)
{
    static const char* const keys[] = {"Ocak",   "Subat",   "Mart",  "Nisan", "Mayis", "Haziran",
                                       "Temmuz", "Agustos", "Eylül", "Ekim",  "Kasim", "Aralik"};
    if (month < 1 || month > 12) return QString();
    return QString::fromUtf8(keys[month - 1]);
}

int salaryMonthOfKey(const QString& key)
{
    for (int m = 1; m <= 12; ++m)
        if (salaryMonthKey(m) == key) return m;
    return 0;
}

int dayCount(const QDate& first, const QDate& last)
{
    if (!first.isValid() || !last.isValid() || last < first) return 0;
    return int(first.daysTo(last)) + 1;
}

QList<QDate> daysOfRange(const QDate& first, const QDate& last)
{
    QList<QDate> days;
    const int n = dayCount(first, last);
    days.reserve(n);
    for (int i = 0; i < n; ++i) days << first.addDays(i);
    return days;
}

} // namespace timeutil
