#include "tfrmveriaktar.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "devices/terminalaccess.h"
#include "devices/terminalfactory.h"
#include "devices/terminalrules.h"

#include <QHash>

using namespace terminalaccess;

namespace {

const QString kCopied = QStringLiteral("Cihaza Veriler Aktarıldı");
const QString kWhat = QStringLiteral("Aktarılan kullanıcı");

QString cardName(qint64 enrol)
{
    QSqlQuery q = dm->exec(QStringLiteral("SELECT FIRST 1 ADI, SOYADI FROM KART WHERE PARMAKIZINO = ? ORDER BY SIRA"), {enrol});
    if (!q.next()) return QString();
    return q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
}

QString terminalName(const TerminalRow& t)
{
    return t.cihazAdi.isEmpty() ? QStringLiteral("Cihaz %1").arg(t.sira) : t.cihazAdi;
}

} // namespace

Tfrmveriaktar::Tfrmveriaktar(QWidget* parent)
    : TerminalMaintenance({QStringLiteral("Cihazlara Veri Aktarma Modülü"), QStringLiteral("Cihazlara Veri Aktarma Modülü"),
                           QString(), QStringLiteral("Hangi Cihazdan Veri Alınacak ?"),
                           QStringLiteral("Cihazlara Veri Aktar"), QStringLiteral("Cihaz Bilgilerini Aktar"), QString(),
                           true, true, false},
                          parent)
{
    setObjectName(QStringLiteral("Tfrmveriaktar"));
}

void Tfrmveriaktar::work()
{
    const auto source = chosenTerminal();
    const auto target = chosenTarget();
    if (!source || !target) {
        msg::warning(this, QStringLiteral("Lütfen Cihaz Seçiniz..."));
        return;
    }
    std::optional<int> person;
    if (!personText().isEmpty()) {
        person = wholeNumber(personText());
        if (!person) {
            msg::warning(this, QStringLiteral("Kişi Seçiniz: parmak izi numarası tam sayı olmalıdır; aktarım yapılmadı."));
            return;
        }
    }
    if (terminal::isZkFamily(source->password))
        copyZk(*source, *target, person);
    else if (source->password == terminal::kSmackbioBrand)
        copySmackbio(*source, *target, person);
}

void Tfrmveriaktar::copyZk(const TerminalRow& source, const TerminalRow& target, std::optional<int> person)
{
    setStatus(QStringLiteral("Cihaza Bağlanıyor"));
    auto from = TerminalFactory::current().makeZk(source, QStringLiteral("CZKEM9"));
    auto to = TerminalFactory::current().makeZk(target, QStringLiteral("CZKEM10"));
    if (!from->ConnectOverTcp(source.ipAdres, 4370)) {
        setStatus(terminalName(source) + QStringLiteral(": ") + kNotLinked);
        return;
    }
    if (!to->ConnectOverTcp(target.ipAdres, 4370)) {
        from->CloseConnection();
        setStatus(terminalName(target) + QStringLiteral(": ") + kNotLinked);
        return;
    }
    setStatus(QStringLiteral("Cihaza Bağlandı"));
    // Each terminal gets its own machine number.
    const int ms = machineOf(source);
    const int mt = machineOf(target);
    Tally tally;
    try {
        if (!from->LoadUserList(ms) || !from->LoadFingerprintTemplates(ms)) {
            from->CloseConnection();
            to->CloseConnection();
            setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı; veri aktarılmadı."));
            return;
        }
        setStatus(QStringLiteral("Cihazdan Veri Alınıyor Lütfen Bekleyiniz"));
        QString enrol, name, password;
        int privilege = 0;
        bool enabled = true;
        while (from->NextUserRecord(ms, enrol, name, password, privilege, enabled)) {
            const auto number = wholeNumber(enrol);
            if (person && number != person) continue;
            QString card;
            from->ReadCardText(card);
            const QString fromCard = number ? cardName(*number) : QString();
            const QString newName = fromCard.isEmpty() ? name : fromCard;
            // The source's user takes the name too; a disabled user stays disabled.
            from->WriteUserRecord(ms, enrol, newName, password, 0, enabled);
            bool ok = to->SetPendingCardText(card) && to->WriteUserRecord(mt, enrol, newName, password, 0, enabled);
            for (int f = 0; f < 10 && ok; ++f) {
                QString text;
                int length = 0;
                if (from->ReadFingerprintTemplateText(ms, enrol, f, text, length))
                    ok = to->WriteFingerprintTemplateText(mt, enrol, f, text);
            }
            if (ok)
                tally.written();
            else
                tally.failed(enrol, QStringLiteral("Hedef cihaz kabul etmedi"));
        }
    } catch (const TerminalError& e) {
        from->CloseConnection();
        to->CloseConnection();
        setStatus(tally.summary(kWhat) + QLatin1Char('\n') + e.text());
        msg::warning(this, tally.summary(kWhat) + QLatin1Char('\n') + e.text());
        return;
    }
    from->CloseConnection();
    to->CloseConnection();
    setStatus(tally.text(kCopied, kWhat) + QStringLiteral("\nAktarılan kullanıcı sayısı: %1").arg(tally.writtenCount()));
}

