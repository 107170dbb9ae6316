/*
 * Builds one entry dialog around a RecordController that works on the table of the given kind.
 * Choosing a card in the person list copies its data into the bound fields; saving then stores the
 * record and reloads the grid below. The photo follows the person, both when the current record
 * changes and when a card is chosen. The kind is fixed at construction and also steers the later
 * commits in newRecord.
 */
#include "moneyitemscreen.h"

#include "data/captions.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSqlQuery>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using moneyitems::Kind;

// Returns a reference, so a caller can replace the hook or empty it before a screen is built; the
// constructor tests for an empty one. The static starts out as translateOnShow.
std::function<void(QWidget*)>& MoneyItemScreen::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

MoneyItemScreen::MoneyItemScreen(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    const bool deduction = kind == Kind::Deduction;
    const QString table = moneyitems::tableName(kind);
    setObjectName(deduction ? QStringLiteral("Tfrmkesinti") : QStringLiteral("Tfrmprim"));
    // This is display text only. The ISLEMTIPI stored in the rows comes from
    // moneyitems::recordKind, which spells the bonus text differently, so neither can stand in for
    // the other.
    setWindowTitle(deduction ? QStringLiteral("Personel Avans ve Kesintiler") : QStringLiteral("Personel Pirim ve Ek Kazançlar"));

    records_ = new recordkit::RecordController(this, table, QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    records_->addNavigator(bar, definitioneditor::shortNavigator());
    bar->addSeparator();
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Yeni"), [this] { newRecord(); }},
                                   {QStringLiteral("Kaydet"), [this] { saveRecord(); }},
                                   {QStringLiteral("Sil"), [this] { deleteRecord(); }},
                                   {QStringLiteral("Çikis"), [this] { reject(); }}});

    // These edits have no parent yet. The dialog becomes their parent, and so their owner, when
    // their layouts are added to its main layout below.
    auto readOnly = [] {
        auto* e = new QLineEdit;
        e->setReadOnly(true);
        return e;
    };
    auto* date = new recordkit::DateField;
    person_ = readOnly();
    auto* recordKind = readOnly();
    auto* name = readOnly();
    auto* kurum = readOnly();
    auto* departman = readOnly();
    auto* bolum = readOnly();
    auto* grup = readOnly();
    payroll_ = new QComboBox;
    payroll_->addItems(moneyitems::payrollFieldNames());
    // Adding items to an empty combo box selects the first one; -1 undoes that, so "NORMAL
    // ÇALISMA" is not offered as if it had been chosen.
    payroll_->setCurrentIndex(-1);
    amount_ = new QLineEdit;
    amount_->setAlignment(Qt::AlignRight);
    auto* sira = readOnly();
    auto* note = new QLineEdit;

    people_ = new recordkit::ListModel({{QStringLiteral("Personel No"), QStringLiteral("CARIKODU")},
                                        {QStringLiteral("Adi"), QStringLiteral("ADI")},
                                        {QStringLiteral("Soyadi"), QStringLiteral("SOYADI")}},
                                       this);
    peopleView_ = definitioneditor::listView(people_, this);
    peopleView_->setMaximumHeight(130);
    connect(peopleView_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { choosePerson(i.row()); });

    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(amount_);
    amountRow->addWidget(new QLabel(QStringLiteral(" TL")));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Islem Tarihi"), date);
    form->addRow(QStringLiteral("Personel No"), person_);
    form->addRow(QString(), peopleView_);
    form->addRow(QString(), recordKind);
    form->addRow(QStringLiteral("Ad Soyad"), name);
    form->addRow(QStringLiteral("Kurum Adi"), kurum);
    form->addRow(QStringLiteral("Departmani"), departman);
    form->addRow(QStringLiteral("Bölümü"), bolum);
    form->addRow(QStringLiteral("Grubu"), grup);
    form->addRow(QStringLiteral("Bordro Alani"), payroll_);
    form->addRow(QStringLiteral("Tutar"), amountRow);
    form->addRow(QStringLiteral("Sira"), sira);
    form->addRow(QStringLiteral("Açiklama"), note);

    recordkit::FieldBinder& f = records_->fields();
    f.setTable(table);
    // SIRA is the one column bound as ReadOnly. The person fields below are also locked against
    // typing, but by their own edits, and are bound as ordinary columns.
    f.bind(QStringLiteral("SIRA"), sira, recordkit::FieldBinder::ReadOnly);
    f.bind(QStringLiteral("TUTAR"), amount_, recordkit::FieldBinder::None, 2);
    for (const auto& [column, control] : std::vector<std::pair<QString, QWidget*>>{
             {QStringLiteral("PERSIRA"), person_},       {QStringLiteral("ISLEMTIPI"), recordKind},
             {QStringLiteral("PERADSOYAD"), name},       {QStringLiteral("PERKURUM"), kurum},
             {QStringLiteral("PERDEPARTMAN"), departman}, {QStringLiteral("PERBOLUM"), bolum},
             {QStringLiteral("PERGRUP"), grup}})
        f.bind(column, control);   // shown read-only, written from the chosen card
    definitioneditor::bindColumns(f, {{QStringLiteral("TARIH"), date},
                                      {QStringLiteral("BORDROALANI"), payroll_},
                                      {QStringLiteral("ACIKLAMA"), note}});

    photo_ = new recordkit::PhotoPanel(this);
    photo_->setMinimumSize(160, 200);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(photo_, 0, Qt::AlignTop);

    grid_ = new recordkit::ListModel({{QStringLiteral("Sira"), QStringLiteral("SIRA")},
                                      {QStringLiteral("Islem Tarihi"), QStringLiteral("TARIH")},
                                      {QStringLiteral("Ad Soyad"), QStringLiteral("PERADSOYAD")},
                                      {QStringLiteral("Kurum Adi"), QStringLiteral("PERKURUM")},
                                      {QStringLiteral("Departmani"), QStringLiteral("PERDEPARTMAN")},
                                      {QStringLiteral("Bölümü"), QStringLiteral("PERBOLUM")},
                                      {QStringLiteral("Grubu"), QStringLiteral("PERGRUP")},
                                      {QStringLiteral("Bordro Alani"), QStringLiteral("BORDROALANI")},
                                      {QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 2, QStringLiteral(" TL")}},
                                     this);
    gridView_ = definitioneditor::listView(grid_, this);
    definitioneditor::followCurrent(this, gridView_, grid_, records_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addLayout(top);
    layout->addWidget(gridView_, 1);
    Tdm::enableEnterToNext(this);
    // Connected once photo_ and the bound fields exist, because showPerson uses photo_ and can run
    // as soon as the records load.
    connect(records_, &recordkit::RecordController::currentChanged, this, &MoneyItemScreen::showPerson);

    // The window sits in the bottom-right corner of the screen.
    resize(860, 700);
    // right() and bottom() are the last pixels inside the area. With 1920 by 1040 free at the
    // origin they are 1919 and 1039, so a window of 860 by 700 moves to 1059, 339. Without a
    // primary screen the window is not moved.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        move(a.right() - width(), a.bottom() - height());
    }

    runCommand(this, [&] {
        // SIRA is selected although the list has no column for it: choosePerson reads it from the
        // record to find the card.
        people_->select(deduction ? QStringLiteral("SELECT SIRA, CARIKODU, ADI, SOYADI FROM KART ORDER BY PARMAKIZINO")
                                  : QStringLiteral("SELECT SIRA, CARIKODU, ADI, SOYADI FROM KART ORDER BY CARIKODU"));
        records_->reload();   // stands on the first row
        reloadGrid();
    });
    // An empty table opens with a new record at once. Otherwise the deduction screen goes to the
    // last row and the bonus screen stays on the first.
    if (records_->set().isEmpty()) newRecord();
    else if (deduction) records_->last();
    // Called directly, so the first photo does not depend on a currentChanged signal.
    showPerson();
    if (!deduction) person_->setFocus();
    if (translateHook()) translateHook()(this);
}

