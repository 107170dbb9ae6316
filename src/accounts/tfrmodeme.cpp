/*
 * Runs the payment entry screen on top of LedgerScreen, which supplies the grid, the model and the
 * row handling. The constructor passes the column list to the base, builds the tool bar, rebuilds
 * the grid's tab and opens the ledger at the end. The commands work on the current row through the
 * model, addressing cells by field name and grid columns by caption. A bank, cheque or note entry
 * is a round trip: the row's values go into the shared fields of dm, a modal dialog runs, and the
 * amount left in dm is written back to the row.
 */
#include "accounts/tfrmodeme.h"

#include "accounts/instruments.h"
#include "accounts/receipts.h"
#include "accounts/tfrmborcislemi.h"
#include "data/messages.h"
#include "data/tdm.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using accounts::LedgerColumn;

namespace {

const QStringList kKinds = {QStringLiteral("Nakit"),   QStringLiteral("Çek"),         QStringLiteral("Senet"),
                            QStringLiteral("Banka"),   QStringLiteral("Teminat"),     QStringLiteral("Kredi Kartı"),
                            QStringLiteral("Devir")};
const QStringList kCurrencies = {QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("GBP")};

// Two fields feed two columns each: ODEMETARIHI appears as month and as date, ODEMETURU as the
// typed code and as the type's name. Captions also serve as keys: the constructor finds the button
// column by its single-space caption and instrumentCommand finds the price column by "Fiyatı", so
// changing either caption means changing the matching columnOf call.
std::vector<LedgerColumn> paymentColumns()
{
    return {
        {QStringLiteral("Ay"), QStringLiteral("ODEMETARIHI"), LedgerColumn::Month},
        {QStringLiteral("Ödeme Tarihi"), QStringLiteral("ODEMETARIHI"), LedgerColumn::Date},
        {QStringLiteral("Ödeme Türü"), QStringLiteral("ODEMETURU"), LedgerColumn::Text},
        {QStringLiteral("Ödeme Adı"), QStringLiteral("ODEMETURU"), LedgerColumn::TypeName},
        {QStringLiteral("Ödeme Tipi"), QStringLiteral("DEKONTNO"), LedgerColumn::Text, false, kKinds},
        {QStringLiteral(" "), QString(), LedgerColumn::Button},
        {QStringLiteral("Fiyatı"), QStringLiteral("FIYATI"), LedgerColumn::Amount},
        {QStringLiteral("Birimi"), QStringLiteral("PARABIRIMI"), LedgerColumn::Text, false, kCurrencies},
        {QStringLiteral("Kur"), QStringLiteral("KUR"), LedgerColumn::Amount},
        {QStringLiteral("Tutar"), QStringLiteral("TUTAR"), LedgerColumn::Amount, true},
        {QStringLiteral("Oran"), QStringLiteral("ORAN"), LedgerColumn::Whole},
        {QStringLiteral("Makbuz No"), QStringLiteral("MAKBUZNO"), LedgerColumn::Whole},
        {QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), LedgerColumn::Text},
    };
}

} // namespace

Tfrmodeme::Tfrmodeme(QWidget* parent)
    : LedgerScreen(accounts::Ledger::Payments, QStringLiteral("Öğrenci Ödeme Girişi"), QStringLiteral("Öğrenci Bilgileri"),
                   QStringLiteral("Ödeme Girişi"), paymentColumns(), parent)
{
    addStandardCommands();
    toolBar()->addAction(QStringLiteral("Borçlar"), this, &Tfrmodeme::debtsCommand);
    receipts_ = new QMenu(this);
    accounts::addReceiptCommands(receipts_, this);
    auto* print = new QToolButton(toolBar());
    print->setText(QStringLiteral("Makbuz Bas"));
    print->setMenu(receipts_);
    print->setPopupMode(QToolButton::InstantPopup);
    toolBar()->addWidget(print);
    toolBar()->addAction(QStringLiteral("Dağıtım"), this, &LedgerScreen::distribute);
    addCloseCommand();

    // The receipt number button above the grid.
    auto* page = new QWidget(tabs());
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(2, 2, 2, 2);
    receiptNumber_ = new QPushButton(QStringLiteral("Makbuz No"), page);
    receiptNumber_->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(receiptNumber_);
    row->addStretch(1);
    box->addLayout(row);
    // removeTab detaches the page without deleting it, so the grid survives and can be placed in
    // the new layout, which gives it a new parent.
    tabs()->removeTab(0);
    box->addWidget(grid(), 1);
    tabs()->addTab(page, QStringLiteral("Ödeme Girişi"));
    grid()->show();   // taking the grid out of its tab hid it
    connect(receiptNumber_, &QPushButton::clicked, this, &Tfrmodeme::receiptNumberCommand);
    // The column number is looked up once and captured by value, so the click handler relies on
    // the model's columns staying in this order while the screen lives.
    const int buttonColumn = model()->columnOf(QStringLiteral(" "));
    connect(grid(), &QTableView::clicked, this, [this, buttonColumn](const QModelIndex& i) {
        if (i.column() == buttonColumn) instrumentCommand();
    });
    openLedger();
}

