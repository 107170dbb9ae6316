/*
 * Runs one personnel operation (movements, leave, advances, bonuses or a salary raise) for the
 * cards that a shared filter selects. The constructor picks the captions for the operation and
 * builds two groups of fields: the common filter and the values that this operation needs.
 * Pressing "Islemi Baslat" leads to start(), which turns the filter into a condition, lets
 * refusal() check the values, writes through the bulk functions and reports the result. The
 * operation given at construction steers each of these steps, so a new one has to be handled in
 * captionsOf, buildValues, refusal, completion and start alike.
 */
#include "bulkscreens.h"

#include "data/captions.h"
#include "data/failures.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"
#include "personnel/leavetypebox.h"
#include "personnel/movementrules.h"
#include "personnel/tfrmtatiltanim.h"
#include "forms/columnlimits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct Captions {
    const char* object;
    const char* title;
    const char* filter;
    const char* values;
};
// Raise leaves the switch and takes the return at the end, so the function gives captions for any
// value. The titles hold letters such as "ç" and are therefore decoded as UTF-8 by the
// constructor; the object names are plain Latin-1.
Captions captionsOf(BulkScreen::Operation op)
{
    switch (op) {
    case BulkScreen::Operation::Movement:
        return {"Tfrmtopluhareket", "Toplu Hareket Islemi", "Hareket Eklemek Için Personel Seçimi Yapiniz",
                "Hareket Sartlarini Tanimlayiniz"};
    case BulkScreen::Operation::Leave:
        return {"Tfrmtopluizin", "Toplu Izin Islemi", "Izin Vereceginiz Personel Seçimi Yapiniz", "Izin Sartlarini Düzenleyiniz"};
    case BulkScreen::Operation::Advance:
        return {"Tfrmtopluavans", "Toplu Avans Islemi", "Avans Vereceginiz Personelleri Seçiniz", "Avans Bilgilerini Tanimlayiniz"};
    case BulkScreen::Operation::Bonus:
        return {"Tfrmtoplupirim", "Toplu Pirim Islemi", "Pirim Vereceginiz Personelleri Seçiniz", "Pirim Bilgilerini Tanimlayiniz"};
    case BulkScreen::Operation::Raise: break;
    }
    return {"Tfrmtoplumaas", "Toplu Maas Artirimi", "Personel Seçimi Yapiniz", "Miktar ve Orani Düzenleyiniz"};
}

// A drop-down of every card ("Parmak Izi No", "Adi", "Soyadi") whose text is the chosen
// card's enrol number; choosing one moves the focus on to next.
QComboBox* enrolBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // Editable, so a number can also be typed; filter() reads the text and not the chosen row.
    box->setEditable(true);
    auto* model = new QStandardItemModel(0, 3, box);
    model->setHorizontalHeaderLabels({QStringLiteral("Parmak Izi No"), QStringLiteral("Adi"), QStringLiteral("Soyadi")});
    QSqlQuery q = dm->exec(QStringLiteral("SELECT PARMAKIZINO, ADI, SOYADI FROM KART ORDER BY PARMAKIZINO"));
    while (q.next())
        model->appendRow({new QStandardItem(q.value(0).toString()), new QStandardItem(q.value(1).toString()),
                          new QStandardItem(q.value(2).toString())});
    box->setModel(model);
    // Column 0 supplies the box's text. With another column here a name would reach the filter in
    // place of the enrol number.
    box->setModelColumn(0);
    auto* view = new QTableView(box);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumWidth(300);
    box->setView(view);
    // Setting a model on an empty combo box selects its first row. Index -1 and an empty text undo
    // that; otherwise an untouched screen would start with the first card's number in its range.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    columnlimits::markUnbound(box);   // one end of the range of persons
    return box;
}

// A code list's names (GRUPAD) with an empty first choice.
QComboBox* codeListBox(const QString& table, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // The first item added becomes the current one, so an untouched list hands an empty text to
    // filter().
    box->addItem(QString());
    // Without its table the list keeps just the empty choice and the query is not run. The table
    // name is put into the text because SQL cannot bind an identifier as a parameter.
    if (recordkit::tableExists(table)) {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT GRUPAD FROM %1 ORDER BY GRUPAD").arg(table));
        while (q.next()) box->addItem(q.value(0).toString());
    }
    return box;
}

} // namespace

