#include "zknetterminal.h"

#include "data/config.h"

#include <QDeadlineTimer>
#include <QSet>

#include <limits>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zk;

ZkNetOptions ZkNetOptions::fromConfig()
{
    ZkNetOptions o;
    const Config& c = Config::instance();
    o.commKey = c.terminalCommKey();
    o.strictChecksum = c.get(QStringLiteral("terminals/checksumStrict"), true).toBool();
    return o;
}

// ---- the socket of one link --------------------------------------------------------------------

namespace {
const QString kInterrupted = QStringLiteral("işlem yarıda bırakıldı");

// What a failed socket call means for the person at the terminal list, whatever the
// machine's language; the system's own text only for the rare rest.
QString socketErrorText(int err)
{
    switch (err) {
    case ECONNREFUSED: return QStringLiteral("bağlantı reddedildi");
    case ECONNRESET: return QStringLiteral("cihaz bağlantıyı kesti");
    case EPIPE: return QStringLiteral("cihaz bağlantıyı kapattı");
    case ETIMEDOUT: return QStringLiteral("zaman aşımı");
    case EHOSTUNREACH:
    case EHOSTDOWN: return QStringLiteral("cihaza ulaşılamıyor");
    case ENETUNREACH:
    case ENETDOWN: return QStringLiteral("ağa ulaşılamıyor");
    case EADDRNOTAVAIL: return QStringLiteral("adres kullanılamıyor");
    default: return QStringLiteral("ağ hatası %1 (%2)").arg(err).arg(QString::fromLocal8Bit(strerror(err)));
    }
}
}

// One TCP or UDP link to a terminal: sends packets and receives them by the rules of the
// transport (TCP strictly by the length prefix, UDP one packet per datagram).
class ZkNetTerminal::Link {
public:
    // interruptFd becomes readable when the reader is interrupted: every wait ends at once.
    explicit Link(int interruptFd) : interruptFd_(interruptFd) {}
    ~Link() { close(); }
    bool udp = false;
    uint16_t session = 0;
    uint16_t replyId = 0;

    // Opens the socket and, for TCP, connects within the deadline. Empty on success, else why.
    QString open(const QString& host, int port, bool viaUdp, const QDeadlineTimer& deadline)
    {
        close();
        udp = viaUdp;
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = udp ? SOCK_DGRAM : SOCK_STREAM;
        addrinfo* found = nullptr;
        const QByteArray h = host.toLatin1();
        const QByteArray p = QByteArray::number(port);
        if (getaddrinfo(h.constData(), p.constData(), &hints, &found) != 0 || !found)
            return QStringLiteral("adres çözülemedi (%1)").arg(host);
        fd_ = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            freeaddrinfo(found);
            return socketErrorText(errno);
        }
        int rc = ::connect(fd_, found->ai_addr, found->ai_addrlen);
        freeaddrinfo(found);
        if (rc < 0 && errno != EINPROGRESS) return closeWith(errno);
        if (!udp) {
            if (rc < 0) {
                if (const Waited w = wait(POLLOUT, deadline); w != Waited::Ready) {
                    close();
                    return w == Waited::Interrupted ? kInterrupted : QStringLiteral("zaman aşımı");
                }
                int err = 0;
                socklen_t len = sizeof err;
                getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
                if (err != 0) return closeWith(err);
            }
            int one = 1;
            setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        }
        return QString();
    }

    void close()
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        parser_.clear();
    }

    bool isOpen() const { return fd_ >= 0; }

    // Sends one packet; empty on success, else why.
    QString send(const QByteArray& packet, const QDeadlineTimer& deadline)
    {
        const QByteArray bytes = udp ? packet : tcpFrame(packet);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                    if (const Waited w = wait(POLLOUT, deadline); w != Waited::Ready)
                        return w == Waited::Interrupted ? kInterrupted : QStringLiteral("zaman aşımı");
                    continue;
                }
                return socketErrorText(errno);
            }
            done += n;
        }
        return QString();
    }

    enum class Got { Packet, TimedOut, Broken };
    // The next packet within the deadline. Broken: the peer closed, refused or sent a stream
    // that cannot be parsed (why says which).
    Got receive(Packet& out, const QDeadlineTimer& deadline, QString& why)
    {
        for (;;) {
            if (!udp) {
                if (auto p = parser_.next()) {
                    out = *p;
                    return Got::Packet;
                }
                if (parser_.broken()) {
                    why = parser_.error();
                    return Got::Broken;
                }
            }
            if (const Waited w = wait(POLLIN, deadline); w != Waited::Ready) {
                if (w == Waited::TimedOut) return Got::TimedOut;
                why = kInterrupted;
                return Got::Broken;
            }
            char buf[65536];
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
                why = socketErrorText(errno);
                return Got::Broken;
            }
            if (udp) {
                if (auto p = decodePacket(QByteArray(buf, int(n)))) {
                    out = *p;
                    return Got::Packet;
                }
                continue;   // a datagram shorter than a header is not a packet
            }
            if (n == 0) {
                why = QStringLiteral("cihaz bağlantıyı kapattı");
                return Got::Broken;
            }
            parser_.feed(QByteArray(buf, int(n)));
        }
    }

