#include "terminalmaintenance.h"

#include "data/captions.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "devices/terminalrules.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

void fillTerminals(QComboBox* box, const std::vector<TerminalRow>& rows)
{
    box->addItem(QString());
    for (const TerminalRow& t : rows)
        box->addItem(QStringLiteral("%1   %2   %3").arg(t.cihazNo).arg(t.cihazAdi, t.ipAdres), t.sira);
}

} // namespace

int machineOf(const TerminalRow& row)
{
    bool ok = false;
    const int m = row.makineNo.toInt(&ok);
    return ok && !row.makineNo.isNull() ? m : row.sira;
}

int smackbioPort(const TerminalRow& row)
{
    bool ok = false;
    const int p = row.ipPort.trimmed().toInt(&ok);
    return ok ? p : 5005;
}

bool isFingerprintReader(const QString& kind)
{
    return kind == terminal::kFingerprintReader || kind == QStringLiteral("Parmak Izi Okuyucu");
}

TerminalMaintenance::TerminalMaintenance(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setWindowTitle(texts.caption);
    resize(640, 360);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    bar->addAction(texts.command, this, &TerminalMaintenance::runCommand);
    bar->addAction(QStringLiteral("Kapat"), this, &QDialog::reject);
    // "Rapor Al" has no report behind it.
    bar->addAction(QStringLiteral("Rapor Al"))->setEnabled(false);
    top->addWidget(bar);
    auto* heading = new QLabel(texts.heading, this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    heading->setFont(f);
    top->addWidget(heading);
    if (!texts.explanation.isEmpty()) {
        auto* line = new QLabel(texts.explanation, this);
        line->setWordWrap(true);
        top->addWidget(line);
    }
    auto* form = new QFormLayout;
    ::runCommand(this, [this] { terminals_ = readTerminalRows(); });
    terminal_ = new QComboBox(this);
    terminal_->setMinimumWidth(380);
    fillTerminals(terminal_, terminals_);
    form->addRow(texts.terminalLabel, terminal_);
    if (texts.person) {
        person_ = new QComboBox(this);
        person_->setEditable(true);
        columnlimits::markUnbound(person_);   // the person to look for on the terminal
        ::runCommand(this, [this] {
            QSqlQuery q = dm->exec(QStringLiteral("SELECT PARMAKIZINO, ADI, SOYADI FROM KART ORDER BY PARMAKIZINO"));
            while (q.next())
                person_->addItem(QStringLiteral("%1   %2 %3").arg(q.value(0).toString(), q.value(1).toString(),
                                                                   q.value(2).toString()),
                                 q.value(0).toString());
        });
        person_->setCurrentIndex(-1);
        person_->setEditText(QString());
        // A chosen card puts its enrol number into the field.
        connect(person_, &QComboBox::activated, this, [this](int i) { person_->setEditText(person_->itemData(i).toString()); });
        form->addRow(QStringLiteral("Kişi Seçiniz"), person_);
    }
    if (texts.target) {
        target_ = new QComboBox(this);
        fillTerminals(target_, terminals_);
        form->addRow(QStringLiteral("Aktarılacak Cihazı Seçiniz"), target_);
    }
    code_ = new QLineEdit(this);
    code_->setEchoMode(QLineEdit::Password);
    // Each typed character shows as "*", whatever the style's own mask character.
    code_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    columnlimits::markUnbound(code_);   // the operator code, checked against its hash
    form->addRow(QStringLiteral("Şifre Onayı"), code_);
    top->addLayout(form);
    status_ = new QLabel(texts.status, this);
    status_->setWordWrap(true);
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setMinimumHeight(60);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(status_);
    top->addStretch(1);
    Tdm::enableEnterToNext(this);
}

void TerminalMaintenance::chooseTerminal(int slot)
{
    terminal_->setCurrentIndex(std::max(0, terminal_->findData(slot)));
}

void TerminalMaintenance::chooseTarget(int slot)
{
    if (target_) target_->setCurrentIndex(std::max(0, target_->findData(slot)));
}

void TerminalMaintenance::setPersonText(const QString& enrolNo)
{
    if (person_) person_->setEditText(enrolNo);
}

void TerminalMaintenance::setCode(const QString& code) { code_->setText(code); }

QString TerminalMaintenance::statusText() const { return status_->text(); }

QString TerminalMaintenance::personText() const { return person_ ? person_->currentText().trimmed() : QString(); }

void TerminalMaintenance::setStatus(const QString& text)
{
    status_->setText(text);
    status_->repaint();
}

std::optional<TerminalRow> TerminalMaintenance::rowOf(const QComboBox* box) const
{
    if (!box) return std::nullopt;
    const QVariant slot = box->currentData();
    if (!slot.isValid()) return std::nullopt;
    for (const TerminalRow& t : terminals_)
        if (t.sira == slot.toInt()) return t;
    return std::nullopt;
}

std::optional<TerminalRow> TerminalMaintenance::chosenTerminal() const { return rowOf(terminal_); }
std::optional<TerminalRow> TerminalMaintenance::chosenTarget() const { return rowOf(target_); }

void TerminalMaintenance::runCommand()
{
    // Without a code set nothing can be confirmed: that is said, and is no wrong code.
    if (!msg::operatorCodeIsSet(this, QStringLiteral("\"%1\" yapılmadı").arg(texts_.command))) return;
    if (!Config::instance().checkOperatorCode(code_->text())) {
        if (!texts_.codeEndsProgram) {
            msg::warning(this, QStringLiteral("Şifre Onayı hatalı; aktarım yapılmadı."));
            return;
        }
        // A wrong code ends the program; what is pending is kept.
        try {
            dm->commit();
        } catch (...) {
        }
        EndProgram(0);
        return;
    }
    if (!texts_.confirmation.isEmpty()) msg::congratulate(this, texts_.confirmation);
    ::runCommand(this, [this] { work(); });
}
