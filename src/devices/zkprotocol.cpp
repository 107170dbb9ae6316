#include "zkprotocol.h"

#include "data/textutil.h"
#include "passrules.h"

#include <QDate>
#include <QTime>

#include <algorithm>

namespace zk {

uint16_t u16(const QByteArray& b, int at)
{
    if (at < 0 || at + 2 > b.size()) return 0;
    return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

uint32_t u32(const QByteArray& b, int at)
{
    if (at < 0 || at + 4 > b.size()) return 0;
    return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) | (uint32_t(uint8_t(b[at + 2])) << 16) |
           (uint32_t(uint8_t(b[at + 3])) << 24);
}

void putU16(QByteArray& b, uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void putU32(QByteArray& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

QByteArray le16(uint16_t v)
{
    QByteArray b;
    putU16(b, v);
    return b;
}

QByteArray le32(uint32_t v)
{
    QByteArray b;
    putU32(b, v);
    return b;
}

uint16_t checksum(const QByteArray& packet)
{
    uint32_t sum = 0;
    const int n = int(packet.size());
    for (int i = 0; i < n; i += 2) {
        if (i == 2) continue;   // the checksum field itself counts as zero
        uint32_t word = uint8_t(packet[i]);
        if (i + 1 < n) word |= uint32_t(uint8_t(packet[i + 1])) << 8;
        sum += word;
        if (sum > 0xFFFF) sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return uint16_t(~sum & 0xFFFF);
}

QByteArray encodePacket(uint16_t command, uint16_t session, uint16_t replyId, const QByteArray& data)
{
    QByteArray b;
    b.reserve(8 + data.size());
    putU16(b, command);
    putU16(b, 0);
    putU16(b, session);
    putU16(b, replyId);
    b.append(data);
    const uint16_t sum = checksum(b);
    b[2] = char(sum & 0xFF);
    b[3] = char(sum >> 8);
    return b;
}

QByteArray encodePacket(const Packet& p)
{
    return encodePacket(p.command, p.session, p.replyId, p.data);
}

QByteArray tcpFrame(const QByteArray& packet)
{
    QByteArray b("\x50\x50\x82\x7D", 4);
    putU32(b, uint32_t(packet.size()));
    b.append(packet);
    return b;
}

std::optional<Packet> decodePacket(const QByteArray& bytes)
{
    if (bytes.size() < 8) return std::nullopt;
    Packet p;
    p.command = u16(bytes, 0);
    p.checksum = u16(bytes, 2);
    p.session = u16(bytes, 4);
    p.replyId = u16(bytes, 6);
    p.data = bytes.mid(8);
    p.checksumOk = checksum(bytes) == p.checksum;
    return p;
}

std::optional<Packet> TcpStreamParser::next()
{
    if (broken() || buffer_.size() < 8) return std::nullopt;
    if (!buffer_.startsWith(QByteArray("\x50\x50\x82\x7D", 4))) {
        error_ = QStringLiteral("TCP paketi başlığı bozuk");
        return std::nullopt;
    }
    const uint32_t length = u32(buffer_, 4);
    if (length < 8 || length > uint32_t(kMaxPacket)) {
        error_ = QStringLiteral("TCP paketi uzunluğu geçersiz (%1)").arg(length);
        return std::nullopt;
    }
    if (uint32_t(buffer_.size()) < 8 + length) return std::nullopt;
    auto p = decodePacket(buffer_.mid(8, int(length)));
    buffer_.remove(0, int(8 + length));
    return p;
}

bool isSuccess(uint16_t code)
{
    return code == CMD_ACK_OK || code == CMD_PREPARE_DATA || code == CMD_DATA;
}

// ---- packed time ----------------------------------------------------------------------------

bool WallTime::valid() const
{
    return year >= 2000 && year <= 2099 && QDate::isValid(year, month, day) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

bool WallTime::plausible() const
{
    return valid() && passrules::plausibleMoment({year, month, day, hour, minute, second}, QDate::currentDate());
}

QDateTime WallTime::toDateTime() const
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

WallTime WallTime::from(const QDateTime& t)
{
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}

uint32_t encodeTime(const WallTime& t)
{
    // Years from 2000 on count from 2000, so that every value decodeTime gives (up to 2133, from
    // garbage) is written back as it came.
    const int years = t.year >= 2000 ? t.year - 2000 : t.year % 100;
    const uint32_t days = uint32_t(years * 12 * 31 + (t.month - 1) * 31 + (t.day - 1));
    return days * 86400u + uint32_t(t.hour * 3600 + t.minute * 60 + t.second);
}

WallTime decodeTime(uint32_t v)
{
    WallTime t;
    t.second = int(v % 60);
    v /= 60;
    t.minute = int(v % 60);
    v /= 60;
    t.hour = int(v % 24);
    v /= 24;
    t.day = int(v % 31) + 1;
    v /= 31;
    t.month = int(v % 12) + 1;
    v /= 12;
    t.year = 2000 + int(v);
    return t;
}

// ---- comm key -------------------------------------------------------------------------------

QByteArray makeCommKey(uint32_t key, uint16_t session, uint8_t ticks)
{
    uint32_t reversed = 0;
    for (int i = 0; i < 32; ++i)
        if (key & (1u << i)) reversed |= 1u << (31 - i);
    const uint32_t x = reversed + session;   // wraps
    const uint8_t k[4] = {'Z', 'K', 'S', 'O'};
    uint8_t b[4];
    for (int i = 0; i < 4; ++i) b[i] = uint8_t((x >> (8 * i)) & 0xFF) ^ k[i];
    const uint8_t swapped[4] = {b[2], b[3], b[0], b[1]};
    QByteArray out(4, '\0');
    out[0] = char(swapped[0] ^ ticks);
    out[1] = char(swapped[1] ^ ticks);
    out[2] = char(ticks);
    out[3] = char(swapped[3] ^ ticks);
    return out;
}

bool commKeyMatches(const QByteArray& authData, uint32_t key, uint16_t session)
{
    if (authData.size() < 4) return false;
    return makeCommKey(key, session, uint8_t(authData[2])) == authData.left(4);
}

// ---- buffered reads ------------------------------------------------------------------------

QByteArray bufferRequest(uint16_t innerCommand, uint32_t fct)
{
    QByteArray b;
    b.append(char(1));
    putU16(b, innerCommand);
    putU32(b, fct);
    putU32(b, 0);
    return b;
}

QByteArray attendanceRequest()
{
    return bufferRequest(CMD_ATTLOG_RRQ, 0);
}

QByteArray usersRequest()
{
    return bufferRequest(CMD_USERTEMP_RRQ, FCT_USER);
}

QByteArray templatesRequest()
{
    return bufferRequest(CMD_DB_RRQ, FCT_FINGERTMP);
}

QByteArray chunkRequest(uint32_t offset, uint32_t length)
{
    QByteArray b;
    putU32(b, offset);
    putU32(b, length);
    return b;
}

std::optional<FreeSizes> decodeFreeSizes(const QByteArray& data)
{
    // The counts sit at fixed offsets; replies of 80, 92 and 112 bytes are known.
    if (data.size() < 36) return std::nullopt;
    FreeSizes s;
    s.users = u32(data, 16);
    s.templates = u32(data, 24);
    s.records = u32(data, 32);
    s.templateCapacity = u32(data, 56);
    s.userCapacity = u32(data, 60);
    s.recordCapacity = u32(data, 64);
    return s;
}

QByteArray encodeFreeSizes(const FreeSizes& s)
{
    std::vector<uint32_t> v(23, 0);
    v[4] = s.users;
    v[6] = s.templates;
    v[8] = s.records;
    v[14] = s.templateCapacity;
    v[15] = s.userCapacity;
    v[16] = s.recordCapacity;
    v[17] = s.templateCapacity > s.templates ? s.templateCapacity - s.templates : 0;
    v[18] = s.userCapacity > s.users ? s.userCapacity - s.users : 0;
    v[19] = s.recordCapacity > s.records ? s.recordCapacity - s.records : 0;
    QByteArray b;
    for (uint32_t x : v) putU32(b, x);
    return b;
}

// ---- records -------------------------------------------------------------------------------

namespace {
QByteArray untilNul(const QByteArray& field)
{
    const int nul = int(field.indexOf('\0'));
    return nul < 0 ? field : field.left(nul);
}
} // namespace

QString fieldText(const QByteArray& field, int maxChars)
{
    const QByteArray raw = untilNul(field).left(maxChars);
    QString out;
    out.reserve(raw.size());
    for (char c : raw) {
        const auto u = uint8_t(c);
        out.append(u >= 0x20 && u < 0x7F && c != ',' ? QChar(c) : QChar('?'));
    }
    return out.trimmed();
}

QString nameText(const QByteArray& field, int maxChars)
{
    QString s = fromCp1254(untilNul(field)).left(maxChars);
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar('?');
    return s.trimmed();
}

QByteArray fieldBytes(const QString& text, int size, bool nulTerminated, bool cp1254)
{
    QByteArray b = cp1254 ? toCp1254(text) : text.toLatin1();
    b = b.left(nulTerminated ? size - 1 : size);
    b.append(QByteArray(size - int(b.size()), '\0'));
    return b;
}

bool isAttendanceSize(int size)
{
    return size == 8 || size == 16 || size == 40 || size == 49;
}

bool isUserSize(int size)
{
    return size == 28 || size == 72;
}

AttendanceRecord decodeAttendance(const QByteArray& b, int at, int size)
{
    AttendanceRecord r;
    if (size == 8) {
        r.uid = u16(b, at);
        r.verify = uint8_t(b[at + 2]);
        r.time = decodeTime(u32(b, at + 3));
        r.state = uint8_t(b[at + 7]);
        if (!r.time.plausible()) {
            // One model stores verify and state first and the time last.
            const WallTime other = decodeTime(u32(b, at + 4));
            if (other.plausible()) {
                r.state = uint8_t(b[at + 3]);
                r.time = other;
            }
        }
    } else if (size == 16) {
        const uint32_t user = u32(b, at);
        // User number 0 is no user.
        r.userId = user ? QString::number(user) : QString();
        r.uid = user <= 0xFFFF ? uint16_t(user) : 0;
        r.time = decodeTime(u32(b, at + 4));
        r.state = uint8_t(b[at + 8]);
        r.verify = uint8_t(b[at + 9]);
        r.workCode = u32(b, at + 12);
    } else {
        // 40 bytes, and the first 40 of the longer records of newer models.
        r.uid = u16(b, at);
        r.userId = fieldText(b.mid(at + 2, 24), 24);
        r.verify = uint8_t(b[at + 26]);
        r.time = decodeTime(u32(b, at + 27));
        r.state = uint8_t(b[at + 31]);
    }
    return r;
}

QByteArray encodeAttendance(const AttendanceRecord& r, int size)
{
    QByteArray b;
    if (size == 8) {
        putU16(b, r.uid);
        b.append(char(r.verify));
        putU32(b, encodeTime(r.time));
        b.append(char(r.state));
    } else if (size == 16) {
        putU32(b, r.userId.toUInt());
        putU32(b, encodeTime(r.time));
        b.append(char(r.state));
        b.append(char(r.verify));
        putU16(b, 0);
        putU32(b, r.workCode);
    } else {
        putU16(b, r.uid);
        b.append(fieldBytes(r.userId, 24, false));
        b.append(char(r.verify));
        putU32(b, encodeTime(r.time));
        b.append(char(r.state));
        b.append(QByteArray(size - 32, '\0'));
    }
    return b;
}

UserRecord decodeUser(const QByteArray& b, int at, int size)
{
    UserRecord u;
    u.uid = u16(b, at);
    u.privilege = uint8_t(b[at + 2]);
    if (size == 28) {
        u.password = fieldText(b.mid(at + 3, 5), 5);
        u.name = nameText(b.mid(at + 8, 8), 8);
        u.card = u32(b, at + 16);
        u.group = uint8_t(b[at + 21]);
        u.userId = QString::number(u32(b, at + 24));
    } else {
        u.password = fieldText(b.mid(at + 3, 8), 8);
        u.name = nameText(b.mid(at + 11, 24), 23);
        u.card = u32(b, at + 35);
        u.group = uint8_t(b[at + 39]);
        u.userId = fieldText(b.mid(at + 48, 24), 24);
    }
    return u;
}

QByteArray encodeUser(const UserRecord& u, int size)
{
    QByteArray b;
    putU16(b, u.uid);
    b.append(char(u.privilege));
    if (size == 28) {
        b.append(fieldBytes(u.password, 5, false));
        b.append(fieldBytes(u.name, 8, false, true));
        putU32(b, u.card);
        b.append(char(0));
        b.append(char(u.group));
        putU16(b, 0);
        putU32(b, u.userId.toUInt());
    } else {
        b.append(fieldBytes(u.password, 8, false));
        b.append(fieldBytes(u.name, 24, true, true));
        putU32(b, u.card);
        b.append(char(u.group));
        // Own time zones off: the group's apply.
        b.append(QByteArray(8, '\0'));
        b.append(fieldBytes(u.userId, 24, false));
    }
    return b;
}

int privilegeLevel(uint8_t deviceByte)
{
    switch ((deviceByte >> 1) & 7) {
    case 0: return 0;
    case 1: return 1;
    case 7: return 3;
    default: return 2;
    }
}

uint8_t privilegeByte(int level, bool enabled)
{
    static const uint8_t bytes[] = {0, 2, 6, 14};
    const uint8_t b = bytes[std::clamp(level, 0, 3)];
    return uint8_t(b | (enabled ? 0 : 1));
}

bool decodeTemplates(const QByteArray& records, std::vector<TemplateEntry>& out)
{
    int at = 0;
    while (at + 6 <= records.size()) {
        const int size = u16(records, at);
        if (size < 6 || at + size > records.size()) return false;
        TemplateEntry e;
        e.uid = u16(records, at + 2);
        e.finger = uint8_t(records[at + 4]);
        e.flag = uint8_t(records[at + 5]);
        e.data = records.mid(at + 6, size - 6);
        out.push_back(e);
        at += size;
    }
    return at == records.size();
}

QByteArray encodeTemplate(const TemplateEntry& e)
{
    QByteArray b;
    putU16(b, uint16_t(e.data.size() + 6));
    putU16(b, e.uid);
    b.append(char(e.finger));
    b.append(char(e.flag));
    b.append(e.data);
    return b;
}

namespace {

bool plausibleAttendance(const QByteArray& records, int size)
{
    for (int at = 0; at + size <= records.size(); at += size) {
        const AttendanceRecord r = decodeAttendance(records, at, size);
        if (!r.time.plausible()) return false;
        if (size >= 40 && (r.userId.isEmpty() || r.userId.contains(QLatin1Char('?')))) return false;
        if (size == 16 && r.userId.isEmpty()) return false;
        if (size == 8 && r.uid == 0) return false;
    }
    return true;
}

bool plausibleUsers(const QByteArray& records, int size)
{
    for (int at = 0; at + size <= records.size(); at += size) {
        const UserRecord u = decodeUser(records, at, size);
        if (u.userId.contains(QLatin1Char('?')) || u.password.contains(QLatin1Char('?'))) return false;
    }
    return true;
}

template <typename Plausible>
int recordSize(const QByteArray& records, uint32_t count, std::initializer_list<int> candidates,
               bool (*known)(int), Plausible plausible)
{
    const auto total = uint32_t(records.size());
    if (total == 0) return 0;
    if (count > 0 && total % count == 0 && known(int(total / count))) return int(total / count);
    for (int size : candidates)
        if (total % uint32_t(size) == 0 && plausible(records, size)) return size;
    return 0;
}

} // namespace

int attendanceRecordSize(const QByteArray& records, uint32_t count)
{
    return recordSize(records, count, {40, 49, 16, 8}, isAttendanceSize, plausibleAttendance);
}

int userRecordSize(const QByteArray& records, uint32_t count)
{
    return recordSize(records, count, {72, 28}, isUserSize, plausibleUsers);
}

QString optionValue(const QByteArray& data, const QString& key)
{
    const QString text = QString::fromLatin1(untilNul(data));
    const int eq = int(text.indexOf(QLatin1Char('=')));
    if (eq < 0) return QString();
    if (!key.isEmpty() && text.left(eq).trimmed() != key) return QString();
    QString v = text.mid(eq + 1).trimmed();
    while (v.startsWith(QLatin1Char('='))) v = v.mid(1).trimmed();
    return v;
}

} // namespace zk
