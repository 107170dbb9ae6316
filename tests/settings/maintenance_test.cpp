/*
 * Tests two maintenance commands. Key repair gives the cards new keys from 1202 on and moves the
 * columns that refer to them, so the tests plant cards and references, run it and count which key
 * each column holds afterwards. Backup copies the databases into a folder read from the company
 * row; it is tested with a copier made by the test, with a local database in use and with one on a
 * Firebird server. Both commands are also run as the user would, with the message boxes answered
 * and recorded by messages().
 */
#include "settings/maintenance.h"

#include "data/config.h"
#include "data/database.h"
#include "data/secrets.h"
#include "fbserver.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

#include <map>

namespace {

using testing_support::messages;

class KeyRepairTest : public testing_support::TempDatabase {
protected:
    // The ISLEM filled here is a column of the card and not the table of movements of the same
    // name.
    void addCard(qint64 key)
    {
        dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI, ISLEM) VALUES (?, ?, 'NORMAL')"), {key, QStringLiteral("K%1").arg(key)});
    }
    void addMovement(qint64 card)
    {
        // The movement's own key is always a fresh one, so several movements can name the same
        // card, even one that does not exist.
        const qint64 no = dm->nextRowNumber(QStringLiteral("ISLEM"), QStringLiteral("SIRAKOD"));
        dm->exec(QStringLiteral("INSERT INTO ISLEM (SIRAKOD, PERSIRA, TARIH, DURUM) VALUES (?, ?, CURRENT_DATE, 'Giriş')"), {no, card});
    }
    // The keys a reference column holds, with how many rows hold each.
    std::map<qint64, int> keysOf(const QString& table, const QString& column)
    {
        // The value is read as text, trimmed and then turned into a number, so that number columns
        // and text columns such as AILE.ORTAKNO compare alike. An empty or null reference is
        // counted under 0.
        std::map<qint64, int> keys;
        QSqlQuery q = dm->exec(QStringLiteral("SELECT %1 FROM %2").arg(column, table));
        while (q.next()) ++keys[q.value(0).toString().trimmed().toLongLong()];
        return keys;
    }
    QList<qint64> cardKeys()
    {
        QList<qint64> keys;
        // No ORDER BY: the keys come in the order the table is read, so the comparisons check
        // which card got which key and not just the set of keys.
        QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA FROM KART"));
        while (q.next()) keys << q.value(0).toLongLong();
        return keys;
    }
};

TEST_F(KeyRepairTest, CardsGetKeysFrom1202InTableOrderAndEveryReferenceFollows)
{
    // Keys with gaps, so that each one has to change: 5 becomes 1202, 9 becomes 1203 and 12
    // becomes 1204.
    for (qint64 k : {5, 9, 12}) addCard(k);
    addMovement(9);
    addMovement(9);
    addMovement(12);
    // Three more tables that call the card's key by other names, one row each, to show that the
    // repair is not limited to movements.
    dm->exec(QStringLiteral("INSERT INTO IZIN (SIRA, PERSONELSIRA) VALUES (1, 9)"));
    dm->exec(QStringLiteral("INSERT INTO PERSONELPUANTAJ (SIRA, KARTID, TARIH) VALUES (1, 9, CURRENT_DATE)"));
    dm->exec(QStringLiteral("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID) VALUES (1, 5)"));

    // The result is the number of cards whose key changed, which is why the second run below gives
    // 0.
    EXPECT_EQ(maintenance::repairCardKeys(), 3);
    EXPECT_EQ(cardKeys(), (QList<qint64>{1202, 1203, 1204}));
    // Card 9 had two movements and card 12 had one. Card 5 had none, so 1202 must not appear.
    EXPECT_EQ(keysOf(QStringLiteral("ISLEM"), QStringLiteral("PERSIRA")), (std::map<qint64, int>{{1203, 2}, {1204, 1}}));
    EXPECT_EQ(keysOf(QStringLiteral("IZIN"), QStringLiteral("PERSONELSIRA")), (std::map<qint64, int>{{1203, 1}}));
    EXPECT_EQ(keysOf(QStringLiteral("PERSONELPUANTAJ"), QStringLiteral("KARTID")), (std::map<qint64, int>{{1203, 1}}));
    EXPECT_EQ(keysOf(QStringLiteral("MAASTABLOSU"), QStringLiteral("KARTID")), (std::map<qint64, int>{{1202, 1}}));

    // A second run on the same order moves nothing.
    EXPECT_EQ(maintenance::repairCardKeys(), 0);
    EXPECT_EQ(keysOf(QStringLiteral("ISLEM"), QStringLiteral("PERSIRA")), (std::map<qint64, int>{{1203, 2}, {1204, 1}}));

    // The next new card comes after the new keys.
    EXPECT_EQ(dm->nextRowNumber(QStringLiteral("KART"), QStringLiteral("SIRA")), 1205);
}

