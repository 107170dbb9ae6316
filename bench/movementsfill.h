#pragma once
// The fill the movement and bulk benchmarks share: cards (one in fifty "AYRILDI") and
// movements spread over the last 500 days, today included.
#include "data/database.h"
#include "data/tdm.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <tuple>

namespace movementsfill {

// Cards and movements written by the engine itself; the movement indexes are built once after
// the fill rather than row by row. Movements are spread over the last 500 days, today included.
inline void fill(qint64 movements, int cards)
{
    dm->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= %1) DO BEGIN "
                            "INSERT INTO KART (SIRA, PARMAKIZINO, CARIKODU, ADI, SOYADI, ISLEM, KURUM) VALUES "
                            "(:i, 1000 + :i, 5000 + :i, 'KİŞİ', 'NO ' || :i, IIF(MOD(:i, 50) = 0, 'AYRILDI', 'NORMAL'), 'MERKEZ'); "
                            "i = i + 1; END END")
                 .arg(cards));
    QStringList indexes;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'ISLEM'"));
    while (q.next()) indexes << q.value(0).toString();
    q = QSqlQuery();
    for (const QString& i : indexes) dm->exec(QStringLiteral("ALTER INDEX %1 INACTIVE").arg(i));
    dm->commit();
    for (qint64 from = 1; from <= movements; from += 100000) {
        const qint64 to = std::min(movements, from + 99999);
        dm->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER; DECLARE p INTEGER; BEGIN i = %1; WHILE (i <= %2) DO BEGIN "
                                "p = MOD(i, %3) + 1; "
                                "INSERT INTO ISLEM (SIRAKOD, TARIH, SAAT, ISLEMTIPI, PERSIRA, PERPARMAKNO, PERADSOYAD, KURUMAD, "
                                "DEPARTMAN, BOLUMU, GRUBU, CIHAZ, DURUM, GIRISTARIHI, GIRISSAATI) VALUES (:i, "
                                "DATEADD(DAY, -(%4 - :i) / %5, CURRENT_DATE), CAST('00:00:00' AS TIME) + MOD(:i * 37, 86400), IIF(MOD(:i / 7, 2) = 0, 'Giriş', 'Çıkış'), "
                                ":p, 1000 + :p, 'KİŞİ NO ' || :p, 'MERKEZ', 'Üretim', 'Montaj', 'A', 'Kapı 1', "
                                "'Personel Geldi Teşekkürler', CURRENT_DATE, CAST('00:00:00' AS TIME) + MOD(:i * 37, 86400)); i = i + 1; END END")
                     .arg(from)
                     .arg(to)
                     .arg(cards)
                     .arg(movements)
                     .arg(std::max<qint64>(1, movements / 500)));
        dm->commit();
    }
    for (const QString& i : indexes) dm->exec(QStringLiteral("ALTER INDEX %1 ACTIVE").arg(i));
    dm->commit();
    // The row numbers go on after the rows written here, as the program's own numbering would.
    for (const auto& [table, column, largest] : {std::tuple{"ISLEM", "SIRAKOD", movements}, std::tuple{"KART", "SIRA", qint64(cards)}}) {
        const QString seq = database::rowNumberSequenceName(QLatin1String(table), QLatin1String(column));
        const qint64 at = dm->scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(seq)).toLongLong();
        if (at < largest) dm->scalar(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(seq).arg(largest - at));
    }
}

} // namespace movementsfill
