/*
 * Edits the payroll items of BORDROTANIM as single records above a list of them all. The
 * constructor binds each box to its column through the record controller, ties the list selection
 * to the current record and then loads both. The three commands work through the shared
 * definition-editor helpers, and the list is read again after a save, a delete or a load of the
 * defaults. The list has its own SELECT, so a change in the records shows there only after
 * refreshList().
 */
#include "tfrmbordrotanimlari.h"

#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "operatorcode.h"
#include "patterns.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;

Tfrmbordrotanimlari::Tfrmbordrotanimlari(QWidget* parent) : ListScreen(parent)
{
    // Has the same order as the record set below, KOD and then SIRA, so the navigator and the list
    // go through the items in the same sequence. SIRA settles the order of items that share a
    // code. Change both orders together.
    listQuery_ = QStringLiteral("SELECT SIRA, KOD, ACIKLAMA, GUN, SAAT, UCRET, BORDROTIPI FROM BORDROTANIM ORDER BY KOD, SIRA");
    const auto [box, bar] =
        definitioneditor::makeFrame(this, QStringLiteral("Tfrmbordrotanimlari"), QStringLiteral("Bordro Tanimlari"), {760, 500});

    auto* form = new QFormLayout;
    number_ = definitioneditor::numberField(this, 70);
    // Needed for the double-click that loads the default items; without the filter eventFilter()
    // would not see the events of this box.
    number_->installEventFilter(this);
    code_ = new QLineEdit(this);
    code_->setMaximumWidth(90);
    name_ = definitioneditor::nameField(this);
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
    listView_ = definitioneditor::listView(listModel_, this);
    box->addWidget(listView_, 1);

    records_ = new RecordController(this, QStringLiteral("BORDROTANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("KOD, SIRA"));
    auto& f = records_->fields();
    // The key is shown but not typed: it identifies the record for the controller, so it is bound
    // read-only, apart from the columns the user can edit.
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    definitioneditor::bindColumns(f, {{QStringLiteral("KOD"), code_}, {QStringLiteral("ACIKLAMA"), name_},
                                      {QStringLiteral("GUN"), days_}, {QStringLiteral("SAAT"), hours_},
                                      {QStringLiteral("UCRET"), wage_}, {QStringLiteral("BORDROTIPI"), type_}});
    definitioneditor::followCurrent(this, listView_, listModel_, records_);
    definitioneditor::locateOnClick(this, listView_, listModel_, records_);

    records_->addNavigator(bar);
    definitioneditor::addEditCommands(bar, this, {QStringLiteral("Yeni Kayit"), QStringLiteral("Kaydet"), QStringLiteral("Sil"), QStringLiteral("Çikis")},
                                      [this] { yeniKayit(); }, [this] { kaydet(); }, [this] { sil(); });

    // Runs once all boxes, the list and the toolbar exist, so that their texts can be reached from
    // this screen.
    timekeeping::applyLanguage(this);
    runCommand(this, [this] {
        records_->reload();
        refreshList();
    });
    // An empty table opens straight on a new record, so the boxes have something to write to.
    if (records_->set().isEmpty()) yeniKayit();
}

bool Tfrmbordrotanimlari::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the double-click, so the edit does not also handle it, for example
    // by selecting its text.
    if (watched == number_ && event->type() == QEvent::MouseButtonDblClick) {
        varsayilanBordrolar();
        return true;
    }
    // Only the "Bordro Tipi" drop-down moves on with Enter.
    if (watched == type_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Both keys are tested because Qt reports the main Enter key as Key_Return and the one on
        // the number pad as Key_Enter.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Tdm::EnterToNextControl(this, 13);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The key arrives through the callback given to newRecord(), so a record with key 12 starts with
// the code "12". The code box stays editable, and the code can therefore differ from the key
// later.
void Tfrmbordrotanimlari::yeniKayit()
{
    // A new item takes its row number as its code.
    definitioneditor::newRecord(this, records_, name_, {}, [this](qint64 key) { code_->setText(QString::number(key)); });
}

void Tfrmbordrotanimlari::kaydet()
{
    definitioneditor::saveRecord(this, records_, QStringLiteral("Bilgileri Kayıt Edildi"), definitioneditor::Commit::Later,
                                 [this] { refreshList(); });
}

void Tfrmbordrotanimlari::sil()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Later, [this] { refreshList(); });
}

// Has two ways out before anything is shown anew: a refused access code ends it before the command
// starts, and a false result from loadDefaultPayrollItems() skips both reads. After a successful
// load the records are read before the list, as in the constructor.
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
