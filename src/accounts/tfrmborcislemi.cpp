/*
 * Sets up the debt side of the shared ledger screen: its columns, toolbar commands and the way a
 * new debt row is made. The base class LedgerScreen drives the work and calls back into insertNew
 * and savedMessage, while the debt list and the note print are commands added here.
 */
#include "accounts/tfrmborcislemi.h"

#include "accounts/debtlist.h"
#include "data/tdm.h"
#include "forms/screenopeners.h"
#include "reports/tfrpreviewform.h"

#include <QAction>
#include <QToolBar>

using accounts::LedgerColumn;

namespace {

// Two columns may share one field: ISLEMTAR appears as month and as date, ODEMETURU as code and as
// type name. The false before kinds and currencies is written out only because the list of choices
// comes after that flag.
std::vector<LedgerColumn> debtColumns()
{
    const QStringList kinds = {QStringLiteral("Nakit"), QStringLiteral("Çek"),     QStringLiteral("Senet"),
                               QStringLiteral("Banka"), QStringLiteral("Teminat"), QStringLiteral("Kredi Kartı"),
                               QStringLiteral("Devir")};
    const QStringList currencies = {QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("GBP")};
    return {
        {QStringLiteral("Ay"), QStringLiteral("ISLEMTAR"), LedgerColumn::Month},
        {QStringLiteral("İşlem Tarihi"), QStringLiteral("ISLEMTAR"), LedgerColumn::Date},
        {QStringLiteral("Ödeme Türü"), QStringLiteral("ODEMETURU"), LedgerColumn::Text},
        {QStringLiteral("Ödeme Adı"), QStringLiteral("ODEMETURU"), LedgerColumn::TypeName},
        {QStringLiteral("Ödeme Tipi"), QStringLiteral("ISLEMTUR"), LedgerColumn::Text, false, kinds},
        {QStringLiteral("Fiyatı"), QStringLiteral("FIYATI"), LedgerColumn::Amount},
        {QStringLiteral("Birimi"), QStringLiteral("PARABIRIMI"), LedgerColumn::Text, false, currencies},
        {QStringLiteral("Kur"), QStringLiteral("KUR"), LedgerColumn::Amount},
        {QStringLiteral("Tutar"), QStringLiteral("TUTAR"), LedgerColumn::Amount, true},
        {QStringLiteral("Oran"), QStringLiteral("ORAN"), LedgerColumn::Whole},
        {QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), LedgerColumn::Text},
    };
}

} // namespace

Tfrmborcislemi::Tfrmborcislemi(QWidget* parent)
    : LedgerScreen(accounts::Ledger::Debts, QStringLiteral("Öğrenci Borç Girişi "), QStringLiteral("Öğenci Bilgileri"),
                   QStringLiteral("Borç Girişi"), debtColumns(), parent)
{
    addStandardCommands();
    toolBar()->addAction(QStringLiteral("Dağıtım"), this, &LedgerScreen::distribute);
    QAction* notes = toolBar()->addAction(QStringLiteral("Toplu Senet Basımı"), this, &Tfrmborcislemi::notesCommand);
    // Checked once, during construction: an opener registered later does not enable the command on
    // a screen already open.
    notes->setEnabled(screens::hasOpener(QStringLiteral("Tfrmsenetbas")));
    toolBar()->addAction(QStringLiteral("Borç Listesi"), this, &Tfrmborcislemi::debtListCommand);
    addCloseCommand();
    // Runs last, when the toolbar is complete, and from this constructor rather than the base one,
    // where virtual calls would not yet reach the overrides of this class.
    openLedger();
}

// The company rate is read afresh for every new debt, so a changed rate applies to the next row.
// The row is inserted at once but not committed here.
qint64 Tfrmborcislemi::insertNew()
{
    return accounts::insertNewDebt(cardId(), dm->UserDisplayName, QDate::currentDate(), accounts::companyInterestRate());
}

QString Tfrmborcislemi::savedMessage() const { return QStringLiteral("Borç Bilgileri Kayıt Edildi"); }

void Tfrmborcislemi::debtListCommand()
{
    // Declared outside the lambda because runCommand hands back only success or failure; on
    // failure no preview opens.
    report::ReportDocument doc;
    if (!runCommand(this, [&] { doc = accounts::debtListDocument(cardId()); })) return;
    report::showReport(this, doc);
}

void Tfrmborcislemi::notesCommand()
{
    screens::open(QStringLiteral("Tfrmsenetbas"), this);
}
