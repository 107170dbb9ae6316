/*
 * Serves the movement list to a Qt view from rows_, which holds the pages read so far with the
 * newest row first. The page queries are built in read: reopen and showOldest replace the rows,
 * and fetchMore appends the page below the last key when the view asks for it. setFilter only
 * stores the condition, so reopen or showOldest must follow before more rows are fetched;
 * otherwise rows of two filters would mix.
 */
#include "movementpages.h"

#include "data/tdm.h"
#include "devices/passrules.h"
#include "forms/listicons.h"

#include <QSqlQuery>

#include <algorithm>

// SIRAKOD must stay first, since read takes the row key from the first value. The order also fixes
// the meaning of Row::values and must match headings() entry by entry.
const QStringList& MovementPages::columns()
{
    static const QStringList c = {
        QStringLiteral("SIRAKOD"),     QStringLiteral("TARIH"),      QStringLiteral("ISLEMTIPI"),
        QStringLiteral("PERPARMAKNO"), QStringLiteral("PERADSOYAD"), QStringLiteral("KURUMAD"),
        QStringLiteral("DEPARTMAN"),   QStringLiteral("BOLUMU"),     QStringLiteral("GRUBU"),
        QStringLiteral("PERSICIL"),    QStringLiteral("GIRISTARIHI"), QStringLiteral("GIRISSAATI"),
        QStringLiteral("CIKISTARIHI"), QStringLiteral("CIKISSAATI")};
    return c;
}

const QStringList& MovementPages::headings()
{
    static const QStringList h = {
        QStringLiteral("Sira"),         QStringLiteral("Islem Tarihi"), QStringLiteral("Islem Tipi"),
        QStringLiteral("ParmakIzi No"), QStringLiteral("Ad Soyad"),     QStringLiteral("Kurum Adi"),
        QStringLiteral("Departmani"),   QStringLiteral("Bölümü"),       QStringLiteral("Grubu"),
        QStringLiteral("Vardiya"),      QStringLiteral("Giris Tarihi"), QStringLiteral("Giris Saati"),
        QStringLiteral("Çikis Tarihi"), QStringLiteral("Çikis Saati")};
    return h;
}

MovementPages::MovementPages(QObject* parent) : QAbstractTableModel(parent) {}

void MovementPages::setFilter(const QDate& date, const QVariant& enrolNo)
{
    date_ = date;
    // Null and invalid both become an invalid QVariant, so read needs just one test.
    enrol_ = enrolNo.isNull() || !enrolNo.isValid() ? QVariant() : enrolNo;
}

std::vector<MovementPages::Row> MovementPages::read(const QString& keyCondition, const QVariantList& keyParams, int limit,
                                                    bool oldestFirst)
{
    // Each condition walks an index whose last part is SIRAKOD, so a page costs the same
    // however many movements the table holds: a day's rows through (TARIH, SIRAKOD), a
    // person's through (PERPARMAKNO, SIRAKOD), all rows through SIRAKOD.
    QStringList where;
    QVariantList params;
    QString order;
    // The direction is given to each ORDER BY column so that the index can be walked one way
    // throughout. A filtered TARIH or PERPARMAKNO is the same in every row of the page, so SIRAKOD
    // alone decides the order.
    const QString dir = oldestFirst ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    if (date_.isValid()) {
        where << QStringLiteral("TARIH = ?");
        params << date_;
        if (enrol_.isValid()) {
            where << QStringLiteral("PERPARMAKNO = ?");
            params << enrol_;
        }
        order = QStringLiteral("TARIH") + dir + QStringLiteral(", SIRAKOD") + dir;
    } else if (enrol_.isValid()) {
        where << QStringLiteral("PERPARMAKNO = ?");
        params << enrol_;
        order = QStringLiteral("PERPARMAKNO") + dir + QStringLiteral(", SIRAKOD") + dir;
    } else {
        where << QStringLiteral("SIRAKOD IS NOT NULL");
        order = QStringLiteral("SIRAKOD") + dir;
    }
    // The key condition comes last in the text, so its values must also be appended last.
    if (!keyCondition.isEmpty()) {
        where << keyCondition;
        params << keyParams;
    }
    const QString sql = QStringLiteral("SELECT FIRST %1 %2 FROM ISLEM WHERE %3 ORDER BY %4")
                            .arg(limit)
                            .arg(columns().join(QStringLiteral(", ")), where.join(QStringLiteral(" AND ")), order);
    QSqlQuery q = dm->exec(sql, params);
    ++queries_;
    std::vector<Row> out;
    const int n = int(columns().size());
    while (q.next()) {
        Row r;
        r.key = q.value(0).toLongLong();
        for (int i = 0; i < n; ++i) r.values << q.value(i);
        out.push_back(std::move(r));
    }
    // The oldest page is read upwards and then turned round: keys 1 to 100 arrive as 1, 2, 3 and
    // leave as 100, 99, 98. Callers thus get the newest row first in both directions.
    if (oldestFirst) std::reverse(out.begin(), out.end());
    return out;
}

