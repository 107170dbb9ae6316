#include "tfrmpuantajparametre.h"

#include "data/captions.h"
#include "data/database.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "operatorcode.h"
#include "patterns.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"
#include "tfrmmolatanim.h"
#include "timefields.h"
#include "data/timeutil.h"
#include "forms/columnlimits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::GridTable;
using recordkit::ListModel;
using recordkit::RecordController;
using timekeeping::TimeField;

namespace {

// The "Mola Adi" cell drops down the break definitions; picking one copies it into the row.
class BreakPickDelegate : public QStyledItemDelegate {
public:
    BreakPickDelegate(std::function<void(int row, const QVariant& breakNo)> pick, QObject* parent)
        : QStyledItemDelegate(parent), pick_(std::move(pick)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        for (const QSqlRecord& r :
             recordkit::fetchAll(QStringLiteral("SELECT SIRA, MOLAADI, MOLABAS, MOLABIT FROM MOLATANIM ORDER BY SIRA")))
            c->addItem(QStringLiteral("%1  %2  %3 - %4")
                           .arg(r.value(0).toString(), r.value(1).toString(),
                                r.value(2).toTime().toString(QStringLiteral("HH:mm:ss")),
                                r.value(3).toTime().toString(QStringLiteral("HH:mm:ss"))),
                       r.value(0));
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        const QVariant breakNo = index.model()->index(index.row(), 0).data(Qt::UserRole + 1);
        const int i = breakNo.isValid() ? c->findData(breakNo) : -1;
        c->setCurrentIndex(i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        if (c->currentIndex() < 0) return;
        pick_(index.row(), c->currentData());
    }

private:
    std::function<void(int, const QVariant&)> pick_;
};

QToolBar* sideBar(QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    captions::tag(bar, "large");
    bar->setOrientation(Qt::Vertical);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

QTableView* gridView(QAbstractItemModel* model, QWidget* parent)
{
    auto* v = new QTableView(parent);
    v->setModel(model);
    v->setItemDelegate(new columnlimits::CellDelegate(v));
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->horizontalHeader()->setStretchLastSection(true);
    return v;
}

// A cell still in its editor is written when the editor gives up the focus.
void finishGridEdit(QTableView* view)
{
    QWidget* f = QApplication::focusWidget();
    if (f && view->isAncestorOf(f) && f != view) view->setFocus();
    const QModelIndex i = view->currentIndex();
    if (QWidget* ed = i.isValid() ? view->indexWidget(i) : nullptr)
        view->itemDelegateForIndex(i)->setModelData(ed, view->model(), i);
}

} // namespace

Tfrmpuantajparametre::Tfrmpuantajparametre(QWidget* parent) : QDialog(parent)
{
    const auto [box, bar] = definitioneditor::makeFrame(this, QStringLiteral("Tfrmpuantajparametre"),
                                                        QStringLiteral("Puantaj ve Vardiya Tanim Tablosu"), {1000, 640});

    auto* split = new QSplitter(Qt::Horizontal, this);
    box->addWidget(split, 1);

    listModel_ = new ListModel({{QStringLiteral("Puantaj - Vardiya Adi"), QStringLiteral("ADI")}}, this);
    listView_ = definitioneditor::listView(listModel_, split);
    listView_->setMinimumWidth(230);
    split->addWidget(listView_);

    auto* right = new QWidget(split);
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setContentsMargins(0, 0, 0, 0);
    split->addWidget(right);
    split->setStretchFactor(1, 1);

    auto* upperPages = new QTabWidget(right);
    rightBox->addWidget(upperPages, 1);
    auto* params = new QWidget(upperPages);
    auto* grid = new QGridLayout(params);
    name_ = definitioneditor::nameField(params);
    number_ = definitioneditor::numberField(params, 70);
    number_->installEventFilter(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(number_);
    grid->addWidget(new QLabel(QStringLiteral("Puantaj Adi"), params), 0, 0);
    grid->addLayout(nameRow, 0, 1, 1, 3);
    const std::pair<const char*, const char*> timeRows[] = {
        {"GUNDONUM", "Gün Dönüm Saati"},          {"GIRISSAATI", "Içeri Giris Saati"},
        {"CIKISSAATI", "Disari Çikis Saati"},     {"GECKALMA", "Geç Giris Tolerans (dk)"},
        {"ERKENCIKMA", "Erken Çikis Tolerans (dk)"}, {"MESAI", "Mesai Basl. Tolerans (dk)"},
        {"TOLERANS", "Günlük Tolerans (dk)"},     {"MOLA", "Mola Toplam (dk)"},
    };
    int row = 1;
    for (const auto& [column, label] : timeRows) {
        auto* f = new TimeField(params);
        times_.push_back({QString::fromLatin1(column), f});
        grid->addWidget(new QLabel(QString::fromUtf8(label), params), row, 0);
        grid->addWidget(f, row, 1);
        ++row;
    }
    overtime_ = new QCheckBox(QStringLiteral("Mesai Olarak Hesapla"), params);
    grid->addWidget(overtime_, row++, 1);
    wage_ = new QLineEdit(params);
    wage_->setMaximumWidth(120);
    grid->addWidget(new QLabel(QStringLiteral("Vardiya Saatlik Mesai Ücreti"), params), row, 0);
    grid->addWidget(wage_, row++, 1);
    length_ = new QLabel(params);
    length_->setObjectName(QStringLiteral("shiftLength"));
    QFont big = length_->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    length_->setFont(big);
    length_->setAlignment(Qt::AlignCenter);
    length_->setMinimumWidth(260);
    grid->addWidget(length_, 1, 2, 4, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);
    upperPages->addTab(params, QStringLiteral("Puantaj ve Vardiya Parametreleri"));

    lowerPages_ = new QTabWidget(right);
    rightBox->addWidget(lowerPages_, 1);

    // Payroll rows of the pattern.
    auto* payrollPage = new QWidget(lowerPages_);
    auto* payrollBox = new QHBoxLayout(payrollPage);
    payroll_ = new GridTable(QStringLiteral("GUNLUKPUANTAJBORDRO"), QStringLiteral("SIRA"),
                             {{QStringLiteral("Bordro Alani"), QStringLiteral("BORDROALANI")},
                              {QStringLiteral("Baslama Saati"), QStringLiteral("BASLAMASAATI")},
                              {QStringLiteral("Bitis Saati"), QStringLiteral("BITISSAATI")},
                              {QStringLiteral("Çarpan"), QStringLiteral("CARPAN")},
                              {QStringLiteral("Ücret"), QStringLiteral("UCRET")}},
                             this);
    payrollView_ = gridView(payroll_, payrollPage);
    auto* times = new timekeeping::TimeDelegate(payrollView_);
    payrollView_->setItemDelegateForColumn(0, new timekeeping::ComboDelegate(
                                                  [] {
                                                      QStringList names;
                                                      for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral(
                                                               "SELECT ACIKLAMA FROM BORDROTANIM ORDER BY KOD")))
                                                          names << r.value(0).toString();
                                                      return names;
                                                  },
                                                  payrollView_));
    payrollView_->setItemDelegateForColumn(1, times);
    payrollView_->setItemDelegateForColumn(2, times);
    payrollView_->setItemDelegateForColumn(4, new timekeeping::ComboDelegate([] { return patterns::wageNames(); }, payrollView_));
    payrollBox->addWidget(payrollView_, 1);
    auto* payrollBar = sideBar(payrollPage);
    definitioneditor::addCommands(payrollBar, this,
                                  {{QStringLiteral("Ekle"), [this] { bordroEkle(); }},
                                   {QStringLiteral("Kaydet"), [this] { bordroKaydet(); }},
                                   {QStringLiteral("Sil"), [this] { bordroSil(); }}});
    payrollBox->addWidget(payrollBar);
    lowerPages_->addTab(payrollPage, QStringLiteral("Bordro Alanlari"));

