#include "tfrmsmshesaptanim.h"

#include "smsaccount.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

Tfrmsmshesaptanim::Tfrmsmshesaptanim(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sms Hesabi Tanimlama"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto addButton = [&](const QString& caption, void (Tfrmsmshesaptanim::*slot)()) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        b->setObjectName(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
    };
    addButton(QStringLiteral("Ilk"), &Tfrmsmshesaptanim::btnIlkClick);
    addButton(QStringLiteral("Önce"), &Tfrmsmshesaptanim::btnOnceClick);
    addButton(QStringLiteral("Sonra"), &Tfrmsmshesaptanim::btnSonraClick);
    addButton(QStringLiteral("Son"), &Tfrmsmshesaptanim::btnSonClick);
    addButton(QStringLiteral("Yeni"), &Tfrmsmshesaptanim::btnYeniClick);
    addButton(QStringLiteral("Kaydet"), &Tfrmsmshesaptanim::btnKaydetClick);
    addButton(QStringLiteral("Sil"), &Tfrmsmshesaptanim::btnSilClick);
    addButton(QStringLiteral("Çikis"), &Tfrmsmshesaptanim::btnCikisClick);
    bar->addStretch();
    top->addLayout(bar);

    auto* form = new QFormLayout;
    sira_ = new QLineEdit(this);
    sira_->setEnabled(false);
    user_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    // Stored encrypted: 20 characters typed stay well inside the column's 250 when encrypted.
    password_->setMaxLength(20);
    password_->setEchoMode(QLineEdit::Password);
    columnlimits::markUnbound(password_);
    client_ = new QLineEdit(this);
    const columnlimits::TableLimits limits(QStringLiteral("SMSCONNECT"));
    limits.bind(sira_, QStringLiteral("SIRA"));
    limits.bind(user_, QStringLiteral("KULLANICI"));
    limits.bind(client_, QStringLiteral("CLIENT"));
    kind_ = new QComboBox(this);
    kind_->addItems({smskind::Cmfcell, smskind::MobilDev, smskind::KaynakSms});
    kind_->setEditable(false);
    form->addRow(new QLabel(QStringLiteral("Sira"), this), sira_);
    form->addRow(new QLabel(QStringLiteral("Kullanici Adi"), this), user_);
    form->addRow(new QLabel(QStringLiteral("Password"), this), password_);
    form->addRow(new QLabel(QStringLiteral("Bayi Kodu"), this), client_);
    form->addRow(new QLabel(QStringLiteral("Sms Tipi"), this), kind_);
    top->addLayout(form);
    top->addStretch();

    for (QLineEdit* e : {user_, password_, client_}) connect(e, &QLineEdit::textEdited, this, [this] { markEdited(); });
    connect(kind_, &QComboBox::activated, this, [this] { markEdited(); });
    Tdm::enableEnterToNext(this);
    resize(420, 220);

    openTable();
}

std::function<void(QWidget*)>& Tfrmsmshesaptanim::translateToEnglish()
{
    static std::function<void(QWidget*)> translate = &translateOnShow;
    return translate;
}

void Tfrmsmshesaptanim::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (dm && dm->isOpen() && translateToEnglish()) {
        if (!dm->IBkoop.isOpen()) runCommand(this, [] { dm->IBkoop.open(); });
        const QString language = dm->IBkoop.text(QStringLiteral("TEL3"));
        if (captions::isEnglish(language)) translateToEnglish()(this);
    }
    // The screen sits in the bottom-right corner, like the main window.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        const QSize size = frameGeometry().size();
        move(area.right() - size.width() + 1, area.bottom() - size.height() + 1);
    }
}

void Tfrmsmshesaptanim::openTable()
{
    runCommand(this, [this] {
        rows_ = loadSmsAccounts();
        if (rows_.isEmpty()) {
            index_ = -1;
            showRow();
            btnYeniClick();
        } else {
            moveTo(0);
        }
    });
}

int Tfrmsmshesaptanim::currentSira() const
{
    if (mode_ == Mode::Insert) return newSira_;
    return index_ >= 0 && index_ < rows_.size() ? rows_[index_].sira : 0;
}

SmsAccount Tfrmsmshesaptanim::fromScreen() const
{
    SmsAccount a;
    a.sira = currentSira();
    a.user = user_->text();
    a.password = password_->text();
    a.client = client_->text();
    a.kind = kind_->currentIndex() < 0 ? QString() : kind_->currentText();
    return a;
}

void Tfrmsmshesaptanim::showRow()
{
    loading_ = true;
    SmsAccount a;
    if (mode_ == Mode::Insert)
        a.sira = newSira_;
    else if (index_ >= 0 && index_ < rows_.size())
        a = rows_[index_];
    sira_->setText(a.sira ? QString::number(a.sira) : QString());
    user_->setText(a.user);
    password_->setText(a.password);
    client_->setText(a.client);
    kind_->setCurrentIndex(kind_->findText(a.kind));
    loading_ = false;
}

void Tfrmsmshesaptanim::markEdited()
{
    if (loading_) return;
    if (mode_ == Mode::Browse && index_ >= 0) mode_ = Mode::Edit;
}

void Tfrmsmshesaptanim::postPending()
{
    if (mode_ == Mode::Browse) return;
    const SmsAccount a = fromScreen();
    saveSmsAccount(a, mode_ == Mode::Insert);
    if (mode_ == Mode::Insert) {
        rows_ << a;
        index_ = int(rows_.size()) - 1;
    } else {
        rows_[index_] = a;
    }
    mode_ = Mode::Browse;
}

void Tfrmsmshesaptanim::moveTo(int index)
{
    if (rows_.isEmpty()) return;
    // Leaving a row that is being edited posts it first, as a data-entry screen does.
    postPending();
    index_ = std::clamp(index, 0, int(rows_.size()) - 1);
    showRow();
}

void Tfrmsmshesaptanim::btnIlkClick()
{
    runCommand(this, [this] { moveTo(0); });
}

void Tfrmsmshesaptanim::btnOnceClick()
{
    runCommand(this, [this] { moveTo(index_ - 1); });
}

void Tfrmsmshesaptanim::btnSonraClick()
{
    runCommand(this, [this] { moveTo(index_ + 1); });
}

void Tfrmsmshesaptanim::btnSonClick()
{
    runCommand(this, [this] { moveTo(int(rows_.size()) - 1); });
}

void Tfrmsmshesaptanim::btnYeniClick()
{
    runCommand(this, [this] {
        postPending();
        newSira_ = int(dm->nextRowNumber(QStringLiteral("SMSCONNECT"), QStringLiteral("SIRA")));
        mode_ = Mode::Insert;
        showRow();
        user_->setFocus();
    });
}

void Tfrmsmshesaptanim::btnKaydetClick()
{
    runCommand(this, [this] {
        postPending();
        dm->commit();
    });
}

void Tfrmsmshesaptanim::btnSilClick()
{
    if (mode_ != Mode::Insert && index_ < 0) return;
    if (!msg::confirmDelete(this)) return;
    runCommand(this, [this] {
        if (mode_ == Mode::Insert) {
            // A row not yet saved is only dropped.
            mode_ = Mode::Browse;
            index_ = std::min(index_, int(rows_.size()) - 1);
        } else {
            deleteSmsAccount(rows_[index_].sira);
            rows_.removeAt(index_);
            mode_ = Mode::Browse;
            index_ = std::min(index_, int(rows_.size()) - 1);
        }
        showRow();
    });
}

void Tfrmsmshesaptanim::btnCikisClick()
{
    close();
}
