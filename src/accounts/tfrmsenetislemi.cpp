/*
 * Edits the promissory note linked to one payment and prints it. The base class InstrumentDialog
 * holds the record, the fields and the save and delete commands; the constructor describes the
 * CEKSENET fields to it and then opens the record. The student and the link, date, amount and
 * currency of the payment come from the shared fields of dm, which Tfrmodeme::instrumentCommand
 * fills before the dialog opens, so those must be set before construction.
 */
#include "accounts/tfrmsenetislemi.h"

#include "accounts/instrumentprints.h"
#include "data/tdm.h"
#include "reports/tfrpreviewform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

Tfrmsenetislemi::Tfrmsenetislemi(QWidget* parent)
    : InstrumentDialog(QStringLiteral("Senet İşlemi"), QStringLiteral("CEKSENET"), parent)
{
    // The second argument names the CEKSENET column a control stands for; control() and
    // setRequired() use the same name, so the fields have to be added before either is called.
    addField(QStringLiteral("Adı Soyadı"), QStringLiteral("ADSOYAD"), new QLineEdit(this));
    addField(QStringLiteral("Senet No"), QStringLiteral("CEKSENETNO"), new QLineEdit(this));
    addField(QStringLiteral("Ödeme Tarihi"), QStringLiteral("TARIHI"), new recordkit::DateField(this));
    addField(QStringLiteral("Düzenlenme Tarihi"), QStringLiteral("DUZENLENMETARIHI"), new recordkit::DateField(this));
    addAmount(QStringLiteral("TUTAR"));
    auto* unit = new QComboBox(this);
    unit->addItems({QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("GBP")});
    addField(QStringLiteral("Birimi"), QStringLiteral("BIRIMI"), unit);
    addField(QStringLiteral("Kefil Ad Soyad"), QStringLiteral("KEFILADSOYAD"), new QLineEdit(this));
    addField(QStringLiteral("Kefil TC Kimlik No"), QStringLiteral("KEFILTCKIMLIK"), new QLineEdit(this));
    addField(QStringLiteral("Kefil Vergi Dairesi"), QStringLiteral("VERGIDAIRESI"), new QLineEdit(this));
    addField(QStringLiteral("Vergi No"), QStringLiteral("VERGINO"), new QLineEdit(this));
    setRequired(QStringLiteral("CEKSENETNO"), QStringLiteral("Lütfen Senet No Bilgisini boş geçmeyiniz"));
    connect(addButton(QStringLiteral("Kaydet")), &QPushButton::clicked, this, &InstrumentDialog::saveCommand);
    connect(addButton(QStringLiteral("Sil")), &QPushButton::clicked, this, &InstrumentDialog::deleteCommand);
    connect(addButton(QStringLiteral("Senet Basımı")), &QPushButton::clicked, this, &Tfrmsenetislemi::printCommand);
    connect(addButton(QStringLiteral("Vazgeç")), &QPushButton::clicked, this, &QDialog::reject);
    Tdm::enableEnterToNext(this);

    // The format must match the one instrumentCommand writes, for example "05.03.2024" for 5
    // March. Any other text gives an invalid date.
    const QDate date = QDate::fromString(dm->PayDate, QStringLiteral("dd.MM.yyyy"));
    // Card, operation name and link together identify the note. The values listed below repeat
    // these three, so a record created from them is found again by this condition the next time
    // the payment is opened. Both dates start as the payment date, and an empty currency becomes
    // "TL".
    openRecord(QStringLiteral("KARTID = ? AND ISLEMAD = 'Senet İşlemi' AND BAG = ?"), {dm->CurrentCardId.toLongLong(), dm->PayLink},
               {{QStringLiteral("KARTID"), dm->CurrentCardId.toLongLong()},
                {QStringLiteral("ADSOYAD"), (dm->PersonFirstName + QLatin1Char(' ') + dm->PersonLastName).trimmed()},
                {QStringLiteral("TARIHI"), date},
                {QStringLiteral("DUZENLENMETARIHI"), date},
                {QStringLiteral("TUTAR"), dm->PayAmount.toSql()},
                {QStringLiteral("BIRIMI"), dm->PayCurrency.isEmpty() ? QStringLiteral("TL") : dm->PayCurrency},
                {QStringLiteral("ODEMEAD"), dm->PayTypeText},
                {QStringLiteral("ISLEMTIPI"), dm->OperationTitle},
                {QStringLiteral("ISLEMAD"), QStringLiteral("Senet İşlemi")},
                {QStringLiteral("BAG"), dm->PayLink}});
    control(QStringLiteral("CEKSENETNO"))->setFocus();
}

void Tfrmsenetislemi::printCommand()
{
    // The record is posted first because noteDocument receives just the card and the link, not the
    // contents of the controls. If posting is refused, nothing is printed.
    if (!post()) return;
    report::ReportDocument doc;
    if (!runCommand(this, [&] { doc = accounts::noteDocument(dm->CurrentCardId.toLongLong(), dm->PayLink); })) return;
    // Unlike the report dialogs, this one stays open after the preview, so the note can still be
    // edited or saved.
    report::showReport(this, doc);
}
