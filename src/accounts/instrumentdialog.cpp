/*
 * Edits one record of a table in a dialog that subclasses assemble from fields, an amount box and
 * buttons. Opening loads the first matching record or the defaults, and sira_ then decides whether
 * a save inserts or updates. Controls bound through fields_ are read and written together, while
 * the amount is handled apart because its text must first parse as Money. Fields have to be added
 * before the record is opened, or they stay unfilled.
 */
#include "accounts/instrumentdialog.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace accounts {

InstrumentDialog::InstrumentDialog(const QString& caption, const QString& table, QWidget* parent)
    : QDialog(parent), table_(table)
{
    setWindowTitle(caption);
    fields_.setTable(table);
    auto* box = new QVBoxLayout(this);
    form_ = new QFormLayout;
    box->addLayout(form_);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    box->addLayout(buttons_);
}

QPushButton* InstrumentDialog::addButton(const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    // Keeps Enter in an edit field from pressing one of these buttons.
    b->setAutoDefault(false);
    buttons_->addWidget(b);
    return b;
}

QPushButton* InstrumentDialog::button(const QString& caption) const
{
    // The search goes by the visible text, so the caption must match exactly; no match gives
    // nullptr.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

void InstrumentDialog::addField(const QString& label, const QString& column, QWidget* control)
{
    control->setObjectName(column);
    form_->addRow(label, control);
    fields_.bind(column, control);
}

// The amount box isn't bound to fields_, so loading, saving and resetting each treat it separately
// through amountColumn_.
void InstrumentDialog::addAmount(const QString& column)
{
    amountColumn_ = column;
    amount_ = new QLineEdit(this);
    amount_->setObjectName(column);
    amount_->setAlignment(Qt::AlignRight);
    columnlimits::bindEditor(amount_, table_, column);
    form_->addRow(QStringLiteral("Tutar"), amount_);
}

void InstrumentDialog::setRequired(const QString& column, const QString& message)
{
    requiredColumn_ = column;
    requiredMessage_ = message;
}

void InstrumentDialog::openRecord(const QString& where, const QVariantList& params, const QVariantMap& defaults)
{
    // The defaults are kept beyond the opening: an insert starts from them, and a delete puts them
    // back into the form.
    defaults_ = defaults;
    sira_ = 0;
    runCommand(this, [&] {
        // Table and condition become part of the SQL text; only the values travel as parameters.
        const auto rows = recordkit::fetchAll(QStringLiteral("SELECT FIRST 1 * FROM %1 WHERE %2 ORDER BY SIRA").arg(table_, where), params);
        if (!rows.empty()) {
            sira_ = rows.front().value(QStringLiteral("SIRA")).toLongLong();
            fields_.load(rows.front());
            if (amount_) amount_->setText(Money::fromVariant(rows.front().value(amountColumn_)).text());
        } else {
            fields_.load(defaults);
            if (amount_) amount_->setText(Money::fromVariant(defaults.value(amountColumn_)).text());
        }
    });
}

bool InstrumentDialog::post()
{
    // Moving the focus lets the editor being left finish its entry before the values are read.
    if (amount_) amount_->setFocus();
    if (!requiredColumn_.isEmpty() && fields_.text(requiredColumn_).trimmed().isEmpty()) {
        msg::warning(this, requiredMessage_);
        if (QWidget* w = fields_.control(requiredColumn_)) w->setFocus();
        return false;
    }
    const QString typed = amount_ ? amount_->text().trimmed() : QString();
    // An empty box counts as 0, and so does a dialog without an amount box; text that doesn't
    // parse is refused.
    const auto amount = typed.isEmpty() ? std::optional<Money>(Money()) : Money::parse(typed);
    if (!amount) {
        msg::error(this, recordkit::amountRefusal(QStringLiteral("Tutar"), typed));
        return false;
    }
    return runCommand(this, [&] {
        // Defaults go in first and typed values overwrite them, so columns without a control still
        // reach a new record.
        QVariantMap values = defaults_;
        const QVariantMap typedValues = fields_.values();
        for (auto it = typedValues.begin(); it != typedValues.end(); ++it) values.insert(it.key(), it.value());
        if (amount_) values.insert(amountColumn_, amount->toSql());
        // SIRA gets its own place at the head of the insert; left in the map it would be listed
        // twice.
        values.remove(QStringLiteral("SIRA"));
        CommandScope scope;
        if (sira_ == 0) {
            const qint64 sira = dm->nextRowNumber(table_, QStringLiteral("SIRA"));
            QStringList columns{QStringLiteral("SIRA")};
            QStringList marks{QStringLiteral("?")};
            QVariantList params{sira};
            for (auto it = values.begin(); it != values.end(); ++it) {
                columns << it.key();
                marks << QStringLiteral("?");
                params << it.value();
            }
            dm->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, columns.join(QStringLiteral(", ")),
                                                                          marks.join(QStringLiteral(", "))),
                     params);
            sira_ = sira;
        } else {
            // An update writes only the bound columns and the amount, so other columns keep what
            // is stored. The parameters follow the order of the sets, with SIRA last for the
            // WHERE.
            QStringList sets;
            QVariantList params;
            for (auto it = typedValues.begin(); it != typedValues.end(); ++it) {
                sets << it.key() + QStringLiteral(" = ?");
                params << it.value();
            }
            if (amount_) {
                sets << amountColumn_ + QStringLiteral(" = ?");
                params << amount->toSql();
            }
            params << sira_;
            dm->exec(QStringLiteral("UPDATE %1 SET %2 WHERE SIRA = ?").arg(table_, sets.join(QStringLiteral(", "))), params);
        }
        dm->commit();
        scope.done();
        // Set only after the commit, so a save that fails before this leaves the payment's amount
        // unchanged.
        dm->PayAmount = *amount;
    });
}

bool InstrumentDialog::saveCommand()
{
    if (!post()) return false;
    accept();
    return true;
}

void InstrumentDialog::deleteCommand()
{
    // Commits before asking, so that pending work isn't held open while the question waits; if
    // this fails, nothing is asked or deleted.
    if (!runCommand(this, [] { dm->commit(); })) return;
    if (!msg::confirmDelete(this)) return;
    runCommand(this, [&] {
        if (sira_ > 0) {
            CommandScope scope;
            dm->exec(QStringLiteral("DELETE FROM %1 WHERE SIRA = ?").arg(table_), {sira_});
            dm->commit();
            scope.done();
        }
        // The form returns to a new record with the defaults, and the next save inserts. An
        // unsaved record goes straight to this step.
        sira_ = 0;
        fields_.load(defaults_);
        if (amount_) amount_->setText(Money::fromVariant(defaults_.value(amountColumn_)).text());
    });
    if (closeAfterDelete) reject();
}

} // namespace accounts
