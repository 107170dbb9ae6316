/*
 * Edits the bank movement that belongs to the payment currently described by the Pay fields of dm.
 * The constructor does all the work: it builds the controls by column name, wires the buttons to
 * the save and delete commands of InstrumentDialog, and finally opens the matching record with
 * defaults taken from dm. Those dm fields must therefore be set before the dialog is constructed.
 */
#include "accounts/tfrmbankaislemi.h"

#include "data/tdm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QComboBox* choices(QWidget* parent, const QStringList& items, bool editable = false)
{
    auto* c = new QComboBox(parent);
    c->addItems(items);
    c->setEditable(editable);
    return c;
}

} // namespace

Tfrmbankaislemi::Tfrmbankaislemi(QWidget* parent)
    : InstrumentDialog(QStringLiteral("Banka İşlemi"), QStringLiteral("BANKAHAREKET"), parent)
{
    // The leading blank entry keeps the first real bank from being preselected. The result of
    // runCommand is ignored, so the dialog is still built if the list cannot be read.
    QStringList banks{QString()};
    runCommand(this, [&] {
        for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral("SELECT BANKANO FROM BANKA ORDER BY BANKANO")))
            banks << r.value(0).toString();
    });
    addField(QStringLiteral("Banka"), QStringLiteral("BANKANO"), choices(this, banks, true));
    addField(QStringLiteral("Şubesi"), QStringLiteral("SUBE"), new QLineEdit(this));
    addField(QStringLiteral("Hesap No"), QStringLiteral("HESAPNO"), new QLineEdit(this));
    addField(QStringLiteral("Dekont No"), QStringLiteral("DEKONT"), new QLineEdit(this));
    addField(QStringLiteral("İşlem Tarihi"), QStringLiteral("ODETAR"), new recordkit::DateField(this));
    addField(QStringLiteral("İşlem Tipi"), QStringLiteral("ISLEMAD"),
             choices(this, {QStringLiteral("Havale"), QStringLiteral("Eft"), QStringLiteral("Kredi Kartı"),
                            QStringLiteral("Mail Order"), QString()}));
    addField(QStringLiteral("Ödeme Adı"), QStringLiteral("ACIKLAMA"), new QLineEdit(this));
    addAmount(QStringLiteral("BORCTUTAR"));
    addField(QStringLiteral("Birimi"), QStringLiteral("PARABIRIMI"),
             choices(this, {QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("GBP")}));
    // The bank list offers a blank entry and free text, so the required rule carries the message
    // for a bank left empty.
    setRequired(QStringLiteral("BANKANO"), QStringLiteral("Lütfen Banka Bilgisini boş geçmeyiniz"));
    closeAfterDelete = true;
    connect(addButton(QStringLiteral("Kaydet")), &QPushButton::clicked, this, &InstrumentDialog::saveCommand);
    connect(addButton(QStringLiteral("Sil")), &QPushButton::clicked, this, &InstrumentDialog::deleteCommand);
    connect(addButton(QStringLiteral("Vazgeç")), &QPushButton::clicked, this, &QDialog::reject);
    Tdm::enableEnterToNext(this);

    // A PayDate that is not in dd.MM.yyyy form yields an invalid QDate, which then goes into both
    // the defaults and the search below.
    const QDate date = QDate::fromString(dm->PayDate, QStringLiteral("dd.MM.yyyy"));
    // ISLEMTIPI, KARTID, ADSOYAD and BAG have no control in this dialog, so these defaults are
    // their only source here. The trim drops the joining space when one of the names is empty.
    QVariantMap defaults{
        {QStringLiteral("DEKONT"), dm->PayReceiptNo},
        {QStringLiteral("ODETAR"), date},
        {QStringLiteral("BORCTUTAR"), dm->PayAmount.toSql()},
        {QStringLiteral("ACIKLAMA"), dm->PayTypeText},
        {QStringLiteral("ISLEMTIPI"), QStringLiteral("Giriş")},
        {QStringLiteral("KARTID"), dm->CurrentCardId.toLongLong()},
        {QStringLiteral("ADSOYAD"), (dm->PersonFirstName + QLatin1Char(' ') + dm->PersonLastName).trimmed()},
        {QStringLiteral("PARABIRIMI"), dm->PayCurrency.isEmpty() ? QStringLiteral("TL") : dm->PayCurrency},
        {QStringLiteral("ISLEMAD"), QStringLiteral("Havale")},
        {QStringLiteral("BAG"), dm->PayLink},
    };
    // The movement of this payment; a movement from before payments were linked is found by
    // the student and the date.
    openRecord(QStringLiteral("KARTID = ? AND (BAG = ? OR (BAG IS NULL AND ODETAR = ?))"),
               {dm->CurrentCardId.toLongLong(), dm->PayLink, date}, defaults);
    // The bank is required and has no default, so typing starts there.
    control(QStringLiteral("BANKANO"))->setFocus();
}
