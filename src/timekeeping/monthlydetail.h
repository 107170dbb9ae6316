#pragma once
// The monthly per-person detail: for each selected active person and each day of a range,
// whether the person came, the first recorded entry, the last recorded exit, the worked time,
// lateness, early leaving and overtime against the card's fixed times, and the day's net extra
// minutes. The day's figures are a plain function; the run fills GUNLUKYOKLAMA.
#include "timekeeping/daycalc.h"
#include "timekeeping/daycalcdata.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace monthlydetail {

// One day of one person.
struct DetailDay {
    bool came = false;          // DURUM "Geldi" / "Gelmedi"
    QTime entry;                // GIRIS: the first recorded entry (00:00:00 when none)
    QTime exit;                 // CIKIS: the last recorded exit (00:00:00 when none)
    QTime worked;               // SON: exit − entry, when both are there and it is positive
    QString late, early, overtime;   // GEC, ERKEN, MESAI: "H saat  M dk"
    int extraMinutes = 0;       // FAZLA: overtime minus lateness minus early leaving
    QString status() const;
};

// The figures of one day from the person's movements of that day (their key is the order in
// which they were recorded), the card's fixed entry and exit times and the minute correction,
// which is added to the entry for lateness and to the fixed exit for early leaving and
// overtime. Without a fixed time nothing is judged against it.
DetailDay detailDay(const std::vector<daycalc::Movement>& dayMoves, const QTime& fixedEntry, const QTime& fixedExit,
                    int minuteCorrection);

struct DetailRunOptions {
    QDate first, last;
    std::optional<qint64> enrol;                // "Kişi Seçiniz"
    QString firstNameFrom, firstNameTo;         // "Adı"
    QString lastNameFrom, lastNameTo;           // "Soyadı"
};

// Empties GUNLUKYOKLAMA and writes one row per selected person and day, in blocks; does not
// commit (the rows become lasting with the next commit). A person whose rows fail is left out
// and named; the run goes on. A range that ends before it starts is refused.
reportrun::RunResult runMonthlyDetail(const DetailRunOptions& options, const reportrun::Progress& progress = {});

} // namespace monthlydetail
