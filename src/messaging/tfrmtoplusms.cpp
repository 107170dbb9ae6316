#include "tfrmtoplusms.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "smsaccount.h"
#include "smslist.h"
#include "forms/columnlimits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kNoAccount = QStringLiteral("SMS hesabı tanımlı değil (Genel Tanımlar ▸ Sms Hesap Tanım).");
}

Tfrmtoplusms::Tfrmtoplusms(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmtoplusms"));
    setWindowTitle(QStringLiteral("Toplu Sms Atma Islemi"));
    resize(1000, 620);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    bar->addAction(QStringLiteral("Toplu Sms Gönder"), this, &Tfrmtoplusms::send);
    bar->addAction(QStringLiteral("Tüm Personellere Ekle"), this, &Tfrmtoplusms::addEveryone);
    bar->addAction(QStringLiteral("Tüm Personelleri Sil"), this, &Tfrmtoplusms::removeAll);
    bar->addAction(QStringLiteral("Sms Metni Sil"), this, &Tfrmtoplusms::clearText);
    // Two commands of the bar have no behaviour behind them.
    bar->addAction(QStringLiteral("Telefon Ekle"))->setEnabled(false);
    bar->addAction(QStringLiteral("Sms Metni Ekle"))->setEnabled(false);
    bar->addAction(QStringLiteral("Kapat"), this, &QDialog::reject);
    top->addWidget(bar);
    auto* from = new QHBoxLayout;
    from->addWidget(new QLabel(QStringLiteral("Kimden"), this));
    sender_ = new QLabel(this);
    sender_->setFrameShape(QFrame::StyledPanel);
    from->addWidget(sender_, 1);
    top->addLayout(from);
    text_ = new QPlainTextEdit(this);
    columnlimits::markUnbound(text_);   // sent, not stored
    text_->setMaximumHeight(90);
    top->addWidget(text_);
    using smslist::Row;
    grid_ = new SmsListGrid({{QStringLiteral("Personel No"), [](const Row& r) { return r.number; }, 80},
                             {QStringLiteral("Adi"), [](const Row& r) { return r.firstName; }, 130},
                             {QStringLiteral("Soyadi"), [](const Row& r) { return r.lastName; }, 130},
                             {QStringLiteral("Personel Cep Tel"), [](const Row& r) { return r.phone; }, 120},
                             {QStringLiteral("Kurumu"), [](const Row& r) { return r.institution; }, 140},
                             {QStringLiteral("Departmani"), [](const Row& r) { return r.department; }, 140},
                             {QStringLiteral("Bölümü"), [](const Row& r) { return r.section; }, 140}},
                            this);
    top->addWidget(grid_, 1);
    progress_ = new QProgressBar(this);
    progress_->hide();
    top->addWidget(progress_);
    runCommand(this, [this] {
        if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
        sender_->setText(dm->IBkoop.text(QStringLiteral("UNVANI")));
    });
    addEveryone();
}

void Tfrmtoplusms::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    runCommand(this, [this] { translateOnShow(this); });
}

void Tfrmtoplusms::addEveryone()
{
    runCommand(this, [this] {
        CommandScope scope;
        smslist::fillFromCards();
        scope.done();
        dm->commit();
        grid_->reload();
    });
    text_->setFocus();
}

void Tfrmtoplusms::removeAll()
{
    runCommand(this, [this] {
        smslist::clear();
        dm->commit();
        grid_->reload();
    });
}

void Tfrmtoplusms::clearText() { text_->clear(); }

void Tfrmtoplusms::send()
{
    QString said;
    runCommand(this, [&] {
        int ticked = 0;
        for (const smslist::Row& r : grid_->rows()) ticked += r.ticked ? 1 : 0;
        // Any kind but "Kaynak Sms", none included, sends through the first gateway.
        const auto account = firstSmsAccount();
        if (!account) {
            said = smsOutcomeText({0, ticked, {}}, kNoAccount);
            return;
        }
        if (ticked == 0) {
            said = QStringLiteral("Listede işaretli kişi yok; SMS gönderilmedi.");
            return;
        }
        SmsSender sender(*account);
        const QString text = text_->toPlainText();
        const SmsBatchOutcome out = grid_->sendTicked(sender, [&](const smslist::Row&) { return text; }, progress_);
        said = smsOutcomeText(out);
    });
    progress_->hide();
    if (!said.isEmpty()) msg::info(this, said);
}
