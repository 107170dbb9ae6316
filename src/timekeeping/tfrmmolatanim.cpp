#include "tfrmmolatanim.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "personnel/recordkit.h"
#include "timefields.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;
using timekeeping::TimeField;

Tfrmmolatanim::Tfrmmolatanim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmmolatanim"));
    setWindowTitle(QStringLiteral("Mola Tanim"));
    resize(560, 420);
    auto* box = new QVBoxLayout(this);

    auto* bar = new QToolBar(this);
    box->addWidget(bar);

    auto* form = new QFormLayout;
    number_ = new QLineEdit(this);
    number_->setMaximumWidth(90);
    name_ = new QLineEdit(this);
    name_->setMaxLength(100);
    start_ = new TimeField(this);
    end_ = new TimeField(this);
    form->addRow(QStringLiteral("Sira"), number_);
    form->addRow(QStringLiteral("Mola Adi"), name_);
    form->addRow(QStringLiteral("Mola Bas. Saati"), start_);
    form->addRow(QStringLiteral("Mola Bit. Saati"), end_);
    box->addLayout(form);

    listModel_ = new ListModel({{QStringLiteral("Sira"), QStringLiteral("SIRA")},
                                {QStringLiteral("Mola Adi"), QStringLiteral("MOLAADI")},
                                {QStringLiteral("Mola Bas Saati"), QStringLiteral("MOLABAS")},
                                {QStringLiteral("Mola Bitis Saati"), QStringLiteral("MOLABIT")}},
                               this);
    listView_ = new QTableView(this);
    listView_->setModel(listModel_);
    listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView_->horizontalHeader()->setStretchLastSection(true);
    box->addWidget(listView_, 1);

    records_ = new RecordController(this, QStringLiteral("MOLATANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    auto& f = records_->fields();
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    f.bind(QStringLiteral("MOLAADI"), name_);
    f.bind(QStringLiteral("MOLABAS"), start_);
    f.bind(QStringLiteral("MOLABIT"), end_);
    records_->check = [this](const recordkit::FieldBinder&) { return timekeeping::checkTimeFields({start_, end_}); };
    connect(records_, &RecordController::currentChanged, this, [this] {
        start_->tidy();
        end_->tidy();
        const int row = listModel_->rowCountAll();
        for (int r = 0; r < row; ++r)
            if (listModel_->record(r).value(QStringLiteral("SIRA")).toString() == records_->currentKey().toString())
                listView_->selectRow(r);
    });

    records_->addNavigator(bar, {QStringLiteral("Ilk"), QStringLiteral("Önce"), QStringLiteral("Sonra"), QStringLiteral("Son")});
    bar->addSeparator();
    connect(bar->addAction(QStringLiteral("Yeni")), &QAction::triggered, this, [this] { yeni(); });
    connect(bar->addAction(QStringLiteral("Kaydet")), &QAction::triggered, this, [this] { kaydet(); });
    connect(bar->addAction(QStringLiteral("Sil")), &QAction::triggered, this, [this] { sil(); });
    connect(bar->addAction(QStringLiteral("Çikis")), &QAction::triggered, this, &QDialog::close);

    connect(listView_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        runCommand(this, [&] { records_->locate(listModel_->record(i.row()).value(QStringLiteral("SIRA"))); });
    });

    Tdm::enableEnterToNext(this);
    timekeeping::applyLanguage(this);
    runCommand(this, [this] {
        records_->reload();
        refreshList();
        if (records_->set().isEmpty()) records_->startNew();
    });
}

void Tfrmmolatanim::refreshList()
{
    listModel_->select(QStringLiteral("SELECT SIRA, MOLAADI, MOLABAS, MOLABIT FROM MOLATANIM ORDER BY SIRA"));
}

void Tfrmmolatanim::yeni()
{
    runCommand(this, [this] {
        if (!records_->leaveRow()) return;
        records_->startNew();
        name_->setFocus();
    });
}

void Tfrmmolatanim::kaydet()
{
    runCommand(this, [this] {
        if (!records_->hasRow()) return;
        if (!records_->post()) return;
        start_->tidy();
        end_->tidy();
        refreshList();
        msg::info(this, QStringLiteral("Bilgileri Kayıt Edildi"));
    });
}

void Tfrmmolatanim::sil()
{
    runCommand(this, [this] {
        if (records_->deleteCurrent()) refreshList();
    });
}
