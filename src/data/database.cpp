#include "database.h"
#include "programend.h"

#include "config.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <map>

#include <ibase.h>

// Generated from the areas' schema.sql files.
extern const std::vector<std::pair<const char*, const char*>>& kiruSchemaTexts();

namespace database {

namespace {

const QString kCharacterSet = QStringLiteral("WIN1254");
const QString kCollation = QStringLiteral("PXW_TURK");

QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buf[512];
    const ISC_STATUS* p = status;
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromLocal8Bit(buf);
    }
    return text;
}

QString quoted(const QString& s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

bool isLocalPath(const QString& path)
{
    // "host:/path" names a server; a plain absolute path is a local file.
    return path.startsWith(QLatin1Char('/'));
}

QSet<QString> names(QSqlDatabase db, const QString& sql)
{
    QSet<QString> out;
    QSqlQuery q(db);
    if (!q.exec(sql)) throw DbError(q.lastError().text().toStdString());
    while (q.next()) out.insert(q.value(0).toString().trimmed());
    return out;
}

void run(QSqlDatabase db, const QString& sql)
{
    // Each statement in a transaction of its own that ends with a full commit: a server keeps
    // the new table's columns out of sight of the next statement (an index on it) when the
    // driver only retains its implicit transaction.
    const bool own = db.transaction();
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        const QString error = q.lastError().text();
        q.finish();
        if (own) db.rollback();
        throw DbError((QStringLiteral("Veritabanı güncellenemedi: ") + error + QStringLiteral("\n") + sql).toStdString());
    }
    q.finish();
    if (own && !db.commit())
        throw DbError((QStringLiteral("Veritabanı güncellenemedi: ") + db.lastError().text() + QStringLiteral("\n") + sql).toStdString());
}

