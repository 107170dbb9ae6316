/*
 * Reads a long sorted table into a grid page by page. setQuery reads the first page; each
 * fetchMore takes the order columns of the last row held, lets pageStatement turn them into a
 * condition and appends the rows that come back. Rows are stored by position, so pageStatement and
 * readColumns must build the same column order. A page shorter than pageSize_ marks the end.
 */
#include "keysetquery.h"

#include "data/tdm.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QTime>

namespace keyset {

std::pair<QString, QVariantList> pageStatement(const KeyedQuery& q, const QVariantList& after, int limit)
{
    QStringList read = q.columns;
    for (const QString& c : q.order)
        if (!read.contains(c)) read << c;
    QStringList conditions;
    QVariantList params;
    if (!q.where.isEmpty()) {
        // The parentheses keep an OR inside the caller's condition from reaching past the AND that
        // joins the key condition.
        conditions << QLatin1Char('(') + q.where + QLatin1Char(')');
        params = q.params;
    }
    if (!after.isEmpty()) {
        // (c1 > v1) OR (c1 = v1 AND c2 > v2) OR …, where an empty value sorts first: "= empty"
        // is IS NULL and "> empty" is IS NOT NULL.
        QStringList alternatives;
        // Kept apart because the >= bound stands before the alternatives in the statement, and
        // values for ? marks must follow the order of the text.
        QVariantList keyParams;
        // With order A, SIRAKOD and after 5, 12 this gives (A > 5) OR (A = 5 AND SIRAKOD > 12);
        // together with the bound the values are 5, 5, 5, 12. With an empty A it gives (A IS NOT
        // NULL) OR (A IS NULL AND SIRAKOD > 12), and the one value is 12.
        for (int i = 0; i < q.order.size() && i < after.size(); ++i) {
            QStringList parts;
            for (int j = 0; j < i; ++j) {
                if (after[j].isNull()) {
                    parts << q.order[j] + QStringLiteral(" IS NULL");
                } else {
                    parts << q.order[j] + QStringLiteral(" = ?");
                    keyParams << after[j];
                }
            }
            if (after[i].isNull()) {
                parts << q.order[i] + QStringLiteral(" IS NOT NULL");
            } else {
                parts << q.order[i] + QStringLiteral(" > ?");
                keyParams << after[i];
            }
            alternatives << QLatin1Char('(') + parts.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        }
        // The first column's bound alone lets an index on it start at the last row.
        if (!after[0].isNull()) {
            conditions << q.order[0] + QStringLiteral(" >= ?");
            params << after[0];
        }
        conditions << QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        params << keyParams;
    }
    QString sql = QStringLiteral("SELECT FIRST %1 %2 FROM %3").arg(limit).arg(read.join(QStringLiteral(", ")), q.table);
    // The conditions are appended rather than passed through arg(), so a percent sign in them is
    // not taken for a marker.
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + q.order.join(QStringLiteral(", "));
    return {sql, params};
}

// A page size of 0 would read nothing and still not count as a short page, so anything below 1
// becomes 1.
KeyedQueryModel::KeyedQueryModel(QStringList captions, int pageSize, QObject* parent)
    : QAbstractTableModel(parent), captions_(std::move(captions)), pageSize_(pageSize < 1 ? 1 : pageSize)
{
}

QStringList KeyedQueryModel::readColumns() const
{
    QStringList read = query_.columns;
    for (const QString& c : query_.order)
        if (!read.contains(c)) read << c;
    return read;
}

std::vector<QVariantList> KeyedQueryModel::read(const QVariantList& after)
{
    const auto [sql, params] = pageStatement(query_, after, pageSize_);
    QSqlQuery q = dm->exec(sql, params);
    // Counted after exec, so a statement that throws is not counted.
    ++pages_;
    std::vector<QVariantList> out;
    const int n = int(readColumns().size());
    while (q.next()) {
        QVariantList r;
        r.reserve(n);
        for (int i = 0; i < n; ++i) r << q.value(i);
        out.push_back(std::move(r));
    }
    return out;
}

void KeyedQueryModel::setQuery(const KeyedQuery& q)
{
    query_ = q;
    pages_ = 0;
    // Read before the reset begins, so a read that throws leaves no reset half done.
    std::vector<QVariantList> page = read({});
    beginResetModel();
    // With a page size of 100, a full page of 100 keeps the list open; if nothing follows, one
    // more read returns no rows and closes it.
    atEnd_ = int(page.size()) < pageSize_;
    rows_ = std::move(page);
    endResetModel();
}

void KeyedQueryModel::setRows(std::vector<QVariantList> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    // Keeps fetchMore from continuing the query of an earlier setQuery below these rows.
    atEnd_ = true;
    endResetModel();
}

void KeyedQueryModel::clear() { setRows({}); }

QVariant KeyedQueryModel::value(int row, const QString& column) const
{
    // The name must match the query's spelling exactly, case included; an unknown one gives an
    // empty value.
    const int c = int(readColumns().indexOf(column));
    if (row < 0 || row >= int(rows_.size()) || c < 0) return {};
    return rows_[size_t(row)].value(c);
}

int KeyedQueryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int KeyedQueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant KeyedQueryModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(rows_.size())) return {};
    // QVariantList::value returns an empty value past the end, so a row shorter than the captions
    // shows blank cells.
    const QVariant v = rows_[size_t(index.row())].value(index.column());
    if (v.isNull()) return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    default: return v.toString();
    }
}

QVariant KeyedQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions_.size())
        return captions_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags KeyedQueryModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}

// An empty list has no last row to continue after, so it asks for nothing.
bool KeyedQueryModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !atEnd_ && !rows_.empty(); }

void KeyedQueryModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent)) return;
    // The key of the last row shown: its order columns.
    const QStringList read = readColumns();
    QVariantList after;
    for (const QString& c : query_.order) after << rows_.back().value(int(read.indexOf(c)));
    std::vector<QVariantList> page;
    try {
        page = this->read(after);
    } catch (const std::exception&) {
        // The view asks for more while it paints; a failed read ends the list there.
        atEnd_ = true;
        return;
    }
    // Set before the rows are announced, since a view may ask canFetchMore while it handles the
    // insertion.
    atEnd_ = int(page.size()) < pageSize_;
    // beginInsertRows needs a last row not below the first, which an empty page cannot give.
    if (page.empty()) return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(page.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    endInsertRows();
}

} // namespace keyset
