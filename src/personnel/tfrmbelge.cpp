/*
 * A dialog of seven Evet/Hayır boxes over one KART row. The constructor takes the row's key from
 * dm->MemberCardId, builds the boxes and loads the stored marks into them; saveRecord writes all
 * seven back under the same key. The opener must set MemberCardId before constructing the dialog,
 * because the key is copied once into card_.
 */
#include "tfrmbelge.h"

#include "data/captions.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSqlQuery>
#include <QToolBar>
#include <QVBoxLayout>

Tfrmbelge::Tfrmbelge(QWidget* parent) : QDialog(parent), card_(dm->MemberCardId)
{
    setObjectName(QStringLiteral("Tfrmbelge"));
    setWindowTitle(QStringLiteral("Belgeler"));
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Kaydet"), [this] { saveRecord(); }},
                                   {QStringLiteral("Vazgeç"), [this] { reject(); }}});
    const char* questions[] = {"3 Adet Resim Alındı Mı?",         "İkametgah İlmuhaberi Alındı Mı?",
                               "Nüfus Cüzdanı Sureti Alındı Mı?", "Genel Gider Aidatı  Alındı Mı?",
                               "Bakanlık Formu Alındı Mı?",       "Ortaklık Taahütnamesi Alındı Mı?",
                               "Ön Kayıf Formu Alındı Mı?"};
    auto* form = new QFormLayout;
    for (int i = 0; i < 7; ++i) {
        marks_[i] = new QComboBox(this);
        marks_[i]->addItems({QStringLiteral("Evet"), QStringLiteral("Hayır")});
        // Index -1 leaves the box blank, so an unanswered question stays distinct from "Hayır".
        marks_[i]->setCurrentIndex(-1);
        form->addRow(QString::fromUtf8(questions[i]), marks_[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addLayout(form);
    Tdm::enableEnterToNext(this);
    runCommand(this, [&] {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT BELGE1, BELGE2, BELGE3, BELGE4, BELGE5, BELGE6, BELGE7 FROM KART WHERE SIRA = ?"),
                               {card_.toLongLong()});
        if (!q.next()) return;
        // Stays false when no row has this key; saveRecord then writes nothing.
        found_ = true;
        // findText gives -1 for NULL or a text outside the two choices, which shows as a blank
        // box.
        for (int i = 0; i < 7; ++i) marks_[i]->setCurrentIndex(marks_[i]->findText(q.value(i).toString()));
    });
}

void Tfrmbelge::saveRecord()
{
    if (!found_) return;
    runCommand(this, [&] {
        QVariantList values;
        // The boxes run in the column order of the UPDATE and the key comes last; a blank box is
        // written as NULL.
        for (QComboBox* m : marks_)
            values << (m->currentText().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(m->currentText()));
        values << card_.toLongLong();
        dm->exec(QStringLiteral("UPDATE KART SET BELGE1 = ?, BELGE2 = ?, BELGE3 = ?, BELGE4 = ?, BELGE5 = ?, BELGE6 = ?,"
                                " BELGE7 = ? WHERE SIRA = ?"),
                 values);
    });
}