TEST_F(KeyRepairTest, NewKeysThatOverlapOldOnesNeverMixTwoCardsReferences)
{
    // Here an old key is also a new one: 5 becomes 1202 while 1202 becomes 1203. Updating one card
    // after the other in place would first put card 5's movement on 1202 and then carry all three
    // to 1203.
    addCard(5);
    addCard(1202);
    // One movement against two, so that mixed or swapped references show in the counts.
    addMovement(5);
    addMovement(1202);
    addMovement(1202);
    maintenance::repairCardKeys();
    EXPECT_EQ(cardKeys(), (QList<qint64>{1202, 1203}));
    // Card 5's one movement is on 1202, card 1202's two on 1203.
    EXPECT_EQ(keysOf(QStringLiteral("ISLEM"), QStringLiteral("PERSIRA")), (std::map<qint64, int>{{1202, 1}, {1203, 2}}));
}

TEST_F(KeyRepairTest, TextReferencesAndReferencesWithoutACardAreHandled)
{
    // The family table is looked up in the system tables first, and its part of the test is left
    // out where the column does not exist.
    const bool hasFamily = dm->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'AILE' "
                                                     "AND RDB$FIELD_NAME = 'ORTAKNO'"))
                               .toInt() > 0;
    addCard(7);
    addMovement(7);
    addMovement(99);  // a movement of a card that is gone keeps its key
    // ORTAKNO holds the key as text, so the new key has to be written back as text too.
    if (hasFamily) dm->exec(QStringLiteral("INSERT INTO AILE (SIRA, ORTAKNO) VALUES (1, '7')"));
    maintenance::repairCardKeys();
    EXPECT_EQ(keysOf(QStringLiteral("ISLEM"), QStringLiteral("PERSIRA")), (std::map<qint64, int>{{99, 1}, {1202, 1}}));
    if (hasFamily) EXPECT_EQ(dm->scalar(QStringLiteral("SELECT ORTAKNO FROM AILE")).toString().trimmed(), QStringLiteral("1202"));
}

TEST_F(KeyRepairTest, AFailureMidwayLeavesEveryOldKey)
{
    // Committing these rows below, before the repair, lets them survive its rollback. Otherwise
    // the tables would be empty afterwards and not as they were.
    addCard(5);
    addCard(9);
    addMovement(9);
    // A trigger makes the update of the cards fail after the references have moved.
    dm->commit();
    dm->exec(QStringLiteral("CREATE EXCEPTION KEY_REPAIR_REFUSED 'refused'"));
    // Fires before every update of a card, so the repair cannot write even the first new key.
    dm->exec(QStringLiteral("CREATE TRIGGER KART_REFUSE FOR KART BEFORE UPDATE AS BEGIN EXCEPTION KEY_REPAIR_REFUSED; END"));
    dm->commit();

    // The error has to reach the caller; a repair that swallowed it would look like a success.
    EXPECT_THROW(maintenance::repairCardKeys(), DbError);
    EXPECT_EQ(cardKeys(), (QList<qint64>{5, 9}));
    // The movement is back on 9. Had the moved references stayed while the cards kept their keys,
    // it would stand on 1203 with no card.
    EXPECT_EQ(keysOf(QStringLiteral("ISLEM"), QStringLiteral("PERSIRA")), (std::map<qint64, int>{{9, 1}}));
}