// Splits the body of a CREATE TABLE at its top-level commas.
QStringList splitDefinitions(const QString& body)
{
    QStringList out;
    int depth = 0;
    QString cur;
    bool inQuote = false;
    for (QChar c : body) {
        if (c == QLatin1Char('\'')) inQuote = !inQuote;
        if (!inQuote) {
            if (c == QLatin1Char('(')) ++depth;
            if (c == QLatin1Char(')')) --depth;
            if (c == QLatin1Char(',') && depth == 0) {
                out << cur.trimmed();
                cur.clear();
                continue;
            }
        }
        cur += c;
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

QString shortName(const QString& prefix, const QString& table, const QString& column)
{
    QString name = prefix + table + QLatin1Char('_') + column;
    if (name.size() <= 31) return name;
    // Firebird 3 names are at most 31 characters; keep a readable head and a hash tail.
    const QByteArray h = QCryptographicHash::hash((table + QLatin1Char('.') + column).toUtf8(), QCryptographicHash::Md5).toHex();
    return name.left(22) + QLatin1Char('_') + QString::fromLatin1(h.left(8)).toUpper();
}

// A text column of an older database that is narrower than the schema says is widened, so
// that every value the program copies into it fits (hashes and encrypted secrets among them).
// Widening a VARCHAR keeps every stored value as it is. sqlName is the column as a statement
// names it (quoted when it is a reserved word), definition the rest of its declaration.
void widenText(QSqlDatabase db, const QString& table, const QString& column, const QString& sqlName, const QString& definition)
{
    static const QRegularExpression varchar(QStringLiteral("^\\s*VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = varchar.match(definition);
    if (!m.hasMatch()) return;
    const int wanted = m.captured(1).toInt();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) "
                               "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                               "WHERE R.RDB$RELATION_NAME = '%1' AND R.RDB$FIELD_NAME = '%2'")
                    .arg(table, column)))
        throw DbError(q.lastError().text().toStdString());
    if (!q.next()) return;
    const int type = q.value(0).toInt();
    const int length = q.value(1).toInt();
    q.finish();
    // 37 is VARCHAR, 14 is CHAR.
    if ((type != 37 && type != 14) || length >= wanted) return;
    run(db, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3)").arg(table, sqlName).arg(wanted));
}

// Text columns collate PXW_TURK, so that names sort and compare in the Turkish order (Ç after
// C, Ğ after G, I before İ, Ö after O, Ş after S, Ü after U). PXW_TURK tells apart every two
// texts that differ in any letter: case and accents count for "=", for unique indexes and for
// GROUP BY as they did before (only trailing blanks are ignored, as in every collation), so no
// stored row starts to collide with another. A database made before it had binary columns;
// those are brought to it here. Firebird 3 does not take "ALTER COLUMN ... TYPE ... COLLATE",
// but it takes a domain that carries the collation: the column keeps its rows, its length, its
// NOT NULL and default, and its indexes are rebuilt in the new order. All columns of one table
// change in one statement, so the table gets one new record format, not one per column.
// A column inside a primary-key, unique or foreign-key constraint cannot change that way (the
// program's own tables have none; a database from elsewhere may): it stays as it is.
void useTurkishCollation(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT C.RDB$CHARACTER_SET_ID, C.RDB$COLLATION_ID, TRIM(S.RDB$DEFAULT_COLLATE_NAME) "
                               "FROM RDB$COLLATIONS C JOIN RDB$CHARACTER_SETS S ON S.RDB$CHARACTER_SET_ID = C.RDB$CHARACTER_SET_ID "
                               "WHERE C.RDB$COLLATION_NAME = '%1' AND S.RDB$CHARACTER_SET_NAME = '%2'")
                    .arg(kCollation, kCharacterSet)))
        throw DbError(q.lastError().text().toStdString());
    if (!q.next()) return;
    const int charset = q.value(0).toInt();
    const int collation = q.value(1).toInt();
    const bool isDefault = q.value(2).toString() == kCollation;
    q.finish();
    // Texts the statements make themselves (a CAST without a collation) and columns added later
    // take the character set's default.
    if (!isDefault)
        run(db, QStringLiteral("ALTER CHARACTER SET %1 SET DEFAULT COLLATION %2").arg(kCharacterSet, kCollation));

    if (!q.exec(QStringLiteral(
            "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH "
            "FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND R.RDB$EXTERNAL_FILE IS NULL "
            "AND F.RDB$COMPUTED_BLR IS NULL AND F.RDB$FIELD_TYPE IN (14, 37) AND F.RDB$CHARACTER_SET_ID = %1 "
            "AND COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0) <> %2 "
            "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS RC "
            "  JOIN RDB$INDEX_SEGMENTS SG ON SG.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
            "  WHERE RC.RDB$RELATION_NAME = RF.RDB$RELATION_NAME AND SG.RDB$FIELD_NAME = RF.RDB$FIELD_NAME "
            "  AND RC.RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY')) "
            "ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION")
                    .arg(charset)
                    .arg(collation)))
        throw DbError(q.lastError().text().toStdString());
    std::map<QString, QString> domains;                      // domain -> its type
    std::vector<std::pair<QString, QStringList>> tables;     // table -> its ALTER COLUMN clauses
    while (q.next()) {
        const QString table = q.value(0).toString();
        const QString kind = q.value(2).toInt() == 14 ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR");
        const int length = q.value(3).toInt();
        const QString domain = QStringLiteral("TR_%1_%2").arg(kind).arg(length);
        domains.emplace(domain, QStringLiteral("%1(%2)").arg(kind).arg(length));
        if (tables.empty() || tables.back().first != table) tables.emplace_back(table, QStringList());
        // The column's name as the catalogue holds it, quoted (a reserved word, "AS", is one).
        QString column = q.value(1).toString();
        column.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        tables.back().second << QStringLiteral("ALTER COLUMN \"%1\" TYPE %2").arg(column, domain);
    }
    q.finish();
    if (tables.empty()) return;

    const QSet<QString> existing =
        names(db, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$FIELDS WHERE RDB$FIELD_NAME STARTING WITH 'TR_'"));
    for (const auto& [domain, type] : domains)
        if (!existing.contains(domain))
            run(db, QStringLiteral("CREATE DOMAIN %1 AS %2 CHARACTER SET %3 COLLATE %4").arg(domain, type, kCharacterSet, kCollation));
    for (const auto& [table, clauses] : tables)
        run(db, QStringLiteral("ALTER TABLE %1 %2").arg(table, clauses.join(QStringLiteral(", "))));
}

} // namespace

void prepareEmbeddedEngine()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK")) return;
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) base = QDir::tempPath() + QStringLiteral("/kiru-") + qEnvironmentVariable("USER");
    const QString lock = base + QStringLiteral("/kiru-firebird");
    QDir().mkpath(lock);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
}

QString characterSetClause()
{
    return kCharacterSet + QStringLiteral(" COLLATION ") + kCollation;
}

