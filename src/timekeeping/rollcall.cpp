#include "rollcall.h"

#include "data/timeutil.h"

namespace rollcall {

namespace {

constexpr qint64 kMinute = 60000;

// A time of day in milliseconds; an empty time counts as 00:00:00.
qint64 ms(const QTime& t) { return t.isValid() ? timeutil::msecsOfDay(t) : 0; }
QTime orMidnight(const QTime& t) { return t.isValid() ? t : QTime(0, 0); }
QString duration(qint64 msecs) { return timeutil::durationTextWide(msecs); }

const QString kLate = QStringLiteral("Geç Geldi");
const QString kEarly = QStringLiteral("Erken Çıktı");
const QString kOvertime = QStringLiteral("Mesai Kaldı");

} // namespace

bool Window::contains(const QTime& t) const
{
    if (!t.isValid()) return false;
    if (!to) return true;
    return t >= from && t <= *to;
}

DayTimes gatherDay(const std::vector<Movement>& moves, const Window& window)
{
    DayTimes d;
    for (const Movement& m : moves) {
        if (m.entry && window.contains(m.entryTime)) {
            if (!d.firstEntry.isValid() || m.entryTime < d.firstEntry) d.firstEntry = m.entryTime;
            if (!d.lastEntry.isValid() || m.entryTime > d.lastEntry) {
                d.lastEntry = m.entryTime;
                d.lastEntryDoor = m.door;
            }
        }
        if (window.contains(m.exitTime) && (!d.lastExit.isValid() || m.exitTime > d.lastExit)) d.lastExit = m.exitTime;
    }
    return d;
}

std::vector<StatusRow> statusRows(const FixedTimes& fixed, const DayTimes& day, bool onLeave, bool takesPart,
                                  const QString& doorBox, const Settings& settings)
{
    std::vector<StatusRow> rows;
    if (!takesPart) return rows;
    const qint64 fin = ms(fixed.entry), fout = ms(fixed.exit);
    const qint64 grace = settings.graceMinutes * kMinute, tolerance = settings.overtimeMinutes * kMinute,
                 correction = settings.correctionMinutes * kMinute;
    const qint64 firstIn = ms(day.firstEntry), lastIn = ms(day.lastEntry), lastOut = ms(day.lastExit);

    if (lastOut < lastIn || onLeave) {
        StatusRow r;
        r.kapi = day.lastEntryDoor;
        r.gelis = orMidnight(day.firstEntry);
        r.cikis = orMidnight(day.lastExit);
        if (lastOut > fout + tolerance) r.mesai = kOvertime;
        if (firstIn > fin) {
            r.gec = kLate;
            if (firstIn + correction > fin) r.gecdk = duration(firstIn + correction - fin);
            else r.gec.clear();
        }
        r.durum = QStringLiteral("Var");
        if (onLeave) r.durum = r.aciklama3 = QStringLiteral("İzinli");
        // The late limit runs past midnight rather than wrapping: 23:50 + 15 minutes is later
        // than every time of the day.
        const qint64 limit = fin + grace;
        if (lastIn > fin && !onLeave) {
            r.gec = kLate;
            if (lastIn + correction > limit) r.gecdk = duration(lastIn + correction - limit);
            else r.gec.clear();
        }
        // One still inside has no exit yet: the whole of the expected exit counts as early.
        if (lastOut < fout && !onLeave) {
            r.erken = kEarly;
            r.erkendk = duration(fout - lastOut);
        }
        if (lastOut > fout && !onLeave) {
            r.mesai = kOvertime;
            if (lastOut > fout + tolerance) r.mesaidk = duration(lastOut - fout - tolerance);
            else r.mesai.clear();
        }
        rows.push_back(r);
    }
    if (!onLeave && lastIn == 0) {
        StatusRow r;
        r.kapi = doorBox;
        r.gelis = orMidnight(day.lastEntry);
        r.cikis = orMidnight(day.lastExit);
        r.durum = r.aciklama3 = QStringLiteral("Tam Gün Gelmedi");
        rows.push_back(r);
    }
    if (!onLeave && lastOut > lastIn) {
        StatusRow r;
        r.kapi = doorBox;
        r.gelis = orMidnight(day.firstEntry);
        r.cikis = orMidnight(day.lastExit);
        r.durum = QStringLiteral("Yok");
        r.aciklama3 = QStringLiteral("Geldi");
        if (lastIn > fin) {
            // Here the correction moves the expected time (08:00:00 without a fixed entry).
            const qint64 expected = fixed.entry.isValid() ? fin : 8 * 60 * kMinute;
            r.gec = kLate;
            if (lastIn > expected + correction) r.gecdk = duration(lastIn - expected - correction);
            else r.gec.clear();
        }
        if (lastOut < fout) {
            r.erken = kEarly;
            r.erkendk = duration(fout - lastOut);
        }
        if (lastOut > fout) {
            r.mesai = kOvertime;
            if (lastOut > fout + tolerance) r.mesaidk = duration(lastOut - fout - tolerance);
            else r.mesai.clear();
        }
        rows.push_back(r);
    }
    return rows;
}

ListChoice chooseLists(const QString& statusFilter, const QString& lateFilter, const QString& rollCallMode,
                       int entryListLayout)
{
    ListChoice c;
    QString status = statusFilter;
    if (status == QLatin1String("Yok")) {
        c.lists.push_back(List::A);
        status = QStringLiteral("1");
    }
    if (lateFilter == QStringLiteral("Geç Geldi")) {
        c.lists.push_back(List::B);
        status = QStringLiteral("1");
    } else if (status == QStringLiteral("Tam Gün Gelmedi")) {
        c.lists.push_back(List::C);
        status = QStringLiteral("1");
    }
    if (status == QLatin1String("Var")) {
        c.lists.push_back(List::D);
        status = QStringLiteral("1");
    }
    if (status.isEmpty() && rollCallMode.isEmpty()) c.lists.push_back(entryListLayout == 1 ? List::E2 : List::E1);
    if (rollCallMode == QLatin1String("Yoklama")) c.lists.push_back(List::F);
    if (rollCallMode == QLatin1String("Erken")) c.lists.push_back(List::G);
    if (rollCallMode == QLatin1String("Yoklama2")) c.lists.push_back(List::H);
    if (rollCallMode == QLatin1String("Yoklama5")) c.lists.push_back(List::I);
    if (rollCallMode == QLatin1String("Yoklama18")) c.lists.push_back(List::J);
    c.statusFilter = status;
    return c;
}

} // namespace rollcall