TEST_F(KeyRepairTest, TheCommandAsksTheCodeAndAWrongOrEmptyCodeChangesNothingSilently)
{
    Config::instance().setOperatorCode(QStringLiteral("4321"));
    addCard(5);
    struct Case {
        QString answer;
        qint64 key;
    } cases[] = {{QString(), 5}, {QStringLiteral("1234"), 5}, {QStringLiteral("4321"), 1202}};
    for (const Case& c : cases) {
        messages().clear();
        // The text answer is queued before the command runs, because the command asks for the code
        // while it is running.
        messages().textAnswers << c.answer;
        maintenance::runKeyRepair(nullptr);
        EXPECT_EQ(cardKeys(), (QList<qint64>{c.key})) << c.answer.toStdString();
        // The prompt is the only box: success says nothing either.
        EXPECT_EQ(messages().texts.size(), 1) << c.answer.toStdString();
    }
}

// The columns of the database that by their name hold a card's key, as (table, column); the
// declared references say which of them point elsewhere.
std::vector<std::pair<QString, QString>> cardNamedColumns()
{
    // Names from the declared references are taken in too, since a column such as ORTAKNO holds a
    // card's key without saying so in its name.
    QSet<QString> declaredNames;
    for (const auto& r : maintenance::cardKeyReferences()) declaredNames.insert(r.column);
    std::vector<std::pair<QString, QString>> out;
    // System tables and views are left out: a view has no rows of its own that would need new
    // keys.
    QSqlQuery q = dm->exec(QStringLiteral(
        "SELECT TRIM(F.RDB$RELATION_NAME), TRIM(F.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS F "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME "
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL ORDER BY 1, 2"));
    while (q.next()) {
        const QString table = q.value(0).toString(), column = q.value(1).toString();
        // KART holds the key itself and does not refer to it.
        if (table == QStringLiteral("KART")) continue;
        // A part of the name is enough, so that a new column with a longer name built on one of
        // these is found before anyone has declared it.
        if (column.contains(QStringLiteral("KARTID")) || column.contains(QStringLiteral("PERSIRA")) ||
            column.contains(QStringLiteral("PERSONELSIRA")) || declaredNames.contains(column))
            out.emplace_back(table, column);
    }
    return out;
}

// Gives a pointer into the schema's own list and no copy, or null when the pair is not declared.
// Table and column must both match, because different tables use the same column name.
const database::ColumnReference* declaredReference(const QString& table, const QString& column)
{
    for (const auto& r : database::programSchema().references)
        if (r.table == table && r.column == column) return &r;
    return nullptr;
}

TEST_F(KeyRepairTest, EveryColumnNamedForACardKeyIsDeclaredBesideItsTable)
{
    const auto columns = cardNamedColumns();
    // Without a lower limit the test would pass with nothing checked if the query found no
    // columns.
    ASSERT_GT(columns.size(), 20u);
    // A column passes as soon as it is declared, even if it points to another table; the point is
    // that somebody has decided where it leads.
    for (const auto& [table, column] : columns)
        EXPECT_NE(declaredReference(table, column), nullptr)
            << (table + QLatin1Char('.') + column).toStdString()
            << " holds a key: declare it with \"-- REFERENCE " << table.toStdString() << ' ' << column.toStdString()
            << " KART.SIRA\" (or the table it points to) beside its table";
    // And every declared reference names a column there is.
    for (const auto& r : database::programSchema().references)
        EXPECT_EQ(dm->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                            "AND RDB$FIELD_NAME = ?"),
                             {r.table, r.column})
                      .toInt(),
                  1)
            << (r.table + QLatin1Char('.') + r.column).toStdString();
}

