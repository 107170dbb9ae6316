/*
 * Edits and prints the cheque that belongs to the payment currently described by the Pay fields of
 * dm, which must be set before construction. The constructor builds the controls by column name,
 * wires the buttons and opens the record; printing saves first and then builds the document from
 * the card and payment link.
 */
#include "accounts/tfrmcekislemi.h"

#include "accounts/instrumentprints.h"
#include "data/tdm.h"
#include "reports/tfrpreviewform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

Tfrmcekislemi::Tfrmcekislemi(QWidget* parent)
    : InstrumentDialog(QStringLiteral("Çek İşlemi"), QStringLiteral("CEKSENET"), parent)
{
    auto* bank = new QComboBox(this);
    bank->setEditable(true);
    // The blank first entry leaves the bank unchosen at the start, and the editable box accepts a
    // name that is not in the list.
    bank->addItem(QString());
    bank->addItems(accounts::chequeBankNames());
    addField(QStringLiteral("Adı Soyadı"), QStringLiteral("ADSOYAD"), new QLineEdit(this));
    addField(QStringLiteral("Keşide Yeri"), QStringLiteral("YERI"), new QLineEdit(this));
    addField(QStringLiteral("Keşide Tarihi"), QStringLiteral("TARIHI"), new recordkit::DateField(this));
    addField(QStringLiteral("Banka"), QStringLiteral("BANKANO"), bank);
    addField(QStringLiteral("Şubesi"), QStringLiteral("SUBE"), new QLineEdit(this));
    addField(QStringLiteral("Hesap No"), QStringLiteral("HESAPNO"), new QLineEdit(this));
    addField(QStringLiteral("Çek No"), QStringLiteral("CEKSENETNO"), new QLineEdit(this));
    addAmount(QStringLiteral("TUTAR"));
    auto* unit = new QComboBox(this);
    unit->addItems({QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("GBP")});
    addField(QStringLiteral("Birimi"), QStringLiteral("BIRIMI"), unit);
    setRequired(QStringLiteral("BANKANO"), QStringLiteral("Lütfen Banka Bilgisini boş geçmeyiniz"));
    connect(addButton(QStringLiteral("Kaydet")), &QPushButton::clicked, this, &InstrumentDialog::saveCommand);
    connect(addButton(QStringLiteral("Sil")), &QPushButton::clicked, this, &InstrumentDialog::deleteCommand);
    connect(addButton(QStringLiteral("Çek Basımı")), &QPushButton::clicked, this, &Tfrmcekislemi::printCommand);
    connect(addButton(QStringLiteral("Vazgeç")), &QPushButton::clicked, this, &QDialog::reject);
    Tdm::enableEnterToNext(this);

    const QDate date = QDate::fromString(dm->PayDate, QStringLiteral("dd.MM.yyyy"));
    // The three values of the condition, KARTID, ISLEMAD and BAG, are repeated in the defaults, so
    // a cheque saved from here is found again the next time. Changing the ISLEMAD text in one
    // place only would break that link.
    openRecord(QStringLiteral("KARTID = ? AND ISLEMAD = 'Çek İşlemi' AND BAG = ?"), {dm->CurrentCardId.toLongLong(), dm->PayLink},
               {{QStringLiteral("KARTID"), dm->CurrentCardId.toLongLong()},
                {QStringLiteral("ADSOYAD"), (dm->PersonFirstName + QLatin1Char(' ') + dm->PersonLastName).trimmed()},
                {QStringLiteral("TARIHI"), date},
                {QStringLiteral("TUTAR"), dm->PayAmount.toSql()},
                {QStringLiteral("BIRIMI"), dm->PayCurrency.isEmpty() ? QStringLiteral("TL") : dm->PayCurrency},
                {QStringLiteral("ODEMEAD"), dm->PayTypeText},
                {QStringLiteral("ISLEMTIPI"), dm->OperationTitle},
                {QStringLiteral("ISLEMAD"), QStringLiteral("Çek İşlemi")},
                {QStringLiteral("BAG"), dm->PayLink}});
    // The name above is prefilled from dm, so the focus goes to the first field the user has to
    // fill.
    control(QStringLiteral("YERI"))->setFocus();
}

void Tfrmcekislemi::printCommand()
{
    // chequeDocument receives only the card and the link, not the values in the controls, so the
    // edits have to be posted first. A refused post ends the command without a print.
    if (!post()) return;
    report::ReportDocument doc;
    if (!runCommand(this, [&] { doc = accounts::chequeDocument(dm->CurrentCardId.toLongLong(), dm->PayLink); })) return;
    report::showReport(this, doc);
}