void Tfrmveriaktar::copySmackbio(const TerminalRow& source, const TerminalRow& target, std::optional<int> person)
{
    setStatus(QStringLiteral("Cihaza Bağlanıyor"));
    auto from = TerminalFactory::current().makeSb(source, QStringLiteral("SBXPC11"));
    auto to = TerminalFactory::current().makeSb(target, QStringLiteral("SBXPC22"));
    QString sourceAddress = source.ipAdres.trimmed();
    QString targetAddress = target.ipAdres.trimmed();
    if (!from->OpenTcpLink(source.sira, sourceAddress, 5005, 0)) {
        setStatus(terminalName(source) + QStringLiteral(": ") + kNotLinked);
        return;
    }
    // The source stays disabled only while the copy reads it.
    bool disabled = false;
    auto finish = [&] {
        try {
            if (disabled) from->SetTerminalEnabled(source.sira, 1);
        } catch (const TerminalError&) {
        }
        from->CloseLink();
        to->CloseLink();
    };
    Tally tally;
    try {
        disabled = from->SetTerminalEnabled(source.sira, 0);
        if (!to->OpenTcpLink(target.sira, targetAddress, 5005, 0)) {
            finish();
            setStatus(terminalName(target) + QStringLiteral(": ") + kNotLinked);
            return;
        }
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        const int ms = machineOf(source);
        if (!from->LoadEnrolledIds(ms)) {
            finish();
            setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı; veri aktarılmadı."));
            return;
        }
        setStatus(QStringLiteral("Cihazdan Veri Alınıyor Lütfen Bekleyiniz"));
        struct Entry {
            int enrol, backup;
        };
        std::vector<Entry> entries;
        int enrol = 0, enrolMachine = 0, backup = 0, privilege = 0, enabled = 0;
        while (from->NextEnrolledId(ms, enrol, enrolMachine, backup, privilege, enabled))
            entries.push_back({person ? *person : enrol, backup});   // one person: each entry copies that person
        QHash<int, QString> names;
        for (const Entry& e : entries) {
            if (!names.contains(e.enrol)) names.insert(e.enrol, cardName(e.enrol));
            QString name = names.value(e.enrol);
            if (!name.isEmpty()) from->WriteEnrolleeName(source.sira, e.enrol, name);
            QList<int> backups;
            if (e.backup >= 0 && e.backup <= 8)
                for (int b = 0; b <= 9; ++b) backups << b;
            else if (e.backup == 10 || e.backup == 11)
                backups << e.backup;
            bool ok = true;
            for (int b : backups) {
                int priv = 0, pw = 0;
                QVariant data;
                if (from->ReadEnrollmentRecord(source.sira, e.enrol, source.sira, b, priv, data, pw))
                    ok = to->WriteEnrollmentRecord(target.sira, e.enrol, target.sira, b, priv, data, pw) && ok;
            }
            if (!name.isEmpty()) ok = to->WriteEnrolleeName(target.sira, e.enrol, name) && ok;
            if (ok)
                tally.written();
            else
                tally.failed(QString::number(e.enrol), QStringLiteral("Hedef cihaz kabul etmedi"));
        }
    } catch (const TerminalError& e) {
        finish();
        setStatus(tally.summary(kWhat) + QLatin1Char('\n') + e.text());
        msg::warning(this, tally.summary(kWhat) + QLatin1Char('\n') + e.text());
        return;
    }
    finish();
    setStatus(tally.text(kCopied, kWhat) + QStringLiteral("\nAktarılan kayıt sayısı: %1").arg(tally.writtenCount()));
}
