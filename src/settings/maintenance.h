#pragma once
// The two maintenance commands of "Genel Tanımlar" that work on the database itself: the
// backup of the database files ("Yedek Al") and the renumbering of the personnel cards' keys
// with every reference that points at them ("İndex Düzeltme").
#include "data/database.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace maintenance {

// The databases a backup copies and the names of their copies in the backup folder, in the
// order they are copied: the open database (TEMBARO.GDB of a one-seat installation) ->
// TEMBAROYEDEK.GDB, then the per-company files of the data root TEMBARO1.GDB ->
// TEMBAROYEDEK1.GDB … TEMBARO3.GDB -> TEMBAROYEDEK3.GDB.
struct BackupFile {
    QString source;   // file name in the data root (found whatever its letter case)
    QString copy;     // file name in the backup folder
};
const QList<BackupFile>& backupFiles();

// What a backup did: the copies made, and a line for each copy that was not made (an existing
// copy is never written over; a failed copy leaves no file). A missing source is skipped.
struct BackupResult {
    QString folder;          // the backup folder, as a path of this machine
    QString refused;         // why nothing was copied (empty, relative or unusable folder)
    QStringList copied;      // copy names written
    QStringList warnings;    // one line per copy not made, with its reason
    bool openDatabaseCopied = false;
    // Complete: the open database and every per-company file there is were copied.
    bool ok() const { return refused.isEmpty() && warnings.isEmpty() && openDatabaseCopied; }
};

// The copy function: a consistent copy of an open database as a new file. Tests replace it to
// make a copy fail.
using CopyFunction = std::function<QString(const QString& source, const QString& target)>;

// Copies the open database (openDatabase, or the data module's when empty: a local file or
// "host:/path") and every present per-company file of dataRoot into storedFolder (a stored
// path: "C:\ZavKIRU\…" is mapped to the data root). The folder must be absolute and its
// parent must exist; its last level is made when missing.
BackupResult backupDatabases(const QString& dataRoot, const QString& storedFolder, const CopyFunction& copy = {},
                             const QString& openDatabase = {});

// The command "Yedek Al": reads the backup folder from the settings row (dm->IBkoop,
// YEDEKYOLU), copies, and says what happened. Polling is paused by the menu around it.
void runBackup(QWidget* parent);

// The columns that hold a card's key (KART.SIRA): those declared "-- REFERENCE … KART.SIRA"
// beside their tables in the schema files. Only those whose table and column exist are moved.
std::vector<database::ColumnReference> cardKeyReferences();

// Renumbers the cards: card n in table order (n = 1, 2, …) gets the key n + 1201, and every
// reference moves from the card's old key to its new one. The old-to-new pairs are worked out
// first and applied once, so the references of two cards never meet, also where new keys
// overlap old ones.
// Rows of a deleted card (movements, leave, advances, salary rows and the rest stay when a
// card is deleted) keep their key unless a live card is to take it: then they move, together,
// to a card number of their own that no card holds or will be given, so that no live card
// inherits a former colleague's rows. Afterwards the card numbering stands past every key that
// any row holds, so no new card inherits them either.
// Runs in one savepoint of the shared transaction (a failure undoes all and throws DbError)
// and does not commit. Returns the number of cards whose key changed.
int repairCardKeys();

// The command "İndex Düzeltme": asks the operator access code masked; a wrong or empty code
// does nothing and says nothing. A failure is said with its reason.
void runKeyRepair(QWidget* parent);

} // namespace maintenance
