#include "tfrmtumbilgisil.h"

#include "devices/terminalaccess.h"
#include "devices/terminalfactory.h"
#include "devices/terminalrules.h"

Tfrmtumbilgisil::Tfrmtumbilgisil(QWidget* parent)
    : TerminalMaintenance({QStringLiteral("Seçilen Cihazdaki Tüm Bilgileri Sil"),
                           QStringLiteral("Seçilen Cihazdaki Tüm Bilgileri Sil"), QString(),
                           QStringLiteral("Hangi Cihazdan Veri Alınacak ?"),
                           QStringLiteral("Seçilen Cihazdaki Tüm Bilgileri Sil"), QStringLiteral("Cihaz Bilgi Sil"),
                           QStringLiteral("Bilg Bilgilerini Cihazla Silme İşlemi Onaylandı.Tebrikler ..!"), false, false,
                           true},
                          parent)
{
    setObjectName(QStringLiteral("Tfrmtumbilgisil"));
}

void Tfrmtumbilgisil::work()
{
    const auto row = chosenTerminal();
    if (!row) return;
    const int m = machineOf(*row);
    const QString refused = QStringLiteral("Cihaz silme komutunu kabul etmedi; bilgiler silinmedi.");
    if (terminal::isZkFamily(row->password)) {
        setStatus(QStringLiteral("Cihaza Bağlanıyor"));
        auto reader = TerminalFactory::current().makeZk(*row, QStringLiteral("CZKEM1"));
        if (!reader->ConnectOverTcp(row->ipAdres, 4370)) return setStatus(terminalaccess::kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        bool done = false;
        try {
            done = reader->EraseAllDeviceData(m);
            if (done) reader->ReloadDeviceData(m);
        } catch (...) {
            reader->CloseConnection();
            throw;
        }
        reader->CloseConnection();
        setStatus(done ? QStringLiteral("Cihazdaki Tüm Bilgi Silindi") : refused);
    } else if (row->password == terminal::kSmackbioBrand) {
        setStatus(QStringLiteral("Cihaza Bağlanıyor"));
        auto reader = TerminalFactory::current().makeSb(*row, QStringLiteral("SBXPC1"));
        QString address = row->ipAdres;
        if (!reader->OpenTcpLink(row->sira, address, smackbioPort(*row), 0)) return setStatus(terminalaccess::kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        bool done = false;
        try {
            done = reader->WipeTerminalData(m);
        } catch (...) {
            reader->CloseLink();
            throw;
        }
        reader->CloseLink();
        setStatus(done ? QStringLiteral("Seçilen Cihazdan Tüm Bilgi Silindi") : refused);
    }
}