void MoneyItemScreen::reloadGrid()
{
    // A table name cannot be a bound parameter, so it is put into the text; it comes from the
    // fixed names of tableName, not from input.
    grid_->select(QStringLiteral("SELECT * FROM %1 ORDER BY SIRA").arg(moneyitems::tableName(kind_)));
}

// Goes from the record's PERSIRA to the card with that SIRA and takes its PARMAKIZINO for the
// photo panel. With no person, no such card or no number, enrol stays empty and the panel is still
// called.
void MoneyItemScreen::showPerson()
{
    const QVariant sira = records_->value(QStringLiteral("PERSIRA"));
    QString enrol;
    if (!sira.isNull() && sira.isValid()) {
        const QVariant v = dm->scalar(QStringLiteral("SELECT PARMAKIZINO FROM KART WHERE SIRA = ?"), {sira});
        if (v.isValid() && !v.isNull()) enrol = v.toString();
    }
    photo_->showPerson(enrol, true);
}

void MoneyItemScreen::newRecord()
{
    const bool commits = kind_ == Kind::Deduction;
    runCommand(this, [&] {
        // When leaveRow returns false, nothing is committed and no new record starts; the focus
        // still moves to the person field afterwards.
        if (!records_->leaveRow()) return;
        // For deductions one commit closes the work done so far and a second one follows startNew.
        // A commit covers all pending work of the connection, not just this record. For bonuses
        // neither takes place here.
        if (commits) dm->commit();
        records_->startNew({{QStringLiteral("ISLEMTIPI"), moneyitems::recordKind(kind_)},
                            {QStringLiteral("TARIH"), QDate::currentDate()}});
        if (commits) dm->commit();
    });
    person_->setFocus();
}

