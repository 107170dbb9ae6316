#include "terminalpoller.h"

#include "data/failures.h"
#include "data/programend.h"
#include "data/tdm.h"
#include "downloadsteps.h"
#include "passjournal.h"
#include "passsmshook.h"
#include "terminalfactory.h"
#include "terminalrules.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTimer>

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

// What a reader is linked for: a row whose address, port, brand or link type changed needs a
// link of its own.
QString linkKey(const TerminalRow& row)
{
    return QStringList{row.ipAdres.trimmed(), row.ipPort.trimmed(), row.password, row.bagTip}.join(QLatin1Char('|'));
}

// Rows that connect-all links over TCP, through the ZK reader of their slot or the SMACKBIO one.
bool linksOverTcp(const TerminalRow& row)
{
    return (row.password == kZkBrand || row.password == kSmackbioBrand) && row.bagTip != kUsb &&
           !isSerialAddress(row.ipAdres) && isServedSlot(row.sira);
}

template <typename T>
bool isReady(const std::future<T>& f)
{
    // A deferred step (a reader that is not on the network) runs when it is taken.
    return f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

// Work on a thread of its own whose answer is ready before the poller is woken (answerArrived),
// so that a tick woken by it finds the answer in.
template <typename T>
struct OnItsOwnThread {
    std::future<T> answer;
    std::future<void> thread;   // its end is awaited when this goes
};

template <typename T>
OnItsOwnThread<T> onItsOwnThread(TerminalPoller* poller, std::function<T()> work)
{
    auto promise = std::make_shared<std::promise<T>>();
    OnItsOwnThread<T> r;
    r.answer = promise->get_future();
    r.thread = std::async(std::launch::async, [poller, promise, work = std::move(work)] {
        try {
            promise->set_value(work());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
        emit poller->answerArrived();
    });
    return r;
}

// The network half of a ZK step: the log loaded and its records handed over. card: the card
// download's numeric records in whole minutes; otherwise the fingerprint download's, which
// leaves out codes from the limit on. seen counts the records handed over; handled those that
// carry a user.
void readZkLog(ZkTerminal& t, bool card, int& machineNo, std::vector<PassRecord>& out, int& seen, int& handled,
               QString& lost, bool& complete)
{
    complete = false;
    try {
        if (card) {
            int enrol = 0, fifth = 0, mode = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0;
            // The reader writes its own machine numbers back into the variable.
            while (t.NextAttendanceRecordNumeric(machineNo, machineNo, enrol, machineNo, fifth, mode, y, mo, d, h, mi)) {
                ++seen;
                // No user (0): journalled as bad, and no reason to erase the log.
                if (enrol > 0) ++handled;
                out.push_back({QString::number(enrol), machineNo, mode, {y, mo, d, h, mi, 0}, fifth});
            }
        } else {
            QString enrol;
            int code = 0, mode = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, work = 0;
            while (t.NextAttendanceRecord(machineNo, enrol, code, mode, y, mo, d, h, mi, s, work)) {
                ++seen;
                if (code >= kCodeLimit) continue;
                // A record without a user id is journalled as bad, not dropped: the log it
                // came in may be erased.
                out.push_back({enrol, machineNo, mode, {y, mo, d, h, mi, s}, code});
            }
        }
        complete = true;
    } catch (const TerminalError& e) {
        lost = e.text();
    }
}


} // namespace

// What one download pass keeps from record to record.
struct TerminalPoller::Run {
    PassJournal journal;
    std::unique_ptr<PassWriter> writer;
    QString giris, cikis, shiftless;
    std::vector<Movement> pendingSms;
    int uncommitted = 0;
    Said said;   // the SMACKBIO download's, per terminal
};

TerminalPoller::TerminalPoller(QObject* parent) : QObject(parent)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    now_ = [clock] { return clock->elapsed(); };
    // The program ends at once, whatever a terminal is doing: what was read and not committed
    // stays on the terminal.
    programEndStep_ = addProgramEndStep([this] { breakOffFlows(); });
}

