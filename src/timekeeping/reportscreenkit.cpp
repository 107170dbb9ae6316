/*
 * Supplies the parts that report dialogs are put together from, and the ReportScreen base that
 * combines them. The row helpers append controls to a form and hand the pointers back, while
 * enrolOfCard and fillCardNumber turn a picked card into the number shown in a box. The
 * ReportScreen constructor makes the tabs and the first page; after that the rows are added, and
 * finishLayout places everything in the dialog and connects the run button to runReport. Lists and
 * remembered choices come from the shared dm.
 */
#include "reportscreenkit.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "personnel/tfrmkartarama.h"
#include "reports/tfrpreviewform.h"
#include "forms/columnlimits.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reportscreens {

// No value comes back for a sira of 0 or less (without a query), for a card that does not exist
// and for a card without a number.
std::optional<qint64> enrolOfCard(int sira)
{
    if (sira <= 0) return std::nullopt;
    const QVariant v = dm->scalar(QStringLiteral("select parmakizino from kart where sira=?"), {sira});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toLongLong();
}

// The box keeps its text when no search function is set, when no card was picked or when the
// card's number is not above 0.
void fillCardNumber(const std::function<int()>& cardSearch, QLineEdit* edit)
{
    const int sira = cardSearch ? cardSearch() : 0;
    if (const auto enrol = enrolOfCard(sira); enrol && *enrol > 0) edit->setText(QString::number(*enrol));
}

QFormLayout* addQueryPage(QTabWidget* tabs, const QString& caption)
{
    auto* page = new QWidget;
    tabs->addTab(page, caption);
    return new QFormLayout(page);
}

CardRow addCardRow(QFormLayout* form)
{
    auto* cards = new QHBoxLayout;
    CardRow row{new QLineEdit, new QLineEdit, nullptr, nullptr};
    for (QLineEdit* e : {row.from, row.to}) {
        // QIntValidator works on int, so this is the highest limit it can take. The box is the
        // validator's parent and deletes it.
        e->setValidator(new QIntValidator(0, 2147483647, e));
        columnlimits::markUnbound(e);   // a range to list, stored nowhere
    }
    row.searchFrom = new QPushButton(QStringLiteral("..."));
    row.searchTo = new QPushButton(QStringLiteral("..."));
    cards->addWidget(row.from);
    cards->addWidget(row.searchFrom);
    cards->addWidget(row.to);
    cards->addWidget(row.searchTo);
    form->addRow(QStringLiteral("Kart/Parmak No"), cards);
    return row;
}

// Writes the new fields through both pointers before using them, so the caller may pass members
// that are not set yet.
void addWindowRow(QFormLayout* form, recordkit::TimeField** from, recordkit::TimeField** to)
{
    auto* window = new QHBoxLayout;
    *from = new recordkit::TimeField;
    *to = new recordkit::TimeField;
    (*from)->setTime(QTime(6, 0));
    (*to)->setTime(QTime(23, 59));
    for (recordkit::TimeField* t : {*from, *to}) {
        t->setRequired(true);
        window->addWidget(t);
    }
    form->addRow(QStringLiteral("Basl.-Bitis Saati"), window);
}

recordkit::DateField* dateField(const QDate& d)
{
    auto* f = new recordkit::DateField;
    f->setRequired(true);
    f->setValue(d);
    return f;
}

QComboBox* addStatusRow(QFormLayout* form)
{
    auto* status = new QComboBox;
    status->setEditable(true);
    columnlimits::markUnbound(status);
    status->addItems({QStringLiteral("Geldi"), QStringLiteral("Gelmedi"), QStringLiteral("Izinli"), QString()});
    // The box is editable, so this can show a remembered text that is not among the entries; a
    // fixed list would ignore it.
    status->setCurrentText(dm ? dm->StatusFilter : QString());
    form->addRow(QStringLiteral("Islem Tipi"), status);
    return status;
}

QComboBox* addOrderRow(QFormLayout* form)
{
    auto* order = new QComboBox;
    order->addItems({QStringLiteral("Parmak izi Numarasina Göre Sirala"), QStringLiteral("Personel Ad Soyadina Göre Sirala"),
                     QStringLiteral("Tarihe ve Parmak Izi Numarasina Göre Sirala")});
    form->addRow(QStringLiteral("Siralama Sekli"), order);
    return order;
}