void MovementPages::reopen()
{
    // Read before beginResetModel, so an exception from the query leaves the old rows in place and
    // no reset half done.
    std::vector<Row> page = read({}, {}, PageSize, false);
    beginResetModel();
    // A short page is the last one: 250 rows come as 100, 100 and 50. With exactly 200 the second
    // page is full, and a third, empty read finds the end.
    atEnd_ = int(page.size()) < PageSize;
    oldest_ = false;
    rows_ = std::move(page);
    endResetModel();
}

void MovementPages::showOldest()
{
    std::vector<Row> page = read({}, {}, PageSize, true);
    beginResetModel();
    // The last row shown is already the oldest, so there is nothing below it to fetch.
    atEnd_ = true;
    oldest_ = true;
    rows_ = std::move(page);
    endResetModel();
}

// Keeps the row at its place and does not apply the filter again: a row saved with another date
// stays listed until the next reopen. If the record is gone from the table, its row is removed
// instead.
void MovementPages::refreshKey(qint64 key)
{
    const int r = rowOfKey(key);
    if (r < 0) return;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT %1 FROM ISLEM WHERE SIRAKOD = ?").arg(columns().join(QStringLiteral(", "))),
                           {key});
    ++queries_;
    if (!q.next()) {
        removeKey(key);
        return;
    }
    Row& row = rows_[size_t(r)];
    row.values.clear();
    for (int i = 0; i < int(columns().size()); ++i) row.values << q.value(i);
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}

void MovementPages::removeKey(qint64 key)
{
    const int r = rowOfKey(key);
    if (r < 0) return;
    beginRemoveRows({}, r, r);
    rows_.erase(rows_.begin() + r);
    endRemoveRows();
}

qint64 MovementPages::keyAt(int row) const
{
    return (row >= 0 && row < int(rows_.size())) ? rows_[size_t(row)].key : -1;
}

int MovementPages::rowOfKey(qint64 key) const
{
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[size_t(i)].key == key) return i;
    return -1;
}

// Gives an invalid QVariant for a row outside the list or a column name not in columns().
QVariant MovementPages::value(int row, const QString& column) const
{
    const int c = int(columns().indexOf(column));
    if (row < 0 || row >= int(rows_.size()) || c < 0) return {};
    return rows_[size_t(row)].values.value(c);
}

int MovementPages::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int MovementPages::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns().size()); }

QVariant MovementPages::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const QVariant v = rows_[size_t(index.row())].values.value(index.column());
    if (role == Qt::DisplayRole) {
        if (v.isNull()) return QString();
        // Dates and times are formatted here because QVariant would turn them into ISO text; five
        // past eight shows as 08:05:00.
        if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (v.metaType().id() == QMetaType::QTime) return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        return v.toString();
    }
    // Only the ISLEMTIPI cell carries an icon, and only for the entry and exit types; another type
    // shows its text alone.
    if (role == Qt::DecorationRole && columns()[index.column()] == QLatin1String("ISLEMTIPI")) {
        if (v.toString() == passrules::kEntry) return listicons::entry();
        if (v.toString() == passrules::kExit) return listicons::exit();
    }
    return {};
}

QVariant MovementPages::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(headings().size()))
        return headings()[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool MovementPages::canFetchMore(const QModelIndex& parent) const
{
    // The test for empty rows also protects fetchMore, which reads the key of the last row.
    return !parent.isValid() && !atEnd_ && !rows_.empty();
}

void MovementPages::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent)) return;
    std::vector<Row> page;
    try {
        // Continuing from a key rather than an offset means that movements added at the top
        // meanwhile neither shift nor repeat rows. If the last key shown is 401, the page starts
        // at the next lower key that exists.
        page = read(QStringLiteral("SIRAKOD < ?"), {rows_.back().key}, PageSize, false);
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
        // The view asks for more while it paints; a failed read ends the list there.
        atEnd_ = true;
        return;
    }
    atEnd_ = int(page.size()) < PageSize;
    // beginInsertRows needs at least one row, so an empty page must return here. With 100 rows
    // held and 50 read, the range announced below is 100 to 149.
    if (page.empty()) return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(page.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    endInsertRows();
}