private:
    enum class Waited { Ready, TimedOut, Interrupted };
    Waited wait(short events, const QDeadlineTimer& deadline)
    {
        for (;;) {
            pollfd p[2] = {{fd_, events, 0}, {interruptFd_, POLLIN, 0}};
            const qint64 left = deadline.remainingTime();
            const int rc = ::poll(p, interruptFd_ >= 0 ? 2 : 1, left < 0 ? -1 : int(std::min<qint64>(left, 1 << 30)));
            if (rc < 0 && errno == EINTR) continue;
            if (interruptFd_ >= 0 && (p[1].revents & POLLIN)) return Waited::Interrupted;
            return rc > 0 ? Waited::Ready : Waited::TimedOut;
        }
    }
    QString closeWith(int err)
    {
        const QString why = socketErrorText(err);
        close();
        return why;
    }

    int fd_ = -1;
    int interruptFd_ = -1;
    TcpStreamParser parser_;
};

// ---- the reader ----------------------------------------------------------------------------

namespace {

const QString kNotLinked = QStringLiteral("cihaza bağlı değil");

QString codeText(uint16_t code)
{
    switch (code) {
    case CMD_ACK_ERROR: return QStringLiteral("cihaz hata bildirdi");
    case CMD_ACK_UNAUTH: return QStringLiteral("cihaz iletişim şifresi (comm key) istiyor");
    case CMD_ACK_UNKNOWN: return QStringLiteral("cihaz bu komutu tanımıyor");
    default: return QStringLiteral("cihaz %1 koduyla cevap verdi").arg(code);
    }
}

// A buffered-read request the terminal does not take. Codes other than the usual refusals
// (4989 on newer firmware with "Ver 3.x" versions) mean that this firmware gives no records
// through this protocol.
QString bufferedReadRefused(uint16_t code)
{
    if (code == CMD_ACK_ERROR || code == CMD_ACK_UNAUTH || code == CMD_ACK_UNKNOWN) return codeText(code);
    return QStringLiteral("cihaz kayıt okuma isteğini %1 koduyla geri çevirdi; bu cihazın yazılımı kayıtları bu yolla "
                          "vermiyor olabilir")
        .arg(code);
}

// Text the terminal gives (version, serial number): bounded and printable.
QString deviceText(const QByteArray& data)
{
    return fieldText(data, 60);
}

} // namespace

