/*
 * Creates KART rows for the users of one terminal whose enrol number is not on a card yet. work()
 * loads the known numbers into a CardImport, connects, walks the terminal's users and lets
 * CardImport insert a card for each unknown number. Nothing is committed until the walk has ended
 * and the link is closed; an early return or an exception leaves before scope.done() and the
 * commit. The final status gives the cards made and the users skipped.
 */
#include "tfrmbilgigetir.h"

#include "cardrules.h"
#include "data/messages.h"
#include "data/tdm.h"
#include "devices/terminalaccess.h"
#include "devices/terminalfactory.h"
#include "devices/terminalrules.h"

#include <QSet>

using namespace terminalaccess;

namespace {

// The cards made by one run, written in one command.
class CardImport {
public:
    // The numbers in use are read once into a set, so testing a user costs no query.
    CardImport()
    {
        QSqlQuery q = dm->exec(QStringLiteral("SELECT PARMAKIZINO FROM KART WHERE PARMAKIZINO IS NOT NULL"));
        while (q.next()) known_.insert(q.value(0).toLongLong());
    }
    bool known(int enrol) const { return known_.contains(enrol); }
    void add(int enrol, const QString& terminalName)
    {
        const SplitName name = splitTerminalName(terminalName);
        QVariantMap v = cardrules::newCardDefaults();
        // One fresh key fills both SIRA and CARIKODU: a card given key 41 also gets personnel
        // number 41.
        const qint64 sira = dm->nextRowNumber(QStringLiteral("KART"), QStringLiteral("SIRA"));
        // From here on an insert replaces a default of the same column, so these values win over
        // newCardDefaults.
        v.insert(QStringLiteral("SIRA"), sira);
        v.insert(QStringLiteral("CARIKODU"), sira);
        v.insert(QStringLiteral("PARMAKIZINO"), enrol);
        v.insert(QStringLiteral("ADI"), name.first);
        v.insert(QStringLiteral("SOYADI"), name.last);
        v.insert(QStringLiteral("SICILNO"), QStringLiteral("Normal"));
        QStringList columns, marks;
        QVariantList values;
        // The map is walked once, in key order, so names, marks and values stay aligned: the keys
        // ADI and SIRA give "ADI,SIRA", "?,?" and two values in that order.
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            columns << it.key();
            marks << QStringLiteral("?");
            values << it.value();
        }
        dm->exec(QStringLiteral("INSERT INTO KART (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 values);
        // Noted only after the INSERT went through, so a later record with the same number finds
        // its card and makes no second one.
        known_.insert(enrol);
        ++made_;
    }
    int made() const { return made_; }

private:
    QSet<qint64> known_;
    int made_ = 0;
};

} // namespace

Tfrmbilgigetir::Tfrmbilgigetir(QWidget* parent)
    : TerminalMaintenance(
          {QStringLiteral("Cihazdaki Bilgileri Programa Aktarma Modülü"), QStringLiteral("Cihazdaki Bilgileri Programa Aktarma Modülü"),
           QStringLiteral("Cihazdaki Parmak İzi No -Adı - Soyadı Bilgilerini Programa Personel Kayıt Bilgilerine Aktarır"),
           QStringLiteral("Bilgileri Alınacak Cihazı Seçiniz"), QString(), QStringLiteral("Bilgi Bilgilerini Cihazla Getir"),
           QStringLiteral("Cihazdaki Bilgileri Programa Aktarma İşlemi Onaylandı.Tebrikler ..!"), false, false, true},
          parent)
{
    setObjectName(QStringLiteral("Tfrmbilgigetir"));
}

void Tfrmbilgigetir::work()
{
    const auto row = chosenTerminal();
    const bool zk = row && terminal::isZkFamily(row->password);
    const bool sb = row && row->password == terminal::kSmackbioBrand;
    if (row && !zk && !sb) return;
    if (!row) {
        msg::warning(this, QStringLiteral("Lütfen Cihaz Seçiniz..."));
        return;
    }
    const int m = machineOf(*row);
    int skipped = 0;
    // Opened before CardImport reads the table, so the reading and the inserts both fall within
    // the scope.
    CommandScope scope;
    CardImport cards;
    setStatus(QStringLiteral("Cihaza Bağlanıyor"));
    if (zk) {
        auto reader = TerminalFactory::current().makeZk(*row, QStringLiteral("CZKEM1"));
        if (!reader->ConnectOverTcp(row->ipAdres, 4370)) return setStatus(kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        try {
            // Both lists must load before the walk starts; if either is refused, no card is made.
            if (!reader->LoadUserList(m) || !reader->LoadFingerprintTemplates(m)) {
                reader->CloseConnection();
                return setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı; kart oluşturulmadı."));
            }
            setStatus(QStringLiteral("Cihazdaki Bilgileri Programa Aktarma Aktarılıyor"));
            QString enrolText, name, password;
            int privilege = 0;
            bool enabled = true;
            while (reader->NextUserRecord(m, enrolText, name, password, privilege, enabled)) {
                // The terminal gives the enrol number as text here. One that is not a whole number
                // cannot be stored as PARMAKIZINO, so the user is counted and passed over.
                const auto enrol = wholeNumber(enrolText);
                if (!enrol) {
                    ++skipped;
                    continue;
                }
                if (!cards.known(*enrol)) cards.add(*enrol, name);
            }
        } catch (...) {
            // The terminal is released first, then the error goes on to the caller, so the commit
            // below is not reached.
            reader->CloseConnection();
            throw;
        }
        reader->CloseConnection();
    } else {
        auto reader = TerminalFactory::current().makeSb(*row, QStringLiteral("SBXPC1"));
        QString address = row->ipAdres;
        if (!reader->OpenTcpLink(row->sira, address, smackbioPort(*row), 0)) return setStatus(kNotLinked);
        setStatus(QStringLiteral("Cihaza Bağlandı"));
        try {
            if (!reader->LoadEnrolledIds(m)) {
                reader->CloseLink();
                return setStatus(QStringLiteral("Cihazdaki kullanıcılar okunamadı; kart oluşturulmadı."));
            }
            int enrol = 0, enrolMachine = 0, backup = 0, privilege = 0, enabled = 0;
            // One entry per enrolment backup: the card made for the first serves the others.
            std::vector<int> fresh;
            // This pass only gathers numbers, and the names are read once the listing has ended.
            // Entries 7, 7, 9 with 9 already on a card leave just 7 in fresh.
            while (reader->NextEnrolledId(m, enrol, enrolMachine, backup, privilege, enabled))
                if (!cards.known(enrol) && std::find(fresh.begin(), fresh.end(), enrol) == fresh.end()) fresh.push_back(enrol);
            for (int e : fresh) {
                QString name;
                reader->ReadEnrolleeName(m, e, name);
                cards.add(e, name);
            }
        } catch (...) {
            reader->CloseLink();
            throw;
        }
        reader->CloseLink();
    }
    // Both branches have closed their link by now, so the terminal is not held during the commit.
    scope.done();
    dm->commit();
    QString text = QStringLiteral("Cihazdaki Bilgileri Programa Aktarıldı\nOluşturulan kart: %1").arg(cards.made());
    if (skipped > 0)
        text += QStringLiteral("\nParmak izi numarası sayı olmayan %1 kullanıcı aktarılmadı.").arg(skipped);
    setStatus(text);
}