void createDatabaseFile(const QString& path, const QString& user, const QString& password)
{
    prepareEmbeddedEngine();
    if (isLocalPath(path)) QDir().mkpath(QFileInfo(path).absolutePath());
    QString sql = QStringLiteral("CREATE DATABASE %1 USER %2").arg(quoted(path), quoted(user));
    if (!password.isEmpty()) sql += QStringLiteral(" PASSWORD ") + quoted(password);
    sql += QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET ") + characterSetClause();
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, text.constData(), 3, nullptr))
        throw DbError(QStringLiteral("Veritabanı oluşturulamadı: %1 (%2)").arg(path, statusText(status).simplified()).toStdString());
    isc_detach_database(status, &db);
    // A page cache of 128 MB, kept in the file's header, holds the movement indexes of a busy
    // installation, so that a download does not wait on index pages.
    const QByteArray file = path.toUtf8();
    const QByteArray u = user.toUtf8();
    const QByteArray pw = password.toUtf8();
    QByteArray dpb;
    dpb += char(isc_dpb_version1);
    const quint32 buffers = 16384;
    dpb += char(isc_dpb_set_page_buffers);
    dpb += char(4);
    for (int i = 0; i < 4; ++i) dpb += char((buffers >> (8 * i)) & 0xFF);
    dpb += char(isc_dpb_user_name);
    dpb += char(u.size());
    dpb += u;
    if (!pw.isEmpty()) {
        dpb += char(isc_dpb_password);
        dpb += char(pw.size());
        dpb += pw;
    }
    isc_db_handle tuned = 0;
    if (!isc_attach_database(status, short(file.size()), file.constData(), &tuned, short(dpb.size()), dpb.constData()))
        isc_detach_database(status, &tuned);
}

const std::vector<std::pair<QString, QString>>& schemaSources()
{
    static const std::vector<std::pair<QString, QString>> sources = [] {
        std::vector<std::pair<QString, QString>> out;
        for (const auto& [area, text] : kiruSchemaTexts()) out.emplace_back(QString::fromUtf8(area), QString::fromUtf8(text));
        return out;
    }();
    return sources;
}

Schema parseSchema(const QString& sql)
{
    Schema schema;
    QString cur;
    static const QRegularExpression rowNumber(QStringLiteral("^--\\s*ROWNUMBER\\s+(\\w+)\\s+(\\w+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reference(
        QStringLiteral("^--\\s*REFERENCE\\s+(\\w+)\\s+(\\w+)\\s+(\\w+)\\.(\\w+)(\\s+TEXT)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& rawLine : sql.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1String("--"))) {
            auto m = rowNumber.match(line);
            if (m.hasMatch()) schema.rowNumbers.push_back({m.captured(1).toUpper(), m.captured(2).toUpper()});
            auto r = reference.match(line);
            if (r.hasMatch())
                schema.references.push_back({r.captured(1).toUpper(), r.captured(2).toUpper(), r.captured(3).toUpper(),
                                             r.captured(4).toUpper(), !r.captured(5).isEmpty()});
            continue;
        }
        if (line.isEmpty()) continue;
        cur += line + QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            cur.chop(2);
            schema.statements << cur.trimmed();
            cur.clear();
        }
    }
    if (!cur.trimmed().isEmpty()) schema.statements << cur.trimmed();
    return schema;
}

std::vector<ColumnReference> Schema::referencesTo(const QString& targetTable, const QString& targetColumn) const
{
    std::vector<ColumnReference> out;
    for (const ColumnReference& r : references)
        if (r.targetTable == targetTable.toUpper() && r.targetColumn == targetColumn.toUpper()) out.push_back(r);
    return out;
}

QString rowNumberSequenceName(const QString& table, const QString& column)
{
    return shortName(QStringLiteral("G_"), table, column);
}

