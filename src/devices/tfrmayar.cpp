#include "tfrmayar.h"

#include "data/captions.h"
#include "data/config.h"
#include "data/messages.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "terminalfactory.h"
#include "terminalrules.h"
#include "forms/columnlimits.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>


using namespace terminal;

namespace {

const QString kSaved = QStringLiteral("Bilgileri Kayıt Edildi");
const QString kLinkedText = QStringLiteral("Connect Bağlantı Kuruldu");
const QString kNotLinkedText = QStringLiteral("Disconnect Bağlantı Kurulamadı");
const QString kAdminsRemoved = QStringLiteral("Cihazdan Yönetici Kaldırılmıştır");

void setComboText(QComboBox* box, const QString& text)
{
    int i = box->findText(text);
    if (i < 0) {
        // A stored value the list does not offer (an older brand) is shown as it is.
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

QString text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The table declares no key: a row is found by the values it was read with (rows equal in
// all of them cannot be told apart and are interchangeable).
const QString kSameRow = QStringLiteral(
    "SIRA IS NOT DISTINCT FROM ? AND CIHAZADI IS NOT DISTINCT FROM ? AND BAGTIP IS NOT DISTINCT FROM ?"
    " AND IPADRES IS NOT DISTINCT FROM ? AND IPPORT IS NOT DISTINCT FROM ? AND MAKINENO IS NOT DISTINCT FROM ?"
    " AND PORTNO IS NOT DISTINCT FROM ? AND DURUMU IS NOT DISTINCT FROM ? AND PASSWORD IS NOT DISTINCT FROM ?");

QVariant nullable(const QString& s)
{
    return s.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

QVariantList sameRowParams(const TerminalRow& r)
{
    return {r.sira, nullable(r.cihazAdi), nullable(r.bagTip), nullable(r.ipAdres), nullable(r.ipPort),
            r.makineNo.isNull() ? QVariant(QMetaType(QMetaType::Int)) : r.makineNo, nullable(r.portNo),
            nullable(r.durumu), nullable(r.password)};
}

} // namespace

Tfrmayar::Tfrmayar(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Cihaz Baglanti Ayarlari"));
    buildLayout();
    Tdm::enableEnterToNext(this);
    reload();
}

Tfrmayar::~Tfrmayar() = default;

std::function<void(QWidget*)>& Tfrmayar::translateToEnglish()
{
    static std::function<void(QWidget*)> translate = &translateOnShow;
    return translate;
}

void Tfrmayar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (!translateToEnglish() || !dm || !dm->isOpen()) return;
    runCommand(this, [this] {
        if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
        const QString language = dm->IBkoop.text(QStringLiteral("TEL3"));
        if (captions::isEnglish(language)) translateToEnglish()(this);
    });
}

void Tfrmayar::buildLayout()
{
    auto* top = new QVBoxLayout(this);
    auto* banner = new QLabel(QStringLiteral("ZkSoftware - SmackBio Cihaz Uyumlu"), this);
    QFont bf = banner->font();
    bf.setBold(true);
    bf.setPointSize(bf.pointSize() + 4);
    banner->setFont(bf);
    top->addWidget(banner);

    auto* middle = new QHBoxLayout;
    auto* form = new QFormLayout;
    edMakineNo = new QLineEdit(this);
    cbMarka = new QComboBox(this);
    cbMarka->addItems({kZkBrand, kSmackbioBrand});
    edSira = new QLineEdit(this);
    edCihazAdi = new QLineEdit(this);
    cbBagTip = new QComboBox(this);
    cbBagTip->addItems({kEthernet, kSerial, QString()});
    cbOkuyucu = new QComboBox(this);
    cbOkuyucu->addItems({kFingerprintReader, kCardReader});
    edIpAdres = new QLineEdit(this);
    cbDurumu = new QComboBox(this);
    cbDurumu->addItems({kEntry, kExit, kToggle, QString()});
    form->addRow(QStringLiteral("Cihaz No"), edMakineNo);
    form->addRow(QStringLiteral("Cihaz Markasi"), cbMarka);
    form->addRow(QStringLiteral("Sira"), edSira);
    form->addRow(QStringLiteral("Cihaz Adi"), edCihazAdi);
    form->addRow(QStringLiteral("Baglanti Tipi"), cbBagTip);
    form->addRow(QStringLiteral("Okuyucu"), cbOkuyucu);
    form->addRow(QStringLiteral("Ip Adresi"), edIpAdres);
    form->addRow(QStringLiteral("Islem Durumu"), cbDurumu);
    if (dm && dm->isOpen()) {
        const columnlimits::TableLimits terminals(QStringLiteral("BAGLANTI"));
        terminals.bind(edMakineNo, QStringLiteral("MAKINENO"));
        terminals.bind(edSira, QStringLiteral("SIRA"));
        terminals.bind(edCihazAdi, QStringLiteral("CIHAZADI"));
        terminals.bind(edIpAdres, QStringLiteral("IPADRES"));
    }
    middle->addLayout(form);

    auto* commands = new QVBoxLayout;
    auto button = [&](const QString& caption, void (Tfrmayar::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        commands->addWidget(b);
        return b;
    };
    button(QStringLiteral("Ilk Kayit"), &Tfrmayar::firstRecord);
    button(QStringLiteral("Önceki Kayit"), &Tfrmayar::priorRecord);
    button(QStringLiteral("Sonraki Kayit"), &Tfrmayar::nextRecord);
    button(QStringLiteral("Son Kayit"), &Tfrmayar::lastRecord);
    button(QStringLiteral("Yeni Kayit"), &Tfrmayar::newRecord);
    auto* save = new QPushButton(QStringLiteral("Kaydet"), this);
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { saveRecord(); });
    commands->addWidget(save);
    button(QStringLiteral("Kayit Sil"), &Tfrmayar::deleteRecord);
    btnTest = button(QStringLiteral("Baglantiyi Test Et"), &Tfrmayar::testConnection);
    button(QStringLiteral("Yöneticiyi Kaldir"), &Tfrmayar::removeAdministrators);
    // "&&" shows one ampersand (a single one would mark a shortcut letter).
    button(QStringLiteral("Tarih && Saat"), &Tfrmayar::setClock);
    auto* close = new QPushButton(QStringLiteral("Çikis"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    commands->addWidget(close);
    commands->addStretch();
    middle->addLayout(commands);
    top->addLayout(middle);

    grid = new QTableWidget(0, 6, this);
    grid->setHorizontalHeaderLabels({QStringLiteral("Sira"), QStringLiteral("Cihaz No"), QStringLiteral("Cihaz Adi"),
                                     QStringLiteral("Okuyucu"), QStringLiteral("Baglanti Tipi"),
                                     QStringLiteral("Ip Adres")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    connect(grid, &QTableWidget::cellClicked, this, [this](int r, int) { moveTo(r); });
    top->addWidget(grid);

    statusBox = new QPlainTextEdit(this);
    statusBox->setReadOnly(true);
    QFont sf = statusBox->font();
    sf.setPointSize(sf.pointSize() + 6);
    sf.setBold(true);
    statusBox->setFont(sf);
    statusBox->setMaximumHeight(90);
    setStatus(QString(), QStringLiteral("red"));
    top->addWidget(statusBox);

    auto mark = [this] {
        if (!loading_) modified_ = true;
    };
    for (QLineEdit* e : {edMakineNo, edSira, edCihazAdi, edIpAdres}) connect(e, &QLineEdit::textEdited, this, mark);
    for (QComboBox* c : {cbMarka, cbBagTip, cbOkuyucu, cbDurumu})
        connect(c, &QComboBox::currentTextChanged, this, mark);
    resize(820, 560);
}

void Tfrmayar::setStatus(const QString& t, const QString& color)
{
    statusBox->setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; }").arg(color));
    statusBox->setPlainText(t);
}

void Tfrmayar::reload(int slot)
{
    rows_ = readTerminalRows();
    inserting_ = false;
    modified_ = false;
    current_ = rows_.empty() ? -1 : 0;
    if (slot >= 0)
        for (size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].sira == slot) current_ = int(i);
    fillGrid();
    showRow();
}

void Tfrmayar::fillGrid()
{
    grid->setRowCount(int(rows_.size()));
    for (size_t i = 0; i < rows_.size(); ++i) {
        const TerminalRow& r = rows_[i];
        const QStringList cells{QString::number(r.sira), text(r.makineNo), r.cihazAdi, r.portNo, r.bagTip, r.ipAdres};
        for (int c = 0; c < cells.size(); ++c) grid->setItem(int(i), c, new QTableWidgetItem(cells[c]));
    }
    if (current_ >= 0) grid->selectRow(current_);
}

void Tfrmayar::showRow()
{
    loading_ = true;
    if (current_ < 0 || current_ >= int(rows_.size())) {
        for (QLineEdit* e : {edMakineNo, edSira, edCihazAdi, edIpAdres}) e->clear();
        pendingPort_.clear();
        pendingBaud_ = {};
    } else {
        const TerminalRow& r = rows_[current_];
        edMakineNo->setText(text(r.makineNo));
        setComboText(cbMarka, r.password);
        edSira->setText(QString::number(r.sira));
        edCihazAdi->setText(r.cihazAdi);
        setComboText(cbBagTip, r.bagTip);
        setComboText(cbOkuyucu, r.portNo);
        edIpAdres->setText(r.ipAdres);
        setComboText(cbDurumu, r.durumu);
        pendingPort_ = r.ipPort;
        pendingBaud_ = r.baudRate;
        grid->selectRow(current_);
    }
    loading_ = false;
}

TerminalRow Tfrmayar::fieldsRow() const
{
    TerminalRow r;
    if (!inserting_ && current_ >= 0 && current_ < int(rows_.size())) r = rows_[current_];
    r.sira = edSira->text().trimmed().toInt();
    r.makineNo = edMakineNo->text().trimmed().isEmpty() ? QVariant() : QVariant(edMakineNo->text().trimmed().toInt());
    r.password = cbMarka->currentText();
    r.cihazAdi = edCihazAdi->text();
    r.bagTip = cbBagTip->currentText();
    r.portNo = cbOkuyucu->currentText();
    r.ipAdres = edIpAdres->text().trimmed();
    r.durumu = cbDurumu->currentText();
    r.ipPort = pendingPort_;
    r.baudRate = pendingBaud_;
    return r;
}

bool Tfrmayar::post(bool portRule)
{
    if (!columnlimits::acceptEditors(this)) return false;
    bool ok = false;
    const int sira = edSira->text().trimmed().toInt(&ok);
    if (!ok) {
        msg::warning(this, QStringLiteral("Lütfen cihazın sıra numarasını rakamla giriniz."));
        edSira->setFocus();
        return false;
    }
    if (!isServedSlot(sira)) {
        msg::warning(this, QStringLiteral("%1. sıradaki cihaza bağlı okuyucu yoktur; bu cihaz okunamaz.\n"
                                          "Lütfen 1 ile 8 arasında bir sıra numarası giriniz.")
                               .arg(sira));
        edSira->setFocus();
        return false;
    }
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (rows_[i].sira == sira && (inserting_ || i != current_)) {
            msg::warning(this, QStringLiteral("%1. sırada başka bir cihaz kayıtlıdır; lütfen başka bir sıra numarası giriniz.")
                                   .arg(sira));
            edSira->setFocus();
            return false;
        }
    }
    // The port follows the brand, so the address is one the terminals can be reached at.
    const QString address = edIpAdres->text().trimmed();
    if (const AddressForm form = addressForm(address); form != AddressForm::Usable) {
        const QString brand = cbMarka->currentText();
        msg::warning(this, (form == AddressForm::WithPort
                                ? QStringLiteral("Ip Adresi \"%1\" kullanılamaz: %2 cihazlarına %3 numaralı porttan bağlanılır, "
                                                 "adrese port yazılmaz.")
                                      .arg(address, brand, portForBrand(brand))
                                : QStringLiteral("Ip Adresi \"%1\" bir IP adresi ya da makine adı değildir.").arg(address)) +
                               QStringLiteral("\nLütfen adresi 192.168.1.201 biçiminde ya da bir makine adı olarak, seri hat "
                                              "için COM1 … COM9 olarak giriniz."));
        edIpAdres->setFocus();
        return false;
    }
    const QString machine = edMakineNo->text().trimmed();
    if (!machine.isEmpty()) {
        machine.toInt(&ok);
        if (!ok) {
            msg::warning(this, QStringLiteral("Lütfen cihaz numarasını rakamla giriniz."));
            edMakineNo->setFocus();
            return false;
        }
    }
    TerminalRow r = fieldsRow();
    if (portRule) r.ipPort = portForBrand(r.password);
    const QVariantList values{r.sira, r.makineNo, r.password, r.cihazAdi, r.bagTip, r.portNo, r.ipAdres, r.durumu,
                              r.ipPort, r.baudRate};
    const QString columns = QStringLiteral("SIRA = ?, MAKINENO = ?, PASSWORD = ?, CIHAZADI = ?, BAGTIP = ?, PORTNO = ?,"
                                           " IPADRES = ?, DURUMU = ?, IPPORT = ?, BAUDRATE = ?");
    if (inserting_) {
        QVariantList params = values;
        params << r.sira;   // CIHAZNO of a new row is its slot
        r.cihazNo = r.sira;
        dm->exec(QStringLiteral("INSERT INTO BAGLANTI (SIRA, MAKINENO, PASSWORD, CIHAZADI, BAGTIP, PORTNO,"
                                " IPADRES, DURUMU, IPPORT, BAUDRATE, CIHAZNO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 params);
        rows_.push_back(r);
        current_ = int(rows_.size()) - 1;
        inserting_ = false;
    } else if (current_ >= 0) {
        const QVariantList params = values + sameRowParams(rows_[current_]);
        dm->exec(QStringLiteral("UPDATE BAGLANTI SET %1 WHERE %2 ROWS 1").arg(columns, kSameRow), params);
        rows_[current_] = r;
    } else {
        return true;   // nothing to post on an empty table
    }
    pendingPort_ = r.ipPort;
    modified_ = false;
    fillGrid();
    showRow();
    return true;
}

bool Tfrmayar::moveTo(int index)
{
    if (rows_.empty()) return false;
    index = std::clamp(index, 0, int(rows_.size()) - 1);
    bool moved = true;
    runCommand(this, [&] {
        // Leaving a changed row posts it, as the table component does.
        if ((inserting_ || modified_) && !post(false)) {
            moved = false;
            return;
        }
        current_ = index;
        showRow();
    });
    return moved;
}

void Tfrmayar::firstRecord()
{
    moveTo(0);
}

void Tfrmayar::priorRecord()
{
    moveTo(current_ - 1);
}

void Tfrmayar::nextRecord()
{
    moveTo(current_ + 1);
}

void Tfrmayar::lastRecord()
{
    moveTo(int(rows_.size()) - 1);
}

void Tfrmayar::newRecord()
{
    runCommand(this, [&] {
        dm->commit();
        const int last = dm->scalar(QStringLiteral("select MAX(SIRA) SON  from BAGLANTI")).toInt();
        const int sira = last + 1;
        inserting_ = true;
        modified_ = false;
        loading_ = true;
        edSira->setText(QString::number(sira));
        edMakineNo->setText(QString::number(sira));
        setComboText(cbBagTip, kEthernet);
        setComboText(cbOkuyucu, kFingerprintReader);
        setComboText(cbMarka, kZkBrand);
        setComboText(cbDurumu, kEntry);
        edCihazAdi->clear();
        edIpAdres->clear();
        pendingPort_ = QStringLiteral("4370");
        pendingBaud_ = 115200;
        loading_ = false;
        grid->clearSelection();
        edCihazAdi->setFocus();
        dm->commit();
    });
}

bool Tfrmayar::saveRecord()
{
    bool saved = false;
    runCommand(this, [&] {
        dm->commit();
        if (!post(true)) return;
        msg::info(this, kSaved);
        dm->commit();
        saved = true;
    });
    return saved;
}

void Tfrmayar::deleteRecord()
{
    if (!msg::confirmDelete(this)) return;
    runCommand(this, [&] {
        if (inserting_) {
            inserting_ = false;
        } else if (current_ >= 0) {
            dm->exec(QStringLiteral("DELETE FROM BAGLANTI WHERE %1 ROWS 1").arg(kSameRow), sameRowParams(rows_[current_]));
            rows_.erase(rows_.begin() + current_);
            if (current_ >= int(rows_.size())) current_ = int(rows_.size()) - 1;
        }
        modified_ = false;
        fillGrid();
        showRow();
    });
}

ZkTerminal& Tfrmayar::zk1()
{
    if (!CZKEM1) CZKEM1 = TerminalFactory::current().makeZk(fieldsRow(), QStringLiteral("CZKEM1"));
    return *CZKEM1;
}

ZkTerminal& Tfrmayar::zk9()
{
    if (!CZKEM9) CZKEM9 = TerminalFactory::current().makeZk(fieldsRow(), QStringLiteral("CZKEM9"));
    return *CZKEM9;
}

SbTerminal& Tfrmayar::sb1()
{
    if (!SBXPC1) SBXPC1 = TerminalFactory::current().makeSb(fieldsRow(), QStringLiteral("SBXPC1"));
    return *SBXPC1;
}

void Tfrmayar::testConnection()
{
    runCommand(this, [&] {
        // The test saves the row, with its port following the brand.
        if (!post(true)) return;
        setStatus(QString(), QStringLiteral("red"));
        if (connected_) {
            // Closes what the test opened, whichever reader it went through.
            if (testUsedSb_) {
                sb1().CloseLink();
            } else {
                zk1().ReloadDeviceData(machineNo_);
                zk1().SetDeviceEnabled(machineNo_, true);
                zk1().CloseConnection();
            }
            connected_ = false;
            testUsedSb_ = false;
            btnTest->setText(QStringLiteral("Connect"));
            return;
        }
        const TerminalRow row = fieldsRow();
        const QString address = edIpAdres->text().trimmed();
        machineNo_ = 4370;
        bool linked = false;
        bool viaSb = false;
        if (isSerialAddress(address)) {
            const int port = serialPortDigit(address);
            zk1().setCommPort(port);
            linked = zk1().ConnectOverSerial(port, 4370, 115200);
        } else {
            zk1().SetDeviceEnabled(4370, true);
            if (isZkFamily(row.password)) linked = zk1().ConnectOverTcp(address, 4370);
            if (row.password == kSmackbioBrand) {
                QString a = row.ipAdres;
                linked = sb1().OpenTcpLink(row.sira, a, row.ipPort.toInt(), 0);
                viaSb = true;
            }
            machineNo_ = 1;
        }
        if (linked) {
            setStatus(kLinkedText, QStringLiteral("red"));
            connected_ = true;
            testUsedSb_ = viaSb;
            btnTest->setText(QStringLiteral("Disconnect"));
        } else {
            int code = 0;
            zk1().ReadLastErrorCode(code);
            // A network reader says why (a serial address, a refused comm key, no answer).
            const QString why = viaSb ? QString() : zk1().lastErrorText();
            setStatus(why.isEmpty() ? kNotLinkedText : kNotLinkedText + QLatin1Char('\n') + why, QStringLiteral("red"));
        }
    });
}

void Tfrmayar::setClock()
{
    bool closeScreen = false;
    runCommand(this, [&] {
        const TerminalRow row = fieldsRow();
        if (!isZkFamily(row.password)) {
            msg::warning(this, QStringLiteral("Bu cihazın tarih ve saati programdan ayarlanamaz."));
            return;
        }
        const QString address = edIpAdres->text().trimmed();
        bool linked;
        if (isSerialAddress(address)) {
            const int port = serialPortDigit(address);
            zk1().setCommPort(port);
            linked = zk1().ConnectOverSerial(port, 4370, 115200);
        } else {
            linked = zk1().ConnectOverTcp(address, 4370);
        }
        if (!linked) {
            msg::warning(this, QStringLiteral("Cihaza bağlanılamadı; tarih ve saat gönderilemedi."));
            return;
        }
        const QDate d = QDate::currentDate();
        const QTime t = QTime::currentTime();
        const bool taken = zk1().SetDeviceClock(row.sira, d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
        zk1().CloseConnection();
        if (!taken) {
            msg::warning(this, QStringLiteral("Cihaz tarih ve saati kabul etmedi."));
            return;
        }
        msg::info(this, QStringLiteral("Cihazın tarih ve saati ayarlandı: %1 %2")
                            .arg(d.toString(QStringLiteral("dd.MM.yyyy")), t.toString(QStringLiteral("HH:mm:ss"))));
        closeScreen = true;
    });
    if (closeScreen) accept();
}

void Tfrmayar::removeAdministrators()
{
    if (!msg::operatorCodeIsSet(this, QStringLiteral("Cihazdan Yönetici Kaldırma yapılmadı"))) return;
    const auto code = msg::askText(this, QStringLiteral("Cihazdan Yönetici Kaldırma"),
                                   QStringLiteral("Cihazdan Yönetici Kaldırma İşlemi için şifreyi Giriniz:"), true);
    if (!code) return;
    if (!Config::instance().checkOperatorCode(*code)) {
        // A wrong code ends the program; what is pending is kept.
        try {
            dm->commit();
        } catch (...) {
        }
        // Through the program's end, which stops the terminal threads before it closes.
        EndProgram(0);
        return;
    }
    msg::congratulate(this, QStringLiteral("Cihazdan Yönetici Kaldırma İşleminiz Onaylandı.Tebrikler ..!"));
    runCommand(this, [&] {
        const TerminalRow row = fieldsRow();
        if (row.cihazAdi.trimmed().isEmpty()) return;
        if (isZkFamily(row.password) && row.portNo == kFingerprintReader)
            removeZkAdministrators(row, true);
        else if (isZkFamily(row.password) && row.portNo == kCardReader)
            removeZkAdministrators(row, false);
        else if (row.password == kSmackbioBrand)
            removeSbAdministrators(row);
    });
}

void Tfrmayar::removeZkAdministrators(const TerminalRow& row, bool fingerprint)
{
    ZkTerminal& zk = zk9();
    if (!zk.ConnectOverTcp(row.ipAdres, 4370)) {
        setStatus(QStringLiteral("Cihaza bağlanılamadı; yönetici kaldırılamadı."), QStringLiteral("red"));
        return;
    }
    const int machine = row.makineNo.toInt();
    const bool loaded = fingerprint ? zk.LoadUserList(machine) && zk.LoadFingerprintTemplates(machine)
                                    : zk.LoadUserList(machine);
    if (!loaded) {
        zk.CloseConnection();
        setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı; yönetici kaldırılamadı."), QStringLiteral("red"));
        return;
    }
    int changed = 0;
    QString name, password;
    int privilege = 0;
    bool enabled = true;
    if (fingerprint) {
        QString enrol;
        while (zk.NextUserRecord(machine, enrol, name, password, privilege, enabled)) {
            if (privilege != 0) ++changed;
            zk.WriteUserRecord(machine, enrol, name, password, 0, enabled);
        }
    } else {
        int enrol = 0;
        while (zk.NextUserRecordNumeric(machine, enrol, name, password, privilege, enabled)) {
            if (privilege != 0) ++changed;
            zk.WriteUserRecordNumeric(machine, enrol, name, password, 0, enabled);
        }
    }
    zk.CloseConnection();
    setStatus(kAdminsRemoved + QStringLiteral("\nYöneticisi kaldırılan kullanıcı sayısı: %1").arg(changed),
              QStringLiteral("blue"));
}

void Tfrmayar::removeSbAdministrators(const TerminalRow& row)
{
    SbTerminal& sb = sb1();
    sb.CloseLink();
    QString address = row.ipAdres;
    if (!sb.OpenTcpLink(row.sira, address, 5005, 0)) {
        setStatus(QStringLiteral("Cihaza bağlanılamadı; yönetici kaldırılamadı."), QStringLiteral("red"));
        return;
    }
    const int machine = row.makineNo.toInt();
    if (!sb.LoadEnrolledIds(machine)) {
        sb.CloseLink();
        setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı; yönetici kaldırılamadı."), QStringLiteral("red"));
        return;
    }
    QSet<int> changed;
    int enrol = 0, enrolMachine = 0, backup = 0, privilege = 0, enabled = 0;
    while (sb.NextEnrolledId(machine, enrol, enrolMachine, backup, privilege, enabled)) {
        if (privilege != 0) changed.insert(enrol);
        sb.ChangeEnrolleePrivilege(machine, enrol, enrolMachine, backup, 0);
    }
    sb.CloseLink();
    setStatus(kAdminsRemoved + QStringLiteral("\nYöneticisi kaldırılan kullanıcı sayısı: %1").arg(changed.size()),
              QStringLiteral("blue"));
}
