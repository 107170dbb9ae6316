#include "terminalpoller.h"

#include "data/tdm.h"
#include "data/failures.h"
#include "downloadsteps.h"
#include "passjournal.h"
#include "passsmshook.h"
#include "terminalfactory.h"
#include "terminalrules.h"

#include <QElapsedTimer>
#include <QHash>

#include <functional>
#include <future>

using namespace terminal;
using passrules::kCodeLimit;

namespace {

// Marks the poller busy for the length of a call; nested calls keep the outer mark.
class BusyMark {
public:
    explicit BusyMark(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~BusyMark() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};

// The moment as it came, so that records of impossible moments keep apart too.
QString momentKey(const PassRecord& r)
{
    return passrules::dateText(r.moment) + QLatin1Char('|') + passrules::timeText(r.moment);
}

QString recordKey(const PassRecord& r)
{
    return QStringLiteral("%1|%2|%3|%4").arg(r.enrolNo, momentKey(r)).arg(r.code).arg(r.inOutMode);
}

// Passes of one person at one moment on one terminal (how many a log holds is counted by it).
QString passKey(const PassRecord& r)
{
    return r.enrolNo.trimmed() + QLatin1Char('|') + momentKey(r);
}

QString zkReader(int slot)
{
    return QStringLiteral("CZKEM%1").arg(slot);
}

QString sbReader(int slot)
{
    return QStringLiteral("SBXPC%1").arg(slot);
}

QString terminalName(const TerminalRow& row)
{
    return row.cihazAdi.trimmed().isEmpty() ? QStringLiteral("%1. cihaz").arg(row.sira) : row.cihazAdi;
}


} // namespace

// What one download pass keeps from record to record.
struct TerminalPoller::Run {
    PassJournal journal;
    std::unique_ptr<PassWriter> writer;
    QString giris, cikis, shiftless;
    std::vector<Movement> pendingSms;
    int uncommitted = 0;
    // Per terminal, said once after it.
    int failed = 0;
    int guessed = 0;
    QString firstError;
    bool notJournalled = false;
    QString lostLink;
};

TerminalPoller::TerminalPoller(QObject* parent) : QObject(parent)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    now_ = [clock] { return clock->elapsed(); };
}

TerminalPoller::~TerminalPoller() = default;

ZkTerminal& TerminalPoller::zk(int number)
{
    auto& slot = zk_[number];
    if (!slot) {
        TerminalRow row;
        for (const TerminalRow& r : rows_)
            if (r.sira == number) row = r;
        slot = TerminalFactory::current().makeZk(row, zkReader(number));
    }
    return *slot;
}

SbTerminal& TerminalPoller::sb(int number)
{
    auto& slot = sb_[number];
    if (!slot) {
        TerminalRow row;
        for (const TerminalRow& r : rows_)
            if (r.sira == number) row = r;
        slot = TerminalFactory::current().makeSb(row, sbReader(number));
    }
    return *slot;
}

QString TerminalPoller::tel1()
{
    if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
    return dm->IBkoop.text(QStringLiteral("TEL1"));
}

void TerminalPoller::pause()
{
    dm->DeviceKind = Paused;
}

void TerminalPoller::deriveMode(int slot)
{
    try {
        if (const auto row = terminalRowOfSlot(slot)) dm->DeviceKind = terminal::deriveMode(row->password, row->portNo, dm->DeviceKind);
    } catch (const std::exception& e) {
        emit statusMessage(failureText(e));
    }
}

void TerminalPoller::closeSmackbioLinks(int first, int last)
{
    for (int k = first; k <= last; ++k) sb(k).CloseLink();
}

// ---- connect-all ---------------------------------------------------------------------------

