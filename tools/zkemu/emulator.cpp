/*
 * Plays a ZK attendance terminal at packet level: a decoded request goes in, and an Answer comes
 * out with encoded packets, optional slow ones and a close flag. handle() wraps answer(), which
 * takes a session through connect, authentication and commands on the shared State, while Settings
 * bend the replies to imitate variants and faults. State is kept in a JSON file that other
 * processes may write, so work on it belongs between begin(), which locks and reloads, and end(),
 * which saves changes marked by dirty_ and unlocks. Passes added while the terminal is disabled
 * wait in held_.
 */
#include "emulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zk;

namespace zkemu {

namespace {

// A file that cannot be read gives a zero stamp, so a file that appears later counts as changed.
struct timespec stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return st.st_mtim;
}

// Nanoseconds are compared too, so that two writes within one second can be told apart.
bool sameStamp(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Used for writing and for reading the log's "time" text, so a change here makes existing files
// unreadable in that field.
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

} // namespace

// An unknown name gives nullopt, which is different from "none", so the caller can tell a typing
// error from a wish for no fault.
std::optional<Settings::ChunkFault> chunkFaultNamed(const QString& name)
{
    using F = Settings::ChunkFault;
    if (name == QLatin1String("none")) return F::None;
    if (name == QLatin1String("endless-prepare")) return F::EndlessPrepare;
    if (name == QLatin1String("empty-data")) return F::EmptyData;
    if (name == QLatin1String("byte-a-second")) return F::ByteASecond;
    return std::nullopt;
}

// Template bytes are binary and go in as Base64. Card, packed time and work code are widened to 64
// bits, because values above 2147483647 do not fit a signed int.
QJsonObject State::toJson() const
{
    QJsonArray us, ts, ls;
    for (const UserRecord& u : users)
        us.append(QJsonObject{{"uid", u.uid}, {"userId", u.userId}, {"name", u.name}, {"password", u.password},
                              {"privilege", u.privilege}, {"card", qint64(u.card)}, {"group", u.group}});
    for (const TemplateEntry& t : templates)
        ts.append(QJsonObject{{"uid", t.uid}, {"finger", t.finger}, {"flag", t.flag},
                              {"data", QString::fromLatin1(t.data.toBase64())}});
    for (const AttendanceRecord& a : log)
        // The packed time keeps moments that are no real date (a record's garbage) as they are.
        ls.append(QJsonObject{{"uid", a.uid}, {"userId", a.userId}, {"verify", a.verify}, {"state", a.state},
                              {"time", a.time.toDateTime().toString(kTimeFormat)}, {"packed", qint64(encodeTime(a.time))},
                              {"workCode", qint64(a.workCode)}});
    QJsonObject opts;
    for (auto it = options.cbegin(); it != options.cend(); ++it) opts.insert(it.key(), it.value());
    return QJsonObject{{"users", us}, {"templates", ts}, {"log", ls}, {"clockOffset", clockOffset}, {"options", opts}};
}

// Missing keys take defaults, so a short file written by hand loads as well: group, flag and
// verify become 1, the others 0 or empty.
State State::fromJson(const QJsonObject& o)
{
    State s;
    for (const QJsonValue& v : o.value("users").toArray()) {
        const QJsonObject j = v.toObject();
        UserRecord u;
        u.uid = uint16_t(j.value("uid").toInt());
        u.userId = j.value("userId").toString();
        u.name = j.value("name").toString();
        u.password = j.value("password").toString();
        u.privilege = uint8_t(j.value("privilege").toInt());
        // toInt() would return its default for a card number above 2147483647, hence toInteger().
        u.card = uint32_t(j.value("card").toInteger());
        u.group = uint8_t(j.value("group").toInt(1));
        s.users.push_back(u);
    }
    for (const QJsonValue& v : o.value("templates").toArray()) {
        const QJsonObject j = v.toObject();
        TemplateEntry t;
        t.uid = uint16_t(j.value("uid").toInt());
        t.finger = uint8_t(j.value("finger").toInt());
        t.flag = uint8_t(j.value("flag").toInt(1));
        t.data = QByteArray::fromBase64(j.value("data").toString().toLatin1());
        s.templates.push_back(t);
    }
    for (const QJsonValue& v : o.value("log").toArray()) {
        const QJsonObject j = v.toObject();
        AttendanceRecord a;
        a.uid = uint16_t(j.value("uid").toInt());
        a.userId = j.value("userId").toString();
        a.verify = j.value("verify").toInt(1);
        a.state = j.value("state").toInt();
        // The packed value wins because it also brings back impossible dates. The text is the
        // fallback for a record without "packed".
        a.time = j.contains("packed") ? decodeTime(uint32_t(j.value("packed").toInteger()))
                                      : WallTime::from(QDateTime::fromString(j.value("time").toString(), kTimeFormat));
        a.workCode = uint32_t(j.value("workCode").toInteger());
        s.log.push_back(a);
    }
    s.clockOffset = o.value("clockOffset").toInteger();
    const QJsonObject opts = o.value("options").toObject();
    for (auto it = opts.begin(); it != opts.end(); ++it) s.options.insert(it.key(), it.value().toString());
    return s;
}

// A missing file and broken JSON both give an empty state, so a first run needs no preparation.
State loadState(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return State::fromJson(QJsonDocument::fromJson(f.readAll()).object());
}

void saveState(const QString& path, const State& state)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a reader finds
    // either the old content or the new, not half of one.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(QJsonDocument(state.toJson()).toJson(QJsonDocument::Compact));
    f.commit();
}

