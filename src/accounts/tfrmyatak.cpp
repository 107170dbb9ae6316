/*
 * Edits the beds of YATAKTANIM one record at a time above a list of them, offering the room names
 * of ODATANIM. The money edits carry their column names as object names, which is how field()
 * finds them when the amount is worked out. Saving posts the record through saveRecord, whose
 * callback then computes TUTAR from price, VAT and discount, writes it with an UPDATE of its own
 * and reads record and list again. The amount is therefore a result of saving and not something
 * the user types.
 */
#include "accounts/tfrmyatak.h"

#include "accounts/accountrules.h"
#include "data/money.h"
#include "data/tdm.h"
#include "forms/recordkit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using recordkit::ListModel;
using recordkit::RecordController;

Tfrmyatak::Tfrmyatak(QWidget* parent) : ListScreen(parent)
{
    // SIRA is read for each row although the list below has columns only for room and bed.
    listQuery_ = QStringLiteral("SELECT SIRA, ODAADI, YATAKADI FROM YATAKTANIM ORDER BY SIRA");
    const auto [box, bar] = definitioneditor::makeFrame(this, QStringLiteral("Tfrmyatak"), QStringLiteral("Yatak Tanım"), {600, 480});
    auto* form = new QFormLayout;
    number_ = definitioneditor::numberField(this, 90);
    room_ = new QComboBox(this);
    // The box is editable, so a room name can also be typed that ODATANIM does not hold.
    room_->setEditable(true);
    name_ = definitioneditor::nameField(this);
    // The object name is what field() searches for, so a money edit made without it could not be
    // read by kaydet.
    auto money = [this](const char* column) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(column));
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    QLineEdit* price = money("FIYATI");
    auto* unit = new QComboBox(this);
    unit->addItems({QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€"), QStringLiteral("GBP")});
    QLineEdit* vat = money("KDV");
    QLineEdit* discount = money("ISKONTO");
    QLineEdit* amount = money("TUTAR");
    form->addRow(QStringLiteral("Sıra"), number_);
    form->addRow(QStringLiteral("Oda Adı"), room_);
    form->addRow(QStringLiteral("Yatak Adı"), name_);
    form->addRow(QStringLiteral("Fiyatı"), price);
    form->addRow(QStringLiteral("Birimi"), unit);
    form->addRow(QStringLiteral("Kdv"), vat);
    form->addRow(QStringLiteral("İskonto"), discount);
    form->addRow(QStringLiteral("Tutar"), amount);
    box->addLayout(form);
    listModel_ = new ListModel({{QStringLiteral("Oda Adı"), QStringLiteral("ODAADI")}, {QStringLiteral("Yatak"), QStringLiteral("YATAKADI")}}, this);
    listView_ = definitioneditor::listView(listModel_, this);
    box->addWidget(listView_, 1);
    records_ = new RecordController(this, QStringLiteral("YATAKTANIM"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));
    auto& f = records_->fields();
    f.bind(QStringLiteral("SIRA"), number_, recordkit::FieldBinder::ReadOnly);
    // TUTAR is bound so that it is shown with the record, but read-only, because kaydet overwrites
    // it with the computed amount.
    f.bind(QStringLiteral("TUTAR"), amount, recordkit::FieldBinder::ReadOnly, 2);
    definitioneditor::bindColumns(f, {{QStringLiteral("ODAADI"), room_}, {QStringLiteral("YATAKADI"), name_}, {QStringLiteral("BIRIMI"), unit}});
    f.bind(QStringLiteral("FIYATI"), price, recordkit::FieldBinder::None, 2);
    f.bind(QStringLiteral("KDV"), vat, recordkit::FieldBinder::None, 2);
    f.bind(QStringLiteral("ISKONTO"), discount, recordkit::FieldBinder::None, 2);
    definitioneditor::followCurrent(this, listView_, listModel_, records_);
    records_->addNavigator(bar, {QStringLiteral("İlk Kayıt"), QStringLiteral("Önceki Kayıt"), QStringLiteral("Sonraki Kayıt"),
                                 QStringLiteral("Son Kayıt")});
    definitioneditor::addEditCommands(bar, this,
                                      {QStringLiteral("Yeni Kayıt"), QStringLiteral("Kaydet"), QStringLiteral("Sil"), QStringLiteral("Çıkış")},
                                      [this] { yeni(); }, [this] { kaydet(); }, [this] { sil(); });
    definitioneditor::locateOnClick(this, listView_, listModel_, records_);
    // Choosing a room moves on to the bed's name.
    connect(room_, &QComboBox::activated, this, [this] { name_->setFocus(); });
    definitioneditor::openRecords(this, records_, {}, [this] {
        // The first item added to an empty combo box becomes its current one; with the signals
        // held back, listeners do not take that for a choice of room.
        room_->blockSignals(true);
        for (const QSqlRecord& r : recordkit::fetchAll(QStringLiteral("SELECT ODAADI FROM ODATANIM ORDER BY SIRA")))
            room_->addItem(r.value(0).toString());
        room_->blockSignals(false);
        refreshList();
        // The currency given here is the same default that yeni() passes, so a bed entered into an
        // empty table starts like any later one. Change both together.
        if (records_->set().isEmpty())
            records_->startNew({{QStringLiteral("BIRIMI"), QStringLiteral("TL")}});
        else
            records_->last();
    });
}

// Works for the four edits the constructor names: FIYATI, KDV, ISKONTO and TUTAR. The result is
// null when no line edit has the given name, so a caller with another column must check it.
QLineEdit* Tfrmyatak::field(const QString& column) const
{
    return findChild<QLineEdit*>(column);
}

void Tfrmyatak::yeni()
{
    definitioneditor::newRecord(this, records_, room_, {{QStringLiteral("BIRIMI"), QStringLiteral("TL")}});
}

// The amount needs the key of the saved row, which is why it is computed in the callback given to
// saveRecord and not before the call.
void Tfrmyatak::kaydet()
{
    definitioneditor::saveRecord(
        this, records_, QStringLiteral("Yatak Bilgileri Kayıt Edildi"), definitioneditor::Commit::Now,
        [this] {
            // The amount follows the price, VAT and discount as saved; a price of 0 gives 0.
            const auto read = [this](const char* c) { return Money::parse(field(QString::fromLatin1(c))->text()).value_or(Money()); };
            // A text that does not parse as money counts as a default Money, so it does not stop
            // the calculation. The three names must match the object names set in the constructor.
            const Money amount = accounts::bedAmount(read("FIYATI"), read("KDV"), read("ISKONTO"));
            // One key serves both the UPDATE and the reload, so the row that got the amount is
            // also the one shown again.
            const QVariant key = records_->currentKey();
            dm->exec(QStringLiteral("UPDATE YATAKTANIM SET TUTAR = ? WHERE SIRA = ?"), {amount.toSql(), key});
            // The UPDATE goes straight to the table, past the controller, whose record still has
            // the old TUTAR until it is read again.
            records_->reload(key);
            refreshList();
        });
}

void Tfrmyatak::sil()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Now, [this] { refreshList(); });
}
