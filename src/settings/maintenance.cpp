#include "settings/maintenance.h"

#include "data/config.h"
#include "data/database.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/tdm.h"
#include "settings/tfrmkoopcopy.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace maintenance {

const QList<BackupFile>& backupFiles()
{
    static const QList<BackupFile> files = {
        {QStringLiteral("TEMBARO.GDB"), QStringLiteral("TEMBAROYEDEK.GDB")},
        {QStringLiteral("TEMBARO1.GDB"), QStringLiteral("TEMBAROYEDEK1.GDB")},
        {QStringLiteral("TEMBARO2.GDB"), QStringLiteral("TEMBAROYEDEK2.GDB")},
        {QStringLiteral("TEMBARO3.GDB"), QStringLiteral("TEMBAROYEDEK3.GDB")},
    };
    return files;
}

BackupResult backupDatabases(const QString& dataRoot, const QString& storedFolder, const CopyFunction& copy)
{
    BackupResult result;
    const QString stored = storedFolder.trimmed();
    if (stored.isEmpty()) {
        result.refused = QStringLiteral("Yedek alma işlemi için lütfen Genel Tanımlar Firma Tanımı ekranından pathi belirtiniz");
        return result;
    }
    const QString mapped = paths::mapStoredPath(stored);
    // A relative folder would land wherever the program happens to run.
    if (QDir::isRelativePath(mapped)) {
        result.refused = QStringLiteral("Yedek Alma Yolu tam bir klasör yolu olmalıdır: %1").arg(stored);
        return result;
    }
    const QString folder = paths::findExisting(QDir::cleanPath(mapped));
    result.folder = folder;
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        result.refused = QStringLiteral("Yedek Alma Yolu bir klasör değil: %1").arg(folder);
        return result;
    }
    if (!info.exists()) {
        const QString parent = info.absolutePath();
        if (!QFileInfo(parent).isDir()) {
            result.refused = QStringLiteral("Yedek klasörünün üst klasörü yok: %1").arg(parent);
            return result;
        }
        if (!QDir(parent).mkdir(info.fileName())) {
            result.refused = QStringLiteral("Yedek klasörü oluşturulamadı: %1").arg(folder);
            return result;
        }
    }

    const CopyFunction run = copy ? copy : CopyFunction(companycopy::copyDatabase);
    for (const BackupFile& f : backupFiles()) {
        const QString source = paths::findExisting(QDir(dataRoot).filePath(f.source));
        if (!QFileInfo(source).isFile()) continue;
        const QString target = QDir(folder).filePath(f.copy);
        if (QFileInfo::exists(paths::findExisting(target))) {
            result.warnings << QStringLiteral("%1 zaten var; üzerine yazılmadı.").arg(f.copy);
            continue;
        }
        const QString error = run(source, target);
        if (error.isEmpty() && QFileInfo(target).isFile()) {
            result.copied << f.copy;
        } else {
            // A half-written copy is no backup.
            if (QFileInfo::exists(target)) QFile::remove(target);
            result.warnings << QStringLiteral("%1 yedeklenemedi: %2")
                                   .arg(f.copy, error.isEmpty() ? QStringLiteral("kopya yazılmadı") : error);
        }
    }
    return result;
}

void runBackup(QWidget* parent)
{
    dm->IBkoop.open();
    const BackupResult r = backupDatabases(paths::dataRoot(), dm->IBkoop.text(QStringLiteral("YEDEKYOLU")));
    if (!r.refused.isEmpty()) {
        msg::warning(parent, r.refused);
    } else if (r.ok()) {
        msg::info(parent, QStringLiteral("Yedekleme İşlemi Tamamladı. Yedeklendiği Klasör --> ") + r.folder);
    } else {
        msg::warning(parent, r.warnings.join(QLatin1Char('\n')));
    }
}

const QList<KeyReference>& cardKeyReferences()
{
    static const QList<KeyReference> refs = {
        {"PERSONELPUANTAJ", "KARTID"}, {"IZIN", "PERSONELSIRA"}, {"ISLEM", "PERSIRA"},
        {"KESINTI", "PERSIRA"},        {"PRIM", "PERSIRA"},      {"AILE", "ORTAKNO", true},
        {"MAASTABLOSU", "KARTID"},     {"MESAITANIM", "KARTID"}, {"ZBAGLANTI", "KARTID"},
        {"ODEME", "KARTID"},           {"BORC", "KARTID"},       {"BANKAHAREKET", "KARTID"},
        {"CEKSENET", "KARTID"},
    };
    return refs;
}