// Returns a reference to one function shared by the bulk screens, so assigning to it changes what
// screens built later do. An empty function is allowed: the constructor tests it before the call.
std::function<void(QWidget*)>& BulkScreen::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

BulkScreen::BulkScreen(Operation op, QWidget* parent) : QDialog(parent), op_(op)
{
    const Captions c = captionsOf(op);
    setObjectName(QString::fromLatin1(c.object));
    setWindowTitle(QString::fromUtf8(c.title));
    // The editor is modal: exec() returns when it is closed, which lets addLeaveType() refill the
    // list straight afterwards.
    openTypeEditor = [](QWidget* p) {
        Tfrmtatiltanim editor(p);
        editor.exec();
    };
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Islemi Baslat"), [this] { start(); }},
                                   {QStringLiteral("Çikis"), [this] { reject(); }}});
    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    // Both builders can query the database, the filter for its cards and code lists and the leave
    // fields for their types, so they run as a command. The filter comes first and stands above
    // the values.
    runCommand(this, [&] {
        layout->addWidget(buildFilter(QString::fromUtf8(c.filter)));
        layout->addWidget(buildValues(QString::fromUtf8(c.values)));
    });
    layout->addStretch(1);
    layout->addWidget(progress_);
    Tdm::enableEnterToNext(this);
    resize(560, 520);
    // Called last, when the groups, the tool bar and the progress bar are all in place for the
    // hook to reach.
    if (translateHook()) translateHook()(this);
}

// The position in lists_ carries the meaning: tables, labels, filter() and the listBox() accessor
// all count Kurum 0, Departman 1, Bölüm 2, Grubu 3, Servisi 4. A change of order must be made in
// all of them.
QGroupBox* BulkScreen::buildFilter(const QString& caption)
{
    auto* box = new QGroupBox(caption, this);
    auto* form = new QFormLayout(box);
    enrolFrom_ = enrolBox(box);
    enrolTo_ = enrolBox(box);
    auto* range = new QHBoxLayout;
    range->addWidget(enrolFrom_, 1);
    range->addWidget(enrolTo_, 1);
    form->addRow(QStringLiteral("Kart/Parmak No"), range);
    const char* tables[] = {"KURUMTANIM", "DEPARTMANTANIM", "BOLUMTANIM", "GRUPTANIM", "SERVISTANIM"};
    const char* labels[] = {"Kurum", "Departman", "Bölüm", "Grubu", "Servisi"};
    for (int i = 0; i < 5; ++i) {
        lists_[i] = codeListBox(QString::fromLatin1(tables[i]), box);
        form->addRow(QString::fromUtf8(labels[i]), lists_[i]);
    }
    // activated is sent for a choice by the user and not for a change made by code, so the resets
    // in enrolBox do not move the focus.
    connect(enrolFrom_, &QComboBox::activated, this, [this] { enrolTo_->setFocus(); });
    connect(enrolTo_, &QComboBox::activated, this, [this] { lists_[0]->setFocus(); });
    return box;
}

