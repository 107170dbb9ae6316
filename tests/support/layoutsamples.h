/*
 * Builds QSqlRecord rows in memory, without a database, in the column layout of the tables and
 * queries the reports read. Every row goes through record(), which turns name and value pairs into
 * typed fields; dailyRows() and monthlyRows() put single rows together into the sets a layout
 * prints. The row functions share one invented person and count their dates from kDay, so rows of
 * different kinds fit together. Their number arguments vary keys, dates and terminals, while most
 * texts stay the same from row to row.
 */
#pragma once
// Rows with the longest values the report layouts meet in practice: a long name, upper-case
// code-list values, the longest leave-type name, a shift name with its times, large sums.
// The layout tests check that nothing of them is cut; the report demo tool renders them.
#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QSqlField>
#include <QSqlRecord>
#include <QString>
#include <QTime>
#include <QVariant>

#include <utility>
#include <vector>

namespace layout_samples {

// Inline, so all sources that include this header share one object. The account samples print the
// same title.
inline const QString kCompanyTitle = QStringLiteral("VELMORA TEKSTİL SANAYİ VE TİCARET A.Ş.");
// The day that the rows count from: moving it moves the movements, leaves and report days
// together. Birth and employment dates are written out separately and stay.
inline const QDate kDay(2026, 3, 4);
// A terminal as named on a large site (terminal names are kept up to 120 characters); the
// second person and the second movement of the samples pass it.
inline const QString kLongTerminal = QStringLiteral("FABRİKA ANA BİNA PERSONEL GİRİŞ TURNİKESİ 2 (B BLOK)");
// The short name, for the rows that do not carry the long one.
inline const QString kTerminal = QStringLiteral("ANA GİRİŞ KAPISI");

// A record with the given columns and values.
inline QSqlRecord record(const std::vector<std::pair<const char*, QVariant>>& values)
{
    // Fields are appended in the order given, so the list decides the column order as well as the
    // content.
    QSqlRecord r;
    for (const auto& [name, value] : values) {
        // The field takes its type from the value. A missing date or time must therefore be passed
        // as a null QVariant of that type, as the movement rows do; an untyped QVariant would
        // leave the column without a type.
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
    // Several figures agree with each other: 8:52 to 19:47 is 10 hours 55 minutes, which is CSAAT
    // and, as 655 minutes, FARK; 2450 / 8 = 306.25 is SAATUCRETI, and one and a half times that,
    // rounded, is SAATMESAIUCRETI. GECDK, ERKENDK and MESAIDK are fixed long texts and do not
    // follow from the times. `status` changes DURUM alone, so a leave row keeps its entry and exit
    // times. Person 2 gets the long terminal name in all three device columns.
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
                   {"CIHAZ", person == 2 ? kLongTerminal : kTerminal},
                   {"GIRISCIHAZI", person == 2 ? kLongTerminal : kTerminal},
                   {"CIKISCIHAZI", person == 2 ? kLongTerminal : QStringLiteral("YEMEKHANE KAPISI")},
                   {"PERSONELNO", QStringLiteral("5001234")},
                   {"VARDIYAMAAS", 2450.0},
                   {"ISLEM", QStringLiteral("NORMAL")}});
}

