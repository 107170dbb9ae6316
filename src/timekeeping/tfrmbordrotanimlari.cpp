#include "tfrmbordrotanimlari.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "operatorcode.h"
#include "patterns.h"
#include "personnel/recordkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;

Tfrmbordrotanimlari::Tfrmbordrotanimlari(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmbordrotanimlari"));
    setWindowTitle(QStringLiteral("Bordro Tanimlari"));
    resize(760, 500);
    auto* box = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    box->addWidget(bar);

    auto* form = new QFormLayout;
    number_ = new QLineEdit(this);
    number_->setMaximumWidth(70);
    number_->installEventFilter(this);
    code_ = new QLineEdit(this);
    code_->setMaximumWidth(90);
    name_ = new QLineEdit(this);
    name_->setMaxLength(100);
    days_ = new QCheckBox(QStringLiteral("Gün"), this);
    hours_ = new QCheckBox(QStringLiteral("Saat"), this);
    wage_ = new QCheckBox(QStringLiteral("Ücret"), this);
    type_ = new QComboBox(this);
    type_->addItems(patterns::payrollTypes());
    type_->installEventFilter(this);
    auto* flags = new QHBoxLayout;
    flags->addWidget(days_);
    flags->addWidget(hours_);
    flags->addWidget(wage_);
    flags->addStretch(1);
    form->addRow(QStringLiteral("Sira"), number_);
    form->addRow(QStringLiteral("Bordro No"), code_);
    form->addRow(QStringLiteral("Bordro Adi"), name_);
    form->addRow(QString(), flags);
    form->addRow(QStringLiteral("Bordro Tipi"), type_);
    box->addLayout(form);

    listModel_ = new ListModel({{QStringLiteral("Kodu"), QStringLiteral("KOD")},
                                {QStringLiteral("Bordro Adi"), QStringLiteral("ACIKLAMA")},
                                {QStringLiteral("Gün"), QStringLiteral("GUN")},
                                {QStringLiteral("Saat"), QStringLiteral("SAAT")},
                                {QStringLiteral("Ücret"), QStringLiteral("UCRET")},
                                {QStringLiteral("Bordro Tipi"), QStringLiteral("BORDROTIPI")}},
                               this);
    listView_ = new QTableView(this);
    listView_->setModel(listModel_);
    listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView_->horizontalHeader()->setStretchLastSection(true);
    box->addWidget(listView_, 1);

    records_ = new RecordController(this, QStringLiteral("BORDROTANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("KOD, SIRA"));
    auto& f = records_->fields();
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    f.bind(QStringLiteral("KOD"), code_);
    f.bind(QStringLiteral("ACIKLAMA"), name_);
    f.bind(QStringLiteral("GUN"), days_);
    f.bind(QStringLiteral("SAAT"), hours_);
    f.bind(QStringLiteral("UCRET"), wage_);
    f.bind(QStringLiteral("BORDROTIPI"), type_);
    connect(records_, &RecordController::currentChanged, this, [this] {
        const QString key = records_->currentKey().toString();
        for (int r = 0; r < listModel_->rowCountAll(); ++r)
            if (listModel_->record(r).value(QStringLiteral("SIRA")).toString() == key) listView_->selectRow(r);
    });
    connect(listView_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        runCommand(this, [&] { records_->locate(listModel_->record(i.row()).value(QStringLiteral("SIRA"))); });
    });

    records_->addNavigator(bar);
    bar->addSeparator();
    connect(bar->addAction(QStringLiteral("Yeni Kayit")), &QAction::triggered, this, [this] { yeniKayit(); });
    connect(bar->addAction(QStringLiteral("Kaydet")), &QAction::triggered, this, [this] { kaydet(); });
    connect(bar->addAction(QStringLiteral("Sil")), &QAction::triggered, this, [this] { sil(); });
    connect(bar->addAction(QStringLiteral("Çikis")), &QAction::triggered, this, &QDialog::close);

    timekeeping::applyLanguage(this);
    runCommand(this, [this] {
        records_->reload();
        refreshList();
    });
    if (records_->set().isEmpty()) yeniKayit();
}

bool Tfrmbordrotanimlari::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == number_ && event->type() == QEvent::MouseButtonDblClick) {
        varsayilanBordrolar();
        return true;
    }
    // Only the "Bordro Tipi" drop-down moves on with Enter.
    if (watched == type_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Tdm::EnterToNextControl(this, 13);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tfrmbordrotanimlari::refreshList()
{
    listModel_->select(QStringLiteral("SELECT SIRA, KOD, ACIKLAMA, GUN, SAAT, UCRET, BORDROTIPI FROM BORDROTANIM ORDER BY KOD, SIRA"));
}

void Tfrmbordrotanimlari::yeniKayit()
{
    runCommand(this, [this] {
        if (!records_->leaveRow()) return;
        const qint64 key = records_->startNew();
        // A new item takes its row number as its code.
        code_->setText(QString::number(key));
        name_->setFocus();
    });
}

void Tfrmbordrotanimlari::kaydet()
{
    runCommand(this, [this] {
        if (!records_->hasRow() || !records_->post()) return;
        refreshList();
        msg::info(this, QStringLiteral("Bilgileri Kayıt Edildi"));
    });
}

void Tfrmbordrotanimlari::sil()
{
    runCommand(this, [this] {
        if (records_->deleteCurrent()) refreshList();
    });
}

void Tfrmbordrotanimlari::varsayilanBordrolar()
{
    if (!timekeeping::askLoadCode(this, QStringLiteral("Bordro Dataları Yüklenecektir Yüklemek İçin Şifreyi Giriniz:")))
        return;
    runCommand(this, [this] {
        if (!patterns::loadDefaultPayrollItems()) return;
        records_->reload();
        refreshList();
    });
}