// The overall limit of one operation on the terminal: the outermost public operation starts
// the clock, the ones it calls go on within the same limit.
class ZkNetTerminal::Operation {
public:
    explicit Operation(ZkNetTerminal& t) : t_(t)
    {
        if (t_.operationDepth_++ > 0) return;
        t_.operationClock_.start();
        t_.operationLimitMs_ = std::min(t_.options_.operationMs, t_.options_.operationCeilingMs);
        t_.operationDeadline_ = QDeadlineTimer(t_.operationLimitMs_);
    }
    ~Operation()
    {
        if (--t_.operationDepth_ == 0) t_.operationDeadline_ = QDeadlineTimer(QDeadlineTimer::Forever);
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    ZkNetTerminal& t_;
};

ZkNetTerminal::ZkNetTerminal(QString instanceName, ZkNetOptions options)
    : name_(std::move(instanceName)), options_(options), interruptFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

ZkNetTerminal::~ZkNetTerminal()
{
    // A link left open ends its session politely, within a short time.
    if (link_ && link_->isOpen()) {
        try {
            options_.replyTimeoutMs = std::min(options_.replyTimeoutMs, 500);
            options_.operationMs = std::min(options_.operationMs, 1000);
            options_.retries = 1;
            const Operation op(*this);
            call(CMD_EXIT);
        } catch (...) {
        }
    }
    link_.reset();
    if (interruptFd_ >= 0) ::close(interruptFd_);
}

void ZkNetTerminal::interrupt()
{
    if (interruptFd_ < 0) return;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(interruptFd_, &one, sizeof one);
}

void ZkNetTerminal::allowFor(uint32_t bytes)
{
    if (operationDepth_ == 0) return;
    const qint64 forData = qint64(bytes) * 1000 / std::max(1, options_.floorBytesPerSecond);
    const qint64 limit = std::min<qint64>(options_.operationCeilingMs, qint64(options_.operationMs) + forData);
    if (limit <= operationLimitMs_) return;
    operationLimitMs_ = limit;
    operationDeadline_ = QDeadlineTimer(std::max<qint64>(0, limit - operationClock_.elapsed()));
}

QDeadlineTimer ZkNetTerminal::replyDeadline() const
{
    const QDeadlineTimer reply(options_.replyTimeoutMs);
    return operationDeadline_ < reply ? operationDeadline_ : reply;
}

void ZkNetTerminal::checkOperationTime()
{
    if (operationDepth_ > 0 && operationDeadline_.hasExpired())
        lose(QStringLiteral("cihaz işlemi %1 sn içinde bitirmedi").arg((operationLimitMs_ + 999) / 1000));
}

bool ZkNetTerminal::isLinked() const
{
    return link_ && link_->isOpen();
}

QString ZkNetTerminal::transport() const
{
    if (!isLinked()) return QString();
    return link_->udp ? QStringLiteral("UDP") : QStringLiteral("TCP");
}

bool ZkNetTerminal::fail(const QString& why, int code)
{
    lastErrorText_ = why;
    lastErrorCode_ = code;
    return false;
}

void ZkNetTerminal::lose(const QString& why)
{
    if (link_) link_->close();
    lastErrorText_ = QStringLiteral("Cihaz bağlantısı koptu (%1:%2, %3)").arg(address_).arg(port_).arg(why);
    lastErrorCode_ = -2;
    logLoaded_ = false;
    throw TerminalError(lastErrorText_);
}

ZkNetTerminal::Reply ZkNetTerminal::call(uint16_t cmd, const QByteArray& data)
{
    if (!isLinked()) throw TerminalError(kNotLinked);
    Link& l = *link_;
    QString why;
    for (int attempt = 0; attempt < std::max(1, options_.retries); ++attempt) {
        checkOperationTime();
        l.replyId = l.replyId >= 65534 ? 0 : l.replyId + 1;
        const uint16_t id = l.replyId;
        const QDeadlineTimer deadline = replyDeadline();
        const QString sent = l.send(encodePacket(cmd, l.session, id, data), deadline);
        if (!sent.isEmpty()) lose(sent);
        for (;;) {
            Packet p;
            const auto got = l.receive(p, deadline, why);
            if (got == Link::Got::Broken) lose(why);
            if (got == Link::Got::TimedOut) {
                checkOperationTime();
                why = QStringLiteral("cihaz %1 ms içinde cevap vermedi").arg(options_.replyTimeoutMs);
                break;
            }
            if (p.command == CMD_REG_EVENT) {
                // An event between a request and its reply is acknowledged and set aside.
                l.send(encodePacket(CMD_ACK_OK, l.session, 0), deadline);
                continue;
            }
            if (p.replyId != id) continue;   // a late answer to an earlier request
            if (!p.checksumOk) {
                ++badChecksums_;
                if (options_.strictChecksum) {
                    why = QStringLiteral("cevabın sağlama toplamı hatalı");
                    break;
                }
            }
            return {p.command, p.data};
        }
    }
    lose(why);
}

bool ZkNetTerminal::command(uint16_t cmd, const QByteArray& data)
{
    const Reply r = call(cmd, data);
    if (isSuccess(r.code)) return true;
    return fail(codeText(r.code), r.code);
}

bool ZkNetTerminal::linkTo(const QString& address, int port)
{
    // An interruption of an earlier operation ends here.
    uint64_t pending = 0;
    while (interruptFd_ >= 0 && ::read(interruptFd_, &pending, sizeof pending) > 0) {
    }
    const Operation op(*this);
    if (link_) link_->close();
    link_ = std::make_unique<Link>(interruptFd_);
    logLoaded_ = usersLoaded_ = templatesLoaded_ = false;
    address_ = address.trimmed();
    port_ = port;
    QDeadlineTimer deadline(options_.connectTimeoutMs);
    QStringList tried;
    for (bool viaUdp : {false, true}) {
        if ((!viaUdp && !options_.tcp) || (viaUdp && !options_.udp)) continue;
        if (deadline.hasExpired()) break;
        Link& l = *link_;
        const QString opened = l.open(address_, port, viaUdp, deadline);
        if (!opened.isEmpty()) {
            tried << QStringLiteral("%1: %2").arg(viaUdp ? "UDP" : "TCP", opened);
            continue;
        }
        l.session = 0;
        l.replyId = 0;
        // CMD_CONNECT carries session 0 and reply id 0; UDP may lose it, so it is sent again
        // within the deadline.
        bool answered = false;
        Packet reply;
        const int tries = viaUdp ? 3 : 1;
        for (int t = 0; t < tries && !answered && !deadline.hasExpired(); ++t) {
            QDeadlineTimer wait(viaUdp ? std::max<qint64>(deadline.remainingTime() / (tries - t), 1) : deadline.remainingTime());
            if (!l.send(encodePacket(CMD_CONNECT, 0, 0), wait).isEmpty()) break;
            QString why;
            for (;;) {
                const auto got = l.receive(reply, wait, why);
                if (got != Link::Got::Packet) break;
                if (reply.replyId == 0 && reply.command != CMD_REG_EVENT && (reply.checksumOk || !options_.strictChecksum)) {
                    answered = true;
                    break;
                }
            }
            if (!why.isEmpty() && !answered) {
                tried << QStringLiteral("%1: %2").arg(viaUdp ? "UDP" : "TCP", why);
                break;
            }
        }
        if (!answered) {
            if (tried.isEmpty() || !tried.last().startsWith(viaUdp ? "UDP" : "TCP"))
                tried << QStringLiteral("%1: cevap yok").arg(viaUdp ? "UDP" : "TCP");
            l.close();
            continue;
        }
        l.session = reply.session;
        if (reply.command == CMD_ACK_UNAUTH) {
            const QByteArray key = makeCommKey(options_.commKey, l.session, 50);
            try {
                const Reply r = call(CMD_AUTH, key);
                if (r.code != CMD_ACK_OK) {
                    l.close();
                    return fail(QStringLiteral("Cihaz iletişim şifresini (comm key) kabul etmedi; kiru.conf [terminals] commKey "
                                               "cihazdaki şifreyle aynı olmalıdır."),
                                r.code);
                }
            } catch (const TerminalError& e) {
                l.close();
                return fail(e.text());
            }
        } else if (reply.command != CMD_ACK_OK) {
            l.close();
            return fail(QStringLiteral("Cihaz bağlantıyı kabul etmedi (kod %1).").arg(reply.command), reply.command);
        }
        try {
            // The usual handshake; what it changes is not known, and a refusal does not matter.
            call(CMD_OPTIONS_WRQ, QByteArray("SDKBuild=1", 11));
        } catch (const TerminalError& e) {
            return fail(e.text());
        }
        lastErrorText_.clear();
        lastErrorCode_ = 0;
        return true;
    }
    link_->close();
    return fail(QStringLiteral("Cihaza bağlanılamadı (%1:%2; %3).").arg(address_).arg(port).arg(tried.join(QStringLiteral(", "))),
                -1);
}

bool ZkNetTerminal::ConnectOverTcp(const QString& address, int port)
{
    return linkTo(address, port);
}

bool ZkNetTerminal::ConnectOverSerial(int port, int, int)
{
    return fail(QStringLiteral("COM%1: seri bağlantı desteklenmiyor; ZK cihazlarına ağ üzerinden (TCP/UDP 4370) bağlanılır.")
                    .arg(port),
                -3);
}

void ZkNetTerminal::CloseConnection()
{
    const Operation op(*this);
    if (!isLinked()) return;
    try {
        call(CMD_EXIT);
    } catch (const TerminalError&) {
    }
    link_->close();
}

bool ZkNetTerminal::SetDeviceEnabled(int, bool enabled)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    return enabled ? command(CMD_ENABLEDEVICE) : command(CMD_DISABLEDEVICE, le32(uint32_t(options_.disableSeconds)));
}

