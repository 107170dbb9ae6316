/*
 * A filter dialog for the leave list. The constructor fills the boxes from KART and the leave
 * types; a report command then reads the filter, fetches the rows, turns them into a report
 * document, previews it and closes the dialog. Both menu commands run through showList and differ
 * only in the byType flag.
 */
#include "tfrmizindilekce.h"

#include "data/tdm.h"
#include "personnel/leavetypebox.h"
#include "reports/reportcompany.h"
#include "reports/tfrpreviewform.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

// Returns a reference to the one shared hook, so assigning to it changes what later dialogs run at
// the end of their constructor. An empty function switches the step off.
std::function<void(QWidget*)>& TFrmIzinDilekce::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

TFrmIzinDilekce::TFrmIzinDilekce(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmIzinDilekce"));
    setWindowTitle(QStringLiteral("Personel Izin Sorgulama"));
    preview = [](QWidget* p, const report::ReportDocument& doc) { report::showReport(p, doc); };

    auto* menu = new QMenuBar(this);
    QMenu* reports = menu->addMenu(QStringLiteral("    Raporlar    "));
    reports->addAction(QStringLiteral("Izin Listesi"), this, &TFrmIzinDilekce::leaveList);
    reports->addAction(QStringLiteral("Izin Tipine Göre Izin Listesi"), this, &TFrmIzinDilekce::leaveListByType);

    from_ = new QComboBox;
    to_ = new QComboBox;
    // Each number box starts with a blank entry, which stays selected, so the dialog opens without
    // a number range.
    for (QComboBox* b : {from_, to_}) {
        b->setEditable(true);
        b->addItem(QString());
    }
    type_ = new QComboBox;
    type_->setEditable(true);
    // What the list is filtered by, stored nowhere.
    for (QComboBox* b : {from_, to_, type_}) columnlimits::markUnbound(b);
    kind_ = new QComboBox;
    kind_->addItems({QStringLiteral("Giris"), QStringLiteral("Çikis"), QString()});
    // Selects the blank third entry.
    kind_->setCurrentIndex(2);
    sort_ = new QComboBox;
    sort_->addItems({QStringLiteral("Personel Numarasina Göre Sirala"), QStringLiteral("Islem Tarihine Göre Sirala"), QString()});
    sort_->setCurrentIndex(0);
    date_ = new recordkit::DateField;
    date_->setValue(QDate::currentDate());

    runCommand(this, [&] {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT DISTINCT CARIKODU FROM KART WHERE CARIKODU IS NOT NULL ORDER BY CARIKODU"));
        while (q.next()) {
            from_->addItem(q.value(0).toString());
            to_->addItem(q.value(0).toString());
        }
        leave::fillLeaveTypeBox(type_, true);
    });
    // activated fires for a choice made by the user and not for changes made in code, so filling
    // the box above does not move the focus.
    connect(type_, &QComboBox::activated, this, &TFrmIzinDilekce::chooseType);

    auto* numbers = new QHBoxLayout;
    numbers->addWidget(from_);
    numbers->addWidget(to_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Personel No"), numbers);
    form->addRow(QStringLiteral("Tarih"), date_);
    form->addRow(QStringLiteral("Izin Tipi"), type_);
    form->addRow(QStringLiteral("Islem Tipi"), kind_);
    form->addRow(QStringLiteral("Siralama Sekli"), sort_);

    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(form);
    layout->addLayout(buttons);
    if (translateHook()) translateHook()(this);
}

void TFrmIzinDilekce::chooseType(int index)
{
    // A negative index means no entry, and the typed text is then left as it is.
    if (index < 0) return;
    type_->setCurrentText(type_->itemText(index));
    sort_->setFocus();
}

// The texts are taken as they stand in the boxes, typed or chosen. The sort value is the position
// in the list, 0 for the personnel number and 1 for the date; the blank entry sits at position 2
// but is passed on as -1.
leave::ListFilter TFrmIzinDilekce::filter() const
{
    leave::ListFilter f;
    f.numberFrom = from_->currentText();
    f.numberTo = to_->currentText();
    f.date = date_->value();
    f.type = type_->currentText();
    // "Islem Tipi" does not narrow the list: leave rows carry no entry or exit type.
    f.sort = sort_->currentText().isEmpty() ? -1 : sort_->currentIndex();
    return f;
}

void TFrmIzinDilekce::showList(bool byType)
{
    // The typed date has to be accepted before filter() reads it; otherwise the command ends here
    // and the dialog stays open.
    if (!recordkit::acceptTypedFields(this, {date_})) return;
    leave::ListFilter f = filter();
    f.byType = byType;
    std::vector<QSqlRecord> rows;
    // A database error ends the command with its message; the dialog stays open.
    if (!runCommand(this, [&] {
            const auto [sql, params] = leave::listQuery(f);
            rows = recordkit::fetchAll(sql, params);
        }))
        return;
    // An empty result still makes a document, so the preview also opens for a filter that matches
    // nothing.
    report::ReportDocument doc = leave::listDocument(rows, byType, QString());
    report::applyCompany(doc);
    if (preview) preview(this, doc);
    // Runs after the preview call returns, so the filter dialog is still there as the preview's
    // parent.
    accept();
}

void TFrmIzinDilekce::leaveList() { showList(false); }
void TFrmIzinDilekce::leaveListByType() { showList(true); }