// An AYLIKCIZELGE row: a month of marks and the three counts.
inline QSqlRecord chartRow(int person = 1)
{
    // The counts match the marks set below: 22 days "G", 5 days "İ", and 9 in GELMEDI, which is
    // the 4 days "Y" and the 5 days "İ" together. Change the pattern and these numbers have to be
    // counted again.
    std::vector<std::pair<const char*, QVariant>> v{{"PERSIRA", person},
                                                    {"PERPARMAKIZINO", 123450 + person},
                                                    {"PARADSOYAD", QStringLiteral("Mehmet Ali Karaosmanoğlu")},
                                                    {"GELDI", 22},
                                                    {"GELMEDI", 9},
                                                    {"IZINLI", 5}};
    // The record keeps this order, so the day columns follow the counts from GUN1 to GUN31.
    static const char* const days[] = {"GUN1",  "GUN2",  "GUN3",  "GUN4",  "GUN5",  "GUN6",  "GUN7",  "GUN8",
                                       "GUN9",  "GUN10", "GUN11", "GUN12", "GUN13", "GUN14", "GUN15", "GUN16",
                                       "GUN17", "GUN18", "GUN19", "GUN20", "GUN21", "GUN22", "GUN23", "GUN24",
                                       "GUN25", "GUN26", "GUN27", "GUN28", "GUN29", "GUN30", "GUN31"};
    // d counts from 0, so d = 6 marks GUN7 with "Y" and d = 2 marks GUN3 with "İ". The test for
    // "Y" comes first and wins where both hold: d = 27 gives GUN28 a "Y".
    for (int d = 0; d < 31; ++d)
        v.emplace_back(days[d], d % 7 == 6 ? QStringLiteral("Y") : d % 5 == 2 ? QStringLiteral("İ") : QStringLiteral("G"));
    return record(v);
}