void TerminalPoller::btnConnectClick()
{
    BusyMark busy(busy_);
    try {
        rows_ = readTerminalRows();
        const QString mark = QStringLiteral("UPDATE  BAGLANTI SET ACIKLAMA='Bağlandı'  WHERE  SIRA=?");
        if (tel1() != QStringLiteral("Ofline")) {
            // Network readers link in parallel, so that unreachable terminals hold the window
            // for one connect time-out in all, not one each.
            std::map<int, std::future<bool>> linking;
            for (const TerminalRow& row : rows_) {
                bool ok = false;
                const int port = row.ipPort.trimmed().toInt(&ok);
                if (!ok || row.password != kZkBrand || row.bagTip == kUsb || isSerialAddress(row.ipAdres) ||
                    !isServedSlot(row.sira) || linking.count(row.sira))
                    continue;
                ZkTerminal& reader = zk(row.sira);
                if (!reader.isNetworkReader()) continue;
                linking[row.sira] = std::async(std::launch::async, [&reader, address = row.ipAdres, port] {
                    return reader.ConnectOverTcp(address, port);
                });
            }
            auto linkZk = [&](const TerminalRow& row, int port) {
                const auto it = linking.find(row.sira);
                if (it == linking.end()) return zk(row.sira).ConnectOverTcp(row.ipAdres, port);
                const bool linked = it->second.get();
                linking.erase(it);
                return linked;
            };
            for (const TerminalRow& row : rows_) {
                try {
                    bool ok = false;
                    const int port = row.ipPort.trimmed().toInt(&ok);
                    if (!ok) {
                        emit statusMessage(QStringLiteral("%1: port numarası geçersiz (\"%2\"); cihaza bağlanılmadı.")
                                               .arg(terminalName(row), row.ipPort));
                        continue;
                    }
                    machineNo_ = port;
                    if (isSerialAddress(row.ipAdres)) {
                        const int baud = row.baudRate.toInt(&ok);
                        if (!ok || row.baudRate.isNull()) {
                            emit statusMessage(QStringLiteral("%1: hız (baud) boş; cihaza bağlanılmadı.").arg(terminalName(row)));
                            continue;
                        }
                        comPortNo_ = serialPortDigit(row.ipAdres);
                        zk(1).setCommPort(comPortNo_);
                        if (!zk(1).ConnectOverSerial(comPortNo_, machineNo_, baud) && !zk(1).lastErrorText().isEmpty())
                            emit statusMessage(QStringLiteral("%1: %2").arg(terminalName(row), zk(1).lastErrorText()));
                        if (row.password == kZkBrand) dm->DeviceKind = ZkFingerprint;
                        if (row.password == kSmackbioBrand) dm->DeviceKind = Smackbio;
                    } else {
                        machineNo_ = 1;
                        if (row.password == kZkBrand && row.bagTip != kUsb) {
                            dm->DeviceKind = ZkFingerprint;
                            if (isServedSlot(row.sira)) {
                                noteLink(zkReader(row.sira), false);
                                const bool linked = linkZk(row, port);
                                noteLink(zkReader(row.sira), linked);
                                if (linked)
                                    dm->exec(mark, {row.sira});
                                else if (zk(row.sira).isNetworkReader())
                                    // A terminal that does not answer is not shown as linked.
                                    dm->exec(QStringLiteral("UPDATE BAGLANTI SET ACIKLAMA = ? WHERE SIRA = ?"), {kNotLinked, row.sira});
                            }
                        }
                    }
                    if (row.password == kSmackbioBrand && row.bagTip != kUsb) {
                        dm->DeviceKind = Paused;
                        if (isServedSlot(row.sira)) {
                            if (row.sira <= 6) sb(row.sira).PrepareLink();
                            QString address = row.ipAdres;
                            noteLink(sbReader(row.sira), false);
                            const bool linked = sb(row.sira).OpenTcpLink(row.sira, address, port, 0);
                            noteLink(sbReader(row.sira), linked);
                            if (linked) dm->exec(mark, {row.sira});
                        }
                    }
                    if (row.password == kSmackbioBrand && row.bagTip == kUsb && row.sira >= 1 && row.sira <= 4) {
                        sb(1).OpenUsbLink(row.sira, 0, 0);
                        dm->exec(mark, {row.sira});
                    }
                } catch (const TerminalError& e) {
                    emit statusMessage(QStringLiteral("%1: %2").arg(terminalName(row), e.text()));
                }
            }
        }
        dm->commit();
        if (!rows_.empty()) {
            const TerminalRow& first = rows_.front();
            dm->DeviceKind = terminal::deriveMode(first.password, first.portNo, dm->DeviceKind);
        }
        lastSlot_ = rows_.empty() ? 0 : rows_.front().sira;
        emit terminalsChanged();
    } catch (const std::exception& e) {
        emit statusMessage(QStringLiteral("Cihazlara bağlanılamadı: %1").arg(failureText(e)));
    }
}

