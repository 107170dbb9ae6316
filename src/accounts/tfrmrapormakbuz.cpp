/*
 * Turns the choices of a dialog into a parameterised query and previews the receipts it finds. The
 * constructor fills the range boxes from the database and gives them object names; filter() reads
 * them back by those names, receiptQuery() turns the result into a condition, its parameters and a
 * sort order, and document() fetches the rows and picks the layout for the print mode.
 * reportCommand() drives this chain and closes the dialog after the preview. The names used by the
 * constructor and by filter() must therefore agree.
 */
#include "accounts/tfrmrapormakbuz.h"

#include "data/tdm.h"
#include "forms/recordkit.h"
#include "reports/tfrpreviewform.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace accounts {

// Conditions and parameters are appended together, so the placeholders and values keep the same
// order. Cards "5" to "9" with group "A" give "K.SIRA BETWEEN ? AND ? AND K.GRUBU LIKE ?" with the
// parameters 5, 9, A. With no filter filled the condition is an empty string. New filters must add
// both parts in the same step.
ReceiptQuery receiptQuery(const ReceiptFilter& f, bool perStudent)
{
    ReceiptQuery q;
    QStringList conditions;
    auto range = [&](const QString& column, const QVariant& from, const QVariant& to, bool filled) {
        if (!filled) return;
        conditions << column + QStringLiteral(" BETWEEN ? AND ?");
        q.params << from << to;
    };
    // Blanks count as empty, and a range with one open end is dropped as a whole instead of
    // becoming a "from" or "up to" condition.
    const auto both = [](const QString& a, const QString& b) { return !a.trimmed().isEmpty() && !b.trimmed().isEmpty(); };
    // The card numbers are compared as integers, so "10" sorts after "9". Text that is not a
    // number converts to 0.
    range(QStringLiteral("K.SIRA"), f.cardFrom.toLongLong(), f.cardTo.toLongLong(), both(f.cardFrom, f.cardTo));
    range(QStringLiteral("K.ADI"), f.nameFrom, f.nameTo, both(f.nameFrom, f.nameTo));
    range(QStringLiteral("K.SOYADI"), f.surnameFrom, f.surnameTo, both(f.surnameFrom, f.surnameTo));
    range(QStringLiteral("O.VADETAR"), f.dueFrom, f.dueTo, f.dueFrom.isValid() && f.dueTo.isValid());
    range(QStringLiteral("O.ISLEMTAR"), f.entryFrom, f.entryTo, f.entryFrom.isValid() && f.entryTo.isValid());
    range(QStringLiteral("O.ODEMETURU"), f.typeFrom, f.typeTo, both(f.typeFrom, f.typeTo));
    // The group is a single value, not a range. No wildcard is added, so "A" matches just that
    // value, while a typed "A%" matches what begins with A.
    if (!f.group.trimmed().isEmpty()) {
        conditions << QStringLiteral("K.GRUBU LIKE ?");
        q.params << f.group;
    }
    range(QStringLiteral("O.BANKNO"), f.bankFrom, f.bankTo, both(f.bankFrom, f.bankTo));
    q.where = conditions.join(QStringLiteral(" AND "));
    switch (f.order) {
    case 1: q.order = QStringLiteral("K.SIRA, O.ODEMETARIHI"); break;
    case 2: q.order = QStringLiteral("O.VADETAR"); break;
    case 3: q.order = QStringLiteral("O.ISLEMTAR"); break;
    default: q.order = QStringLiteral("K.CARIKODU, O.ODEMETARIHI"); break;
    }
    // Putting the student in front keeps the rows of one student together, and the chosen order
    // then applies within the student. Order 2 becomes "K.CARIKODU, O.KARTID, O.VADETAR, O.SIRA".
    if (perStudent) q.order = QStringLiteral("K.CARIKODU, O.KARTID, ") + q.order;
    // The payment's SIRA settles ties, for example between two payments with the same due date.
    q.order += QStringLiteral(", O.SIRA");
    return q;
}

} // namespace accounts

namespace {

// The object name is the key by which Tfrmrapormakbuz::box() finds the box later. The blank first
// entry means "no limit", and it is added before the query runs, so it is there even if the query
// fails. The box is editable, so a value outside the list can be entered too.
QComboBox* valuesBox(QWidget* parent, const QString& name, const QString& sql)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    columnlimits::markUnbound(c);   // what the receipts are chosen by
    c->addItem(QString());
    runCommand(parent, [&] {
        for (const QSqlRecord& r : recordkit::fetchAll(sql)) c->addItem(r.value(0).toString());
    });
    c->setCurrentIndex(0);
    return c;
}

} // namespace

