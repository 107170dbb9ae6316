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

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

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

BackupResult backupDatabases(const QString& dataRoot, const QString& storedFolder, const CopyFunction& copy,
                             const QString& openDatabase)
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
    // The first copy is of the database the program has open, wherever it lives (a file of
    // this machine or a server's database, which the server's backup service copies); the
    // per-company copies are files of the data root, copied when they are there.
    const QString open = openDatabase.isEmpty() && dm ? dm->databasePath() : openDatabase;
    for (const BackupFile& f : backupFiles()) {
        const bool isOpen = &f == &backupFiles().front();
        const QString source = isOpen ? open : paths::findExisting(QDir(dataRoot).filePath(f.source));
        if (isOpen && source.isEmpty()) {
            result.warnings << QStringLiteral("Açık bir veritabanı yok; %1 yazılmadı.").arg(f.copy);
            continue;
        }
        if (!isOpen && !QFileInfo(source).isFile()) continue;
        const QString target = QDir(folder).filePath(f.copy);
        if (QFileInfo::exists(paths::findExisting(target))) {
            result.warnings << QStringLiteral("%1 zaten var; üzerine yazılmadı.").arg(f.copy);
            continue;
        }
        const QString error = run(source, target);
        if (error.isEmpty() && QFileInfo(target).isFile()) {
            result.copied << f.copy;
            if (isOpen) result.openDatabaseCopied = true;
        } else {
            // A half-written copy is no backup.
            if (QFileInfo::exists(target)) QFile::remove(target);
            const QString why = error.isEmpty() ? QStringLiteral("kopya yazılmadı") : error;
            result.warnings << (isOpen ? QStringLiteral("Açık veritabanı (%1) yedeklenemedi, %2 yazılmadı: %3").arg(source, f.copy, why)
                                       : QStringLiteral("%1 yedeklenemedi: %2").arg(f.copy, why));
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

std::vector<database::ColumnReference> cardKeyReferences()
{
    return database::programSchema().referencesTo(QStringLiteral("KART"), QStringLiteral("SIRA"));
}

namespace {

bool columnExists(const QString& table, const QString& column)
{
    return dm->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                     "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
                      {table, column})
               .toInt() > 0;
}

// A card key kept as text ("1203"); nullopt for any other text.
std::optional<qint64> keyOfText(const QString& text)
{
    bool ok = false;
    const qint64 key = text.trimmed().toLongLong(&ok);
    if (!ok || key < 1 || key > std::numeric_limits<qint32>::max()) return std::nullopt;
    return key;
}

// The card keys one reference column holds: those from first to last (inclusive), and the
// largest of all.
struct HeldKeys {
    std::set<qint64> inRange;
    qint64 largest = 0;
};

HeldKeys heldKeys(const database::ColumnReference& r, qint64 first, qint64 last)
{
    HeldKeys held;
    if (r.text) {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT DISTINCT TRIM(%1) FROM %2 WHERE %1 IS NOT NULL").arg(r.column, r.table));
        while (q.next()) {
            const auto key = keyOfText(q.value(0).toString());
            if (!key) continue;
            held.largest = std::max(held.largest, *key);
            if (*key >= first && *key <= last) held.inRange.insert(*key);
        }
        return held;
    }
    held.largest = dm->scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(r.column, r.table)).toLongLong();
    QSqlQuery q = dm->exec(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 BETWEEN ? AND ?").arg(r.column, r.table), {first, last});
    while (q.next()) held.inRange.insert(q.value(0).toLongLong());
    return held;
}

} // namespace

int repairCardKeys()
{
    constexpr qint64 firstKey = 1202;
    CommandScope scope;

    // The new key of every card, in table order (an unordered read, first to last).
    struct Card {
        qint64 oldKey;
        qint64 newKey;
    };
    std::vector<Card> cards;
    std::set<qint64> oldKeys;
    {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA FROM KART"));
        while (q.next()) {
            cards.push_back({q.value(0).toLongLong(), firstKey + qint64(cards.size())});
            oldKeys.insert(cards.back().oldKey);
        }
    }
    if (cards.empty()) {
        scope.done();
        return 0;
    }
    const qint64 lastKey = cards.back().newKey;

    std::vector<database::ColumnReference> refs;
    for (const database::ColumnReference& r : cardKeyReferences())
        if (columnExists(r.table, r.column)) refs.push_back(r);

    // Keys held by rows whose card is gone: those a live card is about to take must move.
    std::set<qint64> orphans;
    qint64 largestHeld = 0;
    for (const database::ColumnReference& r : refs) {
        const HeldKeys held = heldKeys(r, firstKey, lastKey);
        largestHeld = std::max(largestHeld, held.largest);
        for (qint64 key : held.inRange)
            if (!oldKeys.contains(key)) orphans.insert(key);
    }

    // The card numbering passes the new keys and every key a row holds, so that neither a card
    // made later nor the deleted cards' new numbers below meet rows they do not own.
    const QString sequence = database::rowNumberSequenceName(QStringLiteral("KART"), QStringLiteral("SIRA"));
    const qint64 current = dm->scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(sequence)).toLongLong();
    const qint64 passed = std::max({lastKey, largestHeld, *oldKeys.rbegin()});
    if (current < passed) dm->scalar(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(sequence).arg(passed - current));

    // Old-to-new pairs: the cards whose key changes, and each deleted card's key that a live
    // card takes, to a number of its own.
    dm->exec(QStringLiteral("DELETE FROM KARTANAHTAR"));
    QSqlQuery pair = dm->prepare(QStringLiteral("INSERT INTO KARTANAHTAR (ESKI, YENI) VALUES (?, ?)"));
    const auto addPair = [&pair](qint64 oldKey, qint64 newKey) {
        pair.bindValue(0, oldKey);
        pair.bindValue(1, newKey);
        Tdm::execPrepared(pair);
    };
    int changed = 0;
    for (const Card& c : cards) {
        if (c.oldKey == c.newKey) continue;
        ++changed;
        addPair(c.oldKey, c.newKey);
    }
    qint64 largestNew = lastKey;
    if (!orphans.empty()) {
        qint64 key = dm->reserveRowNumbers(QStringLiteral("KART"), QStringLiteral("SIRA"), qint64(orphans.size()));
        for (qint64 orphan : orphans) addPair(orphan, key++);
        largestNew = key - 1;
    }

    if (changed > 0 || !orphans.empty()) {
        // Every reference is first moved to the negative of its new key and then turned
        // positive, so a moved reference never meets one that has yet to move.
        for (const database::ColumnReference& r : refs) {
            if (r.text) {
                dm->exec(QStringLiteral("UPDATE %1 A SET %2 = (SELECT '#' || K.YENI FROM KARTANAHTAR K "
                                        "WHERE CAST(K.ESKI AS VARCHAR(20)) = TRIM(A.%2)) "
                                        "WHERE TRIM(A.%2) IN (SELECT CAST(K.ESKI AS VARCHAR(20)) FROM KARTANAHTAR K)")
                             .arg(r.table, r.column));
                dm->exec(QStringLiteral("UPDATE %1 SET %2 = SUBSTRING(%2 FROM 2) WHERE %2 STARTING WITH '#'").arg(r.table, r.column));
            } else {
                dm->exec(QStringLiteral("UPDATE %1 A SET %2 = -(SELECT K.YENI FROM KARTANAHTAR K WHERE K.ESKI = A.%2) "
                                        "WHERE A.%2 IN (SELECT K.ESKI FROM KARTANAHTAR K)")
                             .arg(r.table, r.column));
                dm->exec(QStringLiteral("UPDATE %1 SET %2 = -%2 WHERE %2 <= ? AND %2 >= ?").arg(r.table, r.column),
                         {-firstKey, -largestNew});
            }
        }
        // The cards themselves (their key is unique), the same way.
        QSqlQuery setKey = dm->prepare(QStringLiteral("UPDATE KART SET SIRA = ? WHERE SIRA = ?"));
        for (const Card& c : cards) {
            if (c.oldKey == c.newKey) continue;
            setKey.bindValue(0, -c.newKey);
            setKey.bindValue(1, c.oldKey);
            Tdm::execPrepared(setKey);
        }
        dm->exec(QStringLiteral("UPDATE KART SET SIRA = -SIRA WHERE SIRA <= ? AND SIRA >= ?"), {-firstKey, -lastKey});
    }
    dm->exec(QStringLiteral("DELETE FROM KARTANAHTAR"));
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
