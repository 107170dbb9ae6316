#pragma once
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The rules that turn one pass record into a movement: plain functions of values.

// A movement row of ISLEM as a download writes it.
struct Movement {
    qint64 sirakod = 0;
    QDate tarih;
    QString islemTipi;              // "Giriş" / "Çıkış"
    QString islemAd = QStringLiteral("Personel Hareket");
    QDate girisTarihi;
    QTime girisSaati;
    QDate cikisTarihi;
    QTime cikisSaati;
    int perSira = 0;
    QString perCepTel;
    QString personelNo;
    QString perAdSoyad;
    QString kurumAd;
    QString grubu;
    QString durum;
    QTime saat;
    QString cihaz;
    QString departman;
    QString bolumu;
    QString servis;
    QString persicil;
    QString erken;
    QString gec;
    int perParmakNo = 0;
    int slot = 0;                   // terminal slot it came from (not stored)
};

namespace passrules {

inline const QString kEntry = QStringLiteral("Giriş");
inline const QString kExit = QStringLiteral("Çıkış");
inline const QString kCameText = QStringLiteral("Personel Geldi Teşekkürler");
inline const QString kLeftText = QStringLiteral("Personel Çıktı Teşekkürler");
inline const QString kLateMark = QStringLiteral("Personel Geç Geldi");
// Records with a code at or above this are not attendance passes.
constexpr int kCodeLimit = 180000;
// SMACKBIO code that marks an entry at a terminal without a direction.
constexpr int kEntryCode = 1587;

enum class Kind { None, Entry, Exit };

// The moment of a pass part by part, as the terminal reports it. The parts need not make a real
// moment: a garbage record says 31 February, or 2099.
struct PassMoment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    static PassMoment of(const QDate& date, const QTime& time);
    // Invalid when the parts make no real date or time.
    QDate date() const;
    QTime time() const;
    bool operator==(const PassMoment&) const = default;
};

// "dd.mm.yyyy" and "hh:nn:ss".
QString dateText(const QDate& d);
QString timeText(const QTime& t);
// The same texts of the parts as they came, whether or not they make a real moment.
QString dateText(const PassMoment& m);
QString timeText(const PassMoment& m);

// True when the parts make a real moment that a pass can have: after the year 2000 (a terminal
// that lost its clock, and the empty time of a garbage record, read 2000) and not after the
// year after today's.
bool plausibleMoment(const PassMoment& m, const QDate& today);

// A line of the raw pass journal (without its line end): machine number, enrol number as the
// terminal gave it, in/out mode, date text, time text, person's name (" " when none matched).
QString journalLine(int machineNo, const QString& enrolNo, int inOutMode, const QDate& date, const QTime& time,
                    const QString& personName);
QString journalLine(int machineNo, const QString& enrolNo, int inOutMode, const PassMoment& moment,
                    const QString& personName);

// The terminal's direction (BAGLANTI.DURUMU) as a rule sees it.
enum class Direction { Entry, Exit, Toggle, Empty, Other };
// asciiToggle: "Giris / Çikis" counts as the toggle direction too.
Direction classifyDirection(const QString& durumu, bool asciiToggle);

// Fills the kind, DURUM, dates and times of an entry or an exit. An exit made by the toggle
// rule may keep the entry columns (keepEntryColumns).
void fillEntry(Movement& m, const QDate& date, const QTime& time);
void fillExit(Movement& m, const QDate& date, const QTime& time, bool keepEntryColumns = false);

// The grace limit: the fixed entry time plus the grace minutes (the minutes beyond 60 carried
// into the hours) with the seconds of the record's own time.
QTime graceLimit(const QTime& entryTime, int graceMinutes, const QTime& recordTime);
// True when the record is later than the grace limit (decided on hours and minutes).
bool isGraceLate(const QTime& entryTime, int graceMinutes, const QTime& recordTime);
// "hh:nn:ss" of record time minus entry time when the record is later; empty otherwise.
QString lateDuration(const QTime& entryTime, const QTime& recordTime);
// SMACKBIO late amount: how much the record is later than the grace limit ("hh:nn:ss"), a
// whole number of minutes; empty when not late.
QString lateAmount(const QTime& entryTime, int graceMinutes, const QTime& recordTime);
// "hh:nn:ss" of the fixed exit time minus the record time when the exit is earlier; empty
// otherwise.
QString earlyLeaving(const QTime& exitTime, const QTime& recordTime);

// What the toggle rule knows about the person's earlier movements.
struct ToggleFacts {
    QTime recordTime;
    // The day-turn time of the person's pattern for the weekday (00:00:00 when none).
    QTime dayTurn = QTime(0, 0);
    // Whether steps 3 and 4 run (the last movement today and the first-of-day entry).
    bool firstOfDayCheck = true;
    // Kind of the last movement today after the start of the day; nullopt when none.
    std::optional<Kind> lastToday;
    // Kind of the last movement since yesterday; nullopt when none.
    std::optional<Kind> lastSinceYesterday;
};
// The kind the toggle rule gives: the first pass of the day after the day-turn time is an
// entry; otherwise the opposite of the last movement since yesterday (an entry after an exit
// or when there is none).
Kind toggleKind(const ToggleFacts& f);
// The fallback rule: the opposite of the last movement since yesterday; None when there is
// none.
Kind fallbackKind(std::optional<Kind> lastSinceYesterday);
// The SMACKBIO code rule for a terminal without a direction: 1587 is an entry, anything else an
// exit.
Kind codeKind(int code);
// True when a record's code passes the limit (below 180000) or no limit applies.
bool codeAccepted(int code, bool limitApplies);

// ISLEMTIPI text to kind ("Giriş" / "Çıkış"; anything else None).
Kind kindOf(const QString& islemTipi);

} // namespace passrules
