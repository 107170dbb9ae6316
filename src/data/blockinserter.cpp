/*
 * Collects rows and writes them to one table in blocks, each a single EXECUTE BLOCK statement.
 * add() runs a block as soon as enough rows are waiting and flush() writes the shorter rest, so
 * flush() must follow the last add(). With 100 rows per block, 250 rows give two full blocks from
 * add() and one of 50 from flush().
 */
#include "blockinserter.h"

#include "tdm.h"

#include <QStringList>

#include <algorithm>

BlockInserter::BlockInserter(QString table, QList<ColumnType> columns, int rowsPerBlock)
    : table_(std::move(table)), columns_(std::move(columns)), rowsPerBlock_(std::clamp(rowsPerBlock, 1, kMaxRowsPerBlock))
{
}

// Keeps one prepared statement per row count, so full blocks reuse the same one and only a new
// remainder size needs another.
QSqlQuery& BlockInserter::statement(int rows)
{
    auto it = statements_.find(rows);
    if (it != statements_.end()) return *it;
    // Table, column names and types are the program's own; only the values are parameters.
    QStringList params, inserts;
    QStringList names;
    for (const ColumnType& c : columns_) names << c.name;
    for (int r = 0; r < rows; ++r) {
        QStringList values;
        for (int c = 0; c < columns_.size(); ++c) {
            const QString p = QStringLiteral("P%1_%2").arg(r).arg(c);
            params << QStringLiteral("%1 %2 = ?").arg(p, columns_[c].type);
            values << QLatin1Char(':') + p;
        }
        inserts << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(table_, names.join(QStringLiteral(", ")),
                                                                          values.join(QStringLiteral(", ")));
    }
    const QString sql = QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN\n%2\nEND")
                            .arg(params.join(QStringLiteral(", ")), inserts.join(QLatin1Char('\n')));
    return *statements_.insert(rows, dm->prepare(sql));
}

void BlockInserter::write(int rows)
{
    QSqlQuery& q = statement(rows);
    // Values are bound by position, row by row, in the order statement() declares the parameters:
    // P0_0, P0_1, P1_0, P1_1 for two rows of two columns.
    int i = 0;
    for (int r = 0; r < rows; ++r)
        for (const QVariant& v : buffer_[size_t(r)]) q.bindValue(i++, v);
    Tdm::execPrepared(q);
    ++statementsRun_;
    // Rows leave the buffer after the statement has run; if execPrepared throws, they are still
    // there.
    buffer_.erase(buffer_.begin(), buffer_.begin() + rows);
}

void BlockInserter::add(const QVariantList& row)
{
    buffer_.push_back(row);
    if (int(buffer_.size()) >= rowsPerBlock_) write(rowsPerBlock_);
}

void BlockInserter::flush()
{
    while (!buffer_.empty()) write(std::min(int(buffer_.size()), rowsPerBlock_));
}

void BlockInserter::reset()
{
    buffer_.clear();
    statements_.clear();
}