qint64 Tfrmodeme::insertNew()
{
    // The new payment belongs to the open card and is stamped with the logged-in user's display
    // name and today's date.
    return accounts::insertNewPayment(cardId(), dm->UserDisplayName, QDate::currentDate());
}

QString Tfrmodeme::savedMessage() const { return QStringLiteral("Ödeme Bilgileri Kayıt Edildi"); }

QString Tfrmodeme::deleteRefusal(qint64 sira) const
{
    // Stays empty unless the lookup finds a linked record, so a text in the result means the
    // payment is still tied to a cheque, note or bank entry.
    QString refusal;
    runCommand(nullptr, [&] {
        if (accounts::paymentHasInstruments(sira))
            refusal = QStringLiteral("Bu ödemeye bağlı çek, senet veya banka kaydı var; önce o kaydı siliniz.");
    });
    return refusal;
}

void Tfrmodeme::receiptNumberCommand()
{
    const int row = currentRow();
    if (row < 0) return;
    // The commit, the fetching of the next number and the write into the row run as one guarded
    // command, so a failure in an earlier step keeps the later ones from running.
    runCommand(this, [&] {
        dm->commit();
        model()->setValue(row, QStringLiteral("MAKBUZNO"), accounts::nextReceiptNumber());
    });
}

void Tfrmodeme::instrumentCommand()
{
    const int row = currentRow();
    if (row < 0) return;
    const QString kind = model()->value(row, QStringLiteral("DEKONTNO")).toString();
    // "Çek" is compared through QStringLiteral because QLatin1String would read the two UTF-8
    // bytes of "Ç" as two separate characters and never match. Kinds such as "Nakit" or "Devir"
    // have no dialog and leave the method here.
    const bool instrument = kind == QLatin1String("Banka") || kind == QStringLiteral("Çek") || kind == QLatin1String("Senet");
    if (!instrument) return;   // the row's cells are written already: nothing to post
    const QDate paid = model()->value(row, QStringLiteral("ODEMETARIHI")).toDate();
    if (!paid.isValid()) {
        msg::warning(this, QStringLiteral("Lütfen Ödeme Tarihi Bilgisini boş geçmeyiniz"));
        return;
    }
    // The payment is remembered by its SIRA, not by its row number, because the row may stand
    // elsewhere once the dialog has closed; rowOfSira finds it again below.
    const qint64 sira = model()->sira(row);
    dm->PayReceiptNo = model()->value(row, QStringLiteral("MAKBUZNO")).toString();
    // The dialog gets the price in the payment's own currency; its answer goes back there.
    dm->PayAmount = Money::fromVariant(model()->value(row, QStringLiteral("FIYATI")));
    dm->PayCurrency = model()->value(row, QStringLiteral("PARABIRIMI")).toString();
    dm->PayTypeText = model()->value(row, QStringLiteral("TYPENAME")).toString();
    dm->PayDate = paid.toString(QStringLiteral("dd.MM.yyyy"));
    dm->PersonFirstName = studentField(QStringLiteral("Adı"))->text();
    dm->PersonLastName = studentField(QStringLiteral("Soyadı"))->text();
    dm->PayLink = int(sira);
    // The title follows the kind: "Senet" gives "Alınan Senet", "Çek" gives "Alınan Çek", and
    // "Banka" gets an empty title. The note dialog stores it as ISLEMTIPI.
    dm->OperationTitle = kind == QLatin1String("Banka") ? QString()
                         : kind == QLatin1String("Senet") ? QStringLiteral("Alınan Senet")
                                                          : QStringLiteral("Alınan Çek");
    // A dialog that is not accepted ends the command here, so the price in the row stays as it was
    // even if dm->PayAmount has changed.
    if (!accounts::openInstrumentDialog(kind, this)) return;
    model()->setValue(model()->rowOfSira(sira), QStringLiteral("FIYATI"), QVariant::fromValue(dm->PayAmount));
    const int priceColumn = model()->columnOf(QStringLiteral("Fiyatı"));
    // The row is looked up a second time because writing the price may itself have moved it. The
    // cursor ends on the price just taken over.
    grid()->setCurrentIndex(model()->index(model()->rowOfSira(sira), priceColumn));
}

void Tfrmodeme::debtsCommand()
{
    Tfrmborcislemi debts(this);
    debts.exec();
}