TEST_F(KeyRepairTest, EveryCardKeyColumnFollowsItsCardThroughTheCommandAndOtherKeysStay)
{
    Config::instance().setOperatorCode(QStringLiteral("4321"));
    // Card 5 becomes 1202 and card 1202 becomes 1203: one row of card 5 and two of card 1202
    // in every column, so that a column left behind or moved onto the wrong card shows.
    addCard(5);
    addCard(1202);
    int counter = 0;
    // Inserts one row that holds the key in the given column and fills in whatever else the table
    // demands, so the test works for tables it knows nothing about.
    const auto addRow = [&](const QString& table, const QString& column, qint64 key) {
        QStringList names{column};
        // The key is passed as text, which Firebird converts for a number column and stores as it
        // is in a text column.
        QVariantList values{QString::number(key)};
        // Columns that must be filled get a value of their own.
        QSqlQuery q = dm->exec(QStringLiteral("SELECT TRIM(F.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS F "
                                              "JOIN RDB$FIELDS D ON D.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE "
                                              "WHERE F.RDB$RELATION_NAME = ? AND (F.RDB$NULL_FLAG = 1 OR D.RDB$NULL_FLAG = 1)"),
                               {table});
        while (q.next())
            if (q.value(0).toString() != column) {
                // The column under test is skipped because it is already in the list. Names and
                // values grow together, since they are matched by position in the INSERT.
                names << q.value(0).toString();
                // The counter runs on through all tables, so required columns that must be unique
                // do not collide between rows.
                values << ++counter;
            }
        QStringList marks;
        // One question mark for each name, so the three lists of the INSERT have the same length.
        for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
        dm->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 values);
    };
    // The same list is used for filling and for checking, so no column is filled and then
    // forgotten.
    const auto columns = cardNamedColumns();
    for (const auto& [table, column] : columns) {
        addRow(table, column, 5);
        addRow(table, column, 1202);
        addRow(table, column, 1202);
    }
    messages().clear();
    messages().textAnswers << QStringLiteral("4321");
    // Goes through the command and not the function, so the question for the code is part of what
    // is tested.
    maintenance::runKeyRepair(nullptr);
    ASSERT_EQ(cardKeys(), (QList<qint64>{1202, 1203}));
    for (const auto& [table, column] : columns) {
        SCOPED_TRACE((table + QLatin1Char('.') + column).toStdString());
        const auto* r = declaredReference(table, column);
        // A column without a declaration is treated as a card's key: it then has to follow the
        // card, and the test fails if the repair does not know it.
        const bool card = !r || (r->targetTable == QStringLiteral("KART") && r->targetColumn == QStringLiteral("SIRA"));
        // A card's key follows the card; a key of another table (a pattern, a shift) stays.
        EXPECT_EQ(keysOf(table, column), card ? (std::map<qint64, int>{{1202, 1}, {1203, 2}}) : (std::map<qint64, int>{{5, 1}, {1202, 2}}));
    }
}