// Session numbers start between 0x8DF3 and 0x8EF2 depending on the clock, so a restarted emulator
// seldom repeats the last run's first number. The begin() and end() pair loads the state without
// keeping the lock.
Terminal::Terminal(Settings s) : s_(std::move(s)), nextSession_(uint16_t(0x8DF3 + (::time(nullptr) & 0xFF)))
{
    begin();
    end();
}

// Waits until other processes that use the same lock have finished. Without a state file, or with
// the lock already held, it does nothing.
void Terminal::begin()
{
    if (s_.stateFile.isEmpty() || lockFd_ >= 0) return;
    // The lock sits on a file of its own because saveState() replaces the state file: a lock on
    // the old file would not stop a process that opens the new one.
    lockFd_ = ::open(QFile::encodeName(s_.stateFile + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ >= 0) ::flock(lockFd_, LOCK_EX);
    // Another process (zkemu --add-pass) may have changed the file.
    if (!sameStamp(stampOf(s_.stateFile), loadedStamp_)) {
        state_ = loadState(s_.stateFile);
        // Taken while the lock is held, so another process that respects the lock cannot write
        // between the load and the stamp.
        loadedStamp_ = stampOf(s_.stateFile);
    }
}

// Saves before it unlocks, so the next holder of the lock reads the finished file. A change made
// without setting dirty_ does not by itself cause a save.
void Terminal::end()
{
    if (dirty_ && !s_.stateFile.isEmpty()) {
        saveState(s_.stateFile, state_);
        // Taking the new stamp keeps the next begin() from treating this write as someone else's
        // and loading it again.
        loadedStamp_ = stampOf(s_.stateFile);
    }
    dirty_ = false;
    if (lockFd_ >= 0) {
        ::flock(lockFd_, LOCK_UN);
        ::close(lockFd_);
    }
    lockFd_ = -1;
}

// The terminal's clock is the computer's plus an offset: with -3600 it runs an hour behind.
// CMD_SET_TIME changes the offset and leaves the system clock alone.
QDateTime Terminal::now() const
{
    return QDateTime::currentDateTime().addSecs(state_.clockOffset);
}

// The pointer leads into the users vector, so it must not be kept across an insertion or removal.
UserRecord* Terminal::userByUid(uint16_t uid)
{
    for (UserRecord& u : state_.users)
        if (u.uid == uid) return &u;
    return nullptr;
}

// A known user ID is left as it is, name included. A new user gets the highest uid plus one: after
// 1, 2 and 7 comes 8, and gaps are not filled.
void Terminal::addUser(const QString& userId, const QString& name)
{
    uint16_t top = 0;
    for (const UserRecord& u : state_.users) {
        if (u.userId == userId) return;
        top = std::max(top, u.uid);
    }
    UserRecord u;
    u.uid = uint16_t(top + 1);
    u.userId = userId;
    u.name = name;
    u.group = 1;
    state_.users.push_back(u);
}

void Terminal::addPass(const QString& userId, const QDateTime& at, int punch)
{
    AttendanceRecord a;
    a.userId = userId;
    for (const UserRecord& u : state_.users)
        if (u.userId == userId) a.uid = u.uid;
    // For an ID that matches no user the low 16 bits of its number stand in: "70000" gives 4464,
    // and an ID that is no number gives 0.
    if (!a.uid) a.uid = uint16_t(userId.toUInt() & 0xFFFF);
    a.verify = 1;
    a.state = punch;
    // An invalid time means now, by the terminal's clock.
    a.time = WallTime::from(at.isValid() ? at : now());
    addRecord(a);
}

// The pass-adding methods all end here, so this is the one place that decides between the log and
// the waiting list. What is held becomes readable once CMD_ENABLEDEVICE arrives.
void Terminal::addRecord(const AttendanceRecord& a)
{
    if (enabled_)
        state_.log.push_back(a);
    else
        held_.push_back(a);
}

// The packed time is not checked, so a log entry with an impossible date can be made. Unlike
// addPass(), it derives no uid from the ID of an unknown user.
void Terminal::addPassAtPackedTime(const QString& userId, uint32_t packed, int punch)
{
    AttendanceRecord a;
    a.userId = userId;
    for (const UserRecord& u : state_.users)
        if (u.userId == userId) a.uid = u.uid;
    a.verify = 1;
    a.state = punch;
    a.time = decodeTime(packed);
    addRecord(a);
}

// The user ID stays empty, which leaves a client just the uid to find the person by.
void Terminal::addPassWithoutUserId(uint16_t uid, const QDateTime& at, int punch)
{
    AttendanceRecord a;
    a.uid = uid;
    a.verify = 1;
    a.state = punch;
    a.time = WallTime::from(at.isValid() ? at : now());
    addRecord(a);
}

void Terminal::addPasses(int n)
{
    // Read once before the loop, so the passes lie exactly one second apart and end now: three
    // passes fall at -2, -1 and 0 seconds.
    const QDateTime end = now();
    for (int i = 0; i < n; ++i) {
        // The users take turns. With no users the IDs run from 1 to 100 and start over, and the
        // punch alternates between 0 and 1.
        const QString id = state_.users.empty() ? QString::number(i % 100 + 1)
                                                : state_.users[size_t(i) % state_.users.size()].userId;
        addPass(id, end.addSecs(i - n + 1), i % 2);
    }
}

// Held passes go to the end of the log in the order they came.
void Terminal::flushHeld()
{
    for (const AttendanceRecord& a : held_) state_.log.push_back(a);
    held_.clear();
}

QByteArray Terminal::reply(uint16_t code, const Session& s, uint16_t replyId, const QByteArray& data)
{
    QByteArray p = encodePacket(code, s.id, replyId, data);
    // Counts down, so this many replies are damaged and later ones are whole again. The byte is
    // changed after encoding, and XOR with a nonzero value is certain to alter it.
    if (s_.corrupt > 0) {
        --s_.corrupt;
        p[2] = char(p[2] ^ 0x5A);
    }
    return p;
}

// The result starts with four bytes of length: three records of 40 bytes give 120 in front and 124
// bytes in all. An empty table still returns those four bytes, so an empty result means a request
// that is not supported.
QByteArray Terminal::dataset(uint16_t inner, uint32_t fct) const
{
    QByteArray records;
    if (inner == CMD_ATTLOG_RRQ) {
        for (const AttendanceRecord& a : state_.log) records.append(encodeAttendance(a, s_.recordSize));
    } else if (inner == CMD_USERTEMP_RRQ && fct == FCT_USER) {
        for (const UserRecord& u : state_.users) records.append(encodeUser(u, s_.userSize));
    } else if (inner == CMD_DB_RRQ && fct == FCT_FINGERTMP) {
        for (const TemplateEntry& t : state_.templates) records.append(encodeTemplate(t));
    } else {
        return QByteArray();
    }
    // A leadingSize of 0 or more replaces the true length, so the prefix can disagree with the
    // records that follow.
    return le32(s_.leadingSize >= 0 ? uint32_t(s_.leadingSize) : uint32_t(records.size())) + records;
}

Answer Terminal::handle(Session& s, const Packet& req, bool udp)
{
    Answer a = answer(s, req, udp);
    // A pass announced as an event arrives between the request and its reply, as on a real
    // terminal; the client acknowledges it.
    if (s.connected && s.authenticated && !s_.events.isEmpty() && req.command != CMD_CONNECT) {
        std::vector<QByteArray> events;
        const WallTime t = WallTime::from(now());
        for (const QString& id : s_.events) {
            // The event holds the user ID in a 24-byte field, the bytes 1 and 0, and six bytes of
            // time with the year counted from 2000, so 2025 is sent as 25.
            QByteArray d = fieldBytes(id, 24, false);
            d.append(char(1));
            d.append(char(0));
            for (int v : {t.year - 2000, t.month, t.day, t.hour, t.minute, t.second}) d.append(char(v));
            events.push_back(encodePacket(CMD_REG_EVENT, 1, 0, d));
        }
        // Cleared so that an event is announced once and not again with the next request.
        s_.events.clear();
        a.packets.insert(a.packets.begin(), events.begin(), events.end());
        // chunkStart is an index into packets, so it moves along with the insertion: with two
        // events in front, 1 becomes 3.
        if (a.chunkStart >= 0) a.chunkStart += int(events.size());
    }
    return a;
}

// The checks come in a fixed order: stray reply codes, connect, no connection, authentication, and
// then the commands. The switch is reached with a connected and authenticated session, so its
// cases do not check that again.
Answer Terminal::answer(Session& s, const Packet& req, bool udp)
{
    Answer a;
    const uint16_t rid = req.replyId;
    auto answer = [&](uint16_t code, const QByteArray& data = {}) { a.packets.push_back(reply(code, s, rid, data)); };
    // A client sends packets whose command is a reply code after a failed option read: no answer.
    if ((req.command >= CMD_ACK_OK && req.command <= CMD_ACK_UNAUTH) || req.command >= CMD_ACK_ERROR_DATA) return a;
    if (req.command == CMD_CONNECT) {
        // A second connect on a live session keeps its number but decides authentication anew. A
        // commKey of 0 means no key is asked for.
        if (!s.connected) {
            s.id = nextSession_++;
            s.connected = true;
        }
        s.authenticated = s_.commKey == 0;
        answer(s.authenticated ? CMD_ACK_OK : CMD_ACK_UNAUTH);
        return a;
    }
    if (!s.connected) {
        answer(CMD_ACK_ERROR_INIT);
        return a;
    }
    if (req.command == CMD_AUTH) {
        // The session number takes part in the check, so s.id must be assigned first. A failed try
        // leaves the session connected, and the client may send CMD_AUTH again.
        s.authenticated = commKeyMatches(req.data, s_.commKey, s.id);
        answer(s.authenticated ? CMD_ACK_OK : CMD_ACK_UNAUTH);
        return a;
    }
    if (!s.authenticated) {
        answer(CMD_ACK_UNAUTH);
        return a;
    }
    switch (req.command) {
    case CMD_EXIT:
        answer(CMD_ACK_OK);
        a.close = true;
        s.connected = false;
        break;
    case CMD_ENABLEDEVICE:
        enabled_ = true;
        // The held passes join the log before the reply goes out, so a read that follows the reply
        // finds them.
        if (!held_.empty()) {
            flushHeld();
            dirty_ = true;
        }
        answer(CMD_ACK_OK);
        break;
    case CMD_DISABLEDEVICE:
        enabled_ = false;
        answer(CMD_ACK_OK);
        break;
    case CMD_RESTART:
        // The connection closes in both cases; the setting decides whether the client gets a reply
        // first.
        if (s_.silentRestart) {
            a.close = true;
        } else {
            answer(CMD_ACK_OK);
            a.close = true;
        }
        break;
    case CMD_REFRESHDATA:
    case CMD_REFRESHOPTION:
    case CMD_REG_EVENT:
        answer(CMD_ACK_OK);
        break;
    case CMD_GET_VERSION:
        answer(CMD_ACK_OK, QByteArray("Ver 6.60 Apr 28 2015") + '\0');
        break;
    case CMD_OPTIONS_RRQ: {
        // The name ends at the first zero byte, or at the end of the data when there is none.
        const QString key = QString::fromLatin1(req.data.left(int(req.data.indexOf('\0') < 0 ? req.data.size() : req.data.indexOf('\0'))));
        // Several answers follow the settings, so what a client asks about agrees with what it
        // then receives: the serial number contains the port, and two widths depend on recordSize
        // and userSize.
        QMap<QString, QString> table{{"~SerialNumber", QStringLiteral("ZKEMU%1").arg(s_.port)},
                                     {"~Platform", s_.platform},
                                     {"~DeviceName", QStringLiteral("ZKEMU")},
                                     {"~OEMVendor", QStringLiteral("ZKSoftware Inc.")},
                                     {"~ZKFPVersion", QStringLiteral("10")},
                                     {"~ExtendFmt", s_.recordSize >= 40 ? QStringLiteral("1") : QStringLiteral("0")},
                                     {"~PIN2Width", s_.userSize == 72 ? QStringLiteral("9") : QStringLiteral("5")},
                                     {"DeviceID", QStringLiteral("1")}};
        // Stored options are inserted last and so replace built-in ones of the same name.
        for (auto it = state_.options.cbegin(); it != state_.options.cend(); ++it) table.insert(it.key(), it.value());
        if (!table.contains(key))
            answer(CMD_ACK_ERROR);
        else
            answer(CMD_ACK_OK, (key + QLatin1Char('=') + table.value(key)).toLatin1() + '\0');
        break;
    }
    case CMD_OPTIONS_WRQ: {
        const QString text = QString::fromLatin1(req.data).section(QLatin1Char('\0'), 0, 0);
        const int eq = int(text.indexOf(QLatin1Char('=')));
        // Turns down text without an equals sign and text with an empty name. The split is at the
        // first sign, so "A=b=c" sets A to "b=c".
        if (eq <= 0) {
            answer(CMD_ACK_ERROR);
            break;
        }
        state_.options.insert(text.left(eq), text.mid(eq + 1));
        answer(CMD_ACK_OK);
        break;
    }
    case CMD_GET_FREE_SIZES: {
        FreeSizes f;
        f.users = uint32_t(state_.users.size());
        f.templates = uint32_t(state_.templates.size());
        // The extra makes the reported count differ from the log. It is held at 0 from below: 3
        // records with an extra of -5 report 0.
        f.records = uint32_t(std::max<qint64>(0, qint64(state_.log.size()) + s_.freeSizesExtra));
        f.templateCapacity = 6000;
        f.userCapacity = 10000;
        f.recordCapacity = 200000;
        answer(CMD_ACK_OK, encodeFreeSizes(f));
        break;
    }
    case CMD_GET_TIME:
        answer(CMD_ACK_OK, le32(encodeTime(WallTime::from(now()))));
        break;
    case CMD_SET_TIME: {
        const WallTime t = decodeTime(u32(req.data, 0));
        if (req.data.size() < 4 || !t.valid()) {
            answer(CMD_ACK_ERROR);
            break;
        }
        state_.clockOffset = QDateTime::currentDateTime().secsTo(t.toDateTime());
        dirty_ = true;
        answer(CMD_ACK_OK);
        break;
    }
    case CMD_DATA_WRRQ: {
        // A value other than 0 is sent back as the reply code in place of the data, whatever table
        // was asked for.
        if (s_.answer1503 != 0) {
            answer(uint16_t(s_.answer1503));
            break;
        }
        if (req.data.size() < 11 || req.data[0] != 1) {
            answer(CMD_ACK_ERROR);
            break;
        }
        const QByteArray d = dataset(u16(req.data, 1), u32(req.data, 3));
        if (d.isEmpty()) {
            answer(CMD_ACK_ERROR);
            break;
        }
        // A small table travels in the reply itself. Setting announceSize forces the buffered way
        // even for a small one, since only there a size is announced.
        if (d.size() <= s_.inlineLimit && s_.announceSize < 0) {
            answer(CMD_DATA, d);
            break;
        }
        s.buffer = d;
        // The announced size can differ from the buffer, which stays complete. The status is 13
        // bytes: a zero byte, the size twice and a zero number.
        const uint32_t announced = s_.announceSize >= 0 ? uint32_t(s_.announceSize) : uint32_t(d.size());
        QByteArray status(1, '\0');
        putU32(status, announced);
        putU32(status, announced);
        putU32(status, 0);
        answer(CMD_ACK_OK, status);
        break;
    }
    case CMD_DATA_RDY: {
        const uint32_t offset = u32(req.data, 0);
        const uint32_t length = u32(req.data, 4);
        // An offset at or past the end is an error, but a length that reaches too far is cut: 500
        // bytes from offset 900 of 1000 give 100.
        if (req.data.size() < 8 || s.buffer.isEmpty() || offset >= uint32_t(s.buffer.size())) {
            answer(CMD_ACK_ERROR);
            break;
        }
        const QByteArray chunk = s.buffer.mid(int(offset), int(length));
        QByteArray prepare = le32(uint32_t(chunk.size()));
        putU32(prepare, 1008);
        // The fault cases return early with chunkStart untouched, and their slow packets go into
        // trickle, apart from the normal ones.
        switch (s_.chunkFault) {
        case Settings::ChunkFault::EndlessPrepare:
            a.trickle.push_back(reply(CMD_PREPARE_DATA, s, rid, prepare));
            a.trickleMs = 100;
            a.trickleEndless = true;
            return a;
        case Settings::ChunkFault::EmptyData:
            answer(CMD_PREPARE_DATA, prepare);
            a.trickle.push_back(reply(CMD_DATA, s, rid));
            a.trickleMs = 100;
            a.trickleEndless = true;
            return a;
        // A packet per byte with 1000 ms as the pause makes 600 bytes take about ten minutes. Data
        // keeps arriving, so a client that times just the gaps between packets would go on
        // waiting.
        case Settings::ChunkFault::ByteASecond:
            answer(CMD_PREPARE_DATA, prepare);
            for (char c : chunk) a.trickle.push_back(reply(CMD_DATA, s, rid, QByteArray(1, c)));
            a.trickle.push_back(reply(CMD_ACK_OK, s, rid));
            a.trickleMs = 1000;
            return a;
        case Settings::ChunkFault::None:
            break;
        }
        if (s_.prepare) answer(CMD_PREPARE_DATA, prepare);
        // Marks the first data packet: 1 when a prepare packet precedes it, otherwise 0.
        a.chunkStart = int(a.packets.size());
        // UDP has a fixed upper size, while TCP uses dataPacket or sends one piece: 2500 bytes
        // with 1000 set go as 1000, 1000 and 500. An empty chunk makes the piece 0, but the loop
        // then does not run.
        const int piece = udp ? kUdpDataMax : (s_.dataPacket > 0 ? s_.dataPacket : int(chunk.size()));
        for (int at = 0; at < chunk.size(); at += piece) answer(CMD_DATA, chunk.mid(at, piece));
        // Changed on a copy, so the odd number appears in this closing reply and the session keeps
        // its own.
        Session odd = s;
        if (s_.oddSession) odd.id = uint16_t(chunk.size());
        a.packets.push_back(reply(CMD_ACK_OK, odd, rid));
        break;
    }
    // Drops what is left of a buffered read and of an upload alike.
    case CMD_FREE_DATA:
        s.buffer.clear();
        s.upload.clear();
        s.uploadSize = 0;
        answer(CMD_ACK_OK);
        break;
    case CMD_CLEAR_ATTLOG:
        state_.log.clear();
        dirty_ = true;
        answer(CMD_ACK_OK);
        break;
    case CMD_CLEAR_DATA:
        if (req.data.isEmpty()) {
            state_.users.clear();
            state_.templates.clear();
            state_.log.clear();
        } else {
            // The first byte picks the table. Templates go with the users because they point to
            // them by uid, and an unknown value clears nothing but is still acknowledged.
            switch (uint8_t(req.data[0])) {
            case FCT_ATTLOG: state_.log.clear(); break;
            case FCT_FINGERTMP: state_.templates.clear(); break;
            case FCT_USER:
                state_.users.clear();
                state_.templates.clear();
                break;
            default: break;
            }
        }
        dirty_ = true;
        answer(CMD_ACK_OK);
        break;
    case CMD_CLEAR_ADMIN:
        // Bit 0 is kept and the higher bits are cleared: 14 becomes 0 and 3 becomes 1.
        for (UserRecord& u : state_.users) u.privilege = uint8_t(u.privilege & 1);
        dirty_ = true;
        answer(CMD_ACK_OK);
        break;
    case CMD_USER_WRQ: {
        if (req.data.size() != s_.userSize) {
            answer(CMD_ACK_ERROR);
            break;
        }
        const UserRecord u = decodeUser(req.data, 0, s_.userSize);
        // The uid is the key: a known one is overwritten in place and a new one is appended, so
        // writing a user again makes no duplicate.
        if (UserRecord* old = userByUid(u.uid))
            *old = u;
        else
            state_.users.push_back(u);
        dirty_ = true;
        answer(CMD_ACK_OK);
        break;
    }
    case CMD_DELETE_USER: {
        const uint16_t uid = u16(req.data, 0);
        const auto before = state_.users.size();
        std::erase_if(state_.users, [&](const UserRecord& u) { return u.uid == uid; });
        // Templates are removed by uid as well, so a later user with the same uid does not inherit
        // them.
        std::erase_if(state_.templates, [&](const TemplateEntry& t) { return t.uid == uid; });
        dirty_ = true;
        answer(state_.users.size() != before ? CMD_ACK_OK : CMD_ACK_ERROR);
        break;
    }
    case CMD_DELETE_USERTEMP: {
        const uint16_t uid = u16(req.data, 0);
        // Without a finger byte the value is -1, which no stored finger equals, so nothing is
        // removed and the reply is an error.
        const int finger = req.data.size() > 2 ? uint8_t(req.data[2]) : -1;
        const auto before = state_.templates.size();
        std::erase_if(state_.templates, [&](const TemplateEntry& t) { return t.uid == uid && t.finger == finger; });
        dirty_ = true;
        answer(state_.templates.size() != before ? CMD_ACK_OK : CMD_ACK_ERROR);
        break;
    }
    // Starts an upload: this states the size, CMD_DATA appends the parts, CMD_CHECKSUM_BUFFER lets
    // the client compare, and CMD_TMP_WRITE stores the result. Clearing first keeps an earlier
    // upload from mixing in.
    case CMD_PREPARE_DATA:
        s.upload.clear();
        s.uploadSize = u32(req.data, 0);
        answer(CMD_ACK_OK);
        break;
    case CMD_DATA:
        s.upload.append(req.data);
        answer(uint32_t(s.upload.size()) <= s.uploadSize ? CMD_ACK_OK : CMD_ACK_ERROR);
        break;
    case CMD_CHECKSUM_BUFFER: {
        uint32_t sum = 0;
        // The cast matters where char is signed: the byte 0xFF has to add 255 and not -1.
        for (char c : s.upload) sum += uint8_t(c);
        answer(CMD_ACK_OK, le32(sum));
        break;
    }
    case CMD_TMP_WRITE: {
        const uint16_t uid = u16(req.data, 0);
        const int finger = req.data.size() > 2 ? uint8_t(req.data[2]) : 0;
        const int flag = req.data.size() > 3 ? uint8_t(req.data[3]) : 0;
        const int size = u16(req.data, 4);
        // The user must exist already, the finger lies between 0 and 9, and the stated size must
        // equal the bytes uploaded.
        if (req.data.size() < 6 || !userByUid(uid) || finger > 9 || size != s.upload.size()) {
            answer(CMD_ACK_ERROR);
            break;
        }
        // The old template goes first, so that a user has at most one for a finger.
        std::erase_if(state_.templates, [&](const TemplateEntry& t) { return t.uid == uid && t.finger == finger; });
        state_.templates.push_back({uid, uint8_t(finger), uint8_t(flag), s.upload});
        dirty_ = true;
        answer(CMD_ACK_OK);
        break;
    }
    default:
        answer(CMD_ACK_UNKNOWN);
        break;
    }
    return a;
}

} // namespace zkemu