bool ZkNetTerminal::ReloadDeviceData(int)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    return command(CMD_REFRESHDATA);
}

bool ZkNetTerminal::ReadLastErrorCode(int& errorCode)
{
    errorCode = lastErrorCode_;
    return true;
}

template <typename Body>
auto ZkNetTerminal::disabled(Body&& body) -> decltype(body())
{
    command(CMD_DISABLEDEVICE, le32(uint32_t(options_.disableSeconds)));
    try {
        auto result = body();
        call(CMD_ENABLEDEVICE);
        return result;
    } catch (const TerminalError&) {
        // A terminal left disabled enables itself after the disable time-out.
        if (isLinked()) {
            try {
                call(CMD_ENABLEDEVICE);
            } catch (const TerminalError&) {
            }
        }
        throw;
    }
}

std::optional<FreeSizes> ZkNetTerminal::freeSizes()
{
    const Reply r = call(CMD_GET_FREE_SIZES);
    if (r.code != CMD_ACK_OK) return std::nullopt;
    return decodeFreeSizes(r.data);
}

std::optional<uint32_t> ZkNetTerminal::bufferedSize(const QByteArray& request)
{
    const Reply r = call(CMD_DATA_WRRQ, request);
    if (r.code == CMD_DATA) return uint32_t(r.data.size());
    if (r.code == CMD_ACK_OK || r.code == CMD_PREPARE_DATA) {
        const uint32_t size = r.data.size() >= 5 ? u32(r.data, 1) : u32(r.data, 0);
        call(CMD_FREE_DATA);
        return size;
    }
    fail(bufferedReadRefused(r.code), r.code);
    return std::nullopt;
}

QByteArray ZkNetTerminal::readChunk(uint32_t offset, uint32_t length)
{
    Link& l = *link_;
    QString why;
    for (int attempt = 0; attempt < std::max(1, options_.retries); ++attempt) {
        checkOperationTime();
        l.replyId = l.replyId >= 65534 ? 0 : l.replyId + 1;
        const uint16_t id = l.replyId;
        QDeadlineTimer deadline = replyDeadline();
        const QString sent = l.send(encodePacket(CMD_DATA_RDY, l.session, id, chunkRequest(offset, length)), deadline);
        if (!sent.isEmpty()) lose(sent);
        QByteArray chunk;
        bool good = true;
        for (;;) {
            Packet p;
            const auto got = l.receive(p, deadline, why);
            if (got == Link::Got::Broken) lose(why);
            if (got == Link::Got::TimedOut) {
                // A chunk that keeps coming, however slowly, ends with the operation's limit.
                checkOperationTime();
                why = QStringLiteral("veri parçası %1 ms içinde gelmedi").arg(options_.replyTimeoutMs);
                good = false;
                break;
            }
            if (p.command == CMD_REG_EVENT) {
                l.send(encodePacket(CMD_ACK_OK, l.session, 0), deadline);
                continue;
            }
            if (p.replyId != id) continue;
            if (!p.checksumOk) {
                ++badChecksums_;
                if (options_.strictChecksum) {
                    why = QStringLiteral("veri parçasının sağlama toplamı hatalı");
                    good = false;
                    break;
                }
            }
            // Only bytes of the chunk are progress: a PREPARE_DATA said again and again or an
            // empty DATA packet does not start the time-out again.
            if (p.command == CMD_PREPARE_DATA) continue;
            if (p.command == CMD_DATA) {
                if (p.data.isEmpty()) continue;
                chunk.append(p.data);
                if (uint32_t(chunk.size()) >= length) break;
                deadline = replyDeadline();
                continue;
            }
            if (p.command == CMD_ACK_OK) {
                // The end of a chunk that came short.
                why = QStringLiteral("veri parçası eksik geldi (%1/%2 bayt)").arg(chunk.size()).arg(length);
                good = false;
                break;
            }
            why = codeText(p.command);
            good = false;
            break;
        }
        // The closing ACK_OK is not awaited: it carries this reply id and is passed over.
        if (good) return chunk.left(int(length));
    }
    lose(why);
}

