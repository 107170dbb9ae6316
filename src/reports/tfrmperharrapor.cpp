#include "tfrmperharrapor.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "personnel/recordkit.h"
#include "personnel/tfrmkartarama.h"
#include "reports/reportcompany.h"
#include "reports/tfrmperharrapor_layouts.h"
#include "reports/tfrpreviewform.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace reportscreens {

std::optional<qint64> enrolNumber(const QLineEdit* edit, bool* ok)
{
    *ok = true;
    const QString t = edit->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    const qint64 n = t.toLongLong(ok);
    if (!*ok) return std::nullopt;
    return n;
}

void fillCodeList(QComboBox* box, const QString& table)
{
    box->clear();
    box->addItem(QString());
    if (!recordkit::tableExists(table)) return;
    // The table name is one of the program's own five code lists, never typed by a person.
    QSqlQuery q = dm->exec(QStringLiteral("SELECT GRUPAD FROM %1 ORDER BY GRUPAD").arg(table));
    while (q.next())
        if (!q.value(0).toString().isEmpty()) box->addItem(q.value(0).toString());
}

std::optional<qint64> enrolOfCard(int sira)
{
    if (sira <= 0) return std::nullopt;
    const QVariant v = dm->scalar(QStringLiteral("select parmakizino from kart where sira=?"), {sira});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toLongLong();
}

} // namespace reportscreens

std::function<void(QWidget*)>& Tfrmperharrapor::translateHook()
{
    static std::function<void(QWidget*)> hook;
    return hook;
}

Tfrmperharrapor::Tfrmperharrapor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmperharrapor"));
    setWindowTitle(QStringLiteral("Personel Hareket Raporlari"));
    kind_ = dm ? dm->ReportKind : 1;
    cardSearch = [] { return ShowCardSearch(); };
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Sorgu Ekrani"));
    auto* form = new QFormLayout(page);

    auto* cards = new QHBoxLayout;
    enrolFrom_ = new QLineEdit;
    enrolTo_ = new QLineEdit;
    for (QLineEdit* e : {enrolFrom_, enrolTo_}) e->setValidator(new QIntValidator(0, 2147483647, e));
    auto* search1 = new QPushButton(QStringLiteral("..."));
    auto* search2 = new QPushButton(QStringLiteral("..."));
    cards->addWidget(enrolFrom_);
    cards->addWidget(search1);
    cards->addWidget(enrolTo_);
    cards->addWidget(search2);
    form->addRow(QStringLiteral("Kart/Parmak No"), cards);
    connect(search1, &QPushButton::clicked, this, &Tfrmperharrapor::searchFirstCard);
    connect(search2, &QPushButton::clicked, this, &Tfrmperharrapor::searchSecondCard);

    day_ = new QDateEdit(QDate::currentDate());
    day_->setCalendarPopup(true);
    day_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    form->addRow(QStringLiteral("Tarih"), day_);

    auto* window = new QHBoxLayout;
    w1_ = new QTimeEdit(QTime(6, 0));
    w2_ = new QTimeEdit(QTime(23, 59));
    for (QTimeEdit* t : {w1_, w2_}) t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    window->addWidget(w1_);
    window->addWidget(w2_);
    form->addRow(QStringLiteral("Basl.-Bitis Saati"), window);

    status_ = new QComboBox;
    status_->setEditable(true);
    status_->addItems({QStringLiteral("Geldi"), QStringLiteral("Gelmedi"), QStringLiteral("Izinli"), QString()});
    status_->setCurrentText(dm ? dm->StatusFilter : QString());
    form->addRow(QStringLiteral("Islem Tipi"), status_);

    order_ = new QComboBox;
    order_->addItems({QStringLiteral("Parmak izi Numarasina Göre Sirala"), QStringLiteral("Personel Ad Soyadina Göre Sirala"),
                      QStringLiteral("Tarihe ve Parmak Izi Numarasina Göre Sirala")});
    form->addRow(QStringLiteral("Siralama Sekli"), order_);

    const char* listLabels[] = {"Kurum", "Departman", "Bölümü", "Grubu", "Servisi"};
    const char* listTables[] = {"KURUMTANIM", "DEPARTMANTANIM", "BOLUMTANIM", "GRUPTANIM", "SERVISTANIM"};
    for (int i = 0; i < 5; ++i) {
        lists_[i] = new QComboBox;
        reportscreens::fillCodeList(lists_[i], QString::fromLatin1(listTables[i]));
        form->addRow(QString::fromUtf8(listLabels[i]), lists_[i]);
    }
    terminal_ = new QComboBox;
    terminal_->addItem(QString());
    {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT CIHAZADI FROM BAGLANTI ORDER BY SIRA"));
        while (q.next())
            if (!q.value(0).toString().isEmpty()) terminal_->addItem(q.value(0).toString());
    }
    form->addRow(QStringLiteral("Cihaz Adi"), terminal_);

    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setValue(0);

    auto* buttons = new QHBoxLayout;
    auto* run = new QPushButton(QStringLiteral("Rapor Al"));
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"));
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    connect(run, &QPushButton::clicked, this, &Tfrmperharrapor::runReport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    if (translateHook()) translateHook()(this);
}