void MoneyItemScreen::saveRecord()
{
    definitioneditor::saveRecord(this, records_, QStringLiteral("Bilgileri Kayıt Edildi"), definitioneditor::Commit::Now,
                                 [this] { reloadGrid(); });
}

// Unlike saveRecord, which passes Commit::Now, this passes Commit::Later.
void MoneyItemScreen::deleteRecord()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Later, [this] { reloadGrid(); });
}

// Fills the current record from a card, without saving it. The card is read again by SIRA because
// the list lacks KURUM, DEPARTMAN, BOLUM and GRUBU. If it no longer exists, the fields stay as
// they are, and the focus still goes to the payroll box.
void MoneyItemScreen::choosePerson(int row)
{
    if (row < 0 || row >= people_->rowCountAll()) return;
    const QVariant sira = people_->record(row).value(QStringLiteral("SIRA"));
    runCommand(this, [&] {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, ADI, SOYADI, KURUM, DEPARTMAN, BOLUM, GRUBU FROM KART WHERE SIRA = ?"),
                               {sira});
        if (!q.next()) return;
        recordkit::FieldBinder& f = records_->fields();
        // Writes only where the column is bound to a line edit; for another control or none the
        // cast gives null and the value is skipped.
        auto set = [&f](const QString& column, const QString& text) {
            if (auto* e = qobject_cast<QLineEdit*>(f.control(column))) e->setText(text);
        };
        set(QStringLiteral("PERSIRA"), q.value(0).toString());
        set(QStringLiteral("PERADSOYAD"), q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString());
        set(QStringLiteral("PERKURUM"), q.value(3).toString());
        set(QStringLiteral("PERDEPARTMAN"), q.value(4).toString());
        set(QStringLiteral("PERBOLUM"), q.value(5).toString());
        set(QStringLiteral("PERGRUP"), q.value(6).toString());
        // setText does not emit textEdited as typing does, so the change is reported to the binder
        // explicitly.
        f.setModified(true);
        showPerson();
    });
    payroll_->setFocus();
}