// Creates the fields of op_ alone; the pointers of other operations stay null. Code that reads a
// field must therefore first branch on op_, as refusal() and start() do.
QGroupBox* BulkScreen::buildValues(const QString& caption)
{
    auto* box = new QGroupBox(caption, this);
    auto* form = new QFormLayout(box);
    auto timeEdit = [box] {
        auto* t = new recordkit::TimeField(box);
        t->setRequired(true);   // read only when its box is ticked
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        return t;
    };
    switch (op_) {
    case Operation::Movement: {
        date_ = new recordkit::DateField(box);
        date_->setValue(QDate::currentDate());
        entryCheck_ = new QCheckBox(QStringLiteral("Giris Saati"), box);
        // A new movement screen proposes an entry now, today. The exit is left unticked, so its
        // time is neither checked nor written until the user ticks it.
        entryCheck_->setChecked(true);
        entryTime_ = timeEdit();
        entryTime_->setTime(QTime::currentTime());
        exitCheck_ = new QCheckBox(QStringLiteral("Çikis Saati"), box);
        exitTime_ = timeEdit();
        form->addRow(QStringLiteral("Tarih"), date_);
        form->addRow(entryCheck_, entryTime_);
        form->addRow(exitCheck_, exitTime_);
        break;
    }
    case Operation::Leave: {
        date_ = new recordkit::DateField(box);
        endDate_ = new recordkit::DateField(box);
        type_ = new QComboBox(box);
        type_->setEditable(true);
        leave::fillLeaveTypeBox(type_, false);
        note_ = new QLineEdit(box);
        // Ties the editors to the IZIN columns they belong to: the two dates to BASTAR and BITTAR,
        // the type and the note to IZIN and ACIKLAMA.
        const columnlimits::TableLimits leaves(QStringLiteral("IZIN"));
        leaves.bind(date_, QStringLiteral("BASTAR"));
        leaves.bind(endDate_, QStringLiteral("BITTAR"));
        leaves.bind(type_, QStringLiteral("IZIN"));
        leaves.bind(note_, QStringLiteral("ACIKLAMA"));
        auto* dates = new QHBoxLayout;
        dates->addWidget(date_);
        dates->addWidget(endDate_);
        auto* typeRow = new QHBoxLayout;
        auto* add = new QPushButton(QStringLiteral("Ekle"), box);
        typeRow->addWidget(type_, 1);
        typeRow->addWidget(add);
        connect(add, &QPushButton::clicked, this, &BulkScreen::addLeaveType);
        connect(type_, &QComboBox::activated, this, [this] { note_->setFocus(); });
        form->addRow(QStringLiteral("Tarih"), dates);
        form->addRow(QStringLiteral("Tatil Tipi Seçiniz"), typeRow);
        form->addRow(QStringLiteral("Açiklama"), note_);
        break;
    }
    case Operation::Advance:
    case Operation::Bonus: {
        date_ = new recordkit::DateField(box);
        date_->setValue(QDate::currentDate());
        amount_ = new QLineEdit(box);
        payroll_ = new QComboBox(box);
        payroll_->addItems(moneyitems::payrollFieldNames());
        // The preselection is a position in payrollFieldNames(), so a changed order of that list
        // would preselect another payroll field.
        payroll_->setCurrentIndex(op_ == Operation::Advance ? 6 : 8);   // "AVANS", "PIRIM"
        note_ = new QLineEdit(box);
        // The table follows the same choice of kind that start() passes to writeMoneyItems:
        // Deduction for an advance, Bonus for a bonus. If the two differed, the editors would be
        // checked against the columns of the wrong table.
        const columnlimits::TableLimits items(moneyitems::tableName(op_ == Operation::Advance ? moneyitems::Kind::Deduction
                                                                                             : moneyitems::Kind::Bonus));
        items.bind(date_, QStringLiteral("TARIH"));
        items.bind(amount_, QStringLiteral("TUTAR"));
        items.bind(payroll_, QStringLiteral("BORDROALANI"));
        items.bind(note_, QStringLiteral("ACIKLAMA"));
        form->addRow(QStringLiteral("Tarih"), date_);
        form->addRow(QStringLiteral("Tutar"), amount_);
        form->addRow(QStringLiteral("Bordro Alani"), payroll_);
        form->addRow(QStringLiteral("Açiklama"), note_);
        break;
    }
    case Operation::Raise: {
        rateCheck_ = new QCheckBox(QStringLiteral("Oran Artirimi"), box);
        sumCheck_ = new QCheckBox(QStringLiteral("Miktar Artirimi"), box);
        rate_ = new QLineEdit(box);
        sum_ = new QLineEdit(box);
        // The same editor under two names: amountEdit() returns it for this screen too, while
        // refusal() and start() read it as sum_.
        amount_ = sum_;
        // A rate and a sum that the salaries are raised by, stored in no column as typed.
        columnlimits::markUnbound(rate_);
        columnlimits::markUnbound(sum_);
        // Checking one clears the other.
        connect(rateCheck_, &QCheckBox::toggled, this, [this](bool on) { if (on) sumCheck_->setChecked(false); });
        connect(sumCheck_, &QCheckBox::toggled, this, [this](bool on) { if (on) rateCheck_->setChecked(false); });
        form->addRow(rateCheck_, rate_);
        form->addRow(sumCheck_, sum_);
        break;
    }
    }
    return box;
}

