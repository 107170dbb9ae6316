#include "tfrmpuantajolustur.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "timekeepingscreens.h"
#include "forms/recordkit.h"
#include "personnel/tfrmkartarama.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

std::function<int(QWidget*)>& Tfrmpuantajolustur::cardSearch()
{
    static std::function<int(QWidget*)> search = [](QWidget*) { return ShowCardSearch(0); };
    return search;
}

Tfrmpuantajolustur::Tfrmpuantajolustur(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmpuantajolustur"));
    setWindowTitle(QStringLiteral("Puantaj ve Vardiya Plan Olustur"));
    resize(640, 560);
    auto* box = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    box->addWidget(bar);

    auto* general = new QGroupBox(QStringLiteral("Puantaj ve Vardiya Genel Tanim"), this);
    auto* form = new QFormLayout(general);
    first_ = new recordkit::DateField(general);
    last_ = new recordkit::DateField(general);
    auto* dates = new QHBoxLayout;
    dates->addWidget(first_);
    dates->addWidget(last_);
    dates->addStretch(1);
    form->addRow(QStringLiteral("Puantaj Tarihi"), dates);

    auto* persons = new QHBoxLayout;
    auto enrolEdit = [general] {
        auto* e = new QLineEdit(general);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
        e->setMaximumWidth(110);
        columnlimits::markUnbound(e);   // one end of the range of persons planned
        return e;
    };
    enrolFrom_ = enrolEdit();
    enrolTo_ = enrolEdit();
    auto* fromButton = new QPushButton(QStringLiteral("..."), general);
    auto* toButton = new QPushButton(QStringLiteral("..."), general);
    fromButton->setMaximumWidth(32);
    toButton->setMaximumWidth(32);
    fromButton->setFocusPolicy(Qt::NoFocus);
    toButton->setFocusPolicy(Qt::NoFocus);
    persons->addWidget(enrolFrom_);
    persons->addWidget(fromButton);
    persons->addWidget(enrolTo_);
    persons->addWidget(toButton);
    persons->addStretch(1);
    form->addRow(QStringLiteral("Pesonel Seçiniz"), persons);
    connect(fromButton, &QPushButton::clicked, this, &Tfrmpuantajolustur::searchFrom);
    connect(toButton, &QPushButton::clicked, this, &Tfrmpuantajolustur::searchTo);

    const std::pair<const char*, const char*> lists[] = {{"Kurum", "KURUMTANIM"},
                                                         {"Departman", "DEPARTMANTANIM"},
                                                         {"Bölüm", "BOLUMTANIM"},
                                                         {"Grubu", "GRUPTANIM"},
                                                         {"Servisi", "SERVISTANIM"}};
    for (int i = 0; i < 5; ++i) {
        auto* c = new QComboBox(general);
        c->addItem(QString());
        const QString table = QString::fromLatin1(lists[i].second);
        runCommand(this, [&] {
            if (!recordkit::tableExists(table)) return;
            for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral("SELECT GRUPAD FROM %1 ORDER BY GRUPAD").arg(table)))
                if (!r.value(0).toString().isEmpty()) c->addItem(r.value(0).toString());
        });
        filters_[size_t(i)] = c;
        form->addRow(QString::fromUtf8(lists[i].first), c);
    }
    box->addWidget(general);

    auto* weekly = new QGroupBox(QStringLiteral("Haftalik Plan Tanim"), this);
    auto* weekForm = new QFormLayout(weekly);
    QStringList names{QString()};
    runCommand(this, [&] {
        for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral(" select * from GUNLUKPUANTAJ order by sira")))
            if (!r.value(QStringLiteral("ADI")).toString().isEmpty()) names << r.value(QStringLiteral("ADI")).toString();
    });
    // Shown Monday first; stored by weekday number (1 = Sunday).
    const std::pair<const char*, int> days[] = {{"Pazartesi", 2}, {"Sali", 3},      {"Çarsamba", 4}, {"Persembe", 5},
                                                {"Cuma", 6},      {"Cumartesi", 7}, {"Pazar", 1}};
    for (const auto& [caption, number] : days) {
        auto* c = new QComboBox(weekly);
        c->setToolTip(QStringLiteral("Puantaj ve Vardiya Adi"));
        c->addItems(names);
        weekdays_[size_t(number - 1)] = c;
        weekForm->addRow(QString::fromUtf8(caption), c);
    }
    box->addWidget(weekly);

    progress_ = new QProgressBar(this);
    progress_->setValue(0);
    box->addWidget(progress_);
    box->addStretch(1);

    connect(bar->addAction(QStringLiteral("Puantaj ve Vardiya Olustur")), &QAction::triggered, this, &Tfrmpuantajolustur::olustur);
    connect(bar->addAction(QStringLiteral("Kapat")), &QAction::triggered, this, &QDialog::close);

    if (!dm->PlanEnrollNo.isEmpty()) {
        enrolFrom_->setText(dm->PlanEnrollNo);
        enrolTo_->setText(dm->PlanEnrollNo);
    }
    Tdm::enableEnterToNext(this);
    timekeeping::applyLanguage(this);
}