// ---- links that drop while polling ---------------------------------------------------------

void TerminalPoller::noteLink(const QString& reader, bool linked)
{
    LinkState& s = links_[reader];
    s.linked = linked;
    s.failedTries = 0;
    s.nextTry = 0;
    if (linked) s.lost = false;
}

void TerminalPoller::setStatus(const TerminalRow& row, const QString& status)
{
    dm->exec(QStringLiteral("UPDATE BAGLANTI SET ACIKLAMA = ? WHERE SIRA = ?"), {status, row.sira});
    dm->commit();
    emit terminalsChanged();
}

bool TerminalPoller::relink(const TerminalRow& row, const QString& reader)
{
    bool ok = false;
    const int port = row.ipPort.trimmed().toInt(&ok);
    if (!ok) return false;
    if (reader.startsWith(QLatin1String("SBXPC"))) {
        if (row.sira <= 6) sb(row.sira).PrepareLink();
        QString address = row.ipAdres;
        return sb(row.sira).OpenTcpLink(row.sira, address, port, 0);
    }
    if (const auto it = relinking_.find(row.sira); it != relinking_.end()) {
        const bool linked = it->second.get();
        relinking_.erase(it);
        return linked;
    }
    return zk(row.sira).ConnectOverTcp(row.ipAdres, port);
}

void TerminalPoller::startRelinks(const std::function<bool(const TerminalRow&)>& reads)
{
    // Network readers due for another attempt try in parallel, so that several unreachable
    // terminals hold a tick for one connect time-out, not one each.
    const qint64 now = now_();
    for (const TerminalRow& row : rows_) {
        if (!reads(row) || relinking_.count(row.sira)) continue;
        const auto it = links_.find(zkReader(row.sira));
        if (it == links_.end() || it->second.linked || now < it->second.nextTry) continue;
        bool ok = false;
        const int port = row.ipPort.trimmed().toInt(&ok);
        ZkTerminal& reader = zk(row.sira);
        if (!ok || !reader.isNetworkReader()) continue;
        relinking_[row.sira] = std::async(std::launch::async, [&reader, address = row.ipAdres, port] {
            return reader.ConnectOverTcp(address, port);
        });
    }
}

bool TerminalPoller::readyToRead(const TerminalRow& row, const QString& reader)
{
    auto it = links_.find(reader);
    if (it == links_.end() || it->second.linked) return true;
    LinkState& s = it->second;
    const qint64 now = now_();
    if (now < s.nextTry) return false;
    // One attempt (the reader bounds how long a connect may take), then a pause that grows.
    bool linked = false;
    try {
        linked = relink(row, reader);
    } catch (const TerminalError&) {
        linked = false;
    }
    if (!linked) {
        s.nextTry = now + relinkPauseMs(++s.failedTries);
        return false;
    }
    const bool wasLost = s.lost;
    noteLink(reader, true);
    // A terminal that refused its log shows as linked once the log loads.
    if (!s.refused.isEmpty()) return true;
    setStatus(row, kLinked);
    emit statusMessage(wasLost ? QStringLiteral("%1: bağlantı yeniden kuruldu").arg(terminalName(row))
                               : QStringLiteral("%1: cihaza bağlanıldı").arg(terminalName(row)));
    return true;
}

void TerminalPoller::logRefused(const TerminalRow& row, const QString& reader, const QString& why)
{
    LinkState& s = links_[reader];
    const QString text = why.isEmpty() ? QStringLiteral("geçiş kayıtları alınamadı")
                                       : QStringLiteral("geçiş kayıtları alınamadı (%1)").arg(why);
    s.linked = false;
    s.lost = false;
    s.failedTries = 0;
    s.nextTry = now_() + relinkPauseMs(1);
    if (s.refused == text) return;
    s.refused = text;
    // The status column holds 100 characters.
    setStatus(row, (why.isEmpty() ? kLogRefused : QStringLiteral("%1 (%2)").arg(kLogRefused, why)).left(100));
    emit statusMessage(QStringLiteral("%1: %2").arg(terminalName(row), text));
}

