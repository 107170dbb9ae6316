#include "tfrmcihazarama.h"

#include "data/captions.h"
#include "data/tdm.h"
#include "data/textutil.h"
#include "forms/columnlimits.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
} // namespace

Tfrmcihazarama::Tfrmcihazarama(qint64 cardSira, QWidget* parent) : QDialog(parent), card_(cardSira)
{
    setWindowTitle(QStringLiteral("Cihaz Arama İşlemi"));
    setObjectName(QStringLiteral("Tfrmcihazarama"));
    resize(620, 420);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    bar->addAction(QStringLiteral("Seçilen Cihazları Bu Kişiye Aktar"), this, [this] { transfer(); });
    bar->addAction(QStringLiteral("Kapat"), this, &QDialog::reject);
    top->addWidget(bar);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("  Cihaz Seç"), this));
    search_ = new QLineEdit(this);
    columnlimits::markUnbound(search_);
    searchRow->addWidget(search_, 1);
    auto* all = new QPushButton(QStringLiteral("Tüm Cihazları Seç"), this);
    auto* none = new QPushButton(QStringLiteral("Hiç Birini Seçme"), this);
    all->setAutoDefault(false);
    none->setAutoDefault(false);
    searchRow->addWidget(all);
    searchRow->addWidget(none);
    top->addLayout(searchRow);
    connect(search_, &QLineEdit::textChanged, this, &Tfrmcihazarama::setSearchText);
    connect(all, &QPushButton::clicked, this, &Tfrmcihazarama::selectAll);
    connect(none, &QPushButton::clicked, this, &Tfrmcihazarama::selectNone);

    grid_ = new QTableWidget(0, 3, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Seçim"), QStringLiteral("Cihaz Adı"), QStringLiteral("İp Adresi")});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(1, 260);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != 0) return;
        runCommand(this, [&] { setTicked(item->row(), item->checkState() == Qt::Checked); });
    });
    top->addWidget(grid_, 1);
    count_ = new QLabel(this);
    top->addWidget(count_);

    // Every tick starts cleared; the person's list itself is untouched until the transfer.
    runCommand(this, [this] {
        dm->exec(QStringLiteral("UPDATE BAGLANTI SET SEC = ?"), {kFalse});
        dm->commit();
        load();
    });
    fill();
}

void Tfrmcihazarama::load()
{
    terminals_.clear();
    QSqlQuery q = dm->exec(QStringLiteral(
        "SELECT SIRA, CIHAZNO, CIHAZADI, IPADRES, KAPIADI, PASSWORD, PORTNO, SEC FROM BAGLANTI ORDER BY SIRA"));
    while (q.next()) {
        Terminal t;
        t.sira = q.value(0).toInt();
        t.cihazNo = q.value(1).toInt();
        t.name = q.value(2).toString();
        t.address = q.value(3).toString();
        t.door = q.value(4).toString();
        t.brand = q.value(5).toString();
        t.reader = q.value(6).toString();
        t.ticked = q.value(7).toString() == kTrue;
        terminals_.push_back(t);
    }
}

void Tfrmcihazarama::fill()
{
    filling_ = true;
    grid_->setRowCount(0);
    for (const Terminal& t : terminals_) {
        if (!t.shown) continue;
        const int r = grid_->rowCount();
        grid_->insertRow(r);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tick->setCheckState(t.ticked ? Qt::Checked : Qt::Unchecked);
        grid_->setItem(r, 0, tick);
        grid_->setItem(r, 1, new QTableWidgetItem(t.name));
        grid_->setItem(r, 2, new QTableWidgetItem(t.address));
    }
    count_->setText(QStringLiteral("Kayıt Sayısı : %1").arg(grid_->rowCount()));
    filling_ = false;
}

int Tfrmcihazarama::indexOfShown(int row) const
{
    int seen = -1;
    for (size_t i = 0; i < terminals_.size(); ++i)
        if (terminals_[i].shown && ++seen == row) return int(i);
    return -1;
}

int Tfrmcihazarama::shownCount() const
{
    int n = 0;
    for (const Terminal& t : terminals_) n += t.shown ? 1 : 0;
    return n;
}

QString Tfrmcihazarama::shownName(int row) const
{
    const int i = indexOfShown(row);
    return i < 0 ? QString() : terminals_[size_t(i)].name;
}

bool Tfrmcihazarama::isTicked(int row) const
{
    const int i = indexOfShown(row);
    return i >= 0 && terminals_[size_t(i)].ticked;
}

void Tfrmcihazarama::store(Terminal& t, bool ticked)
{
    dm->exec(QStringLiteral("UPDATE BAGLANTI SET SEC = ? WHERE SIRA = ?"), {ticked ? kTrue : kFalse, t.sira});
    t.ticked = ticked;
}

void Tfrmcihazarama::setTicked(int row, bool ticked)
{
    const int i = indexOfShown(row);
    if (i < 0) return;
    store(terminals_[size_t(i)], ticked);
    fill();
}

void Tfrmcihazarama::setSearchText(const QString& text)
{
    if (search_->text() != text) {
        search_->setText(text);   // comes back here through textChanged
        return;
    }
    for (Terminal& t : terminals_)
        t.shown = text.isEmpty() || containsIgnoringCase(t.name, text) || containsIgnoringCase(t.door, text);
    fill();
}

void Tfrmcihazarama::selectAll()
{
    runCommand(this, [this] {
        for (Terminal& t : terminals_)
            if (t.shown) store(t, true);
        dm->commit();
    });
    fill();
}

void Tfrmcihazarama::selectNone()
{
    runCommand(this, [this] {
        for (Terminal& t : terminals_)
            if (t.shown) store(t, false);
        dm->commit();
    });
    fill();
}

bool Tfrmcihazarama::transfer()
{
    const bool ok = runCommand(this, [this] {
        // Every shown terminal gets a row; a ticked one the search hides keeps its passage.
        std::vector<const Terminal*> rows;
        for (const Terminal& t : terminals_)
            if (t.shown || t.ticked) rows.push_back(&t);
        CommandScope scope;
        dm->exec(QStringLiteral("DELETE FROM ZBAGLANTI WHERE KARTID = ?"), {card_});
        if (!rows.empty()) {
            qint64 sira = dm->reserveRowNumbers(QStringLiteral("ZBAGLANTI"), QStringLiteral("SIRA"), qint64(rows.size()));
            QSqlQuery q = dm->prepare(QStringLiteral(
                "INSERT INTO ZBAGLANTI (SIRA, KARTID, CIHAZSIRA, CIHAZAD, KAPIADI, CIHAZNO, PASSWORD, PORTNO, CIHAZIP,"
                " BASSAAT, BITSAAT, IZIN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const Terminal* t : rows) {
                const QVariantList values = {sira++,     card_,     t->sira,   t->name,
                                             t->door,    t->cihazNo, t->brand, t->reader,
                                             t->address, QStringLiteral("08:00:00"), QStringLiteral("22:30:00"),
                                             t->ticked ? kTrue : kFalse};
                for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
                Tdm::execPrepared(q);
            }
        }
        scope.done();
        dm->commit();
    });
    if (ok) accept();
    return ok;
}
