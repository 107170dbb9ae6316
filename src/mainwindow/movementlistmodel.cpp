/*
 * Feeds a table view with movements held in descending key order, the invariant that paging,
 * refreshing and the key search rest on. Queries go through read(), and the caller supplies the
 * key condition: no bound for a reopen, above the newest key for new rows, from the oldest key for
 * a full refresh, below it for scrolling. Each caller reads first and changes the rows afterwards,
 * between the model's begin and end signals, so a failed query leaves the shown rows as they were.
 * kept_ and atEnd_ decide how many rows stay and whether the view may ask for more.
 */
#include "mainwindow/movementlistmodel.h"

#include "data/tdm.h"
#include "mainwindow/mainrules.h"

#include <QDate>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>


const QStringList& MovementListModel::columns()
{
    // SIRAKOD must stay first, because read() takes the row key from value 0.
    static const QStringList c = {
        QStringLiteral("SIRAKOD"), QStringLiteral("TARIH"), QStringLiteral("ISLEMTIPI"), QStringLiteral("PERADSOYAD"),
        QStringLiteral("KURUMAD"), QStringLiteral("DEPARTMAN"), QStringLiteral("BOLUMU"), QStringLiteral("GRUBU"),
        QStringLiteral("PERSICIL"), QStringLiteral("CIHAZ"), QStringLiteral("GIRISTARIHI"), QStringLiteral("GIRISSAATI"),
        QStringLiteral("CIKISTARIHI"), QStringLiteral("CIKISSAATI"), QStringLiteral("DURUM")};
    return c;
}

const QStringList& MovementListModel::captions()
{
    static const QStringList c = {
        QStringLiteral("Sıra"), QStringLiteral("İşlem Tarihi"), QStringLiteral("İşlem Tipi"), QStringLiteral("Ad Soyad"),
        QStringLiteral("Kurum Adı"), QStringLiteral("Departmanı"), QStringLiteral("Bölümü"), QStringLiteral("Grubu"),
        QStringLiteral("Vardiya"), QStringLiteral("Cihaz"), QStringLiteral("Giriş Tarihi"), QStringLiteral("Giriş Saati"),
        QStringLiteral("Çıkış Tarihi"), QStringLiteral("Çıkış Saati"), QStringLiteral("Durum")};
    return c;
}

const QStringList& MovementListModel::selectColumns()
{
    // The two hidden columns go at the end, so a view column number is also the index of its value
    // in a row: column 14 is DURUM, while SAAT is 15 and PERSIRA 16.
    static const QStringList c = columns() + QStringList{QStringLiteral("SAAT"), QStringLiteral("PERSIRA")};
    return c;
}

MovementListModel::MovementListModel(QObject* parent) : QAbstractTableModel(parent) {}

std::vector<MovementListModel::Row> MovementListModel::read(const QString& where, const QVariantList& params, int limit)
{
    // The descending index on SIRAKOD serves both the order and the key condition, so a page
    // costs the same however many movements the table holds.
    const QString sql = QStringLiteral("SELECT FIRST %1 %2 FROM ISLEM WHERE %3 ORDER BY SIRAKOD DESC")
                            .arg(limit)
                            .arg(selectColumns().join(QStringLiteral(", ")), where);
    QSqlQuery q = dm->exec(sql, params);
    ++queries_;
    std::vector<Row> out;
    const int n = int(selectColumns().size());
    while (q.next()) {
        Row r;
        r.key = q.value(0).toLongLong();
        r.values.reserve(n);
        for (int i = 0; i < n; ++i) r.values << q.value(i);
        out.push_back(std::move(r));
    }
    return out;
}

void MovementListModel::reopen()
{
    std::vector<Row> page = read(QStringLiteral("SIRAKOD IS NOT NULL"), {}, PageSize);
    beginResetModel();
    // A short page means the table has no older rows. With exactly 100 rows in all, atEnd_ stays
    // false and the next fetch comes back empty.
    atEnd_ = int(page.size()) < PageSize;
    rows_ = std::move(page);
    kept_ = PageSize;
    endResetModel();
}

void MovementListModel::clear()
{
    beginResetModel();
    rows_.clear();
    atEnd_ = true;
    kept_ = PageSize;
    endResetModel();
}