void TerminalPoller::logLoaded(const TerminalRow& row, const QString& reader)
{
    auto it = links_.find(reader);
    if (it == links_.end() || it->second.refused.isEmpty()) return;
    it->second.refused.clear();
    setStatus(row, kLinked);
    emit statusMessage(QStringLiteral("%1: geçiş kayıtları yeniden alınıyor").arg(terminalName(row)));
}

void TerminalPoller::logKept(const TerminalRow& row, const QString& reader, const QString& why)
{
    const QString text = why.isEmpty() ? QStringLiteral("cihazdaki geçiş kayıtları silinemedi") : why;
    LinkState& s = links_[reader];
    if (s.kept == text) return;
    s.kept = text;
    emit statusMessage(QStringLiteral("%1: %2").arg(terminalName(row), text));
}

void TerminalPoller::logErased(const QString& reader)
{
    if (auto it = links_.find(reader); it != links_.end()) it->second.kept.clear();
}

void TerminalPoller::linkLost(const TerminalRow& row, const QString& reader)
{
    auto it = links_.find(reader);
    if (it == links_.end() || !it->second.linked) return;
    LinkState& s = it->second;
    s.linked = false;
    s.failedTries = 0;
    s.nextTry = now_() + relinkPauseMs(1);
    if (s.lost) return;
    s.lost = true;
    setStatus(row, kLinkLost);
}

// ---- polling -------------------------------------------------------------------------------

void TerminalPoller::pollTick()
{
    // A tick never runs inside another one (or inside a message one of them shows).
    if (busy_ || !dm) return;
    if (dm->connectionLost()) {
        // Polling waits for the database; the passes stay on the terminals meanwhile.
        if (!dm->reconnectWhenDue()) return;
        emit statusMessage(QStringLiteral("Veritabanı bağlantısı yeniden kuruldu; cihaz kayıtları alınıyor"));
    }
    if (!dm->isOpen()) return;
    BusyMark busy(busy_);
    QString online;
    try {
        online = tel1();
    } catch (const std::exception& e) {
        emit statusMessage(failureText(e));
        return;
    }
    if (online != QStringLiteral("Online") || dm->MachineRole != QStringLiteral("server")) return;
    if (dm->DeviceKind == ZkFingerprint) {
        Button2Click();
        Button3Click();
    }
    if (dm->DeviceKind == Smackbio) {
        Button3Click();
        Button2Click();
    }
    if (dm->DeviceKind == ZkCard) Button4Click();
}

void TerminalPoller::offlineManualDownload()
{
    if (busy_) return;
    BusyMark busy(busy_);
    if (tel1() != QStringLiteral("Ofline")) return;
    btnConnectClick();
    Button2Click();
    Button3Click();
}

void TerminalPoller::Button2Click()
{
    download(ZkFingerprint, &TerminalPoller::zkFingerprint);
}

void TerminalPoller::Button3Click()
{
    download(Smackbio, &TerminalPoller::smackbio);
}

void TerminalPoller::Button4Click()
{
    download(ZkCard, &TerminalPoller::zkCard);
}

void TerminalPoller::download(int ownMode, void (TerminalPoller::*body)(Run&))
{
    BusyMark busy(busy_);
    const int before = dm->DeviceKind;
    dm->DeviceKind = Paused;
    try {
        if (!dm->IBkoop.isOpen()) dm->IBkoop.open();
        Run run;
        run.giris = dm->IBkoop.text(QStringLiteral("GIRIS"));
        run.cikis = dm->IBkoop.text(QStringLiteral("CIKIS"));
        run.shiftless = dm->IBkoop.text(QStringLiteral("ADI_SOYADI"));
        run.writer = std::make_unique<PassWriter>(run.journal, dm->IBkoop.field(QStringLiteral("GECLG")).toInt());
        rows_ = readTerminalRows();
        (this->*body)(run);
        commit(run, true);
        if (!rows_.empty()) lastSlot_ = rows_.back().sira;
        dm->DeviceKind = ownMode;
    } catch (const DbConnectionLost&) {
        // The movements since the last commit are gone with the connection, so what was taken in
        // from the logs is forgotten: the next download after the database is back reads the
        // logs again, which were not erased, and leaves out what is committed already.
        takenIn_.clear();
        dm->DeviceKind = before;
        emit statusMessage(QStringLiteral("Veritabanı bağlantısı koptu: cihaz kayıtları alınamadı, kayıtlar cihazlarda "
                                          "bekliyor; bağlantı yeniden kurulunca alınacak"));
    } catch (const std::exception& e) {
        // Polling goes on: the mode the download found is restored. Movements written since the
        // last commit may be undone, so the logs are read afresh next time.
        takenIn_.clear();
        dm->DeviceKind = before;
        emit statusMessage(QStringLiteral("Cihaz kayıtları alınamadı: %1").arg(failureText(e)));
    }
}

