#pragma once
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The day's status of a student for the absent-student SMS: plain functions of values.
namespace absentstudents {

enum class Institution { School, Dormitory, Other };
// The settings row's TIPI: "Okul" a school, "Yurt" a dormitory.
Institution institutionOf(const QString& tipi);

// What is known of one student on the chosen day.
struct StudentDay {
    QTime expectedEntry;             // KART.GIRISSAATI
    std::optional<QTime> entry;      // latest entry (school: on the day; dormitory: on or after it)
    std::optional<QTime> exit;       // latest exit on the day
    bool onLeave = false;            // a leave row covers the day
};

inline const QString kCame = QStringLiteral("Öğrenci Geldi");
inline const QString kOnLeave = QStringLiteral("Öğrenci İzinli");
inline const QString kAbsent = QStringLiteral("Öğrenci Gelmedi");
inline const QString kLate = QStringLiteral("Öğrenci Geç Geldi");

struct Status {
    QString durum;   // kCame, kOnLeave or kAbsent
    bool late = false;
};

// School: present when an entry after midnight was made or a leave covers the day.
// Dormitory: present when the latest exit is earlier than the latest entry, or on leave.
// A present student whose entry is later than the expected entry plus grace minutes is late
// (a limit past midnight is never reached).
Status statusOf(Institution kind, const StudentDay& day, int graceMinutes);

// "Sayın " + name + " in velisi " + parent + " " + date + " tarihi " + time + " saati
// itibariyle ile öğrenciniz okula tam gün giriş yapmamıştır. Bilginize" (dormitory: "okula
// giriş yapmamıştır").
QString parentText(Institution kind, const QString& name, const QString& parent, const QDate& date, const QTime& time);

} // namespace absentstudents
