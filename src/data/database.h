#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <utility>
#include <vector>

// A database error: the driver's message, as the person is shown it.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A statement the database refused: what() is the database's own text, which the SQL console
// shows as it is and every other screen after a Turkish sentence (failureText).
class DbStatementError : public DbError {
public:
    using DbError::DbError;
};

// The connection to the database is gone (the server stopped, the network dropped): not a
// fault of the statement. The work since the last commit is lost; the data module opens the
// database again when asked (Tdm::reconnectWhenDue).
class DbConnectionLost : public DbError {
public:
    using DbError::DbError;
};

namespace database {

// The default character set of a new database and its collation: "WIN1254 COLLATION PXW_TURK",
// so that every text column sorts and compares the Turkish way.
QString characterSetClause();

// Creates a new, empty database file (character set WIN1254 collated PXW_TURK, dialect 3)
// through the Firebird client's own CREATE DATABASE. The path may be "host:/path" for a
// server. Throws DbError.
void createDatabaseFile(const QString& path, const QString& user, const QString& password);

// Points Firebird's embedded engine at a lock folder of the program's own (unless the
// environment already names one), so that an ordinary user can open files embedded.
void prepareEmbeddedEngine();

// The schema of every area, in area order: (area, SQL text).
const std::vector<std::pair<QString, QString>>& schemaSources();

// One row-number sequence: the table and its key column.
struct RowNumberKey {
    QString table;
    QString column;
};

// A column that holds another table's key: declared beside the table with
// "-- REFERENCE TABLE COLUMN TARGETTABLE.TARGETCOLUMN", and "TEXT" after it when the column
// keeps the key as text. What moves a key (the card-key repair) moves every column declared
// for it.
struct ColumnReference {
    QString table;
    QString column;
    QString targetTable;
    QString targetColumn;
    bool text = false;
};

// The parsed schema: the statements, the row-number keys it declares with
// "-- ROWNUMBER TABLE COLUMN" and the references it declares with "-- REFERENCE".
struct Schema {
    QStringList statements;
    std::vector<RowNumberKey> rowNumbers;
    std::vector<ColumnReference> references;
    // The declared columns that hold targetTable.targetColumn.
    std::vector<ColumnReference> referencesTo(const QString& targetTable, const QString& targetColumn) const;
};
Schema parseSchema(const QString& sql);

// The sequence that hands out the row numbers of table.column.
QString rowNumberSequenceName(const QString& table, const QString& column);

// Moves each row-number sequence of keys up to the largest number its column holds (one
// lookup on the key's descending index each); a sequence already past it stays.
void catchUpRowNumbers(QSqlDatabase db, const std::vector<RowNumberKey>& keys);

// Brings an open database up to the schema: creates what is missing (tables, columns,
// indexes, sequences), widens text columns that are narrower than the schema, and brings
// every text column to the PXW_TURK collation (rows, lengths and indexes kept); it never drops
// anything, and on a database that is up to date it changes nothing. Each statement commits on its
// own, so db must not be inside a transaction. Afterwards every row-number sequence stands at
// least at the largest number its column holds.
void upgradeSchema(QSqlDatabase db, const Schema& schema);
// The schema of every area, parsed once.
const Schema& programSchema();

// Opens a Firebird database under connection name; creates the file first when it is a local
// path that does not exist and create is set. Throws DbError when it cannot open.
QSqlDatabase openConnection(const QString& connectionName, const QString& path, const QString& user,
                            const QString& password, bool create);

} // namespace database
