#include "smslist.h"

#include "data/tdm.h"
#include "forms/recordkit.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace smslist {

namespace {
const QString kTrue = QStringLiteral("True");
}

std::vector<Row> readRows()
{
    std::vector<Row> out;
    QSqlQuery q = dm->exec(QStringLiteral(
        "SELECT SIRA, UYENO, AD, SOYAD, CEPTEL, KURUM, DEPARTMANI, BOLUMU, ACIKLAMA, SMS FROM TEMPSMS ORDER BY SIRA"));
    while (q.next()) {
        Row r;
        r.sira = q.value(0).toInt();
        r.number = q.value(1).toString();
        r.firstName = q.value(2).toString();
        r.lastName = q.value(3).toString();
        r.phone = q.value(4).toString();
        r.institution = q.value(5).toString();
        r.department = q.value(6).toString();
        r.section = q.value(7).toString();
        r.text = q.value(8).toString();
        r.ticked = q.value(9).toString() == kTrue;
        out.push_back(r);
    }
    return out;
}

void clear()
{
    dm->exec(QStringLiteral("DELETE FROM TEMPSMS"));
}

void insertRows(const std::vector<Row>& rows)
{
    QSqlQuery q = dm->prepare(QStringLiteral(
        "INSERT INTO TEMPSMS (SIRA, SMS, UYENO, AD, SOYAD, CEPTEL, GRUBU, KURUM, DEPARTMANI, BOLUMU, ACIKLAMA)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    RowCounter = 1;
    for (const Row& r : rows) {
        const QVariantList v = {RowCounter, r.ticked ? kTrue : QStringLiteral("False"), r.number, r.firstName,
                                r.lastName, r.phone, QVariant(), r.institution, r.department, r.section,
                                r.text.isEmpty() ? QVariant() : QVariant(r.text)};
        for (int i = 0; i < v.size(); ++i) q.bindValue(i, v[i]);
        Tdm::execPrepared(q);
        ++RowCounter;
    }
}

int fillFromCards()
{
    clear();
    QSqlQuery q = dm->exec(QStringLiteral(
        "SELECT CARIKODU, ADI, SOYADI, CEPTEL, GRUBU, KURUM, DEPARTMAN, BOLUM FROM KART"
        " WHERE ADI <> '' AND SOYADI <> '' AND CEPTEL <> '' ORDER BY CARIKODU, SIRA"));
    QSqlQuery ins = dm->prepare(QStringLiteral(
        "INSERT INTO TEMPSMS (SIRA, SMS, UYENO, AD, SOYAD, CEPTEL, GRUBU, KURUM, DEPARTMANI, BOLUMU)"
        " VALUES (?, 'True', ?, ?, ?, ?, ?, ?, ?, ?)"));
    RowCounter = 1;
    while (q.next()) {
        ins.bindValue(0, RowCounter);
        for (int i = 0; i < 8; ++i) ins.bindValue(i + 1, q.value(i));
        Tdm::execPrepared(ins);
        ++RowCounter;
    }
    return RowCounter - 1;
}

void setTicked(int sira, bool ticked)
{
    dm->exec(QStringLiteral("UPDATE TEMPSMS SET SMS = ? WHERE SIRA = ?"), {ticked ? kTrue : QStringLiteral("False"), sira});
}

} // namespace smslist

SmsListGrid::SmsListGrid(std::vector<Column> columns, QWidget* parent) : QWidget(parent), columns_(std::move(columns))
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(0, int(columns_.size()) + 1, this);
    QStringList headings{QString()};
    for (const Column& c : columns_) headings << c.heading;
    table_->setHorizontalHeaderLabels(headings);
    table_->setColumnWidth(0, 28);
    for (size_t i = 0; i < columns_.size(); ++i) table_->setColumnWidth(int(i) + 1, columns_[i].width);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Headings and values wider than their column's width widen it.
    recordkit::fitColumns(table_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    box->addWidget(table_);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != 0) return;
        runCommand(this, [&] { setTicked(item->row(), item->checkState() == Qt::Checked); });
    });
}

void SmsListGrid::reload()
{
    rows_ = smslist::readRows();
    fill();
}

void SmsListGrid::setTicked(int index, bool ticked)
{
    if (index < 0 || index >= int(rows_.size())) return;
    smslist::setTicked(rows_[size_t(index)].sira, ticked);
    rows_[size_t(index)].ticked = ticked;
    filling_ = true;
    if (QTableWidgetItem* item = table_->item(index, 0)) item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    filling_ = false;
}

void SmsListGrid::fill()
{
    filling_ = true;
    table_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const smslist::Row& row = rows_[size_t(r)];
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tick->setCheckState(row.ticked ? Qt::Checked : Qt::Unchecked);
        table_->setItem(r, 0, tick);
        for (size_t c = 0; c < columns_.size(); ++c) table_->setItem(r, int(c) + 1, new QTableWidgetItem(columns_[c].value(row)));
    }
    // A long text wraps to a second line; the row grows so that no letter is cut.
    table_->resizeRowsToContents();
    filling_ = false;
}

SmsBatchOutcome SmsListGrid::sendTicked(SmsSender& sender, const std::function<QString(const smslist::Row&)>& text,
                                        QProgressBar* bar, SmsRequestChoice choice)
{
    std::vector<int> indexes;
    std::vector<SmsMessage> messages;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[size_t(i)].ticked) {
            indexes.push_back(i);
            messages.push_back({rows_[size_t(i)].phone, text(rows_[size_t(i)])});
        }
    if (bar) {
        bar->setRange(0, int(messages.size()));
        bar->setValue(0);
        bar->show();
    }
    const SmsBatchOutcome out = sendSmsBatch(sender, messages, [&](size_t i, bool sent) {
        if (sent) setTicked(indexes[i], false);
        if (bar) bar->setValue(int(i) + 1);
        QCoreApplication::processEvents();
    }, choice);
    dm->commit();
    return out;
}
