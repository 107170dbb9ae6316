#include "tfrmmailsend.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/filterfields.h"
#include "mailclient.h"
#include "forms/columnlimits.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

void Tfrmmailsend::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    // The screen sits in the bottom-right corner of the display.
    filterfields::moveToBottomRight(this);
}

Tfrmmailsend::Tfrmmailsend(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmmailsend"));
    setWindowTitle(QStringLiteral("Toplu Mail Gönderme İşlemi"));
    resize(900, 600);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    bar->addAction(QStringLiteral("Mail Gönder"), this, &Tfrmmailsend::send);
    bar->addAction(QStringLiteral("Personel Ekle"), this, qOverload<>(&Tfrmmailsend::addAddress));
    bar->addAction(QStringLiteral("Tüm Personelleri Ekle"), this, &Tfrmmailsend::addEveryone);
    bar->addAction(QStringLiteral("Tüm Personelleri Sil"), this, &Tfrmmailsend::removeAll);
    bar->addAction(QStringLiteral("Dosya Ekle"), this, qOverload<>(&Tfrmmailsend::addFiles));
    removeFileActions_ << bar->addAction(QStringLiteral("Dosya Sil"), this, &Tfrmmailsend::removeFile);
    bar->addAction(QStringLiteral("Kapat"), this, &QDialog::reject);
    top->addWidget(bar);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    from_ = new QLineEdit(this);
    subject_ = new QLineEdit(this);
    form->addRow(QStringLiteral("Kimden"), from_);
    form->addRow(QStringLiteral("Konu"), subject_);
    left->addLayout(form);
    text_ = new QTextEdit(this);
    // The mail is sent, not stored.
    for (QWidget* w : std::initializer_list<QWidget*>{from_, subject_, text_}) columnlimits::markUnbound(w);
    text_->setAcceptRichText(false);
    left->addWidget(text_, 1);
    auto* fileGroup = new QGroupBox(QStringLiteral("Dosya Ekle"), this);
    auto* fg = new QVBoxLayout(fileGroup);
    files_ = new QListWidget(fileGroup);
    files_->setMaximumHeight(110);
    fg->addWidget(files_);
    auto* fileButtons = new QHBoxLayout;
    auto* addFile = new QPushButton(QStringLiteral("Dosya Ekle"), fileGroup);
    removeFileButton_ = new QPushButton(QStringLiteral("Dosya Sil"), fileGroup);
    addFile->setAutoDefault(false);
    removeFileButton_->setAutoDefault(false);
    fileButtons->addWidget(addFile);
    fileButtons->addWidget(removeFileButton_);
    fileButtons->addStretch(1);
    fg->addLayout(fileButtons);
    connect(addFile, &QPushButton::clicked, this, qOverload<>(&Tfrmmailsend::addFiles));
    connect(removeFileButton_, &QPushButton::clicked, this, &Tfrmmailsend::removeFile);
    left->addWidget(fileGroup);
    middle->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Kime"), this));
    addresses_ = new QListWidget(this);
    right->addWidget(addresses_, 1);
    total_ = new QLabel(this);
    right->addWidget(total_);
    middle->addLayout(right, 2);
    top->addLayout(middle, 1);

    runCommand(this, [this] {
        if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
        from_->setText(dm->IBkoop.text(QStringLiteral("EMAIL")));
    });
    updateFileButtons();
    addEveryone();
}

void Tfrmmailsend::updateTotal()
{
    total_->setText(QStringLiteral("Toplam : ( %1 )").arg(addresses_->count()));
}

void Tfrmmailsend::updateFileButtons()
{
    const bool any = files_->count() > 0;
    for (QAction* a : removeFileActions_) a->setEnabled(any);
    removeFileButton_->setEnabled(any);
}

void Tfrmmailsend::addAddress()
{
    const auto typed = msg::askText(this, QStringLiteral("Elektronik Posta Ekleme"),
                                    QStringLiteral("Eklemek İstediğiniz Posta Adresini Giriniz:"), false);
    if (typed) addAddress(*typed);
}

void Tfrmmailsend::addAddress(const QString& address)
{
    auto* item = new QListWidgetItem(address + QLatin1Char(';'), addresses_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    updateTotal();
}

void Tfrmmailsend::addEveryone()
{
    addresses_->clear();
    runCommand(this, [this] {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT EMAIL FROM KART WHERE EMAIL <> '' ORDER BY CARIKODU, SIRA"));
        while (q.next()) addAddress(q.value(0).toString());
    });
    updateTotal();
    text_->setFocus();
}

void Tfrmmailsend::removeAll()
{
    addresses_->clear();
    updateTotal();
}

void Tfrmmailsend::addFiles()
{
    addFiles(QFileDialog::getOpenFileNames(this, QStringLiteral("Dosya Ekle")));
}

void Tfrmmailsend::addFiles(const QStringList& paths)
{
    files_->addItems(paths);
    updateFileButtons();
}

void Tfrmmailsend::removeFile()
{
    if (QListWidgetItem* item = files_->currentItem(); item && item->isSelected()) delete item;
    updateFileButtons();
}

void Tfrmmailsend::send()
{
    if (from_->text().trimmed().isEmpty()) {
        msg::error(this, QStringLiteral("Gönderenin Mail Adresi Girilmeli !..."));
        from_->setFocus();
        return;
    }
    mailclient::Message m;
    for (int i = 0; i < addresses_->count(); ++i) {
        const QListWidgetItem* item = addresses_->item(i);
        if (item->checkState() != Qt::Checked) continue;
        QString a = item->text();
        if (a.endsWith(QLatin1Char(';'))) a.chop(1);
        m.recipients << a;
    }
    if (m.recipients.isEmpty()) {
        msg::error(this, QStringLiteral("E-Postanın Kime Gideceği Girilmeli !..."));
        addresses_->setFocus();
        return;
    }
    if (subject_->text().trimmed().isEmpty()) {
        msg::error(this, QStringLiteral("E-Postanın Konusu Girilmeli !..."));
        subject_->setFocus();
        return;
    }
    if (const auto bad = mailclient::refusedAddress(m.recipients)) {
        msg::error(this, QStringLiteral("Bu adres e-posta programına verilemez: \"%1\"; e-posta hazırlanmadı.").arg(*bad));
        addresses_->setFocus();
        return;
    }
    m.subject = subject_->text();
    m.body = text_->toPlainText();
    for (int i = 0; i < files_->count(); ++i) m.attachments << files_->item(i)->text();
    if (!mailclient::open(m)) msg::error(this, QStringLiteral("E-posta programı açılamadı."));
}
