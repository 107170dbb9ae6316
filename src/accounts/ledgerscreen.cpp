/*
 * Provides the common dialog of the ledger screens: a toolbar, a header with the card's details
 * and a grid on a LedgerModel. The constructor leaves the toolbar empty; addStandardCommands and
 * addCloseCommand fill it, and openLedger then takes the card from dm and loads the rows. Cell
 * edits are written by the model at once, so saving only commits the shared transaction. Methods
 * that load the rows again find their place by key or row number, because the reload drops the
 * grid's current cell.
 */
#include "accounts/ledgerscreen.h"

#include "accounts/tfrmtaksit.h"
#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace accounts {

namespace {

// Enter moves to the next cell of the grid (and from the last cell of a row to the next row).
class EnterToNextCell : public QObject {
public:
    // The view is also the parent, so the filter lives exactly as long as the grid it watches.
    explicit EnterToNextCell(QTableView* view) : QObject(view), view_(view) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        const QModelIndex i = view_->currentIndex();
        if (!i.isValid()) return false;
        int row = i.row();
        // Hidden columns are skipped: with column 3 hidden, Enter on column 2 lands on column 4.
        int col = i.column() + 1;
        while (col < view_->model()->columnCount() && view_->isColumnHidden(col)) ++col;
        // Past the last column the cursor goes to column 0 of the next row. On the last row the
        // minimum holds the row, so it returns to the start of that same row.
        if (col >= view_->model()->columnCount()) {
            col = 0;
            row = std::min(row + 1, view_->model()->rowCount() - 1);
        }
        view_->setCurrentIndex(view_->model()->index(row, col));
        // Reporting the key as handled keeps it from reaching the grid itself.
        return true;
    }

private:
    QTableView* view_;
};

} // namespace

LedgerScreen::LedgerScreen(Ledger ledger, const QString& caption, const QString& headerCaption, const QString& tabCaption,
                           std::vector<LedgerColumn> columns, QWidget* parent)
    : QDialog(parent), ledger_(ledger)
{
    setWindowTitle(caption);
    resize(1100, 600);
    auto* box = new QVBoxLayout(this);
    bar_ = new QToolBar(this);
    captions::tag(bar_, "large");
    bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    box->addWidget(bar_);

    auto* student = new QGroupBox(headerCaption, this);
    auto* grid = new QGridLayout(student);
    // Each pair is a label and the KART column whose value it shows.
    const std::pair<const char*, const char*> fields[] = {
        {"Adı", "ADI"},      {"Soyadı", "SOYADI"}, {"Okulu", "UNVANI"},    {"Türü", "GRUBU"},        {"Tipi", "OZEL_KODU3"},
        {"Ev Tel", "EVTEL"}, {"Cep Tel", "EVCEP"}, {"E-Mail", "E_MAIL"}, {"Öğrenci No", "CARIKODU"}};
    int i = 0;
    for (const auto& [label, column] : fields) {
        auto* edit = new QLineEdit(student);
        edit->setReadOnly(true);
        edit->setObjectName(QString::fromLatin1(column));
        grid->addWidget(new QLabel(QString::fromUtf8(label), student), i / 3, (i % 3) * 2);
        grid->addWidget(edit, i / 3, (i % 3) * 2 + 1);
        header_.insert(QString::fromUtf8(label), edit);
        ++i;
    }
    box->addWidget(student);

    tabs_ = new QTabWidget(this);
    model_ = new LedgerModel(ledger, std::move(columns), this);
    grid_ = new QTableView(tabs_);
    grid_->setModel(model_);
    auto* delegate = new LedgerChoiceDelegate(model_, grid_);
    grid_->setItemDelegate(delegate);
    // Choosing a payment type moves on to the row's payment kind.
    connect(delegate, &LedgerChoiceDelegate::typeChosen, this, [this](int row) {
        const int kind = model_->columnOf(QStringLiteral("Ödeme Tipi"));
        // A screen without that heading simply leaves the cursor where it is.
        if (kind >= 0) grid_->setCurrentIndex(model_->index(row, kind));
    });
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Merely moving to a cell opens no editor; typing, the edit key, a double click or a click on
    // the selected cell does.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid_->installEventFilter(new EnterToNextCell(grid_));
    tabs_->addTab(grid_, tabCaption);
    box->addWidget(tabs_, 1);
    Tdm::enableEnterToNext(this);
}

