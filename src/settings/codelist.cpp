/*
 * Edits one code table through two text fields, a read-only grid and eight commands. rows_ mirrors
 * the table, current_ is an index into it (-1 for no row), and state_ tells whether the fields
 * show a stored row, an edit of it or a new row. Commands that leave a row first store what is
 * pending and go on only if that worked; delete and exit drop it instead. After a successful write
 * the table is read again, and moveTo() brings the current row, the state and the fields back in
 * step.
 */
#include "settings/codelist.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/columnlimits.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The flags are, in order, dotted captions, last-or-new on the first show, and translation. The
// table name is both the search key of codeListKind() and the name put into the SQL text.
const CodeListKind kKinds[] = {
    {QStringLiteral("KURUMTANIM"), QStringLiteral("Kurum Tanim"), QStringLiteral("Kurum"), false, false, true},
    {QStringLiteral("DEPARTMANTANIM"), QStringLiteral("Departman Tanim"), QStringLiteral("Departmani"), false, true, true},
    {QStringLiteral("BOLUMTANIM"), QStringLiteral("Bölüm Tanim"), QStringLiteral("Bölümü"), false, true, true},
    {QStringLiteral("GRUPTANIM"), QStringLiteral("Grup Tanim"), QStringLiteral("Grup Adi"), false, true, true},
    {QStringLiteral("SERVISTANIM"), QStringLiteral("Servis Tanım"), QStringLiteral("Servis"), true, true, false},
};

bool englishCaptions()
{
    if (!dm || !dm->isOpen()) return false;
    const QString language = dm->IBkoop.text(QStringLiteral("TEL3"));
    return captions::isEnglish(language);
}

} // namespace

CodeListKind codeListKind(const QString& table)
{
    for (const CodeListKind& k : kKinds)
        if (k.table == table) return k;
    return {};
}

std::function<void(QWidget*)>& CodeListEditor::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

CodeListEditor::CodeListEditor(const CodeListKind& kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    const bool dotted = kind_.dottedCaptions;
    setWindowTitle(kind_.title);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(560, 480);

    auto* outer = new QVBoxLayout(this);
    auto* header = new QLabel(kind_.title, this);
    captions::tag(header, "label");
    header->setObjectName(QStringLiteral("header"));
    QFont hf = header->font();
    hf.setPointSize(hf.pointSize() + 4);
    hf.setBold(true);
    header->setFont(hf);
    outer->addWidget(header);

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Captions and actions are matched by position, so a command has to be added or moved in both
    // lists alike; otherwise the loop binds the wrong action or reads past the end of the shorter
    // list.
    captions_ = {dotted ? QStringLiteral("İlk") : QStringLiteral("Ilk"),
                 QStringLiteral("Önce"),
                 QStringLiteral("Sonra"),
                 QStringLiteral("Son"),
                 QStringLiteral("Yeni"),
                 QStringLiteral("Kaydet"),
                 QStringLiteral("Sil"),
                 dotted ? QStringLiteral("Çıkış") : QStringLiteral("Çikis")};
    const std::function<void()> actions[] = {[this] { ilk(); },    [this] { once(); },   [this] { sonra(); },
                                             [this] { son(); },    [this] { yeni(); },   [this] { kaydet(); },
                                             [this] { sil(); },    [this] { cikis(); }};
    for (int i = 0; i < captions_.size(); ++i) connect(bar->addAction(captions_[i]), &QAction::triggered, this, actions[i]);
    outer->addWidget(bar);

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* form = new QFormLayout(page);
    name_ = new QLineEdit(page);
    description_ = new QLineEdit(page);
    number_ = new QLineEdit(page);
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::NoFocus);
    number_->setMaximumWidth(100);
    form->addRow(dotted ? QStringLiteral("Adı") : QStringLiteral("Adi"), name_);
    form->addRow(dotted ? QStringLiteral("Açıklama") : QStringLiteral("Açiklama"), description_);
    form->addRow(dotted ? QStringLiteral("Sıra no") : QStringLiteral("Sira no"), number_);
    tabs->addTab(page, kind_.title);
    outer->addWidget(tabs);
    const columnlimits::TableLimits limits(kind_.table);
    limits.bind(name_, QStringLiteral("GRUPAD"));
    limits.bind(description_, QStringLiteral("ACIKLAMA"));

    grid_ = new QTableWidget(0, 3, this);
    grid_->setHorizontalHeaderLabels({dotted ? QStringLiteral("Sıra no") : QStringLiteral("Sira no"), kind_.nameHeader,
                                      dotted ? QStringLiteral("Açıklama") : QStringLiteral("Açiklama")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, 70);
    grid_->setColumnWidth(1, 220);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { selectRow(row); });
    outer->addWidget(grid_, 1);

    // Runs for typing, since textEdited is not sent for setText(). A new row stays New, because
    // store() chooses between INSERT and UPDATE by the state; without a current row there is
    // nothing to edit.
    auto edited = [this] {
        if (loading_) return;
        if (state_ == State::Browse && current_ >= 0) state_ = State::Edit;
    };
    connect(name_, &QLineEdit::textEdited, this, edited);
    connect(description_, &QLineEdit::textEdited, this, edited);
    Tdm::enableEnterToNext(this);

    reload();
    moveTo(rows_.empty() ? -1 : 0);
}