namespace {

bool columnExists(const QString& table, const QString& column)
{
    return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                     "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
                      {table, column})
               .toInt() > 0;
}

} // namespace

int repairCardKeys()
{
    constexpr qint64 firstKey = 1202;
    CommandScope scope;

    // The new key of every card, in table order (an unordered read, first to last).
    struct Card {
        QVariant oldKey;
        qint64 newKey;
    };
    std::vector<Card> cards;
    {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA FROM KART"));
        while (q.next()) cards.push_back({q.value(0), firstKey + qint64(cards.size())});
    }
    if (cards.empty()) {
        scope.done();
        return 0;
    }

    // Old-to-new pairs of the cards whose key changes.
    dm->exec(QStringLiteral("DELETE FROM KARTANAHTAR"));
    QSqlQuery pair = dm->prepare(QStringLiteral("INSERT INTO KARTANAHTAR (ESKI, YENI) VALUES (?, ?)"));
    int changed = 0;
    for (const Card& c : cards) {
        if (c.oldKey.toLongLong() == c.newKey) continue;
        ++changed;
        pair.bindValue(0, c.oldKey.toLongLong());
        pair.bindValue(1, c.newKey);
        Tdm::execPrepared(pair);
    }
    const qint64 lastKey = cards.back().newKey;

    if (changed > 0) {
        // Every reference is first moved to the negative of its new key and then turned
        // positive, so a moved reference never meets one that has yet to move.
        for (const KeyReference& r : cardKeyReferences()) {
            const QString table = QString::fromLatin1(r.table), column = QString::fromLatin1(r.column);
            if (!columnExists(table, column)) continue;
            if (r.text) {
                dm->exec(QStringLiteral("UPDATE %1 A SET %2 = (SELECT '#' || K.YENI FROM KARTANAHTAR K "
                                        "WHERE CAST(K.ESKI AS VARCHAR(20)) = TRIM(A.%2)) "
                                        "WHERE TRIM(A.%2) IN (SELECT CAST(K.ESKI AS VARCHAR(20)) FROM KARTANAHTAR K)")
                             .arg(table, column));
                dm->exec(QStringLiteral("UPDATE %1 SET %2 = SUBSTRING(%2 FROM 2) WHERE %2 STARTING WITH '#'").arg(table, column));
            } else {
                dm->exec(QStringLiteral("UPDATE %1 A SET %2 = -(SELECT K.YENI FROM KARTANAHTAR K WHERE K.ESKI = A.%2) "
                                        "WHERE A.%2 IN (SELECT K.ESKI FROM KARTANAHTAR K)")
                             .arg(table, column));
                dm->exec(QStringLiteral("UPDATE %1 SET %2 = -%2 WHERE %2 <= ? AND %2 >= ?").arg(table, column),
                         {-firstKey, -lastKey});
            }
        }
        // The cards themselves (their key is unique), the same way.
        QSqlQuery setKey = dm->prepare(QStringLiteral("UPDATE KART SET SIRA = ? WHERE SIRA = ?"));
        for (const Card& c : cards) {
            if (c.oldKey.toLongLong() == c.newKey) continue;
            setKey.bindValue(0, -c.newKey);
            setKey.bindValue(1, c.oldKey.toLongLong());
            Tdm::execPrepared(setKey);
        }
        dm->exec(QStringLiteral("UPDATE KART SET SIRA = -SIRA WHERE SIRA <= ? AND SIRA >= ?"), {-firstKey, -lastKey});
    }
    dm->exec(QStringLiteral("DELETE FROM KARTANAHTAR"));

    // The next new card comes after the largest new key.
    const QString sequence = database::rowNumberSequenceName(QStringLiteral("KART"), QStringLiteral("SIRA"));
    const qint64 current = dm->scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(sequence)).toLongLong();
    if (current < lastKey) dm->scalar(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(sequence).arg(lastKey - current));
    scope.done();
    return changed;
}

void runKeyRepair(QWidget* parent)
{
    const auto code = msg::askText(parent, QStringLiteral("İndex Düzeltme"), QStringLiteral("İndex Düzeltme İşlemi için şifreyi Giriniz:"), true);
    if (!code || !Config::instance().checkOperatorCode(*code)) return;
    runCommand(parent, [] { repairCardKeys(); });
}

} // namespace maintenance
