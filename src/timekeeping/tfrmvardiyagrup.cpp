#include "tfrmvardiyagrup.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "personnel/recordkit.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;

Tfrmvardiyagrup::Tfrmvardiyagrup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmvardiyagrup"));
    setWindowTitle(QStringLiteral("Vardiya Grup Tanim"));
    resize(620, 460);
    auto* box = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    box->addWidget(bar);

    auto* form = new QFormLayout;
    number_ = new QLineEdit(this);
    number_->setMaximumWidth(90);
    name_ = new QLineEdit(this);
    name_->setMaxLength(100);
    note_ = new QPlainTextEdit(this);
    note_->setMaximumHeight(80);
    form->addRow(QStringLiteral("Sira"), number_);
    form->addRow(QStringLiteral("Adi"), name_);
    form->addRow(QStringLiteral("Açiklama"), note_);
    box->addLayout(form);

    listModel_ = new ListModel({{QStringLiteral("Sira"), QStringLiteral("SIRA")},
                                {QStringLiteral("Tanim"), QStringLiteral("TANIM")},
                                {QStringLiteral("Açiklama"), QStringLiteral("ACIKLAMA")}},
                               this);
    listView_ = new QTableView(this);
    listView_->setModel(listModel_);
    listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView_->horizontalHeader()->setStretchLastSection(true);
    box->addWidget(listView_, 1);

    records_ = new RecordController(this, QStringLiteral("VARDIYAGRUPTANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    records_->fields().bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    records_->fields().bind(QStringLiteral("TANIM"), name_);
    records_->fields().bind(QStringLiteral("ACIKLAMA"), note_);
    records_->check = [this](const recordkit::FieldBinder&) {
        return note_->toPlainText().size() > 120 ? QStringLiteral("Açiklama en çok 120 karakter olabilir") : QString();
    };

    records_->addNavigator(bar, {QStringLiteral("Ilk Kayit"), QStringLiteral("Önceki kayit"), QStringLiteral("Sonraki Kayit"),
                                 QStringLiteral("Son Kayit")});
    bar->addSeparator();
    connect(bar->addAction(QStringLiteral("Yeni")), &QAction::triggered, this, [this] { yeni(); });
    connect(bar->addAction(QStringLiteral("Kaydet")), &QAction::triggered, this, [this] { kaydet(); });
    connect(bar->addAction(QStringLiteral("Kayit Sil")), &QAction::triggered, this, [this] { kayitSil(); });
    connect(bar->addAction(QStringLiteral("Kapat")), &QAction::triggered, this, &QDialog::close);

    connect(listView_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        runCommand(this, [&] { records_->locate(listModel_->record(i.row()).value(QStringLiteral("SIRA"))); });
    });

    Tdm::enableEnterToNext(this);
    timekeeping::applyLanguage(this);
    runCommand(this, [this] {
        records_->reload();
        refreshList();
    });
}

void Tfrmvardiyagrup::refreshList()
{
    listModel_->select(QStringLiteral("SELECT SIRA, TANIM, ACIKLAMA FROM VARDIYAGRUPTANIM ORDER BY SIRA"));
}

void Tfrmvardiyagrup::yeni()
{
    runCommand(this, [this] {
        if (!records_->leaveRow()) return;
        records_->startNew();
        name_->setFocus();
    });
}

void Tfrmvardiyagrup::kaydet()
{
    runCommand(this, [this] {
        if (!records_->hasRow() || !records_->post()) return;
        refreshList();
        msg::info(this, QStringLiteral("Bilgiler Kayıt Edildi"));
        dm->commit();
    });
}

void Tfrmvardiyagrup::kayitSil()
{
    runCommand(this, [this] {
        dm->commit();
        if (!records_->deleteCurrent()) return;
        dm->commit();
        refreshList();
    });
}
