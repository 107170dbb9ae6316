/*
 * Browses, enters, changes and deletes the movements stored in ISLEM. The list in pages_ supplies
 * keys; showRow reads the full record for a key into row_ and the bound fields, currentValues lays
 * the edits back over row_, and writeRow stores the result. key_ and inserting_ tell which record
 * is on screen: a new one, a stored one, or none when key_ is negative and inserting_ is false.
 * Steps that leave a record for another go through leaveRow first, which writes or drops pending
 * edits according to the modified flag of fields_.
 */
#include "tfrmperhareket.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "devices/passrules.h"
#include "forms/definitioneditor.h"
#include "personnel/movementpages.h"
#include "personnel/movementrules.h"
#include "personnel/personneldata.h"
#include "personnel/tfrmkartarama.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kTable = QStringLiteral("ISLEM");
const QString kKey = QStringLiteral("SIRAKOD");

QLabel* bigLabel()
{
    auto* l = new QLabel;
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* readOnlyEdit()
{
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    return e;
}

// Keys are upper-cased because QVariantMap lookups are case-sensitive and the rest of the code
// asks for names such as PERSIRA in capitals.
QVariantMap recordValues(const QSqlRecord& r)
{
    QVariantMap m;
    for (int i = 0; i < r.count(); ++i) m.insert(r.fieldName(i).toUpper(), r.value(i));
    return m;
}
} // namespace

// Returned by reference so that a caller can replace the function. The constructor calls it once
// at its end, so a replacement has to be set before the dialog is created; an empty function skips
// the translation.
std::function<void(QWidget*)>& Tfrmperhareket::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

