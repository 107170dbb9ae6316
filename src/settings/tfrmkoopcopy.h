#pragma once
#include <QString>

// The per-company database copy made when a company is added: a consistent copy of the live
// database through Firebird's own backup and restore (the engine's service manager, in the
// same process as the program's connection, so it works while the file is open embedded),
// then emptied of personnel cards and movements.
namespace companycopy {

// The stored name of company key's copy: "C:\ZavKIRU\Tembaro<key>.GDB"; when that file exists
// already, the first free "C:\ZavKIRU\Tembaro<key>_<n>.GDB" (n = 2, 3, ...).
QString storedNameFor(qint64 key);

// A consistent copy of the database at source (a local file or "host:/path", open or not) as
// the new local file target, which must not exist: Firebird's backup and restore through the
// service manager. Returns an empty string on success, else the reason; a failed copy leaves
// no target file.
QString copyDatabase(const QString& source, const QString& target);

// Backs up the database at source (a local file or "host:/path") and restores it as the new
// file target, which must not exist; then deletes every KART and ISLEM row in the new file.
// Returns an empty string on success, else the reason; a failed copy leaves no target file.
QString makeCompanyDatabase(const QString& source, const QString& target);

} // namespace companycopy
