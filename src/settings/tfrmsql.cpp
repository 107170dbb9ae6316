#include "settings/tfrmsql.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/columnlimits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

std::function<void(QWidget*)>& Tfrmsql::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

Tfrmsql::Tfrmsql(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmsql"));
    setWindowTitle(QStringLiteral("SQL Ekrani"));
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("SQL Ekrani"), this);
    captions::tag(header, "label");
    QFont f = header->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    header->setFont(f);
    layout->addWidget(header);

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    editor_ = new QPlainTextEdit(page);
    columnlimits::markUnbound(editor_);   // statements, not a value of a column
    editor_->setObjectName(QStringLiteral("SqlText"));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    editor_->setFont(mono);
    pageLayout->addWidget(editor_);
    tabs->addTab(page, QStringLiteral("SQL Ekrani"));
    layout->addWidget(tabs, 1);

    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& caption, auto slot) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        // The bar's commands switch to English with the other captions.
        captions::tag(b, "large");
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
    };
    button(QStringLiteral("SQL Çalistir"), [this] { sqlCalistir(); });
    button(QStringLiteral("Commit"), [this] { commitClick(); });
    bar->addStretch();
    button(QStringLiteral("Yeni SQL ler"), [this] { yeniSqller(); });
    button(QStringLiteral("Vazgeç"), [this] { reject(); });
    layout->addLayout(bar);
}

void Tfrmsql::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    const QString language = dm ? dm->IBkoop.text(QStringLiteral("TEL3")) : QString();
    const bool english = captions::isEnglish(language);
    if (english && translateHook()) translateHook()(this);
}

bool Tfrmsql::mayOpen(QWidget* parent)
{
    if (dm && dm->isOpen() && !dm->UserLogin.isEmpty()) return true;
    msg::warning(parent, QStringLiteral("SQL ekranı yalnız oturum açmış bir kullanıcıya açılır."));
    return false;
}

QString Tfrmsql::refusal(const QString& statement)
{
    // Comments and blanks before the first word do not hide it.
    QString text = statement;
    static const QRegularExpression lead(QStringLiteral("^(\\s+|--[^\\n]*\\n?|/\\*.*?\\*/)+"),
                                         QRegularExpression::DotMatchesEverythingOption);
    text.remove(lead);
    if (text.trimmed().isEmpty()) return QStringLiteral("Çalıştırılacak bir SQL cümlesi yazınız.");
    static const QRegularExpression control(
        QStringLiteral("^(COMMIT|ROLLBACK|SET\\s+TRANSACTION|SAVEPOINT|RELEASE|(CREATE|DROP|ALTER)\\s+DATABASE|"
                       "CONNECT|DISCONNECT|SET\\s+NAMES|SET\\s+SQL\\s+DIALECT)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (control.match(text).hasMatch()) return QStringLiteral("Bu komut SQL ekranında çalıştırılamaz.");
    return QString();
}

bool Tfrmsql::sqlCalistir()
{
    const QString statement = editor_->toPlainText();
    const QString refused = refusal(statement);
    if (!refused.isEmpty()) {
        msg::warning(this, refused);
        return false;
    }
    // The statement runs in its own savepoint: when the database refuses it, only it is undone
    // and what other screens left pending stays. The console says the database's own text.
    return runCommand(this, [&] {
        QSqlQuery q(dm->database());
        q.setForwardOnly(true);
        Tdm::check(q.exec(statement), q);
        // A select runs too; its rows are not shown.
        q.finish();
        dm->commit();
        // A row written with a number of its own moves the numbering past it, so that the
        // next row saved on a screen does not take the same number.
        dm->catchUpRowNumbers();
    }, Said::DatabaseText);
}

void Tfrmsql::commitClick()
{
    runCommand(this, [] { dm->commit(); }, Said::DatabaseText);
}

bool Tfrmsql::yeniSqller()
{
    const bool ok = runCommand(this, [] { dm->upgradeSchema(); });
    if (ok) msg::info(this, QStringLiteral("Yeni alanlar yaratıldı."));
    return ok;
}
