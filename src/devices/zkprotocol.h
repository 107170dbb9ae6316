#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The binary request/reply protocol of ZK-family terminals on port 4370 (TCP and UDP), as plain
// functions of bytes: packets and their checksum, the TCP length prefix, packed time, the
// comm-key scramble and the record layouts of the firmware generations. Nothing here touches a
// socket, so the terminal client and the emulator share it and tests reach it directly.
namespace zk {

constexpr int kDefaultPort = 4370;

// Commands.
enum Command : uint16_t {
    CMD_DB_RRQ = 7,
    CMD_USER_WRQ = 8,
    CMD_USERTEMP_RRQ = 9,
    CMD_OPTIONS_RRQ = 11,
    CMD_OPTIONS_WRQ = 12,
    CMD_ATTLOG_RRQ = 13,
    CMD_CLEAR_DATA = 14,
    CMD_CLEAR_ATTLOG = 15,
    CMD_DELETE_USER = 18,
    CMD_DELETE_USERTEMP = 19,
    CMD_CLEAR_ADMIN = 20,
    CMD_GET_FREE_SIZES = 50,
    CMD_TMP_WRITE = 87,
    CMD_CHECKSUM_BUFFER = 119,
    CMD_GET_TIME = 201,
    CMD_SET_TIME = 202,
    CMD_REG_EVENT = 500,
    CMD_CONNECT = 1000,
    CMD_EXIT = 1001,
    CMD_ENABLEDEVICE = 1002,
    CMD_DISABLEDEVICE = 1003,
    CMD_RESTART = 1004,
    CMD_REFRESHDATA = 1013,
    CMD_REFRESHOPTION = 1014,
    CMD_GET_VERSION = 1100,
    CMD_AUTH = 1102,
    CMD_PREPARE_DATA = 1500,
    CMD_DATA = 1501,
    CMD_FREE_DATA = 1502,
    CMD_DATA_WRRQ = 1503,
    CMD_DATA_RDY = 1504,
};

// Replies.
enum Reply : uint16_t {
    CMD_ACK_OK = 2000,
    CMD_ACK_ERROR = 2001,
    CMD_ACK_DATA = 2002,
    CMD_ACK_RETRY = 2003,
    CMD_ACK_REPEAT = 2004,
    CMD_ACK_UNAUTH = 2005,
    CMD_ACK_ERROR_DATA = 65531,
    CMD_ACK_ERROR_INIT = 65532,
    CMD_ACK_ERROR_CMD = 65533,
    CMD_ACK_UNKNOWN = 65535,
};

// Data-type codes of the buffered read and of CMD_CLEAR_DATA.
enum DataType : uint8_t { FCT_ATTLOG = 1, FCT_FINGERTMP = 2, FCT_OPLOG = 4, FCT_USER = 5 };

// Largest CMD_DATA a terminal sends in one datagram, and the chunk a client asks for.
constexpr int kUdpDataMax = 1024;
constexpr int kTcpChunk = 65472;
constexpr int kUdpChunk = 16384;
// A packet longer than this is not believed (the largest chunk plus its header, with room).
constexpr int kMaxPacket = 1 << 20;

struct Packet {
    uint16_t command = 0;
    uint16_t checksum = 0;
    uint16_t session = 0;
    uint16_t replyId = 0;
    QByteArray data;
    bool checksumOk = true;   // set by decodePacket
};

// Little-endian helpers.
uint16_t u16(const QByteArray& b, int at);
uint32_t u32(const QByteArray& b, int at);
void putU16(QByteArray& b, uint16_t v);
void putU32(QByteArray& b, uint32_t v);
QByteArray le16(uint16_t v);
QByteArray le32(uint32_t v);

// The 16-bit ones'-complement checksum over a packet whose checksum field counts as zero.
uint16_t checksum(const QByteArray& packet);
// Header + data with the checksum filled in (no TCP prefix).
QByteArray encodePacket(uint16_t command, uint16_t session, uint16_t replyId, const QByteArray& data = {});
QByteArray encodePacket(const Packet& p);
// The packet behind the 8-byte TCP prefix (magic 50 50 82 7D, u32 length).
QByteArray tcpFrame(const QByteArray& packet);
// Reads one packet; nullopt when it is shorter than a header. checksumOk tells whether its
// checksum holds.
std::optional<Packet> decodePacket(const QByteArray& bytes);

// Cuts a TCP byte stream into packets strictly by the length prefix, however the bytes arrive.
class TcpStreamParser {
public:
    void feed(const QByteArray& bytes) { buffer_.append(bytes); }
    // The next complete packet; nullopt while more bytes are needed. A stream that does not
    // start with the magic or announces an impossible length is broken: error() is set and
    // nothing more comes out.
    std::optional<Packet> next();
    bool broken() const { return !error_.isEmpty(); }
    QString error() const { return error_; }
    int pending() const { return int(buffer_.size()); }
    void clear()
    {
        buffer_.clear();
        error_.clear();
    }

private:
    QByteArray buffer_;
    QString error_;
};

// A success for a command: ACK_OK, PREPARE_DATA and DATA.
bool isSuccess(uint16_t code);

// ---- packed time ----------------------------------------------------------------------------

struct WallTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool valid() const;       // a real calendar moment in 2000..2099
    // Valid, and a moment a pass can have (passrules::plausibleMoment): garbage decodes far
    // ahead or to the zero moment of 2000.
    bool plausible() const;
    QDateTime toDateTime() const;
    static WallTime from(const QDateTime& t);
    bool operator==(const WallTime&) const = default;
};
// The packed value; for years from 2000 on the exact inverse of decodeTime.
uint32_t encodeTime(const WallTime& t);
// Mixed-radix decode; the parts are always in range, but the date may not exist (31 February)
// and the year may lie past 2099 (up to 2133).
WallTime decodeTime(uint32_t value);

