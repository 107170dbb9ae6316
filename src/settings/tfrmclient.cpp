/*
 * Shows the server address kept in the REGISTER column of the settings row and writes back what is
 * typed. The constructor opens the row and fills the box; kaydet() trims and checks the text, then
 * stores and commits it as one command. The dialog closes only when that command succeeds, so
 * after a refusal or failure the typed text is still there.
 */
#include "settings/tfrmclient.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/columnlimits.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

Tfrmclient::Tfrmclient(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ana Makina Bağlantısı"));
    auto* form = new QFormLayout(this);
    address_ = new QLineEdit;
    form->addRow(QStringLiteral("Ana Makinanın IP Adresi"), address_);
    auto* save = new QPushButton(QStringLiteral("Kaydet"));
    form->addRow(save);
    connect(save, &QPushButton::clicked, this, &Tfrmclient::kaydet);
    dm->IBkoop.open();
    columnlimits::bindEditor(address_, QStringLiteral("KOOPERATIF"), QStringLiteral("REGISTER"));
    address_->setText(dm->IBkoop.text(QStringLiteral("REGISTER")));
    resize(420, 100);
}

void Tfrmclient::kaydet()
{
    const QString address = address_->text().trimmed();
    // A host name or address (optionally with "/port"); anything else would change what the
    // connection string names.
    static const QRegularExpression hostPattern(QStringLiteral("^[A-Za-z0-9._\\-\\[\\]:]*(/[0-9]+)?$"));
    // Colons match the pattern but pass only in text that starts with a bracket: "[::1]/3050" is
    // accepted, "::1" and "host:3050" are refused. An empty box passes too.
    if (!hostPattern.match(address).hasMatch() || address.contains(QLatin1Char(':')) && !address.startsWith(QLatin1Char('['))) {
        msg::warning(this, QStringLiteral("Lütfen geçerli bir IP adresi ya da makina adı giriniz."));
        return;
    }
    if (runCommand(this, [&] {
            dm->IBkoop.setField(QStringLiteral("REGISTER"), address);
            dm->commit();
        }))
        accept();
}
