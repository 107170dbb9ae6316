#pragma once
#include "passjournal.h"
#include "passrules.h"
#include "terminalrows.h"

#include <QDate>
#include <QHash>
#include <QMetaObject>
#include <QSqlQuery>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

// One pass record as a download hands it over.
struct PassRecord {
    QString enrolNo;        // as the terminal gave it; empty when the record carries none
    int machineNo = 0;      // journalled machine number
    int inOutMode = 0;      // journalled mode
    passrules::PassMoment moment;   // as the terminal gave it
    int code = 0;
    QDate date() const { return moment.date(); }
    QTime time() const { return moment.time(); }
};

// Which variants of the rules a download applies.
struct PassVariants {
    enum class Late { GraceMark, Duration, GraceAmount };
    Late late = Late::Duration;
    bool earlyLeaving = false;
    bool fallback = false;              // directions none of the three: opposite of the last movement
    bool repeatedPassCheck = false;     // drop a pass within the hour after the same person's movement
    bool codeRuleOnEmpty = false;       // empty direction: code 1587 entry, others exit
    bool asciiToggle = false;           // "Giris / Çikis" toggles too
    bool dayTurnStartsTheDay = false;   // toggle: "today" starts at the day-turn time, not 04:00:00
    bool noDayTurnGoesByYesterday = false;  // toggle without a day-turn time: opposite of the last movement
    bool toggleByYesterdayOnly = false; // toggle: always the opposite of the last movement since yesterday
    bool keepEntryOnToggledExit = true;
    // The log has no seconds, so two passes of a person in one minute are two real passes: a
    // record is a duplicate only when its minute already holds as many movements as the log.
    bool countsPassesOfAMinute = false;
};

// What became of one record.
enum class PassOutcome {
    Written,        // a movement was written
    NoCard,         // journalled; no card carries the enrol number
    Duplicate,      // its movement exists already
    Repeated,       // dropped by the repeated-pass check
    Failed,         // journalled, but could not become a movement (no or a bad number, an impossible
                    // moment, a database error)
    NotJournalled,  // the journal could not be written: the record is not safe
};

// The per-record procedure: journal line, person lookup, movement row with kind, marks and
// shift name. Keeps what it has read (cards, plans) for the length of one download pass.
class PassWriter {
public:
    PassWriter(PassJournal& journal, int graceMinutes);
    ~PassWriter();
    PassWriter(const PassWriter&) = delete;
    PassWriter& operator=(const PassWriter&) = delete;

    // occurrence: this record is the n-th pass of its person, date and time in the loaded log.
    PassOutcome write(const TerminalRow& terminal, const PassVariants& variants, const PassRecord& record,
                      Movement* written = nullptr, int occurrence = 1);
    // How many records are still to come (numbers are reserved for them in blocks).
    void expect(int records);
    // Why the last record failed.
    QString lastError() const { return lastError_; }
    // The last written row had a direction the rules do not cover and was taken as an entry.
    bool lastWasGuessed() const { return guessed_; }

private:
    struct Card {
        int sira = 0;
        int parmak = 0;
        QString name;
        QString cepTel, personelNo, kurum, grubu, departman, bolum, servis;
        QTime giris, cikis;
    };
    const std::optional<Card>& card(int enrolNo);
    QString shiftName(int kart, const QDate& date);
    std::optional<QTime> dayTurn(int kart, const QDate& date);
    std::optional<passrules::Kind> lastToday(int kart, const QDate& date, const QTime& after);
    std::optional<passrules::Kind> lastSinceYesterday(int kart, const QDate& date);
    // The movements stored for the person, terminal, date and time.
    int stored(int kart, const QString& terminal, const QDate& date, const QTime& time);
    // The person's movements of a date and the day before, read once per pass and kept up to
    // date with the rows the pass writes.
    struct DayRow {
        qint64 sirakod = 0;
        QDate tarih;
        QTime saat;
        QString islemTipi;
        QString cihaz;
    };
    std::vector<DayRow>& dayRows(int kart, const QDate& date);
    void remember(const Movement& m);
    QHash<QString, std::vector<DayRow>> days_;
    // The times of the movements of an enrol number on a date (the repeated-pass check).
    QHash<QString, std::vector<QTime>> enrolDays_;
    bool repeated(int enrolNo, const QDate& date, const QTime& time);
    void decide(const TerminalRow& terminal, const PassVariants& v, const PassRecord& r, const Card& c, Movement& m);
    void insert(const Movement& m);
    // Statements are prepared in a transaction; after a commit they are prepared again.
    void prepare();
    qint64 nextNumber();
    int expected_ = 0;
    qint64 nextNumber_ = 0;
    qint64 numbersLeft_ = 0;

    QMetaObject::Connection committed_;
    bool stale_ = true;

    PassJournal& journal_;
    int grace_ = 0;
    QString lastError_;
    bool guessed_ = false;
    QHash<int, std::optional<Card>> cards_;
    QHash<QString, QString> shifts_;
    QHash<QString, std::optional<QTime>> dayTurns_;
    QSqlQuery qCard_, qShift_, qDayTurn_, qDay_, qRepeated_, qInsert_;
};
