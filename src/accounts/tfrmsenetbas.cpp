/*
 * Asks for a date range and previews the promissory notes for the debts of the current student.
 * The constructor lays out the two date fields and the buttons; printCommand() reads the dates,
 * builds the document and closes the dialog after showing it.
 */
#include "accounts/tfrmsenetbas.h"

#include "accounts/receipts.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/tfrpreviewform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfrmsenetbas::Tfrmsenetbas(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Senet Raporu"));
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("İşlem Tarihi"), this));
    from_ = new recordkit::DateField(this);
    to_ = new recordkit::DateField(this);
    row->addWidget(from_);
    row->addWidget(to_);
    box->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* go = new QPushButton(QStringLiteral("Senet Bas"), this);
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    // QDialog makes its push buttons auto-default, so Enter in a date field would press one of
    // them. Switching that off leaves Enter free for moving between fields.
    go->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    connect(go, &QPushButton::clicked, this, &Tfrmsenetbas::printCommand);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Tdm::enableEnterToNext(this);
}

void Tfrmsenetbas::printCommand()
{
    report::ReportDocument doc;
    // The document is built inside the guarded command and shown outside it. If building fails,
    // the dialog stays open with its dates.
    if (!runCommand(this, [&] { doc = accounts::debtNotesDocument(dm->CurrentCardId.toLongLong(), from_->read(), to_->read()); }))
        return;
    report::showReport(this, doc);
    accept();
}
