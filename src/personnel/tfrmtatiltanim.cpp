#include "tfrmtatiltanim.h"

#include "data/captions.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "personnel/leave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

std::function<void(QWidget*)>& Tfrmtatiltanim::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

Tfrmtatiltanim::Tfrmtatiltanim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmtatiltanim"));
    setWindowTitle(QStringLiteral("Personel İzin Tanımları"));
    records_ = new recordkit::RecordController(this, QStringLiteral("TATIL"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    records_->addNavigator(bar);
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Yeni Kayit"), [this] { newRecord(); }},
                                   {QStringLiteral("Kaydet"), [this] { saveRecord(); }},
                                   {QStringLiteral("Sil"), [this] { deleteRecord(); }},
                                   {QStringLiteral("Çikis"), [this] { reject(); }}});
    // The screen is never narrower than its bar: no command goes into the overflow.
    bar->setMinimumWidth(bar->sizeHint().width());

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
    definitioneditor::bindColumns(f, {{QStringLiteral("TATILADI"), name_}, {QStringLiteral("TATILTIPI"), kind_},
                                      {QStringLiteral("GUNLUK"), daily_}});
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);

    grid_ = new recordkit::ListModel({{QStringLiteral("Sira"), QStringLiteral("SIRA")},
                                      {QStringLiteral("İzin Adi"), QStringLiteral("TATILADI")},
                                      {QStringLiteral("İzin Tipi"), QStringLiteral("TATILTIPI")},
                                      {QStringLiteral("Günlük"), QStringLiteral("GUNLUK")}},
                                     this);
    view_ = definitioneditor::listView(grid_, this, QAbstractItemView::ExtendedSelection);
    definitioneditor::locateOnClick(this, view_, grid_, records_);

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
    definitioneditor::newRecord(this, records_, name_, {{QStringLiteral("HAKSURE"), QTime(7, 30)}});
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
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Later, [this] { reloadGrid(); });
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
