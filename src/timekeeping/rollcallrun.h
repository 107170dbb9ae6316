#pragma once
// The run of the daily roll call: empties PERSONELDURUM and writes the status rows of every
// selected active card for one day, reading cards, the day's movements, leave and door
// permissions in a few statements and writing the rows in blocks. Also the queries of the
// lists that read the rows (and the day's movements) back.
#include "timekeeping/daycalcdata.h"
#include "timekeeping/rollcall.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>

#include <optional>
#include <utility>

namespace rollcall {

// The boxes of the screen. Empty texts add no condition; no date removes the date condition;
// a window without an end removes the time window.
struct RunOptions {
    QString personNo;   // KART.CARIKODU
    QDate day;          // invalid: every date
    Window window{QTime(6, 0), QTime(23, 59)};
    QString kurum, departman, bolum, grubu, servisi;
    QString door;       // KAPI.GRUPAD
};

// Reads a window from the two time texts ("06:00:00"); an empty end means no window. False
// when a text that is not empty is not a time.
bool parseWindow(const QString& from, const QString& to, Window* window);

// The settings row's GECLG, OPSIYONGUN and INDIRIM.
Settings settingsOfRow();

// Fills PERSONELDURUM for the day and commits. Returns the number of rows written.
int runRollCall(const RunOptions& options, const reportrun::Progress& progress = {});

// What the lists read from the screen: the boxes and the sort.
struct ListFilter {
    QString personNo;
    QDate day;
    QString door;
    QString kurum, departman, bolum, grubu, servisi;
    QString status;     // the "Islem Tipi" box
    int order = 0;      // 0: by PERSONELNO, 1: by ADI, SOYADI
};
ListFilter listFilterOf(const RunOptions& options, const QString& status, int order);

// The SELECT of a list with its parameters: PERSONELDURUM rows for A … I, the day's movements
// from ISLEM for J.
std::pair<QString, QVariantList> listQuery(List list, const ListFilter& filter);

// The rows of the last run by DURUM ("Var" → 5, …), for the counts of the roll-call list.
QHash<QString, int> statusCounts();

} // namespace rollcall