TerminalPoller::~TerminalPoller()
{
    removeProgramEndStep(programEndStep_);
    breakOffFlows();
}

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
    breakOffFlows();
    try {
        rows_ = readTerminalRows();
        const QString mark = QStringLiteral("UPDATE  BAGLANTI SET ACIKLAMA='Bağlandı'  WHERE  SIRA=?");
        if (tel1() != QStringLiteral("Ofline")) {
            // Network readers link in parallel, so that unreachable terminals hold the window
            // for one connect time-out in all, not one each.
            std::map<int, OnItsOwnThread<bool>> linking;
            for (const TerminalRow& row : rows_) {
                bool ok = false;
                const int port = row.ipPort.trimmed().toInt(&ok);
                if (!ok || row.password != kZkBrand || row.bagTip == kUsb || isSerialAddress(row.ipAdres) ||
                    !isServedSlot(row.sira) || linking.count(row.sira))
                    continue;
                ZkTerminal& reader = zk(row.sira);
                if (!reader.isNetworkReader()) continue;
                linking[row.sira] = onItsOwnThread<bool>(this, [&reader, address = row.ipAdres, port] {
                    return reader.ConnectOverTcp(address, port);
                });
            }
            // The window paints while they answer.
            auto allAnswered = [&linking] {
                for (const auto& [slot, link] : linking)
                    if (!isReady(link.answer)) return false;
                return true;
            };
            while (!allAnswered()) waitForAnswers(1000, allAnswered);
            auto linkZk = [&](const TerminalRow& row, int port) {
                const auto it = linking.find(row.sira);
                if (it == linking.end()) return zk(row.sira).ConnectOverTcp(row.ipAdres, port);
                const bool linked = it->second.answer.get();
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
                        // Said once: polling tries it again with the pauses, without a word.
                        if (linksOverTcp(row))
                            noteLink(row.password == kSmackbioBrand ? sbReader(row.sira) : zkReader(row.sira), false, row);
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
                                noteLink(zkReader(row.sira), false, row);
                                const bool linked = linkZk(row, port);
                                noteLink(zkReader(row.sira), linked, row);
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
                            noteLink(sbReader(row.sira), false, row);
                            const bool linked = sb(row.sira).OpenTcpLink(row.sira, address, port, 0);
                            noteLink(sbReader(row.sira), linked, row);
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

void TerminalPoller::noteLink(const QString& reader, bool linked, const TerminalRow& row)
{
    LinkState& s = links_[reader];
    s.linked = linked;
    s.failedTries = 0;
    s.nextTry = 0;
    s.row = linkKey(row);
    s.fresh = false;
    if (linked) s.lost = false;
}

void TerminalPoller::noticeRow(const TerminalRow& row, const QString& reader)
{
    if (!linksOverTcp(row)) return;
    LinkState& s = links_[reader];
    const QString key = linkKey(row);
    if (s.row == key && !s.row.isEmpty()) return;
    // Added or changed in the terminal editor: linked as a dropped one is, at once and then
    // after pauses that grow.
    s.row = key;
    s.linked = false;
    s.lost = false;
    s.failedTries = 0;
    s.nextTry = 0;
    s.refused.clear();
    s.kept.clear();
    s.fresh = true;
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
    return zk(row.sira).ConnectOverTcp(row.ipAdres, port);
}

void TerminalPoller::linkTried(const TerminalRow& row, const QString& reader, bool linked, const QString& why,
                               qint64 startedAt)
{
    LinkState& s = links_[reader];
    if (!linked) {
        s.nextTry = startedAt + relinkPauseMs(++s.failedTries);
        if (!s.fresh) return;
        // A terminal added or changed since: the row and the status bar say why, once.
        s.fresh = false;
        bool ok = false;
        row.ipPort.trimmed().toInt(&ok);
        setStatus(row, kNotLinked);
        emit statusMessage(!ok ? QStringLiteral("%1: port numarası geçersiz (\"%2\"); cihaza bağlanılmadı.").arg(terminalName(row), row.ipPort)
                           : why.isEmpty() ? QStringLiteral("%1: cihaza bağlanılamadı").arg(terminalName(row))
                                           : QStringLiteral("%1: %2").arg(terminalName(row), why));
        return;
    }
    const bool wasLost = s.lost;
    noteLink(reader, true, row);
    // A terminal that refused its log shows as linked once the log loads.
    if (!s.refused.isEmpty()) return;
    setStatus(row, kLinked);
    emit statusMessage(wasLost ? QStringLiteral("%1: bağlantı yeniden kuruldu").arg(terminalName(row))
                               : QStringLiteral("%1: cihaza bağlanıldı").arg(terminalName(row)));
}

bool TerminalPoller::readyToRead(const TerminalRow& row, const QString& reader)
{
    noticeRow(row, reader);
    auto it = links_.find(reader);
    if (it == links_.end() || it->second.linked) return true;
    const qint64 now = now_();
    if (now < it->second.nextTry) return false;
    // One attempt (the reader bounds how long a connect may take), then a pause that grows.
    bool linked = false;
    try {
        linked = relink(row, reader);
    } catch (const TerminalError&) {
        linked = false;
    }
    linkTried(row, reader, linked, QString(), now);
    return linked;
}

void TerminalPoller::logRefused(const TerminalRow& row, const QString& reader, const QString& why)
{
    LinkState& s = links_[reader];
    const QString text = why.isEmpty() ? QStringLiteral("geçiş kayıtları alınamadı")
                                       : QStringLiteral("geçiş kayıtları alınamadı (%1)").arg(why);
    s.linked = false;
    s.lost = false;
    s.failedTries = 0;
    // Asked again after its next link, after pauses that grow while it goes on refusing.
    s.nextTry = now_() + relinkPauseMs(++s.refusals);
    if (s.refused == text) return;
    s.refused = text;
    // The status column holds 100 characters.
    setStatus(row, (why.isEmpty() ? kLogRefused : QStringLiteral("%1 (%2)").arg(kLogRefused, why)).left(100));
    emit statusMessage(QStringLiteral("%1: %2").arg(terminalName(row), text));
}

void TerminalPoller::logLoaded(const TerminalRow& row, const QString& reader)
{
    auto it = links_.find(reader);
    if (it == links_.end()) return;
    it->second.refusals = 0;
    if (it->second.refused.isEmpty()) return;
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
    // The mode is read again before each download.
    if (dm->DeviceKind == ZkFingerprint) {
        download(ZkFingerprint, &TerminalPoller::zkFingerprint);
        download(Smackbio, &TerminalPoller::smackbio);
    }
    if (dm->DeviceKind == Smackbio) {
        download(Smackbio, &TerminalPoller::smackbio);
        download(ZkFingerprint, &TerminalPoller::zkFingerprint);
    }
    if (dm->DeviceKind == ZkCard) download(ZkCard, &TerminalPoller::zkCard);
}

void TerminalPoller::offlineManualDownload()
{
    if (busy_) return;
    BusyMark busy(busy_);
    if (tel1() != QStringLiteral("Ofline")) return;
    btnConnectClick();
    download(ZkFingerprint, &TerminalPoller::zkFingerprint);
    download(Smackbio, &TerminalPoller::smackbio);
}

void TerminalPoller::Button2Click()
{
    if (!busy_) download(ZkFingerprint, &TerminalPoller::zkFingerprint);
}

void TerminalPoller::Button3Click()
{
    if (!busy_) download(Smackbio, &TerminalPoller::smackbio);
}

void TerminalPoller::Button4Click()
{
    if (!busy_) download(ZkCard, &TerminalPoller::zkCard);
}

void TerminalPoller::download(int ownMode, void (TerminalPoller::*body)(Run&))
{
    BusyMark busy(busy_);
    ++downloadNo_;
    const int before = dm->DeviceKind;
    dm->DeviceKind = Paused;
    // What the steps under way bring is not used after a failure: the records they read are
    // read again, and nothing of them was erased.
    auto dropFlows = [this] {
        for (auto it = flows_.begin(); it != flows_.end();) {
            // A step not begun is not begun at all; one under way ends by itself.
            if (it->second.step.valid() && it->second.step.wait_for(std::chrono::seconds(0)) == std::future_status::deferred) {
                it = flows_.erase(it);
                continue;
            }
            it->second.dropped = true;
            ++it;
        }
    };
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
        dropFlows();
        dm->DeviceKind = before;
        emit statusMessage(QStringLiteral("Veritabanı bağlantısı koptu: cihaz kayıtları alınamadı, kayıtlar cihazlarda "
                                          "bekliyor; bağlantı yeniden kurulunca alınacak"));
    } catch (const std::exception& e) {
        // Polling goes on: the mode the download found is restored. Movements written since the
        // last commit may be undone, so the logs are read afresh next time.
        takenIn_.clear();
        dropFlows();
        dm->DeviceKind = before;
        emit statusMessage(QStringLiteral("Cihaz kayıtları alınamadı: %1").arg(failureText(e)));
    }
}

bool TerminalPoller::writeRecords(Run& run, Said& said, const TerminalRow& row, const PassVariants& v,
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
            if (run.writer->lastWasGuessed()) ++said.guessed;
            if (sms) run.pendingSms.push_back(m);
            break;
        case PassOutcome::Failed:
            if (said.failed++ == 0) said.firstError = run.writer->lastError();
            break;
        case PassOutcome::NotJournalled:
            safe = false;
            if (!said.notJournalled) said.firstError = run.writer->lastError();
            said.notJournalled = true;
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

void TerminalPoller::report(Said& said, const TerminalRow& row)
{
    QStringList parts;
    if (said.failed > 0)
        parts << QStringLiteral("%1 geçiş kaydı harekete çevrilemedi (%2); kayıtlar Yedek\\yedek.txt dosyasındadır")
                     .arg(said.failed)
                     .arg(said.firstError);
    if (said.notJournalled)
        parts << QStringLiteral("geçiş kayıtları yedek dosyasına yazılamadı (%1); cihazdaki kayıtlar silinmedi")
                     .arg(said.firstError);
    if (said.guessed > 0)
        parts << QStringLiteral("%1 hareketin yönü cihaz ayarından çıkarılamadı; giriş olarak yazıldı").arg(said.guessed);
    if (!said.lostLink.isEmpty())
        parts << QStringLiteral("%1; okunamayan kayıtlar cihazda kaldı").arg(said.lostLink);
    if (!parts.isEmpty()) emit statusMessage(terminalName(row) + QStringLiteral(": ") + parts.join(QStringLiteral("; ")));
    said.failed = said.guessed = 0;
    said.firstError.clear();
    said.notJournalled = false;
    said.lostLink.clear();
}

// ---- the ZK downloads -------------------------------------------------------------------------

void TerminalPoller::zkFingerprint(Run& run)
{
    zkDownload(run, false, [](const TerminalRow& row) {
        return row.password == kZkBrand && row.bagTip != kUsb && row.sira >= 1 && row.sira <= 6;
    });
}

void TerminalPoller::zkCard(Run& run)
{
    zkDownload(run, true, [](const TerminalRow& row) { return row.portNo == kCardReader && row.sira >= 1 && row.sira <= 8; });
}

void TerminalPoller::zkDownload(Run& run, bool card, const std::function<bool(const TerminalRow&)>& reads)
{
    // The terminals that are due start their read, the network ones all at once.
    for (const TerminalRow& row : rows_) {
        if (!reads(row) || flows_.count(row.sira)) continue;
        const QString reader = zkReader(row.sira);
        noticeRow(row, reader);
        const auto it = links_.find(reader);
        const bool unlinked = it != links_.end() && !it->second.linked;
        if (unlinked && now_() < it->second.nextTry) continue;
        startFlow(row, card, unlinked);
    }
    // The answers are taken in slot order as they come; the tick waits for the steps it
    // started, answerWaitMs at most in all (the writing of what came in is not counted).
    qint64 waited = 0;
    for (;;) {
        bool moved = false;
        for (auto it = flows_.begin(); it != flows_.end();) {
            if (!isReady(it->second.step)) {
                ++it;
                continue;
            }
            const int slot = it->first;
            Flow flow = std::move(it->second);
            it = flows_.erase(it);
            Answer answer = flow.step.get();
            if (flow.dropped) continue;
            moved = true;
            if (advance(run, slot, flow, std::move(answer))) {
                it = flows_.emplace(slot, std::move(flow)).first;
            } else {
                report(flow.said, flow.row);
            }
        }
        if (moved) continue;
        bool waiting = false;
        for (const auto& [slot, flow] : flows_) waiting = waiting || (flow.download == downloadNo_ && !flow.dropped);
        const qint64 left = answerWaitMs_ - waited;
        if (!waiting || left <= 0) break;
        QElapsedTimer wait;
        wait.start();
        waitForAnswers(int(left), [this] {
            for (const auto& [slot, flow] : flows_)
                if (isReady(flow.step)) return true;
            return false;
        });
        waited += std::max<qint64>(wait.elapsed(), 1);
    }
    // Terminals still busy go on by themselves; what was written of them so far is said now.
    for (auto& [slot, flow] : flows_) report(flow.said, flow.row);
}

void TerminalPoller::startFlow(const TerminalRow& row, bool card, bool link)
{
    Flow flow;
    flow.row = row;
    flow.card = card;
    flow.startedAt = now_();
    const int k = row.sira;
    PassVariants& v = flow.variants;
    if (card) {
        v.late = PassVariants::Late::Duration;
        v.earlyLeaving = true;
        v.countsPassesOfAMinute = true;
    } else if (k == 1) {
        v.late = PassVariants::Late::Duration;
        v.earlyLeaving = true;
        v.fallback = true;
        v.repeatedPassCheck = true;
    } else {
        v.late = PassVariants::Late::GraceMark;
    }
    ZkTerminal& t = zk(k);
    launch(flow, [&t, card, k, link, address = row.ipAdres, portText = row.ipPort](int machineNo) {
        Answer a;
        if (link) {
            // One attempt (the reader bounds how long a connect may take), then a pause that grows.
            a.linkTried = true;
            bool ok = false;
            const int port = portText.trimmed().toInt(&ok);
            try {
                a.linked = ok && t.ConnectOverTcp(address, port);
            } catch (const TerminalError&) {
                a.linked = false;
            }
            if (!a.linked) {
                a.linkWhy = ok ? t.lastErrorText() : QString();
                a.machineNo = machineNo;
                return a;
            }
        }
        readLog(t, card, k, machineNo, a);
        return a;
    });
    flows_.emplace(k, std::move(flow));
}

void TerminalPoller::readLog(ZkTerminal& t, bool card, int slot, int machineNo, Answer& a)
{
    try {
        if (card) machineNo = 4370;
        a.loaded = t.LoadAttendanceLog(card ? 4370 : slot == 1 ? 1 : machineNo);
        if (a.loaded)
            readZkLog(t, card, machineNo, a.records, a.seen, a.handled, a.lost, a.complete);
        else
            a.refusedWhy = t.lastErrorText();
    } catch (const TerminalError& e) {
        a.lost = e.text();
    }
    a.machineNo = machineNo;
}

void TerminalPoller::launch(Flow& flow, std::function<Answer(int machineNo)> body)
{
    flow.download = downloadNo_;
    if (!zk(flow.row.sira).isNetworkReader()) {
        // Taken when the flow's turn comes, on this thread, in slot order, with the machine
        // number the terminals before it left.
        flow.step = std::async(std::launch::deferred, [this, body = std::move(body)] { return body(machineNo_); });
        return;
    }
    // A thread of its own, with a copy of the machine-number variable that the answer brings back.
    OnItsOwnThread<Answer> step = onItsOwnThread<Answer>(this, [body = std::move(body), machineNo = machineNo_] { return body(machineNo); });
    flow.step = std::move(step.answer);
    flow.thread = std::move(step.thread);
}

bool TerminalPoller::written(Run& run, Flow& flow, const std::vector<PassRecord>& records, int* fresh)
{
    const bool safe = writeRecords(run, flow.said, flow.row, flow.variants, records, false, takenIn_[zkReader(flow.row.sira)], fresh);
    commit(run, false);
    return safe;
}

bool TerminalPoller::advance(Run& run, int slot, Flow& flow, Answer a)
{
    const TerminalRow& row = flow.row;
    const QString reader = zkReader(slot);
    machineNo_ = a.machineNo;
    if (a.linkTried) {
        linkTried(row, reader, a.linked, a.linkWhy, flow.startedAt);
        if (!a.linked) return false;
    }
    auto ended = [&] {
        flow.said.lostLink = a.lost;
        if (!a.lost.isEmpty())
            linkLost(row, reader);
        else if (!a.loaded)
            logRefused(row, reader, a.refusedWhy);
        return false;
    };
    switch (flow.stage) {
    case Stage::Read: {
        if (!a.loaded) return ended();
        logLoaded(row, reader);
        downloadsteps::reached("read");
        const bool safe = written(run, flow, a.records);
        // A log of nothing to take is kept: a card terminal's when no record carries a user, a
        // fingerprint terminal's when it handed over none at all.
        const bool some = flow.card ? a.handled > 0 : a.seen > 0;
        if (!a.complete || !safe || !some) return ended();
        break;
    }
    case Stage::Settle: {
        if (!a.loaded || !a.complete) return ended();
        int fresh = 0;
        if (!written(run, flow, a.records, &fresh)) return false;
        if (fresh > 0) {
            // Still arriving: after a second read the next tick reads them.
            if (flow.round >= 2) return false;
            break;
        }
        flow.stage = Stage::Erase;
        downloadsteps::reached("erase");
        ZkTerminal& t = zk(slot);
        launch(flow, [&t](int machineNo) {
            Answer e;
            try {
                e.erased = t.EraseAttendanceLog(machineNo);
                if (!e.erased) e.keptWhy = t.lastErrorText();
            } catch (const TerminalError& x) {
                e.lost = x.text();
            }
            e.loaded = true;
            e.machineNo = machineNo;
            return e;
        });
        return true;
    }
    case Stage::Erase:
        if (!a.lost.isEmpty()) return ended();
        if (a.erased) {
            takenIn_[reader].clear();
            logErased(reader);
        } else {
            logKept(row, reader, a.keptWhy);
        }
        return false;
    }
    // Passes made while the records were being written are read before the log is erased.
    flow.stage = Stage::Settle;
    ++flow.round;
    ZkTerminal& t = zk(slot);
    const bool card = flow.card;
    launch(flow, [&t, card, slot](int machineNo) {
        Answer again;
        readLog(t, card, slot, machineNo, again);
        return again;
    });
    return true;
}

void TerminalPoller::waitForAnswers(int ms, const std::function<bool()>& arrived)
{
    QEventLoop loop;
    QTimer::singleShot(std::max(ms, 1), &loop, &QEventLoop::quit);
    connect(this, &TerminalPoller::answerArrived, &loop, &QEventLoop::quit);
    // An answer that came before the loop listened.
    if (arrived()) return;
    // The window paints meanwhile; a click or key waits for the tick, so that no screen opens
    // in the middle of a download.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TerminalPoller::breakOffFlows()
{
    for (auto& [slot, flow] : flows_)
        if (auto it = zk_.find(slot); it != zk_.end() && it->second) it->second->interrupt();
    // Interrupted, the steps end at once.
    flows_.clear();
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
            run.said.lostLink = e.text();
        }
        writeRecords(run, run.said, row, v, records, k >= 2, takenIn_[reader]);
        commit(run, k >= 2);
        const bool lost = !run.said.lostLink.isEmpty();
        report(run.said, row);
        if (lost) linkLost(row, reader);
    }
}
