/*
 * Edits shifts on one page and the time ranges of the current shift on another. The record
 * controller holds the shift; when its current row changes, loadRanges refills the grid with the
 * VARDIYADETAYTANIM rows whose KARTID is that shift's SIRA. The shift commands go through the
 * shared definition-editor helpers, while the range commands run their own SQL through dm. A cell
 * editor may still hold typed text, so adding a range and both saves call for finishRangeEdit.
 */
#include "tfrmvardiyatanim.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"
#include "timefields.h"
#include "forms/columnlimits.h"

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::GridTable;
using recordkit::RecordController;

// The Tatil column stores the chosen text itself, not its position, so changing a wording here
// does not change rows already stored. The leading empty string lets a cell be made blank again.
QStringList Tfrmvardiyatanim::dayKinds()
{
    return {QString(),
            QStringLiteral("HAFTA TATILI"),
            QStringLiteral("ÜCRETLI IZIN"),
            QStringLiteral("ÜCRETSIZ IZIN"),
            QStringLiteral("YILLIK IZIN"),
            QStringLiteral("IDARI TATIL"),
            QStringLiteral("AKDI TATIL")};
}

Tfrmvardiyatanim::Tfrmvardiyatanim(QWidget* parent) : QDialog(parent)
{
    const auto [box, bar] =
        definitioneditor::makeFrame(this, QStringLiteral("Tfrmvardiyatanim"), QStringLiteral("Vardiya Tanimi"), {720, 480});

    pages_ = new QTabWidget(this);
    box->addWidget(pages_, 1);

    auto* shiftPage = new QWidget(pages_);
    auto* form = new QFormLayout(shiftPage);
    number_ = definitioneditor::numberField(shiftPage, 90);
    name_ = definitioneditor::nameField(shiftPage);
    note_ = new QPlainTextEdit(shiftPage);
    form->addRow(QStringLiteral("Sira"), number_);
    form->addRow(QStringLiteral("Adi"), name_);
    form->addRow(QStringLiteral("Açiklama"), note_);
    pages_->addTab(shiftPage, QStringLiteral("Vardiya Tanim"));

    auto* rangePage = new QWidget(pages_);
    auto* rangeBox = new QVBoxLayout(rangePage);
    auto* rangeBar = new QToolBar(rangePage);
    captions::tag(rangeBar, "large");
    rangeBox->addWidget(rangeBar);
    // The delegates below are attached by column number, so the order of these four entries
    // decides which editor a column gets.
    ranges_ = new GridTable(QStringLiteral("VARDIYADETAYTANIM"), QStringLiteral("SIRA"),
                            {{QStringLiteral("Bas Saati"), QStringLiteral("BASTIME")},
                             {QStringLiteral("Bit. Saati"), QStringLiteral("BITTIME")},
                             {QStringLiteral("Vardiya Grubu"), QStringLiteral("MESAI")},
                             {QStringLiteral("Tatil"), QStringLiteral("TATIL")}},
                            this);
    rangeView_ = new QTableView(rangePage);
    rangeView_->setModel(ranges_);
    // A column's own delegate takes precedence over this general one, so columns 0 to 3 use those
    // set below.
    rangeView_->setItemDelegate(new columnlimits::CellDelegate(rangeView_));
    rangeView_->setSelectionBehavior(QAbstractItemView::SelectItems);
    rangeView_->horizontalHeader()->setStretchLastSection(true);
    auto* times = new timekeeping::TimeDelegate(rangeView_);
    rangeView_->setItemDelegateForColumn(0, times);
    rangeView_->setItemDelegateForColumn(1, times);
    // The names are queried each time an editor opens, so a group added in the meantime is offered
    // without reopening the screen. The cell keeps the group's name, not its SIRA.
    rangeView_->setItemDelegateForColumn(2, new timekeeping::ComboDelegate(
                                                [] {
                                                    QStringList names{QString()};
                                                    for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral(
                                                             "SELECT TANIM FROM VARDIYAGRUPTANIM ORDER BY SIRA")))
                                                        names << r.value(0).toString();
                                                    return names;
                                                },
                                                rangeView_));
    rangeView_->setItemDelegateForColumn(3, new timekeeping::ComboDelegate([] { return dayKinds(); }, rangeView_));
    rangeBox->addWidget(rangeView_, 1);
    definitioneditor::addCommands(rangeBar, this,
                                  {{QStringLiteral("Yeni Kayit"), [this] { detayYeni(); }},
                                   {QStringLiteral("Kaydet"), [this] { detayKaydet(); }},
                                   {QStringLiteral("Kayit Sil"), [this] { detaySil(); }}});
    pages_->addTab(rangePage, QStringLiteral("Vardiya Detay Tanim"));

    records_ = new RecordController(this, QStringLiteral("VARDIYATANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    definitioneditor::bindNameAndNote(records_, number_, name_, note_);
    // Keeps the range page on the same shift as the first page when the person moves through the
    // records.
    connect(records_, &RecordController::currentChanged, this, [this] { runCommand(this, [this] { loadRanges(); }); });

    records_->addNavigator(bar, definitioneditor::shiftNavigator());
    definitioneditor::addEditCommands(bar, this, {QStringLiteral("Yeni"), QStringLiteral("Kaydet"), QStringLiteral("Kayit Sil"), QStringLiteral("Kapat")},
                                      [this] { yeni(); }, [this] { kaydet(); }, [this] { kayitSil(); });

    // Has to stay the last step: the opening callback reads records_ and fills ranges_, so both
    // must be set up.
    definitioneditor::openRecords(this, records_, timekeeping::applyLanguage, [this] { loadRanges(); });
}

void Tfrmvardiyatanim::loadRanges()
{
    const QVariant key = records_->currentKey();
    if (!records_->hasRow() || key.isNull()) {
        // A condition no row can meet still returns the table's columns, so the grid becomes empty
        // but keeps its structure instead of showing the previous shift's ranges.
        ranges_->select(QStringLiteral("SELECT * FROM VARDIYADETAYTANIM WHERE 1 = 0"));
        return;
    }
    // KARTID holds the SIRA of the shift; the range's own SIRA is a separate number that orders
    // the rows and serves as the grid's key.
    ranges_->select(QStringLiteral("SELECT * FROM VARDIYADETAYTANIM WHERE KARTID = ? ORDER BY SIRA"), {key});
}

// Brings a half-typed cell into the model before a command saves or reloads the grid; a reload
// without it would lose the text. It first takes the focus from the editor and then writes
// whatever editor is still open on the current cell.
void Tfrmvardiyatanim::finishRangeEdit()
{
    // A cell still in its editor is written when the editor gives up the focus.
    QWidget* f = QApplication::focusWidget();
    if (f && rangeView_->isAncestorOf(f) && f != rangeView_) rangeView_->setFocus();
    const QModelIndex i = rangeView_->currentIndex();
    // Catches an editor that stayed open because it did not have the focus. The time and combo
    // delegates skip an unchanged value, so writing the same text a second time does no harm.
    if (QWidget* ed = i.isValid() ? rangeView_->indexWidget(i) : nullptr)
        rangeView_->itemDelegateForIndex(i)->setModelData(ed, ranges_, i);
}

void Tfrmvardiyatanim::yeni()
{
    // The callback turns to the first page, where the name box is, since the command can also be
    // given from the range page.
    definitioneditor::newRecord(this, records_, name_, {}, [this](qint64) { pages_->setCurrentIndex(0); });
}

void Tfrmvardiyatanim::kaydet()
{
    // The empty argument stands where the group screen passes its list refresh; there is no such
    // list here. The last callback lets the main save include a range cell still being typed.
    definitioneditor::saveRecord(this, records_, QStringLiteral("Bilgiler Kayıt Edildi"), definitioneditor::Commit::Now, {},
                                 [this] { finishRangeEdit(); });
}

void Tfrmvardiyatanim::kayitSil()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Now);
}

