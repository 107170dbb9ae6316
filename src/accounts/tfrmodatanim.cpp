/*
 * Maintains the ODATANIM table with a list beside an edit form and a record navigator. The
 * RecordController holds the current record, the list model shows the rows of listQuery_, and the
 * definitioneditor helpers keep the two in step. Saving and deleting commit at once and then
 * reload the list, since the list has its own query and would otherwise show old rows.
 */
#include "accounts/tfrmodatanim.h"

#include "data/tdm.h"
#include "forms/recordkit.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;

namespace {
// The order is fixed by position: first, previous, next, last.
const QStringList kNavigator = {QStringLiteral("İlk Kayıt"), QStringLiteral("Önceki Kayıt"), QStringLiteral("Sonraki Kayıt"),
                                QStringLiteral("Son Kayıt")};
}

Tfrmodatanim::Tfrmodatanim(QWidget* parent) : ListScreen(parent)
{
    // The selected columns must cover the fields named in listModel_ below, SIRA and ODAADI.
    listQuery_ = QStringLiteral("SELECT SIRA, ODAADI FROM ODATANIM ORDER BY SIRA");
    const auto [box, bar] = definitioneditor::makeFrame(this, QStringLiteral("Tfrmodatanim"), QStringLiteral("Kat Sınıf Tanım  "), {560, 420});
    auto* form = new QFormLayout;
    number_ = definitioneditor::numberField(this, 90);
    name_ = definitioneditor::nameField(this);
    // Not kept as a member: the parent widget owns it, and after construction it is reached
    // through its TIP1 binding.
    auto* note = new QLineEdit(this);
    form->addRow(QStringLiteral("Sıra"), number_);
    form->addRow(QStringLiteral("Kat Sınıf"), name_);
    form->addRow(QStringLiteral("Açıklama"), note);
    box->addLayout(form);
    listModel_ = new ListModel({{QStringLiteral("Sıra"), QStringLiteral("SIRA")}, {QStringLiteral("Kat Sınıf"), QStringLiteral("ODAADI")}}, this);
    listView_ = definitioneditor::listView(listModel_, this);
    box->addWidget(listView_, 1);
    records_ = new RecordController(this, QStringLiteral("ODATANIM"), QStringLiteral("SIRA"), this);
    // Same order as the list query, so moving through the records follows the rows as listed.
    records_->set().setOrder(QStringLiteral("SIRA"));
    auto& f = records_->fields();
    // SIRA is the key of the record set, so it is shown but cannot be typed over.
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    definitioneditor::bindColumns(f, {{QStringLiteral("ODAADI"), name_}, {QStringLiteral("TIP1"), note}});
    definitioneditor::followCurrent(this, listView_, listModel_, records_);
    records_->addNavigator(bar, kNavigator);
    definitioneditor::addEditCommands(bar, this,
                                      {QStringLiteral("Yeni Kayıt"), QStringLiteral("Kaydet"), QStringLiteral("Sil"), QStringLiteral("Çıkış")},
                                      [this] { yeni(); }, [this] { kaydet(); }, [this] { sil(); });
    // The screen is never narrower than its bar: no command goes into the overflow.
    bar->setMinimumWidth(bar->sizeHint().width());
    definitioneditor::locateOnClick(this, listView_, listModel_, records_);
    // The list is filled before a record is chosen. An empty table starts a new record at once;
    // otherwise the screen opens on the last one, which is the highest SIRA.
    definitioneditor::openRecords(this, records_, {}, [this] {
        refreshList();
        if (records_->set().isEmpty())
            records_->startNew();
        else
            records_->last();
    });
}

void Tfrmodatanim::yeni() { definitioneditor::newRecord(this, records_, name_); }

void Tfrmodatanim::kaydet()
{
    // The reload is passed as a callback rather than called afterwards, which leaves it to
    // saveRecord to decide when it runs.
    definitioneditor::saveRecord(this, records_, QStringLiteral("Kat Sınıf Bilgileri Kayıt Edildi"), definitioneditor::Commit::Now,
                                 [this] { refreshList(); });
}

void Tfrmodatanim::sil()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Now, [this] { refreshList(); });
}
