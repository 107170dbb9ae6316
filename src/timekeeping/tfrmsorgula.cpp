/*
 * Collects movement filters in a form and shows the matching rows in a grid, or prints them. Both
 * buttons follow the same path: the typed days and times are checked, readFilter gathers the
 * fields into a QueryFilter, and movementQuery turns that into a query or returns nothing when a
 * personnel number cannot be used. filter hands the query to the grid model; runReport reads the
 * whole result first and gives the same rows to the grid and to the printed document.
 */
#include "tfrmsorgula.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/filterfields.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "reports/tfrpreviewform.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// The grid model and the fields readFilter touches must exist before the filter() call near the
// end, as that call reads the fields and loads the grid at once.
Tfrmsorgula::Tfrmsorgula(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmsorgula"));
    setWindowTitle(QStringLiteral("Personel Sorgulama Ekrani"));
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Sorgu Ekrani"));
    // Two columns of fields, so that the grid below keeps most of the window.
    auto* columns = new QHBoxLayout(page);
    auto* form = new QFormLayout;
    auto* right = new QFormLayout;
    columns->addLayout(form, 3);
    columns->addSpacing(16);
    columns->addLayout(right, 2);
    auto pairRow = [form](const QString& label, QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        form->addRow(label, row);
    };
    // The loop variable is a reference to the pointer, so the new edit lands in the member array
    // and not in a copy.
    for (QLineEdit*& e : persira_) e = new QLineEdit;
    pairRow(QStringLiteral("Personel No"), persira_[0], persira_[1]);
    name_ = new QLineEdit;
    form->addRow(QStringLiteral("Personel Adi"), name_);
    phone_ = new QLineEdit;
    form->addRow(QStringLiteral("Cep Tel"), phone_);
    // What the movements are looked for by, stored nowhere.
    for (QWidget* w : std::initializer_list<QWidget*>{persira_[0], persira_[1], name_, phone_}) columnlimits::markUnbound(w);
    for (recordkit::DateField*& d : dates_) {
        d = new recordkit::DateField;
        // Both ends start as today, so the untouched range covers one day.
        d->setValue(QDate::currentDate());
    }
    pairRow(QStringLiteral("Islem Tarihi"), dates_[0], dates_[1]);
    // The arrays decay to pointers to their first element, so writing pair[i] fills the members
    // entry_ and then exit_. Both ends of both ranges start at 00:00.
    for (recordkit::TimeField** pair : {entry_, exit_})
        for (int i = 0; i < 2; ++i) {
            pair[i] = new recordkit::TimeField;
            pair[i]->setTime(QTime(0, 0));
        }
    pairRow(QStringLiteral("Giris Saati"), entry_[0], entry_[1]);
    pairRow(QStringLiteral("Çikis Saati"), exit_[0], exit_[1]);
    kind_ = new QComboBox;
    kind_->addItems({QStringLiteral("Giriş"), QStringLiteral("Çıkış"), QString()});
    // Index 2 is the blank entry after Giriş (0) and Çıkış (1), so no movement kind is chosen at
    // the start.
    kind_->setCurrentIndex(2);
    right->addRow(QStringLiteral("Islem Tipi"), kind_);
    const char* labels[] = {"Kurum", "Departman", "Bölüm", "Grubu"};
    // Must keep the order of labels and of the lists_ positions in readFilter: i = 2 fills the
    // Bölüm box from BOLUMTANIM, and readFilter passes lists_[2] on as bolum.
    const char* tables[] = {"KURUMTANIM", "DEPARTMANTANIM", "BOLUMTANIM", "GRUPTANIM"};
    for (int i = 0; i < 4; ++i) {
        lists_[i] = new QComboBox;
        filterfields::fillCodeList(lists_[i], QString::fromLatin1(tables[i]));
        right->addRow(QString::fromUtf8(labels[i]), lists_[i]);
    }
    order_ = new QComboBox;
    order_->addItems(movementquery::orderChoices());
    right->addRow(QStringLiteral("Siralama Sekli"), order_);

    grid_ = new keyset::KeyedQueryModel(movementquery::gridCaptions(), 100, this);
    view_ = new QTableView;
    view_->setModel(grid_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->verticalHeader()->setDefaultSectionSize(20);
    view_->verticalHeader()->hide();
    // Names, departments and shifts longer than a column's first width widen it.
    recordkit::fitColumns(view_);

    auto* buttons = new QHBoxLayout;
    auto* filterButton = new QPushButton(QStringLiteral("Filtrele"));
    auto* run = new QPushButton(QStringLiteral("Rapor Al"));
    auto* close = new QPushButton(QStringLiteral("Kapat"));
    for (QPushButton* b : {filterButton, run, close}) captions::tag(b, "large");
    buttons->addStretch();
    buttons->addWidget(filterButton);
    buttons->addWidget(run);
    buttons->addWidget(close);
    connect(filterButton, &QPushButton::clicked, this, &Tfrmsorgula::filter);
    connect(run, &QPushButton::clicked, this, &Tfrmsorgula::runReport);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    resize(1000, 700);

    // Opening lists today's movements in date order.
    order_->setCurrentIndex(0);
    filter();
    translateOnShow(this);
}

void Tfrmsorgula::showEvent(QShowEvent* e)
{
    // The window is placed on each show, not once in the constructor, so a screen that is shown
    // again returns to the corner.
    QDialog::showEvent(e);
    filterfields::moveToBottomRight(this);
}

movementquery::QueryFilter Tfrmsorgula::readFilter() const
{
    movementquery::QueryFilter f;
    f.persiraFrom = persira_[0]->text();
    f.persiraTo = persira_[1]->text();
    f.name = name_->text();
    f.phone = phone_->text();
    f.dateFrom = dates_[0]->value();
    f.dateTo = dates_[1]->value();
    f.entryFrom = entry_[0]->time();
    f.entryTo = entry_[1]->time();
    f.exitFrom = exit_[0]->time();
    f.exitTo = exit_[1]->time();
    f.kind = kind_->currentText();
    f.kurum = lists_[0]->currentText();
    f.departman = lists_[1]->currentText();
    f.bolum = lists_[2]->currentText();
    f.grubu = lists_[3]->currentText();
    // The position is passed, not the text, so its meaning rests on the order of orderChoices()
    // and not on the wording of the entries.
    f.order = order_->currentIndex();
    return f;
}

bool Tfrmsorgula::acceptTyped()
{
    return recordkit::acceptTypedFields(this, {dates_[0], dates_[1], entry_[0], entry_[1], exit_[0], exit_[1]});
}

void Tfrmsorgula::filter()
{
    if (!acceptTyped()) return;
    // Without a query the message is shown and the grid is not touched, so it keeps its earlier
    // rows.
    const auto q = movementquery::movementQuery(readFilter());
    if (!q) {
        msg::warning(this, QStringLiteral("Personel No bir sayı olmalıdır."));
        return;
    }
    runCommand(this, [&] { grid_->setQuery(*q); });
}

void Tfrmsorgula::runReport()
{
    if (!acceptTyped()) return;
    movementquery::QueryFilter f = readFilter();
    // readFilter does not set this flag. It is turned on here for the report, so the same typed
    // name may select other rows than filter() does.
    f.patterns = true;
    const auto q = movementquery::movementQuery(f);
    if (!q) {
        msg::warning(this, QStringLiteral("Personel No bir sayı olmalıdır."));
        return;
    }
    // The printed list needs every row at once; the grid then shows the same selection.
    std::vector<QVariantList> rows;
    const bool ran = runCommand(this, [&] {
        const auto [sql, params] = movementquery::wholeStatement(*q);
        QSqlQuery r = dm->exec(sql, params);
        // The row width comes from the query's column list, so the statement has to return its
        // values in that order: value i belongs to column i.
        const int n = int(q->columns.size());
        while (r.next()) {
            QVariantList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i) row << r.value(i);
            rows.push_back(std::move(row));
        }
    });
    if (!ran) return;
    // Reached once reading has succeeded, so a failed command leaves the grid as it was.
    grid_->setRows(rows);
    report::ReportDocument doc = movementquery::movementList(rows);
    report::applyCompany(doc);
    // Calling an empty std::function throws, hence the test; without a preview the grid is still
    // updated.
    if (preview) preview(this, doc);
}
