#pragma once
#include "forms/listicons.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>
#include <QVariant>

#include <vector>

// The live movement list: the movements of ISLEM, newest first, read in pages by key
// (descending SIRAKOD). Opening reads one page; scrolling fetches the next page below the
// oldest row shown; a refresh reads only the rows whose key is above the newest row shown.
// Every page is read to its end at once, so no open cursor is cut short by a commit. The list
// keeps as many rows as it was opened and scrolled to: new rows push the oldest out at the
// bottom (scrolling reads them again), so a list that polling feeds for months does not grow.
class MovementListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 100;

    // The list columns in their order, and the captions.
    static const QStringList& columns();
    static const QStringList& captions();

    explicit MovementListModel(QObject* parent = nullptr);

    // Reads the newest page again (a reopen without a filter).
    void reopen();
    // Adds the movements written since the newest row shown; returns how many. When more
    // than a page has arrived the list is reopened instead.
    int refreshNew();
    // Reads every shown row again (edits and deletes by others), then the new rows.
    void refreshShown();
    // Takes a row out of the list (after it was deleted from the table).
    void removeKey(qint64 key);
    void clear();

    qint64 keyAt(int row) const;
    int rowOfKey(qint64 key) const;
    // A column of a shown row; also "SAAT" and "PERSIRA", which the list does not show.
    QVariant value(int row, const QString& column) const;
    qint64 newestKey() const { return rows_.empty() ? -1 : rows_.front().key; }
    qint64 oldestKey() const { return rows_.empty() ? -1 : rows_.back().key; }
    // Number of queries run (the benchmark and the tests check that a refresh reads little).
    int queriesRun() const { return queries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Row {
        qint64 key = 0;
        QVariantList values;   // selectColumns() order
    };
    static const QStringList& selectColumns();
    std::vector<Row> read(const QString& where, const QVariantList& params, int limit);
    // Drops the rows below the ones the list keeps.
    void trimToKept();
    std::vector<Row> rows_;
    // Rows the list keeps: a page when opened, and a page more for each page scrolled to.
    int kept_ = PageSize;
    bool atEnd_ = true;
    int queries_ = 0;
    QIcon entryIcon_, exitIcon_, lateIcon_;
};
