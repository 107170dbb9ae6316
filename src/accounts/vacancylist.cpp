/*
 * Shows a searchable list in a dialog whose content is supplied entirely by its Kind: the query,
 * the columns, the captions and the printed document. applySearch keeps the fetched rows in rows_
 * and gives the list a formatted copy. printCommand works from rows_, so the paper follows the
 * last search that was applied and runs no query of its own.
 */
#include "accounts/vacancylist.h"

#include "data/money.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "reports/tfrpreviewform.h"
#include "forms/columnlimits.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The argument is moved into kind_, so the body must read the member and not the emptied
// parameter.
VacancyList::VacancyList(Kind kind, QWidget* parent) : QDialog(parent), kind_(std::move(kind))
{
    setWindowTitle(kind_.title);
    resize(kind_.width, 480);
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(kind_.searchLabel, this));
    search_ = new QLineEdit(this);
    columnlimits::markUnbound(search_);
    row->addWidget(search_, 1);
    box->addLayout(row);
    model_ = new recordkit::ListModel(kind_.columns, this);
    box->addWidget(definitioneditor::listView(model_, this), 1);
    auto* print = new QPushButton(kind_.printCaption, this);
    print->setAutoDefault(false);
    box->addWidget(print);
    connect(print, &QPushButton::clicked, this, &VacancyList::printCommand);
    search_->installEventFilter(this);
    Tdm::enableEnterToNext(this);
    applySearch();
    search_->setFocus();
}

bool VacancyList::eventFilter(QObject* o, QEvent* e)
{
    // Typing alone does not search. The event is still passed on, as the edit needs its focus
    // events for itself.
    if (o == search_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) applySearch();
    return QDialog::eventFilter(o, e);
}

void VacancyList::applySearch()
{
    runCommand(this, [&] {
        rows_ = kind_.fetch(search_->text());
        // Money is turned into text in this copy only; rows_ keeps the database values for the
        // document. NULL fields are skipped and stay NULL.
        std::vector<QSqlRecord> shown = rows_;
        for (QSqlRecord& r : shown)
            for (const QString& c : kind_.moneyColumns)
                if (!r.isNull(c)) r.setValue(c, Money::fromVariant(r.value(c)).text());
        model_->setRows(shown);
    });
}

void VacancyList::printCommand()
{
    report::ReportDocument doc;
    // The preview opens only if the document was built, since runCommand's result decides it.
    if (runCommand(this, [&] { doc = kind_.document(rows_); })) report::showReport(this, doc);
}
