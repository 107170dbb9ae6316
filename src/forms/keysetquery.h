#pragma once
// A read-only grid over a query that pages by key: the rows are read in pages of a fixed size,
// each page read to its end at once and continued after the key of the last row shown, so a
// commit (which closes open cursors) never cuts the list short, and a page costs the same
// however far down the list it is. The key is the order's columns with a unique column last
// (SIRAKOD), all ascending.
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <utility>
#include <vector>

namespace keyset {

struct KeyedQuery {
    QString table;
    QStringList columns;    // the columns read (the order's columns are read too)
    QString where;          // conditions with ? placeholders, built by the program; may be empty
    QVariantList params;
    QStringList order;      // ascending; the last one unique and never empty
};

// The statement of the page that follows the row whose order columns hold `after` (empty: the
// first page). Ascending order puts empty values first, and the key condition follows that.
std::pair<QString, QVariantList> pageStatement(const KeyedQuery& q, const QVariantList& after, int limit);

// A grid model over a KeyedQuery.
class KeyedQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The grid shows the first captions.size() columns of the query.
    explicit KeyedQueryModel(QStringList captions, int pageSize = 100, QObject* parent = nullptr);

    // Reads the first page of a new query.
    void setQuery(const KeyedQuery& q);
    // Shows the given rows instead (values in the query's column order); no more pages.
    void setRows(std::vector<QVariantList> rows);
    void clear();

    QVariant value(int row, const QString& column) const;
    int pageSize() const { return pageSize_; }
    int pagesRead() const { return pages_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    std::vector<QVariantList> read(const QVariantList& after);
    QStringList readColumns() const;   // columns, then the order columns not among them
    QStringList captions_;
    int pageSize_;
    KeyedQuery query_;
    std::vector<QVariantList> rows_;
    bool atEnd_ = true;
    int pages_ = 0;
};

} // namespace keyset
