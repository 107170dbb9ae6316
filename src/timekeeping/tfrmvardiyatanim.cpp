#include "tfrmvardiyatanim.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "personnel/recordkit.h"
#include "timefields.h"

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::GridTable;
using recordkit::RecordController;

QStringList Tfrmvardiyatanim::dayKinds()
{
    return {QString(),
            QStringLiteral("HAFTA TATILI"),
            QStringLiteral("ÜCRETLI IZIN"),
            QStringLiteral("ÜCRETSIZ IZIN"),
            QStringLiteral("YILLIK IZIN"),
            QStringLiteral("IDARI TATIL"),
            QStringLiteral("AKDI TATIL")};
}

Tfrmvardiyatanim::Tfrmvardiyatanim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmvardiyatanim"));
    setWindowTitle(QStringLiteral("Vardiya Tanimi"));
    resize(720, 480);
    auto* box = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    box->addWidget(bar);

    pages_ = new QTabWidget(this);
    box->addWidget(pages_, 1);

    auto* shiftPage = new QWidget(pages_);
    auto* form = new QFormLayout(shiftPage);
    number_ = new QLineEdit(shiftPage);
    number_->setMaximumWidth(90);
    name_ = new QLineEdit(shiftPage);
    name_->setMaxLength(100);
    note_ = new QPlainTextEdit(shiftPage);
    form->addRow(QStringLiteral("Sira"), number_);
    form->addRow(QStringLiteral("Adi"), name_);
    form->addRow(QStringLiteral("Açiklama"), note_);
    pages_->addTab(shiftPage, QStringLiteral("Vardiya Tanim"));

    auto* rangePage = new QWidget(pages_);
    auto* rangeBox = new QVBoxLayout(rangePage);
    auto* rangeBar = new QToolBar(rangePage);
    rangeBox->addWidget(rangeBar);
    ranges_ = new GridTable(QStringLiteral("VARDIYADETAYTANIM"), QStringLiteral("SIRA"),
                            {{QStringLiteral("Bas Saati"), QStringLiteral("BASTIME")},
                             {QStringLiteral("Bit. Saati"), QStringLiteral("BITTIME")},
                             {QStringLiteral("Vardiya Grubu"), QStringLiteral("MESAI")},
                             {QStringLiteral("Tatil"), QStringLiteral("TATIL")}},
                            this);
    rangeView_ = new QTableView(rangePage);
    rangeView_->setModel(ranges_);
    rangeView_->setSelectionBehavior(QAbstractItemView::SelectItems);
    rangeView_->horizontalHeader()->setStretchLastSection(true);
    auto* times = new timekeeping::TimeDelegate(rangeView_);
    rangeView_->setItemDelegateForColumn(0, times);
    rangeView_->setItemDelegateForColumn(1, times);
    rangeView_->setItemDelegateForColumn(2, new timekeeping::ComboDelegate(
                                                [] {
                                                    QStringList names{QString()};
                                                    for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral(
                                                             "SELECT TANIM FROM VARDIYAGRUPTANIM ORDER BY SIRA")))
                                                        names << r.value(0).toString();
                                                    return names;
                                                },
                                                rangeView_));
    rangeView_->setItemDelegateForColumn(3, new timekeeping::ComboDelegate([] { return dayKinds(); }, rangeView_));
    rangeBox->addWidget(rangeView_, 1);
    connect(rangeBar->addAction(QStringLiteral("Yeni Kayit")), &QAction::triggered, this, [this] { detayYeni(); });
    connect(rangeBar->addAction(QStringLiteral("Kaydet")), &QAction::triggered, this, [this] { detayKaydet(); });
    connect(rangeBar->addAction(QStringLiteral("Kayit Sil")), &QAction::triggered, this, [this] { detaySil(); });
    pages_->addTab(rangePage, QStringLiteral("Vardiya Detay Tanim"));

    records_ = new RecordController(this, QStringLiteral("VARDIYATANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    records_->fields().bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    records_->fields().bind(QStringLiteral("TANIM"), name_);
    records_->fields().bind(QStringLiteral("ACIKLAMA"), note_);
    records_->check = [this](const recordkit::FieldBinder&) {
        return note_->toPlainText().size() > 120 ? QStringLiteral("Açiklama en çok 120 karakter olabilir") : QString();
    };
    connect(records_, &RecordController::currentChanged, this, [this] { runCommand(this, [this] { loadRanges(); }); });

    records_->addNavigator(bar, {QStringLiteral("Ilk Kayit"), QStringLiteral("Önceki kayit"), QStringLiteral("Sonraki Kayit"),
                                 QStringLiteral("Son Kayit")});
    bar->addSeparator();
    connect(bar->addAction(QStringLiteral("Yeni")), &QAction::triggered, this, [this] { yeni(); });
    connect(bar->addAction(QStringLiteral("Kaydet")), &QAction::triggered, this, [this] { kaydet(); });
    connect(bar->addAction(QStringLiteral("Kayit Sil")), &QAction::triggered, this, [this] { kayitSil(); });
    connect(bar->addAction(QStringLiteral("Kapat")), &QAction::triggered, this, &QDialog::close);

    Tdm::enableEnterToNext(this);
    timekeeping::applyLanguage(this);
    runCommand(this, [this] {
        records_->reload();
        loadRanges();
    });
}

void Tfrmvardiyatanim::loadRanges()
{
    const QVariant key = records_->currentKey();
    if (!records_->hasRow() || key.isNull()) {
        ranges_->select(QStringLiteral("SELECT * FROM VARDIYADETAYTANIM WHERE 1 = 0"));
        return;
    }
    ranges_->select(QStringLiteral("SELECT * FROM VARDIYADETAYTANIM WHERE KARTID = ? ORDER BY SIRA"), {key});
}

void Tfrmvardiyatanim::finishRangeEdit()
{
    // A cell still in its editor is written when the editor gives up the focus.
    QWidget* f = QApplication::focusWidget();
    if (f && rangeView_->isAncestorOf(f) && f != rangeView_) rangeView_->setFocus();
    const QModelIndex i = rangeView_->currentIndex();
    if (QWidget* ed = i.isValid() ? rangeView_->indexWidget(i) : nullptr)
        rangeView_->itemDelegateForIndex(i)->setModelData(ed, ranges_, i);
}

void Tfrmvardiyatanim::yeni()
{
    runCommand(this, [this] {
        if (!records_->leaveRow()) return;
        records_->startNew();
        pages_->setCurrentIndex(0);
        name_->setFocus();
    });
}

void Tfrmvardiyatanim::kaydet()
{
    runCommand(this, [this] {
        finishRangeEdit();
        if (!records_->hasRow() || !records_->post()) return;
        msg::info(this, QStringLiteral("Bilgiler Kayıt Edildi"));
        dm->commit();
    });
}

void Tfrmvardiyatanim::kayitSil()
{
    runCommand(this, [this] {
        dm->commit();
        if (!records_->deleteCurrent()) return;
        dm->commit();
    });
}

void Tfrmvardiyatanim::detayYeni()
{
    runCommand(this, [this] {
        const QVariant shift = records_->currentKey();
        if (!records_->hasRow() || shift.isNull()) return;
        finishRangeEdit();
        const qint64 sira = dm->nextRowNumber(QStringLiteral("VARDIYADETAYTANIM"), QStringLiteral("SIRA"));
        const QDate today = QDate::currentDate();
        dm->exec(QStringLiteral("INSERT INTO VARDIYADETAYTANIM (SIRA, KARTID, BASTAR, BITTAR) VALUES (?, ?, ?, ?)"),
                 {sira, shift, today, today});
        loadRanges();
        const int row = ranges_->rowOfKey(sira);
        const QModelIndex start = ranges_->index(row, 0);
        rangeView_->setCurrentIndex(start);
        if (isVisible()) {
            rangeView_->setFocus();
            rangeView_->edit(start);
        }
    });
}

void Tfrmvardiyatanim::detayKaydet()
{
    runCommand(this, [this] {
        finishRangeEdit();
        if (ranges_->rowCount() == 0) return;
        msg::info(this, QStringLiteral("Bilgiler Kayıt Edildi"));
        dm->commit();
    });
}

void Tfrmvardiyatanim::detaySil()
{
    runCommand(this, [this] {
        const int row = rangeView_->currentIndex().row();
        if (row < 0 || row >= ranges_->rowCount()) return;
        const QVariant key = ranges_->key(row);
        dm->commit();
        if (!msg::confirmDelete(this)) return;
        dm->exec(QStringLiteral("DELETE FROM VARDIYADETAYTANIM WHERE SIRA = ?"), {key});
        dm->commit();
        loadRanges();
    });
}