Tfrmperhareket::Tfrmperhareket(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmperhareket"));
    setWindowTitle(QStringLiteral("Personel Hareket Giris Islemi"));
    // Both are replaceable functions. They are set before anything is loaded because an empty list
    // makes the constructor call startFirstMovement, which uses clock at once. An empty cardSearch
    // counts as a cancelled search, but clock is called without a check and must stay set.
    cardSearch = [] { return ShowCardSearch(); };
    clock = [] { return QTime::currentTime(); };

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Ilk"), [this] { first(); }},
                                   {QStringLiteral("Önce"), [this] { prior(); }},
                                   {QStringLiteral("Sonra"), [this] { next(); }},
                                   {QStringLiteral("Son"), [this] { last(); }}});
    bar->addSeparator();
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Kaydet"), [this] { saveRecord(); }},
                                   {QStringLiteral("Sil"), [this] { deleteRecord(); }},
                                   {QStringLiteral("Çikis"), [this] { reject(); }}});

    heading_ = bigLabel();
    captions::tag(heading_, "label");
    // Widgets made without a parent here become children of the dialog, and are deleted with it,
    // once their layouts are joined to its main layout below.
    date_ = new recordkit::DateField;
    type_ = new QComboBox;
    type_->addItems({passrules::kEntry, passrules::kExit});
    // The filter reports focus entering and leaving the combo box, which is how a changed movement
    // type is noticed.
    type_->installEventFilter(this);
    entryDate_ = new recordkit::DateField;
    entryTime_ = new QLineEdit;
    exitDate_ = new recordkit::DateField;
    exitTime_ = new QLineEdit;
    for (QLineEdit* t : {entryTime_, exitTime_}) t->setPlaceholderText(QStringLiteral("SS:DD:sn"));
    personNo_ = readOnlyEdit();
    name_ = readOnlyEdit();
    auto* kurum = readOnlyEdit();
    auto* departman = readOnlyEdit();
    auto* islemAd = readOnlyEdit();

    auto* personRow = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Ekle"));
    personRow->addWidget(personNo_);
    personRow->addWidget(add);
    connect(add, &QPushButton::clicked, this, &Tfrmperhareket::choosePerson);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Personel No"), personRow);
    form->addRow(QString(), name_);
    form->addRow(QStringLiteral("Kurumu"), kurum);
    form->addRow(QStringLiteral("Departmani"), departman);
    form->addRow(QString(), islemAd);
    form->addRow(QStringLiteral("Islem Tarihi"), date_);
    form->addRow(QStringLiteral("Giriş / Çıkış"), type_);
    form->addRow(QStringLiteral("Giris Tarihi"), entryDate_);
    form->addRow(QStringLiteral("Giris Saati"), entryTime_);
    form->addRow(QStringLiteral("Çikis Tarihi"), exitDate_);
    form->addRow(QStringLiteral("Çikis Saati"), exitTime_);

    fields_.setTable(kTable);
    fields_.bind(QStringLiteral("PERPARMAKNO"), personNo_, recordkit::FieldBinder::ReadOnly);
    fields_.bind(QStringLiteral("PERADSOYAD"), name_, recordkit::FieldBinder::ReadOnly);
    fields_.bind(QStringLiteral("KURUMAD"), kurum, recordkit::FieldBinder::ReadOnly);
    fields_.bind(QStringLiteral("DEPARTMAN"), departman, recordkit::FieldBinder::ReadOnly);
    fields_.bind(QStringLiteral("ISLEMAD"), islemAd, recordkit::FieldBinder::ReadOnly);
    definitioneditor::bindColumns(fields_, {{QStringLiteral("TARIH"), date_},
                                            {QStringLiteral("ISLEMTIPI"), type_},
                                            {QStringLiteral("GIRISTARIHI"), entryDate_},
                                            {QStringLiteral("GIRISSAATI"), entryTime_},
                                            {QStringLiteral("CIKISTARIHI"), exitDate_},
                                            {QStringLiteral("CIKISSAATI"), exitTime_}});

    bigName_ = bigLabel();
    bigShift_ = bigLabel();
    bigStatus_ = bigLabel();
    photo_ = new recordkit::PhotoPanel(this);
    photo_->setMinimumSize(170, 210);
    auto* shown = new QVBoxLayout;
    shown->addWidget(bigName_);
    shown->addWidget(bigShift_);
    shown->addWidget(bigStatus_);
    shown->addStretch(1);

    searchDate_ = new recordkit::DateField;
    searchName_ = readOnlyEdit();
    searchEnrol_ = readOnlyEdit();
    auto* searchBox = new QGroupBox;
    auto* sg = new QFormLayout(searchBox);
    sg->addRow(QStringLiteral("Tarih :"), searchDate_);
    sg->addRow(QString(), searchName_);
    sg->addRow(QString(), searchEnrol_);
    auto* choose = new QPushButton(QStringLiteral("Personel Seçiniz"));
    auto* find = new QPushButton(QStringLiteral("Arama"));
    // chooseSearchPerson finds the button by this name to give it the focus.
    find->setObjectName(QStringLiteral("search"));
    auto* clear = new QPushButton(QStringLiteral("Aramayı Temizle"));
    sg->addRow(choose);
    sg->addRow(find);
    sg->addRow(clear);
    connect(choose, &QPushButton::clicked, this, &Tfrmperhareket::chooseSearchPerson);
    connect(find, &QPushButton::clicked, this, &Tfrmperhareket::search);
    connect(clear, &QPushButton::clicked, this, &Tfrmperhareket::clearSearch);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 2);
    top->addLayout(shown, 2);
    top->addWidget(photo_);
    top->addWidget(searchBox);

    pages_ = new MovementPages(this);
    view_ = new QTableView;
    view_->setModel(pages_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->setDefaultSectionSize(20);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    // Names, departments and shifts longer than a column's first width widen it.
    recordkit::fitColumns(view_);
    // A click on the row already shown is ignored, so it neither writes the edits nor reloads the
    // fields over them. During a new entry currentRow is -1, so a click on any row leaves that
    // entry.
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.row() != currentRow()) moveToRow(i.row());
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(heading_);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    Tdm::enableEnterToNext(this);
    resize(1200, 720);

    runCommand(this, [&] {
        pages_->reopen();
        if (pages_->rowCount() > 0) showRow(0);
        else startFirstMovement();
    });
    heading_->setText(QStringLiteral("Personel Hareket Giriş İşlemi"));
    personNo_->setFocus();
    // Runs last, when all widgets and the heading text exist.
    if (translateHook()) translateHook()(this);
}

