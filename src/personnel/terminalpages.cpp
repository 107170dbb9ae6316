#include "terminalpages.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "devices/terminalaccess.h"
#include "devices/terminalfactory.h"
#include "devices/terminalrules.h"
#include "devices/tfrmcihazarama.h"
#include "forms/recordkit.h"
#include "tfrmkart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace terminalaccess;

namespace {

const QString kTrue = QStringLiteral("True");

bool isFingerprintReader(const QString& kind)
{
    return kind == terminal::kFingerprintReader || kind == QStringLiteral("Parmak Izi Okuyucu");
}

// A row of the person's access list as the terminal factory needs it.
TerminalRow accessRow(const QSqlRecord& r)
{
    TerminalRow t;
    t.sira = r.value(QStringLiteral("CIHAZSIRA")).toInt();
    t.cihazAdi = r.value(QStringLiteral("CIHAZAD")).toString();
    t.ipAdres = r.value(QStringLiteral("CIHAZIP")).toString();
    t.password = r.value(QStringLiteral("PASSWORD")).toString();
    t.portNo = r.value(QStringLiteral("PORTNO")).toString();
    t.makineNo = t.sira;
    t.bagTip = terminal::kEthernet;
    return t;
}

// Notes why a terminal failed; false for the caller to return.
bool fail(QString& why, const QString& text)
{
    why = text;
    return false;
}

QString who(const TerminalRow& t)
{
    return t.cihazAdi.isEmpty() ? QStringLiteral("Cihaz %1").arg(t.sira) : t.cihazAdi;
}

// Runs one terminal's work; a lost link is named and the next terminal goes on.
template <typename Work>
void onTerminal(Tally& tally, const TerminalRow& t, Work&& work)
{
    try {
        QString why;
        if (work(why))
            tally.written();
        else
            tally.failed(who(t), why);
    } catch (const TerminalError& e) {
        tally.failed(who(t), e.text());
    }
}

} // namespace

struct TerminalPages::Person {
    int enrol = 0;
    QString enrolText;
    qint64 card = 0;
    QString cardText;
    QString first, last;
};

void TerminalPages::install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    Tfrmkart::registerPageProvider([](Tfrmkart& screen) { new TerminalPages(screen); });
}