// Takes the texts as they stand, untrimmed and unchecked; bulk::condition judges them in start()
// and reports a problem through its error text.
bulk::Filter BulkScreen::filter() const
{
    bulk::Filter f;
    f.enrolFrom = enrolFrom_->currentText();
    f.enrolTo = enrolTo_->currentText();
    f.kurum = lists_[0]->currentText();
    f.departman = lists_[1]->currentText();
    f.bolum = lists_[2]->currentText();
    f.grubu = lists_[3]->currentText();
    f.servisi = lists_[4]->currentText();
    return f;
}

// The list is read again after the editor closes, so that a type added there can be chosen at
// once. An empty openTypeEditor skips the editor and just refills.
void BulkScreen::addLeaveType()
{
    if (openTypeEditor) openTypeEditor(this);
    runCommand(this, [&] { leave::fillLeaveTypeBox(type_, false); });
}

// Returns the first reason not to run, or an empty string when the values will do. It writes
// nothing. start() relies on it: the amounts it dereferences without a test have been parsed here
// from the same texts.
QString BulkScreen::refusal() const
{
    switch (op_) {
    case Operation::Movement:
        if (date_->isEmpty()) return QStringLiteral("Lütfen tarihi boş geçmeyiniz.");
        if (!entryCheck_->isChecked() && !exitCheck_->isChecked()) return QStringLiteral("Giriş veya çıkış saatini seçiniz.");
        {
            // A time is checked when its box is ticked, so an unfinished time beside an unticked
            // box does not block the run.
            QList<QWidget*> typed{date_};
            if (entryCheck_->isChecked()) typed << entryTime_;
            if (exitCheck_->isChecked()) typed << exitTime_;
            if (const QString refusal = recordkit::checkTypedFields(typed); !refusal.isEmpty()) return refusal;
        }
        return {};
    case Operation::Leave:
        if (date_->isEmpty() || endDate_->isEmpty()) return QStringLiteral("Lütfen izin başlangıç ve bitiş tarihini boş geçmeyiniz.");
        if (const QString refusal = recordkit::checkTypedFields({date_, endDate_}); !refusal.isEmpty()) return refusal;
        // Compared after both dates have passed the field check. A leave of one day is allowed:
        // from the 10th to the 10th passes, from the 10th to the 9th is refused.
        if (endDate_->value() < date_->value()) return QStringLiteral("İzin bitiş tarihi başlangıç tarihinden önce olamaz.");
        return {};
    case Operation::Advance:
    case Operation::Bonus:
        if (date_->isEmpty()) return QStringLiteral("Lütfen tarihi boş geçmeyiniz.");
        if (const QString refusal = recordkit::checkTypedFields({date_}); !refusal.isEmpty()) return refusal;
        if (!movementrules::readAmount(amount_->text()))
            return QStringLiteral("Tutar geçerli bir sayı değil (\"%1\").").arg(amount_->text());
        // Refused before any row number is taken.
        return columnlimits::checkEditors(this);
    case Operation::Raise:
        if (!rateCheck_->isChecked() && !sumCheck_->isChecked()) return QStringLiteral("Oran veya miktar artırımını seçiniz.");
        // Just the ticked editor is parsed. With the sum ticked, a leftover "abc" in the rate
        // field does not matter.
        if (rateCheck_->isChecked() && !movementrules::readAmount(rate_->text()))
            return QStringLiteral("Oran geçerli bir sayı değil (\"%1\").").arg(rate_->text());
        if (sumCheck_->isChecked() && !movementrules::readAmount(sum_->text()))
            return QStringLiteral("Miktar geçerli bir sayı değil (\"%1\").").arg(sum_->text());
        return {};
    }
    return {};
}

