#pragma once
// The rules of the daily roll call: what one person's movements of the day say (first and
// last entry, last exit), the status rows a person gets ("Var", "Tam Gün Gelmedi", "Yok")
// with their lateness, early-leaving and overtime marks against the card's fixed entry and
// exit times, and which lists the opener's presets select. Plain values, no database.
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace rollcall {

// From the settings row: GECLG (late-entry grace), OPSIYONGUN (overtime exit tolerance) and
// INDIRIM (minute correction), all in whole minutes.
struct Settings {
    int graceMinutes = 0;
    int overtimeMinutes = 0;
    int correctionMinutes = 0;
};

// One movement of the day as the roll call reads it.
struct Movement {
    bool entry = false;   // ISLEMTIPI = "Giriş"
    QTime entryTime;      // GIRISSAATI
    QTime exitTime;       // CIKISSAATI
    QString door;         // KAPI
};

// The time window of the screen: movements count only between from and to (both included).
// Without an end there is no window.
struct Window {
    QTime from;
    std::optional<QTime> to;
    bool contains(const QTime& t) const;
};

// What one person's movements of the day say. A time that no movement supplies is invalid
// (it counts as 00:00:00 in the checks and is written as 00:00:00).
struct DayTimes {
    QTime firstEntry;      // E_first: the earliest entry
    QTime lastEntry;       // E_last: the latest entry
    QString lastEntryDoor; // the door of that latest entry
    QTime lastExit;        // X_last: the latest exit time of any movement
};

// Over all the movements of the day (already limited to the chosen door): entries by their
// GIRISSAATI inside the window, exits by their CIKISSAATI inside the window.
DayTimes gatherDay(const std::vector<Movement>& moves, const Window& window);

// The card's fixed times (KART.GIRISSAATI, KART.CIKISSAATI); invalid when empty.
struct FixedTimes {
    QTime entry;
    QTime exit;
};

// One status row of PERSONELDURUM as the rules fill it; empty texts are written as nothing.
struct StatusRow {
    QString durum;       // "Var", "İzinli", "Tam Gün Gelmedi", "Yok"
    QString aciklama3;   // "İzinli", "Tam Gün Gelmedi", "Geldi" or empty
    QString kapi;
    QTime gelis;         // GELISSAAT (00:00:00 when there is none)
    QTime cikis;         // CIKISSAAT (00:00:00 when there is none)
    QString gec, gecdk;
    QString erken, erkendk;
    QString mesai, mesaidk;
};

// The rows of one person, in the order "Var", "Tam Gün Gelmedi", "Yok" (each test stands on its
// own, so an exit without an entry gives two rows). A person who does not take part (no
// permission for the chosen door) gets none; nor does one whose last exit equals the last
// entry. onLeave: a leave record covers the day. doorBox: the door chosen on the screen.
std::vector<StatusRow> statusRows(const FixedTimes& fixed, const DayTimes& day, bool onLeave, bool takesPart,
                                  const QString& doorBox, const Settings& settings);

// The lists of the roll call.
enum class List { A, B, C, D, E1, E2, F, G, H, I, J };

// The lists the presets select, in the order they are shown, and StatusFilter afterwards
// ("1" after a status list, so that no second one follows in the same run).
struct ListChoice {
    std::vector<List> lists;
    QString statusFilter;
};
ListChoice chooseLists(const QString& statusFilter, const QString& lateFilter, const QString& rollCallMode,
                       int entryListLayout);

} // namespace rollcall
