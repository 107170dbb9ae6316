/*
 * Turns terminal records into journal lines and ISLEM rows, one record per call of write(). The
 * order is fixed: the enrol number is read, the card looked up, a movement already stored turned
 * away, the journal line written, and only then the direction decided and the row inserted. Cards,
 * shifts, day turns and day lists are read once and then answered from caches, and each inserted
 * row is added to the day lists so that later records see it. A commit signalled by dm makes the
 * next prepare() build the statements again.
 */
#include "passwriter.h"

#include "data/tdm.h"
#include "data/failures.h"
#include "downloadsteps.h"

using namespace passrules;

namespace {

QString weekdayName(const QDate& d)
{
    static const QString names[] = {QStringLiteral("Pazartesi"), QStringLiteral("Salı"), QStringLiteral("Çarşamba"),
                                    QStringLiteral("Perşembe"),  QStringLiteral("Cuma"), QStringLiteral("Cumartesi"),
                                    QStringLiteral("Pazar")};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday; an invalid date gives 0 and must not get
    // here. The names have to equal the texts in PERSONELPUANTAJ.GUN, which dayTurn() looks up
    // with them.
    return names[d.dayOfWeek() - 1];
}

QVariant orNull(const QString& s)
{
    // An empty text becomes a NULL of the text type, so the column holds NULL and not a
    // zero-length text. The overloads below do the same for an invalid date or time.
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

QVariant orNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant orNull(const QTime& t)
{
    return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime));
}

// Binds by position, so params must follow the order of the question marks. Callers that read rows
// call finish() on the statement afterwards.
void run(QSqlQuery& q, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
    Tdm::execPrepared(q);
}

std::optional<Kind> firstKind(QSqlQuery& q)
{
    if (!q.next()) return std::nullopt;
    return kindOf(q.value(0).toString());
}

} // namespace

PassWriter::PassWriter(PassJournal& journal, int graceMinutes) : journal_(journal), grace_(graceMinutes)
{
    // The lambda holds this, so the destructor has to disconnect it; otherwise a later commit
    // would write to a destroyed object.
    committed_ = QObject::connect(dm, &Tdm::committed, [this] { stale_ = true; });
}

PassWriter::~PassWriter()
{
    QObject::disconnect(committed_);
}

