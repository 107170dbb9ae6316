/*
 * Runs the sign-in dialog, from the typed name and password to the chosen company. Each show calls
 * prepare(), which fills the fields from the settings row in dm->IBkoop. Giriş runs giris(): the
 * first press settles whether this machine is server or client, then the user is checked and
 * recorded in dm, the combo texts go back into the settings row and the company choice opens.
 * Until signedIn_ is set, closing the window ends the program.
 */
#include "app/tlogo.h"
#include "data/failures.h"

#include "data/programend.h"
#include "app/signinrules.h"
#include "app/tfrmkoopsec.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

static const QString kCaption = QStringLiteral("Velmora Personel Devam Kontrol Takip Programı");

TLogo::TLogo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kCaption);
    // The default choice is set here, so whoever creates the window can replace it before giris()
    // runs; an empty function skips the step.
    chooseCompany = [](QWidget* p) { ChooseCompany(p); };

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(kCaption);
    QFont hf = heading->font();
    hf.setPointSize(hf.pointSize() + 5);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: #1f3b73; padding: 12px;"));
    layout->addWidget(heading);

    auto* form = new QFormLayout;
    user_ = new QLineEdit;
    password_ = new QLineEdit;
    password_->setEchoMode(QLineEdit::Password);
    connection_ = new QComboBox;
    // These texts are also the stored values: giris() writes the current one to TEL1 or TEL3 and
    // prepare() finds it again by its text. Rewording an entry would make rows saved with the old
    // text fall back to index 0.
    connection_->addItems({QStringLiteral("Online"), QStringLiteral("Ofline"), QString()});
    language_ = new QComboBox;
    language_->addItems({QStringLiteral("Türkçe"), QStringLiteral("Ingilizce")});
    form->addRow(QStringLiteral("Kullanıcı"), user_);
    form->addRow(QStringLiteral("Parola"), password_);
    form->addRow(QStringLiteral("Bağlantı"), connection_);
    form->addRow(QStringLiteral("Dili"), language_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    giris_ = new QPushButton(QStringLiteral("Giriş"));
    kapat_ = new QPushButton(QStringLiteral("Kapat"));
    giris_->setDefault(true);
    buttons->addWidget(giris_);
    buttons->addWidget(kapat_);
    layout->addLayout(buttons);

    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    for (const QString& t : {QStringLiteral("Velmora Yazılım"), QStringLiteral("www.velmora.example"),
                             QStringLiteral("Cihaz Bağlantı Ayarı Yapınız"), QStringLiteral("Veri Aktar"),
                             QStringLiteral("Sql")})
        status->addWidget(new QLabel(t));
    layout->addWidget(status);

    connect(giris_, &QPushButton::clicked, this, [this] { giris(); });
    connect(kapat_, &QPushButton::clicked, this, [] { EndProgram(0); });
    Tdm::enableEnterToNext(this);
    resize(520, 300);
}

// Reads the two texts before the test for an empty table, but uses them only when there is a row;
// without one the combos stay as they are.
void TLogo::prepare()
{
    dm->IBkoop.open();
    const QString tel1 = dm->IBkoop.text(QStringLiteral("TEL1"));
    const QString tel3 = dm->IBkoop.text(QStringLiteral("TEL3"));
    if (!dm->IBkoop.isEmpty()) {
        // findText gives -1 for an unknown text and max turns that into the first entry: "Ofline"
        // selects index 1, an unlisted text index 0.
        connection_->setCurrentIndex(std::max(0, connection_->findText(tel1)));
        // The row may hold the dotted spelling, while the combo lists only "Ingilizce"; without
        // this mapping such a row would show as Türkçe.
        const int lang = language_->findText(tel3 == QStringLiteral("İngilizce") ? QStringLiteral("Ingilizce") : tel3);
        language_->setCurrentIndex(std::max(0, lang));
    }
    if (hasProgramUsers()) {
        user_->setFocus();
    } else {
        // Only the fallback account can sign in now; its password is kept as a hash, so the
        // person types it.
        user_->setText(Config::instance().fallbackUser());
        password_->setFocus();
    }
}

void TLogo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    prepare();
    // The sign-in window takes the language of the settings row once per run.
    static bool translated = false;
    // The flag is set only when a translation is made, so while the captions are not English each
    // show asks again.
    if (!translated && dm->englishCaptions()) {
        translated = true;
        Tdm::TranslateToEnglish(this);
    }
}

// Assumes a server first and becomes a client only when the REGISTER field holds an address. The
// role stays "client" even if that server cannot be reached; the user is then warned. The flag is
// set before the work, so later presses go straight to the check.
void TLogo::settleRole()
{
    firstPressDone_ = true;
    dm->UserDisplayName = QStringLiteral("Admin");
    dm->MachineRole = QStringLiteral("server");
    const QString address = dm->IBkoop.text(QStringLiteral("REGISTER")).trimmed();
    if (address.isEmpty()) return;
    dm->MachineRole = QStringLiteral("client");
    if (!switchToServer(address))
        msg::warning(this, QStringLiteral("Verilen IP Adresiniz Ulaşılamıyor Network Bağlantınızı ve Client Makinanın IP "
                                          "Numaranızı Kontrol Ediniz!!!"));
    // Opened again after the attempt to switch, whether it succeeded or not, because giris()
    // writes to this row later.
    dm->IBkoop.open();
}

bool TLogo::giris()
{
    SignInCheck check;
    // Settling the role and checking the user can both throw; the message is shown and the window
    // stays open for another press.
    try {
        if (!firstPressDone_) settleRole();
        check = checkSignIn(user_->text(), password_->text());
    } catch (const std::exception& e) {
        msg::error(this, failureText(e));
        return false;
    }
    if (!check.passed) return false;
    dm->UserLogin = check.login;
    dm->UserDisplayName = check.displayName;
    // The combo values reach the settings row only after a passed check.
    runCommand(this, [&] {
        dm->IBkoop.setField(QStringLiteral("TEL1"), connection_->currentText());
        dm->IBkoop.setField(QStringLiteral("TEL3"), language_->currentText());
    });
    // Set before the company choice opens, so from here on reject() closes the window without
    // ending the program.
    signedIn_ = true;
    if (chooseCompany) chooseCompany(this);
    accept();
    return true;
}

void TLogo::reject()
{
    // Closing the window before a successful sign-in ends the program.
    if (!signedIn_) EndProgram(0);
    QDialog::reject();
}
