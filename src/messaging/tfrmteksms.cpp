#include "tfrmteksms.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "smsaccount.h"
#include "smsbatch.h"
#include "forms/columnlimits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kNoAccount = QStringLiteral("SMS hesabı tanımlı değil (Genel Tanımlar ▸ Sms Hesap Tanım).");
}

Tfrmteksms::Tfrmteksms(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmteksms"));
    const QString caption = dm->SmsCaption.isEmpty() ? QStringLiteral("Tek SMS Gönder") : dm->SmsCaption;
    setWindowTitle(caption);
    resize(640, 460);
    auto* top = new QVBoxLayout(this);
    auto* heading = new QLabel(caption, this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    heading->setFont(f);
    top->addWidget(heading);

    auto* group = new QGroupBox(QStringLiteral("Telefon Numarası"), this);
    auto* g = new QGridLayout(group);
    phone_ = new QLineEdit(group);
    phone_->setMaxLength(30);
    auto* hint = new QLabel(QStringLiteral("Bu Kısma Oporotörün kodu ile telefon numarasını giriniz. Örneğin 542 XXXXXXX  (10 haneli)  "
                                           "Eğer mesajı birden fazla numaraya göndermek isstiyorsanız göndermek istediğiniz "
                                           "numaraları sağ taraftaki listeye ekleyiniz.  "),
                            group);
    hint->setWordWrap(true);
    auto* add = new QPushButton(QStringLiteral("Ekle"), group);
    auto* remove = new QPushButton(QStringLiteral("Çıkar"), group);
    add->setAutoDefault(false);
    remove->setAutoDefault(false);
    list_ = new QListWidget(group);
    g->addWidget(phone_, 0, 0);
    g->addWidget(hint, 1, 0, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    g->addLayout(buttons, 2, 0);
    g->addWidget(list_, 0, 1, 3, 1);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 1);
    top->addWidget(group);
    connect(add, &QPushButton::clicked, this, &Tfrmteksms::addNumber);
    connect(remove, &QPushButton::clicked, this, &Tfrmteksms::removeNumber);

    auto* from = new QHBoxLayout;
    from->addWidget(new QLabel(QStringLiteral("Gönderen"), this));
    sender_ = new QLabel(this);
    sender_->setFrameShape(QFrame::StyledPanel);
    from->addWidget(sender_, 1);
    top->addLayout(from);
    auto* person = new QLabel(dm->PersonFirstName + QLatin1Char(' ') + dm->PersonLastName, this);
    top->addWidget(person);
    top->addWidget(new QLabel(QStringLiteral("Sms Metnini Yazınız"), this));
    text_ = new QPlainTextEdit(this);
    // The number and the text are sent, not stored.
    columnlimits::markUnbound(phone_);
    columnlimits::markUnbound(text_);
    top->addWidget(text_, 1);
    auto* bar = new QHBoxLayout;
    auto* sendButton = new QPushButton(QStringLiteral("Sms Gönder"), this);
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    sendButton->setAutoDefault(false);
    close->setAutoDefault(false);
    bar->addStretch(1);
    bar->addWidget(sendButton);
    bar->addWidget(close);
    top->addLayout(bar);
    connect(sendButton, &QPushButton::clicked, this, &Tfrmteksms::send);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    phone_->setText(dm->SmsPhone);
    if (!dm->SmsPhone.trimmed().isEmpty()) list_->addItem(dm->SmsPhone);
    runCommand(this, [this] {
        sender_->setText(
            dm->scalar(QStringLiteral("SELECT FIRST 1 UNVANI FROM KOOPERATIF WHERE BLGLKODU = ?"), {dm->CompanyCode}).toString());
    });
    text_->setFocus();
}

void Tfrmteksms::addNumber()
{
    const QString number = phone_->text();
    if (number.trimmed().isEmpty()) return;
    // A number already in the list gets its text once.
    bool listed = false;
    for (int i = 0; i < list_->count(); ++i) listed = listed || smsNumberKey(list_->item(i)->text()) == smsNumberKey(number);
    if (!listed) list_->addItem(number);
    phone_->clear();
}

void Tfrmteksms::removeNumber()
{
    const int row = list_->currentRow();
    if (row >= 0 && list_->item(row)->isSelected()) delete list_->takeItem(row);
}

void Tfrmteksms::send()
{
    QString said;
    runCommand(this, [&] {
        const auto account = firstSmsAccount();
        const QString text = text_->toPlainText();
        std::vector<SmsMessage> messages;
        if (account && sendsMainbody(account->kind)) {
            messages.push_back({phone_->text(), text});
        } else {
            for (int i = 0; i < list_->count(); ++i) messages.push_back({list_->item(i)->text(), text});
        }
        if (!account || account->kind.isEmpty()) {
            said = smsOutcomeText({0, int(messages.size()), {}}, kNoAccount);
            return;
        }
        if (messages.empty() || (messages.size() == 1 && messages[0].number.trimmed().isEmpty())) {
            said = QStringLiteral("Telefon numarası girilmedi; SMS gönderilmedi.");
            return;
        }
        SmsSender sender(*account);
        const SmsBatchOutcome out = sendSmsBatch(sender, messages);
        memo_ = sender.lastReply();
        said = smsOutcomeText(out);
    });
    if (!said.isEmpty()) msg::info(this, said);
}
