/*
 * Shows three read-only head counts: persons inside, persons outside and the total. The
 * constructor builds the fields and fills them from one presenceCounts call for the given day;
 * nothing refreshes them afterwards, so a new count needs a new dialog.
 */
#include "tfrmdurum.h"

#include "data/tdm.h"
#include "personnel/personneldata.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

Tfrmdurum::Tfrmdurum(QWidget* parent, const QDate& today) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmdurum"));
    setWindowTitle(QStringLiteral("Durum Bilgisi"));
    auto* heading = new QLabel(QStringLiteral("Personel Anlık Durum"));
    QFont f = heading->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    heading->setFont(f);
    auto number = [] {
        auto* e = new QLineEdit;
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    inside_ = number();
    outside_ = number();
    total_ = number();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("İçeride Olan Personel Sayısı"), inside_);
    form->addRow(QStringLiteral("Dışarıda Olan Personel Sayısı"), outside_);
    form->addRow(QStringLiteral("Toplam Personel Sayısı"), total_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    resize(380, 160);
    // The counts come last, when the fields exist. One call supplies all three numbers, so they
    // describe the same moment; if it fails, the fields stay blank.
    runCommand(this, [&] {
        const personneldata::PresenceCounts c = personneldata::presenceCounts(today);
        inside_->setText(QString::number(c.inside));
        outside_->setText(QString::number(c.outside));
        total_->setText(QString::number(c.total));
    });
}
