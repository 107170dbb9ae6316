/*
 * Copies the names on the personnel cards onto the users stored in one terminal. work() reads the
 * card names into a hash by enrol number, connects, walks the terminal's own user list and writes
 * a name for each user that a card carries. ZK and Smackbio terminals take separate branches with
 * the same shape: open, load the list, step through it, close. A Tally collects accepted and
 * refused users for the closing status text.
 */
#include "tfrmbilgiesitle.h"

#include "data/messages.h"
#include "data/tdm.h"
#include "devices/terminalaccess.h"
#include "devices/terminalfactory.h"
#include "devices/terminalrules.h"

#include <QHash>

using namespace terminalaccess;

namespace {
const QString kSynced = QStringLiteral("Bilgisayardaki Ad ve Soyad Bilgileri Cihaza Aktarıldı");
const QString kWhat = QStringLiteral("Adı yazılan kullanıcı");

// The card names by enrol number, read at once.
QHash<qint64, QString> cardNames()
{
    QHash<qint64, QString> names;
    QSqlQuery q = dm->exec(QStringLiteral("SELECT PARMAKIZINO, ADI, SOYADI FROM KART WHERE PARMAKIZINO IS NOT NULL ORDER BY SIRA"));
    while (q.next()) {
        const qint64 enrol = q.value(0).toLongLong();
        // The query runs in SIRA order and the first card wins when several share a number: with
        // SIRA 5 and 9 both on enrol number 120, the terminal gets the name of card 5.
        if (!names.contains(enrol)) names.insert(enrol, q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString());
    }
    return names;
}
} // namespace

Tfrmbilgiesitle::Tfrmbilgiesitle(QWidget* parent)
    : TerminalMaintenance(
          {QStringLiteral("Bilgi Bilgilerini Cihazla Eşitleme Modülü"), QStringLiteral("Bilgi Bilgilerini Cihazla Eşitleme Modülü"),
           QStringLiteral("Programdaki Ad ve Soyad Bilgilerini Aşağıdaki Seçilen Cihaz İle Eşitleme Yapmak için Aktarılacak Cihazı Seçiniz"),
           QStringLiteral("Aktarılacak Cihazı Seçiniz"), QString(), QStringLiteral("Bilgi Bilgilerini Cihazla Eşitle"),
           QStringLiteral("Bilg Bilgilerini Cihazla Eşitleme İşlemi Onaylandı.Tebrikler ..!"), false, false, true},
          parent)
{
    setObjectName(QStringLiteral("Tfrmbilgiesitle"));
}

void Tfrmbilgiesitle::work()
{
    const auto row = chosenTerminal();
    // A ZK row must also be one of the two reader kinds told apart by portNo, since each kind is
    // written with a different call below; the connection itself uses port 4370.
    const bool zk = row && terminal::isZkFamily(row->password)
                    && (isFingerprintReader(row->portNo) || row->portNo == terminal::kCardReader);
    const bool sb = row && row->password == terminal::kSmackbioBrand;
    // A chosen terminal of another kind ends the command without a message; only a missing choice
    // is warned about.
    if (row && !zk && !sb) return;
    if (!row) {
        msg::warning(this, QStringLiteral("Lütfen Cihaz Seçiniz..."));
        return;
    }
    // Read before connecting, so the card query does not run while the terminal link is open.
    const QHash<qint64, QString> names = cardNames();
    // Every terminal takes its own machine number.
    const int m = machineOf(*row);
    Tally tally;
    setStatus(QStringLiteral("Cihaza Bağlanıyor"));
    if (zk) {
        const bool finger = isFingerprintReader(row->portNo);
        auto reader = TerminalFactory::current().makeZk(*row, QStringLiteral("CZKEM1"));
        if (!reader->ConnectOverTcp(row->ipAdres, 4370)) return setStatus(kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        try {
            // The list has to be loaded before its records can be stepped through. A refusal ends
            // the command before any name is written.
            if (!reader->LoadUserList(m)) {
                reader->CloseConnection();
                return setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı; ad ve soyad aktarılmadı."));
            }
            setStatus(QStringLiteral("Bilgisayardaki ve Cihazdaki Veriler Eşitleniyor"));
            int enrol = 0;
            QString stored, password;
            int privilege = 0;
            bool enabled = true;
            while (reader->NextUserRecordNumeric(m, enrol, stored, password, privilege, enabled)) {
                const auto it = names.constFind(enrol);
                if (it == names.cend()) continue;   // no card carries it: the user keeps its name
                // A disabled user stays disabled.
                const bool ok = finger ? reader->WriteUserRecord(m, QString::number(enrol), *it, password, 0, enabled)
                                       : reader->WriteUserRecordNumeric(m, enrol, *it, password, 0, enabled);
                // A refused user is only noted under its enrol number; the walk goes on with the
                // next one.
                if (ok)
                    tally.written();
                else
                    tally.failed(QString::number(enrol), QStringLiteral("Cihaz kaydı kabul etmedi"));
            }
        } catch (const TerminalError& e) {
            // Names written before the error stay on the terminal, so the status gives the tally
            // first and the error text after it.
            reader->CloseConnection();
            return setStatus(tally.summary(kWhat) + QLatin1Char('\n') + e.text());
        }
        reader->CloseConnection();
    } else {
        auto reader = TerminalFactory::current().makeSb(*row, QStringLiteral("SBXPC1"));
        // row is const, so the address is passed through a local copy.
        QString address = row->ipAdres;
        if (!reader->OpenTcpLink(row->sira, address, smackbioPort(*row), 0)) return setStatus(kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        try {
            if (!reader->LoadEnrolledIds(m)) {
                reader->CloseLink();
                return setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı; ad ve soyad aktarılmadı."));
            }
            int enrol = 0, enrolMachine = 0, backup = 0, privilege = 0, enabled = 0;
            while (reader->NextEnrolledId(m, enrol, enrolMachine, backup, privilege, enabled)) {
                const auto it = names.constFind(enrol);
                if (it == names.cend()) continue;
                QString name = *it;
                if (reader->WriteEnrolleeName(m, enrol, name))
                    tally.written();
                else
                    tally.failed(QString::number(enrol), QStringLiteral("Cihaz adı kabul etmedi"));
            }
        } catch (const TerminalError& e) {
            reader->CloseLink();
            return setStatus(tally.summary(kWhat) + QLatin1Char('\n') + e.text());
        }
        reader->CloseLink();
    }
    // Reached only when the list was walked to its end without a TerminalError.
    setStatus(tally.text(kSynced, kWhat));
}