// ---- comm key -------------------------------------------------------------------------------

// The four CMD_AUTH data bytes for key, session and ticks byte.
QByteArray makeCommKey(uint32_t key, uint16_t session, uint8_t ticks = 50);
// The terminal side: whether four CMD_AUTH bytes carry key for session. The scramble drops one
// byte (the ticks byte takes its place), so the check builds the bytes again with the ticks
// byte that came in clear and compares them.
bool commKeyMatches(const QByteArray& authData, uint32_t key, uint16_t session);

// ---- buffered reads ------------------------------------------------------------------------

// The 11-byte CMD_DATA_WRRQ request for an inner command and its argument.
QByteArray bufferRequest(uint16_t innerCommand, uint32_t fct);
QByteArray attendanceRequest();   // inner 13, FCT 0
QByteArray usersRequest();        // inner 9, FCT 5
QByteArray templatesRequest();    // inner 7, FCT 2
// CMD_DATA_RDY: offset and length.
QByteArray chunkRequest(uint32_t offset, uint32_t length);

// Counts of CMD_GET_FREE_SIZES.
struct FreeSizes {
    uint32_t users = 0, templates = 0, records = 0;
    uint32_t templateCapacity = 0, userCapacity = 0, recordCapacity = 0;
};
std::optional<FreeSizes> decodeFreeSizes(const QByteArray& data);
QByteArray encodeFreeSizes(const FreeSizes& s);   // 92 bytes

// ---- records -------------------------------------------------------------------------------

// Printable text from a fixed field: cut at the first NUL, at most maxChars, every byte that is
// not printable ASCII (and the comma, which separates journal fields) replaced by '?'.
QString fieldText(const QByteArray& field, int maxChars);
// A name field: cut at NUL, decoded as code page 1254 (the program's own), control characters
// replaced, at most maxChars.
QString nameText(const QByteArray& field, int maxChars);
// The bytes of a text for a field of size bytes, NUL-padded (cut to size - 1 when nulTerminated).
QByteArray fieldBytes(const QString& text, int size, bool nulTerminated, bool cp1254 = false);

struct AttendanceRecord {
    uint16_t uid = 0;         // the terminal's internal slot (8 and 40 bytes)
    QString userId;           // what people key in (16 and 40 bytes; filled from users for 8); empty: none
    int verify = 0;
    int state = 0;            // punch: 0 in, 1 out, ... 255 unspecified
    WallTime time;
    uint32_t workCode = 0;
};
// Record sizes the client understands; 49-byte records read as 40 and step by 49.
bool isAttendanceSize(int size);
bool isUserSize(int size);
// Decodes one record of size bytes at b[at]; for 8 bytes the alternative layout (verify and
// state at 2 and 3, time at 4) is taken when the usual one does not give a real date and it does.
AttendanceRecord decodeAttendance(const QByteArray& b, int at, int size);
QByteArray encodeAttendance(const AttendanceRecord& r, int size);

struct UserRecord {
    uint16_t uid = 0;
    uint8_t privilege = 0;    // the device byte: bit 0 disabled, bits 3..1 level
    QString password;
    QString name;
    uint32_t card = 0;
    uint8_t group = 1;
    QString userId;
};
UserRecord decodeUser(const QByteArray& b, int at, int size);
QByteArray encodeUser(const UserRecord& u, int size);
// The program's privilege (0 user, 1 enroller, 2 manager, 3 super admin) and the device byte.
int privilegeLevel(uint8_t deviceByte);
uint8_t privilegeByte(int level, bool enabled);

struct TemplateEntry {
    uint16_t uid = 0;
    uint8_t finger = 0;
    uint8_t flag = 1;
    QByteArray data;
};
// Entries of a template dataset (records part); false when an entry overruns the data.
bool decodeTemplates(const QByteArray& records, std::vector<TemplateEntry>& out);
QByteArray encodeTemplate(const TemplateEntry& e);

// The record size of a dataset: total record bytes divided by the count the terminal gave,
// when that is a known size; otherwise the known size (from candidates, in order) that divides
// the total and decodes to plausible records. 0 when none fits.
int attendanceRecordSize(const QByteArray& records, uint32_t count);
int userRecordSize(const QByteArray& records, uint32_t count);

// "key=value" of an option reply, split at the first '=', cut at the NUL, trimmed.
QString optionValue(const QByteArray& data, const QString& key);

} // namespace zk
