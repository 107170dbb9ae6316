/*
 * Lets a person pick one card out of KART. The list opens with all cards; each later change of the
 * search text goes through searchChanged, which builds a condition, and selectCards, which runs it
 * and refills the model. A double click passes the row to chooseRow, which keeps that card's SIRA
 * and accepts the dialog. ShowCardSearch wraps this in one modal call and hands the SIRA back.
 */
#include "tfrmkartarama.h"

#include "cardrules.h"
#include "data/tdm.h"
#include "data/textutil.h"
#include "forms/columnlimits.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kSelect = QStringLiteral("SELECT SIRA, PARMAKIZINO, ADI, SOYADI, ISLEM FROM KART");
}

Tfrmkartarama::Tfrmkartarama(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kayit Arama Islemleri"));
    resize(520, 480);
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Hizli Arama"), this));
    search_ = new QLineEdit(this);
    columnlimits::markUnbound(search_);
    search_->setObjectName(QStringLiteral("search"));
    row->addWidget(search_, 1);
    box->addLayout(row);

    model_ = new recordkit::ListModel({{QStringLiteral("Parmak Izi No"), QStringLiteral("PARMAKIZINO")},
                                       {QStringLiteral("Adi"), QStringLiteral("ADI")},
                                       {QStringLiteral("Soyadi"), QStringLiteral("SOYADI")}},
                                      this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    box->addWidget(grid_, 1);

    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { chooseRow(i.row()); });
    // The search text is forced to upper case as it is typed, by the same rule as stored names.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString up = turkishUpper(t);
        if (up != t) {
            // setText moves the cursor to the end, so its place is restored for typing in the
            // middle of a name. setText does not emit textEdited, so this handler does not call
            // itself.
            const int pos = search_->cursorPosition();
            search_->setText(up);
            search_->setCursorPosition(pos);
        }
    });
    connect(search_, &QLineEdit::textChanged, this, &Tfrmkartarama::searchChanged);

    // Opening lists every card, active or left.
    runCommand(this, [this] { selectCards({}, {}); });
    search_->setFocus();
}

void Tfrmkartarama::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    translateOnShow(this);
}

void Tfrmkartarama::selectCards(const QString& where, const QVariantList& params)
{
    // The condition is joined into the SQL as it stands, so callers pass fixed text with
    // placeholders and put typed values in params. An empty condition drops the WHERE part
    // altogether.
    model_->select(kSelect + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)
                       + QStringLiteral(" ORDER BY PARMAKIZINO"),
                   params);
}

void Tfrmkartarama::searchChanged(const QString& text)
{
    // After the first change only active cards are listed, also when the text is cleared.
    runCommand(this, [&] {
        if (text.isEmpty()) {
            selectCards(QStringLiteral("ISLEM = 'NORMAL'"), {});
        } else {
            const QString pattern = cardrules::containsPattern(text);
            selectCards(QStringLiteral("ISLEM = 'NORMAL' AND ") + cardrules::nameContainsCondition(), {pattern, pattern});
        }
    });
}

// Upper-cases here because setText emits textChanged but not textEdited, so the handler for typed
// text does not run.
void Tfrmkartarama::setSearchText(const QString& text) { search_->setText(turkishUpper(text)); }

void Tfrmkartarama::chooseRow(int row)
{
    // Guards against a row outside the loaded records; the dialog then stays open with nothing
    // chosen.
    if (row < 0 || row >= model_->rowCountAll()) return;
    chosen_ = model_->record(row).value(QStringLiteral("SIRA")).toInt();
    accept();
}

int ShowCardSearch(int)
{
    Tfrmkartarama dialog;
    // The result of exec needs no check: chosen_ is set just before accept, so closing the dialog
    // in another way leaves it at 0.
    dialog.exec();
    return dialog.chosenSira();
}
