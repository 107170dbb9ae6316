#pragma once
// Rows with the longest values the report layouts meet in practice: a long name, upper-case
// code-list values, the longest leave-type name, a shift name with its times, large sums.
// The layout tests check that nothing of them is cut; the report demo tool renders them.
#include <QDate>
#include <QSqlField>
#include <QSqlRecord>
#include <QString>
#include <QTime>
#include <QVariant>

#include <utility>
#include <vector>

namespace layout_samples {

inline const QString kCompanyTitle = QStringLiteral("VELMORA TEKSTİL SANAYİ VE TİCARET A.Ş.");
inline const QDate kDay(2026, 3, 4);

// A record with the given columns and values.
inline QSqlRecord record(const std::vector<std::pair<const char*, QVariant>>& values)
{
    QSqlRecord r;
    for (const auto& [name, value] : values) {
        QSqlField f(QString::fromLatin1(name), value.metaType());
        f.setValue(value);
        r.append(f);
    }
    return r;
}

// A PERSONELRAPORLARI row as the daily and monthly runs write it, for person `person` and the
// day `day` days after kDay; `status` is DURUM ("Geldi", a leave type's name, or "İzinli - " and
// the name in the monthly run).
inline QSqlRecord reportRow(int person = 1, int day = 0, const QString& status = QStringLiteral("ÜCRETSIZ IZIN"))
{
    return record({{"SIRA", day + 1},
                   {"PERSIRA", person},
                   {"PERPARMAKIZINO", 123450 + person},
                   {"PERADSOYAD", QStringLiteral("Mehmet Ali Karaosmanoğlu")},
                   {"KURUM", QStringLiteral("ÜRETİM TESİSİ")},
                   {"DEPARTMAN", QStringLiteral("İNSAN KAYNAKLARI")},
                   {"BOLUM", QStringLiteral("KALİTE KONTROL")},
                   {"GRUBU", QStringLiteral("VARDİYA GRUBU A")},
                   {"SERVISI", QStringLiteral("SERVİS 12 KARTAL")},
                   {"AYLIKMAASI", 2450.0},
                   {"TARIH", kDay.addDays(day)},
                   {"VARDIYAADI", QStringLiteral("PAZARTESI SABIT")},
                   {"VGIRISSAATI", QTime(9, 0)},
                   {"VCIKISSAATI", QTime(18, 0)},
                   {"GIRISSAATI", QTime(8, 52)},
                   {"CIKISSAATI", QTime(19, 47)},
                   {"CSAAT", QStringLiteral("10 saat 55 dk")},
                   {"MESAIUCRETI", 1837.5},
                   {"GDONUM", QTime(5, 0)},
                   {"GECDK", QStringLiteral("2 saat 15 dk")},
                   {"ERKENDK", QStringLiteral("1 saat 45 dk")},
                   {"MESAIDK", QStringLiteral("3 saat 45 dk")},
                   {"DURUM", status},
                   {"GECKALMATOLORANS", QTime(0, 10)},
                   {"ERKENCIKMATOLERANS", QTime(0, 5)},
                   {"MESAIKALMATOLERANS", QTime(0, 15)},
                   {"SONGIRIS", QTime(13, 40)},
                   {"SONCIKIS", QTime(19, 47)},
                   {"DURUM2", QStringLiteral("Dışarıda")},
                   {"SAATUCRETI", 306.25},
                   {"SAATMESAIUCRETI", 459.38},
                   {"OGLEGIRIS", QTime(13, 40)},
                   {"OGLECIKIS", QTime(11, 50)},
                   {"TOLERANS", QTime(0, 15)},
                   {"MOLA", QTime(1, 0)},
                   {"TMESAIDK", QStringLiteral("0")},
                   {"FARK", 655},
                   {"CIHAZ", QStringLiteral("ANA GİRİŞ KAPISI")},
                   {"GIRISCIHAZI", QStringLiteral("ANA GİRİŞ KAPISI")},
                   {"CIKISCIHAZI", QStringLiteral("YEMEKHANE KAPISI")},
                   {"PERSONELNO", QStringLiteral("5001234")},
                   {"VARDIYAMAAS", 2450.0},
                   {"ISLEM", QStringLiteral("NORMAL")}});
}

// An AYLIKCIZELGE row: a month of marks and the three counts.
inline QSqlRecord chartRow(int person = 1)
{
    std::vector<std::pair<const char*, QVariant>> v{{"PERSIRA", person},
                                                    {"PERPARMAKIZINO", 123450 + person},
                                                    {"PARADSOYAD", QStringLiteral("Mehmet Ali Karaosmanoğlu")},
                                                    {"GELDI", 22},
                                                    {"GELMEDI", 9},
                                                    {"IZINLI", 5}};
    static const char* const days[] = {"GUN1",  "GUN2",  "GUN3",  "GUN4",  "GUN5",  "GUN6",  "GUN7",  "GUN8",
                                       "GUN9",  "GUN10", "GUN11", "GUN12", "GUN13", "GUN14", "GUN15", "GUN16",
                                       "GUN17", "GUN18", "GUN19", "GUN20", "GUN21", "GUN22", "GUN23", "GUN24",
                                       "GUN25", "GUN26", "GUN27", "GUN28", "GUN29", "GUN30", "GUN31"};
    for (int d = 0; d < 31; ++d)
        v.emplace_back(days[d], d % 7 == 6 ? QStringLiteral("Y") : d % 5 == 2 ? QStringLiteral("İ") : QStringLiteral("G"));
    return record(v);
}

// A row of the movement list (movements joined with their card): an entry, or an exit the next
// morning.
inline QSqlRecord movementRow(int n = 1, bool entry = true)
{
    const QDate day = kDay.addDays((n - 1) / 2);
    return record({{"SIRAKOD", n},
                   {"TARIH", day},
                   {"ISLEMTIPI", entry ? QStringLiteral("Giriş") : QStringLiteral("Çıkış")},
                   {"GIRISTARIHI", entry ? QVariant(day) : QVariant(QMetaType::fromType<QDate>())},
                   {"GIRISSAATI", entry ? QVariant(QTime(8, 52, 17)) : QVariant(QMetaType::fromType<QTime>())},
                   {"CIKISTARIHI", entry ? QVariant(QMetaType::fromType<QDate>()) : QVariant(day.addDays(1))},
                   {"CIKISSAATI", entry ? QVariant(QMetaType::fromType<QTime>()) : QVariant(QTime(6, 5, 43))},
                   {"SAAT", entry ? QTime(8, 52, 17) : QTime(6, 5, 43)},
                   {"CIHAZ", QStringLiteral("ANA GİRİŞ KAPISI")},
                   {"KAPI", QStringLiteral("FABRİKA ANA KAPI")},
                   {"DURUM", entry ? QStringLiteral("Personel Geldi Teşekkürler") : QStringLiteral("Personel Çıktı Teşekkürler")},
                   {"PERSICIL", QStringLiteral("PAZARTESI SABIT")},
                   {"PARMAKIZINO", 123451},
                   {"CARIKODU", 5001234},
                   {"ADI", QStringLiteral("Mehmet Ali")},
                   {"SOYADI", QStringLiteral("Karaosmanoğlu")},
                   {"KURUM", QStringLiteral("ÜRETİM TESİSİ")},
                   {"DEPARTMAN", QStringLiteral("İNSAN KAYNAKLARI")},
                   {"BOLUM", QStringLiteral("KALİTE KONTROL")},
                   {"GRUBU", QStringLiteral("VARDİYA GRUBU A")},
                   {"SERVISI", QStringLiteral("SERVİS 12 KARTAL")},
                   {"CEPTEL", QStringLiteral("5321234567")},
                   {"EVTEL", QStringLiteral("2161234567")}});
}

// An IZIN row.
inline QSqlRecord leaveRow(int n = 1)
{
    return record({{"SIRA", n},
                   {"TARIHI", kDay},
                   {"ISLEMAD", QStringLiteral("Personel İzinleri")},
                   {"PERSONELSIRA", n},
                   {"PERSONELNO", QStringLiteral("5001234")},
                   {"ADSOYAD", QStringLiteral("Mehmet Ali Karaosmanoğlu")},
                   {"BASTAR", kDay},
                   {"BITTAR", kDay.addDays(14)},
                   {"BASSAAT", QTime(8, 30)},
                   {"BITSAAT", QTime(17, 30)},
                   {"IZIN", QStringLiteral("ÜCRETSIZ IZIN")},
                   {"IZINADRESI", QStringLiteral("Atatürk Cad. No: 125/7 Kadıköy İSTANBUL")},
                   {"IZINTEL", QStringLiteral("5321234567")},
                   {"ACIKLAMA", QStringLiteral("Yıllık izninin kalanı")}});
}

// A KART row for the ID card.
inline QSqlRecord cardRow()
{
    return record({{"SIRA", 1},
                   {"PARMAKIZINO", 123451},
                   {"KTCKIMLIK", QStringLiteral("12345678901")},
                   {"ADI", QStringLiteral("Mehmet Ali")},
                   {"SOYADI", QStringLiteral("Karaosmanoğlu")},
                   {"KURUM", QStringLiteral("ÜRETİM TESİSİ")},
                   {"DEPARTMAN", QStringLiteral("İNSAN KAYNAKLARI")},
                   {"BOLUM", QStringLiteral("KALİTE KONTROL")}});
}

// Four rows for a daily layout: the movement list (an entry and an exit on each of two days), or
// report rows of four persons of whom the first came and the others are on leave.
inline std::vector<QSqlRecord> dailyRows(bool movements)
{
    std::vector<QSqlRecord> rows;
    for (int i = 1; i <= 4; ++i)
        rows.push_back(movements ? movementRow(i, i % 2 == 1)
                                 : reportRow(i, 0, i == 1 ? QStringLiteral("Geldi") : QStringLiteral("ÜCRETSIZ IZIN")));
    return rows;
}

// Four rows for a monthly layout: four days of one person, four persons of the chart, or the
// movement list.
enum class MonthlyRows { Report, Chart, Movements };
inline std::vector<QSqlRecord> monthlyRows(MonthlyRows what)
{
    if (what == MonthlyRows::Movements) return dailyRows(true);
    std::vector<QSqlRecord> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(what == MonthlyRows::Chart
                           ? chartRow(i + 1)
                           : reportRow(1, i, i == 0 ? QStringLiteral("Geldi") : QStringLiteral("İzinli - ÜCRETSIZ IZIN")));
    return rows;
}

} // namespace layout_samples
