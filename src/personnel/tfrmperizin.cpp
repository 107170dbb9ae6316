#include "tfrmperizin.h"

#include "data/captions.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "forms/definitioneditor.h"
#include "personnel/leavetypebox.h"
#include "personnel/tfrmizindilekce.h"
#include "personnel/tfrmkartarama.h"
#include "personnel/tfrmtatiltanim.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

std::function<void(QWidget*)>& Tfrmperizin::translateHook()
{
    static std::function<void(QWidget*)> hook = &translateOnShow;
    return hook;
}

Tfrmperizin::Tfrmperizin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfrmperizin"));
    setWindowTitle(QStringLiteral("Personel Izin Girisi"));
    cardSearch = [] { return ShowCardSearch(); };
    openTypeEditor = [](QWidget* p) {
        Tfrmtatiltanim editor(p);
        editor.exec();
    };
    openLeaveList = [](QWidget* p) {
        TFrmIzinDilekce list(p);
        list.exec();
    };

    records_ = new recordkit::RecordController(this, QStringLiteral("IZIN"), QStringLiteral("SIRA"), this);
    records_->set().setOrder(QStringLiteral("SIRA"));

    auto* bar = new QToolBar(this);
    captions::tag(bar, "large");
    records_->addNavigator(bar, definitioneditor::shortNavigator());
    definitioneditor::addCommands(bar, this,
                                  {{QStringLiteral("Kaydet"), [this] { saveRecord(); }},
                                   {QStringLiteral("Sil"), [this] { deleteRecord(); }},
                                   {QStringLiteral("Personel Izin Listesi"), [this] { showLeaveList(); }},
                                   {QStringLiteral("Çikis"), [this] { reject(); }}});

    date_ = new recordkit::DateField;
    personNo_ = new QLineEdit;
    personNo_->setReadOnly(true);
    personSira_ = new QLineEdit;
    personSira_->setVisible(false);
    nameEdit_ = new QLineEdit;
    nameEdit_->setVisible(false);
    personName_ = new QLabel;
    first_ = new recordkit::DateField;
    last_ = new recordkit::DateField;
    startTime_ = new recordkit::TimeField;
    endTime_ = new recordkit::TimeField;
    for (recordkit::TimeField* t : {startTime_, endTime_}) t->setDisplayFormat(QStringLiteral("HH:mm"));
    type_ = new QComboBox;
    type_->setEditable(true);
    address_ = new QPlainTextEdit;
    address_->setMaximumHeight(60);
    phone_ = new QLineEdit;
    note_ = new QPlainTextEdit;
    note_->setMaximumHeight(60);

    auto* personRow = new QHBoxLayout;
    auto* addPerson = new QPushButton(QStringLiteral("Ekle"));
    personRow->addWidget(personNo_);
    personRow->addWidget(addPerson);
    personRow->addWidget(personName_, 1);
    connect(addPerson, &QPushButton::clicked, this, &Tfrmperizin::choosePerson);
    auto* typeRow = new QHBoxLayout;
    auto* addType = new QPushButton(QStringLiteral("Ekle"));
    typeRow->addWidget(type_, 1);
    typeRow->addWidget(addType);
    connect(addType, &QPushButton::clicked, this, &Tfrmperizin::addLeaveType);
    connect(type_, &QComboBox::activated, this, &Tfrmperizin::chooseType);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Islem Tarihi"), date_);
    form->addRow(QStringLiteral("Personel No"), personRow);
    form->addRow(QStringLiteral("Baslangiç Tarihi"), first_);
    form->addRow(QStringLiteral("Bitis Tarihi"), last_);
    form->addRow(QStringLiteral("Baslangiç Saati"), startTime_);
    form->addRow(QStringLiteral("Bitis Saati"), endTime_);
    form->addRow(QStringLiteral("Izin"), typeRow);
    form->addRow(QStringLiteral("Izindeki Adresi"), address_);
    form->addRow(QStringLiteral("Izin Telefonu"), phone_);
    form->addRow(QStringLiteral("Açiklama"), note_);

    recordkit::FieldBinder& f = records_->fields();
    f.setTable(QStringLiteral("IZIN"));
    definitioneditor::bindColumns(f, {{QStringLiteral("TARIHI"), date_}, {QStringLiteral("PERSONELNO"), personNo_},
                                      {QStringLiteral("PERSONELSIRA"), personSira_}, {QStringLiteral("ADSOYAD"), nameEdit_},
                                      {QStringLiteral("BASTAR"), first_}, {QStringLiteral("BITTAR"), last_},
                                      {QStringLiteral("BASSAAT"), startTime_}, {QStringLiteral("BITSAAT"), endTime_},
                                      {QStringLiteral("IZIN"), type_}, {QStringLiteral("IZINADRESI"), address_},
                                      {QStringLiteral("IZINTEL"), phone_}, {QStringLiteral("ACIKLAMA"), note_}});

    photo_ = new recordkit::PhotoPanel(this);
    photo_->setMinimumSize(160, 200);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(photo_);

    grid_ = new recordkit::ListModel({{QStringLiteral("Islem Tarihi"), QStringLiteral("TARIHI")},
                                      {QStringLiteral("Islem Adi"), QStringLiteral("ISLEMAD")},
                                      {QStringLiteral("Personel Ad Soyad"), QStringLiteral("ADSOYAD")},
                                      {QStringLiteral("Gidis Tarihi"), QStringLiteral("BASTAR")},
                                      {QStringLiteral("Dönüs Tarihi"), QStringLiteral("BITTAR")},
                                      {QStringLiteral("Izin Gerekçe"), QStringLiteral("IZIN")},
                                      {QStringLiteral("Izin Telefonu"), QStringLiteral("IZINTEL")},
                                      {QStringLiteral("Açiklama"), QStringLiteral("ACIKLAMA")}},
                                     this);
    view_ = definitioneditor::listView(grid_, this, QAbstractItemView::ExtendedSelection);
    definitioneditor::locateOnClick(this, view_, grid_, records_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addWidget(personSira_);
    layout->addWidget(nameEdit_);
    Tdm::enableEnterToNext(this);

    connect(records_, &recordkit::RecordController::currentChanged, this, &Tfrmperizin::showPerson);

    // The window sits in the bottom-right corner of the screen.
    resize(820, 640);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        move(a.right() - width(), a.bottom() - height());
    }

    runCommand(this, [&] {
        reloadTypes();
        records_->set().reload();
        reloadGrid();
        if (records_->set().isEmpty()) startNewLeave();
        else records_->first();
    });
    showPerson();
    personNo_->setFocus();
    if (translateHook()) translateHook()(this);
}

