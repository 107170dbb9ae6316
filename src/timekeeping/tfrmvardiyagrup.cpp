/*
 * Builds a screen over the single table VARDIYAGRUPTANIM, with edit boxes for the current row
 * above a list of the rows. The constructor ties the record controller, the boxes, the list and
 * the command bar together, and the three commands pass the work on to the shared
 * definition-editor helpers. The list has its own query apart from the controller, so saving and
 * deleting hand over refreshList as a callback to bring it up to date.
 */
#include "tfrmvardiyagrup.h"

#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;

Tfrmvardiyagrup::Tfrmvardiyagrup(QWidget* parent) : ListScreen(parent)
{
    // The selected columns have to include the field names given to the list model below. Ordering
    // by SIRA matches the order set on the record controller, so list and navigator step through
    // the groups alike.
    listQuery_ = QStringLiteral("SELECT SIRA, TANIM, ACIKLAMA FROM VARDIYAGRUPTANIM ORDER BY SIRA");
    const auto [box, bar] =
        definitioneditor::makeFrame(this, QStringLiteral("Tfrmvardiyagrup"), QStringLiteral("Vardiya Grup Tanim"), {620, 460});

    auto* form = new QFormLayout;
    number_ = definitioneditor::numberField(this, 90);
    name_ = definitioneditor::nameField(this);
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
    listView_ = definitioneditor::listView(listModel_, this);
    box->addWidget(listView_, 1);

    records_ = new RecordController(this, QStringLiteral("VARDIYAGRUPTANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    definitioneditor::bindNameAndNote(records_, number_, name_, note_);

    records_->addNavigator(bar, definitioneditor::shiftNavigator());
    definitioneditor::addEditCommands(bar, this, {QStringLiteral("Yeni"), QStringLiteral("Kaydet"), QStringLiteral("Kayit Sil"), QStringLiteral("Kapat")},
                                      [this] { yeni(); }, [this] { kaydet(); }, [this] { kayitSil(); });
    definitioneditor::locateOnClick(this, listView_, listModel_, records_);

    // Comes last, because the controller is handed over here and the callback fills the list, so
    // both must be complete by now.
    definitioneditor::openRecords(this, records_, timekeeping::applyLanguage, [this] { refreshList(); });
}

void Tfrmvardiyagrup::yeni()
{
    definitioneditor::newRecord(this, records_, name_);
}

void Tfrmvardiyagrup::kaydet()
{
    definitioneditor::saveRecord(this, records_, QStringLiteral("Bilgiler Kayıt Edildi"), definitioneditor::Commit::Now,
                                 [this] { refreshList(); });
}

void Tfrmvardiyagrup::kayitSil()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Now, [this] { refreshList(); });
}