TerminalPages::TerminalPages(Tfrmkart& screen) : QObject(&screen), screen_(screen)
{
    setObjectName(QStringLiteral("TerminalPages"));
    // Access page.
    auto* accessPage = new QWidget(&screen);
    auto* av = new QVBoxLayout(accessPage);
    auto* buttons = new QHBoxLayout;
    auto* choose = new QPushButton(QStringLiteral("GEÇİŞ YAPILACAK CİHAZLARI SEÇİNİZ"), accessPage);
    auto* store = new QPushButton(QStringLiteral("Giriş Yap Cihazlara Geçiş Yetkisini Ver"), accessPage);
    auto* remove = new QPushButton(QStringLiteral("Çıkış Yap Cihazdan Geçiş Yetkisini Kaldır"), accessPage);
    for (QPushButton* b : {choose, store, remove}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    // What the commands send, as the card's fields stand (the person page's fields, followed as
    // they are typed), so that the user sees it here without turning the page.
    auto* sent = new QHBoxLayout;
    const struct {
        const char* column;
        const char* caption;
    } sentFields[] = {{"PARMAKIZINO", "Kart/Par. No"}, {"HESKODU", "Hes Kodu"}, {"VERGIDAIRESI", "  Kart Numarası"}};
    for (const auto& f : sentFields) {
        auto* label = new QLabel(QString::fromUtf8(f.caption), accessPage);
        auto* shown = new QLineEdit(accessPage);
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
        label->setBuddy(shown);
        if (auto* field = qobject_cast<QLineEdit*>(screen.control(QString::fromLatin1(f.column)))) {
            shown->setText(field->text());
            connect(field, &QLineEdit::textChanged, shown, &QLineEdit::setText);
        }
        sent->addWidget(label);
        sent->addWidget(shown, 1);
    }
    av->addLayout(sent);
    av->addLayout(buttons);
    access_ = new recordkit::ListModel({{QStringLiteral("Sıra"), QStringLiteral("CIHAZSIRA")},
                                        {QStringLiteral("Cihaz Adı"), QStringLiteral("CIHAZAD")},
                                        {QStringLiteral("Cihaz Ip Adres"), QStringLiteral("CIHAZIP")},
                                        {QStringLiteral("İzin Ver"), QStringLiteral("IZIN")}},
                                       this);
    auto* view = new QTableView(accessPage);
    view->setModel(access_);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(1, 260);
    view->setColumnWidth(2, 160);
    av->addWidget(view, 1);
    screen.pages()->addTab(accessPage, QStringLiteral("Kart Tanımla Cihazlardan Geçiş Yetkisi Ver"));
    connect(choose, &QPushButton::clicked, this, [this] { openChooser(); });
    connect(store, &QPushButton::clicked, this, &TerminalPages::storeCard);
    connect(remove, &QPushButton::clicked, this, &TerminalPages::removeCard);

    // Copy page.
    auto* copyPage = new QWidget(&screen);
    auto* cg = new QGridLayout(copyPage);
    cg->addWidget(new QLabel(QStringLiteral("Cihazdan Veriyi Al"), copyPage), 0, 0);
    source_ = new QComboBox(copyPage);
    source_->setMinimumWidth(360);
    cg->addWidget(source_, 0, 1);
    auto* all = new QCheckBox(QStringLiteral("Tüm Cihazlara Parmak Izi Bilgilerini Aktar"), copyPage);
    cg->addWidget(all, 1, 1);
    auto* copy = new QPushButton(QStringLiteral("Parmak Izi Cihaza Aktar"), copyPage);
    copy->setAutoDefault(false);
    cg->addWidget(copy, 2, 1);
    status_ = new QLabel(copyPage);
    status_->setWordWrap(true);
    cg->addWidget(status_, 3, 0, 1, 2);
    cg->setRowStretch(4, 1);
    cg->setColumnStretch(2, 1);
    screen.pages()->addTab(copyPage, QStringLiteral("Cihaza Veri Aktar"));
    connect(copy, &QPushButton::clicked, this, &TerminalPages::copyToAll);

    runCommand(&screen, [this] {
        terminals_ = readTerminalRows();
        source_->addItem(QString());
        for (const TerminalRow& t : terminals_)
            source_->addItem(QStringLiteral("%1  %2  %3").arg(t.cihazNo).arg(t.cihazAdi, t.ipAdres), t.sira);
        reloadAccess();
    });
    connect(&screen.card(), &recordkit::RecordController::currentChanged, this,
            [this] { runCommand(&screen_, [this] { reloadAccess(); }); });
}

void TerminalPages::reloadAccess()
{
    const qint64 sira = screen_.currentSira();
    access_->select(QStringLiteral("SELECT CIHAZSIRA, CIHAZAD, CIHAZIP, IZIN, PASSWORD, PORTNO FROM ZBAGLANTI"
                                   " WHERE KARTID = ? ORDER BY KARTID, CIHAZSIRA"),
                    {sira});
    // "İzin Ver" is a read-only tick.
    for (int r = 0; r < access_->rowCount(); ++r) {
        QStandardItem* item = access_->item(r, 3);
        if (!item) continue;
        const bool on = item->text() == kTrue;
        item->setText(QString());
        item->setCheckable(true);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
}

void TerminalPages::openChooser(const std::function<void(Tfrmcihazarama&)>& drive)
{
    const qint64 sira = screen_.currentSira();
    if (sira <= 0) return;
    dm->CurrentCardId = QString::number(sira);
    {
        Tfrmcihazarama chooser(sira, &screen_);
        if (drive) {
            chooser.show();
            drive(chooser);
            chooser.close();
        } else {
            chooser.exec();
        }
    }
    runCommand(&screen_, [this] { reloadAccess(); });
}

bool TerminalPages::readPerson(Person& p, const QString& emptyMessage, bool needCard)
{
    p.first = screen_.fieldText(QStringLiteral("ADI"));
    p.last = screen_.fieldText(QStringLiteral("SOYADI"));
    p.enrolText = screen_.fieldText(QStringLiteral("PARMAKIZINO")).trimmed();
    p.cardText = screen_.fieldText(QStringLiteral("HESKODU"));
    if (p.enrolText.isEmpty() || (needCard && p.cardText.trimmed().isEmpty())) {
        msg::warning(&screen_, emptyMessage);
        return false;
    }
    // Both numbers must read before any terminal is touched.
    const auto enrol = wholeNumber(p.enrolText);
    const auto card = needCard ? cardNumber(p.cardText) : std::optional<qint64>(0);
    if (!enrol || !card) {
        msg::warning(&screen_, QStringLiteral("Parmak İzi No ve Hes Kodu tam sayı olmalıdır; cihazlara bir şey gönderilmedi."));
        return false;
    }
    p.enrol = *enrol;
    p.enrolText = QString::number(p.enrol);
    p.card = *card;
    p.cardText = QString::number(p.card);
    return true;
}

void TerminalPages::storeCard()
{
    if (screen_.fieldText(QStringLiteral("ADI")).isEmpty()) return;
    Person p;
    if (screen_.card().isEditing() && !screen_.card().post()) return;
    if (!readPerson(p, QStringLiteral("Personele Verilen Kart No alanı boş geçilemez"), true)) return;
    Tally tally;
    QString refusal;
    runCommand(&screen_, [&] {
        reloadAccess();
        // The card number must fit every permitted terminal before any of them is written: a
        // ZK terminal holds four bytes, a SMACKBIO one an integer.
        bool smackbio = false;
        for (int r = 0; r < access_->rowCountAll(); ++r) {
            const QSqlRecord& rec = access_->record(r);
            if (rec.value(QStringLiteral("IZIN")).toString() == kTrue &&
                !terminal::isZkFamily(rec.value(QStringLiteral("PASSWORD")).toString()))
                smackbio = true;
        }
        const qint64 largest = smackbio ? kSmackbioCardMax : kZkCardMax;
        if (p.card < 0 || p.card > largest) {
            refusal = QStringLiteral("Hes Kodu 0 ile %1 arasında olmalıdır%2; cihazlara bir şey gönderilmedi.")
                          .arg(largest)
                          .arg(smackbio ? QStringLiteral(" (SMACKBIO cihazları daha büyüğünü almaz)") : QString());
            return;
        }
        for (int r = 0; r < access_->rowCountAll(); ++r) {
            const QSqlRecord& rec = access_->record(r);
            if (rec.value(QStringLiteral("IZIN")).toString() != kTrue) continue;
            const TerminalRow t = accessRow(rec);
            onTerminal(tally, t, [&](QString& why) {
                const int m = t.sira;
                if (!terminal::isZkFamily(t.password)) {
                    auto sb = TerminalFactory::current().makeSb(t, QStringLiteral("SBXPC10"));
                    QString address = t.ipAdres;
                    if (!sb->OpenTcpLink(m, address, 5005, 0)) return fail(why, kNotLinked);
                    QVariant scratch;
                    const bool ok = sb->WriteEnrollmentValue(m, p.enrol, 11, 0, scratch, int(p.card));
                    sb->CloseLink();
                    if (!ok) why = QStringLiteral("Cihaz kart numarasını kabul etmedi");
                    return ok;
                }
                const bool finger = isFingerprintReader(t.portNo);
                if (!finger && t.portNo != terminal::kCardReader) return fail(why, QStringLiteral("Okuyucu türü bilinmiyor"));
                auto zk = TerminalFactory::current().makeZk(t, QStringLiteral("CZKEM1"));
                if (!zk->ConnectOverTcp(t.ipAdres, 4370)) return fail(why, kNotLinked);
                bool ok = zk->SetPendingCardText(p.cardText);
                if (ok)
                    ok = finger ? zk->WriteUserRecord(m, p.enrolText, p.first, QString(), 0, true)
                                : zk->WriteUserRecordNumeric(m, p.enrol, p.first, QString(), 0, true);
                zk->CloseConnection();
                if (!ok) why = QStringLiteral("Cihaz kullanıcı kaydını kabul etmedi");
                return ok;
            });
        }
    });
    if (!refusal.isEmpty()) {
        msg::warning(&screen_, refusal);
        return;
    }
    msg::info(&screen_, tally.text(QStringLiteral("Cihazlara Kart Numarası Tanımlandı"), QStringLiteral("Kart numarası yazılan cihaz")));
}

void TerminalPages::removeCard()
{
    if (screen_.fieldText(QStringLiteral("ADI")).isEmpty()) return;
    if (screen_.card().isEditing() && !screen_.card().post()) return;
    Person p;
    if (screen_.fieldText(QStringLiteral("HESKODU")).trimmed().isEmpty()) {
        msg::warning(&screen_, QStringLiteral("Personel Verilen Kart No alanı boş geçilemez"));
        return;
    }
    if (!readPerson(p, QStringLiteral("Personel Verilen Kart No alanı boş geçilemez"), false)) return;
    Tally tally;
    runCommand(&screen_, [&] {
        reloadAccess();
        for (int r = 0; r < access_->rowCountAll(); ++r) {
            const QSqlRecord& rec = access_->record(r);
            if (rec.value(QStringLiteral("IZIN")).toString() != kTrue) continue;
            const TerminalRow t = accessRow(rec);
            onTerminal(tally, t, [&](QString& why) {
                const int m = t.sira;
                if (!terminal::isZkFamily(t.password)) {
                    auto sb = TerminalFactory::current().makeSb(t, QStringLiteral("SBXPC10"));
                    QString address = t.ipAdres;
                    if (!sb->OpenTcpLink(m, address, 5005, 0)) return fail(why, kNotLinked);
                    QVariant scratch;
                    const bool ok = sb->WriteEnrollmentValue(m, p.enrol, 11, 0, scratch, 0);
                    sb->CloseLink();
                    if (!ok) why = QStringLiteral("Cihaz kartı silmedi");
                    return ok;
                }
                const bool finger = isFingerprintReader(t.portNo);
                if (!finger && t.portNo != terminal::kCardReader) return fail(why, QStringLiteral("Okuyucu türü bilinmiyor"));
                auto zk = TerminalFactory::current().makeZk(t, QStringLiteral("CZKEM1"));
                if (!zk->ConnectOverTcp(t.ipAdres, 4370)) return fail(why, kNotLinked);
                // Either of the two removals clears the card.
                bool first = false, second = false;
                if (finger) {
                    first = zk->DeleteUserEnrollment(m, p.enrolText, 12);
                    second = zk->DeleteUserEnrollment(m, p.enrolText, 15);
                } else {
                    first = zk->DeleteUserEnrollmentNumeric(m, p.enrol, m, 0);
                    second = zk->DeleteUserEnrollmentNumeric(m, p.enrol, m, 1);
                }
                zk->CloseConnection();
                if (!first && !second) why = QStringLiteral("Cihaz kartı silmedi");
                return first || second;
            });
        }
    });
    msg::info(&screen_, tally.text(QStringLiteral("Cihazlardan Tanımlı Kartlar Silindi"), QStringLiteral("Kartı silinen cihaz")));
}

void TerminalPages::chooseSource(int slot)
{
    const int i = source_->findData(slot);
    if (i >= 0) source_->setCurrentIndex(i);
}

void TerminalPages::setStatus(const QString& text)
{
    status_->setText(text);
    status_->repaint();
}

void TerminalPages::copyToAll()
{
    const QVariant slot = source_->currentData();
    const TerminalRow* source = nullptr;
    for (const TerminalRow& t : terminals_)
        if (slot.isValid() && t.sira == slot.toInt()) source = &t;
    if (!source) {
        msg::warning(&screen_, QStringLiteral("Lütfen Cihaz Seçiniz..."));
        return;
    }
    Person p;
    if (!readPerson(p, QStringLiteral("Lütfen Parmak İzi No Alanını Boş Geçmeyiniz!"), false)) return;
    const TerminalRow src = *source;
    runCommand(&screen_, [&] {
        if (terminal::isZkFamily(src.password))
            copyFromZk(p, src);
        else if (src.password == terminal::kSmackbioBrand)
            copyFromSmackbio(p, src);
    });
}

void TerminalPages::copyFromZk(const Person& p, const TerminalRow& src)
{
    const QString name = p.first + QLatin1Char(' ') + p.last;
    const int m = src.makineNo.toInt();
    QString card, password;
    bool enabled = true;
    std::vector<std::pair<int, QString>> templates;
    try {
        auto zk = TerminalFactory::current().makeZk(src, QStringLiteral("CZKEM9"));
        if (!zk->ConnectOverTcp(src.ipAdres, 4370)) {
            setStatus(kNotLinked);
            msg::warning(&screen_, who(src) + QStringLiteral(": ") + kNotLinked + QStringLiteral("; veri aktarılmadı."));
            return;
        }
        setStatus(QStringLiteral("Cihaz 1 e Bağlandı"));
        bool found = false;
        if (zk->LoadUserList(m) && zk->LoadFingerprintTemplates(m)) {
            setStatus(QStringLiteral("Cihazdan Veri Alınıyor Lütfen Bekleyiniz"));
            QString enrol, stored;
            int privilege = 0;
            while (zk->NextUserRecord(m, enrol, stored, password, privilege, enabled)) {
                if (wholeNumber(enrol) != p.enrol) continue;
                found = true;
                zk->ReadCardText(card);
                for (int f = 0; f < 10; ++f) {
                    QString text;
                    int length = 0;
                    if (zk->ReadFingerprintTemplateText(m, enrol, f, text, length)) templates.emplace_back(f, text);
                }
                // The source's user takes the card's name as well.
                zk->WriteUserRecord(m, p.enrolText, name, password, 0, enabled);
                break;
            }
        } else {
            zk->CloseConnection();
            setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı"));
            msg::warning(&screen_, who(src) + QStringLiteral(": kullanıcılar okunamadı; veri aktarılmadı."));
            return;
        }
        zk->CloseConnection();
        if (!found) {
            setStatus(QStringLiteral("Kişi kaynak cihazda bulunamadı"));
            msg::warning(&screen_, QStringLiteral("%1 numaralı kişi %2 cihazında bulunamadı; veri aktarılmadı.")
                                       .arg(p.enrolText, who(src)));
            return;
        }
    } catch (const TerminalError& e) {
        setStatus(e.text());
        msg::warning(&screen_, who(src) + QStringLiteral(": ") + e.text() + QStringLiteral("; veri aktarılmadı."));
        return;
    }
    Tally tally;
    QString lastTarget;   // the status ends with the last terminal that took the data
    for (const TerminalRow& t : terminals_) {
        if (t.ipAdres == src.ipAdres || !terminal::isZkFamily(t.password)) continue;
        onTerminal(tally, t, [&](QString& why) {
            auto zk = TerminalFactory::current().makeZk(t, QStringLiteral("CZKEM10"));
            if (!zk->ConnectOverTcp(t.ipAdres, 4370)) return fail(why, kNotLinked);
            setStatus(t.cihazAdi + QStringLiteral(" e Bağlandı"));
            const int mt = t.makineNo.toInt();
            bool ok = zk->SetPendingCardText(card) && zk->WriteUserRecord(mt, p.enrolText, name, password, 0, enabled);
            for (const auto& [finger, text] : templates)
                ok = ok && zk->WriteFlaggedFingerprintTemplate(mt, p.enrolText, finger, 1, text);
            zk->CloseConnection();
            if (!ok) return fail(why, QStringLiteral("Cihaz veriyi kabul etmedi"));
            lastTarget = t.cihazAdi;
            setStatus(t.cihazAdi + QStringLiteral(" e Veri Aktarıldı"));
            return true;
        });
    }
    const QString done = lastTarget.isEmpty() ? QStringLiteral("Cihaza Veriler Aktarıldı") : lastTarget + QStringLiteral(" e Veri Aktarıldı");
    setStatus(tally.failedCount() ? tally.summary(QStringLiteral("Veri aktarılan cihaz")) : done);
    msg::info(&screen_, tally.text(done, QStringLiteral("Veri aktarılan cihaz")));
}

void TerminalPages::copyFromSmackbio(const Person& p, const TerminalRow& src)
{
    QString name = p.first + QLatin1Char(' ') + p.last;
    struct Record {
        int backup;
        int privilege;
        QVariant data;
        int password;
    };
    std::vector<Record> records;
    try {
        setStatus(QStringLiteral("Cihaza Bağlanıyor"));
        auto sb = TerminalFactory::current().makeSb(src, QStringLiteral("SBXPC1"));
        QString address = src.ipAdres;
        if (!sb->OpenTcpLink(src.sira, address, 5005, 0)) {
            setStatus(kNotLinked);
            msg::warning(&screen_, who(src) + QStringLiteral(": ") + kNotLinked + QStringLiteral("; veri aktarılmadı."));
            return;
        }
        const int m = src.makineNo.toInt();
        if (!sb->LoadEnrolledIds(m)) {
            sb->CloseLink();
            setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı"));
            msg::warning(&screen_, who(src) + QStringLiteral(": kullanıcılar okunamadı; veri aktarılmadı."));
            return;
        }
        setStatus(QStringLiteral("Cihazdan Veri Alınıyor Lütfen Bekleyiniz"));
        QList<int> backups;
        int enrol = 0, enrolMachine = 0, backup = 0, privilege = 0, enabled = 0;
        while (sb->NextEnrolledId(m, enrol, enrolMachine, backup, privilege, enabled)) {
            if (enrol != p.enrol) continue;
            if (backup >= 0 && backup <= 8)
                for (int b = 0; b <= 9; ++b) backups << b;
            else if (backup == 10 || backup == 11)
                backups << backup;
        }
        if (backups.isEmpty()) {
            sb->CloseLink();
            setStatus(QStringLiteral("Kişi kaynak cihazda bulunamadı"));
            msg::warning(&screen_, QStringLiteral("%1 numaralı kişi %2 cihazında bulunamadı; veri aktarılmadı.")
                                       .arg(p.enrolText, who(src)));
            return;
        }
        sb->WriteEnrolleeName(src.sira, p.enrol, name);
        QSet<int> read;
        for (int b : backups) {
            if (read.contains(b)) continue;
            read.insert(b);
            Record r{b, 0, {}, 0};
            if (sb->ReadEnrollmentRecord(src.sira, p.enrol, src.sira, b, r.privilege, r.data, r.password))
                records.push_back(r);
        }
        sb->CloseLink();
    } catch (const TerminalError& e) {
        setStatus(e.text());
        msg::warning(&screen_, who(src) + QStringLiteral(": ") + e.text() + QStringLiteral("; veri aktarılmadı."));
        return;
    }
    Tally tally;
    for (const TerminalRow& t : terminals_) {
        if (t.ipAdres == src.ipAdres || t.password != terminal::kSmackbioBrand) continue;
        onTerminal(tally, t, [&](QString& why) {
            auto sb = TerminalFactory::current().makeSb(t, QStringLiteral("SBXPC2"));
            QString address = t.ipAdres;
            if (!sb->OpenTcpLink(t.sira, address, 5005, 0)) return fail(why, kNotLinked);
            setStatus(QStringLiteral("Cihaza Bağlandı"));
            bool ok = true;
            for (Record& r : records)
                ok = ok && sb->WriteEnrollmentRecord(t.sira, p.enrol, t.sira, r.backup, r.privilege, r.data, r.password);
            ok = ok && sb->WriteEnrolleeName(t.sira, p.enrol, name);
            sb->CloseLink();
            if (!ok) why = QStringLiteral("Cihaz veriyi kabul etmedi");
            return ok;
        });
    }
    setStatus(tally.failedCount() ? tally.summary(QStringLiteral("Veri aktarılan cihaz")) : QStringLiteral("Cihaza Veriler Aktarıldı"));
    msg::info(&screen_, tally.text(QStringLiteral("Cihaza Veriler Aktarıldı"), QStringLiteral("Veri aktarılan cihaz")));
}
