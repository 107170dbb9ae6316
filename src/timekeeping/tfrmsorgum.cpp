/*
 * Prints a monthly attendance list grouped by person. The person box fills the name edits,
 * runReport turns the box, the names and the days into options, and runMonthlyDetail computes the
 * detail rows. These are read back from GUNLUKYOKLAMA and laid out by detailDocument. The read
 * must sort by KARTID first, because the layout starts a new group whenever the card differs from
 * the one in the row before.
 */
#include "tfrmsorgum.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/reportcompany.h"
#include "reports/tfrpreviewform.h"
#include "timekeeping/monthlydetail.h"
#include "timekeeping/reportscreenkit.h"
#include "timekeeping/tfrmperharrapor_layouts.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

using namespace report;
using dailylayouts::makeColumn;
using dailylayouts::recordValue;

namespace monthlydetail {

// Expects the rows sorted by card; a card that came back later in the list would open a second
// group. rangeText is printed as given, so the caller decides how the days look.
ReportDocument detailDocument(const std::vector<QSqlRecord>& rows, const QString& rangeText)
{
    ReportLayout l;
    l.fontSize = 7.5;
    l.titleLines = {QStringLiteral("PERSONEL BAZINDA AYLIK TAKİP LİSTESİ")};
    l.headerFields << HeaderField{QString(), HeaderField::Value, QStringLiteral("ARALIK"), 0, Align::Left};
    const QString seconds = QStringLiteral("hh:mm:ss");
    Column day = makeColumn(QStringLiteral("Tarih"), 20, ValueKind::Date, {}, Align::Center);
    Column in = makeColumn(QStringLiteral("Giriş Saati"), 19, ValueKind::Time, {}, Align::Center);
    Column out = makeColumn(QStringLiteral("Çıkış Saati"), 19, ValueKind::Time, {}, Align::Center);
    Column worked = makeColumn(QStringLiteral("Çalışma"), 20, ValueKind::Time, QStringLiteral("Saati"), Align::Center);
    // The three times share a pattern with seconds. It has to be set before the columns are
    // appended below, since the layout receives copies.
    in.pattern = out.pattern = worked.pattern = seconds;
    Column extra = makeColumn(QStringLiteral("Dk"), 16, ValueKind::Integer, {}, Align::Right);
    extra.suffix = QStringLiteral(" dk");
    l.columns << day << in << out << worked << makeColumn(QStringLiteral("Kaç Dk"), 25, ValueKind::Text, QStringLiteral("Geç Geldi"))
              << makeColumn(QStringLiteral("Kaç Dk"), 25, ValueKind::Text, QStringLiteral("Erken Çıktı"))
              << makeColumn(QStringLiteral("Kaç Dk"), 25, ValueKind::Text, QStringLiteral("Mesaiye Kaldı"))
              << makeColumn(QStringLiteral("Durum"), 16) << extra;
    l.grouped = true;
    l.group.fields = {GroupField{QStringLiteral("Parmak İzi No : "), 0, 0}, GroupField{QStringLiteral("Adı Soyadı : "), 0, 1}};
    // Column 8, counted from 0, is extra, the minutes taken from FAZLA. For a person with rows of
    // 10, 0 and 25 the sum 35 takes the place of %1 in the sentence.
    Total sum{Total::Sum, 8};
    sum.sentence = QStringLiteral("Toplam : %1 dk fazla mesai yaptı");
    sum.suffix = QString();
    l.group.totals = {sum};
    ReportDocument doc(l);
    doc.headerValues[QStringLiteral("ARALIK")] = rangeText;
    // Starts invalid, so the first row opens a group whatever its card is. Cards 5, 5, 7 give two
    // groups, opened at the first and the third row.
    QVariant group;
    for (const QSqlRecord& r : rows) {
        const QVariant card = recordValue(r, "KARTID");
        if (!group.isValid() || card != group) {
            doc.beginGroup({recordValue(r, "PARMAKIZINO"), recordValue(r, "ADSOYAD")});
            group = card;
        }
        doc.addRow({recordValue(r, "TARIH"), recordValue(r, "GIRIS"), recordValue(r, "CIKIS"), recordValue(r, "SON"),
                    recordValue(r, "GEC"), recordValue(r, "ERKEN"), recordValue(r, "MESAI"), recordValue(r, "DURUM"),
                    recordValue(r, "FAZLA")});
    }
    return doc;
}

} // namespace monthlydetail