void Tfrmperizin::startNewLeave()
{
    const QDate today = QDate::currentDate();
    dm->commit();
    records_->startNew({{QStringLiteral("TARIHI"), today},
                        {QStringLiteral("BASTAR"), today},
                        {QStringLiteral("BITTAR"), today},
                        {QStringLiteral("IZIN"), QStringLiteral("Hastalık İzni")},
                        {QStringLiteral("ISLEMAD"), QStringLiteral("Personel İzinleri")}});
    dm->commit();
}

void Tfrmperizin::reloadTypes() { leave::fillLeaveTypeBox(type_, false); }

void Tfrmperizin::reloadGrid() { grid_->select(QStringLiteral("SELECT * FROM IZIN ORDER BY SIRA")); }

void Tfrmperizin::showPerson()
{
    personName_->setText(nameEdit_->text());
    const QVariant sira = records_->value(QStringLiteral("PERSONELSIRA"));
    QString enrol;
    if (!sira.isNull() && sira.isValid()) {
        const QVariant v = dm->scalar(QStringLiteral("SELECT PARMAKIZINO FROM KART WHERE SIRA = ?"), {sira});
        if (v.isValid() && !v.isNull()) enrol = v.toString();
    }
    // The screen makes a missing photo folder, as the card screen does.
    photo_->showPerson(enrol, true);
}

void Tfrmperizin::choosePerson()
{
    const int sira = cardSearch ? cardSearch() : 0;
    if (sira <= 0) return;   // a cancelled search leaves the row unchanged
    runCommand(this, [&] {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT SIRA, CARIKODU, ADI, SOYADI FROM KART WHERE SIRA = ?"), {sira});
        if (!q.next()) return;
        personSira_->setText(q.value(0).toString());
        personNo_->setText(q.value(1).toString());
        nameEdit_->setText(q.value(2).toString() + QLatin1Char(' ') + q.value(3).toString());
        records_->fields().setModified(true);
        showPerson();
        first_->setFocus();
    });
}

void Tfrmperizin::addLeaveType()
{
    if (openTypeEditor) openTypeEditor(this);
    runCommand(this, [&] { reloadTypes(); });
}

void Tfrmperizin::chooseType(int index)
{
    if (index < 0) return;
    type_->setCurrentText(type_->itemText(index));
    address_->setFocus();
}

void Tfrmperizin::saveRecord()
{
    bool saved = false;
    runCommand(this, [&] {
        if (!records_->post()) return;
        saved = true;
    });
    if (!saved) return;
    msg::info(this, QStringLiteral("Bilgiler Kayıt Edildi"));
    runCommand(this, [&] {
        dm->commit();
        reloadGrid();
        records_->reload();
        records_->first();
    });
}

void Tfrmperizin::deleteRecord()
{
    definitioneditor::deleteRecord(this, records_, definitioneditor::Commit::Now, [this] { reloadGrid(); });
}

void Tfrmperizin::showLeaveList()
{
    if (openLeaveList) openLeaveList(this);
}
