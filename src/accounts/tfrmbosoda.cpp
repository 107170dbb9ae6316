#include "accounts/tfrmbosoda.h"

#include "accounts/vacancy.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"
#include "reports/tfrpreviewform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Tfrmbosoda::Tfrmbosoda(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Boş Odalar"));
    resize(420, 480);
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Boş Oda"), this));
    search_ = new QLineEdit(this);
    row->addWidget(search_, 1);
    box->addLayout(row);
    model_ = new recordkit::ListModel({{QStringLiteral("Oda Adı"), QStringLiteral("ODAADI")}}, this);
    box->addWidget(definitioneditor::listView(model_, this), 1);
    auto* print = new QPushButton(QStringLiteral("Boş Odalar Listesi"), this);
    print->setAutoDefault(false);
    box->addWidget(print);
    connect(print, &QPushButton::clicked, this, &Tfrmbosoda::printCommand);
    search_->installEventFilter(this);
    Tdm::enableEnterToNext(this);
    applySearch();
    search_->setFocus();
}

bool Tfrmbosoda::eventFilter(QObject* o, QEvent* e)
{
    if (o == search_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) applySearch();
    return QDialog::eventFilter(o, e);
}

void Tfrmbosoda::applySearch()
{
    runCommand(this, [&] {
        rows_ = accounts::vacantRooms(search_->text());
        model_->setRows(rows_);
    });
}

void Tfrmbosoda::printCommand()
{
    report::ReportDocument doc;
    if (runCommand(this, [&] { doc = accounts::vacantRoomsDocument(rows_); })) report::showReport(this, doc);
}