std::optional<QByteArray> ZkNetTerminal::readBuffered(const QByteArray& request)
{
    call(CMD_FREE_DATA);   // clears a stale buffer; harmless
    const Reply r = call(CMD_DATA_WRRQ, request);
    QByteArray dataset;
    if (r.code == CMD_DATA) {
        dataset = r.data;
    } else if (r.code == CMD_ACK_OK || r.code == CMD_PREPARE_DATA) {
        const uint32_t size = r.data.size() >= 5 ? u32(r.data, 1) : u32(r.data, 0);
        if (size > uint32_t(64 * 1024 * 1024)) {
            fail(QStringLiteral("cihaz olanaksız bir veri boyu bildirdi (%1)").arg(size));
            call(CMD_FREE_DATA);
            return std::nullopt;
        }
        allowFor(size);
        const uint32_t chunk = link_->udp ? kUdpChunk : kTcpChunk;
        dataset.reserve(int(size));
        for (uint32_t offset = 0; offset < size; offset += chunk) dataset.append(readChunk(offset, std::min(chunk, size - offset)));
        call(CMD_FREE_DATA);
    } else {
        fail(bufferedReadRefused(r.code), r.code);
        return std::nullopt;
    }
    if (dataset.isEmpty()) return QByteArray();
    const uint32_t total = u32(dataset, 0);
    if (dataset.size() < 4 || total != uint32_t(dataset.size() - 4)) {
        fail(QStringLiteral("cihazdan gelen verinin uzunluğu tutarsız (%1 bayt bildirildi, %2 geldi)")
                 .arg(total)
                 .arg(dataset.size() - 4));
        return std::nullopt;
    }
    return dataset.mid(4);
}

bool ZkNetTerminal::LoadAttendanceLog(int)
{
    const Operation op(*this);
    logLoaded_ = false;
    log_.clear();
    logPos_ = 0;
    if (!isLinked()) return fail(kNotLinked);
    return disabled([&] {
        const auto sizes = freeSizes();
        const auto records = readBuffered(attendanceRequest());
        if (!records) return false;
        const int size = zk::attendanceRecordSize(*records, sizes ? sizes->records : 0);
        if (size == 0 && !records->isEmpty())
            return fail(QStringLiteral("geçiş kayıtlarının boyu anlaşılamadı (%1 bayt)").arg(records->size()));
        if (size == 8 && !usersLoaded_ && !loadUsers()) return false;
        QHash<uint16_t, QString> idOfUid;
        if (size == 8)
            for (const UserRecord& u : users_) idOfUid.insert(u.uid, u.userId);
        for (int at = 0; size > 0 && at + size <= records->size(); at += size) {
            AttendanceRecord a = decodeAttendance(*records, at, size);
            // Records that carry only the terminal's slot number get the user's own number from
            // the user list. The slot is never the number itself: a record whose user id is
            // empty, or whose slot no user holds, stays without one (the download journals it
            // as bad) rather than becoming the pass of whoever has that number.
            if (size == 8) a.userId = idOfUid.value(a.uid);
            log_.push_back(a);
        }
        attendanceSize_ = size;
        loadedLogBytes_ = uint32_t(records->size());
        logLoaded_ = true;
        return true;
    });
}

bool ZkNetTerminal::EraseAttendanceLog(int)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    const bool checkCount = logLoaded_;
    const uint32_t loaded = loadedLogBytes_;
    const auto taken = uint32_t(log_.size());
    return disabled([&] {
        if (checkCount) {
            // Passes made since the load would go with the erase: the log is kept, and the next
            // load reads them.
            const auto now = bufferedSize(attendanceRequest());
            if (!now) return false;
            if (*now != loaded + 4 && !(*now == 0 && loaded == 0))
                return fail(QStringLiteral("okunduktan sonra yeni geçiş kaydı geldi; cihazdaki kayıtlar silinmedi"));
            // The terminal's own count must be what was taken in: a count above the records
            // its dataset gave means records the read did not see, and the erase would take
            // them with it.
            const auto sizes = freeSizes();
            if (!sizes)
                return fail(QStringLiteral("cihaz geçiş kaydı sayısını bildirmedi; cihazdaki kayıtlar silinmedi"));
            if (sizes->records != taken)
                return fail(QStringLiteral("cihaz %1 geçiş kaydı bildiriyor, %2 kayıt alındı; cihazdaki kayıtlar silinmedi")
                                .arg(sizes->records)
                                .arg(taken));
        }
        if (!command(CMD_CLEAR_ATTLOG)) return false;
        call(CMD_REFRESHDATA);
        return true;
    });
}

bool ZkNetTerminal::NextAttendanceRecord(int, QString& enrolNo, int& code, int& inOutMode, int& year, int& month,
                                         int& day, int& hour, int& minute, int& second, int& workCode)
{
    if (!logLoaded_ || logPos_ >= log_.size()) return false;
    const AttendanceRecord& r = log_[logPos_++];
    enrolNo = r.userId.left(kMaxEnrolChars);
    code = r.verify;
    inOutMode = r.state;
    year = r.time.year;
    month = r.time.month;
    day = r.time.day;
    hour = r.time.hour;
    minute = r.time.minute;
    second = r.time.second;
    workCode = int(r.workCode);
    return true;
}

