#pragma once
// The day computations of the daily and monthly shift-based reports: for one person and one
// day, from that person's movements of the day and of the next morning, the day's plan, the
// leave and the salary row, the figures that go into one PERSONELRAPORLARI row (and the mark of
// the month chart). Plain functions of values: no widget, no database.
//
// Times of day are compared as milliseconds since midnight, taken to the second. An exit taken
// from the next morning, and the end of a pattern that does not end after it starts (a night
// shift), count as their time plus 24 hours wherever they are set against times of the day
// itself, so a night shift 22:00-06:00 left at 05:55 is 5 minutes early and a stay from 22:00
// to 06:30 is 8 h 30 worked.
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace daycalc {

constexpr qint64 msPerDay = 86400000;

// One movement row of a person (ISLEM): an entry ("Giriş") or an exit ("Çıkış").
struct Movement {
    QDate date;
    bool entry = true;        // ISLEMTIPI = "Giriş"
    QTime entryTime;          // GIRISSAATI
    QTime exitTime;           // CIKISSAATI
    QString terminal;         // CIHAZ
    QString door;             // KAPI
    qint64 key = 0;           // SIRAKOD: the order in which the movements were recorded
};

// The timekeeping pattern of the day's plan (GUNLUKPUANTAJ).
struct Pattern {
    QString name;             // ADI
    QTime start, end;         // GIRISSAATI, CIKISSAATI
    QTime dayTurn;            // GUNDONUM
    QTime lateTolerance;      // GECKALMA
    QTime earlyTolerance;     // ERKENCIKMA
    QTime overtimeTolerance;  // MESAI
    QTime breakTotal;         // MOLA
    QTime dailyTolerance;     // TOLERANS
    bool weekendOvertime = false;  // ACIKLAMA = "True" ("Mesai Olarak Hesapla")
    double wage = 0;          // TUTAR: the shift's hourly overtime wage
};

// The person's salary row of the day's month (MAASTABLOSU).
struct SalaryRow {
    double monthlyWage = 0;   // AYLIKMAASUCRETI
    double dailyWage = 0;     // GUNLUKUCRET
    double overtimeRate1 = 0; // MESAIUCRET1
};

// A punch chosen for the day: its time, whether it was taken from the next morning, and the
// terminal it came from.
struct Punch {
    QTime time;
    bool nextDay = false;
    QString terminal;
    bool present() const { return time.isValid(); }
    // Milliseconds on the day's scale: a next-morning punch counts 24 hours more.
    qint64 ms() const;
};

// Milliseconds of a time of day to the second; 0 for an empty time.
qint64 msOf(const QTime& t);
// The end of a pattern on the day's scale: plus 24 hours when it does not end after it starts.
qint64 patternEndMs(const Pattern& p);

// A window of times of day, both ends included.
struct Window {
    QTime from, to;
    bool contains(const QTime& t) const;
};

// ---- Choosing the punches -------------------------------------------------------------------

// The earliest entry of the day within the window (whatever its door or terminal); an empty
// terminal filter takes every terminal.
Punch firstEntry(const std::vector<Movement>& moves, const QDate& day, const Window& w,
                 const QString& terminal = {});
// The latest entry of the day within the window.
Punch lastEntry(const std::vector<Movement>& moves, const QDate& day, const Window& w,
                const QString& terminal = {});
// The daily report's exit: of the exits of the day within sameDay and those of the next day
// within nextMorning, the last by date and time, so a next-morning exit wins over the day's.
// An exit of the day earlier than the day's entry (dayEntry) closes the night before and is
// never the day's exit.
Punch dailyExit(const std::vector<Movement>& moves, const QDate& day, const Window& sameDay,
                const Window& nextMorning, const QString& terminal = {}, const QTime& dayEntry = {});
// The monthly report's exit: the latest exit of the day within the window (not earlier than
// dayEntry); only when there is none and the person came, the earliest exit of the next day
// within nextMorning.
Punch monthlyExit(const std::vector<Movement>& moves, const QDate& day, const Window& w,
                  const Window& nextMorning, bool cameIn, const QTime& dayEntry = {});
// How long after its end a pattern that ends the next morning may still be left: the next
// morning's exit of a night worker is looked for up to the pattern's end plus this.
constexpr qint64 kNightExitAllowanceMs = 4 * 3600000;
// The window of the next morning in which the day's exit is looked for: the report's own window
// (base), reaching for a pattern that ends the next day to its end plus the allowance, and always
// ending before the person's first entry of the next day, which starts that day's own stay.
Window nextMorningWindow(const Window& base, const std::optional<Pattern>& plan, const std::vector<Movement>& moves,
                         const QDate& day);
// Lunch leave: the earliest exit of the day between 11:50:00 and 13:40:00.
QTime lunchLeave(const std::vector<Movement>& moves, const QDate& day);
// Lunch return: the latest entry of the day between 12:00:00 and 13:40:00.
QTime lunchReturn(const std::vector<Movement>& moves, const QDate& day);

// ---- The daily figures ----------------------------------------------------------------------

struct DailyInput {
    QDate day;
    Punch entry;              // E
    Punch exit;               // X
    std::optional<Pattern> plan;
    int minuteCorrection = 0; // IND: the settings row's INDIRIM in whole minutes
};

struct DailyFigures {
    QString overtimeText;     // MESAIDK (empty: none)
    QString lateText;         // GECDK
    QString earlyText;        // ERKENDK
    QString workedText;       // CSAAT
    std::optional<int> workedMinutes;  // FARK
    qint64 overtimeMs = 0;    // the overtime written (0 when none)
};

// Overtime with early arrival, lateness from the shift start, early leaving, worked time less
// break and tolerance, and the weekend rule of a pattern marked "Mesai Olarak Hesapla".
DailyFigures dailyFigures(const DailyInput& in);

// ---- The monthly figures --------------------------------------------------------------------

struct MonthlyFigures {
    QString overtimeText;     // MESAIDK
    QString lateText;         // GECDK
    QString earlyText;        // ERKENDK
    QString workedText;       // CSAAT
    std::optional<int> workedMinutes;  // FARK
    qint64 overtimeMs = 0;    // overtime of the overtime step (what is paid), 0 when none
    // Pay of the day.
    double overtimeRate = 0;  // SAATMESAIUCRETI
    double overtimePay = 0;   // MESAIUCRETI
    std::optional<double> shiftWage;   // VARDIYAMAAS
    std::optional<double> dayWage;     // AYLIKMAASI
};

// The monthly report's day: overtime after the shift end only (no break, tolerance or early
// arrival), lateness and early leaving as the daily report, the plain stay as worked time, the
// Sunday rule whatever the plan, and the day's pay from the salary row (all 0 without one).
MonthlyFigures monthlyFigures(const DailyInput& in, const std::optional<SalaryRow>& salary);

// ---- Whole rows -----------------------------------------------------------------------------

// What one person's day needs besides the movements.
struct DayContext {
    QDate day;
    std::optional<Pattern> plan;
    std::optional<QString> leaveType;  // IZIN of a leave record covering the day
    std::optional<SalaryRow> salary;
    int minuteCorrection = 0;
};

// The filters of a daily run: the entry window and terminal, and the exit windows.
struct DailyWindows {
    Window entry{QTime(6, 0), QTime(23, 59)};
    bool entryWindow = true;   // false: every entry of the day counts (the e-mail build)
    QString terminal;          // empty: every terminal
    QTime exitFrom{6, 0};      // same day: exitFrom .. 23:59:00
};
// The e-mail build's fixed settings: no entry window, no terminal, exits from 06:00:00.
DailyWindows emailWindows();

// One PERSONELRAPORLARI row of the daily report (the columns the day computation fills).
struct DailyRow {
    Punch entry, exit;
    QTime lastEntry;          // SONGIRIS
    QTime lunchLeave, lunchReturn;
    QString inside;           // DURUM2: "İçeride" / "Dışarıda"
    QString status;           // DURUM: "Geldi", "Gelmedi" or the leave type's name
    DailyFigures figures;
    std::optional<Pattern> plan;
    std::optional<double> monthlyWage;  // AYLIKMAASI (0 without a salary row)
};
DailyRow dailyRow(const std::vector<Movement>& moves, const DayContext& ctx, const DailyWindows& w);

// One PERSONELRAPORLARI row of the monthly report and the day's chart mark.
struct MonthlyRow {
    Punch entry, exit;
    QString status;           // "Geldi", "Gelmedi" or "İzinli - " + leave type
    QString mark;             // "G", "Y" or "İ"
    bool came = false;
    bool onLeave = false;
    MonthlyFigures figures;
    std::optional<Pattern> plan;
    QString shiftName;        // VARDIYAADI: the pattern's name or "Vardiya Tanımsız"
};
MonthlyRow monthlyRow(const std::vector<Movement>& moves, const DayContext& ctx, const Window& entryWindow);

// The counts of a month chart row.
struct ChartCounts {
    int came = 0;             // GELDI
    int absent = 0;           // GELMEDI (leave days without an entry included)
    int leave = 0;            // IZINLI
    void add(const MonthlyRow& r);
};

} // namespace daycalc
