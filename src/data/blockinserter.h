#pragma once
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <vector>

// Writes rows into one table several at a time: each statement is one EXECUTE BLOCK holding
// rowsPerBlock inserts, so a run of thousands of rows costs a few hundred statements. The
// engine allows at most 255 table references in one statement, so a block holds at most 255
// inserts. Call reset() before a commit (a prepared statement keeps the transaction it was
// prepared in).
class BlockInserter {
public:
    static constexpr int kMaxRowsPerBlock = 255;
    struct ColumnType {
        QString name;
        QString type;   // the parameter's SQL type: "INTEGER", "VARCHAR(100)", "DATE", ...
    };
    // rowsPerBlock is taken between 1 and kMaxRowsPerBlock.
    BlockInserter(QString table, QList<ColumnType> columns, int rowsPerBlock);
    // Buffers a row (one value per column); writes every full block at once.
    void add(const QVariantList& row);
    // Writes what is still buffered.
    void flush();
    // Drops the buffered rows and the prepared statements.
    void reset();
    int columnCount() const { return int(columns_.size()); }
    int rowsPerBlock() const { return rowsPerBlock_; }
    // Statements run so far (one per block).
    int statementsRun() const { return statementsRun_; }

private:
    QSqlQuery& statement(int rows);
    void write(int rows);
    QString table_;
    QList<ColumnType> columns_;
    int rowsPerBlock_;
    std::vector<QVariantList> buffer_;
    QHash<int, QSqlQuery> statements_;
    int statementsRun_ = 0;
};