bool TerminalPoller::writeRecords(Run& run, const TerminalRow& row, const PassVariants& v,
                                  const std::vector<PassRecord>& records, bool sms, QHash<QString, int>& taken,
                                  int* fresh)
{
    bool safe = true;
    // The n-th copy of a record in this log is new when fewer than n were taken in before; the
    // n-th pass of a person at one moment is written when fewer than n movements of it exist.
    QHash<QString, int> inLog, passesInLog;
    std::vector<std::pair<const PassRecord*, int>> todo;
    for (const PassRecord& r : records) {
        const int occurrence = ++passesInLog[passKey(r)];
        if (++inLog[recordKey(r)] > taken.value(recordKey(r))) todo.push_back({&r, occurrence});
    }
    if (fresh) *fresh = int(todo.size());
    run.writer->expect(int(todo.size()));
    for (const auto& [record, occurrence] : todo) {
        const PassRecord& r = *record;
        Movement m;
        const PassOutcome outcome = run.writer->write(row, v, r, &m, occurrence);
        if (outcome != PassOutcome::NotJournalled) ++taken[recordKey(r)];
        switch (outcome) {
        case PassOutcome::Written:
            ++run.uncommitted;
            if (run.writer->lastWasGuessed()) ++run.guessed;
            if (sms) run.pendingSms.push_back(m);
            break;
        case PassOutcome::Failed:
            if (run.failed++ == 0) run.firstError = run.writer->lastError();
            break;
        case PassOutcome::NotJournalled:
            safe = false;
            if (!run.notJournalled) run.firstError = run.writer->lastError();
            run.notJournalled = true;
            break;
        default:
            break;
        }
        if (run.uncommitted >= commitEvery_) commit(run, sms);
    }
    return safe;
}

void TerminalPoller::commit(Run& run, bool sms)
{
    if (run.uncommitted > 0) {
        downloadsteps::reached("commit");
        // Other installations' live lists learn of the movements when they are committed.
        dm->exec(QStringLiteral("EXECUTE BLOCK AS BEGIN POST_EVENT 'KAYIT_DEGISTI'; END"));
        dm->commit();
        run.uncommitted = 0;
        downloadsteps::reached("committed");
        emit movementsWritten();
    }
    if (!sms || run.pendingSms.empty()) return;
    // The SMS are about movements that are lasting.
    std::vector<Movement> due;
    due.swap(run.pendingSms);
    for (const Movement& m : due) {
        try {
            if (run.giris == QStringLiteral("True") && m.islemTipi == passrules::kEntry) passSmsHook().entry(m);
            if (run.cikis == QStringLiteral("True") && m.islemTipi == passrules::kExit) passSmsHook().exit(m);
        } catch (const std::exception& e) {
            emit statusMessage(QStringLiteral("SMS gönderilemedi: %1").arg(failureText(e)));
        }
    }
}

void TerminalPoller::report(Run& run, const TerminalRow& row)
{
    QStringList parts;
    if (run.failed > 0)
        parts << QStringLiteral("%1 geçiş kaydı harekete çevrilemedi (%2); kayıtlar Yedek\\yedek.txt dosyasındadır")
                     .arg(run.failed)
                     .arg(run.firstError);
    if (run.notJournalled)
        parts << QStringLiteral("geçiş kayıtları yedek dosyasına yazılamadı (%1); cihazdaki kayıtlar silinmedi")
                     .arg(run.firstError);
    if (run.guessed > 0)
        parts << QStringLiteral("%1 hareketin yönü cihaz ayarından çıkarılamadı; giriş olarak yazıldı").arg(run.guessed);
    if (!run.lostLink.isEmpty())
        parts << QStringLiteral("%1; okunamayan kayıtlar cihazda kaldı").arg(run.lostLink);
    if (!parts.isEmpty()) emit statusMessage(terminalName(row) + QStringLiteral(": ") + parts.join(QStringLiteral("; ")));
    run.failed = run.guessed = 0;
    run.firstError.clear();
    run.notJournalled = false;
    run.lostLink.clear();
}