void upgradeSchema(QSqlDatabase db, const Schema& schema)
{
    QSet<QString> tables = names(db, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    QSet<QString> indexes = names(db, QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES"));
    QSet<QString> sequences = names(db, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS"));

    static const QRegularExpression createTable(QStringLiteral("^CREATE\\s+TABLE\\s+(\\w+)\\s*\\((.*)\\)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression createIndex(
        QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createSequence(QStringLiteral("^CREATE\\s+(?:SEQUENCE|GENERATOR)\\s+(\\w+)"),
                                                   QRegularExpression::CaseInsensitiveOption);

    for (const QString& st : schema.statements) {
        if (auto m = createTable.match(st); m.hasMatch()) {
            const QString table = m.captured(1).toUpper();
            if (!tables.contains(table)) {
                run(db, st);
                tables.insert(table);
                continue;
            }
            const QSet<QString> columns = names(
                db, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1'").arg(table));
            for (const QString& def : splitDefinitions(m.captured(2))) {
                // A column named by a reserved word is declared quoted ("AS"); the catalogue
                // holds its bare name, so it is compared without the quotes.
                const QString declared = def.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
                const bool quotedName = declared.size() > 2 && declared.startsWith(QLatin1Char('"')) &&
                                        declared.endsWith(QLatin1Char('"'));
                const QString first = quotedName ? declared.mid(1, declared.size() - 2) : declared.toUpper();
                static const QSet<QString> notColumns{QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                                      QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"),
                                                      QStringLiteral("CHECK")};
                if (first.isEmpty() || notColumns.contains(first)) continue;
                if (columns.contains(first)) {
                    widenText(db, table, first, quotedName ? declared : first, def.mid(declared.size()));
                    continue;
                }
                // A column added to a table with rows cannot be NOT NULL without a default.
                QString added = def;
                added.remove(QRegularExpression(QStringLiteral("\\s+NOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption));
                run(db, QStringLiteral("ALTER TABLE %1 ADD %2").arg(table, added));
            }
            continue;
        }
        if (auto m = createIndex.match(st); m.hasMatch()) {
            const QString name = m.captured(1).toUpper();
            if (!indexes.contains(name)) {
                run(db, st);
                indexes.insert(name);
            }
            continue;
        }
        if (auto m = createSequence.match(st); m.hasMatch()) {
            const QString name = m.captured(1).toUpper();
            if (!sequences.contains(name)) {
                run(db, st);
                sequences.insert(name);
            }
            continue;
        }
        throw DbError(("schema statement not understood: " + st).toStdString());
    }

    useTurkishCollation(db);

    for (const RowNumberKey& key : schema.rowNumbers) {
        const QString seq = rowNumberSequenceName(key.table, key.column);
        if (!sequences.contains(seq)) {
            run(db, QStringLiteral("CREATE SEQUENCE ") + seq);
            sequences.insert(seq);
        }
        // A descending index lets MAX() read the largest number without a scan.
        const QString idx = shortName(QStringLiteral("RD_"), key.table, key.column);
        if (!indexes.contains(idx)) {
            run(db, QStringLiteral("CREATE DESCENDING INDEX %1 ON %2 (%3)").arg(idx, key.table, key.column));
            indexes.insert(idx);
        }
    }
    catchUpRowNumbers(db, schema.rowNumbers);
}

void catchUpRowNumbers(QSqlDatabase db, const std::vector<RowNumberKey>& keys)
{
    for (const RowNumberKey& key : keys) {
        const QString seq = rowNumberSequenceName(key.table, key.column);
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT CAST(COALESCE(MAX(%1), 0) AS BIGINT), GEN_ID(%2, 0) FROM %3")
                        .arg(key.column, seq, key.table)))
            throw DbError(q.lastError().text().toStdString());
        if (q.next()) {
            const qint64 largest = q.value(0).toLongLong();
            const qint64 current = q.value(1).toLongLong();
            if (largest > current) {
                // The increment happens when the row is fetched, not when the statement runs.
                QSqlQuery bump(db);
                if (!bump.exec(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(seq).arg(largest - current)) ||
                    !bump.next())
                    throw DbError(bump.lastError().text().toStdString());
            }
        }
    }
}

const Schema& programSchema()
{
    static const Schema schema = [] {
        Schema all;
        for (const auto& [area, text] : schemaSources()) {
            Schema s = parseSchema(text);
            all.statements += s.statements;
            all.rowNumbers.insert(all.rowNumbers.end(), s.rowNumbers.begin(), s.rowNumbers.end());
            all.references.insert(all.references.end(), s.references.begin(), s.references.end());
        }
        return all;
    }();
    return schema;
}

QSqlDatabase openConnection(const QString& connectionName, const QString& path, const QString& user,
                            const QString& password, bool create)
{
    prepareEmbeddedEngine();
    if (create && isLocalPath(path) && !QFileInfo::exists(path)) createDatabaseFile(path, user, password);
    QSqlDatabase db = QSqlDatabase::contains(connectionName) ? QSqlDatabase::database(connectionName, false)
                                                              : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    db.setDatabaseName(path);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open()) {
        const QString why = db.lastError().text();
        // An embedded database is locked by the installation that has it open.
        if (why.contains(QLatin1String("already opened with engine instance"), Qt::CaseInsensitive))
            throw DbError(QStringLiteral("Program bu veritabanında zaten açık:\n%1\nAynı veritabanında ikinci bir kopyası "
                                         "çalışamaz; açık olan programı kullanınız.")
                              .arg(path)
                              .toStdString());
        throw DbError(QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, why.simplified()).toStdString());
    }
    keepTerminationSignals();
    return db;
}

} // namespace database
