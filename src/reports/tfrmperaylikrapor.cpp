/*
 * Lets the user choose a card number range, a date range, an entry window and filters, then
 * produces a monthly report from them. The constructor builds the form and takes the report kind
 * from dm, and that kind later decides which query and layout are used. runReport first has the
 * monthly run calculate the period, then reads the rows back and hands the finished document to
 * the preview. The run has to come before the query. A failed step returns early and leaves the
 * dialog open with the user's input.
 */
#include "tfrmperaylikrapor.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "personnel/recordkit.h"
#include "personnel/tfrmkartarama.h"
#include "reports/reportcompany.h"
#include "reports/tfrmperaylikrapor_layouts.h"
#include "reports/tfrmperharrapor.h"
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
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

std::function<void(QWidget*)>& Tfrmperaylikrapor::translateHook()
{
    // Created on the first call and shared by every instance; callers assign through the returned
    // reference, and only dialogs constructed afterwards see the new hook.
    static std::function<void(QWidget*)> hook;
    return hook;
}

Tfrmperaylikrapor::Tfrmperaylikrapor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmperaylikrapor"));
    setWindowTitle(QStringLiteral("Personel Sorgula"));
    // The kind is read once, so dm->ReportKind must be set before construction; a later change
    // does not affect an open dialog.
    kind_ = dm ? dm->ReportKind : 1;
    // Both hooks are plain members, so a caller can replace them after construction and before a
    // button is pressed.
    cardSearch = [] { return ShowCardSearch(); };
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Sorgu Ekrani"));
    auto* form = new QFormLayout(page);

    // These widgets are created without a parent; adding the row to the form, which is installed
    // on the page, gives them the page as parent and owner.
    auto* cards = new QHBoxLayout;
    enrolFrom_ = new QLineEdit;
    enrolTo_ = new QLineEdit;
    // The validator restricts typing to digits within the int range but lets the field stay empty,
    // and setText bypasses it, so runReport checks the values again.
    for (QLineEdit* e : {enrolFrom_, enrolTo_}) e->setValidator(new QIntValidator(0, 2147483647, e));
    auto* search1 = new QPushButton(QStringLiteral("..."));
    auto* search2 = new QPushButton(QStringLiteral("..."));
    cards->addWidget(enrolFrom_);
    cards->addWidget(search1);
    cards->addWidget(enrolTo_);
    cards->addWidget(search2);
    form->addRow(QStringLiteral("Kart/Parmak No"), cards);
    connect(search1, &QPushButton::clicked, this, &Tfrmperaylikrapor::searchFirstCard);
    connect(search2, &QPushButton::clicked, this, &Tfrmperaylikrapor::searchSecondCard);

    const QDate today = QDate::currentDate();
    auto* dates = new QHBoxLayout;
    // The default range is the whole current month: on 10 February 2024 it would be 01.02.2024 to
    // 29.02.2024.
    first_ = new QDateEdit(QDate(today.year(), today.month(), 1));
    last_ = new QDateEdit(QDate(today.year(), today.month(), today.daysInMonth()));
    for (QDateEdit* d : {first_, last_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        dates->addWidget(d);
    }
    form->addRow(QStringLiteral("Tarih"), dates);

    auto* window = new QHBoxLayout;
    w1_ = new QTimeEdit(QTime(6, 0));
    w2_ = new QTimeEdit(QTime(23, 59));
    for (QTimeEdit* t : {w1_, w2_}) {
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        window->addWidget(t);
    }
    form->addRow(QStringLiteral("Basl.-Bitis Saati"), window);

    status_ = new QComboBox;
    status_->setEditable(true);
    status_->addItems({QStringLiteral("Geldi"), QStringLiteral("Gelmedi"), QStringLiteral("Izinli"), QString()});
    // Because the box is editable, a filter text that is not among the items still appears as its
    // current text.
    status_->setCurrentText(dm ? dm->StatusFilter : QString());
    form->addRow(QStringLiteral("Islem Tipi"), status_);

    order_ = new QComboBox;
    order_->addItems({QStringLiteral("Parmak izi Numarasina Göre Sirala"), QStringLiteral("Personel Ad Soyadina Göre Sirala"),
                      QStringLiteral("Tarihe ve Parmak Izi Numarasina Göre Sirala")});
    form->addRow(QStringLiteral("Siralama Sekli"), order_);

    // Labels and tables are paired by position, and runReport reads lists_ by the same indexes, so
    // reordering one array means changing the other and the filter assignments too.
    const char* listLabels[] = {"Kurum", "Departman", "Bölümü", "Grubu", "Servisi"};
    const char* listTables[] = {"KURUMTANIM", "DEPARTMANTANIM", "BOLUMTANIM", "GRUPTANIM", "SERVISTANIM"};
    for (int i = 0; i < 5; ++i) {
        lists_[i] = new QComboBox;
        reportscreens::fillCodeList(lists_[i], QString::fromLatin1(listTables[i]));
        form->addRow(QString::fromUtf8(listLabels[i]), lists_[i]);
    }

    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setValue(0);

    auto* buttons = new QHBoxLayout;
    auto* run = new QPushButton(QStringLiteral("Rapor Al"));
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"));
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    connect(run, &QPushButton::clicked, this, &Tfrmperaylikrapor::runReport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    // Runs last, so that the hook finds all widgets and captions in place.
    if (translateHook()) translateHook()(this);
}

void Tfrmperaylikrapor::searchFirstCard()
{
    // The field changes only when the search yields a positive number; a cancelled or unmatched
    // search leaves what was typed.
    if (const auto e = reportscreens::enrolOfCard(cardSearch ? cardSearch() : 0); e && *e > 0)
        enrolFrom_->setText(QString::number(*e));
}

void Tfrmperaylikrapor::searchSecondCard()
{
    if (const auto e = reportscreens::enrolOfCard(cardSearch ? cardSearch() : 0); e && *e > 0)
        enrolTo_->setText(QString::number(*e));
}

void Tfrmperaylikrapor::runReport()
{
    bool ok1 = true, ok2 = true;
    // Both fields are parsed before either result is tested, so a single warning covers one bad
    // number or two.
    const auto from = reportscreens::enrolNumber(enrolFrom_, &ok1);
    const auto to = reportscreens::enrolNumber(enrolTo_, &ok2);
    if (!ok1 || !ok2) {
        msg::warning(this, QStringLiteral("Kart/Parmak No bir sayı olmalıdır."));
        return;
    }
    const QDate first = first_->date(), last = last_->date();
    // An empty text means the range is accepted. The check stands before the run, so a refused
    // range calculates nothing.
    if (const QString refused = reportrun::monthlyRangeError(first, last); !refused.isEmpty()) {
        msg::warning(this, refused);
        return;
    }
    reportrun::MonthlyRunOptions o;
    o.first = first;
    o.last = last;
    o.filter.enrolFrom = from;
    o.filter.enrolTo = to;
    o.filter.kurum = lists_[0]->currentText();
    o.filter.departman = lists_[1]->currentText();
    o.filter.bolum = lists_[2]->currentText();
    o.filter.grubu = lists_[3]->currentText();
    o.filter.servisi = lists_[4]->currentText();
    o.entryWindow = {w1_->time(), w2_->time()};
    // runCommand's result tells whether the step went through; on false the method ends before
    // anything is queried or previewed.
    bool ran = runCommand(this, [&] {
        lastRun_ = reportrun::runMonthlyReport(o, [this](int percent) {
            progress_->setValue(percent);
            // Lets the progress bar repaint during the long run while holding back mouse and
            // keyboard input, so a second click on the button cannot start a nested run.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    if (!ran) return;
    // Skipped entries only cause a warning; the report is still made from the rest.
    if (!lastRun_.skipped.empty()) msg::warning(this, lastRun_.skippedText());

    // Kinds 10 and 12 are always in date order.
    if (kind_ == 10 || kind_ == 12) order_->setCurrentIndex(2);
    // Declared outside the lambda because the lambda fills it by reference and build reads it
    // afterwards.
    std::vector<QSqlRecord> rows;
    ran = runCommand(this, [&] {
        // The chart kinds read the whole table in a fixed order: neither the order box nor the
        // person filter is applied in this query.
        if (monthlylayouts::usesChart(kind_)) {
            rows = recordkit::fetchAll(QStringLiteral("SELECT * FROM AYLIKCIZELGE ORDER BY PERPARMAKIZINO, PERSIRA"));
        } else if (monthlylayouts::usesMovements(kind_)) {
            // The movement kinds query the date range directly, with day as its start and lastDay
            // as its end; the status and order boxes are not passed on.
            reportrun::DailySelection s;
            s.enrolFrom = from;
            s.enrolTo = to;
            s.day = first;
            s.lastDay = last;
            s.kurum = o.filter.kurum;
            s.departman = o.filter.departman;
            s.bolum = o.filter.bolum;
            s.grubu = o.filter.grubu;
            s.servisi = o.filter.servisi;
            const auto [sql, params] = reportrun::dailyMovementQuery(s);
            rows = recordkit::fetchAll(sql, params);
        } else {
            reportrun::MonthlySelection s;
            s.kind = kind_;
            s.enrolFrom = from;
            s.enrolTo = to;
            s.kurum = o.filter.kurum;
            s.departman = o.filter.departman;
            s.bolum = o.filter.bolum;
            s.grubu = o.filter.grubu;
            s.servisi = o.filter.servisi;
            // Trimmed because the status can be typed by hand, and stray blanks would otherwise
            // become part of the filter.
            s.status = status_->currentText().trimmed();
            // The index itself is the sort choice: 0 by number, 1 by name, 2 by date and number.
            // The items of order_ must therefore keep their positions.
            s.order = order_->currentIndex();
            const auto [sql, params] = reportrun::monthlyReportQuery(s);
            rows = recordkit::fetchAll(sql, params);
        }
    });
    if (!ran) return;
    // An empty result is not treated as an error; the document is built and previewed without
    // rows.
    report::ReportDocument doc = monthlylayouts::build(kind_, rows, first, last, QString());
    report::applyCompany(doc);
    // doc is local and passed by reference, so a preview that keeps using it after returning needs
    // its own copy.
    if (preview) preview(this, doc);
    accept();
}