bool ZkNetTerminal::NextAttendanceRecordNumeric(int, int& secondValue, int& enrolNo, int& fourthValue,
                                                int& fifthValue, int& inOutMode, int& year, int& month, int& day,
                                                int& hour, int& minute)
{
    if (!logLoaded_ || logPos_ >= log_.size()) return false;
    const AttendanceRecord& r = log_[logPos_++];
    bool ok = false;
    const qint64 n = r.userId.toLongLong(&ok);
    enrolNo = ok && n > 0 && n <= std::numeric_limits<int>::max() ? int(n) : 0;
    // The terminal's own machine number: the protocol has one terminal per link.
    secondValue = fourthValue = 1;
    fifthValue = r.verify;
    inOutMode = r.state;
    year = r.time.year;
    month = r.time.month;
    day = r.time.day;
    hour = r.time.hour;
    minute = r.time.minute;
    return true;
}

// ---- users ---------------------------------------------------------------------------------

bool ZkNetTerminal::loadUsers()
{
    usersLoaded_ = false;
    users_.clear();
    userPos_ = 0;
    const auto sizes = freeSizes();
    const auto records = readBuffered(usersRequest());
    if (!records) return false;
    const int size = zk::userRecordSize(*records, sizes ? sizes->users : 0);
    if (size == 0 && !records->isEmpty())
        return fail(QStringLiteral("kullanıcı kayıtlarının boyu anlaşılamadı (%1 bayt)").arg(records->size()));
    if (size) userSize_ = size;
    for (int at = 0; size > 0 && at + size <= records->size(); at += size) users_.push_back(decodeUser(*records, at, size));
    usersLoaded_ = true;
    return true;
}

bool ZkNetTerminal::ensureUsers()
{
    if (usersLoaded_) return true;
    return disabled([&] { return loadUsers(); });
}

int ZkNetTerminal::userSize() const
{
    if (userSize_) return userSize_;
    // Without a user to measure: 40-byte passes go with 72-byte users; otherwise a TCP
    // terminal usually keeps 72 bytes and a UDP one 28.
    if (attendanceSize_ >= 40) return 72;
    if (attendanceSize_ == 8 || attendanceSize_ == 16) return 28;
    return link_ && link_->udp ? 28 : 72;
}

const UserRecord* ZkNetTerminal::userById(const QString& enrolNo) const
{
    for (const UserRecord& u : users_)
        if (u.userId == enrolNo) return &u;
    return nullptr;
}

bool ZkNetTerminal::LoadUserList(int)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    usersLoaded_ = false;
    const bool ok = disabled([&] { return loadUsers(); });
    userPos_ = 0;
    return ok;
}

bool ZkNetTerminal::LoadFingerprintTemplates(int)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    templatesLoaded_ = false;
    templates_.clear();
    return disabled([&] {
        if (!usersLoaded_ && !loadUsers()) return false;
        const auto records = readBuffered(templatesRequest());
        if (!records) return false;
        std::vector<TemplateEntry> entries;
        if (!decodeTemplates(*records, entries)) return fail(QStringLiteral("parmak izi şablonları bozuk geldi"));
        for (const TemplateEntry& e : entries) templates_.insert({e.uid, e.finger}, e);
        templatesLoaded_ = true;
        return true;
    });
}

bool ZkNetTerminal::NextUserRecord(int, QString& enrolNo, QString& name, QString& password, int& privilege,
                                   bool& enabled)
{
    if (!usersLoaded_ || userPos_ >= users_.size()) return false;
    const UserRecord& u = users_[userPos_++];
    enrolNo = u.userId.left(kMaxEnrolChars);
    name = u.name;
    password = u.password;
    privilege = privilegeLevel(u.privilege);
    enabled = (u.privilege & 1) == 0;
    lastCard_ = u.card;
    return true;
}

bool ZkNetTerminal::NextUserRecordNumeric(int machineNo, int& enrolNo, QString& name, QString& password,
                                          int& privilege, bool& enabled)
{
    QString text;
    if (!NextUserRecord(machineNo, text, name, password, privilege, enabled)) return false;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    enrolNo = ok && n >= 0 && n <= std::numeric_limits<int>::max() ? int(n) : 0;
    return true;
}