// Inserts the range into the database first and reloads the grid to show it, instead of adding an
// empty grid row. The method issues no commit itself.
void Tfrmvardiyatanim::detayYeni()
{
    runCommand(this, [this] {
        const QVariant shift = records_->currentKey();
        // A range must belong to a shift, so without a current one the command does nothing.
        if (!records_->hasRow() || shift.isNull()) return;
        // Must run before loadRanges, which replaces the rows the open editor belongs to.
        finishRangeEdit();
        const qint64 sira = dm->nextRowNumber(QStringLiteral("VARDIYADETAYTANIM"), QStringLiteral("SIRA"));
        // Both dates start as today, so a range added on 4 March gets 4 March as BASTAR and
        // BITTAR. Neither is among the grid's columns.
        const QDate today = QDate::currentDate();
        dm->exec(QStringLiteral("INSERT INTO VARDIYADETAYTANIM (SIRA, KARTID, BASTAR, BITTAR) VALUES (?, ?, ?, ?)"),
                 {sira, shift, today, today});
        loadRanges();
        // After the reload the new row is found by its key, so this does not depend on where the
        // ordering puts it.
        const int row = ranges_->rowOfKey(sira);
        const QModelIndex start = ranges_->index(row, 0);
        rangeView_->setCurrentIndex(start);
        if (isVisible()) {
            rangeView_->setFocus();
            rangeView_->edit(start);
        }
    });
}

void Tfrmvardiyatanim::detayKaydet()
{
    runCommand(this, [this] {
        finishRangeEdit();
        if (ranges_->rowCount() == 0) return;
        msg::info(this, QStringLiteral("Bilgiler Kayıt Edildi"));
        dm->commit();
    });
}

void Tfrmvardiyatanim::detaySil()
{
    runCommand(this, [this] {
        const int row = rangeView_->currentIndex().row();
        // row() is -1 when no cell is current, and the command then ends without asking anything.
        if (row < 0 || row >= ranges_->rowCount()) return;
        const QVariant key = ranges_->key(row);
        // Earlier edits are committed before the question, so they stay even if the person
        // declines the deletion.
        dm->commit();
        if (!msg::confirmDelete(this)) return;
        dm->exec(QStringLiteral("DELETE FROM VARDIYADETAYTANIM WHERE SIRA = ?"), {key});
        dm->commit();
        loadRanges();
    });
}