// A row of the movement list (movements joined with their card): an entry, or an exit the next
// morning.
inline QSqlRecord movementRow(int n = 1, bool entry = true)
{
    // Two movements share a day: n = 1 and 2 fall on kDay, n = 3 and 4 on the day after.
    const QDate day = kDay.addDays((n - 1) / 2);
    // The side that does not apply, exit for an entry and entry for an exit, holds a null of the
    // proper type, so the columns have the same types in all rows. TARIH stays on the movement's
    // day even for an exit, whose CIKISTARIHI is a day later. SAAT repeats whichever time is
    // filled. The card columns do not depend on n.
    return record({{"SIRAKOD", n},
                   {"TARIH", day},
                   {"ISLEMTIPI", entry ? QStringLiteral("Giriş") : QStringLiteral("Çıkış")},
                   {"GIRISTARIHI", entry ? QVariant(day) : QVariant(QMetaType::fromType<QDate>())},
                   {"GIRISSAATI", entry ? QVariant(QTime(8, 52, 17)) : QVariant(QMetaType::fromType<QTime>())},
                   {"CIKISTARIHI", entry ? QVariant(QMetaType::fromType<QDate>()) : QVariant(day.addDays(1))},
                   {"CIKISSAATI", entry ? QVariant(QMetaType::fromType<QTime>()) : QVariant(QTime(6, 5, 43))},
                   {"SAAT", entry ? QTime(8, 52, 17) : QTime(6, 5, 43)},
                   {"CIHAZ", n == 2 ? kLongTerminal : kTerminal},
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
    // The leave runs from 4 to 18 March 2026, which is 15 days with both ends counted. n sets the
    // row number and the person's row number alike; name and PERSONELNO stay the same.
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
    // The same name and PARMAKIZINO as person 1 of the report rows. KTCKIMLIK is text, not a
    // number.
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
    // Odd numbers are entries and even ones exits, so movements 1 and 2 form a pair on kDay and 3
    // and 4 one on the next day. Row 2 brings the long terminal name into either set. The report
    // rows all fall on kDay and differ in person.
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
    // The movement list is the same for both periods, so the daily set is reused.
    if (what == MonthlyRows::Movements) return dailyRows(true);
    std::vector<QSqlRecord> rows;
    // i counts from 0 and is the day offset in the report, giving 4 to 7 March for person 1, but
    // the person number less one in the chart. As the report rows stay with person 1, the long
    // terminal name does not occur in this set.
    for (int i = 0; i < 4; ++i)
        rows.push_back(what == MonthlyRows::Chart
                           ? chartRow(i + 1)
                           : reportRow(1, i, i == 0 ? QStringLiteral("Geldi") : QStringLiteral("İzinli - ÜCRETSIZ IZIN")));
    return rows;
}

// A PERSONELDURUM row of the roll call for person `n`: `status` is DURUM ("Var", "Yok",
// "Tam Gün Gelmedi" or "İzinli"); ADI holds the whole name, as the run writes it.
inline QSqlRecord rollCallRow(int n = 1, const QString& status = QStringLiteral("Tam Gün Gelmedi"))
{
    // SOYADI is an empty string and not left out, so the column exists. ACIKLAMA3 turns "Var" into
    // "Geldi" and repeats any other status. The long terminal name goes into KAPI here, for person
    // 2. Mind the types: GELMESIGERSAAT is a time, GITMESIGEREKEN a text, and PERSONELNO a number,
    // where the report and leave rows hold text. The duration texts are fixed, with two spaces
    // before the minutes.
    return record({{"TARIH", kDay},
                   {"GELISSAAT", QTime(9, 47, 12)},
                   {"ADI", QStringLiteral("Mehmet Ali Karaosmanoğlu")},
                   {"SOYADI", QString()},
                   {"CIKISSAAT", QTime(19, 47, 35)},
                   {"DURUM", status},
                   {"TEL", QStringLiteral("5321234567")},
                   {"GEC", QStringLiteral("Geç Geldi")},
                   {"GELMESIGERSAAT", QTime(8, 30)},
                   {"KURUM", QStringLiteral("ÜRETİM TESİSİ")},
                   {"DEPARTMAN", QStringLiteral("İNSAN KAYNAKLARI")},
                   {"BOLUMU", QStringLiteral("KALİTE KONTROL")},
                   {"GRUBU", QStringLiteral("VARDİYA GRUBU A")},
                   {"SERVISI", QStringLiteral("SERVİS 12 KARTAL")},
                   {"KAPI", n == 2 ? kLongTerminal : QStringLiteral("FABRİKA ANA KAPI")},
                   {"SICILNO", QStringLiteral("SCL-2024-001234")},
                   {"MESAI", QStringLiteral("Mesai Kaldı")},
                   {"ERKEN", QStringLiteral("Erken Çıktı")},
                   {"MESAIDK", QStringLiteral("12 saat  45 dk")},
                   {"ERKENDK", QStringLiteral("18 saat  0 dk")},
                   {"GECDK", QStringLiteral("11 saat  17 dk")},
                   {"GITMESIGEREKEN", QStringLiteral("18:00:00")},
                   {"ACIKLAMA3", status == QLatin1String("Var") ? QStringLiteral("Geldi") : status},
                   {"PERSONELNO", 123450 + n}});
}

// An ISLEM movement of the day as the roll call's movement list reads it.
inline QSqlRecord dayMovementRow(int n = 1)
{
    // Odd n is an entry and even n the exit of the same person: (n + 1) / 2 makes 1 and 2 person
    // 1, 3 and 4 person 2. All of them fall on kDay, and the exit is on the same evening, not the
    // next morning as in movementRow().
    const bool entry = n % 2 == 1;
    return record({{"PERSIRA", (n + 1) / 2},
                   {"ISLEMAD", QStringLiteral("Personel Hareket")},
                   {"ISLEMTIPI", entry ? QStringLiteral("Giriş") : QStringLiteral("Çıkış")},
                   {"TARIH", kDay},
                   {"GIRISSAATI", entry ? QVariant(QTime(8, 52, 17)) : QVariant(QMetaType::fromType<QTime>())},
                   {"CIKISSAATI", entry ? QVariant(QMetaType::fromType<QTime>()) : QVariant(QTime(19, 47, 35))},
                   {"DURUM", entry ? QStringLiteral("Personel Geldi Teşekkürler") : QStringLiteral("Personel Çıktı Teşekkürler")},
                   {"PERADSOYAD", QStringLiteral("Mehmet Ali Karaosmanoğlu")},
                   {"BOLUMU", QStringLiteral("KALİTE KONTROL")},
                   {"KURUMAD", QStringLiteral("ÜRETİM TESİSİ")},
                   {"DEPARTMAN", QStringLiteral("İNSAN KAYNAKLARI")},
                   {"GRUBU", QStringLiteral("VARDİYA GRUBU A")},
                   {"SERVIS", QStringLiteral("SERVİS 12 KARTAL")},
                   {"CIHAZ", n == 2 ? kLongTerminal : kTerminal},
                   {"KAPI", QStringLiteral("FABRİKA ANA KAPI")},
                   {"SAAT", entry ? QTime(8, 52, 17) : QTime(19, 47, 35)},
                   {"SIRAKOD", 1000 + n},
                   {"PERCEPTEL", QStringLiteral("5321234567")},
                   {"PARMAKIZINO", 123450 + (n + 1) / 2},
                   {"ADI", QStringLiteral("Mehmet Ali")},
                   {"SOYADI", QStringLiteral("Karaosmanoğlu")},
                   {"KURUM", QStringLiteral("ÜRETİM TESİSİ")},
                   {"GIRISTARIHI", entry ? QVariant(kDay) : QVariant(QMetaType::fromType<QDate>())},
                   {"CIKISTARIHI", entry ? QVariant(QMetaType::fromType<QDate>()) : QVariant(kDay)}});
}

// The values of `r` in the order of `columns` (the movement query's grid rows).
inline QVariantList valuesIn(const QSqlRecord& r, const QStringList& columns)
{
    // Looked up by name, so the record's own order does not matter. A name the record lacks gives
    // an invalid QVariant and not a gap, so the list is always as long as `columns`.
    QVariantList v;
    for (const QString& c : columns) v << r.value(c);
    return v;
}

// A SAATRAPORLARI row of the hourly-wage report.
inline QSqlRecord hourlyRow(int n = 1)
{
    // The sums hold together: 8:52 to 23:47 is 14 hours 55 minutes, FARKSAAT; CSAAT, 13 hours 58
    // minutes, is 838 minutes, NSAAT; and 838 / 60 * 1306.25 is 18243.96, TOPLAM. A change to one
    // of them needs the others worked out again.
    return record({{"SIRA", n},
                   {"PERSIRA", n},
                   {"PERPARMAKIZINO", 123450 + n},
                   {"PERADSOYAD", QStringLiteral("Mehmet Ali Karaosmanoğlu")},
                   {"KURUM", QStringLiteral("ÜRETİM TESİSİ")},
                   {"DEPARTMAN", QStringLiteral("İNSAN KAYNAKLARI")},
                   {"TARIH", kDay},
                   {"GIRISSAAT", QTime(8, 52)},
                   {"CIKISSAAT", QTime(23, 47)},
                   {"FARKSAAT", QStringLiteral("14 saat 55 dk")},
                   {"CSAAT", QStringLiteral("13 saat 58 dk")},
                   {"NSAAT", 838},
                   {"SAATUCRETI", 1306.25},
                   {"TOPLAM", 18243.96}});
}

// A GUNLUKYOKLAMA row of the monthly per-person detail: day `day` after kDay.
inline QSqlRecord detailRow(int day = 0)
{
    // SON is the time between the other two: 23:58:40 less 9:47:12 is 14:11:28. Day 1, the second
    // row, reads "Gelmedi" but keeps its times and durations. PARMAKIZINO is text here, unlike in
    // the other rows. FAZLA is negative, so the minus sign counts in the printed width.
    return record({{"SIRA", day + 1},
                   {"KARTID", 1},
                   {"ADSOYAD", QStringLiteral("Mehmet Ali Karaosmanoğlu")},
                   {"PARMAKIZINO", QStringLiteral("123451")},
                   {"TARIH", kDay.addDays(day)},
                   {"GIRIS", QTime(9, 47, 12)},
                   {"CIKIS", QTime(23, 58, 40)},
                   {"SON", QTime(14, 11, 28)},
                   {"GEC", QStringLiteral("11 saat  17 dk")},
                   {"ERKEN", QStringLiteral("10 saat  45 dk")},
                   {"MESAI", QStringLiteral("12 saat  45 dk")},
                   {"DURUM", day == 1 ? QStringLiteral("Gelmedi") : QStringLiteral("Geldi")},
                   {"FAZLA", -1355}});
}

// A KART row with the longest values the personnel lists print.
inline QSqlRecord personRow(int n = 1)
{
    // n moves the three numbers together: n = 1 gives 123451 and 5001231, n = 4 gives 123454 and
    // 5001234. Name, addresses and bank details are the same for every n. Unlike cardRow(), this
    // row also has the contact, employment and pay columns.
    return record({{"SIRA", n},
                   {"PARMAKIZINO", 123450 + n},
                   {"CARIKODU", 5001230 + n},
                   {"SICILNO", QStringLiteral("SCL-2024-001234")},
                   {"ADI", QStringLiteral("Mehmet Ali")},
                   {"SOYADI", QStringLiteral("Karaosmanoğlu")},
                   {"KURUM", QStringLiteral("ÜRETİM TESİSİ")},
                   {"DEPARTMAN", QStringLiteral("İNSAN KAYNAKLARI")},
                   {"BOLUM", QStringLiteral("KALİTE KONTROL")},
                   {"GRUBU", QStringLiteral("VARDİYA GRUBU A")},
                   {"SERVISI", QStringLiteral("SERVİS 12 KARTAL")},
                   {"ADRES", QStringLiteral("Cumhuriyet Mah. Atatürk Bulvarı Gül Apt. No: 125 Daire: 7")},
                   {"ILCE", QStringLiteral("Kahramankazan")},
                   {"IL", QStringLiteral("Afyonkarahisar")},
                   {"EVTEL", QStringLiteral("0 (216) 123 45 67")},
                   {"CEPTEL", QStringLiteral("0 (532) 123 45 67")},
                   {"ISTEL", QStringLiteral("0 (216) 987 65 43")},
                   {"EMAIL", QStringLiteral("m.karaosmanoglu@velmora.com.tr")},
                   {"BASTAR", QDate(2019, 9, 16)},
                   {"BITTAR", QDate(2026, 2, 27)},
                   {"AYLIKUCRET", 128450.75},
                   {"UNVANI", QStringLiteral("KALİTE KONTROL UZMANI")},
                   {"KTCKIMLIK", QStringLiteral("12345678901")},
                   {"BANKAAD", QStringLiteral("Türkiye Garanti Bankası A.Ş.")},
                   {"HESAPNO", QStringLiteral("TR12 0006 2000 1234 0006 2991 23")}});
}

// An AILE row: a family member of person 1.
inline QSqlRecord familyRow(int n = 1)
{
    // ORTAKNO stays the text "1" for every n, which ties all members to the one person. n = 1
    // gives the first relative and any other n the second; only the row number, first name and
    // AILEDURUM differ. RESIM is an empty QByteArray, so the column is there with a binary type
    // but holds no picture.
    return record({{"SIRA", n},
                   {"ORTAKNO", QStringLiteral("1")},
                   {"ADI", n == 1 ? QStringLiteral("Ayşegül Nur") : QStringLiteral("Mustafa Kemal")},
                   {"SOYADI", QStringLiteral("Karaosmanoğlu")},
                   {"TCKIMLIK", QStringLiteral("12345678901")},
                   {"AILEDURUM", n == 1 ? QStringLiteral("Babannesi") : QStringLiteral("Oğlu")},
                   {"MEDHAL", QStringLiteral("EVLİ")},
                   {"PLAKA", QStringLiteral("34 ABC 1234")},
                   {"DOGYER", QStringLiteral("Afyonkarahisar")},
                   {"DOGTAR", QDate(1958, 11, 23)},
                   {"CEPTEL", QStringLiteral("0 (532) 123 45 67")},
                   {"ISTEL", QStringLiteral("0 (216) 987 65 43")},
                   {"EMAIL", QStringLiteral("aysegul.karaosmanoglu@velmora.com")},
                   {"ACIKLAMA", QStringLiteral("Sağlık sigortasından yararlanıyor; acil durumda ilk aranacak kişi.")},
                   {"RESIM", QByteArray()}});
}

} // namespace layout_samples