QString BulkScreen::completion() const
{
    switch (op_) {
    case Operation::Movement: return QStringLiteral("Toplu Hareket İşlemi Gerçekleşti");
    case Operation::Leave: return QStringLiteral("Toplu İzin İşlemi Gerçekleşti");
    case Operation::Advance: return QStringLiteral("Toplu Avans İşlemi Gerçekleşti");
    case Operation::Bonus: return QStringLiteral("Toplu Personel Prim ve Ek Kazanç İşlemi Gerçekleşti");
    case Operation::Raise: break;
    }
    return QStringLiteral("Toplu Maaş Artırımı İşlemi Gerçekleşti");
}

// Problems of the filter are reported before those of the values, and both before any writing.
// From there a run ends in one of three ways: a failure or an empty selection sets the bar back to
// 0 and leaves the screen open for another try, while success fills the bar, shows the count and
// closes the screen.
void BulkScreen::start()
{
    const bulk::Condition condition = bulk::condition(filter());
    if (!condition.error.isEmpty()) {
        msg::warning(this, condition.error);
        return;
    }
    if (const QString why = refusal(); !why.isEmpty()) {
        msg::warning(this, why);
        return;
    }
    progress_->setValue(0);
    int written = 0;
    bool none = false;
    QString failure;
    try {
        // scope.done() is reached when nothing has thrown. An exception leaves the scope without
        // it, and the message that no record was written depends on this.
        CommandScope scope;
        if (op_ == Operation::Raise) {
            // One update of the filtered cards; it becomes lasting with the next commit.
            const bool byRate = rateCheck_->isChecked();
            // The rate box decides between the two kinds. As the boxes exclude each other and
            // refusal() wants one ticked, an unticked rate means the sum. The amount is present
            // because refusal() has parsed the same text.
            written = bulk::raiseSalaries(condition, byRate ? bulk::Raise::ByRate : bulk::Raise::ByAmount,
                                          *movementrules::readAmount(byRate ? rate_->text() : sum_->text()));
            none = written == 0;
        } else {
            const std::vector<bulk::Card> cards = bulk::selectCards(condition);
            none = cards.empty();
            progress_->setValue(20);
            // Lets the bar repaint at 20 before the long write. User input is held back, so a
            // second click on "Islemi Baslat" cannot start a run inside this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            bulk::Written w;
            // With no cards nothing is written and w keeps its initial state; the warning below is
            // shown in place of a count.
            if (!none) {
                switch (op_) {
                case Operation::Movement:
                    w = bulk::writeMovements(cards, date_->value(),
                                             entryCheck_->isChecked() ? std::optional<QTime>(entryTime_->time()) : std::nullopt,
                                             exitCheck_->isChecked() ? std::optional<QTime>(exitTime_->time()) : std::nullopt);
                    break;
                case Operation::Leave:
                    w = bulk::writeLeaves(cards, date_->value(), endDate_->value(), type_->currentText(), note_->text());
                    break;
                case Operation::Advance:
                case Operation::Bonus:
                    w = bulk::writeMoneyItems(op_ == Operation::Advance ? moneyitems::Kind::Deduction : moneyitems::Kind::Bonus,
                                              cards, date_->value(), *movementrules::readAmount(amount_->text()),
                                              payroll_->currentText(), note_->text());
                    break;
                case Operation::Raise: break;
                }
            }
            written = w.rows;
            statements_ = w.statements;
        }
        scope.done();
    } catch (const std::exception& e) {
        failure = failureText(e);
    }
    // Shown after the try block, when the scope has already ended, so it is not held open while a
    // message box waits for the user.
    if (!failure.isEmpty()) {
        progress_->setValue(0);
        msg::error(this, QStringLiteral("Hiçbir kayıt yazılmadı.\n") + failure);
        return;
    }
    if (none) {
        progress_->setValue(0);
        msg::warning(this, QStringLiteral("Seçilen şartlara uyan personel yok."));
        return;
    }
    // If the commit does not succeed, the run ends here: no success message appears and the screen
    // stays open.
    if (op_ != Operation::Raise && !runCommand(this, [] { dm->commit(); })) return;
    progress_->setValue(100);
    msg::info(this, completion() + QStringLiteral("\n%1 kayıt yazıldı.").arg(written));
    accept();
}
