#include "tfrmraporfihrist.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/filterfields.h"
#include "forms/recordkit.h"
#include "personnel/personnellists.h"
#include "reports/reportcompany.h"
#include "reports/tfrpreviewform.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tfrmraporfihrist::Tfrmraporfihrist(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmraporfihrist"));
    setWindowTitle(QStringLiteral("Personel Raporlari"));
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Sorgu Ekrani"));
    auto* form = new QFormLayout(page);

    auto pairRow = [form](const QString& label, QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        form->addRow(label, row);
    };
    for (QLineEdit*& e : edits_) {
        e = new QLineEdit;
        columnlimits::markUnbound(e);   // the ranges the list is drawn from
    }
    pairRow(QStringLiteral("Kart/Parmak No"), edits_[0], edits_[1]);
    pairRow(QStringLiteral("Adi"), edits_[2], edits_[3]);
    pairRow(QStringLiteral("Soyadi"), edits_[4], edits_[5]);

    const char* labels[] = {"Kurum", "Departman", "Bölüm", "Grubu", "Servisi"};
    const char* tables[] = {"KURUMTANIM", "DEPARTMANTANIM", "BOLUMTANIM", "GRUPTANIM", "SERVISTANIM"};
    for (int i = 0; i < 5; ++i) {
        lists_[i] = new QComboBox;
        // The service list keeps its stored order; the others are sorted by name.
        filterfields::fillCodeList(lists_[i], QString::fromLatin1(tables[i]), i < 4);
        form->addRow(QString::fromUtf8(labels[i]), lists_[i]);
    }
    for (recordkit::DateField*& d : dates_) d = new recordkit::DateField;
    pairRow(QStringLiteral("Ise Baslama"), dates_[0], dates_[1]);
    pairRow(QStringLiteral("Isden Ayrilma"), dates_[2], dates_[3]);

    status_ = new QComboBox;
    status_->addItems({QStringLiteral("NORMAL"), QStringLiteral("AYRILDI"), QString()});
    form->addRow(QStringLiteral("Durum"), status_);
    sort_ = new QComboBox;
    sort_->addItems(personnellists::sortChoices());
    sort_->setCurrentIndex(0);
    form->addRow(QStringLiteral("Sirala"), sort_);

    auto* buttons = new QHBoxLayout;
    auto* run = new QPushButton(QStringLiteral("Rapor Al"));
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"));
    captions::tag(run, "large");
    captions::tag(cancel, "large");
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    connect(run, &QPushButton::clicked, this, &Tfrmraporfihrist::runReport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    Tdm::enableEnterToNext(this);
    translateOnShow(this);
}

void Tfrmraporfihrist::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    filterfields::moveToBottomRight(this);
}

void Tfrmraporfihrist::runReport()
{
    if (!recordkit::acceptTypedFields(this, {dates_[0], dates_[1], dates_[2], dates_[3]})) return;
    personnellists::ListFilter f;
    f.enrolFrom = edits_[0]->text();
    f.enrolTo = edits_[1]->text();
    f.firstNameFrom = edits_[2]->text();
    f.firstNameTo = edits_[3]->text();
    f.lastNameFrom = edits_[4]->text();
    f.lastNameTo = edits_[5]->text();
    QString* codes[] = {&f.kurum, &f.departman, &f.bolum, &f.grubu, &f.servisi};
    for (int i = 0; i < 5; ++i) *codes[i] = lists_[i]->currentText();
    f.startFrom = dates_[0]->value();
    f.startTo = dates_[1]->value();
    f.leaveFrom = dates_[2]->value();
    f.leaveTo = dates_[3]->value();
    f.status = status_->currentText();
    f.sort = sort_->currentIndex();

    const int kind = dm->ListKind;
    if (!personnellists::listDefinition(kind)) {
        msg::warning(this, QStringLiteral("Bu liste türü için rapor tanımlı değil."));
        return;
    }
    const auto query = personnellists::listQuery(kind, f);
    if (!query) {
        msg::warning(this, QStringLiteral("Kart/Parmak No bir sayı olmalıdır."));
        return;
    }
    std::vector<QSqlRecord> cards;
    if (!runCommand(this, [&] { cards = recordkit::fetchAll(query->first, query->second); })) return;
    report::ReportDocument doc = personnellists::listDocument(kind, cards);
    report::applyCompany(doc);
    if (preview) preview(this, doc);
    accept();
}