// Costs only a flag test while no commit has come in between, so write() can call it before each
// group of queries.
void PassWriter::prepare()
{
    if (!stale_) return;
    stale_ = false;
    // When several cards carry the same PARMAKIZINO, the one with the lowest SIRA is taken.
    qCard_ = dm->prepare(QStringLiteral(
        "SELECT FIRST 1 SIRA, PARMAKIZINO, ADI, SOYADI, CEPTEL, CARIKODU, KURUM, GRUBU, DEPARTMAN, BOLUM, SERVISI,"
        " GIRISSAATI, CIKISSAATI FROM KART WHERE PARMAKIZINO = ? ORDER BY SIRA"));
    qShift_ = dm->prepare(QStringLiteral(
        "SELECT FIRST 1 G.ADI FROM PERSONELPUANTAJ P JOIN GUNLUKPUANTAJ G ON P.PUANTAJNO = G.SIRA"
        " WHERE P.KARTID = ? AND P.TARIH = ? ORDER BY P.SIRA"));
    qDayTurn_ = dm->prepare(QStringLiteral(
        "SELECT FIRST 1 G.GUNDONUM FROM PERSONELPUANTAJ P JOIN GUNLUKPUANTAJ G ON P.PUANTAJADI = G.ADI"
        " WHERE P.KARTID = ? AND P.GUN = ? ORDER BY P.SIRA"));
    // A person's movements of a day and the day before (what the duplicate check and the toggle
    // rule look at), found through the index on person and date alone: walking the time or
    // movement-number index would read a large part of the table.
    qDay_ = dm->prepare(QStringLiteral(
        "SELECT SIRAKOD, TARIH, SAAT, ISLEMTIPI, CIHAZ FROM ISLEM WHERE PERSIRA = ? AND TARIH BETWEEN ? AND ?"
        " PLAN (ISLEM INDEX (ISLEM_PERSIRA))"));
    qRepeated_ = dm->prepare(QStringLiteral(
        "SELECT SAAT FROM ISLEM WHERE PERPARMAKNO = ? AND TARIH = ? PLAN (ISLEM INDEX (ISLEM_PERPARMAKNO))"));
    qInsert_ = dm->prepare(QStringLiteral(
        "INSERT INTO ISLEM (SIRAKOD, TARIH, ISLEMTIPI, ISLEMAD, GIRISTARIHI, GIRISSAATI, CIKISTARIHI, CIKISSAATI,"
        " PERSIRA, PERCEPTEL, PERSONELNO, PERADSOYAD, KURUMAD, GRUBU, DURUM, SAAT, CIHAZ, DEPARTMAN, BOLUMU, SERVIS,"
        " PERSICIL, ERKEN, GEC, PERPARMAKNO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
}

// A number without a card is kept as nullopt, so an unknown person costs one query and not one per
// pass. When the query throws, nothing is kept and the next record asks again. The returned
// reference points into cards_.
const std::optional<PassWriter::Card>& PassWriter::card(int enrolNo)
{
    auto it = cards_.find(enrolNo);
    if (it != cards_.end()) return it.value();
    run(qCard_, {enrolNo});
    std::optional<Card> c;
    if (qCard_.next()) {
        Card k;
        k.sira = qCard_.value(0).toInt();
        k.parmak = qCard_.value(1).toInt();
        k.name = qCard_.value(2).toString() + QLatin1Char(' ') + qCard_.value(3).toString();
        k.cepTel = qCard_.value(4).toString();
        k.personelNo = qCard_.value(5).isNull() ? QString() : qCard_.value(5).toString();
        k.kurum = qCard_.value(6).toString();
        k.grubu = qCard_.value(7).toString();
        k.departman = qCard_.value(8).toString();
        k.bolum = qCard_.value(9).toString();
        k.servis = qCard_.value(10).toString();
        // A NULL time becomes an invalid QTime, for which the late and early rules give no text.
        k.giris = qCard_.value(11).toTime();
        k.cikis = qCard_.value(12).toTime();
        c = k;
    }
    qCard_.finish();
    return cards_.insert(enrolNo, c).value();
}

// Cached per card and day under keys such as "17|2024-03-05". A day without a shift is cached as
// an empty name, which insert() stores as NULL.
QString PassWriter::shiftName(int kart, const QDate& date)
{
    const QString key = QString::number(kart) + QLatin1Char('|') + date.toString(Qt::ISODate);
    auto it = shifts_.find(key);
    if (it != shifts_.end()) return it.value();
    run(qShift_, {kart, date});
    const QString name = qShift_.next() ? qShift_.value(0).toString() : QString();
    qShift_.finish();
    shifts_.insert(key, name);
    return name;
}

// The key holds the weekday and not the date, so all Mondays of a card share one answer. nullopt
// stands for no pattern as well as for a NULL GUNDONUM, and decide() treats it differently from a
// day turn of 00:00.
std::optional<QTime> PassWriter::dayTurn(int kart, const QDate& date)
{
    const QString day = weekdayName(date);
    const QString key = QString::number(kart) + QLatin1Char('|') + day;
    auto it = dayTurns_.find(key);
    if (it != dayTurns_.end()) return it.value();
    run(qDayTurn_, {kart, day});
    std::optional<QTime> t;
    if (qDayTurn_.next() && !qDayTurn_.value(0).isNull()) t = qDayTurn_.value(0).toTime();
    qDayTurn_.finish();
    dayTurns_.insert(key, t);
    return t;
}

// Holds two days under the later one's key: for 5 March, the rows of 4 and 5 March. The query sets
// no order, so callers must look for the highest SIRAKOD themselves.
std::vector<PassWriter::DayRow>& PassWriter::dayRows(int kart, const QDate& date)
{
    const QString key = QString::number(kart) + QLatin1Char('|') + date.toString(Qt::ISODate);
    auto it = days_.find(key);
    if (it != days_.end()) return it.value();
    run(qDay_, {kart, date.addDays(-1), date});
    std::vector<DayRow> rows;
    while (qDay_.next())
        rows.push_back({qDay_.value(0).toLongLong(), qDay_.value(1).toDate(), qDay_.value(2).toTime(),
                        qDay_.value(3).toString(), qDay_.value(4).toString()});
    qDay_.finish();
    return days_.insert(key, rows).value();
}

// Extends only lists that are already loaded. Starting a new list here would hide the rows the
// table already holds for that day, because a list that exists is not read again.
void PassWriter::remember(const Movement& m)
{
    // The row belongs to the day of its date and to the one after (as "yesterday").
    for (const QDate& d : {m.tarih, m.tarih.addDays(1)}) {
        auto it = days_.find(QString::number(m.perSira) + QLatin1Char('|') + d.toString(Qt::ISODate));
        if (it != days_.end()) it.value().push_back({m.sirakod, m.tarih, m.saat, m.islemTipi, m.cihaz});
    }
    auto e = enrolDays_.find(QString::number(m.perParmakNo) + QLatin1Char('|') + m.tarih.toString(Qt::ISODate));
    if (e != enrolDays_.end()) e.value().push_back(m.saat);
}

// The last movement is the one with the highest SIRAKOD, not the latest time: number 121 at 07:30
// wins over number 120 at 08:00. A movement exactly at the given time does not count, and one of
// unknown type comes back as Kind::None, which is still a movement and not nullopt.
std::optional<Kind> PassWriter::lastToday(int kart, const QDate& date, const QTime& after)
{
    const DayRow* last = nullptr;
    for (const DayRow& r : dayRows(kart, date))
        if (r.tarih == date && r.saat.isValid() && r.saat > after && (!last || r.sirakod > last->sirakod)) last = &r;
    if (!last) return std::nullopt;
    return kindOf(last->islemTipi);
}

std::optional<Kind> PassWriter::lastSinceYesterday(int kart, const QDate& date)
{
    const DayRow* last = nullptr;
    for (const DayRow& r : dayRows(kart, date))
        if (!last || r.sirakod > last->sirakod) last = &r;
    if (!last) return std::nullopt;
    return kindOf(last->islemTipi);
}

// Person, terminal name, date and time must all be equal. A terminal without a name is stored as
// NULL, which reads back as an empty text and so still matches.
int PassWriter::stored(int kart, const QString& terminal, const QDate& date, const QTime& time)
{
    int n = 0;
    for (const DayRow& r : dayRows(kart, date))
        if (r.tarih == date && r.saat == time && r.cihaz == terminal) ++n;
    return n;
}

// Looks back only: a pass at 08:30:00 is repeated when the same enrol number has one from 07:30:00
// to 08:30:00. For 00:20 the subtraction would wrap round to 23:20 and leave an empty window,
// hence the start at midnight.
bool PassWriter::repeated(int enrolNo, const QDate& date, const QTime& time)
{
    const QString key = QString::number(enrolNo) + QLatin1Char('|') + date.toString(Qt::ISODate);
    auto it = enrolDays_.find(key);
    if (it == enrolDays_.end()) {
        run(qRepeated_, {enrolNo, date});
        std::vector<QTime> times;
        while (qRepeated_.next()) times.push_back(qRepeated_.value(0).toTime());
        qRepeated_.finish();
        it = enrolDays_.insert(key, times);
    }
    // The hour before the pass, both ends included; before 01:00 the window starts at midnight.
    const QTime from = time < QTime(1, 0) ? QTime(0, 0) : time.addSecs(-3600);
    for (const QTime& t : it.value())
        if (t.isValid() && t >= from && t <= time) return true;
    return false;
}

// Entry, exit and toggle terminals are finished inside the switch; the other directions only
// choose a kind there and are filled in at the end. Late and early texts are set only for
// terminals with a fixed direction, so a toggled or guessed pass gets neither.
void PassWriter::decide(const TerminalRow& terminal, const PassVariants& v, const PassRecord& r, const Card& c,
                        Movement& m)
{
    Kind kind = Kind::None;
    switch (classifyDirection(terminal.durumu, v.asciiToggle)) {
    case Direction::Entry:
        fillEntry(m, r.date(), r.time());
        // With entry at 08:30, 10 minutes of grace and a pass at 08:45:20, GraceMark writes the
        // fixed text, Duration "00:15:20" and GraceAmount "00:05:00". Duration ignores the grace,
        // so a pass at 08:35:00 already gets "00:05:00" there and nothing from the other two.
        switch (v.late) {
        case PassVariants::Late::GraceMark:
            if (isGraceLate(c.giris, grace_, r.time())) m.gec = kLateMark;
            break;
        case PassVariants::Late::Duration:
            m.gec = lateDuration(c.giris, r.time());
            break;
        case PassVariants::Late::GraceAmount:
            m.gec = lateAmount(c.giris, grace_, r.time());
            break;
        }
        return;
    case Direction::Exit:
        fillExit(m, r.date(), r.time());
        if (v.earlyLeaving) m.erken = earlyLeaving(c.cikis, r.time());
        return;
    case Direction::Toggle: {
        ToggleFacts f;
        f.recordTime = r.time();
        const std::optional<QTime> turn = dayTurn(c.sira, r.date());
        if (v.toggleByYesterdayOnly) {
            f.firstOfDayCheck = false;
        } else if (!v.dayTurnStartsTheDay) {
            f.dayTurn = turn.value_or(QTime(0, 0));
            // Only movements after 04:00 count as earlier ones of the day: after an exit at 02:00,
            // a pass at 08:00 with a day turn of 05:00 is still the first and becomes an entry.
            f.lastToday = lastToday(c.sira, r.date(), QTime(4, 0));
        } else if (turn) {
            f.dayTurn = *turn;
            // With a day turn of 05:00 and an entry at 04:30, a pass at 05:10 opens a new day and
            // is an entry again, while one at 04:50 goes by that entry and is an exit.
            f.lastToday = lastToday(c.sira, r.date(), *turn);
        } else if (v.noDayTurnGoesByYesterday) {
            f.firstOfDayCheck = false;
        }
        // The last movement since yesterday is read only when the first-of-day entry does not decide.
        if (!(f.firstOfDayCheck && !f.lastToday && f.recordTime > f.dayTurn))
            f.lastSinceYesterday = lastSinceYesterday(c.sira, r.date());
        kind = toggleKind(f);
        // The entry is filled first even for an exit: with keepEntryOnToggledExit the row then
        // keeps this pass's own date and time in the entry columns as well.
        fillEntry(m, r.date(), r.time());
        if (kind == Kind::Exit) fillExit(m, r.date(), r.time(), v.keepEntryOnToggledExit);
        return;
    }
    case Direction::Empty:
        // Without the code rule, an empty direction is handled like an unknown one.
        if (v.codeRuleOnEmpty) {
            kind = codeKind(r.code);
            break;
        }
        [[fallthrough]];
    case Direction::Other:
        // The kind stays None when the variant has no fallback or the person has no usable earlier
        // movement.
        if (v.fallback) kind = fallbackKind(lastSinceYesterday(c.sira, r.date()));
        break;
    }
    if (kind == Kind::Exit) {
        fillExit(m, r.date(), r.time());
    } else {
        // A direction the rules do not cover (or a fallback with no earlier movement) is taken as
        // an entry, as the toggle rule does for a first pass.
        if (kind == Kind::None) guessed_ = true;
        fillEntry(m, r.date(), r.time());
    }
}

// The values follow the column order of qInsert_; a column added there needs its value at the same
// place here.
void PassWriter::insert(const Movement& m)
{
    run(qInsert_, {m.sirakod,
                   orNull(m.tarih),
                   orNull(m.islemTipi),
                   orNull(m.islemAd),
                   orNull(m.girisTarihi),
                   orNull(m.girisSaati),
                   orNull(m.cikisTarihi),
                   orNull(m.cikisSaati),
                   m.perSira,
                   orNull(m.perCepTel),
                   orNull(m.personelNo),
                   orNull(m.perAdSoyad),
                   orNull(m.kurumAd),
                   orNull(m.grubu),
                   orNull(m.durum),
                   orNull(m.saat),
                   orNull(m.cihaz),
                   orNull(m.departman),
                   orNull(m.bolumu),
                   orNull(m.servis),
                   orNull(m.persicil),
                   orNull(m.erken),
                   orNull(m.gec),
                   m.perParmakNo});
}

// The count only sizes the number blocks. Records beyond it are still written, each then taking a
// block of one.
void PassWriter::expect(int records)
{
    expected_ = std::max(records, 0);
}

// write() has already counted the current record off, so one is added back. If every record makes
// a row, expect(300) leads to a first block of 256 and, at record 257, a second of 44.
qint64 PassWriter::nextNumber()
{
    if (numbersLeft_ == 0) {
        // Numbers are taken in blocks for the records still expected, so that a large log does
        // not ask the sequence once per row; a number left over is never given out again.
        const qint64 block = std::clamp<qint64>(expected_ + 1, 1, 256);
        nextNumber_ = dm->reserveRowNumbers(QStringLiteral("ISLEM"), QStringLiteral("SIRAKOD"), block);
        numbersLeft_ = block;
    }
    --numbersLeft_;
    return nextNumber_++;
}

// A failure while looking up the card or the stored rows is kept as text, so that the record still
// gets its journal line before Failed is returned. A lost connection is passed on to the caller
// instead.
PassOutcome PassWriter::write(const TerminalRow& terminal, const PassVariants& v, const PassRecord& r,
                              Movement* written, int occurrence)
{
    if (expected_ > 0) --expected_;
    lastError_.clear();
    guessed_ = false;
    bool numeric = false;
    const QString enrolText = r.enrolNo.trimmed();
    // A number too large for int leaves numeric false and is refused just as letters are.
    const int enrol = enrolText.toInt(&numeric);
    // A record that carries no user is nobody's pass: it is journalled and goes no further,
    // and the moment of a record that could not have been taken (a day that does not exist, a
    // clock far ahead or at the empty time of 2000) makes no movement either.
    const bool noUser = enrolText.isEmpty() || (numeric && enrol <= 0);
    const bool plausible = plausibleMoment(r.moment, QDate::currentDate());
    const Card* c = nullptr;
    QString failure;
    if (noUser) {
        failure = QStringLiteral("kayıt numarası boş");
    } else if (!numeric) {
        failure = QStringLiteral("'%1' geçerli bir kayıt numarası değil").arg(r.enrolNo);
    } else {
        try {
            prepare();
            const std::optional<Card>& found = card(enrol);
            // The pointer stays good for the rest of the call because nothing after this adds to
            // cards_.
            if (found) c = &*found;
        } catch (const DbConnectionLost&) {
            // Not a fault of the record: the download ends and the record stays on the terminal.
            throw;
        } catch (const std::exception& e) {
            failure = failureText(e);
        }
    }
    // A record whose movement is stored already was taken in before (the terminal handed its log
    // over again): it is neither journalled nor written a second time.
    if (c && failure.isEmpty() && plausible) {
        try {
            const int already = stored(c->sira, terminal.cihazAdi, r.date(), r.time());
            // With countsPassesOfAMinute, equal moments can be separate passes: when two are
            // stored, occurrences 1 and 2 are duplicates and occurrence 3 is new. Otherwise one
            // stored row is enough.
            if (v.countsPassesOfAMinute ? already >= occurrence : already > 0) return PassOutcome::Duplicate;
        } catch (const DbConnectionLost&) {
            throw;
        } catch (const std::exception& e) {
            failure = failureText(e);
        }
    }
    // Every record taken in is journalled, whether or not a person matches it.
    if (!journal_.AppendPassJournal(journalLine(r.machineNo, r.enrolNo, r.inOutMode, r.moment,
                                                c ? c->name : QStringLiteral(" ")))) {
        lastError_ = journal_.errorText();
        return PassOutcome::NotJournalled;
    }
    downloadsteps::reached("journal");
    // A failure found earlier keeps its own text; the moment is blamed only when nothing else went
    // wrong.
    if (failure.isEmpty() && !plausible)
        failure = QStringLiteral("geçersiz tarih veya saat (%1 %2)").arg(dateText(r.moment), timeText(r.moment));
    if (!failure.isEmpty()) {
        lastError_ = failure;
        return PassOutcome::Failed;
    }
    if (!c) return PassOutcome::NoCard;
    try {
        prepare();
        // Checked after the journal, so a repeated pass leaves a line there but no movement.
        if (v.repeatedPassCheck && repeated(enrol, r.date(), r.time())) return PassOutcome::Repeated;
        Movement m;
        m.perSira = c->sira;
        m.personelNo = c->personelNo;
        m.perParmakNo = c->parmak;
        m.perCepTel = c->cepTel;
        m.kurumAd = c->kurum;
        m.departman = c->departman;
        m.grubu = c->grubu;
        m.bolumu = c->bolum;
        m.cihaz = terminal.cihazAdi;
        m.servis = c->servis;
        m.persicil = shiftName(c->sira, r.date());
        m.perAdSoyad = c->name;
        m.slot = terminal.sira;
        decide(terminal, v, r, *c, m);
        // Taken only once the movement is complete, since a number handed out is not used again.
        m.sirakod = nextNumber();
        insert(m);
        // Must follow the insert: a row that failed to go in would otherwise count as stored and
        // as the person's last movement.
        remember(m);
        if (written) *written = m;
        return PassOutcome::Written;
    } catch (const DbConnectionLost&) {
        throw;
    } catch (const std::exception& e) {
        lastError_ = failureText(e);
        return PassOutcome::Failed;
    }
}