// ---- ZK fingerprint ------------------------------------------------------------------------

void TerminalPoller::zkFingerprint(Run& run)
{
    auto reads = [](const TerminalRow& row) {
        return row.password == kZkBrand && row.bagTip != kUsb && row.sira >= 1 && row.sira <= 6;
    };
    startRelinks(reads);
    for (const TerminalRow& row : rows_) {
        if (!reads(row)) continue;
        const int k = row.sira;
        ZkTerminal& t = zk(k);
        PassVariants v;
        if (k == 1) {
            v.late = PassVariants::Late::Duration;
            v.earlyLeaving = true;
            v.fallback = true;
            v.repeatedPassCheck = true;
        } else {
            v.late = PassVariants::Late::GraceMark;
        }
        bool refused = false;
        auto load = [&] {
            if (t.LoadAttendanceLog(k == 1 ? 1 : machineNo_)) return true;
            refused = true;
            return false;
        };
        auto read = [&](std::vector<PassRecord>& out, int& seen, QString& lost) {
            QString enrol;
            int code = 0, mode = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, work = 0;
            try {
                while (t.NextAttendanceRecord(machineNo_, enrol, code, mode, y, mo, d, h, mi, s, work)) {
                    ++seen;
                    if (code >= kCodeLimit) continue;
                    // A record without a user id is journalled as bad, not dropped: the log it
                    // came in may be erased.
                    out.push_back({enrol, machineNo_, mode, {y, mo, d, h, mi, s}, code});
                }
            } catch (const TerminalError& e) {
                lost = e.text();
                return false;
            }
            return true;
        };
        const QString reader = zkReader(k);
        if (!readyToRead(row, reader)) continue;
        QHash<QString, int>& taken = takenIn_[reader];
        QString lost;
        try {
            if (load()) {
                logLoaded(row, reader);
                std::vector<PassRecord> records;
                int seen = 0;
                const bool complete = read(records, seen, lost);
                downloadsteps::reached("read");
                bool safe = writeRecords(run, row, v, records, false, taken);
                commit(run, false);
                // Passes made while the records were being written are read before the log is erased.
                const bool eraseLog = complete && safe && seen > 0 &&
                                      settled(run, row, v, taken, load, [&](std::vector<PassRecord>& out, QString& why) {
                                          int seenAgain = 0;
                                          return read(out, seenAgain, why);
                                      }, lost);
                if (eraseLog) erase(row, reader, t, taken);
            }
        } catch (const TerminalError& e) {
            lost = e.text();
        }
        run.lostLink = lost;
        report(run, row);
        if (!lost.isEmpty())
            linkLost(row, reader);
        else if (refused)
            logRefused(row, reader, t.lastErrorText());
    }
}

void TerminalPoller::erase(const TerminalRow& row, const QString& reader, ZkTerminal& t, QHash<QString, int>& taken)
{
    downloadsteps::reached("erase");
    if (t.EraseAttendanceLog(machineNo_)) {
        taken.clear();
        logErased(reader);
    } else {
        logKept(row, reader, t.lastErrorText());
    }
}

bool TerminalPoller::settled(Run& run, const TerminalRow& row, const PassVariants& v, QHash<QString, int>& taken,
                             const std::function<bool()>& load,
                             const std::function<bool(std::vector<PassRecord>&, QString&)>& read, QString& lost)
{
    for (int round = 0; round < 2; ++round) {
        std::vector<PassRecord> again;
        if (!load() || !read(again, lost)) return false;
        int fresh = 0;
        const bool safe = writeRecords(run, row, v, again, false, taken, &fresh);
        commit(run, false);
        if (!safe) return false;
        if (fresh == 0) return true;
    }
    return false;   // still arriving: the next tick reads them
}

