/*
 * Lists the companies of KOOPERATIF and leaves the number of the chosen one in dm->CompanyCode,
 * which is where the result is found, as ChooseCompany returns nothing. Enter and a double click
 * both go through chooseCurrent, which sets that code and then closes the dialog through done().
 * When the table is empty, a button and a question on first showing lead to createFirstCompany,
 * after which the grid is filled again.
 */
#include "app/tfrmkoopsec.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The company type written into new companies (schools and dormitories are chosen later).
static const QString kNewCompanyType = QStringLiteral("Firma");

Tfrmkoopsec::Tfrmkoopsec(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Velmora Firma Seçimi"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Firma Seçimi"));
    captions::tag(heading, "label");
    QFont f = heading->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    heading->setFont(f);
    layout->addWidget(heading);
    grid_ = new QTableWidget(0, 3);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Sira"), QStringLiteral("Ünvani"), QStringLiteral("Oda")});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, 60);
    grid_->setColumnWidth(1, 280);
    layout->addWidget(grid_);
    createButton_ = new QPushButton(QStringLiteral("İlk Firmayı Oluştur"));
    layout->addWidget(createButton_);
    connect(createButton_, &QPushButton::clicked, this, &Tfrmkoopsec::offerFirstCompany);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { chooseCurrent(); });
    resize(560, 320);
    reload();
}

void Tfrmkoopsec::reload()
{
    grid_->setRowCount(0);
    QSqlQuery q = dm->exec(QStringLiteral("SELECT BLGLKODU, UNVANI, ODA FROM KOOPERATIF ORDER BY BLGLKODU"));
    while (q.next()) {
        const int r = grid_->rowCount();
        grid_->insertRow(r);
        // The cells follow the order of the SELECT, and chooseCurrent relies on column 0 holding
        // BLGLKODU.
        for (int c = 0; c < 3; ++c) grid_->setItem(r, c, new QTableWidgetItem(q.value(c).toString()));
    }
    // With the first row current, Enter can choose a company at once.
    if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 0);
    createButton_->setVisible(grid_->rowCount() == 0);
}

bool Tfrmkoopsec::chooseCurrent()
{
    const int r = grid_->currentRow();
    // An empty grid has current row -1, so Enter does nothing there.
    if (r < 0 || !grid_->item(r, 0)) return false;
    // The code must be set before done(), which refuses to close while it is empty.
    dm->CompanyCode = grid_->item(r, 0)->text();
    done(QDialog::Accepted);
    return true;
}

void Tfrmkoopsec::createFirstCompany(const QString& title)
{
    runCommand(this, [&] {
        // Counted again because offerFirstCompany counted before its two questions, and a company
        // may have been added while they were open. The number 1 in the INSERT relies on the table
        // being empty.
        if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KOOPERATIF")).toInt() > 0) return;
        // The first company is company 1; taking a number moves the company numbers past it.
        dm->nextRowNumber(QStringLiteral("KOOPERATIF"), QStringLiteral("BLGLKODU"));
        dm->exec(QStringLiteral("INSERT INTO KOOPERATIF (BLGLKODU, UNVANI, TIPI, FAIZTIPI, FAIZORANI, OPSIYONGUN, TEL1, TEL3) "
                                "VALUES (1, ?, ?, 'Aylık', 5, 0, 'Online', 'Türkçe')"),
                 {title, kNewCompanyType});
        dm->commit();
    });
    // These two calls stand outside the command, so they also run after its early return and show
    // a company that was already there.
    dm->IBkoop.open();
    reload();
}

void Tfrmkoopsec::offerFirstCompany()
{
    if (dm->scalar(QStringLiteral("SELECT COUNT(*) FROM KOOPERATIF")).toInt() > 0) return;
    if (!msg::question(this, QStringLiteral("Kayıtlı firma bulunamadı.\nİlk firma oluşturulsun mu?"))) return;
    const auto title = msg::askText(this, QStringLiteral("Firma Seçimi"), QStringLiteral("Firma Adı"), false);
    // Without an answer no company is created; the button stays for another try.
    if (!title) return;
    createFirstCompany(title->trimmed());
}

void Tfrmkoopsec::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog may be shown long after it was built, so the rows are read again.
    reload();
    translateOnShow(this);
    if (grid_->rowCount() == 0 && !offered_) {
        // Set before the question is queued, so a dialog shown again does not ask twice. The
        // button can still start the offer.
        offered_ = true;
        // Queued, so the question opens from the event loop after this handler has returned and
        // not in the middle of showing the dialog.
        QMetaObject::invokeMethod(this, &Tfrmkoopsec::offerFirstCompany, Qt::QueuedConnection);
    }
}

void Tfrmkoopsec::keyPressEvent(QKeyEvent* event)
{
    // Handled here because QDialog would use Enter to press its default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        chooseCurrent();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Escape passes through done() as well, so it cannot leave the dialog while no company is
        // set. With a code from an earlier choice it closes and keeps that code.
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(event);
}

// accept(), reject() and closing the window all end up in this override, which makes it the one
// place that holds the dialog open until CompanyCode is filled.
void Tfrmkoopsec::done(int result)
{
    if (dm->CompanyCode.isEmpty()) {
        msg::warning(this, QStringLiteral("Lütfen Firma Seçimi Yapınız"));
        return;
    }
    QDialog::done(result);
}

void ChooseCompany(QWidget* parent)
{
    Tfrmkoopsec screen(parent);
    screen.exec();
}