    // Breaks of the pattern.
    auto* breakPage = new QWidget(lowerPages_);
    auto* breakBox = new QHBoxLayout(breakPage);
    breaks_ = new GridTable(QStringLiteral("PERSONELMOLATANIM"), QStringLiteral("SIRA"),
                            {{QStringLiteral("Sira"), QStringLiteral("SIRA"), -1, true},
                             {QStringLiteral("Mola Adi"), QStringLiteral("MOLAADI")},
                             {QStringLiteral("Mola Bas. Saati"), QStringLiteral("MOLABAS")},
                             {QStringLiteral("Mola Bit. Saati"), QStringLiteral("MOLABIT")}},
                            this);
    breakView_ = gridView(breaks_, breakPage);
    auto* breakTimes = new timekeeping::TimeDelegate(breakView_);
    breakView_->setItemDelegateForColumn(
        1, new BreakPickDelegate([this](int r, const QVariant& no) { runCommand(this, [&] { chooseBreak(r, no); }); }, breakView_));
    breakView_->setItemDelegateForColumn(2, breakTimes);
    breakView_->setItemDelegateForColumn(3, breakTimes);
    breakBox->addWidget(breakView_, 1);
    auto* breakBar = sideBar(breakPage);
    definitioneditor::addCommands(breakBar, this,
                                  {{QStringLiteral("Ekle"), [this] { molaEkle(); }},
                                   {QStringLiteral("Kaydet"), [this] { molaKaydet(); }},
                                   {QStringLiteral("Sil"), [this] { molaSil(); }},
                                   {QStringLiteral("Mola Tanim"), [this] { molaTanim(); }}});
    breakBox->addWidget(breakBar);
    lowerPages_->addTab(breakPage, QStringLiteral("Molalar"));