// ---- ZK card -------------------------------------------------------------------------------

void TerminalPoller::zkCard(Run& run)
{
    auto reads = [](const TerminalRow& row) { return row.portNo == kCardReader && row.sira >= 1 && row.sira <= 8; };
    startRelinks(reads);
    for (const TerminalRow& row : rows_) {
        if (!reads(row)) continue;
        const int k = row.sira;
        ZkTerminal& t = zk(k);
        PassVariants v;
        v.late = PassVariants::Late::Duration;
        v.earlyLeaving = true;
        v.countsPassesOfAMinute = true;
        bool refused = false;
        auto load = [&] {
            machineNo_ = 4370;
            if (t.LoadAttendanceLog(4370)) return true;
            refused = true;
            return false;
        };
        int handled = 0;   // records that carry a user
        auto read = [&](std::vector<PassRecord>& out, QString& lost) {
            int enrol = 0, fifth = 0, mode = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0;
            try {
                // The reader writes its own machine numbers back into the variable.
                while (t.NextAttendanceRecordNumeric(machineNo_, machineNo_, enrol, machineNo_, fifth, mode, y, mo, d,
                                                     h, mi)) {
                    // No user (0): journalled as bad, and no reason to erase the log.
                    if (enrol > 0) ++handled;
                    out.push_back({QString::number(enrol), machineNo_, mode, {y, mo, d, h, mi, 0}, fifth});
                }
            } catch (const TerminalError& e) {
                lost = e.text();
                return false;
            }
            return true;
        };
        const QString reader = zkReader(k);
        if (!readyToRead(row, reader)) continue;
        QHash<QString, int>& taken = takenIn_[reader];
        QString lost;
        try {
            if (load()) {
                logLoaded(row, reader);
                std::vector<PassRecord> records;
                const bool complete = read(records, lost);
                downloadsteps::reached("read");
                bool safe = writeRecords(run, row, v, records, false, taken);
                commit(run, false);
                // A log whose records carry no user is kept, as before.
                const bool eraseLog = complete && safe && handled > 0 && settled(run, row, v, taken, load, read, lost);
                if (eraseLog) erase(row, reader, t, taken);
            }
        } catch (const TerminalError& e) {
            lost = e.text();
        }
        run.lostLink = lost;
        report(run, row);
        if (!lost.isEmpty())
            linkLost(row, reader);
        else if (refused)
            logRefused(row, reader, t.lastErrorText());
    }
}

// ---- SMACKBIO ------------------------------------------------------------------------------

void TerminalPoller::smackbio(Run& run)
{
    machineNo_ = 1;
    for (const TerminalRow& row : rows_) {
        if (row.password != kSmackbioBrand || row.bagTip == kUsb || !isServedSlot(row.sira)) continue;
        const int k = row.sira;
        SbTerminal& t = sb(k);
        PassVariants v;
        v.late = PassVariants::Late::GraceAmount;
        v.codeRuleOnEmpty = true;
        v.dayTurnStartsTheDay = true;
        v.keepEntryOnToggledExit = false;
        v.asciiToggle = k == 2;
        v.noDayTurnGoesByYesterday = k == 1;
        v.toggleByYesterdayOnly = k == 1 && run.shiftless == QStringLiteral("True");
        const QString reader = sbReader(k);
        if (!readyToRead(row, reader)) continue;
        std::vector<PassRecord> records;
        try {
            if (!t.LoadPassLog(k)) continue;
            int second = 0, enrol = 0, fourth = 0, code = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
            while (t.NextPassRecord(k, second, enrol, fourth, code, y, mo, d, h, mi, s)) {
                if (enrol < 1 || !passrules::codeAccepted(code, k != 1)) continue;
                records.push_back({QString::number(enrol), machineNo_, 0, {y, mo, d, h, mi, s}, code});
            }
        } catch (const TerminalError& e) {
            run.lostLink = e.text();
        }
        writeRecords(run, row, v, records, k >= 2, takenIn_[reader]);
        commit(run, k >= 2);
        const bool lost = !run.lostLink.isEmpty();
        report(run, row);
        if (lost) linkLost(row, reader);
    }
}