bool ZkNetTerminal::writeUser(const QString& enrolNo, const QString& name, const QString& password, int privilege,
                              bool enabled)
{
    const QString id = enrolNo.trimmed();
    if (id.isEmpty() || id.size() > kMaxEnrolChars || fieldText(id.toLatin1(), kMaxEnrolChars) != id)
        return fail(QStringLiteral("sicil numarası cihaza yazılamaz (\"%1\")").arg(enrolNo.left(kMaxEnrolChars)));
    if (!ensureUsers()) return false;
    bool numeric = false;
    const qulonglong number = id.toULongLong(&numeric);
    const std::optional<uint32_t> card = pendingCard_;
    pendingCard_.reset();
    auto attempt = [&](int size, uint16_t& reply) {
        UserRecord u;
        if (const UserRecord* old = userById(id)) {
            u = *old;
        } else {
            // A new user gets the next free slot; the old firmware wants the slot equal to the number.
            QSet<uint16_t> taken;
            uint16_t top = 0;
            for (const UserRecord& x : users_) {
                taken.insert(x.uid);
                top = std::max(top, x.uid);
            }
            if (size == 28 && numeric && number > 0 && number <= 0xFFFF && !taken.contains(uint16_t(number)))
                u.uid = uint16_t(number);
            else if (top == 0xFFFF)
                return fail(QStringLiteral("cihazda yeni kullanıcı için yer yok"));
            else
                u.uid = uint16_t(top + 1);
            u.userId = id;
            u.group = 1;
        }
        u.name = name;
        u.password = password.left(size == 28 ? 5 : 8);
        u.privilege = privilegeByte(privilege, enabled);
        if (card) u.card = *card;
        const Reply r = call(CMD_USER_WRQ, encodeUser(u, size));
        reply = r.code;
        if (!isSuccess(r.code)) return fail(codeText(r.code), r.code);
        call(CMD_REFRESHDATA);
        // What the terminal keeps is what a read gives back.
        const UserRecord stored = decodeUser(encodeUser(u, size), 0, size);
        bool replaced = false;
        for (UserRecord& x : users_)
            if (x.uid == stored.uid) {
                x = stored;
                replaced = true;
            }
        if (!replaced) users_.push_back(stored);
        userSize_ = size;
        return true;
    };
    const bool measured = userSize_ != 0;
    const int size = userSize();
    const bool fitsOld = numeric && number <= 0xFFFFFFFFull;
    if (size == 28 && !fitsOld)
        return fail(QStringLiteral("bu cihaz yalnızca sayı olan sicil numaralarını alır (\"%1\")").arg(id));
    uint16_t reply = 0;
    if (attempt(size, reply)) return true;
    // A terminal without users gives no record to measure, and the size was a guess: a terminal
    // that refuses the record takes the other firmware generation's.
    const int other = size == 72 ? 28 : 72;
    if (measured || reply != CMD_ACK_ERROR || (other == 28 && !fitsOld)) return false;
    return attempt(other, reply);
}

bool ZkNetTerminal::WriteUserRecord(int, const QString& enrolNo, const QString& name, const QString& password,
                                    int privilege, bool enabled)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    return writeUser(enrolNo, name, password, privilege, enabled);
}

bool ZkNetTerminal::WriteUserRecordNumeric(int, int enrolNo, const QString& name, const QString& password,
                                           int privilege, bool enabled)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    return writeUser(QString::number(enrolNo), name, password, privilege, enabled);
}

bool ZkNetTerminal::deleteUser(const QString& enrolNo)
{
    const UserRecord* u = userById(enrolNo.trimmed());
    if (!u) return fail(QStringLiteral("cihazda %1 numaralı kullanıcı yok").arg(enrolNo.left(kMaxEnrolChars)));
    const uint16_t uid = u->uid;
    if (!command(CMD_DELETE_USER, le16(uid))) return false;
    call(CMD_REFRESHDATA);
    users_.erase(std::remove_if(users_.begin(), users_.end(), [&](const UserRecord& x) { return x.uid == uid; }),
                 users_.end());
    for (int f = 0; f < 10; ++f) templates_.remove({uid, f});
    return true;
}

bool ZkNetTerminal::DeleteUserEnrollment(int, const QString& enrolNo, int backupNo)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    if (!ensureUsers()) return false;
    if (backupNo == 12 || backupNo == 15) return deleteUser(enrolNo);
    const UserRecord* u = userById(enrolNo.trimmed());
    if (!u) return fail(QStringLiteral("cihazda %1 numaralı kullanıcı yok").arg(enrolNo.left(kMaxEnrolChars)));
    if (backupNo >= 0 && backupNo < 10) {
        QByteArray data = le16(u->uid);
        data.append(char(backupNo));
        const uint16_t uid = u->uid;
        if (!command(CMD_DELETE_USERTEMP, data)) return false;
        call(CMD_REFRESHDATA);
        templates_.remove({uid, backupNo});
    }
    return true;
}

bool ZkNetTerminal::DeleteUserEnrollmentNumeric(int, int enrolNo, int, int backupNo)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    if (!ensureUsers()) return false;
    const QString id = QString::number(enrolNo);
    if (backupNo == 12) return deleteUser(id);
    // Card terminals: the card is taken from the user.
    const UserRecord* u = userById(id);
    if (!u) return fail(QStringLiteral("cihazda %1 numaralı kullanıcı yok").arg(enrolNo));
    pendingCard_ = 0u;
    return writeUser(id, u->name, u->password, privilegeLevel(u->privilege), (u->privilege & 1) == 0);
}

bool ZkNetTerminal::EraseAllDeviceData(int)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    // CMD_CLEAR_DATA without a type wipes users, templates and logs.
    if (!command(CMD_CLEAR_DATA)) return false;
    call(CMD_REFRESHDATA);
    users_.clear();
    templates_.clear();
    log_.clear();
    logLoaded_ = false;
    return true;
}

// ---- templates -----------------------------------------------------------------------------

bool ZkNetTerminal::ReadFingerprintTemplateText(int, const QString& enrolNo, int finger, QString& templateText,
                                                int& length)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    if (!templatesLoaded_ && !LoadFingerprintTemplates(1)) return false;
    const UserRecord* u = userById(enrolNo.trimmed());
    if (!u) return fail(QStringLiteral("cihazda %1 numaralı kullanıcı yok").arg(enrolNo.left(kMaxEnrolChars)));
    const auto it = templates_.constFind({u->uid, finger});
    if (it == templates_.constEnd()) return fail(QStringLiteral("bu parmağın şablonu yok"));
    templateText = QString::fromLatin1(it->data.toBase64());
    length = int(templateText.size());
    return true;
}