// Fills the controls from row_. The modified flag is cleared at the end, after the times are
// rewritten, so that nothing set here counts as an edit by the person.
void Tfrmperhareket::loadFields()
{
    fields_.load(row_);
    // Times are shown to the second, as the list shows them.
    for (const auto& [column, edit] : {std::pair{QStringLiteral("GIRISSAATI"), entryTime_}, std::pair{QStringLiteral("CIKISSAATI"), exitTime_}}) {
        const QTime t = row_.value(column).toTime();
        edit->setText(t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString());
    }
    fields_.setModified(false);
}

// A new movement has no place in the list, hence -1. From there next() aims at row 0, while
// prior() aims at -2 and is refused by moveToRow.
int Tfrmperhareket::currentRow() const { return inserting_ ? -1 : pages_->rowOfKey(key_); }

// Starts from row_ so that columns without a control, such as PERSIRA, keep their values, then
// overlays what the controls hold. The two times are parsed again from their text; one that cannot
// be read throws, so callers run this inside runCommand and nothing is written.
QVariantMap Tfrmperhareket::currentValues() const
{
    QVariantMap m = row_;
    const QVariantMap typed = fields_.values();
    for (auto it = typed.begin(); it != typed.end(); ++it) m.insert(it.key(), it.value());
    for (const QString& column : {QStringLiteral("GIRISSAATI"), QStringLiteral("CIKISSAATI")}) {
        const QString text = fields_.text(column);
        const auto t = movementrules::readTime(text);
        if (!t)
            throw recordkit::ConversionError(QStringLiteral("%1: '%2' geçerli bir saat değil")
                                                 .arg(recordkit::fieldCaption(fields_.control(column)), text)
                                                 .toStdString());
        // A readable result without a valid time is passed on as a null of the time type, so that
        // the column is emptied.
        m.insert(column, t->isValid() ? QVariant(*t) : QVariant(QMetaType(QMetaType::QTime)));
    }
    return m;
}

// Overlays values on the record being edited, keeping what was already typed in other fields.
// currentValues runs first, so a time that cannot be read throws before row_ is touched.
void Tfrmperhareket::apply(const QVariantMap& values)
{
    QVariantMap m = currentValues();
    for (auto it = values.begin(); it != values.end(); ++it) m.insert(it.key(), it.value());
    row_ = m;
    showing_ = true;
    loadFields();
    showing_ = false;
    // loadFields has just cleared the flag. Without setting it again, leaveRow would take the
    // record as unchanged and drop the new values.
    fields_.setModified(true);
    bigName_->setText(row_.value(QStringLiteral("PERADSOYAD")).toString());
    bigShift_->setText(row_.value(QStringLiteral("PERSICIL")).toString());
    bigStatus_->setText(row_.value(QStringLiteral("DURUM")).toString());
}

// Prepares a new movement in memory only; the table is not touched until writeRow. Because
// loadFields leaves the flag cleared, moving away from an untouched new entry drops it without a
// message.
void Tfrmperhareket::startFirstMovement()
{
    inserting_ = true;
    key_ = -1;
    row_ = movementrules::firstMovementValues(QDate::currentDate(), clock());
    loadFields();
    bigName_->clear();
    bigShift_->clear();
    bigStatus_->setText(row_.value(QStringLiteral("DURUM")).toString());
    // Matches the remembered type to the one just loaded, so that passing through the combo box
    // does not look like a change and replace the times.
    typeOnEntry_ = type_->currentText();
    showPerson();
}