void Tfrmpuantajolustur::search(QLineEdit* target, QWidget* next)
{
    const int sira = cardSearch()(this);
    if (sira <= 0) return;
    runCommand(this, [&] {
        const QVariant enrol = dm->scalar(QStringLiteral("SELECT PARMAKIZINO FROM KART WHERE SIRA=?"), {sira});
        if (enrol.isNull() || enrol.toLongLong() <= 0) return;
        target->setText(QString::number(enrol.toLongLong()));
        next->setFocus();
    });
}

void Tfrmpuantajolustur::searchFrom() { search(enrolFrom_, enrolTo_); }
void Tfrmpuantajolustur::searchTo() { search(enrolTo_, filters_[0]); }

void Tfrmpuantajolustur::olustur()
{
    if (first_->isEmpty() || last_->isEmpty()) {
        msg::info(this, QStringLiteral("Lütfen Puantaj tarihini boş geçmeyiniz"));
        close();
        return;
    }
    // A typed day that is no real date writes nothing; the screen stays open to mend it.
    if (!recordkit::acceptTypedFields(this, {first_, last_})) return;
    plans::PlanRequest request;
    request.first = first_->value();
    request.last = last_->value();
    const QString from = enrolFrom_->text().trimmed();
    const QString to = enrolTo_->text().trimmed();
    if (!from.isEmpty() && !to.isEmpty()) {
        request.filter.enrolFrom = from.toLongLong();
        request.filter.enrolTo = to.toLongLong();
    }
    request.filter.kurum = filters_[0]->currentText();
    request.filter.departman = filters_[1]->currentText();
    request.filter.bolum = filters_[2]->currentText();
    request.filter.grubu = filters_[3]->currentText();
    request.filter.servisi = filters_[4]->currentText();
    for (int i = 0; i < 7; ++i) request.patterns[size_t(i)] = weekdays_[size_t(i)]->currentText();

    result_ = plans::PlanResult();
    QElapsedTimer painted;
    painted.start();
    const bool ran = runCommand(this, [&] {
        result_ = plans::generatePlans(request, [&](int done, int total) {
            progress_->setMaximum(std::max(total, 1));
            progress_->setValue(total == 0 ? 0 : done);
            // Keep the window painting without spending the run on repaints.
            if (done == 0 || done == total || painted.elapsed() > 100) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                painted.restart();
            }
        });
    });
    if (ran && result_.rowsWithoutPattern > 0)
        msg::warning(this, QStringLiteral("%1 plan satırı tanımlı olmayan puantaj adıyla yazıldı (Puantaj No 0): %2")
                               .arg(result_.rowsWithoutPattern)
                               .arg(result_.unknownPatterns.join(QStringLiteral(", "))));
    close();
}
