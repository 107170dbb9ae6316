/*
 * Edits the named breaks of MOLATANIM, each with a start and an end time, above a list of them.
 * The constructor binds the boxes, sets the time check and the tidying of the time boxes, and only
 * then opens the records, so the first record loaded already passes through these connections. The
 * commands go through the shared definition-editor helpers, and the list is read again after a
 * save or a delete.
 */
#include "tfrmmolatanim.h"

#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"
#include "timefields.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;
using timekeeping::TimeField;

Tfrmmolatanim::Tfrmmolatanim(QWidget* parent) : ListScreen(parent)
{
    // Sorted by SIRA like the record set, so the list and the navigator agree on which break comes
    // next.
    listQuery_ = QStringLiteral("SELECT SIRA, MOLAADI, MOLABAS, MOLABIT FROM MOLATANIM ORDER BY SIRA");
    const auto [box, bar] = definitioneditor::makeFrame(this, QStringLiteral("Tfrmmolatanim"), QStringLiteral("Mola Tanim"), {560, 420});

    auto* form = new QFormLayout;
    number_ = definitioneditor::numberField(this, 90);
    name_ = definitioneditor::nameField(this);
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
    listView_ = definitioneditor::listView(listModel_, this);
    box->addWidget(listView_, 1);

    records_ = new RecordController(this, QStringLiteral("MOLATANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    auto& f = records_->fields();
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    definitioneditor::bindColumns(f, {{QStringLiteral("MOLAADI"), name_}, {QStringLiteral("MOLABAS"), start_},
                                      {QStringLiteral("MOLABIT"), end_}});
    // Covers both times of the break with one check, and its result decides whether the record is
    // accepted.
    records_->check = [this](const recordkit::FieldBinder&) { return timekeeping::checkTimeFields({start_, end_}); };
    // Loading another record puts the stored column text into the time boxes, so both are tidied
    // each time the current record changes. It has to be connected before openRecords() for the
    // first record to be included.
    connect(records_, &RecordController::currentChanged, this, [this] {
        start_->tidy();
        end_->tidy();
    });
    definitioneditor::followCurrent(this, listView_, listModel_, records_);

    records_->addNavigator(bar, definitioneditor::shortNavigator());
    definitioneditor::addEditCommands(bar, this, {QStringLiteral("Yeni"), QStringLiteral("Kaydet"), QStringLiteral("Sil"), QStringLiteral("Çikis")},
                                      [this] { yeni(); }, [this] { kaydet(); }, [this] { sil(); });
    definitioneditor::locateOnClick(this, listView_, listModel_, records_);

    // The list is filled before the test for an empty table; with no breaks stored, the screen
    // begins on a new record.
    definitioneditor::openRecords(this, records_, timekeeping::applyLanguage, [this] {
        refreshList();
        if (records_->set().isEmpty()) records_->startNew();
    });
}

void Tfrmmolatanim::yeni()
{
    definitioneditor::newRecord(this, records_, name_);
}

void Tfrmmolatanim::kaydet()
{
    // The callback tidies the times again, as a save does not have to change the current record,
    // and then reads the list anew.
    definitioneditor::saveRecord(this, records_, QStringLiteral("Bilgileri Kayıt Edildi"), definitioneditor::Commit::Later, [this] {
        start_->tidy();
        end_->tidy();
        refreshList();
    });
}

void Tfrmmolatanim::sil()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Later, [this] { refreshList(); });
}
