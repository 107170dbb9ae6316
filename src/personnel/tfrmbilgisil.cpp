/*
 * Deletes the enrolment data of one person from one terminal, leaving the card in the database
 * alone. work() checks the chosen terminal and the typed number, opens a ZK or a Smackbio link,
 * sends the delete, closes the link and reports whether the terminal accepted it.
 */
#include "tfrmbilgisil.h"

#include "data/messages.h"
#include "devices/terminalaccess.h"
#include "devices/terminalfactory.h"
#include "devices/terminalrules.h"

namespace {
const QString kDeleted = QStringLiteral("Cihazdaki Bilgi Silindi");
}

Tfrmbilgisil::Tfrmbilgisil(QWidget* parent)
    : TerminalMaintenance({QStringLiteral("Cihazdan Personel Bilgi Sil"), QStringLiteral("Cihazdan Personel Bilgi Sil"),
                           QString(), QStringLiteral("Hangi Cihazdan Veri Alınacak ?"),
                           QStringLiteral("Cihazdan Personel Parmak izi - Kart ve Şifre Bilg Sil"),
                           QStringLiteral("Cihaz Bilgi Sil"),
                           QStringLiteral("Bilg Bilgilerini Cihazla Silme İşlemi Onaylandı.Tebrikler ..!"), true, false,
                           true},
                          parent)
{
    setObjectName(QStringLiteral("Tfrmbilgisil"));
}

void Tfrmbilgisil::work()
{
    const auto row = chosenTerminal();
    if (!row) return;
    const bool zk = terminal::isZkFamily(row->password);
    // A terminal of neither brand ends the command silently, before the number is looked at.
    if (!zk && row->password != terminal::kSmackbioBrand) return;
    // The enrol number must read before the terminal is touched.
    const auto enrol = terminalaccess::wholeNumber(personText());
    if (!enrol) {
        msg::warning(this, QStringLiteral("Kişi Seçiniz: parmak izi numarası tam sayı olmalıdır; cihaza bir şey gönderilmedi."));
        return;
    }
    setStatus(QStringLiteral("Cihaza Bağlanıyor"));
    const int m = machineOf(*row);
    bool done = false;
    if (zk) {
        auto reader = TerminalFactory::current().makeZk(*row, QStringLiteral("CZKEM1"));
        if (!reader->ConnectOverTcp(row->ipAdres, 4370)) return setStatus(terminalaccess::kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        try {
            done = reader->DeleteUserEnrollmentNumeric(m, *enrol, m, 12);
            // Sent only after an accepted delete, while the link is still open.
            if (done) reader->ReloadDeviceData(m);
        } catch (...) {
            // Closes the link before passing the error on; the closing status below is then not
            // set, so a failed call is not reported as a deletion.
            reader->CloseConnection();
            throw;
        }
        reader->CloseConnection();
    } else {
        auto reader = TerminalFactory::current().makeSb(*row, QStringLiteral("SBXPC1"));
        QString address = row->ipAdres;
        if (!reader->OpenTcpLink(row->sira, address, smackbioPort(*row), 0)) return setStatus(terminalaccess::kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        try {
            done = reader->RemoveEnrollment(row->sira, *enrol, row->sira, 12);
        } catch (...) {
            reader->CloseLink();
            throw;
        }
        reader->CloseLink();
    }
    // A refusal by the terminal is an ordinary result and not an exception, so it arrives here as
    // done == false and the message names the number that was asked for.
    setStatus(done ? kDeleted
                   : QStringLiteral("Cihaz %1 numaralı kişinin bilgisini silmedi (kişi cihazda yok ya da cihaz kabul etmedi).")
                         .arg(*enrol));
}