// The first show alone moves to a row and translates; showing the dialog again leaves the current
// row where it was.
void CodeListEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    if (kind_.lastOrNewOnShow) {
        if (rows_.empty()) yeni();
        else son();
    }
    if (kind_.translates && englishCaptions() && translateHook()) translateHook()(this);
}

QString CodeListEditor::commandCaption(int i) const
{
    return captions_.value(i);
}

qint64 CodeListEditor::currentNumber() const
{
    if (state_ == State::New) return newNumber_;
    return current_ >= 0 ? rows_[size_t(current_)].sira : 0;
}

// Replaces rows_ but not current_ or state_, so callers follow it with moveTo(); until then
// current_ may point past the end of a shorter list.
void CodeListEditor::reload()
{
    rows_.clear();
    // The table's stored order; the table name is the program's own.
    QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, GRUPAD, ACIKLAMA FROM %1").arg(kind_.table));
    while (q.next()) rows_.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    fillGrid();
}

// Grid row r shows rows_[r], which selectRow() relies on, so the grid must not be sorted on its
// own. Existing cells are reused and get new text.
void CodeListEditor::fillGrid()
{
    grid_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const Row& row = rows_[size_t(r)];
        const QString texts[] = {QString::number(row.sira), row.name, row.description};
        for (int c = 0; c < 3; ++c) {
            auto* item = grid_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid_->setItem(r, c, item);
            }
            item->setText(texts[c]);
        }
    }
}

// Fills the fields from a row, or clears them for -1. It reads state_ to decide whether typing is
// allowed, so the state has to be set before the call.
void CodeListEditor::showRow(int row)
{
    loading_ = true;
    if (row >= 0 && row < int(rows_.size())) {
        const Row& r = rows_[size_t(row)];
        name_->setText(r.name);
        description_->setText(r.description);
        number_->setText(QString::number(r.sira));
        grid_->selectRow(row);
    } else {
        name_->clear();
        description_->clear();
        number_->clear();
        grid_->clearSelection();
    }
    // Typing needs a row: an empty list without a new row offers nothing to edit.
    const bool editable = row >= 0 || state_ == State::New;
    name_->setReadOnly(!editable);
    description_->setReadOnly(!editable);
    loading_ = false;
}

// Makes a row current and discards typed text, since the fields are filled from rows_ again.
// Positions out of range are pulled in, so callers may pass current_ - 1 or current_ + 1
// unchecked: with five rows, 5 becomes 4 and -1 becomes 0. An empty list gives -1.
void CodeListEditor::moveTo(int row)
{
    if (rows_.empty()) row = -1;
    else row = std::clamp(row, 0, int(rows_.size()) - 1);
    current_ = row;
    state_ = State::Browse;
    showRow(row);
}

// Writes the typed text with an INSERT or UPDATE, then reads the table again. It needs state New
// or a valid current_; its callers return early in Browse, and Edit is entered only with a current
// row.
bool CodeListEditor::store()
{
    const QString name = name_->text();
    const QString description = description_->text();
    qint64 sira = 0;
    const bool ok = runCommand(this, [&] {
        if (state_ == State::New) {
            sira = newNumber_;
            dm->exec(QStringLiteral("INSERT INTO %1 (SIRA, GRUPAD, ACIKLAMA) VALUES (?, ?, ?)").arg(kind_.table),
                     {sira, name, description});
        } else {
            sira = rows_[size_t(current_)].sira;
            dm->exec(QStringLiteral("UPDATE %1 SET GRUPAD = ?, ACIKLAMA = ? WHERE SIRA = ?").arg(kind_.table),
                     {name, description, sira});
        }
    });
    if (!ok) return false;   // the row keeps its state and what was typed
    reload();
    // The row is looked up by its number, because its position may differ after the new read. If
    // it is missing, moveTo() turns -1 into the first row.
    int row = -1;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[size_t(i)].sira == sira) row = i;
    moveTo(row);
    return true;
}

