/*
 * Changes the status of one card, either to leaving or to re-hire, with a single dialog whose
 * change_ decides the texts, the list and the update. The list holds the cards that are in the
 * status before the change. A double click copies a card into two read-only fields, and apply()
 * then checks the date and the person, changes the card, commits and closes.
 */
#include "cardstatusscreen.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"
#include "forms/columnlimits.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using personneldata::StatusChange;

// One hook for both directions, returned by reference so that it can be replaced before a screen
// is built; an empty function is skipped.
std::function<void(QWidget*)>& CardStatusScreen::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

CardStatusScreen::CardStatusScreen(StatusChange change, QWidget* parent) : QDialog(parent), change_(change)
{
    const bool leave = change == StatusChange::Leave;
    setObjectName(leave ? QStringLiteral("Tfrmperayril") : QStringLiteral("Tfrmperbasla"));
    setWindowTitle(leave ? QStringLiteral("Personel Isden Ayrilma") : QStringLiteral("Personel Ise Geri Alma"));

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Tamam"), [this] { apply(); }},
                                   {QStringLiteral("Çikis"), [this] { reject(); }}});
    date_ = new recordkit::DateField;
    person_ = new QLineEdit;
    // Read-only, so the text can come from choosePerson() alone and apply() may turn it into a
    // number without checking its form.
    person_->setReadOnly(true);
    name_ = new QLineEdit;
    name_->setReadOnly(true);
    people_ = new recordkit::ListModel({{QStringLiteral("Personel No"), QStringLiteral("PARMAKIZINO")},
                                        {QStringLiteral("Adi"), QStringLiteral("ADI")},
                                        {QStringLiteral("Soyadi"), QStringLiteral("SOYADI")},
                                        {QStringLiteral("İşlem"), QStringLiteral("ISLEM")}},
                                       this);
    view_ = definitioneditor::listView(people_, this);
    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { choosePerson(i.row()); });

    auto* form = new QFormLayout;
    form->addRow(leave ? QStringLiteral("Çikis Tarihi") : QStringLiteral("Ise Alma Tarihi"), date_);
    form->addRow(QStringLiteral("Personel No"), person_);
    form->addRow(QString(), view_);
    form->addRow(QString(), name_);
    if (leave) {
        auto* reason = new QLineEdit;   // a note that is not stored
        columnlimits::markUnbound(reason);
        form->addRow(QStringLiteral("Ayrilma Nedeni"), reason);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addLayout(form);
    Tdm::enableEnterToNext(this);
    resize(520, 420);
    // statusBefore(change_) limits the list to cards this change applies to. SIRA is selected
    // although no column shows it, because choosePerson() needs it.
    runCommand(this, [&] {
        people_->select(QStringLiteral("SELECT SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM FROM KART WHERE ISLEM = ? ORDER BY PARMAKIZINO"),
                        {personneldata::statusBefore(change_)});
    });
    if (translateHook()) translateHook()(this);
}

void CardStatusScreen::choosePerson(int row)
{
    // Ignores a row outside the list, such as the -1 of an invalid index.
    if (row < 0 || row >= people_->rowCountAll()) return;
    const QSqlRecord& r = people_->record(row);
    // Takes SIRA and not the PARMAKIZINO that the list shows, since apply() passes this number to
    // changeCardStatus.
    person_->setText(r.value(QStringLiteral("SIRA")).toString());
    name_->setText(r.value(QStringLiteral("ADI")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("SOYADI")).toString());
    name_->setFocus();
}

void CardStatusScreen::apply()
{
    const bool leave = change_ == StatusChange::Leave;
    if (date_->isEmpty() || person_->text().trimmed().isEmpty()) {
        msg::warning(this, leave ? QStringLiteral("Lütfen Personelin İşden Çıkış Tarihini ve Personel No ve Adı Alanını Boş Geçmeyiniz!")
                                 : QStringLiteral("Lütfen Personelin İşe Giriş Tarihini ve Personel No ve Adı Alanını Boş Geçmeyiniz!"));
        return;
    }
    // Runs after the test for an empty date and stops here when the typed date is not accepted,
    // before the card is touched.
    if (!recordkit::acceptTypedFields(this, {date_})) return;
    // Starts as false, so a command that fails before the assignment ends the same way as an
    // unchanged card: no message, no commit, and the screen stays open.
    bool changed = false;
    runCommand(this, [&] { changed = personneldata::changeCardStatus(change_, person_->text().toLongLong(), date_->value()); });
    // A card whose status another installation changed meanwhile is left as it is.
    if (!changed) return;
    msg::info(this, leave ? QStringLiteral("Personel İşden Ayrılmıştır.") : QStringLiteral("Personel İşe Geri Alınmıştır"));
    runCommand(this, [&] { dm->commit(); });
    accept();
}
