#pragma once
// The movement list of the manual movement screen: the rows of ISLEM, newest first, optionally
// those of one date and/or one enrol number, read a page at a time by key (descending SIRAKOD),
// as the main window's live list does. Every page is read to its end at once, so a commit
// never cuts the list short.
#include <QAbstractTableModel>
#include <QDate>
#include <QStringList>
#include <QVariant>

#include <vector>

class MovementPages : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 100;

    // The columns shown, in order, and their headings.
    static const QStringList& columns();
    static const QStringList& headings();

    explicit MovementPages(QObject* parent = nullptr);

    // The condition of "Arama": a date, an enrol number, both or neither (an invalid date and
    // a null number mean "any").
    void setFilter(const QDate& date, const QVariant& enrolNo);
    // Reads the newest page of the filtered rows.
    void reopen();
    // Reads the oldest page instead ("Son"); scrolling down then fetches nothing more.
    void showOldest();
    // True after showOldest, until the next reopen.
    bool showsOldest() const { return oldest_; }
    // Reads one shown row again (after it was saved).
    void refreshKey(qint64 key);
    // Takes a row out of the list (after it was deleted).
    void removeKey(qint64 key);

    qint64 keyAt(int row) const;
    int rowOfKey(qint64 key) const;
    QVariant value(int row, const QString& column) const;
    // Queries run so far (the benchmark shows that a page costs one).
    int queriesRun() const { return queries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Row {
        qint64 key = 0;
        QVariantList values;   // columns() order
    };
    std::vector<Row> read(const QString& keyCondition, const QVariantList& keyParams, int limit, bool oldestFirst);
    std::vector<Row> rows_;
    QDate date_;
    QVariant enrol_;
    bool atEnd_ = true;
    bool oldest_ = false;
    int queries_ = 0;
};
