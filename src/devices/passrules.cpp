/*
 * Turns the values of one pass into the texts, kinds and durations that a movement row holds,
 * keeping no state and reading no database. The fill functions write into the caller's Movement
 * and leave its late and early texts alone. The grace functions build on one another: graceLimit
 * gives the limit, isGraceLate compares with it and lateAmount measures from it.
 */
#include "passrules.h"

namespace passrules {

namespace {
QString hms(int secs)
{
    return QStringLiteral("%1:%2:%3")
        .arg(secs / 3600, 2, 10, QLatin1Char('0'))
        .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(secs % 60, 2, 10, QLatin1Char('0'));
}
int secsOf(const QTime& t)
{
    // Milliseconds are dropped, so a difference of two results is in whole seconds.
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}
} // namespace

QString dateText(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString timeText(const QTime& t)
{
    return t.toString(QStringLiteral("HH:mm:ss"));
}

// An invalid date gives parts of 0 and an invalid time parts of -1, which date() and time() turn
// back into invalid values.
PassMoment PassMoment::of(const QDate& date, const QTime& time)
{
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

QDate PassMoment::date() const
{
    return QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

QTime PassMoment::time() const
{
    return QTime::isValid(hour, minute, second) ? QTime(hour, minute, second) : QTime();
}

QString dateText(const PassMoment& m)
{
    // Built from the numbers because QDate has no text for 31 February 2024, while this gives
    // "31.02.2024".
    return QStringLiteral("%1.%2.%3")
        .arg(m.day, 2, 10, QLatin1Char('0'))
        .arg(m.month, 2, 10, QLatin1Char('0'))
        .arg(m.year, 4, 10, QLatin1Char('0'));
}

QString timeText(const PassMoment& m)
{
    return QStringLiteral("%1:%2:%3")
        .arg(m.hour, 2, 10, QLatin1Char('0'))
        .arg(m.minute, 2, 10, QLatin1Char('0'))
        .arg(m.second, 2, 10, QLatin1Char('0'));
}

bool plausibleMoment(const PassMoment& m, const QDate& today)
{
    // The upper limit looks at the year alone: with today in 2025, 31.12.2026 passes and
    // 01.01.2027 does not.
    return m.date().isValid() && m.time().isValid() && m.year > 2000 && m.year <= today.year() + 1;
}

QString journalLine(int machineNo, const QString& enrolNo, int inOutMode, const PassMoment& moment,
                    const QString& personName)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(machineNo)
        .arg(enrolNo)
        .arg(inOutMode)
        .arg(dateText(moment), timeText(moment), personName.isEmpty() ? QStringLiteral(" ") : personName);
}

QString journalLine(int machineNo, const QString& enrolNo, int inOutMode, const QDate& date, const QTime& time,
                    const QString& personName)
{
    return journalLine(machineNo, enrolNo, inOutMode, PassMoment::of(date, time), personName);
}

// The texts must match exactly, case and spaces included. Without asciiToggle, "Giris / Çikis"
// ends as Other, not as Toggle.
Direction classifyDirection(const QString& durumu, bool asciiToggle)
{
    if (durumu == kEntry) return Direction::Entry;
    if (durumu == kExit) return Direction::Exit;
    if (durumu == QStringLiteral("Giriş / Çıkış")) return Direction::Toggle;
    if (asciiToggle && durumu == QStringLiteral("Giris / Çikis")) return Direction::Toggle;
    if (durumu.isEmpty()) return Direction::Empty;
    return Direction::Other;
}

void fillEntry(Movement& m, const QDate& date, const QTime& time)
{
    m.islemTipi = kEntry;
    m.durum = kCameText;
    m.tarih = date;
    m.girisTarihi = date;
    m.girisSaati = time;
    m.saat = time;
    m.cikisTarihi = QDate();
    m.cikisSaati = QTime();
}

void fillExit(Movement& m, const QDate& date, const QTime& time, bool keepEntryColumns)
{
    m.islemTipi = kExit;
    m.durum = kLeftText;
    m.tarih = date;
    m.cikisTarihi = date;
    m.cikisSaati = time;
    m.saat = time;
    // With keepEntryColumns the entry date and time stay as the caller left them, so what was
    // filled before this call matters.
    if (!keepEntryColumns) {
        m.girisTarihi = QDate();
        m.girisSaati = QTime();
    }
}

// Both times must be valid, which isGraceLate checks first. Entry 08:55 with 10 minutes is 545
// minutes, so a pass at 09:05:40 gets the limit 09:05:40 and is not late, while 09:06:10 gets
// 09:05:10 and is late by 00:01:00.
QTime graceLimit(const QTime& entryTime, int graceMinutes, const QTime& recordTime)
{
    const int minutes = entryTime.hour() * 60 + entryTime.minute() + graceMinutes;
    // Past midnight the limit stays at the last second of the day: no pass of the day is late.
    if (minutes >= 24 * 60) return QTime(23, 59, 59);
    return QTime(minutes / 60, minutes % 60, recordTime.second());
}

bool isGraceLate(const QTime& entryTime, int graceMinutes, const QTime& recordTime)
{
    if (!entryTime.isValid() || !recordTime.isValid()) return false;
    return recordTime > graceLimit(entryTime, graceMinutes, recordTime);
}

QString lateDuration(const QTime& entryTime, const QTime& recordTime)
{
    if (!entryTime.isValid() || !recordTime.isValid() || !(recordTime > entryTime)) return {};
    // Entry 08:30:00 and a pass at 08:42:15 give "00:12:15"; no grace is taken off.
    return hms(secsOf(recordTime) - secsOf(entryTime));
}

QString lateAmount(const QTime& entryTime, int graceMinutes, const QTime& recordTime)
{
    if (!isGraceLate(entryTime, graceMinutes, recordTime)) return {};
    return hms(secsOf(recordTime) - secsOf(graceLimit(entryTime, graceMinutes, recordTime)));
}

QString earlyLeaving(const QTime& exitTime, const QTime& recordTime)
{
    if (!exitTime.isValid() || !recordTime.isValid() || !(exitTime > recordTime)) return {};
    return hms(secsOf(exitTime) - secsOf(recordTime));
}

Kind toggleKind(const ToggleFacts& f)
{
    // Strictly later: a pass exactly at the day turn is decided by the last movement instead.
    if (f.firstOfDayCheck && !f.lastToday && f.recordTime > f.dayTurn) return Kind::Entry;
    // An absent value never equals Kind::Entry, so no movement, or one of unknown kind, leads to
    // an entry.
    return f.lastSinceYesterday == Kind::Entry ? Kind::Exit : Kind::Entry;
}

// Unlike toggleKind, this leaves the case undecided when there is no earlier movement or its kind
// is unknown; the caller must handle None.
Kind fallbackKind(std::optional<Kind> lastSinceYesterday)
{
    if (!lastSinceYesterday) return Kind::None;
    if (*lastSinceYesterday == Kind::Exit) return Kind::Entry;
    if (*lastSinceYesterday == Kind::Entry) return Kind::Exit;
    return Kind::None;
}

Kind codeKind(int code)
{
    return code == kEntryCode ? Kind::Entry : Kind::Exit;
}

bool codeAccepted(int code, bool limitApplies)
{
    return !limitApplies || code < kCodeLimit;
}

Kind kindOf(const QString& islemTipi)
{
    if (islemTipi == kEntry) return Kind::Entry;
    if (islemTipi == kExit) return Kind::Exit;
    return Kind::None;
}

} // namespace passrules