void Tfrmperhareket::showRow(int row)
{
    key_ = pages_->keyAt(row);
    inserting_ = false;
    // Emptied before the query, so a record that no longer exists shows blank fields and not the
    // values of the previous one.
    row_.clear();
    QSqlQuery q = dm->exec(QStringLiteral("SELECT * FROM ISLEM WHERE SIRAKOD = ?"), {key_});
    if (q.next()) row_ = recordValues(q.record());
    showing_ = true;
    loadFields();
    showing_ = false;
    bigName_->setText(row_.value(QStringLiteral("PERADSOYAD")).toString());
    bigShift_->setText(row_.value(QStringLiteral("PERSICIL")).toString());
    bigStatus_->setText(row_.value(QStringLiteral("DURUM")).toString());
    typeOnEntry_ = type_->currentText();
    // selectRow does not emit clicked, so this does not lead back into moveToRow.
    view_->selectRow(row);
    showPerson();
}

// Shows the picture for the card that PERSIRA points to. The number is read from KART and not from
// the movement's own PERPARMAKNO; without a person or a matching card, an empty number is passed.
void Tfrmperhareket::showPerson()
{
    const QVariant sira = row_.value(QStringLiteral("PERSIRA"));
    if (sira.isNull() || !sira.isValid()) {
        photo_->showPerson(QString(), true);
        return;
    }
    const QVariant enrol = dm->scalar(QStringLiteral("SELECT PARMAKIZINO FROM KART WHERE SIRA = ?"), {sira});
    photo_->showPerson(enrol.isNull() || !enrol.isValid() ? QString() : enrol.toString(), true);
}

// Returns true when the screen may go on to another record. Unmodified fields pass at once;
// otherwise the edits are written, or dropped if the person declines to replace a device's pass.
// False keeps the current record and its edits on screen.
bool Tfrmperhareket::leaveRow()
{
    if (!fields_.isModified()) return true;
    // With no row in the list there is nothing the edits could go to: they are dropped.
    if (!inserting_ && key_ < 0) return true;
    bool replace = true;
    // If the check itself fails, for example because a time cannot be read or the query breaks
    // off, the answer is unknown, so the record is not left.
    if (!runCommand(this, [&] { replace = mayReplacePass(); })) return false;
    if (!replace) return true;   // the pass stays as it was read; the edits are dropped
    bool ok = false;
    runCommand(this, [&] { ok = writeRow(); });
    // A row deleted elsewhere meanwhile was said and its edits dropped: the list moves on.
    return ok || !fields_.isModified();
}

// Asks before edits overwrite a movement that did not come from manual entry. Returns true without
// asking for a new record, for unmodified fields and for a record whose CIHAZ is "Manuel"; a blank
// CIHAZ is still asked about, with a text that names no device.
bool Tfrmperhareket::mayReplacePass()
{
    if (inserting_ || key_ < 0 || !fields_.isModified()) return true;
    // The stored values are read again because row_ may already hold values that apply put there,
    // and the question has to describe the pass that would be lost.
    QSqlQuery q = dm->exec(QStringLiteral("SELECT PERADSOYAD, TARIH, SAAT, ISLEMTIPI, CIHAZ FROM ISLEM WHERE SIRAKOD = ?"), {key_});
    if (!q.next()) return true;   // gone: writing says so
    const QString device = q.value(4).toString();
    if (device == QLatin1String("Manuel")) return true;
    const QDate date = q.value(1).toDate();
    const QTime time = q.value(2).toTime();
    // Only the parts that exist are joined: with no valid date, a time of 08:15 and an empty type,
    // the text is just "08:15:00".
    QStringList when;
    if (date.isValid()) when << date.toString(QStringLiteral("dd.MM.yyyy"));
    if (time.isValid()) when << time.toString(QStringLiteral("HH:mm:ss"));
    if (!q.value(3).toString().isEmpty()) when << q.value(3).toString();
    const QString source = device.trimmed().isEmpty() ? QStringLiteral("Bu hareket bir cihazdan okunmuş bir geçiştir")
                                                      : QStringLiteral("Bu hareket \"%1\" cihazından okunmuş bir geçiştir").arg(device);
    // The three values are given in one arg call, which replaces the markers in a single pass; a
    // "%1" inside a name or device is therefore left as it is.
    return msg::question(this, QStringLiteral("%1: %2, %3.\nKaydederseniz bu geçişin yerine elle girilen bilgiler yazılır.\n"
                                              "Devam etmek istiyor musunuz?")
                                   .arg(source, q.value(0).toString(), when.join(QLatin1Char(' '))));
}