// Finds a command by its exact caption, so renaming a button breaks the callers that look it up;
// an unknown caption gives nullptr.
QAction* LedgerScreen::action(const QString& caption) const
{
    for (QAction* a : bar_->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

void LedgerScreen::addStandardCommands()
{
    bar_->addAction(QStringLiteral("İlk Kayıt"), this, &LedgerScreen::firstRow);
    bar_->addAction(QStringLiteral("Önceki Kayıt"), this, &LedgerScreen::priorRow);
    bar_->addAction(QStringLiteral("Sonraki Kayıt"), this, &LedgerScreen::nextRow);
    bar_->addAction(QStringLiteral("Son Kayıt"), this, &LedgerScreen::lastRow);
    bar_->addSeparator();
    bar_->addAction(QStringLiteral("Yeni Kayıt"), this, &LedgerScreen::newRow);
    bar_->addAction(QStringLiteral("Kaydet"), this, &LedgerScreen::saveRow);
    bar_->addAction(QStringLiteral("Sil"), this, &LedgerScreen::deleteRow);
}

// Kept apart from the standard commands, so that a screen can put its own buttons between the two.
void LedgerScreen::addCloseCommand()
{
    bar_->addSeparator();
    bar_->addAction(QStringLiteral("Çıkış"), this, &QDialog::reject);
}

void LedgerScreen::openLedger()
{
    // dm->CurrentCardId has to be set before the call; the later reloads use the copy taken here.
    cardId_ = dm->CurrentCardId.toLongLong();
    runCommand(this, [&] {
        readCard();
        model_->loadTypes();
        model_->select(cardId_);
    });
    // An empty ledger starts with a new row inserted, so the user has something to type into.
    if (model_->rowCount() == 0)
        newRow();
    else
        setCurrentRow(0);
    grid_->resizeColumnsToContents();
    grid_->setFocus();
}

void LedgerScreen::readCard()
{
    const auto rows = recordkit::fetchAll(QStringLiteral("SELECT * FROM KART WHERE SIRA = ?"), {cardId_});
    for (auto it = header_.begin(); it != header_.end(); ++it) {
        const QString column = it.value()->objectName();
        // When the card is not found, the fields are emptied and do not keep the details of an
        // earlier card.
        it.value()->setText(rows.empty() ? QString() : rows.front().value(column).toString());
    }
}

int LedgerScreen::currentRow() const
{
    const QModelIndex i = grid_->currentIndex();
    // Without a current cell the first row counts as current; -1 means there are no rows.
    return i.isValid() ? i.row() : (model_->rowCount() > 0 ? 0 : -1);
}

void LedgerScreen::setCurrentRow(int row)
{
    // Callers rely on this check: on an empty grid lastRow asks for row -1 and priorRow for row 0,
    // and both are ignored. Otherwise the column is kept while the row changes.
    if (row < 0 || row >= model_->rowCount()) return;
    const QModelIndex i = grid_->currentIndex();
    grid_->setCurrentIndex(model_->index(row, i.isValid() ? i.column() : 0));
}

void LedgerScreen::firstRow() { setCurrentRow(0); }
void LedgerScreen::priorRow() { setCurrentRow(std::max(0, currentRow() - 1)); }
void LedgerScreen::nextRow() { setCurrentRow(std::min(model_->rowCount() - 1, currentRow() + 1)); }
void LedgerScreen::lastRow() { setCurrentRow(model_->rowCount() - 1); }

// Row numbers can shift with the date order, so the row is found again by key. If the key is
// unknown, for example 0, the first row is taken.
void LedgerScreen::reselect(qint64 standOn)
{
    model_->select(cardId_);
    const int row = model_->rowOfSira(standOn);
    if (row >= 0) {
        grid_->setCurrentIndex(model_->index(row, 0));
    } else if (model_->rowCount() > 0) {
        grid_->setCurrentIndex(model_->index(0, 0));
    }
}

void LedgerScreen::newRow()
{
    runCommand(this, [&] {
        // Earlier cell edits are committed before the scope opens, so they lie outside it if the
        // insertion fails. The new row itself is not committed here.
        dm->commit();
        CommandScope scope;
        const qint64 sira = insertNew();
        scope.done();
        reselect(sira);
    });
}

void LedgerScreen::saveRow()
{
    grid_->setFocus();   // ends an open cell editor, which writes its value
    // The message appears only when the commit succeeded.
    if (runCommand(this, [] { dm->commit(); })) msg::info(this, savedMessage());
}

// An empty text means the row may be deleted, which is the answer here for every row.
QString LedgerScreen::deleteRefusal(qint64) const { return {}; }

void LedgerScreen::deleteRow()
{
    const qint64 sira = currentSira();
    if (sira <= 0) return;
    // Commits pending edits first; if that fails, nothing is asked and nothing is deleted.
    if (!runCommand(this, [] { dm->commit(); })) return;
    // A row that may not go is refused before the question, and checked again after it:
    // another seat may have linked a record to it while the question was open.
    const auto refused = [&] {
        const QString refusal = deleteRefusal(sira);
        if (!refusal.isEmpty()) msg::warning(this, refusal);
        return !refusal.isEmpty();
    };
    // Evaluated from left to right and stopped at the first reason not to go on, so a refusal
    // before the question spares the user the question.
    if (refused() || !msg::confirmDelete(this) || refused()) return;
    const int row = currentRow();
    runCommand(this, [&] {
        CommandScope scope;
        dm->exec(QStringLiteral("DELETE FROM %1 WHERE SIRA = ?").arg(ledgerTable(ledger_)), {sira});
        // The deletion is committed at once and does not wait for "Kaydet".
        dm->commit();
        scope.done();
        model_->select(cardId_);
        // The row that moved up becomes current. Deleting index 4 of five rows leaves four, so
        // index 3 is taken; after the only row is gone, -1 is ignored.
        setCurrentRow(std::min(row, model_->rowCount() - 1));
    });
}

// The plan passes through fields of dm: they are reset here, the dialog runs, and they are read
// back once it is closed. A plan left over from an earlier run would otherwise show up again.
void LedgerScreen::distribute()
{
    // The previous plan is cleared; amount, kind, type and currency stay as they were.
    dm->PayFirstDate = QDateTime();
    dm->PayStartDate = QDateTime();
    dm->ListKind = 0;
    dm->PayMonthStep = 0;
    dm->PayDayStep = 0;
    dm->PayBankNo.clear();
    dm->PayDescription.clear();
    {
        Tfrmtaksit dialog(this);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    // Still at its reset value of 0, the kind of list was not chosen, so no instalments are
    // written.
    if (dm->ListKind <= 0) return;
    runCommand(this, [&] {
        InstalmentPlan plan;
        // Filled by position: start date, kind of list, step in months, step in days.
        plan.dates = {dm->PayStartDate.date(), dm->ListKind, dm->PayMonthStep, dm->PayDayStep};
        plan.amount = dm->PayAmount;
        // Without a chosen currency the plan is written in kLira.
        plan.currency = dm->PayCurrency.isEmpty() ? kLira : dm->PayCurrency;
        plan.typeCode = dm->PayTypeName;
        plan.bankNo = dm->PayBankNo;
        plan.description = dm->PayDescription;
        plan.kind = dm->PayKind;
        // The key is taken before new rows change the order, so the cursor returns to the same
        // record. In an empty ledger it is 0, and reselect then goes to the first row.
        const qint64 before = model_->rowCount() ? currentSira() : 0;
        writeInstalments(ledger_, cardId_, plan, companyInterestRate());
        reselect(before);
    });
}

} // namespace accounts