bool CodeListEditor::storePending()
{
    if (state_ == State::Browse) return true;
    // A new row always holds a change (its number), so it is stored even without a name.
    return store();
}

void CodeListEditor::ilk()
{
    if (storePending()) moveTo(0);
}

void CodeListEditor::once()
{
    // current_ is read after storing, which matters for a new row: store() makes it current, so if
    // it came back at index 5, this goes to index 4.
    if (storePending()) moveTo(current_ - 1);
}

void CodeListEditor::sonra()
{
    if (storePending()) moveTo(current_ + 1);
}

void CodeListEditor::son()
{
    if (storePending()) moveTo(int(rows_.size()) - 1);
}

// A click on the current row does nothing unless something is pending, which it then stores. While
// a new row is open, current_ still names the former row, so clicking that one stores the new row
// first.
void CodeListEditor::selectRow(int row)
{
    if (row == current_ && state_ == State::Browse) return;
    if (storePending()) moveTo(row);
}

// Starts a row that exists only in the fields until it is stored. current_ keeps the former row,
// so that sil() can return to it.
void CodeListEditor::yeni()
{
    if (!storePending()) return;
    qint64 next = 1;
    const bool read = runCommand(this, [&] {
        // Read anew each time; the descending index on SIRA answers without a table scan.
        const QVariant largest = dm->scalar(QStringLiteral("SELECT MAX(SIRA) FROM %1").arg(kind_.table));
        // MAX over an empty table is null and gives 1; a largest number of 41 gives 42.
        next = largest.isNull() ? 1 : largest.toLongLong() + 1;
    });
    if (!read) return;   // without the largest number no new row can be numbered
    state_ = State::New;
    newNumber_ = next;
    loading_ = true;
    name_->clear();
    description_->clear();
    number_->setText(QString::number(next));
    name_->setReadOnly(false);
    description_->setReadOnly(false);
    grid_->clearSelection();
    loading_ = false;
    name_->setFocus();
}

void CodeListEditor::kaydet()
{
    if (state_ == State::Browse) return;
    store();
}

void CodeListEditor::sil()
{
    // A new row can be dropped even when the table is empty and current_ is -1.
    if (state_ != State::New && current_ < 0) return;
    if (!msg::confirmDelete(this)) return;
    if (state_ == State::New) {
        // A row that was never stored is only dropped.
        moveTo(current_);
        return;
    }
    const qint64 sira = rows_[size_t(current_)].sira;
    const int at = current_;
    if (!runCommand(this, [&] {
            dm->exec(QStringLiteral("DELETE FROM %1 WHERE SIRA = ?").arg(kind_.table), {sira});
        }))
        return;
    reload();
    // The same position now holds the row that followed, if there is one; after deleting the last
    // of five, 4 is pulled back to 3.
    moveTo(at);
}

void CodeListEditor::cikis()
{
    // An edited or new row that was not stored is dropped.
    state_ = State::Browse;
    reject();
}

// These editors differ only in their entry of kKinds. The name must match a table there exactly:
// an unknown one yields an empty table name, and the SELECT in reload() would name no table.
Tfrmkurumtanim::Tfrmkurumtanim(QWidget* parent) : CodeListEditor(codeListKind(QStringLiteral("KURUMTANIM")), parent) {}
Tfrmdepartman::Tfrmdepartman(QWidget* parent) : CodeListEditor(codeListKind(QStringLiteral("DEPARTMANTANIM")), parent) {}
Tfrmbolumtanim::Tfrmbolumtanim(QWidget* parent) : CodeListEditor(codeListKind(QStringLiteral("BOLUMTANIM")), parent) {}
Tfrmgruptanim::Tfrmgruptanim(QWidget* parent) : CodeListEditor(codeListKind(QStringLiteral("GRUPTANIM")), parent) {}
Tfrmservis::Tfrmservis(QWidget* parent) : CodeListEditor(codeListKind(QStringLiteral("SERVISTANIM")), parent) {}