bool Tfrmperhareket::moveToRow(int row)
{
    // The range is checked before leaveRow, so "Önce" on the first row does nothing and keeps the
    // edits in the fields. leaveRow does not change pages_, so row still means the same entry
    // afterwards.
    if (row < 0 || row >= pages_->rowCount()) return false;
    if (!leaveRow()) return false;
    runCommand(this, [&] { showRow(row); });
    return true;
}

void Tfrmperhareket::first()
{
    // moveToRow calls leaveRow itself; only the path that reopens the list has to call it here.
    if (!pages_->showsOldest()) {
        moveToRow(0);
        return;
    }
    // After "Son" the list holds the oldest page: the newest rows are read again.
    if (!leaveRow()) return;
    runCommand(this, [&] {
        pages_->reopen();
        if (pages_->rowCount() > 0) showRow(0);
    });
}

void Tfrmperhareket::prior() { moveToRow(currentRow() - 1); }

void Tfrmperhareket::next()
{
    const int row = currentRow() + 1;
    // The list is loaded in portions. With 50 rows loaded and row 49 current, row becomes 50, so
    // more are fetched first; if none arrive, moveToRow refuses 50 and the record stays.
    if (row >= pages_->rowCount() && pages_->canFetchMore({})) runCommand(this, [&] { pages_->fetchMore({}); });
    moveToRow(row);
}

void Tfrmperhareket::last()
{
    // Has to come before showOldest replaces the list, while the record being edited is still the
    // current one.
    if (!leaveRow()) return;
    runCommand(this, [&] {
        pages_->showOldest();
        if (pages_->rowCount() > 0) showRow(pages_->rowCount() - 1);
    });
}

// Puts another person on the current movement without saving it. apply marks the record as
// modified, and showPerson follows because apply does not refresh the picture.
void Tfrmperhareket::choosePerson()
{
    const int sira = cardSearch ? cardSearch() : 0;
    if (sira <= 0) return;   // a cancelled search changes nothing
    runCommand(this, [&] {
        const QVariantMap person = personneldata::movementPersonValues(sira);
        if (person.isEmpty()) return;
        apply(person);
        showPerson();
    });
    type_->setFocus();
}

