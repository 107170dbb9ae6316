/*
 * Decides from plain values whether a student counts as present, on leave, absent or late, and
 * words the message to the parent. institutionOf picks the presence rule that statusOf applies.
 * Nothing is stored or read elsewhere, so equal inputs give equal results.
 */
#include "absentstudents.h"

namespace absentstudents {

Institution institutionOf(const QString& tipi)
{
    if (tipi == QStringLiteral("Okul")) return Institution::School;
    if (tipi == QStringLiteral("Yurt")) return Institution::Dormitory;
    return Institution::Other;
}

Status statusOf(Institution kind, const StudentDay& d, int graceMinutes)
{
    // A leave alone makes the student present; for Other it is the only way. A dormitory exit
    // equal to the entry counts as absent.
    bool present = d.onLeave;
    if (kind == Institution::School)
        present = present || (d.entry && *d.entry > QTime(0, 0));
    else if (kind == Institution::Dormitory)
        present = present || (d.entry && (!d.exit || *d.exit < *d.entry));
    if (!present) return {kAbsent, false};
    Status s{d.onLeave ? kOnLeave : kCame, false};
    if (d.entry && d.expectedEntry.isValid()) {
        // In seconds: 08:00 plus 10 minutes gives 29400, so 08:10:00 is on time and 08:10:01 is
        // late.
        const int limit = d.expectedEntry.msecsSinceStartOfDay() / 1000 + graceMinutes * 60;
        s.late = limit < 24 * 3600 && d.entry->msecsSinceStartOfDay() / 1000 > limit;
    }
    return s;
}

QString parentText(Institution kind, const QString& name, const QString& parent, const QDate& date, const QTime& time)
{
    return QStringLiteral("Sayın ") + name + QStringLiteral(" in velisi ") + parent + QLatin1Char(' ')
           + date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" tarihi ") + time.toString(QStringLiteral("HH:mm:ss"))
           + (kind == Institution::Dormitory ? QStringLiteral(" saati itibariyle ile öğrenciniz okula giriş yapmamıştır. Bilginize")
                                             : QStringLiteral(" saati itibariyle ile öğrenciniz okula tam gün giriş yapmamıştır. Bilginize"));
}

} // namespace absentstudents