Tfrmsorgum::Tfrmsorgum(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmsorgum"));
    setWindowTitle(QStringLiteral("Sorgulama Ekranı"));
    preview = [](QWidget* p, const ReportDocument& doc) { showReport(p, doc); };

    auto* tabs = new QTabWidget(this);
    QFormLayout* form = reportscreens::addQueryPage(tabs, QStringLiteral("Sorgu Ekranı"));

    // The person box: an enrol number, with a list of every card to choose from.
    person_ = new QComboBox;
    person_->setEditable(true);
    auto* cards = new QStandardItemModel(0, 3, person_);
    cards->setHorizontalHeaderLabels({QStringLiteral("Parmak İzi No"), QStringLiteral("Adı"), QStringLiteral("Soyadı")});
    // The blank first row lets the person be left open; choosing it clears the enrol number and
    // the lower ends of both name ranges.
    cards->appendRow({new QStandardItem(), new QStandardItem(), new QStandardItem()});
    QSqlQuery q = dm->exec(QStringLiteral("SELECT PARMAKIZINO, ADI, SOYADI FROM KART ORDER BY PARMAKIZINO"));
    while (q.next())
        cards->appendRow({new QStandardItem(q.value(0).toString()), new QStandardItem(q.value(1).toString()),
                          new QStandardItem(q.value(2).toString())});
    auto* view = new QTableView;
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    person_->setModel(cards);
    person_->setView(view);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumWidth(320);
    person_->setModelColumn(0);
    // Row 0 is the blank one, so the screen opens with no person chosen.
    person_->setCurrentIndex(0);
    // activated is sent when the user picks an entry, not when code sets the index, so
    // setCurrentIndex inside choosePerson does not call the slot again.
    connect(person_, qOverload<int>(&QComboBox::activated), this, &Tfrmsorgum::choosePerson);
    form->addRow(QStringLiteral("Kişi Seçiniz"), person_);

    for (QLineEdit*& e : names_) {
        e = new QLineEdit;
        columnlimits::markUnbound(e);   // a range of names to list
    }
    columnlimits::markUnbound(person_);
    const char* labels[] = {"Adı", "Soyadı"};
    for (int i = 0; i < 2; ++i) {
        auto* pair = new QHBoxLayout;
        // The four edits form two from-to pairs: i = 0 takes names_[0] and names_[1] for Adı, i =
        // 1 takes names_[2] and names_[3] for Soyadı.
        pair->addWidget(names_[2 * i]);
        pair->addWidget(names_[2 * i + 1]);
        form->addRow(QString::fromUtf8(labels[i]), pair);
    }

    const QDate today = QDate::currentDate();
    first_ = reportscreens::dateField(QDate(today.year(), today.month(), 1));
    // daysInMonth() gives the last day of the current month, so in February of a leap year the
    // range runs from 1 to 29.
    last_ = reportscreens::dateField(QDate(today.year(), today.month(), today.daysInMonth()));
    auto* dates = new QHBoxLayout;
    for (recordkit::DateField* d : {first_, last_}) dates->addWidget(d);
    form->addRow(QStringLiteral("İşlem Tarihi"), dates);

    QPushButton* run = reportscreens::finishScreen(this, tabs, &progress_, QStringLiteral("Kapat"));
    connect(run, &QPushButton::clicked, this, &Tfrmsorgum::runReport);
}

// Copies the chosen row into the fields runReport reads: the enrol number into the box's edit
// line, the first and last name into the lower ends of their ranges. The upper ends, names_[1] and
// names_[3], keep what they hold.
void Tfrmsorgum::choosePerson(int row)
{
    const QAbstractItemModel* m = person_->model();
    // An index outside the list, such as -1 for no entry, changes nothing.
    if (row < 0 || row >= m->rowCount()) return;
    person_->setCurrentIndex(row);
    person_->setEditText(m->index(row, 0).data().toString());
    names_[0]->setText(m->index(row, 1).data().toString());
    names_[2]->setText(m->index(row, 2).data().toString());
}

// The early returns leave the screen open with its fields as they are, so the input can be
// corrected and run again; accept() closes it at the end.
void Tfrmsorgum::runReport()
{
    if (!recordkit::acceptTypedFields(this, {first_, last_})) return;
    monthlydetail::DetailRunOptions o;
    const QString enrol = person_->currentText().trimmed();
    // An empty box leaves o.enrol unset by this screen. Other text has to be a whole number: 12
    // with blanks around it is trimmed and taken as 12, while 12a is refused with the message.
    if (!enrol.isEmpty()) {
        bool ok = false;
        o.enrol = enrol.toLongLong(&ok);
        if (!ok) {
            msg::warning(this, QStringLiteral("Kart/Parmak No bir sayı olmalıdır."));
            return;
        }
    }
    o.firstNameFrom = names_[0]->text();
    o.firstNameTo = names_[1]->text();
    o.lastNameFrom = names_[2]->text();
    o.lastNameTo = names_[3]->text();
    o.first = first_->value();
    o.last = last_->value();
    bool ran = runCommand(this, [&] { lastRun_ = monthlydetail::runMonthlyDetail(o, reportscreens::progressOn(progress_)); });
    if (!ran) return;
    if (!lastRun_.refused.isEmpty()) {
        msg::warning(this, lastRun_.refused);
        return;
    }
    // Skipped entries give a warning and the list is still printed, unlike a refused run, which
    // has already returned.
    if (!lastRun_.skipped.empty()) msg::warning(this, lastRun_.skippedText());
    std::vector<QSqlRecord> rows;
    // Sorting by KARTID puts the rows of one card next to each other, as the grouping needs;
    // within a card they run by day and then by SIRA.
    ran = runCommand(this, [&] { rows = recordkit::fetchAll(QStringLiteral("SELECT * FROM GUNLUKYOKLAMA ORDER BY KARTID, TARIH, SIRA")); });
    if (!ran) return;
    // The heading is built from the text of the two day fields, not from the date values given to
    // the run.
    ReportDocument doc = monthlydetail::detailDocument(rows, first_->typedText() + QStringLiteral(" - ") + last_->typedText());
    applyCompany(doc);
    if (preview) preview(this, doc);
    accept();
}