TEST_F(KeyRepairTest, ADeletedCardsRowsNeverLandOnALiveCard)
{
    Config::instance().setOperatorCode(QStringLiteral("4321"));
    // Cards 5, 9 and 12 become 1202, 1203 and 1204. Cards 1203, 40 and 5000 were deleted and
    // their rows stayed: movements, an advance, a salary row, a family member.
    for (qint64 k : {5, 9, 12}) addCard(k);
    addMovement(9);
    // Leaves rows for a key with no card behind it: two movements and one row in each of three
    // other tables, the last with the key as text.
    const auto deletedCardRows = [&](qint64 key) {
        addMovement(key);
        addMovement(key);
        dm->exec(QStringLiteral("INSERT INTO KESINTI (SIRA, PERSIRA, TUTAR) VALUES (?, ?, 250)"),
                 {dm->nextRowNumber(QStringLiteral("KESINTI"), QStringLiteral("SIRA")), key});
        dm->exec(QStringLiteral("INSERT INTO MAASTABLOSU (MAASSIRA, KARTID) VALUES (?, ?)"),
                 {dm->nextRowNumber(QStringLiteral("MAASTABLOSU"), QStringLiteral("MAASSIRA")), key});
        dm->exec(QStringLiteral("INSERT INTO AILE (SIRA, ORTAKNO) VALUES (?, ?)"),
                 {dm->nextRowNumber(QStringLiteral("AILE"), QStringLiteral("SIRA")), QString::number(key)});
    };
    // 1203 is the dangerous one, because card 9 is about to get that key. 40 and 5000 lie outside
    // the new keys 1202 to 1204, and 5000 also sets a mark that a substitute key has to pass.
    for (qint64 k : {1203, 40, 5000}) deletedCardRows(k);

    messages().clear();
    messages().textAnswers << QStringLiteral("4321");
    maintenance::runKeyRepair(nullptr);
    ASSERT_EQ(cardKeys(), (QList<qint64>{1202, 1203, 1204}));

    // Card 9, now 1203, has its own movement and nothing of the former 1203.
    EXPECT_EQ(keysOf(QStringLiteral("ISLEM"), QStringLiteral("PERSIRA"))[1203], 1);
    for (const auto& [table, column] : {std::pair{QStringLiteral("KESINTI"), QStringLiteral("PERSIRA")},
                                        std::pair{QStringLiteral("MAASTABLOSU"), QStringLiteral("KARTID")},
                                        std::pair{QStringLiteral("AILE"), QStringLiteral("ORTAKNO")}}) {
        SCOPED_TRACE(table.toStdString());
        // A copy of the counts, so that count() can tell a key that is absent from one that is
        // there.
        const auto keys = keysOf(table, column);
        EXPECT_EQ(keys.count(1203), 0u);
        // The rows of a deleted card outside the new keys stay where they were.
        EXPECT_EQ(keys.count(40), 1u);
        EXPECT_EQ(keys.count(5000), 1u);
    }
    // The former 1203's rows are kept, together, under one key that is no card's.
    const qint64 moved = dm->scalar(QStringLiteral("SELECT MAX(PERSIRA) FROM ISLEM")).toLongLong();
    EXPECT_GT(moved, 5000);
    // The same key has to turn up in the other tables with the old number of rows, or the rows of
    // one deleted card would no longer belong together.
    EXPECT_EQ(keysOf(QStringLiteral("ISLEM"), QStringLiteral("PERSIRA"))[moved], 2);
    EXPECT_EQ(keysOf(QStringLiteral("KESINTI"), QStringLiteral("PERSIRA"))[moved], 1);
    EXPECT_EQ(keysOf(QStringLiteral("MAASTABLOSU"), QStringLiteral("KARTID"))[moved], 1);
    EXPECT_EQ(keysOf(QStringLiteral("AILE"), QStringLiteral("ORTAKNO"))[moved], 1);
    EXPECT_FALSE(cardKeys().contains(moved));
    // Neither does a card made afterwards take a key that rows hold.
    EXPECT_GT(dm->nextRowNumber(QStringLiteral("KART"), QStringLiteral("SIRA")), moved);
}

class BackupTest : public testing_support::TempDatabase {
protected:
    // Lies directly below the test's root, so its parent folder exists, which the check of the
    // folder setting asks for.
    QString folder() const { return root() + QStringLiteral("/Yedekler"); }
    int countIn(const QString& file, const QString& table)
    {
        // -1 means that the copy could not be opened or read, which is not the same as a table
        // without rows.
        int n = -1;
        {
            // The connection and the query live in a block of their own because Qt wants no object
            // to use a connection any more when removeDatabase is called.
            QSqlDatabase db = database::openConnection(QStringLiteral("backupcheck"), file, QStringLiteral("SYSDBA"), QString(), false);
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && q.next()) n = q.value(0).toInt();
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("backupcheck"));
        return n;
    }
};