    records_ = new RecordController(this, QStringLiteral("GUNLUKPUANTAJ"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    auto& f = records_->fields();
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    f.bind(QStringLiteral("ADI"), name_);
    for (const auto& [column, field] : times_) f.bind(column, field);
    f.bind(QStringLiteral("ACIKLAMA"), overtime_);
    f.bind(QStringLiteral("TUTAR"), wage_, recordkit::FieldBinder::None, 2);
    records_->check = [this](const recordkit::FieldBinder&) {
        QList<TimeField*> fields;
        for (const auto& t : times_) fields << t.second;
        return timekeeping::checkTimeFields(fields);
    };
    connect(records_, &RecordController::currentChanged, this, [this] { runCommand(this, [this] { currentPatternChanged(); }); });
    connect(&records_->fields(), &recordkit::FieldBinder::edited, this, [this] { updateShiftLength(); });
    // Moving in the list (mouse or keys) makes that pattern current.
    connect(listView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (syncingList_ || !i.isValid() || i.row() >= listModel_->rowCountAll()) return;
        showPattern(listModel_->record(i.row()).value(QStringLiteral("SIRA")));
    });

    const std::pair<const char*, void (Tfrmpuantajparametre::*)()> moves[] = {
        {"Ilk Kayit", &Tfrmpuantajparametre::ilkKayit},
        {"Önceki Kayit", &Tfrmpuantajparametre::oncekiKayit},
        {"Sonraki Kayit", &Tfrmpuantajparametre::sonrakiKayit},
        {"Son Kayit", &Tfrmpuantajparametre::sonKayit}};
    for (const auto& [caption, slot] : moves)
        connect(bar->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, slot);
    definitioneditor::addEditCommands(bar, this, {QStringLiteral("Yeni Kayit"), QStringLiteral("Kaydet"), QStringLiteral("Sil"), QStringLiteral("Çikis")},
                                      [this] { yeniKayit(); }, [this] { kaydet(); }, [this] { sil(); });

    Tdm::enableEnterToNext(this);
    timekeeping::applyLanguage(this);
    lowerPages_->setCurrentIndex(0);
    runCommand(this, [this] {
        records_->reload();
        refreshList();
    });
    if (records_->set().isEmpty()) runCommand(this, [this] { startNewPattern(); });
}

QVariant Tfrmpuantajparametre::currentPattern() const
{
    if (pending_) return records_->fields().value(QStringLiteral("SIRA"));
    return records_->hasRow() ? records_->currentKey() : QVariant();
}

void Tfrmpuantajparametre::startNewPattern()
{
    // The number shown is the one the row-number rule will hand out; it is taken only when
    // the pattern is saved, so an abandoned new pattern uses up no number.
    const QString seq = database::rowNumberSequenceName(QStringLiteral("GUNLUKPUANTAJ"), QStringLiteral("SIRA"));
    const qint64 coming = dm->scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(seq)).toLongLong() + 1;
    QVariantMap values = patterns::newPatternValues();
    values.insert(QStringLiteral("SIRA"), coming);
    records_->fields().load(values);
    pending_ = true;
    length_->clear();
    currentPatternChanged();
    name_->setFocus();
}

bool Tfrmpuantajparametre::saveNewPattern()
{
    const QString problem = records_->check(records_->fields());
    if (!problem.isEmpty()) {
        msg::warning(this, problem);
        return false;
    }
    QVariantMap values = records_->fields().values();
    const qint64 key = dm->nextRowNumber(QStringLiteral("GUNLUKPUANTAJ"), QStringLiteral("SIRA"));
    values.insert(QStringLiteral("SIRA"), key);
    records_->set().insert(values);
    dm->commit();
    pending_ = false;
    records_->reload(key);
    refreshList();
    return true;
}

bool Tfrmpuantajparametre::leaveNewPattern()
{
    if (!pending_) return false;
    if (!name_->text().trimmed().isEmpty()) return saveNewPattern();
    pending_ = false;
    records_->fields().load(records_->set().current());
    return false;
}

void Tfrmpuantajparametre::move(const std::function<bool()>& step)
{
    runCommand(this, [&] {
        finishEdits();
        if (pending_) {
            leaveNewPattern();
            if (pending_) return;
            currentPatternChanged();
        }
        const QVariant left = records_->fields().isModified() ? records_->currentKey() : QVariant();
        step();
        // A pattern saved on leaving shows its new name in the list.
        if (left.isValid())
            for (int r = 0; r < listModel_->rowCountAll(); ++r)
                if (listModel_->record(r).value(QStringLiteral("SIRA")).toString() == left.toString())
                    listModel_->item(r, 0)->setText(
                        dm->scalar(QStringLiteral("SELECT ADI FROM GUNLUKPUANTAJ WHERE SIRA = ?"), {left}).toString());
    });
}

void Tfrmpuantajparametre::ilkKayit() { move([this] { return records_->first(); }); }
void Tfrmpuantajparametre::oncekiKayit() { move([this] { return records_->prior(); }); }
void Tfrmpuantajparametre::sonrakiKayit() { move([this] { return records_->next(); }); }
void Tfrmpuantajparametre::sonKayit() { move([this] { return records_->last(); }); }
void Tfrmpuantajparametre::showPattern(const QVariant& key) { move([this, key] { return records_->locate(key); }); }

TimeField* Tfrmpuantajparametre::timeEdit(const QString& column) const
{
    for (const auto& t : times_)
        if (t.first == column) return t.second;
    return nullptr;
}

bool Tfrmpuantajparametre::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == number_ && event->type() == QEvent::MouseButtonDblClick) {
        varsayilanPuantajlar();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tfrmpuantajparametre::refreshList()
{
    syncingList_ = true;
    listModel_->select(QStringLiteral("SELECT SIRA, ADI FROM GUNLUKPUANTAJ ORDER BY SIRA"));
    syncingList_ = false;
    syncListTo(records_->currentKey());
}

void Tfrmpuantajparametre::syncListTo(const QVariant& key)
{
    syncingList_ = true;
    for (int r = 0; r < listModel_->rowCountAll(); ++r)
        if (listModel_->record(r).value(QStringLiteral("SIRA")).toString() == key.toString()) {
            listView_->selectRow(r);
            listView_->setCurrentIndex(listModel_->index(r, 0));
        }
    syncingList_ = false;
}

void Tfrmpuantajparametre::tidyTimes()
{
    for (const auto& t : times_) t.second->tidy();
}

void Tfrmpuantajparametre::updateShiftLength()
{
    if (currentPattern().toLongLong() <= 0) return;
    // A night pattern (end before start) leaves the text of the last pattern shown.
    const QString text =
        timeutil::shiftLengthText(timeEdit(QStringLiteral("GIRISSAATI"))->time(), timeEdit(QStringLiteral("CIKISSAATI"))->time());
    if (!text.isEmpty()) length_->setText(text);
}

void Tfrmpuantajparametre::currentPatternChanged()
{
    tidyTimes();
    const QVariant key = currentPattern();
    if (pending_ || key.toLongLong() <= 0) {
        updateShiftLength();
        payroll_->select(QStringLiteral("SELECT * FROM GUNLUKPUANTAJBORDRO WHERE 1 = 0"));
        breaks_->select(QStringLiteral("SELECT * FROM PERSONELMOLATANIM WHERE 1 = 0"));
        shownKey_ = QVariant();
        return;
    }
    updateShiftLength();
    payroll_->select(QStringLiteral("SELECT * FROM GUNLUKPUANTAJBORDRO WHERE KARTID = ? ORDER BY SIRA"), {key});
    breaks_->select(QStringLiteral("SELECT * FROM PERSONELMOLATANIM WHERE KARTID = ? ORDER BY SIRA"), {key});
    for (int r = 0; r < breaks_->rowCount(); ++r)
        breaks_->item(r, 0)->setData(breaks_->value(r, QStringLiteral("MOLAID")), Qt::UserRole + 1);
    shownKey_ = key;
    syncListTo(key);
}

void Tfrmpuantajparametre::finishEdits()
{
    finishGridEdit(payrollView_);
    finishGridEdit(breakView_);
}

void Tfrmpuantajparametre::yeniKayit()
{
    runCommand(this, [this] {
        finishEdits();
        if (pending_) {
            leaveNewPattern();
            if (pending_) return;
        } else if (!records_->leaveRow()) {
            return;
        }
        dm->commit();
        startNewPattern();
    });
}

void Tfrmpuantajparametre::kaydet()
{
    runCommand(this, [this] {
        if (name_->text().trimmed().isEmpty()) return;
        finishEdits();
        if (pending_) {
            if (!saveNewPattern()) return;
        } else {
            if (!records_->hasRow() || !records_->post()) return;
            dm->commit();
        }
        tidyTimes();
        refreshList();
        msg::info(this, QStringLiteral("Bilgileri Kayıt Edildi"));
    });
}

void Tfrmpuantajparametre::sil()
{
    runCommand(this, [this] {
        finishEdits();
        if (pending_) {
            // A new pattern not yet saved is only dropped.
            if (!msg::confirmDelete(this)) return;
            pending_ = false;
            records_->reload(records_->currentKey());
            if (records_->set().isEmpty()) startNewPattern();
            return;
        }
        if (!records_->deleteCurrent()) return;
        dm->commit();
        refreshList();
    });
}

void Tfrmpuantajparametre::bordroEkle()
{
    runCommand(this, [this] {
        finishEdits();
        // Rows can only be attached to a saved pattern: a named new one is saved first.
        if (pending_ && !leaveNewPattern()) return;
        const QVariant pattern = currentPattern();
        if (!records_->hasRow() || pattern.toLongLong() <= 0) return;
        const qint64 sira = dm->nextRowNumber(QStringLiteral("GUNLUKPUANTAJBORDRO"), QStringLiteral("SIRA"));
        auto timeOf = [](TimeField* f) { return f->time().isValid() ? QVariant(f->time()) : QVariant(QMetaType(QMetaType::QTime)); };
        dm->exec(QStringLiteral("INSERT INTO GUNLUKPUANTAJBORDRO (SIRA, KARTID, BASLAMASAATI, BITISSAATI, CARPAN, UCRET) "
                                "VALUES (?, ?, ?, ?, 100, ?)"),
                 {sira, pattern, timeOf(timeEdit(QStringLiteral("GIRISSAATI"))), timeOf(timeEdit(QStringLiteral("CIKISSAATI"))),
                  QStringLiteral("Saatlik Ücret")});
        currentPatternChanged();
        lowerPages_->setCurrentIndex(0);
        payrollView_->setCurrentIndex(payroll_->index(payroll_->rowOfKey(sira), 0));
    });
}

void Tfrmpuantajparametre::bordroKaydet()
{
    runCommand(this, [this] { finishGridEdit(payrollView_); });
}

void Tfrmpuantajparametre::bordroSil()
{
    runCommand(this, [this] {
        const int row = payrollView_->currentIndex().row();
        if (row < 0 || row >= payroll_->rowCount()) return;
        if (!msg::confirmDelete(this)) return;
        dm->exec(QStringLiteral("DELETE FROM GUNLUKPUANTAJBORDRO WHERE SIRA = ?"), {payroll_->key(row)});
        currentPatternChanged();
    });
}

void Tfrmpuantajparametre::molaEkle()
{
    runCommand(this, [this] {
        finishEdits();
        // Rows can only be attached to a saved pattern: a named new one is saved first.
        if (pending_ && !leaveNewPattern()) return;
        const QVariant pattern = currentPattern();
        if (!records_->hasRow() || pattern.toLongLong() <= 0) return;
        const qint64 sira = dm->nextRowNumber(QStringLiteral("PERSONELMOLATANIM"), QStringLiteral("SIRA"));
        dm->exec(QStringLiteral("INSERT INTO PERSONELMOLATANIM (SIRA, KARTID) VALUES (?, ?)"), {sira, pattern});
        currentPatternChanged();
        lowerPages_->setCurrentIndex(1);
        breakView_->setCurrentIndex(breaks_->index(breaks_->rowOfKey(sira), 1));
    });
}

void Tfrmpuantajparametre::chooseBreak(int row, const QVariant& breakNo)
{
    if (row < 0 || row >= breaks_->rowCount()) return;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, MOLAADI, MOLABAS, MOLABIT FROM MOLATANIM WHERE SIRA = ?"), {breakNo});
    if (!q.next()) return;
    breaks_->setValue(row, QStringLiteral("MOLAID"), q.value(0));
    breaks_->setValue(row, QStringLiteral("MOLAADI"), q.value(1));
    breaks_->setValue(row, QStringLiteral("MOLABAS"), q.value(2));
    breaks_->setValue(row, QStringLiteral("MOLABIT"), q.value(3));
    breaks_->item(row, 0)->setData(q.value(0), Qt::UserRole + 1);
    breakView_->setCurrentIndex(breaks_->index(row, 2));
}

void Tfrmpuantajparametre::molaKaydet()
{
    runCommand(this, [this] { finishGridEdit(breakView_); });
}

void Tfrmpuantajparametre::molaSil()
{
    runCommand(this, [this] {
        const int row = breakView_->currentIndex().row();
        if (row < 0 || row >= breaks_->rowCount()) return;
        if (!msg::confirmDelete(this)) return;
        dm->exec(QStringLiteral("DELETE FROM PERSONELMOLATANIM WHERE SIRA = ?"), {breaks_->key(row)});
        currentPatternChanged();
    });
}

void Tfrmpuantajparametre::molaTanim()
{
    Tfrmmolatanim screen(this);
    screen.exec();
    // The drop-down reads the break definitions each time it opens.
}

void Tfrmpuantajparametre::varsayilanPuantajlar()
{
    if (!timekeeping::askLoadCode(this, QStringLiteral("Puantaj Dataları Yüklenecektir Yüklemek İçin Şifreyi Giriniz:")))
        return;
    runCommand(this, [this] {
        finishEdits();
        if (!patterns::loadDefaultPatterns()) return;
        pending_ = false;
        records_->reload();
        refreshList();
    });
}
