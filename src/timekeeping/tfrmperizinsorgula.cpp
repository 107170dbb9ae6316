/*
 * Lets the user pick a person, a day, a time window and organisation filters, then runs the roll
 * call and shows its lists. The constructor builds the fields and wires the button to
 * TBItem3Click, which checks the input, runs the roll call, builds one document per chosen list
 * and only then previews them. The status preset in dm is already read while the form is built, so
 * the presets must be set before the dialog is created, not just before it is shown.
 */
#include "tfrmperizinsorgula.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "reports/tfrpreviewform.h"
#include "timekeeping/reportscreenkit.h"
#include "timekeeping/rollcallrun.h"
#include "timekeeping/tfrmperizinsorgula_layouts.h"
#include "timekeeping/timekeepingscreens.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

Tfrmperizinsorgula::Tfrmperizinsorgula(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmperizinsorgula"));
    setWindowTitle(QStringLiteral("Personel Sorgula"));
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    tabs_ = new QTabWidget(this);
    QFormLayout* form = reportscreens::addQueryPage(tabs_);

    person_ = new QComboBox;
    person_->setEditable(true);
    fillPersonBox();
    form->addRow(QStringLiteral("Personel No"), person_);

    day_ = new recordkit::DateField;
    day_->setValue(QDate::currentDate());
    form->addRow(QStringLiteral("Tarihi"), day_);
    // Choosing a card in the drop-down grid moves on to the date.
    connect(person_, &QComboBox::activated, day_, [this] { day_->setFocus(); });

    auto* window = new QHBoxLayout;
    from_ = new QLineEdit(QStringLiteral("06:00:00"));
    to_ = new QLineEdit(QStringLiteral("23:59:00"));
    for (QLineEdit* e : {from_, to_}) {
        columnlimits::markUnbound(e);   // the hours of the day the roll call looks at
        window->addWidget(e);
    }
    form->addRow(QStringLiteral("Basl.-Bitis Saati"), window);

    status_ = new QComboBox;
    status_->setEditable(true);
    columnlimits::markUnbound(status_);
    columnlimits::markUnbound(person_);
    status_->addItems({QStringLiteral("Var"), QStringLiteral("Yok"), QStringLiteral("Geç Geldi"), QStringLiteral("Tam Gün Gelmedi"),
                       QStringLiteral("İzinli"), QStringLiteral("Giriş"), QStringLiteral("Çıkış"), QString(), QString()});
    // The box is editable, so a preset that is not among the entries still appears as its text.
    // TBItem3Click reads that text, not the index.
    status_->setCurrentText(dm ? dm->StatusFilter : QString());
    form->addRow(QStringLiteral("Islem Tipi"), status_);

    // The position of the entry, 0 or 1, is what reaches rollcall::listFilterOf, so reordering the
    // entries changes the meaning of a choice without a compile error.
    order_ = new QComboBox;
    order_->addItems({QStringLiteral("Parmak izi Numarasina Göre Sirala"), QStringLiteral("Ögrenci Ad Soyadina Göre Sirala")});
    form->addRow(QStringLiteral("Siralama Sekli"), order_);

    reportscreens::addCodeListRows(form, lists_);

    door_ = new QComboBox;
    door_->addItem(QString());
    // Without a KAPI table the query is not run and the box offers just the blank entry.
    if (recordkit::tableExists(QStringLiteral("KAPI"))) {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT GRUPAD FROM KAPI ORDER BY SIRA"));
        while (q.next())
            if (!q.value(0).toString().isEmpty()) door_->addItem(q.value(0).toString());
    }
    form->addRow(QStringLiteral("Kapi Tanim"), door_);

    QPushButton* run = reportscreens::finishScreen(this, tabs_, &progress_);
    connect(run, &QPushButton::clicked, this, &Tfrmperizinsorgula::TBItem3Click);
    dm->enableEnterToNext(this);
    timekeeping::applyLanguage(this);
}