int MovementListModel::refreshNew()
{
    if (rows_.empty()) {
        reopen();
        return rowCount();
    }
    // Asking for 101 rows tells a full page from more than a page without counting: 100 new rows
    // are inserted, 101 cause a reopen.
    std::vector<Row> fresh = read(QStringLiteral("SIRAKOD > ?"), {newestKey()}, PageSize + 1);
    if (fresh.empty()) return 0;
    if (int(fresh.size()) > PageSize) {
        reopen();
        return PageSize;
    }
    const int n = int(fresh.size());
    beginInsertRows({}, 0, n - 1);
    rows_.insert(rows_.begin(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    endInsertRows();
    trimToKept();
    return n;
}

void MovementListModel::trimToKept()
{
    if (int(rows_.size()) <= kept_) return;
    // With kept_ at 100 and 3 rows added to 100, rows 100 to 102 go.
    beginRemoveRows({}, kept_, int(rows_.size()) - 1);
    rows_.erase(rows_.begin() + kept_, rows_.end());
    endRemoveRows();
    // The dropped rows are still in the table, so scrolling must be allowed to fetch them again.
    atEnd_ = false;
}

void MovementListModel::refreshShown()
{
    if (rows_.empty()) {
        reopen();
        return;
    }
    const qint64 oldest = oldestKey();
    const int shown = int(rows_.size());
    // With 250 rows shown the limit is 351; getting all 351 means that at least 101 are new, and
    // the list starts over with one page instead of growing.
    std::vector<Row> again = read(QStringLiteral("SIRAKOD >= ?"), {oldest}, shown + PageSize + 1);
    if (int(again.size()) > shown + PageSize) {
        reopen();
        return;
    }
    beginResetModel();
    rows_ = std::move(again);
    endResetModel();
    trimToKept();
}

void MovementListModel::removeKey(qint64 key)
{
    const int r = rowOfKey(key);
    if (r < 0) return;
    beginRemoveRows({}, r, r);
    // kept_ stays as it is, so the next new movement fills the gap without pushing out the oldest
    // row.
    rows_.erase(rows_.begin() + r);
    endRemoveRows();
}

qint64 MovementListModel::keyAt(int row) const
{
    return (row >= 0 && row < int(rows_.size())) ? rows_[size_t(row)].key : -1;
}

int MovementListModel::rowOfKey(qint64 key) const
{
    // Keys descend down the list: a binary search finds the row.
    int lo = 0, hi = int(rows_.size()) - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const qint64 k = rows_[size_t(mid)].key;
        if (k == key) return mid;
        // In keys 90, 70, 40 a search for 40 meets 70 first, which is larger, so it goes on below.
        if (k > key) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

QVariant MovementListModel::value(int row, const QString& column) const
{
    const int c = int(selectColumns().indexOf(column));
    if (row < 0 || row >= int(rows_.size()) || c < 0) return {};
    return rows_[size_t(row)].values.value(c);
}

int MovementListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int MovementListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns().size());
}

namespace {
QString displayText(const QVariant& v)
{
    if (v.isNull()) return {};
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    default: return v.toString();
    }
}

QIcon iconFor(mainrules::MovementIcon kind)
{
    switch (kind) {
    case mainrules::MovementIcon::Entry: return listicons::entry();
    case mainrules::MovementIcon::Exit: return listicons::exit();
    case mainrules::MovementIcon::Late: return listicons::late();
    case mainrules::MovementIcon::None: break;
    }
    return {};
}
} // namespace

QVariant MovementListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& r = rows_[size_t(index.row())];
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole: return displayText(r.values.value(c));
    // The colour follows the key and not the row number, so it stays with a movement that new rows
    // push down.
    case Qt::BackgroundRole: return mainrules::movementRowColour(r.key);
    case Qt::ForegroundRole: return mainrules::movementTextColour();
    case Qt::DecorationRole:
        if (columns()[c] == QLatin1String("ISLEMTIPI")) return iconFor(mainrules::typeIcon(r.values.value(c).toString()));
        if (columns()[c] == QLatin1String("DURUM")) return iconFor(mainrules::statusIcon(r.values.value(c).toString()));
        return {};
    default: return {};
    }
}

QVariant MovementListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(captions().size()))
        return captions()[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MovementListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}

bool MovementListModel::canFetchMore(const QModelIndex& parent) const
{
    // An empty list has no oldest key to read below; it is filled by reopen().
    return !parent.isValid() && !atEnd_ && !rows_.empty();
}

void MovementListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent)) return;
    std::vector<Row> page;
    try {
        // The strict comparison keeps the oldest shown row from coming a second time.
        page = read(QStringLiteral("SIRAKOD < ?"), {oldestKey()}, PageSize);
    } catch (const std::exception&) {
        // The view asks for more while it paints; a failed read ends the list there.
        atEnd_ = true;
        return;
    }
    atEnd_ = int(page.size()) < PageSize;
    if (page.empty()) return;
    // Scrolling raises the limit, from 100 to 200 after one full page; the maximum keeps it from
    // falling when deletions have left fewer rows than kept_.
    kept_ = std::max(kept_, int(rows_.size() + page.size()));
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(page.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    endInsertRows();
}
