#pragma once
// What the day computations need, read from the database in a few statements for every person
// of a run at once (cards, movements of the range and the next morning, plans, leave, salary
// rows), and what the runs share: the person filter and the list of persons left out.
#include "data/blockinserter.h"
#include "timekeeping/daycalc.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace reportrun {

// The person filter of the report screens (every part optional).
struct PersonFilter {
    std::optional<qint64> enrolFrom, enrolTo;   // the two "Kart/Parmak No" edits
    QString kurum, departman, bolum, grubu, servisi;
    // Name ranges (ADI, SOYADI), each applied only when both ends are given.
    QString firstNameFrom, firstNameTo, lastNameFrom, lastNameTo;
    bool hourlyOnly = false;                    // only cards paid by the hour (SAATHESAP "True")
};

// One active card (KART) as the reports copy it.
struct Person {
    int sira = 0;
    QVariant enrol;         // PARMAKIZINO
    QVariant personnelNo;   // CARIKODU
    QString name;           // ADI + " " + SOYADI
    QString kurum, departman, bolum, grubu, servisi;
    QString status;         // KART.ISLEM
    QVariant hourlyWage;    // SAATUCRET
    QTime fixedEntry;       // GIRISSAATI: the card's fixed entry and exit times
    QTime fixedExit;        // CIKISSAATI
};

// Active cards ("NORMAL") under the filter, ordered by SIRA (the e-mail build takes them all).
// Every value is a query parameter.
std::vector<Person> selectPersons(const PersonFilter& filter);

// A person left out of a run, and why.
struct SkippedPerson {
    int sira = 0;
    QString name;
    QVariant enrol;
    QString reason;
};

struct RunResult {
    int rows = 0;                        // report rows written
    int persons = 0;                     // persons computed
    std::vector<SkippedPerson> skipped;  // persons left out
    QString refused;                     // set when the run did not start (bad input)
    int statements = 0;                  // statements run, where the run counts them
    int blockWrites = 0;                 // of those, the block inserts: one per rowsPerBlock rows
    int rowsPerBlock = 0;                // rows one block insert holds
    // "Hesaplanamayan personel:" with one line per person left out; empty when none.
    QString skippedText() const;
};

// Progress of a run in percent; the screens move their progress bar and keep painting.
using Progress = std::function<void(int percent)>;

// The movements, plans, leave and salary rows of a date range, for the given persons.
class DayInputs {
public:
    // Reads the movements of first .. last + 1 (the next morning of the last day), the plans
    // and leave of first .. last and the salary rows of the months in between. persons limits
    // what is kept in memory; withTerminals reads the terminal of each movement too.
    void load(const QDate& first, const QDate& last, const std::vector<Person>& persons, bool withTerminals = true);

    const std::vector<daycalc::Movement>& movements(int persira) const;
    // The day's plan; of two plan rows of one person and day the one written last.
    std::optional<daycalc::Pattern> plan(int persira, const QDate& day) const;
    // The number (GUNLUKPUANTAJ.SIRA) of that plan's pattern.
    std::optional<int> planNumber(int persira, const QDate& day) const;
    // The leave type of a leave record covering the day (the one written last).
    std::optional<QString> leave(int persira, const QDate& day) const;
    // The person's salary row of the day's month (by the month key); none without one.
    std::optional<daycalc::SalaryRow> salary(int persira, const QDate& day) const;
    int minuteCorrection() const { return ind_; }

    daycalc::DayContext context(int persira, const QDate& day) const;

private:
    struct LeaveRow {
        QDate first, last;
        QString type;
    };
    std::unordered_map<int, std::vector<daycalc::Movement>> moves_;
    QHash<QPair<int, qint64>, int> plans_;          // (person, day) -> pattern number
    QHash<int, daycalc::Pattern> patterns_;
    std::unordered_map<int, std::vector<LeaveRow>> leave_;
    QHash<QPair<int, QString>, daycalc::SalaryRow> salary_;
    int ind_ = 0;
};

using ::BlockInserter;

// Writes the rows of a run chunk by chunk: each chunk of persons under one savepoint, in
// block inserts. When a chunk fails it is written again person by person, so only the persons
// whose rows fail are left out (named in the result); the run goes on. Every row's first value
// is its running number (SIRA), set when it is written.
class ChunkWriter {
public:
    struct PersonRows {
        const Person* person;
        std::vector<QVariantList> rows;
    };
    // commitEvery: rows written between two commits; 0 leaves committing to the caller.
    ChunkWriter(BlockInserter& inserter, RunResult& result, int commitEvery);
    void write(std::vector<PersonRows>& chunk);
    // Writes nothing more; commits when the writer commits.
    void finish();

private:
    void writeRows(std::vector<QVariantList>& rows, int& sira);
    BlockInserter& inserter_;
    RunResult& result_;
    int commitEvery_;
    int sira_ = 0;
    int sinceCommit_ = 0;
};

// A savepoint of a run's batch: rolled back when the batch fails, released when it succeeds.
class BatchSavepoint {
public:
    explicit BatchSavepoint(const QString& name);
    void release();
    void rollback();

private:
    QString name_;
};

// Values of a report row: a typed null where there is nothing to write.
QVariant timeOrNull(const QTime& t);
QVariant textOrNull(const QString& s);
QVariant doubleOrNull(const std::optional<double>& v);
// What a report row copies from the card: SIRA, enrol number, name and the five code lists
// (PERSIRA, PERPARMAKIZINO, PERADSOYAD, KURUM, DEPARTMAN, BOLUM, GRUBU, SERVISI).
QVariantList cardValues(const Person& p);
// Why a person was left out of a run: the error's text.
QString reasonOf(const std::exception& e);

// The conditions the report-row and movement queries share. Both enrol numbers given: the
// range; only the first: that number.
void appendEnrolCondition(QString& sql, QVariantList& params, const QString& column, const std::optional<qint64>& from,
                          const std::optional<qint64>& to);
// " AND <column> = ?" for every value that is not empty.
void appendEqualConditions(QString& sql, QVariantList& params,
                           std::initializer_list<std::pair<const char*, const QString*>> columns);

// The settings row's INDIRIM as whole minutes (0 when empty).
int minuteCorrectionSetting();

} // namespace reportrun