void Tfrmperizinsorgula::fillPersonBox()
{
    // The drop-down is a grid of every card: number, school, name and surname.
    auto* model = new QStandardItemModel(0, 4, person_);
    model->setHorizontalHeaderLabels({QStringLiteral("Ögrenci No"), QStringLiteral("Okulu"), QStringLiteral("Adi"), QStringLiteral("Soyadi")});
    // The blank first row lets the box stand on no person at all.
    model->appendRow({new QStandardItem(QString()), new QStandardItem, new QStandardItem, new QStandardItem});
    QSqlQuery q = dm->exec(QStringLiteral("SELECT CARIKODU, UNVANI, ADI, SOYADI FROM KART ORDER BY CARIKODU"));
    while (q.next()) {
        QList<QStandardItem*> row;
        for (int i = 0; i < 4; ++i) row << new QStandardItem(q.value(i).toString());
        model->appendRow(row);
    }
    auto* view = new QTableView(person_);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumWidth(420);
    person_->setModel(model);
    person_->setView(view);
    // Column 0 holds the card number, so the edit line shows the number whichever cell of the row
    // was picked. TBItem3Click parses exactly that text.
    person_->setModelColumn(0);
    person_->setCurrentIndex(0);
    person_->setEditText(QString());
}

void Tfrmperizinsorgula::TBItem3Click()
{
    rollcall::RunOptions o;
    o.personNo = person_->currentText().trimmed();
    // An empty number skips the check and is passed on empty. Otherwise the whole text must
    // convert: "0042" passes and keeps its zeros because the text is what is stored, while "42a"
    // ends here with the dialog still open.
    if (!o.personNo.isEmpty()) {
        bool ok = false;
        o.personNo.toLongLong(&ok);
        if (!ok) {
            msg::warning(this, QStringLiteral("Personel No bir sayı olmalıdır."));
            return;
        }
    }
    // Must come before day_->value() is read below; a refused date ends the click with nothing
    // run.
    if (!recordkit::acceptTypedFields(this, {day_})) return;
    if (!rollcall::parseWindow(from_->text(), to_->text(), &o.window)) {
        msg::warning(this, QStringLiteral("Basl.-Bitis Saati geçerli bir saat olmalıdır (SS:DD:ss)."));
        return;
    }
    o.day = day_->value();
    // The indexes rely on the order in which addCodeListRows filled lists_. A changed order there
    // would put a choice into the wrong field silently.
    o.kurum = lists_[0]->currentText();
    o.departman = lists_[1]->currentText();
    o.bolum = lists_[2]->currentText();
    o.grubu = lists_[3]->currentText();
    o.servisi = lists_[4]->currentText();
    o.door = door_->currentText();

    // Declared outside the lambda so that the previews can run after the command has ended. Entry
    // i of one vector belongs to entry i of the other.
    std::vector<report::ReportDocument> docs;
    std::vector<rollcall::List> lists;
    const bool ran = runCommand(this, [&] {
        // Runs before the counts and list queries below, which are to see the result of this run.
        rollcall::runRollCall(o, reportscreens::progressOn(progress_));
        // The lists come from the presets in dm; the status box on the form only narrows the rows
        // through the filter.
        const rollcall::ListChoice choice =
            rollcall::chooseLists(dm->StatusFilter, dm->LateFilter, dm->RollCallMode, dm->EntryListLayout);
        const rollcall::ListFilter filter = rollcall::listFilterOf(o, status_->currentText().trimmed(), order_->currentIndex());
        rollcalllayouts::ListContext context;
        context.day = o.day;
        context.correction = QString::number(reportrun::minuteCorrectionSetting());
        context.overtimeTolerance = dm->IBkoop.text(QStringLiteral("OPSIYONGUN"));
        context.statusCounts = rollcall::statusCounts();
        for (rollcall::List list : choice.lists) {
            const auto [sql, params] = rollcall::listQuery(list, filter);
            report::ReportDocument doc = rollcalllayouts::build(list, recordkit::fetchAll(sql, params), context);
            report::applyCompany(doc);
            docs.push_back(std::move(doc));
            lists.push_back(list);
        }
        // Reached once every list has been built; the filter that chooseLists settled on replaces
        // the preset before the commit.
        dm->StatusFilter = choice.statusFilter;
        dm->commit();
    });
    // A run that did not complete shows nothing, keeps the dialog open and leaves shown_ as the
    // previous run set it.
    if (!ran) return;
    shown_ = lists;
    for (const report::ReportDocument& doc : docs)
        if (preview) preview(this, doc);
    accept();
}
