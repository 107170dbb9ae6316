#include "tfrmtatiltanim.h"

#include "data/config.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "personnel/leave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

std::function<void(QWidget*)>& Tfrmtatiltanim::translateHook()
{
    static std::function<void(QWidget*)> hook;
    return hook;
}

Tfrmtatiltanim::Tfrmtatiltanim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmtatiltanim"));
    setWindowTitle(QStringLiteral("Personel İzin Tanımları"));
    records_ = new recordkit::RecordController(this, QStringLiteral("TATIL"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));

    auto* bar = new QToolBar(this);
    records_->addNavigator(bar);
    bar->addAction(QStringLiteral("Yeni Kayit"), this, &Tfrmtatiltanim::newRecord);
    bar->addAction(QStringLiteral("Kaydet"), this, &Tfrmtatiltanim::saveRecord);
    bar->addAction(QStringLiteral("Sil"), this, &Tfrmtatiltanim::deleteRecord);
    bar->addAction(QStringLiteral("Çikis"), this, &QDialog::reject);

    name_ = new QLineEdit;
    kind_ = new QComboBox;
    kind_->addItems({QStringLiteral("Ücretli"), QStringLiteral("Ücretsiz")});
    daily_ = new QCheckBox(QStringLiteral("Günlük Normal Çalisma Saatini Esas Al"));
    number_ = new QLineEdit;
    number_->setReadOnly(true);
    number_->installEventFilter(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("İzin Adi"), name_);
    form->addRow(QStringLiteral("İzin Tipi"), kind_);
    form->addRow(QString(), daily_);
    form->addRow(QStringLiteral("Sira"), number_);

    recordkit::FieldBinder& f = records_->fields();
    f.setTable(QStringLiteral("TATIL"));
    f.bind(QStringLiteral("TATILADI"), name_);
    f.bind(QStringLiteral("TATILTIPI"), kind_);
    f.bind(QStringLiteral("GUNLUK"), daily_);
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);

    grid_ = new recordkit::ListModel({{QStringLiteral("Sira"), QStringLiteral("SIRA")},
                                      {QStringLiteral("İzin Adi"), QStringLiteral("TATILADI")},
                                      {QStringLiteral("İzin Tipi"), QStringLiteral("TATILTIPI")},
                                      {QStringLiteral("Günlük"), QStringLiteral("GUNLUK")}},
                                     this);
    view_ = new QTableView;
    view_->setModel(grid_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->horizontalHeader()->setStretchLastSection(true);
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        runCommand(this, [&] { records_->locate(grid_->record(i.row()).value(QStringLiteral("SIRA"))); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addLayout(form);
    layout->addWidget(view_);
    Tdm::enableEnterToNext(this);

    // The payroll items are the names the leave types refer to.
    records_->set().reload();
    reloadGrid();
    if (records_->set().isEmpty()) newRecord();
    else records_->last();
    if (translateHook()) translateHook()(this);
}

void Tfrmtatiltanim::reloadGrid()
{
    grid_->select(QStringLiteral("SELECT SIRA, TATILADI, TATILTIPI, GUNLUK FROM TATIL ORDER BY SIRA"));
}

void Tfrmtatiltanim::newRecord()
{
    runCommand(this, [&] {
        if (!records_->leaveRow()) return;
        records_->startNew({{QStringLiteral("HAKSURE"), QTime(7, 30)}});
        name_->setFocus();
    });
}

void Tfrmtatiltanim::saveRecord()
{
    bool saved = false;
    runCommand(this, [&] {
        if (!records_->post()) return;
        dm->commit();
        saved = true;
    });
    if (!saved) return;
    reloadGrid();
    msg::info(this, QStringLiteral("Bilgileri Kayıt Edildi"));
}

void Tfrmtatiltanim::deleteRecord()
{
    runCommand(this, [&] {
        if (records_->deleteCurrent()) reloadGrid();
    });
}

void Tfrmtatiltanim::loadDefaults()
{
    const auto code = msg::askText(this, QStringLiteral("Programa Giriş"),
                                   QStringLiteral("Tatil Dataları Yüklenecektir Yüklemek İçin Şifreyi Giriniz:"), true);
    // A wrong code, or a table that already has types, changes nothing and shows nothing.
    if (!code || !Config::instance().checkOperatorCode(*code)) return;
    runCommand(this, [&] {
        if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM TATIL")).toInt() > 0) return;
        // The empty new row the editor started on an empty table is dropped, not saved.
        if (records_->isInserting()) records_->cancel();
        if (leave::loadDefaultLeaveTypes() > 0) {
            records_->reload();
            records_->last();
            reloadGrid();
        }
    });
}

bool Tfrmtatiltanim::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == number_ && event->type() == QEvent::MouseButtonDblClick) {
        loadDefaults();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