// The print mode is copied from dm->ListKind at construction. Other dialogs write the same field,
// Tfrmtaksit for one puts its instalment count there, so the caller has to set it just before
// creating this dialog; later changes do not reach it.
Tfrmrapormakbuz::Tfrmrapormakbuz(QWidget* parent) : QDialog(parent), mode_(dm->ListKind)
{
    setWindowTitle(QStringLiteral("Makbuz Basımı"));
    auto* box = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* grid = new QGridLayout(page);
    int row = 0;
    // Adds one row with a "from" and a "to" box, named with the suffixes 1 and 2: "card" yields
    // "card1" and "card2". The shared row counter moves on afterwards, so the order of the calls
    // is the order on the screen.
    auto pair = [&](const QString& label, const QString& name, const QString& sql) {
        grid->addWidget(new QLabel(label, page), row, 0);
        grid->addWidget(valuesBox(page, name + QStringLiteral("1"), sql), row, 1);
        grid->addWidget(valuesBox(page, name + QStringLiteral("2"), sql), row, 2);
        ++row;
    };
    pair(QStringLiteral("Öğrenci No"), QStringLiteral("card"), QStringLiteral("SELECT SIRA FROM KART ORDER BY SIRA"));
    pair(QStringLiteral("Adı"), QStringLiteral("name"), QStringLiteral("SELECT DISTINCT ADI FROM KART ORDER BY ADI"));
    pair(QStringLiteral("Soyadı"), QStringLiteral("surname"), QStringLiteral("SELECT DISTINCT SOYADI FROM KART ORDER BY SOYADI"));
    auto dates = [&](const QString& label, recordkit::DateField*& from, recordkit::DateField*& to) {
        grid->addWidget(new QLabel(label, page), row, 0);
        from = new recordkit::DateField(page);
        to = new recordkit::DateField(page);
        grid->addWidget(from, row, 1);
        grid->addWidget(to, row, 2);
        ++row;
    };
    dates(QStringLiteral("Valor Tarihi"), dueFrom_, dueTo_);
    dates(QStringLiteral("Hesap Tarihi"), entryFrom_, entryTo_);
    pair(QStringLiteral("Ödeme Türü"), QStringLiteral("type"), QStringLiteral("SELECT TURAD FROM TURTANIM ORDER BY SIRA"));
    grid->addWidget(new QLabel(QStringLiteral("Grup Kodu"), page), row, 0);
    grid->addWidget(valuesBox(page, QStringLiteral("group"), QStringLiteral("SELECT DISTINCT GRUBU FROM KART ORDER BY GRUBU")), row, 1);
    ++row;
    pair(QStringLiteral("Banka No"), QStringLiteral("bank"), QStringLiteral("SELECT BANKANO FROM BANKA ORDER BY BANKANO"));
    auto* order = new QGroupBox(QStringLiteral("Sıralama Şekli"), page);
    auto* orderBox = new QVBoxLayout(order);
    const char* captions[] = {"Ortak Numarasına Göre Sırala", "Valör Tarihine Göre Sırala", "İşlem Tarihine Göre Sırala"};
    // The position decides the sort code, since filter() returns i + 1 for the checked button.
    // None is checked at the start, which leaves the code at 0 and the default order in force.
    for (int i = 0; i < 3; ++i) {
        orders_[i] = new QRadioButton(QString::fromUtf8(captions[i]), order);
        orderBox->addWidget(orders_[i]);
    }
    grid->addWidget(order, row, 0, 1, 3);
    tabs->addTab(page, QStringLiteral("Sorgu Ekranı"));
    box->addWidget(tabs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* run = new QPushButton(QStringLiteral("Rapor Al"), this);
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    run->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    connect(run, &QPushButton::clicked, this, &Tfrmrapormakbuz::reportCommand);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Opened from a payment: that student's payments until the range is changed.
    const QString card = dm->ReceiptCardId > 0 ? QString::number(dm->ReceiptCardId) : QString();
    // this-> is needed because the local layout named box hides the member function. As the boxes
    // are editable, the number is shown even when the list does not contain it.
    this->box(QStringLiteral("card1"))->setCurrentText(card);
    this->box(QStringLiteral("card2"))->setCurrentText(card);
    Tdm::enableEnterToNext(this);
}

// The search covers nested children, so the boxes are found inside the tab page. An unknown name
// gives a null pointer, and filter() uses the result unchecked.
QComboBox* Tfrmrapormakbuz::box(const QString& name) const { return findChild<QComboBox*>(name); }

accounts::ReceiptFilter Tfrmrapormakbuz::filter() const
{
    accounts::ReceiptFilter f;
    auto t = [this](const char* n) { return box(QString::fromLatin1(n))->currentText().trimmed(); };
    f.cardFrom = t("card1");
    f.cardTo = t("card2");
    f.nameFrom = t("name1");
    f.nameTo = t("name2");
    f.surnameFrom = t("surname1");
    f.surnameTo = t("surname2");
    f.dueFrom = dueFrom_->read();
    f.dueTo = dueTo_->read();
    f.entryFrom = entryFrom_->read();
    f.entryTo = entryTo_->read();
    f.typeFrom = t("type1");
    f.typeTo = t("type2");
    f.group = t("group");
    f.bankFrom = t("bank1");
    f.bankTo = t("bank2");
    for (int i = 0; i < 3; ++i)
        if (orders_[i]->isChecked()) f.order = i + 1;
    return f;
}

report::ReportDocument Tfrmrapormakbuz::document() const
{
    // Mode 3 alone asks for the order by student, because its document is built per student. The
    // method queries the database and handles no failure itself; reportCommand() wraps it in
    // runCommand.
    const auto q = accounts::receiptQuery(filter(), mode_ == 3);
    const auto rows = accounts::receiptRows(q.where, q.params, q.order);
    switch (mode_) {
    case 1: return accounts::receiptDocument(accounts::ReceiptLayout::Board, rows);
    case 2: return accounts::receiptDocument(accounts::ReceiptLayout::Member, rows);
    case 3: return accounts::studentReceiptDocument(rows);
    default: return accounts::receiptDocument(accounts::ReceiptLayout::TypeMonth, rows);
    }
}

void Tfrmrapormakbuz::reportCommand()
{
    report::ReportDocument doc;
    // A failed query ends here with the dialog still open, so the ranges can be changed and tried
    // again.
    if (!runCommand(this, [&] { doc = document(); })) return;
    report::showReport(this, doc);
    accept();
}
