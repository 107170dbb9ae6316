/*
 * Puts one TURTANIM record in a row of edits above a list of the table and ties both to a single
 * RecordController. The constructor makes the widgets first, then the list model, then the
 * controller with its bindings, and ends by handing openRecords the steps that fill the accounts,
 * load the list and pick a record. New, save and delete act on that controller, and saving, like
 * deleting, hands on to refreshList. The account choices come from HESAPTANIM and are filled again
 * after a transfer of the chart.
 */
#include "accounts/tfrmturtanim.h"

#include "accounts/chartofaccounts.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;

Tfrmturtanim::Tfrmturtanim(QWidget* parent) : ListScreen(parent)
{
    // The list model below names these same five columns, so a column added to the list needs a
    // change in both places.
    listQuery_ = QStringLiteral("SELECT SIRA, TURAD, ACIKLAMA, TIPI, RENGI FROM TURTANIM ORDER BY SIRA");
    const auto [box, bar] =
        definitioneditor::makeFrame(this, QStringLiteral("Tfrmturtanim"), QStringLiteral("Ödeme Tür Tanımları"), {640, 480});
    auto* form = new QFormLayout;
    number_ = definitioneditor::numberField(this, 90);
    auto* code = new QLineEdit(this);
    name_ = definitioneditor::nameField(this);
    auto* kind = new QComboBox(this);
    // The empty last entry makes it possible to choose no type at all.
    kind->addItems({QStringLiteral("Gelir"), QStringLiteral("Gider"), QStringLiteral("Sayaç"), QString()});
    account_ = new QComboBox(this);
    account_->setEditable(true);
    accountName_ = new QLineEdit(this);
    auto* transfer = new QPushButton(QStringLiteral("Hesapları Aktar"), this);
    // Inside a dialog Qt makes push buttons auto-default, and Enter in an edit could then press
    // this one and start a transfer nobody asked for.
    transfer->setAutoDefault(false);
    form->addRow(QStringLiteral("Sıra No"), number_);
    form->addRow(QStringLiteral("Ödeme Tür No"), code);
    form->addRow(QStringLiteral("Ödeme Tür Adı"), name_);
    form->addRow(QStringLiteral("Ödeme Tipi"), kind);
    form->addRow(QStringLiteral("Hesap Kodu"), account_);
    form->addRow(QStringLiteral("Hesap Adı"), accountName_);
    form->addRow(QString(), transfer);
    box->addLayout(form);

    listModel_ = new ListModel({{QStringLiteral("Sıra No"), QStringLiteral("SIRA")},
                                {QStringLiteral("Ödeme Türü"), QStringLiteral("TURAD")},
                                {QStringLiteral("Ödeme Adı"), QStringLiteral("ACIKLAMA")},
                                {QStringLiteral("Tipi"), QStringLiteral("TIPI")},
                                {QStringLiteral("Rengi"), QStringLiteral("RENGI")}},
                               this);
    listView_ = definitioneditor::listView(listModel_, this);
    box->addWidget(listView_, 1);

    records_ = new RecordController(this, QStringLiteral("TURTANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    auto& f = records_->fields();
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    // HESAPKODU and HESAPADI are both columns of TURTANIM, so each type keeps its own copy of the
    // account's name. A later rename in HESAPTANIM does not reach it here until the account is
    // chosen again.
    definitioneditor::bindColumns(f, {{QStringLiteral("TURAD"), code},
                                      {QStringLiteral("ACIKLAMA"), name_},
                                      {QStringLiteral("TIPI"), kind},
                                      {QStringLiteral("HESAPKODU"), account_},
                                      {QStringLiteral("HESAPADI"), accountName_}});
    definitioneditor::followCurrent(this, listView_, listModel_, records_);
    records_->addNavigator(bar, {QStringLiteral("İlk"), QStringLiteral("Önce"), QStringLiteral("Sonra"), QStringLiteral("Son")});
    definitioneditor::addEditCommands(bar, this, {QStringLiteral("Yeni"), QStringLiteral("Kaydet"), QStringLiteral("Sil"), QStringLiteral("Çıkış")},
                                      [this] { yeni(); }, [this] { kaydet(); }, [this] { sil(); });
    definitioneditor::locateOnClick(this, listView_, listModel_, records_);
    connect(transfer, &QPushButton::clicked, this, &Tfrmturtanim::hesaplariAktar);
    // activated comes only from a choice by the user, so setting the box from code does not run
    // chooseAccount. The item's data is used because its text holds the name as well.
    connect(account_, &QComboBox::activated, this, [this](int i) { chooseAccount(account_->itemData(i).toString()); });

    // The accounts are in the box before a record is put on the screen. An empty table opens on a
    // new record, any other on its last one.
    definitioneditor::openRecords(this, records_, {}, [this] {
        fillAccounts();
        refreshList();
        if (records_->set().isEmpty())
            records_->startNew();
        else
            records_->last();
    });
}

void Tfrmturtanim::fillAccounts()
{
    // clear() also empties the edit text, and the first item added would take its place, so the
    // text is kept here and put back after the loop.
    const QString current = account_->currentText();
    // Listeners to the box's text and index would otherwise see the passing values of the refill
    // as changes to the record.
    account_->blockSignals(true);
    account_->clear();
    // An account with code 100 and name Kasa becomes the entry "100  Kasa" with "100" as its data,
    // the part chooseAccount needs.
    for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral("SELECT HESAPKODU, HESAPADI FROM HESAPTANIM ORDER BY SIRA")))
        account_->addItem(r.value(0).toString() + QStringLiteral("  ") + r.value(1).toString(), r.value(0).toString());
    account_->setCurrentText(current);
    account_->blockSignals(false);
}

// Only the edits change here; the row is written when kaydet posts it.
void Tfrmturtanim::chooseAccount(const QString& code)
{
    runCommand(this, [&] {
        // The lookup comes before the edits are touched, so if it throws, both keep their texts.
        // When several rows share the code, the one with the lowest SIRA gives the name.
        const QString name = dm->scalar(QStringLiteral("SELECT FIRST 1 HESAPADI FROM HESAPTANIM WHERE HESAPKODU = ? ORDER BY SIRA"), {code})
                                 .toString();
        // The choice has just put the whole entry into the edit, such as "100  Kasa". It is cut
        // back to "100", as the box is bound to HESAPKODU.
        account_->setEditText(code);
        accountName_->setText(name);
        // Texts set from code do not count as typing for a QLineEdit (no textEdited), so the
        // record is marked as changed explicitly.
        records_->fields().setModified(true);
    });
}

void Tfrmturtanim::yeni()
{
    definitioneditor::newRecord(this, records_, name_);
}

void Tfrmturtanim::kaydet()
{
    runCommand(this, [&] {
        // Without a row, or when post() returns false, nothing is committed and the list stays as
        // it is.
        if (!records_->hasRow() || !records_->post()) return;
        dm->commit();
        refreshList();
    });
}

void Tfrmturtanim::sil()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Now, [this] { refreshList(); });
}

void Tfrmturtanim::hesaplariAktar()
{
    runCommand(this, [&] {
        // Pending work is committed first, so it is already lasting whatever becomes of the
        // rebuild.
        dm->commit();
        accounts::rebuildChart();
        // The entries of the box are a copy of HESAPTANIM and would still show the accounts from
        // before the rebuild.
        fillAccounts();
    });
}
