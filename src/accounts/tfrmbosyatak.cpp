#include "accounts/tfrmbosyatak.h"

#include "accounts/vacancy.h"
#include "data/money.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "forms/recordkit.h"
#include "reports/tfrpreviewform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Tfrmbosyatak::Tfrmbosyatak(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Boş Yataklar"));
    resize(720, 480);
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Boş Yataklar"), this));
    search_ = new QLineEdit(this);
    row->addWidget(search_, 1);
    box->addLayout(row);
    model_ = new recordkit::ListModel({{QStringLiteral("Oda Adı"), QStringLiteral("ODAADI")},
                                       {QStringLiteral("Yatak Adı"), QStringLiteral("YATAKADI")},
                                       {QStringLiteral("Fiyatı"), QStringLiteral("FIYATI")},
                                       {QStringLiteral("Kdv"), QStringLiteral("KDV")},
                                       {QStringLiteral("İskonto"), QStringLiteral("ISKONTO")},
                                       {QStringLiteral("Tutar"), QStringLiteral("TUTAR")},
                                       {QStringLiteral("Birimi"), QStringLiteral("BIRIMI")}},
                                      this);
    box->addWidget(definitioneditor::listView(model_, this), 1);
    auto* print = new QPushButton(QStringLiteral("Boş Yataklar Listesi"), this);
    print->setAutoDefault(false);
    box->addWidget(print);
    connect(print, &QPushButton::clicked, this, &Tfrmbosyatak::printCommand);
    search_->installEventFilter(this);
    Tdm::enableEnterToNext(this);
    applySearch();
    search_->setFocus();
}

bool Tfrmbosyatak::eventFilter(QObject* o, QEvent* e)
{
    if (o == search_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) applySearch();
    return QDialog::eventFilter(o, e);
}

void Tfrmbosyatak::applySearch()
{
    runCommand(this, [&] {
        rows_ = accounts::vacantBeds(search_->text());
        // Amounts as the program shows money: "1.080,00".
        std::vector<QSqlRecord> shown = rows_;
        for (QSqlRecord& r : shown)
            for (const char* c : {"FIYATI", "KDV", "ISKONTO", "TUTAR"})
                if (!r.isNull(QString::fromLatin1(c)))
                    r.setValue(QString::fromLatin1(c), Money::fromVariant(r.value(QString::fromLatin1(c))).text());
        model_->setRows(shown);
    });
}

void Tfrmbosyatak::printCommand()
{
    report::ReportDocument doc;
    if (runCommand(this, [&] { doc = accounts::vacantBedsDocument(rows_); })) report::showReport(this, doc);
}