// Stores the record on screen by INSERT or UPDATE and returns whether it was stored. It does not
// commit and does not refresh the list; saveRecord does both. The early refusals differ in the
// modified flag: with no record or a deleted one it is cleared, so leaveRow can go on, while a
// missing person leaves it set and holds the screen.
bool Tfrmperhareket::writeRow()
{
    if (!inserting_ && key_ < 0) {
        // After a search without movements or after the last listed row was deleted: the
        // screen starts no movement of its own, so there is no row to write.
        msg::warning(this, QStringLiteral("Listede seçili bir hareket yok; hiçbir şey kaydedilmedi.\n"
                                          "Unutulan bir geçiş \"Toplu İşlemler\" menüsündeki \"Toplu Hareket İşlemi\" ile "
                                          "o kişiye eklenir."));
        fields_.setModified(false);
        return false;
    }
    const QVariantMap v0 = currentValues();
    const QVariant persira = v0.value(QStringLiteral("PERSIRA"));
    if (persira.isNull() || !persira.isValid()) {
        msg::warning(this, QStringLiteral("Personel seçilmeden hareket kaydedilemez."));
        return false;
    }
    QVariantMap v = v0;
    const QString type = v.value(QStringLiteral("ISLEMTIPI")).toString();
    // SAAT is derived from the type and the two times. No result leaves the stored SAAT alone; a
    // result without a valid time sets it to null.
    if (const auto saat = movementrules::movementTime(type, v.value(QStringLiteral("GIRISSAATI")).toTime(),
                                                      v.value(QStringLiteral("CIKISSAATI")).toTime()))
        v.insert(QStringLiteral("SAAT"), saat->isValid() ? QVariant(*saat) : QVariant(QMetaType(QMetaType::QTime)));
    // The type also takes part in choosing which of the two dates is looked up in the plan. If no
    // planned shift is returned, PERSICIL keeps the value it had.
    const QDate day = movementrules::planDate(type, v.value(QStringLiteral("GIRISTARIHI")).toDate(),
                                              v.value(QStringLiteral("CIKISTARIHI")).toDate());
    if (const auto shift = personneldata::plannedShiftName(persira.toLongLong(), day))
        v.insert(QStringLiteral("PERSICIL"), *shift);
    // The key is handled separately: the INSERT puts a fresh one first in its column list and the
    // UPDATE uses it in WHERE. Left in the map, it would appear twice in the INSERT.
    v.remove(kKey);
    if (inserting_) {
        const qint64 key = dm->nextRowNumber(kTable, kKey);
        QStringList cols{kKey};
        QVariantList params{key};
        // Names and values are collected in the same pass, so they stay in step. With only SAAT
        // and TARIH in the map, the statement has the columns SIRAKOD, SAAT, TARIH and three
        // placeholders.
        for (auto it = v.begin(); it != v.end(); ++it) {
            cols << it.key();
            params << it.value();
        }
        dm->exec(QStringLiteral("INSERT INTO ISLEM (%1) VALUES (%2)")
                     .arg(cols.join(QStringLiteral(", ")), QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                 params);
        // Set after the INSERT, so that if it throws, the record still counts as new and can be
        // saved again.
        key_ = key;
        inserting_ = false;
    } else {
        QStringList sets;
        QVariantList params;
        for (auto it = v.begin(); it != v.end(); ++it) {
            sets << it.key() + QStringLiteral(" = ?");
            params << it.value();
        }
        // The key comes last because its placeholder stands after those of the SET list.
        params << key_;
        if (dm->exec(QStringLiteral("UPDATE ISLEM SET %1 WHERE SIRAKOD = ?").arg(sets.join(QStringLiteral(", "))), params)
                .numRowsAffected() < 1) {
            msg::warning(this, QStringLiteral("Bu hareket artık kayıtlı değil (başka bir yerde silinmiş); hiçbir şey kaydedilmedi."));
            fields_.setModified(false);
            return false;
        }
    }
    // Puts back the key removed above and makes the stored values, including the derived SAAT and
    // PERSICIL, the base for the next edits.
    v.insert(kKey, key_);
    row_ = v;
    fields_.setModified(false);
    return true;
}

void Tfrmperhareket::saveRecord()
{
    bool saved = false;
    // Remembered now because writeRow resets inserting_ when it succeeds.
    const bool wasNew = inserting_;
    runCommand(this, [&] {
        if (!mayReplacePass()) return;
        saved = writeRow();
        if (saved) dm->commit();
    });
    if (!saved) return;
    msg::info(this, QStringLiteral("Bilgileri Kayıt Edildi"));
    runCommand(this, [&] {
        // A new movement is not in the loaded list yet, so the list is read again; for an existing
        // one refreshing its row is enough. If the key is then not among the loaded rows, for
        // instance because of the search filter, the saved values simply stay on screen.
        if (wasNew) pages_->reopen();
        else pages_->refreshKey(key_);
        const int row = pages_->rowOfKey(key_);
        if (row >= 0) showRow(row);
    });
}

void Tfrmperhareket::deleteRecord()
{
    if (inserting_) {
        // A new row that was never posted is only dropped.
        if (!msg::confirmDelete(this)) return;
        startFirstMovement();
        return;
    }
    // With no record selected the function ends before the question is asked.
    if (key_ < 0 || !msg::confirmDelete(this)) return;
    runCommand(this, [&] {
        // Read before removeKey, since currentRow looks up key_ in the list.
        const int row = currentRow();
        dm->exec(QStringLiteral("DELETE FROM ISLEM WHERE SIRAKOD = ?"), {key_});
        pages_->removeKey(key_);
        // Edits to the deleted record are given up here; otherwise leaving it would try to write
        // them.
        fields_.setModified(false);
        if (pages_->rowCount() == 0) {
            key_ = -1;
            row_.clear();
            fields_.clear();
            showPerson();
        } else {
            // The entry that moves up into the freed place is shown. After deleting row 4 of five
            // rows, four remain and min(4, 3) shows row 3, the new last one.
            showRow(std::min(row, pages_->rowCount() - 1));
        }
    });
}

// Only fills in the person to search for; the list changes when search() runs, and the focus goes
// to its button for that.
void Tfrmperhareket::chooseSearchPerson()
{
    const int sira = cardSearch ? cardSearch() : 0;
    if (sira <= 0) return;
    runCommand(this, [&] {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT ADI, SOYADI, PARMAKIZINO FROM KART WHERE SIRA = ?"), {sira});
        if (!q.next()) return;
        searchName_->setText(q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString());
        searchEnrol_->setText(q.value(2).toString());
    });
    if (auto* find = findChild<QPushButton*>(QStringLiteral("search"))) find->setFocus();
}

void Tfrmperhareket::search()
{
    // Pending edits are settled before the list is read again under the new filter.
    if (!leaveRow()) return;
    const QString enrol = searchEnrol_->text().trimmed();
    runCommand(this, [&] {
        // A blank number is passed as a null value and not converted, because an empty text would
        // become 0 and search for that number.
        pages_->setFilter(searchDate_->read(), enrol.isEmpty() ? QVariant() : QVariant(enrol.toLongLong()));
        pages_->reopen();
        if (pages_->rowCount() > 0) {
            showRow(0);
        } else {
            key_ = -1;
            // Ends a new entry that was open. With inserting_ still true, "Kaydet" would insert a
            // movement from the emptied screen; now writeRow answers that no movement is selected.
            inserting_ = false;
            row_.clear();
            fields_.clear();
            showPerson();
        }
    });
}

void Tfrmperhareket::clearSearch()
{
    searchDate_->setValue(QDate());
    searchEnrol_->clear();
    searchName_->clear();
    search();
}

void Tfrmperhareket::typeFieldEntered() { typeOnEntry_ = type_->currentText(); }

// Compares the type with the one seen when the focus arrived and, if it changed, fills the record
// with the values for the new type, using the date on screen and the current time.
void Tfrmperhareket::typeFieldLeft()
{
    const QString type = type_->currentText();
    // Tabbing through the field keeps the row as it is (a downloaded movement keeps its times).
    if (type == typeOnEntry_) return;
    // Updated before applying, so that losing the focus again with the same type does not
    // overwrite times the person has corrected since. Focus is also lost when another window
    // becomes active.
    typeOnEntry_ = type;
    runCommand(this, [&] { apply(movementrules::typeSwitchValues(type, date_->read(), clock())); });
}

bool Tfrmperhareket::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == type_) {
        if (event->type() == QEvent::FocusIn) typeFieldEntered();
        else if (event->type() == QEvent::FocusOut) typeFieldLeft();
    }
    // The event is only observed here and then handed to the base class, so the combo box can
    // still react to its focus changes.
    return QDialog::eventFilter(watched, event);
}
