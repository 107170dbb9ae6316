#include "tfrmyoneticikaldir.h"

#include "devices/terminalaccess.h"
#include "devices/terminalfactory.h"
#include "devices/terminalrules.h"

#include <QSet>

namespace {
const QString kRemoved = QStringLiteral("Cihazdan Yönetici Kaldırıldı");
const QString kNotRead = QStringLiteral("Cihazdaki kullanıcılar okunamadı; yönetici kaldırılmadı.");
} // namespace

Tfrmyoneticikaldir::Tfrmyoneticikaldir(QWidget* parent)
    : TerminalMaintenance({QStringLiteral("Seçilen Cihazdan Yönetici Kaldır"), QStringLiteral("Seçilen Cihazdan Yönetici Kaldır"),
                           QString(), QStringLiteral("Hangi Cihazdan Veri Alınacak ?"),
                           QStringLiteral("Seçilen Cihazdan Yönetici Kaldır"), QStringLiteral("Cihazdan Yönetici Kaldır"),
                           QStringLiteral("Cihazdan Yönetici Kaldırma İşleminiz Onaylandı.Tebrikler ..!"), false, false,
                           true},
                          parent)
{
    setObjectName(QStringLiteral("Tfrmyoneticikaldir"));
}

void Tfrmyoneticikaldir::work()
{
    const auto row = chosenTerminal();
    if (!row) return;
    const int m = machineOf(*row);
    terminalaccess::Tally tally;
    if (terminal::isZkFamily(row->password)) {
        setStatus(QStringLiteral("Cihaza Bağlanıyor"));
        auto reader = TerminalFactory::current().makeZk(*row, QStringLiteral("CZKEM9"));
        if (!reader->ConnectOverTcp(row->ipAdres, 4370)) return setStatus(terminalaccess::kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        try {
            if (!reader->LoadUserList(m) || !reader->LoadFingerprintTemplates(m)) {
                reader->CloseConnection();
                return setStatus(kNotRead);
            }
            QString enrol, name, password;
            int privilege = 0;
            bool enabled = true;
            while (reader->NextUserRecord(m, enrol, name, password, privilege, enabled)) {
                if (reader->WriteUserRecord(m, enrol, name, password, 0, enabled))
                    tally.written();
                else
                    tally.failed(enrol, QStringLiteral("Cihaz kaydı kabul etmedi"));
            }
        } catch (const TerminalError& e) {
            reader->CloseConnection();
            return setStatus(tally.summary(QStringLiteral("Yöneticisi kaldırılan kullanıcı")) + QLatin1Char('\n') + e.text());
        }
        reader->CloseConnection();
    } else if (row->password == terminal::kSmackbioBrand) {
        setStatus(QStringLiteral("Cihaza Bağlanıyor"));
        auto reader = TerminalFactory::current().makeSb(*row, QStringLiteral("SBXPC1"));
        reader->CloseLink();
        QString address = row->ipAdres;
        if (!reader->OpenTcpLink(row->sira, address, smackbioPort(*row), 0)) return setStatus(terminalaccess::kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        try {
            if (!reader->LoadEnrolledIds(m)) {
                reader->CloseLink();
                return setStatus(kNotRead);
            }
            int enrol = 0, enrolMachine = 0, backup = 0, privilege = 0, enabled = 0;
            while (reader->NextEnrolledId(m, enrol, enrolMachine, backup, privilege, enabled)) {
                if (reader->ChangeEnrolleePrivilege(m, enrol, enrolMachine, backup, 0))
                    tally.written();
                else
                    tally.failed(QString::number(enrol), QStringLiteral("Cihaz kaydı kabul etmedi"));
            }
        } catch (const TerminalError& e) {
            reader->CloseLink();
            return setStatus(tally.summary(QStringLiteral("Yöneticisi kaldırılan kayıt")) + QLatin1Char('\n') + e.text());
        }
        reader->CloseLink();
    } else {
        return;
    }
    setStatus(tally.text(kRemoved, QStringLiteral("Yöneticisi kaldırılan kullanıcı")));
}