// The two arrays belong together by index, and lists is filled in the same order, so a change to
// one must be made in all. Labels hold Turkish letters and are read as UTF-8; the table names are
// plain ASCII.
void addCodeListRows(QFormLayout* form, QComboBox* lists[5])
{
    const char* listLabels[] = {"Kurum", "Departman", "Bölümü", "Grubu", "Servisi"};
    const char* listTables[] = {"KURUMTANIM", "DEPARTMANTANIM", "BOLUMTANIM", "GRUPTANIM", "SERVISTANIM"};
    for (int i = 0; i < 5; ++i) {
        lists[i] = new QComboBox;
        fillCodeList(lists[i], QString::fromLatin1(listTables[i]));
        form->addRow(QString::fromUtf8(listLabels[i]), lists[i]);
    }
}

QComboBox* addTerminalRow(QFormLayout* form)
{
    auto* terminal = new QComboBox;
    // The empty entry comes first, so the box opens with no terminal chosen.
    terminal->addItem(QString());
    QSqlQuery q = dm->exec(QStringLiteral("SELECT CIHAZADI FROM BAGLANTI ORDER BY SIRA"));
    while (q.next())
        if (!q.value(0).toString().isEmpty()) terminal->addItem(q.value(0).toString());
    form->addRow(QStringLiteral("Cihaz Adi"), terminal);
    return terminal;
}

// Builds the dialog's outer layout, which takes over the tabs, the bar and the buttons. Only the
// close button is connected here; the run button is returned for the caller to connect.
QPushButton* finishScreen(QDialog* screen, QTabWidget* tabs, QProgressBar** progress, const QString& closeCaption,
                          const QString& runCaption)
{
    *progress = new QProgressBar;
    (*progress)->setRange(0, 100);
    (*progress)->setValue(0);

    auto* buttons = new QHBoxLayout;
    auto* run = new QPushButton(runCaption);
    auto* cancel = new QPushButton(closeCaption);
    captions::tag(run, "large");
    captions::tag(cancel, "large");
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, screen, &QDialog::reject);

    auto* layout = new QVBoxLayout(screen);
    layout->addWidget(tabs);
    layout->addWidget(*progress);
    layout->addLayout(buttons);
    return run;
}

// The returned function keeps the bare pointer, so it must not be called once the bar is deleted.
reportrun::Progress progressOn(QProgressBar* bar)
{
    return [bar](int percent) {
        bar->setValue(percent);
        // The calculation holds the GUI thread, so the bar is repainted only if events are
        // processed here. User input stays out, so a click cannot start a second run inside this
        // one; it is delivered after the run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

ReportScreen::ReportScreen(QWidget* parent, const QString& objectName, const QString& title, bool withCardRow)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    // Without a data module the screen falls back to kind 1.
    kind_ = dm ? dm->ReportKind : 1;
    // Both functions are members that can be replaced after construction; the search slots read
    // cardSearch at the click, so a replacement takes effect at once.
    cardSearch = [] { return ShowCardSearch(); };
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    tabs_ = new QTabWidget(this);
    form_ = addQueryPage(tabs_);
    // Without the card row, enrolFrom_ and enrolTo_ are not set here and the search slots stay
    // unconnected.
    if (!withCardRow) return;
    const CardRow cards = addCardRow(form_);
    enrolFrom_ = cards.from;
    enrolTo_ = cards.to;
    connect(cards.searchFrom, &QPushButton::clicked, this, &ReportScreen::searchFirstCard);
    connect(cards.searchTo, &QPushButton::clicked, this, &ReportScreen::searchSecondCard);
}

// Adds the time boxes made by addCommonRows to a copy of the caller's list, so dates and times are
// checked in one call.
bool ReportScreen::acceptTyped(const QList<QWidget*>& dates)
{
    return recordkit::acceptTypedFields(this, QList<QWidget*>(dates) << w1_ << w2_);
}

// The order of these calls is the order of the rows on the page.
void ReportScreen::addCommonRows()
{
    addWindowRow(form_, &w1_, &w2_);
    status_ = addStatusRow(form_);
    order_ = addOrderRow(form_);
    addCodeListRows(form_, lists_);
}

// progress_ is set here, so progressOn(progress_) can be used only after this call.
void ReportScreen::finishLayout(const QString& closeCaption, const QString& runCaption)
{
    QPushButton* run = finishScreen(this, tabs_, &progress_, closeCaption, runCaption);
    connect(run, &QPushButton::clicked, this, &ReportScreen::runReport);
}

void ReportScreen::searchFirstCard() { fillCardNumber(cardSearch, enrolFrom_); }
void ReportScreen::searchSecondCard() { fillCardNumber(cardSearch, enrolTo_); }

} // namespace reportscreens
