/*
 * Previews the accrual receipt of one student for an optional date range. A local helper builds
 * the layout and wires the cancel button, while the constructor connects the run button to
 * reportCommand(), which gathers the lines, sums them up, shows the document and closes the
 * dialog.
 */
#include "accounts/tfrmtahakkukmakbuzu.h"

#include "accounts/receipts.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/tfrpreviewform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The date range row and the two buttons of the small print dialogs.
void layoutDialog(QDialog* d, const QString& run, recordkit::DateField*& from, recordkit::DateField*& to, QPushButton*& go)
{
    auto* box = new QVBoxLayout(d);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("İşlem Tarihi"), d));
    from = new recordkit::DateField(d);
    to = new recordkit::DateField(d);
    row->addWidget(from);
    row->addWidget(to);
    box->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The run button is handed back through the reference parameter, because its action belongs to
    // the calling dialog; cancel is the same for any dialog and is connected here.
    go = new QPushButton(run, d);
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"), d);
    go->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    Tdm::enableEnterToNext(d);
}

} // namespace

Tfrmtahakkukmakbuzu::Tfrmtahakkukmakbuzu(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tahakkuk Makbuzu"));
    QPushButton* go = nullptr;
    // The helper assigns from_ and to_ by reference. They have no value before this call.
    layoutDialog(this, QStringLiteral("Rapor Al"), from_, to_, go);
    connect(go, &QPushButton::clicked, this, &Tfrmtahakkukmakbuzu::reportCommand);
}

void Tfrmtahakkukmakbuzu::reportCommand()
{
    report::ReportDocument doc;
    if (!runCommand(this, [&] {
            // The card is read once, so the lines and the heading of the receipt are sure to be
            // for the same student. The lines of the range are condensed by accrualSummary before
            // the document is made.
            const qint64 card = dm->ReceiptCardId;
            doc = accounts::accrualDocument(card, accounts::accrualSummary(accounts::accrualLines(card, from_->read(), to_->read())));
        }))
        return;
    report::showReport(this, doc);
    accept();
}
