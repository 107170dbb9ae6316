/*
 * Asks for the fallback account and an optional operator code and hands them to Config. The save
 * button runs save(), and the dialog is accepted only when that returns true, so after a failed
 * check it stays open with the entries in place. The cancel button rejects the dialog without
 * touching the configuration.
 */
#include "app/firststart.h"

#include "data/config.h"
#include "data/messages.h"
#include "data/tdm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FirstStartDialog::FirstStartDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Velmora Personel Devam Kontrol Programı (KIRU) - İlk Kurulum"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral(
        "Program ilk kez çalıştırılıyor.\n"
        "Kullanıcı tablosu boşken girişi sağlayacak yönetici hesabını belirleyiniz.\n"
        "Operatör erişim kodu, varsayılan kayıtların yüklenmesi ve cihaz bakım işlemleri için sorulur."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    user = new QLineEdit(QStringLiteral("admin"));
    password = new QLineEdit;
    passwordAgain = new QLineEdit;
    code = new QLineEdit;
    codeAgain = new QLineEdit;
    // The user name is left out of this loop and stays readable while it is typed.
    for (QLineEdit* e : {password, passwordAgain, code, codeAgain}) e->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Yönetici Kullanıcı Adı"), user);
    form->addRow(QStringLiteral("Parola"), password);
    form->addRow(QStringLiteral("Parola (Tekrar)"), passwordAgain);
    form->addRow(QStringLiteral("Operatör Erişim Kodu"), code);
    form->addRow(QStringLiteral("Operatör Erişim Kodu (Tekrar)"), codeAgain);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Kaydet"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Kapat"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Tdm::enableEnterToNext(this);
    resize(520, 280);
}

// Every check comes before the first call to Config, so a refused entry changes nothing there. The
// first check that fails gives its message and ends the method.
bool FirstStartDialog::save()
{
    if (user->text().trimmed().isEmpty()) {
        msg::warning(this, QStringLiteral("Lütfen yönetici kullanıcı adını giriniz."));
        return false;
    }
    // The length is taken as typed, blanks included: "abc" has 3 characters and is refused, "abcd"
    // has 4 and passes.
    if (password->text().size() < 4) {
        msg::warning(this, QStringLiteral("Parola en az 4 karakter olmalıdır."));
        return false;
    }
    if (password->text() != passwordAgain->text()) {
        msg::warning(this, QStringLiteral("Girilen iki parola aynı değil."));
        return false;
    }
    // Two empty codes are equal and pass, which is what makes the code optional. Filling in just
    // one of the two edits is refused.
    if (code->text() != codeAgain->text()) {
        msg::warning(this, QStringLiteral("Girilen iki operatör erişim kodu aynı değil."));
        return false;
    }
    Config& c = Config::instance();
    // The name is trimmed but the password is not, so blanks around the password are part of it.
    c.setFallbackAccount(user->text().trimmed(), password->text());
    // An empty code is not handed on, so that leaving the edits blank does not set an empty one.
    if (!code->text().isEmpty()) c.setOperatorCode(code->text());
    // Saving comes after both setters, so one write covers the account and the code.
    c.save();
    return true;
}