TEST_F(BackupTest, FolderSettingIsCheckedBeforeAnythingIsCopied)
{
    struct Case {
        QString stored;
        QString says;
    } cases[] = {
        {QString(), QStringLiteral("Yedek alma işlemi için lütfen Genel Tanımlar Firma Tanımı ekranından pathi belirtiniz")},
        {QStringLiteral("Türkçe"), QStringLiteral("tam bir klasör yolu")},
        {QStringLiteral("/nonexistent-kiru/a/b"), QStringLiteral("üst klasörü yok")},
    };
    for (const Case& c : cases) {
        int calls = 0;
        // The third argument takes the place of the real copying. It only counts here, and 0 calls
        // proves that the refusal comes before the first file is touched.
        const auto r = maintenance::backupDatabases(root() + QStringLiteral("/ZavKIRU"), c.stored, [&](const QString&, const QString&) {
            ++calls;
            return QString();
        });
        EXPECT_TRUE(r.refused.contains(c.says)) << r.refused.toStdString();
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(BackupTest, OpenDatabaseIsCopiedConsistentlyAndAnEarlierCopyIsNeverReplaced)
{
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (1, 'ALİ')"));
    // Committed because the copy can contain only what other connections may see; dm keeps the
    // database open during the backup.
    dm->commit();
    auto r = maintenance::backupDatabases(root() + QStringLiteral("/ZavKIRU"), folder());
    EXPECT_TRUE(r.ok()) << r.warnings.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(r.copied, QStringList{QStringLiteral("TEMBAROYEDEK.GDB")});
    const QString copy = folder() + QStringLiteral("/TEMBAROYEDEK.GDB");
    EXPECT_EQ(countIn(copy, QStringLiteral("KART")), 1);

    // Again: the copy stays as it was and the person is told why nothing was written.
    dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (2, 'VELİ')"));
    dm->commit();
    r = maintenance::backupDatabases(root() + QStringLiteral("/ZavKIRU"), folder());
    EXPECT_FALSE(r.ok());
    // The existing copy is reported as a warning and not as a refusal, since the folder itself was
    // in order.
    EXPECT_EQ(r.warnings, QStringList{QStringLiteral("TEMBAROYEDEK.GDB zaten var; üzerine yazılmadı.")});
    // The live database has two cards by now. Still 1 here means that the old copy was neither
    // replaced nor brought up to date.
    EXPECT_EQ(countIn(copy, QStringLiteral("KART")), 1);
}

TEST_F(BackupTest, NumberedFilesOfAnyLetterCaseAreCopiedAndAFailedCopyLeavesNoFile)
{
    const QString data = root() + QStringLiteral("/ZavKIRU");
    // A second database with a number in its name and a lower-case ending, to be found next to
    // TEMBARO.GDB.
    QFile::copy(dbPath(), data + QStringLiteral("/Tembaro2.gdb"));
    QStringList sources;
    const auto r = maintenance::backupDatabases(data, folder(), [&](const QString& source, const QString& target) {
        sources << QFileInfo(source).fileName();
        QFile f(target);
        f.open(QIODevice::WriteOnly);
        // The copier writes something even when it then reports an error, so there is a
        // half-written file that the backup has to remove.
        f.write("half");
        // An empty text means success. The comparison minds case, so only Tembaro2.gdb fails and
        // TEMBARO.GDB goes through.
        return source.endsWith(QStringLiteral(".gdb")) ? QStringLiteral("disk dolu") : QString();
    });
    EXPECT_EQ(sources, (QStringList{QStringLiteral("TEMBARO.GDB"), QStringLiteral("Tembaro2.gdb")}));
    EXPECT_EQ(r.copied, QStringList{QStringLiteral("TEMBAROYEDEK.GDB")});
    // The number of the source goes behind the name of the copy: Tembaro2.gdb becomes
    // TEMBAROYEDEK2.GDB. One failed file does not undo the other copy.
    EXPECT_EQ(r.warnings, QStringList{QStringLiteral("TEMBAROYEDEK2.GDB yedeklenemedi: disk dolu")});
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("/TEMBAROYEDEK2.GDB")));
}

TEST_F(BackupTest, TheCommandSaysCompletionOnlyWhenEveryCopyWasMade)
{
    dm->IBkoop.open();
    // runBackup takes no folder, so the target has to stand in the company row.
    dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, YEDEKYOLU) VALUES (1, ?)"), {folder()});
    dm->commit();
    messages().clear();
    maintenance::runBackup(nullptr);
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Yedekleme İşlemi Tamamladı. Yedeklendiği Klasör --> ") + folder()});
    messages().clear();
    maintenance::runBackup(nullptr);
    // The second run finds the copy of the first, so the warning must be the only text, with no
    // word of completion beside it.
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("TEMBAROYEDEK.GDB zaten var; üzerine yazılmadı.")});
}

