#pragma once
#include "devices/zkprotocol.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <ctime>
#include <map>
#include <optional>
#include <vector>

// A ZK-family terminal on loopback for tests and demos: it speaks the terminal protocol over
// TCP and UDP, keeps its users, templates and pass log in a small state file, and can be told
// to misbehave in the ways real terminals and links do.
namespace zkemu {

struct Settings {
    QString address = QStringLiteral("127.0.0.1");
    int port = zk::kDefaultPort;     // 0: any free port
    QString stateFile;               // empty: state lives in memory only
    bool tcp = true, udp = true;
    int userSize = 72;
    int recordSize = 40;
    QString platform = QStringLiteral("ZMM220_TFT");
    uint32_t commKey = 0;
    int inlineLimit = 1024;          // datasets up to this size come inline in the 1503 reply
    bool prepare = true;             // a 1504 chunk starts with PREPARE_DATA
    int dataPacket = 0;              // TCP: CMD_DATA of a chunk in packets of at most this size
    bool strict = true;              // requests with a wrong checksum are not answered
    bool silentRestart = false;
    bool oddSession = false;         // the final ACK_OK of a chunk carries the chunk size as session
    // Faults, also set at run time through stdin.
    int split = 0;                   // TCP replies written in pieces of this many bytes
    long dropAfter = -1;             // the link drops after this many bytes of chunk data (once)
    int corrupt = 0;                 // the next this many replies carry a wrong checksum
    int slowMs = 0;                  // every reply waits this long
    QStringList events;              // user ids of passes announced before the next reply (EF_ATTLOG)
    // A chunk request (1504) answered without end or at a crawl: PREPARE_DATA again and again
    // every 100 ms, PREPARE_DATA followed by empty DATA packets every 100 ms, or the chunk in
    // DATA packets of one byte, one a second.
    enum class ChunkFault { None, EndlessPrepare, EmptyData, ByteASecond };
    ChunkFault chunkFault = ChunkFault::None;
    bool silent = false;             // answers nothing at all, links included (a terminal that hung)
    int freeSizesExtra = 0;          // the free-sizes answer counts this many pass records more than the log holds
    int answer1503 = 0;              // 1503 is answered with this code (4989 on newer firmware); 0: as usual
    qint64 announceSize = -1;        // the 1503 status block announces this dataset size; -1: the true one
    qint64 leadingSize = -1;         // a dataset's leading size field says this; -1: its true length
};

// The names of the chunk faults on the command line and on stdin; nullopt for an unknown name.
std::optional<Settings::ChunkFault> chunkFaultNamed(const QString& name);

struct State {
    std::vector<zk::UserRecord> users;
    std::vector<zk::TemplateEntry> templates;
    std::vector<zk::AttendanceRecord> log;
    qint64 clockOffset = 0;          // seconds between the terminal's clock and the host's
    QMap<QString, QString> options;  // written options

    QJsonObject toJson() const;
    static State fromJson(const QJsonObject& o);
};

// One client session (a TCP connection or a UDP peer).
struct Session {
    uint16_t id = 0;
    bool authenticated = false;
    bool connected = false;
    QByteArray buffer;        // the dataset prepared by 1503
    QByteArray upload;        // bytes sent with PREPARE_DATA / DATA
    uint32_t uploadSize = 0;
};

// What one request is answered with.
struct Answer {
    std::vector<QByteArray> packets;   // encoded packets (no TCP prefix)
    int chunkStart = -1;               // index of the first packet of chunk data (drop counting)
    bool close = false;                // the link is closed after the answer
    // Packets sent after the answer, one every trickleMs (the last one again and again when
    // trickleEndless), until the client asks something else or goes.
    std::vector<QByteArray> trickle;
    int trickleMs = 0;
    bool trickleEndless = false;
};

class Terminal {
public:
    explicit Terminal(Settings s);
    Settings& settings() { return s_; }
    State& state() { return state_; }

    // Work on the state happens between begin() and end(): begin() takes the state file's
    // lock and reads the file again when another process changed it; end() writes what
    // changed and lets the lock go.
    void begin();
    void end();
    void changed() { dirty_ = true; }

    Answer handle(Session& session, const zk::Packet& request, bool udp);

    // Adds a pass of user id at a moment with a punch state; held while the terminal is
    // disabled (a person presents again until it takes it), stored when enabled.
    void addPass(const QString& userId, const QDateTime& at, int state);
    // Records a faulty firmware stores: a pass whose packed time is the four bytes given (a day
    // that does not exist, a clock far ahead, the empty time), and a pass that carries its
    // slot number but an empty user-id field (16-byte records: user number 0).
    void addPassAtPackedTime(const QString& userId, uint32_t packed, int state);
    void addPassWithoutUserId(uint16_t uid, const QDateTime& at, int state);
    // Adds n passes of the known users (users 1..n when there are none), one second apart and
    // ending now.
    void addPasses(int n);
    void addUser(const QString& userId, const QString& name);
    // Passes held while disabled are stored.
    void flushHeld();
    bool isEnabled() const { return enabled_; }

private:
    Answer answer(Session& session, const zk::Packet& request, bool udp);
    void addRecord(const zk::AttendanceRecord& a);
    QByteArray dataset(uint16_t inner, uint32_t fct) const;
    QByteArray reply(uint16_t code, const Session& s, uint16_t replyId, const QByteArray& data = {});
    QDateTime now() const;
    zk::UserRecord* userByUid(uint16_t uid);

    Settings s_;
    State state_;
    struct timespec loadedStamp_ {};
    int lockFd_ = -1;
    bool dirty_ = false;
    bool enabled_ = true;
    std::vector<zk::AttendanceRecord> held_;
    uint16_t nextSession_;
};

// Reads a state file under the lock; an absent file is an empty state.
State loadState(const QString& path);
void saveState(const QString& path, const State& state);

} // namespace zkemu