void Tfrmperharrapor::fillCardNumber(QLineEdit* edit)
{
    const int sira = cardSearch ? cardSearch() : 0;
    if (const auto enrol = reportscreens::enrolOfCard(sira); enrol && *enrol > 0) edit->setText(QString::number(*enrol));
}

void Tfrmperharrapor::searchFirstCard() { fillCardNumber(enrolFrom_); }
void Tfrmperharrapor::searchSecondCard() { fillCardNumber(enrolTo_); }

reportrun::DailySelection Tfrmperharrapor::selection() const
{
    reportrun::DailySelection s;
    bool ok = true;
    s.kind = kind_;
    s.enrolFrom = reportscreens::enrolNumber(enrolFrom_, &ok);
    s.enrolTo = reportscreens::enrolNumber(enrolTo_, &ok);
    s.day = day_->date();
    s.kurum = lists_[0]->currentText();
    s.departman = lists_[1]->currentText();
    s.bolum = lists_[2]->currentText();
    s.grubu = lists_[3]->currentText();
    s.servisi = lists_[4]->currentText();
    s.terminal = terminal_->currentText();
    s.status = status_->currentText().trimmed();
    s.order = order_->currentIndex();
    return s;
}

void Tfrmperharrapor::runReport()
{
    bool ok1 = true, ok2 = true;
    reportscreens::enrolNumber(enrolFrom_, &ok1);
    reportscreens::enrolNumber(enrolTo_, &ok2);
    if (!ok1 || !ok2) {
        msg::warning(this, QStringLiteral("Kart/Parmak No bir sayı olmalıdır."));
        return;
    }
    const reportrun::DailySelection s = selection();
    bool ran = runCommand(this, [&] {
        reportrun::DailyRunOptions o;
        o.day = s.day;
        o.filter.enrolFrom = s.enrolFrom;
        o.filter.enrolTo = s.enrolTo;
        o.filter.kurum = s.kurum;
        o.filter.departman = s.departman;
        o.filter.bolum = s.bolum;
        o.filter.grubu = s.grubu;
        o.filter.servisi = s.servisi;
        o.windows.entry = {w1_->time(), w2_->time()};
        o.windows.exitFrom = w1_->time();
        o.windows.terminal = s.terminal;
        lastRun_ = reportrun::runDailyReport(o, [this](int percent) {
            progress_->setValue(percent);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    if (!ran) return;
    if (!lastRun_.refused.isEmpty()) {
        msg::warning(this, lastRun_.refused);
        return;
    }
    if (!lastRun_.skipped.empty()) msg::warning(this, lastRun_.skippedText());

    std::vector<QSqlRecord> rows;
    ran = runCommand(this, [&] {
        const auto [sql, params] = dailylayouts::usesMovements(kind_) ? reportrun::dailyMovementQuery(s)
                                                                      : reportrun::dailyReportQuery(s);
        rows = recordkit::fetchAll(sql, params);
    });
    if (!ran) return;
    report::ReportDocument doc = dailylayouts::build(kind_, rows, s.day, QString());
    report::applyCompany(doc);
    if (preview) preview(this, doc);
    accept();
}