// A server seat: the program's database lives on a Firebird server (the test's own), and the
// data root holds an old local TEMBARO.GDB of the time before.
class ServerBackupTest : public testing_support::TempEnvironment {
protected:
    void SetUp() override
    {
        TempEnvironment::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(server_.start()) << server_.error().toStdString();
        // The old local file: one card of its own.
        testing_support::makeFreshDatabase(root() + QStringLiteral("/ZavKIRU/TEMBARO.GDB"));
        {
            QSqlDatabase local = database::openConnection(QStringLiteral("oldlocal"), root() + QStringLiteral("/ZavKIRU/TEMBARO.GDB"),
                                                          QStringLiteral("SYSDBA"), QString(), false);
            QSqlQuery q(local);
            // The name differs from those on the server, so a copy shows by its contents which
            // database it was made from.
            q.exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (1, 'ESKİ YEREL')"));
            q.finish();
            local.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("oldlocal"));

        path_ = server_.databasePath(QStringLiteral("TEMBARO.GDB"));
        // From here on dm works on the server's database, so the rows below go there and not into
        // the local file.
        tdm_ = server_.openProgramDatabase(QStringLiteral("TEMBARO.GDB"));
        for (const char* name : {"SUNUCU BİR", "SUNUCU İKİ"})
            dm->exec(QStringLiteral("INSERT INTO KART (SIRA, ADI) VALUES (?, ?)"),
                     {dm->nextRowNumber(QStringLiteral("KART"), QStringLiteral("SIRA")), QString::fromUtf8(name)});
        // The backup folder is a path on this machine, although the row that names it lives on the
        // server.
        dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, YEDEKYOLU) VALUES (1, ?)"), {folder()});
        dm->commit();
    }
    void TearDown() override
    {
        // The order matters: first the program's connection is closed, then dm is cleared because
        // its object is gone, and only then does the server stop.
        tdm_.reset();
        dm = nullptr;
        server_.stop();
        TempEnvironment::TearDown();
    }
    QString folder() const { return root() + QStringLiteral("/Yedekler"); }
    // The names of the cards in a copy, opened as a file of this machine.
    QStringList namesIn(const QString& file)
    {
        QStringList names;
        {
            QSqlDatabase db = database::openConnection(QStringLiteral("backupcheck"), file, QStringLiteral("SYSDBA"), QString(), false);
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT ADI FROM KART ORDER BY SIRA")))
                while (q.next()) names << q.value(0).toString();
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("backupcheck"));
        return names;
    }
    // Declared before tdm_, so it is destroyed after it, and the connection never outlives its
    // server even without TearDown.
    testing_support::FirebirdServer server_;
    std::unique_ptr<Tdm> tdm_;
    QString path_;
};

TEST_F(ServerBackupTest, TheServersDatabaseIsCopiedAndOnlyThenIsTheBackupSaidComplete)
{
    messages().clear();
    maintenance::runBackup(nullptr);
    EXPECT_EQ(messages().texts, QStringList{QStringLiteral("Yedekleme İşlemi Tamamladı. Yedeklendiği Klasör --> ") + folder()});
    // The copy is the open database, not the old local file.
    EXPECT_EQ(namesIn(folder() + QStringLiteral("/TEMBAROYEDEK.GDB")), (QStringList{QStringLiteral("SUNUCU BİR"), QStringLiteral("SUNUCU İKİ")}));
}

TEST_F(ServerBackupTest, ABackupTheServerRefusesIsSaidInTurkishAndLeavesNoCopy)
{
    // The server refuses the account (its password changed meanwhile): the backup service
    // copies nothing.
    Config::instance().set(QStringLiteral("database/password"), Config::instance().encryptSecret(QStringLiteral("yanlış")));
    messages().clear();
    maintenance::runBackup(nullptr);
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(messages().texts.size(), 1);
    const QString said = messages().texts[0];
    EXPECT_FALSE(said.contains(QStringLiteral("Tamamladı"))) << said.toStdString();
    // The message has to name the database by its server path and the copy that was not written,
    // followed by the reason; the rest of the reason is left open because it comes from the
    // server.
    EXPECT_TRUE(said.startsWith(QStringLiteral("Açık veritabanı (") + path_ + QStringLiteral(") yedeklenemedi, TEMBAROYEDEK.GDB yazılmadı: "
                                                                                       "Veritabanının yedeği alınamadı (")))
        << said.toStdString();
    // A refused backup must not leave an empty or partial file either, since a later run would
    // take it for an existing copy and leave it in place.
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("/TEMBAROYEDEK.GDB")));
}

} // namespace

