/*
 * Collects an instalment plan and hands it over through the shared fields of dm; the instalments
 * themselves are not created here. The constructor builds the form with its starting values and
 * ties the text fields to the column limits of ODEME. distributeCommand() checks the date and the
 * amount first, then writes the whole plan and accepts the dialog. The caller can thus take an
 * accepted result as the sign that the fields hold a complete plan.
 */
#include "accounts/tfrmtaksit.h"

#include "data/messages.h"
#include "data/money.h"
#include "data/tdm.h"
#include "forms/columnbox.h"
#include "forms/columnlimits.h"
#include "forms/recordkit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The code of a drop-down of codes: the chosen row's code, or what was typed.
QString code(const QComboBox* box) { return box->currentText().trimmed(); }

} // namespace

Tfrmtaksit::Tfrmtaksit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dağıtım Bilgileri"));
    auto* box = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    firstDate_ = new recordkit::DateField(this);
    firstDate_->setObjectName(QStringLiteral("firstDate"));
    form->addRow(QStringLiteral("İlk İşlem Tarihi"), firstDate_);
    count_ = new QSpinBox(this);
    // The spin boxes keep the numbers within their ranges, so distributeCommand() does not check
    // them again. Zero is allowed for the count and for both steps.
    count_->setRange(0, 600);
    count_->setValue(1);
    form->addRow(QStringLiteral("Ay Adedi"), count_);
    auto* steps = new QHBoxLayout;
    monthStep_ = new QSpinBox(this);
    monthStep_->setRange(0, 120);
    monthStep_->setValue(1);
    // Months and days are separate steps, handed over side by side. The starting values of 1 and 0
    // describe a plain monthly plan.
    dayStep_ = new QSpinBox(this);
    dayStep_->setRange(0, 365);
    dayStep_->setValue(0);
    steps->addWidget(new QLabel(QStringLiteral("Ay"), this));
    steps->addWidget(monthStep_);
    steps->addWidget(new QLabel(QStringLiteral("Gün"), this));
    steps->addWidget(dayStep_);
    steps->addStretch(1);
    form->addRow(QStringLiteral("Ay Aralığı"), steps);
    auto* amountRow = new QHBoxLayout;
    amount_ = new QLineEdit(this);
    amount_->setAlignment(Qt::AlignRight);
    currency_ = new QComboBox(this);
    currency_->addItems({QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("GBP")});
    amountRow->addWidget(amount_, 1);
    amountRow->addWidget(currency_);
    form->addRow(QStringLiteral("Aylık Tutar"), amountRow);
    type_ = new QComboBox(this);
    type_->setEditable(true);
    // The list shows code and description side by side, but code() takes the text of the edit
    // line, so a typed code that is not in the list is passed on as well.
    columnbox::fill(type_, {QStringLiteral("Tür No"), QStringLiteral("Açıklama")},
                    columnbox::queryRows(QStringLiteral("SELECT TURAD, ACIKLAMA FROM TURTANIM ORDER BY SIRA")), true);
    form->addRow(QStringLiteral("Ödeme Türü"), type_);
    bank_ = new QComboBox(this);
    bank_->setEditable(true);
    columnbox::fill(bank_, {QStringLiteral("Banka No"), QStringLiteral("Banka Adı")},
                    columnbox::queryRows(QStringLiteral("SELECT BANKANO, BANKAADI FROM BANKA ORDER BY BANKANO")), true);
    form->addRow(QStringLiteral("Banka"), bank_);
    // A type chosen from its list moves on to the bank.
    connect(type_, &QComboBox::activated, bank_, qOverload<>(&QWidget::setFocus));
    description_ = new QLineEdit(this);
    form->addRow(QStringLiteral("Açıklama"), description_);
    // The instalments are payment or debt rows, whose columns are as wide as each other.
    const columnlimits::TableLimits rows(QStringLiteral("ODEME"));
    // Limits the entries to what the ODEME columns can hold, so an overlong text is caught in this
    // dialog and not when the instalment rows are written.
    rows.bind(amount_, QStringLiteral("FIYATI"));
    rows.bind(description_, QStringLiteral("ACIKLAMA"));
    rows.bind(type_, QStringLiteral("ODEMETURU"));
    rows.bind(bank_, QStringLiteral("BANKNO"));
    // How many instalments and how far apart: the plan, stored in no column as typed.
    for (QSpinBox* s : {count_, monthStep_, dayStep_}) columnlimits::markUnbound(s);
    kind_ = new QComboBox(this);
    // The empty last entry allows a plan without a payment kind. "Devir", which the payment grid
    // offers, is not in this list.
    kind_->addItems({QStringLiteral("Nakit"), QStringLiteral("Çek"), QStringLiteral("Senet"), QStringLiteral("Banka"),
                     QStringLiteral("Teminat"), QStringLiteral("Kredi Kartı"), QString()});
    kind_->setCurrentText(QStringLiteral("Nakit"));
    form->addRow(QStringLiteral("Ödeme Tipi"), kind_);
    box->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* go = new QPushButton(QStringLiteral("Dağıt"), this);
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    go->setAutoDefault(false);
    close->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(go);
    buttons->addWidget(close);
    box->addLayout(buttons);
    connect(go, &QPushButton::clicked, this, &Tfrmtaksit::distributeCommand);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    Tdm::enableEnterToNext(this);
}

void Tfrmtaksit::distributeCommand()
{
    // An empty date gets its own message before the general check, which deals with text that was
    // typed but is not a date.
    if (firstDate_->isEmpty()) {
        msg::warning(this, QStringLiteral("Lütfen İlk İşlem Tarihi Bilgisini boş geçmeyiniz"));
        firstDate_->setFocus();
        return;
    }
    if (!recordkit::acceptTypedFields(this, {firstDate_})) {
        firstDate_->setFocus();
        return;
    }
    const QString typed = amount_->text().trimmed();
    // An empty amount is accepted and means zero, whereas text that cannot be parsed leaves the
    // optional empty and is refused below with the typed text in the message.
    const auto amount = typed.isEmpty() ? std::optional<Money>(Money()) : Money::parse(typed);
    if (!amount) {
        msg::error(this, recordkit::amountRefusal(QStringLiteral("Aylık Tutar"), typed));
        amount_->setFocus();
        return;
    }
    // Nothing is written to dm before this point, so a refused entry or "Kapat" leaves the shared
    // fields as they were. The date is stored as midnight of the chosen day, and both date fields
    // receive the same value.
    dm->PayStartDate = QDateTime(firstDate_->value(), QTime(0, 0));
    dm->PayFirstDate = dm->PayStartDate;
    // ListKind carries the number of instalments here, while Tfrmrapormakbuz reads the same field
    // as its print mode. With a count of 3 left in it, that dialog would open in mode 3, so each
    // user has to set the field anew.
    dm->ListKind = count_->value();
    dm->PayMonthStep = monthStep_->value();
    dm->PayDayStep = dayStep_->value();
    // Kept to four decimals, so 33.33333 is handed over as 33.3333. PayAmount and PayCurrency are
    // also overwritten by Tfrmodeme::instrumentCommand, which means the plan has to be used before
    // another payment's dialog is opened.
    dm->PayAmount = amount->rounded(4);
    dm->PayCurrency = currency_->currentText();
    dm->PayTypeName = code(type_);
    dm->PayBankNo = code(bank_);
    dm->PayDescription = description_->text();
    dm->PayKind = kind_->currentText();
    accept();
}