bool ZkNetTerminal::upload(const QByteArray& bytes)
{
    call(CMD_FREE_DATA);
    if (!command(CMD_PREPARE_DATA, le32(uint32_t(bytes.size())))) return false;
    for (int at = 0; at < bytes.size(); at += kUdpDataMax)
        if (!command(CMD_DATA, bytes.mid(at, kUdpDataMax))) return false;
    return true;
}

bool ZkNetTerminal::writeTemplate(const QString& enrolNo, int finger, int flag, const QString& templateText)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    if (finger < 0 || finger > 9) return fail(QStringLiteral("parmak numarası 0 ile 9 arasında olmalıdır"));
    const auto result = QByteArray::fromBase64Encoding(templateText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray bytes = result ? result.decoded : QByteArray();
    if (bytes.isEmpty() || bytes.size() > 0xFFF0) return fail(QStringLiteral("parmak izi şablonu bozuk"));
    const QByteArray* decoded = &bytes;
    if (!ensureUsers()) return false;
    const UserRecord* u = userById(enrolNo.trimmed());
    if (!u) return fail(QStringLiteral("cihazda %1 numaralı kullanıcı yok").arg(enrolNo.left(kMaxEnrolChars)));
    const uint16_t uid = u->uid;
    return disabled([&] {
        if (!upload(*decoded)) return false;
        call(CMD_CHECKSUM_BUFFER);   // its algorithm is not known; the answer is not checked
        QByteArray data = le16(uid);
        data.append(char(finger));
        data.append(char(flag));
        putU16(data, uint16_t(decoded->size()));
        const bool written = command(CMD_TMP_WRITE, data);
        call(CMD_FREE_DATA);
        if (!written) return false;
        call(CMD_REFRESHDATA);
        templates_.insert({uid, finger}, TemplateEntry{uid, uint8_t(finger), uint8_t(flag), *decoded});
        return true;
    });
}

bool ZkNetTerminal::WriteFingerprintTemplateText(int, const QString& enrolNo, int finger, const QString& templateText)
{
    return writeTemplate(enrolNo, finger, 1, templateText);
}

bool ZkNetTerminal::WriteFlaggedFingerprintTemplate(int, const QString& enrolNo, int finger, int flag,
                                                    const QString& templateText)
{
    return writeTemplate(enrolNo, finger, flag, templateText);
}

// ---- cards, clock, information -------------------------------------------------------------

bool ZkNetTerminal::ReadCardText(QString& card)
{
    card = lastCard_ ? QString::number(lastCard_) : QString();
    return true;
}

bool ZkNetTerminal::SetPendingCardText(const QString& card)
{
    const QString t = card.trimmed();
    if (t.isEmpty()) {
        pendingCard_ = 0u;
        return true;
    }
    bool ok = false;
    const qulonglong n = t.toULongLong(&ok);
    if (!ok || n > 0xFFFFFFFFull) return fail(QStringLiteral("kart numarası cihaza yazılamaz (\"%1\")").arg(t.left(kMaxEnrolChars)));
    pendingCard_ = uint32_t(n);
    return true;
}

bool ZkNetTerminal::SetPendingCardNumber(int, int card)
{
    if (card < 0) return fail(QStringLiteral("kart numarası eksi olamaz"));
    pendingCard_ = uint32_t(card);
    return true;
}

bool ZkNetTerminal::SetDeviceClock(int, int year, int month, int day, int hour, int minute, int second)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    const WallTime t{year, month, day, hour, minute, second};
    if (!t.valid()) return fail(QStringLiteral("cihaz saati 2000 ile 2099 arasında geçerli bir an olmalıdır"));
    if (!command(CMD_SET_TIME, le32(encodeTime(t)))) return false;
    call(CMD_REFRESHDATA);
    return true;
}

bool ZkNetTerminal::readClock(WallTime& time)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    const Reply r = call(CMD_GET_TIME);
    if (r.code != CMD_ACK_OK || r.data.size() < 4) return fail(codeText(r.code), r.code);
    time = decodeTime(u32(r.data, 0));
    return true;
}

bool ZkNetTerminal::ReadDeviceInfoText(int, QString& text)
{
    const Operation op(*this);
    if (!isLinked()) return fail(kNotLinked);
    QStringList parts;
    auto option = [&](const char* key, const QString& caption) {
        const Reply r = call(CMD_OPTIONS_RRQ, QByteArray(key) + '\0');
        if (r.code != CMD_ACK_OK) return;
        const QString v = fieldText(optionValue(r.data, QString::fromLatin1(key)).toLatin1(), 60);
        if (!v.isEmpty()) parts << caption + QStringLiteral(": ") + v;
    };
    option("~DeviceName", QStringLiteral("Cihaz"));
    option("~SerialNumber", QStringLiteral("Seri No"));
    option("~Platform", QStringLiteral("Platform"));
    const Reply version = call(CMD_GET_VERSION);
    if (version.code == CMD_ACK_OK) parts << QStringLiteral("Sürüm: ") + deviceText(version.data);
    if (const auto sizes = freeSizes())
        parts << QStringLiteral("Kullanıcı: %1, Parmak İzi: %2, Kayıt: %3").arg(sizes->users).arg(sizes->templates).arg(sizes->records);
    WallTime clock;
    if (readClock(clock))
        parts << QStringLiteral("Saat: %1").arg(clock.valid() ? clock.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                                                             : QStringLiteral("geçersiz"));
    parts << QStringLiteral("Bağlantı: %1 %2:%3").arg(transport(), address_).arg(port_);
    text = parts.join(QStringLiteral("; "));
    return true;
}
