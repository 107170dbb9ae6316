// zkemu: a ZK-family terminal on loopback, for tests and demos. It listens on TCP and UDP,
// speaks the terminal protocol, keeps users, templates and the pass log in a state file, and
// takes commands on stdin (one per line) to add passes and to misbehave:
//   pass ID [yyyy-MM-ddTHH:mm:ss] [STATE]   a person presents a finger (now by default)
//   pass-time ID HEX [STATE]                a pass whose packed time is the four bytes HEX as sent
//                                           (ff f7 92 bf: "fff792bf"), as garbage records have
//   pass-no-id SLOT [yyyy-MM-ddTHH:mm:ss]    a pass with the slot number SLOT and an empty user-id field
//   passes N                                N passes of the known users, one second apart
//   event ID                                a pass that is also sent as an event before the next reply
//   user ID NAME                            enrols a user
//   split N | drop-after BYTES | corrupt N | slow MS   faults, as the options below
//   chunk-fault MODE | silent 1|0 | free-sizes-extra N | answer-1503 CODE | announce-size BYTES | leading-size BYTES
//   quit
// When it is ready it prints "zkemu listening ADDRESS PORT" on stdout.

#include "emulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <QtEndian>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>

using namespace zk;
using namespace zkemu;

namespace {

// One accepted TCP connection. TCP keeps no message boundaries, so each connection has its own
// parser, which holds the bytes of an unfinished request until a later read brings the rest.
struct Client {
    int fd = -1;
    TcpStreamParser parser;
    Session session;
};

// Milliseconds on the steady clock. The value has no calendar meaning and is only compared with
// other values from here; setting the host's clock does not hurry or stall a trickle.
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Packets that follow an answer one at a time (a chunk at a crawl, or without end), to one
// TCP client or one UDP peer.
struct Trickle {
    int fd = -1;               // TCP
    bool udp = false;
    sockaddr_in to{};          // UDP
    std::vector<QByteArray> packets;
    // Index of the packet to send next. It goes on counting past the end of an endless trickle, so
    // it is clamped where it is used.
    size_t at = 0;
    int intervalMs = 0;
    bool endless = false;      // the last packet again and again
    // When the next packet is due, on the nowMs() clock.
    qint64 next = 0;
};

// Writes the whole buffer, however many send() calls that takes, because send() may accept only
// part of it. False means the connection failed, possibly after some of the bytes had gone out.
bool sendAll(int fd, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        // With MSG_NOSIGNAL a connection the peer has closed gives an EPIPE error here, not a
        // SIGPIPE signal.
        const ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                // The socket buffer is full: wait up to a second for room, then try again whatever
                // poll() returned.
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 1000);
                continue;
            }
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Carries packets between the sockets and the Terminal, which decides what to answer. Everything
// runs in one thread around the poll() in run(): requests, stdin commands and due trickles take
// turns, so no two of them work on the Terminal at the same moment. The begin() and end() calls
// around that work are there for other processes that share the state file. The Terminal is held
// by reference and must outlive the server.
class Server {
public:
    explicit Server(Terminal& t) : t_(t) {}

    // Binds the sockets that the settings ask for and notes the port in port_. On failure, why
    // holds the text of the last error. A fixed port gets one attempt; port 0 gets up to twenty,
    // each with a newly chosen number.
    bool listen(QString& why)
    {
        Settings& s = t_.settings();
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // inet_pton() takes dotted IPv4 addresses only, so a host name such as "localhost" is
        // refused here.
        if (inet_pton(AF_INET, s.address.toLatin1().constData(), &a.sin_addr) != 1) {
            why = QStringLiteral("adres geçersiz: %1").arg(s.address);
            return false;
        }
        // With port 0 the TCP side takes a free port and UDP takes the same number (tried a
        // few times, in case that number is taken for UDP).
        for (int attempt = 0; attempt < 20; ++attempt) {
            // An attempt that failed at the UDP bind leaves its TCP socket open. It is closed here
            // before the next attempt overwrites the descriptor.
            closeListeners();
            // Starts again from the setting, not from the last attempt's number. With port 0 the
            // system then picks a new one.
            int port = s.port;
            if (s.tcp) {
                tcp_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                int one = 1;
                // Lets a restarted emulator bind a fixed port while old connections on it are
                // still in TIME_WAIT.
                setsockopt(tcp_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
                a.sin_port = htons(uint16_t(port));
                if (::bind(tcp_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(tcp_, 16) != 0) {
                    why = QStringLiteral("TCP %1:%2: %3").arg(s.address).arg(port).arg(QString::fromLocal8Bit(strerror(errno)));
                    if (s.port != 0) return false;
                    continue;
                }
                socklen_t len = sizeof a;
                // Reads back the number the system chose. For port 0 this might be 40123, and the
                // UDP bind below then asks for 40123 as well.
                getsockname(tcp_, reinterpret_cast<sockaddr*>(&a), &len);
                port = ntohs(a.sin_port);
            }
            if (s.udp) {
                udp_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
                a.sin_port = htons(uint16_t(port));
                if (::bind(udp_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                    why = QStringLiteral("UDP %1:%2: %3").arg(s.address).arg(port).arg(QString::fromLocal8Bit(strerror(errno)));
                    // Another try at a fixed port would ask for the same number again, so only
                    // port 0 goes round the loop.
                    if (s.port != 0) return false;
                    continue;
                }
                socklen_t len = sizeof a;
                getsockname(udp_, reinterpret_cast<sockaddr*>(&a), &len);
                port = ntohs(a.sin_port);
            }
            port_ = port;
            return true;
        }
        return false;
    }

    // The port really bound, which differs from the setting when that was 0. It is 0 until
    // listen() has succeeded.
    int port() const { return port_; }

    // Serves until a quit command arrives or poll() fails with something other than an interrupted
    // call. The end of stdin does not stop it.
    void run()
    {
        bool stdinOpen = true;
        std::string line;
        for (;;) {
            // Built anew each round because clients come and go. The loop below walks this list
            // and not clients_, so stream() may drop a client while the loop is running.
            std::vector<pollfd> fds;
            if (tcp_ >= 0) fds.push_back({tcp_, POLLIN, 0});
            if (udp_ >= 0) fds.push_back({udp_, POLLIN, 0});
            if (stdinOpen) fds.push_back({0, POLLIN, 0});
            for (auto& [fd, c] : clients_) fds.push_back({fd, POLLIN, 0});
            int timeout = -1;
            for (const auto& [key, t] : trickles_) {
                // An overdue trickle must give 0, since poll() takes a negative timeout as waiting
                // forever. With trickles due in 100 ms and 30 ms the timeout ends up as 30; with
                // none it stays -1 and poll() sleeps until a descriptor has something.
                const qint64 wait = std::max<qint64>(0, t.next - nowMs());
                timeout = timeout < 0 ? int(wait) : std::min(timeout, int(wait));
            }
            if (::poll(fds.data(), nfds_t(fds.size()), timeout) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Runs before the requests are read, so a packet already due still goes out ahead of a
            // request from the same round that would end its trickle.
            sendTrickles();
            for (const pollfd& p : fds) {
                // poll() reports a hang-up or an error without being asked. These go the same way
                // as data, because the read that follows is what notices the end and cleans up.
                if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
                if (p.fd == tcp_) {
                    const int fd = ::accept4(tcp_, nullptr, nullptr, SOCK_CLOEXEC);
                    if (fd >= 0) {
                        int one = 1;
                        // Sends small writes at once instead of letting Nagle's algorithm gather
                        // them, which would undo the pieces of the split fault.
                        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                        // The map entry is the client: its parser and session start out fresh
                        // here. The descriptor is polled from the next round on.
                        clients_[fd].fd = fd;
                    }
                } else if (p.fd == udp_) {
                    datagram();
                } else if (p.fd == 0) {
                    char buf[4096];
                    const ssize_t n = ::read(0, buf, sizeof buf);
                    if (n <= 0) {
                        // Once at its end, stdin would make poll() return at once in every round,
                        // so it is left out of the list from now on.
                        stdinOpen = false;
                        continue;
                    }
                    line.append(buf, size_t(n));
                    size_t nl;
                    // One read may bring several commands or part of one. Whole lines are carried
                    // out in order and the unfinished rest stays in line: "pass 1\npas" runs "pass
                    // 1" and keeps "pas".
                    while ((nl = line.find('\n')) != std::string::npos) {
                        const QString cmd = QString::fromUtf8(line.substr(0, nl)).trimmed();
                        line.erase(0, nl + 1);
                        if (!control(cmd)) return;
                    }
                } else {
                    stream(p.fd);
                }
            }
        }
    }

private:
    void closeListeners()
    {
        if (tcp_ >= 0) ::close(tcp_);
        if (udp_ >= 0) ::close(udp_);
        // The -1 keeps run() from polling a closed socket and a second call from closing the same
        // number again.
        tcp_ = udp_ = -1;
    }

    // Sleeps in the only thread, so while a reply is held back the other clients, the trickles and
    // stdin wait too.
    void slow()
    {
        if (t_.settings().slowMs > 0) ::usleep(useconds_t(t_.settings().slowMs) * 1000);
    }

    // Reads once from a client and answers each complete request that the parser can give, in
    // order. After drop() the reference c is dangling, so each drop() in here is the last thing
    // done with the client.
    void stream(int fd)
    {
        Client& c = clients_[fd];
        char buf[65536];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // Zero means the client closed the connection and a negative result means it failed. Both
        // end the session.
        if (n <= 0) {
            drop(fd);
            return;
        }
        c.parser.feed(QByteArray(buf, int(n)));
        while (auto req = c.parser.next()) {
            // Skipped before the trickle is erased: a request that goes unanswered does not stop a
            // trickle under way.
            if (!req->checksumOk && t_.settings().strict) continue;
            // A terminal that hung takes the bytes and says nothing.
            if (t_.settings().silent) continue;
            // Another request ends what was still trickling to this client.
            trickles_.erase(tcpKey(fd));
            t_.begin();
            const Answer a = t_.handle(c.session, *req, false);
            // The state file's lock is let go before the wait and the write, so a slow reply does
            // not hold up another process that wants the file.
            t_.end();
            slow();
            if (!write(fd, a) || a.close) {
                drop(fd);
                return;
            }
            if (!a.trickle.empty()) {
                // The erase above makes this a new entry, so sending starts at packet 0. The first
                // packet is due one interval from now, not at once.
                Trickle& t = trickles_[tcpKey(fd)];
                t.fd = fd;
                t.packets = a.trickle;
                t.intervalMs = a.trickleMs;
                t.endless = a.trickleEndless;
                t.next = nowMs() + a.trickleMs;
            }
        }
        // Looked at only after the loop, so requests the parser had already handed out still get
        // their answers.
        if (c.parser.broken()) drop(fd);
    }

    // Writes an answer, framed, honouring the split and drop faults; false when the link is
    // (made) gone.
    bool write(int fd, const Answer& a)
    {
        Settings& s = t_.settings();
        QByteArray out;
        // Offset in the framed stream where the first chunk packet begins. It stays -1 for an
        // answer without chunk data, which the drop fault then leaves alone.
        int dataStartsAt = -1;
        for (size_t i = 0; i < a.packets.size(); ++i) {
            if (int(i) == a.chunkStart) dataStartsAt = int(out.size());
            out.append(tcpFrame(a.packets[i]));
        }
        bool dropAfter = false;
        if (s.dropAfter >= 0 && dataStartsAt >= 0) {
            // Only the first chunk packet's framing is allowed for; the framing of later packets
            // counts as data. With the chunk at offset 24 and a drop after 100 bytes the cut is at
            // 24 + 16 + 100 = 140, so of a 1000-byte answer the client gets 140 bytes and then the
            // link closes.
            const qsizetype cut = dataStartsAt + 8 + 8 + s.dropAfter;   // prefix + header + bytes of data
            if (cut < out.size()) {
                out.truncate(cut);
                dropAfter = true;
                s.dropAfter = -1;   // once
            } else {
                s.dropAfter -= long(out.size() - dataStartsAt);
            }
        }
        // Without the split fault the answer is one piece. An empty answer gives a piece of 0,
        // which does no harm as the loop then never runs.
        const int piece = s.split > 0 ? s.split : int(out.size());
        for (qsizetype at = 0; at < out.size(); at += piece) {
            if (!sendAll(fd, out.constData() + at, size_t(std::min<qsizetype>(piece, out.size() - at)))) return false;
            // Small pauses make the pieces arrive as separate reads.
            if (s.split > 0 && out.size() / piece < 2000) ::usleep(100);
        }
        // After a cut the bytes up to it have been sent; the false makes stream() close the
        // connection.
        return !dropAfter;
    }

    // Forgets a client entirely. The system hands out closed descriptor numbers again, so a
    // session or trickle left behind under this number would pass to the next client.
    void drop(int fd)
    {
        ::close(fd);
        clients_.erase(fd);
        trickles_.erase(tcpKey(fd));
    }

    static QString tcpKey(int fd) { return QStringLiteral("tcp:%1").arg(fd); }

    // Sends the trickled packets that are due.
    void sendTrickles()
    {
        const qint64 now = nowMs();
        for (auto it = trickles_.begin(); it != trickles_.end();) {
            Trickle& t = it->second;
            if (t.next > now) {
                ++it;
                continue;
            }
            // The clamp repeats the last packet of an endless trickle: with three packets the
            // indexes go 0, 1, 2, 2, 2. The list is never empty, since a trickle is only stored
            // for an answer that has some.
            const QByteArray& packet = t.packets[std::min(t.at, t.packets.size() - 1)];
            bool sent = true;
            if (t.udp) {
                ::sendto(udp_, packet.constData(), size_t(packet.size()), 0, reinterpret_cast<const sockaddr*>(&t.to), sizeof t.to);
            } else {
                const QByteArray framed = tcpFrame(packet);
                // A failed send ends only the trickle. The connection itself is closed by stream()
                // when its read reports the end.
                sent = sendAll(t.fd, framed.constData(), size_t(framed.size()));
            }
            ++t.at;
            // Counted from now and not from the time it was due, so after a delay the missed
            // packets do not go out in a burst.
            t.next = now + t.intervalMs;
            // Without endless, three packets are sent at indexes 0 to 2; at then becomes 3 and the
            // entry goes.
            if (!sent || (t.at >= t.packets.size() && !t.endless))
                it = trickles_.erase(it);
            else
                ++it;
        }
    }

    // Handles one datagram, which carries one request without the TCP prefix. The steps match
    // stream(), but UDP has no connection to close, so the session is found by the sender's
    // address.
    void datagram()
    {
        char buf[65536];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(udp_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        // Shorter than a packet header, or a failed receive.
        if (n < 8) return;
        const auto req = decodePacket(QByteArray(buf, int(n)));
        if (!req || (!req->checksumOk && t_.settings().strict)) return;
        if (t_.settings().silent) return;
        const QString peer = QStringLiteral("%1:%2").arg(from.sin_addr.s_addr).arg(from.sin_port);
        trickles_.erase(QStringLiteral("udp:") + peer);
        // A peer's first accepted request creates its session, which stays until an answer asks
        // for the link to be closed.
        Session& session = udpSessions_[peer];
        t_.begin();
        const Answer a = t_.handle(session, *req, true);
        t_.end();
        slow();
        Settings& s = t_.settings();
        for (size_t i = 0; i < a.packets.size(); ++i) {
            // A dropped link over UDP: the rest of the chunk's datagrams are lost (once).
            if (s.dropAfter >= 0 && a.chunkStart >= 0 && int(i) >= a.chunkStart) {
                // Counts whole datagrams, headers included. With 1500 left and packets of 1032
                // bytes the first is sent and leaves 468; the second does not fit, so it and the
                // rest are lost. What is left over carries on to the next chunk.
                if (s.dropAfter < a.packets[i].size()) {
                    s.dropAfter = -1;
                    break;
                }
                s.dropAfter -= long(a.packets[i].size());
            }
            ::sendto(udp_, a.packets[i].constData(), size_t(a.packets[i].size()), 0, reinterpret_cast<sockaddr*>(&from), len);
        }
        if (a.close) udpSessions_.erase(peer);
        if (!a.trickle.empty() && !a.close) {
            Trickle& t = trickles_[QStringLiteral("udp:") + peer];
            t.udp = true;
            t.to = from;
            t.packets = a.trickle;
            t.intervalMs = a.trickleMs;
            t.endless = a.trickleEndless;
            t.next = nowMs() + a.trickleMs;
        }
    }

    // One stdin command; false to quit.
    bool control(const QString& cmd)
    {
        const QStringList w = cmd.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty()) return true;
        Settings& s = t_.settings();
        const QString op = w[0];
        // A missing or unreadable number reads as 0, so "split" or "slow" alone switches that
        // fault off.
        auto number = [&](int i) { return w.value(i).toLong(); };
        // Leaves before begin(), so there is no lock to let go, and no "ok" line is printed.
        if (op == QLatin1String("quit")) return false;
        t_.begin();
        if (op == QLatin1String("pass") && w.size() >= 2) {
            // The words are taken by position, so a punch state can only be given after a time.
            const QDateTime at = w.size() >= 3 ? QDateTime::fromString(w[2], Qt::ISODate) : QDateTime();
            t_.addPass(w[1], at, w.size() >= 4 ? w[3].toInt() : 0);
            // Marks the state as altered so that end() writes it. The fault commands below leave
            // this out because they change settings, which are not part of the state file.
            t_.changed();
        } else if (op == QLatin1String("pass-time") && w.size() >= 3) {
            bool good = false;
            const uint32_t bytes = w[2].toUInt(&good, 16);
            if (good && w[2].size() == 8) {
                // The bytes in the order they are sent: the packed time is little-endian.
                t_.addPassAtPackedTime(w[1], qFromBigEndian(bytes), w.size() >= 4 ? w[3].toInt() : 0);
                t_.changed();
            } else {
                std::fprintf(stderr, "zkemu: pass-time needs eight hex digits: %s\n", qPrintable(w[2]));
            }
        } else if (op == QLatin1String("pass-no-id") && w.size() >= 2) {
            const QDateTime at = w.size() >= 3 ? QDateTime::fromString(w[2], Qt::ISODate) : QDateTime();
            t_.addPassWithoutUserId(uint16_t(w[1].toUInt()), at, 0);
            t_.changed();
        } else if (op == QLatin1String("event") && w.size() >= 2) {
            // A pass that is also announced to the linked clients.
            t_.addPass(w[1], QDateTime(), 0);
            t_.changed();
            // The pass is stored like any other; the id is queued as well, for the announcement
            // before the next reply.
            s.events << w[1];
        } else if (op == QLatin1String("passes")) {
            t_.addPasses(int(number(1)));
            t_.changed();
        } else if (op == QLatin1String("user") && w.size() >= 2) {
            t_.addUser(w[1], w.mid(2).join(QLatin1Char(' ')));
            t_.changed();
        } else if (op == QLatin1String("split")) {
            s.split = int(number(1));
        } else if (op == QLatin1String("drop-after")) {
            s.dropAfter = number(1);
        } else if (op == QLatin1String("corrupt")) {
            s.corrupt = int(number(1));
        } else if (op == QLatin1String("slow")) {
            s.slowMs = int(number(1));
        } else if (op == QLatin1String("chunk-fault") && chunkFaultNamed(w.value(1))) {
            s.chunkFault = *chunkFaultNamed(w.value(1));
        } else if (op == QLatin1String("silent")) {
            s.silent = number(1) != 0;
        } else if (op == QLatin1String("free-sizes-extra")) {
            s.freeSizesExtra = int(number(1));
        } else if (op == QLatin1String("answer-1503")) {
            s.answer1503 = int(number(1));
        } else if (op == QLatin1String("announce-size")) {
            s.announceSize = number(1);
        } else if (op == QLatin1String("leading-size")) {
            s.leadingSize = number(1);
        } else {
            std::fprintf(stderr, "zkemu: unknown command: %s\n", qPrintable(cmd));
        }
        t_.end();
        // Printed after end(), so a program that waits for this line knows the command has been
        // dealt with. Refused commands get it too, with the reason on stderr. The flush is needed
        // because stdout is buffered when it is a pipe.
        std::printf("ok %s\n", qPrintable(op));
        std::fflush(stdout);
        return true;
    }

    Terminal& t_;
    int tcp_ = -1, udp_ = -1, port_ = 0;
    // By descriptor. References into a std::map survive insertions, which lets stream() keep one
    // while it works.
    std::map<int, Client> clients_;
    std::map<QString, Session> udpSessions_;
    std::map<QString, Trickle> trickles_;   // by "tcp:FD" or "udp:PEER"
};

} // namespace

// Reads the options into Settings, prepares the state, then either exits (--add-pass) or serves
// until quit. Exit code 2 means a bad command line, 1 that the port could not be opened.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zkemu"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A ZK-family attendance terminal on loopback (TCP and UDP), for tests and demos.\n"
        "Commands on stdin, one per line: pass ID [yyyy-MM-ddTHH:mm:ss] [STATE], passes N, event ID, user ID NAME,\n"
        "split N, drop-after BYTES, corrupt N, slow MS, chunk-fault MODE, silent 1|0, free-sizes-extra N,\n"
        "answer-1503 CODE, announce-size BYTES, leading-size BYTES, quit.\n"
        "Faulty records: pass-time ID HEX [STATE] (a pass whose packed time is the four bytes HEX as sent, e.g.\n"
        "fff792bf or 00000000), pass-no-id SLOT [yyyy-MM-ddTHH:mm:ss] (a pass with an empty user-id field).\n"
        "Prints \"zkemu listening ADDRESS PORT\" when ready."));
    p.addHelpOption();
    const QCommandLineOption address("address", "Address to listen on (default 127.0.0.1).", "ADDRESS", "127.0.0.1");
    const QCommandLineOption port("port", "Port for TCP and UDP (default 4370; 0 = any free port).", "PORT", "4370");
    const QCommandLineOption state("state", "State file (users, templates, pass log); created when missing.", "FILE");
    const QCommandLineOption firmware("firmware", "zk8 (72-byte users, 40-byte passes) or zk6 (28-byte users, 16-byte passes).",
                                      "GENERATION", "zk8");
    const QCommandLineOption recordSize("record-size", "Pass record size: 8, 16, 40 or 49 (overrides --firmware).", "BYTES");
    const QCommandLineOption udpOnly("udp-only", "Answer only UDP (old firmware).");
    const QCommandLineOption tcpOnly("tcp-only", "Answer only TCP.");
    const QCommandLineOption commKey("comm-key", "Comm key the terminal asks for (default 0: none).", "KEY", "0");
    const QCommandLineOption inlineLimit("inline-limit", "Datasets up to this size come inline (default 1024).", "BYTES", "1024");
    const QCommandLineOption noPrepare("no-prepare", "Answer a chunk request with DATA, without PREPARE_DATA.");
    const QCommandLineOption dataPacket("data-packet", "Send a chunk in CMD_DATA packets of at most this size (TCP).", "BYTES", "0");
    const QCommandLineOption oddSession("odd-session", "Put the chunk size in the session field of a chunk's final ACK_OK.");
    const QCommandLineOption lenient("lenient", "Answer requests whose checksum is wrong.");
    const QCommandLineOption silentRestart("silent-restart", "Close the link on RESTART without answering.");
    const QCommandLineOption split("split", "Write TCP replies in pieces of this many bytes.", "BYTES", "0");
    const QCommandLineOption dropAfter("drop-after", "Drop the link after this many bytes of chunk data (once).", "BYTES", "-1");
    const QCommandLineOption corrupt("corrupt", "Give the next N replies a wrong checksum.", "N", "0");
    const QCommandLineOption slow("slow", "Wait this many milliseconds before every reply.", "MS", "0");
    const QCommandLineOption chunkFault("chunk-fault",
                                        "Answer a chunk request (1504) badly: endless-prepare (PREPARE_DATA every 100 ms, without end), "
                                        "empty-data (empty DATA packets every 100 ms, without end), byte-a-second (the chunk in "
                                        "one-byte DATA packets, one a second) or none.",
                                        "MODE", "none");
    const QCommandLineOption silent("silent", "Answer nothing at all, not even a connect (a terminal that hung).");
    const QCommandLineOption freeSizesExtra("free-sizes-extra", "Count N more pass records in the free-sizes answer than the log holds.",
                                            "N", "0");
    const QCommandLineOption answer1503("answer-1503", "Answer every buffered-read request (1503) with this code (4989: newer firmware).",
                                        "CODE", "0");
    const QCommandLineOption announceSize("announce-size", "Announce this dataset size in the 1503 status block.", "BYTES", "-1");
    const QCommandLineOption leadingSize("leading-size", "Write this in a dataset's leading size field instead of its length.",
                                         "BYTES", "-1");
    const QCommandLineOption users("users", "Enrol users 1..N (named \"Kişi N\") when missing.", "N", "0");
    const QCommandLineOption passes("passes", "Add N passes of the users at start.", "N", "0");
    const QCommandLineOption addPass("add-pass", "Add a pass of user ID to the state file and exit (may be repeated).", "ID");
    // The help text lists the options in this order.
    for (const auto& o : {address, port, state, firmware, recordSize, udpOnly, tcpOnly, commKey, inlineLimit, noPrepare, dataPacket,
                          oddSession, lenient, silentRestart, split, dropAfter, corrupt, slow, chunkFault, silent, freeSizesExtra,
                          answer1503, announceSize, leadingSize, users, passes, addPass})
        p.addOption(o);
    p.process(app);   // --help, and an unknown option is refused with a message
    // Without this a stray word, such as a port number given without --port, would be ignored
    // unnoticed.
    if (!p.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "zkemu: unexpected argument: %s\n", qPrintable(p.positionalArguments().first()));
        return 2;
    }

    Settings s;
    bool ok = true;
    // Reports a bad number but carries on, so one run names several of them; ok is checked once
    // they have been read. It also runs for options that were not given, so their default texts
    // must be numbers.
    auto number = [&](const QCommandLineOption& o) {
        bool good = false;
        const long v = p.value(o).toLong(&good);
        if (!good) {
            std::fprintf(stderr, "zkemu: --%s needs a number\n", qPrintable(o.names().first()));
            ok = false;
        }
        return v;
    };
    s.address = p.value(address);
    s.port = int(number(port));
    s.stateFile = p.value(state);
    const QString gen = p.value(firmware);
    if (gen == QLatin1String("zk6")) {
        s.userSize = 28;
        s.recordSize = 16;
        s.platform = QStringLiteral("ZMM100");
    } else if (gen != QLatin1String("zk8")) {
        std::fprintf(stderr, "zkemu: --firmware is zk8 or zk6\n");
        return 2;
    }
    // Comes after the firmware choice so that it overrides it: zk6 with --record-size 8 keeps
    // 28-byte users and stores 8-byte passes. The option has no default, so number() may only be
    // called when it is set.
    if (p.isSet(recordSize)) {
        s.recordSize = int(number(recordSize));
        if (!isAttendanceSize(s.recordSize)) {
            std::fprintf(stderr, "zkemu: --record-size is 8, 16, 40 or 49\n");
            return 2;
        }
    }
    s.udp = !p.isSet(tcpOnly);
    s.tcp = !p.isSet(udpOnly);
    s.commKey = uint32_t(number(commKey));
    s.inlineLimit = int(number(inlineLimit));
    s.prepare = !p.isSet(noPrepare);
    s.dataPacket = int(number(dataPacket));
    s.oddSession = p.isSet(oddSession);
    s.strict = !p.isSet(lenient);
    s.silentRestart = p.isSet(silentRestart);
    s.split = int(number(split));
    s.dropAfter = number(dropAfter);
    s.corrupt = int(number(corrupt));
    s.slowMs = int(number(slow));
    if (const auto fault = chunkFaultNamed(p.value(chunkFault))) {
        s.chunkFault = *fault;
    } else {
        std::fprintf(stderr, "zkemu: --chunk-fault is endless-prepare, empty-data, byte-a-second or none\n");
        return 2;
    }
    s.silent = p.isSet(silent);
    s.freeSizesExtra = int(number(freeSizesExtra));
    s.answer1503 = int(number(answer1503));
    s.announceSize = number(announceSize);
    s.leadingSize = number(leadingSize);
    const long userCount = number(users);
    const long passCount = number(passes);
    // Before the Terminal is made, so a command line with a bad number leaves the state file
    // alone.
    if (!ok) return 2;

    Terminal terminal(s);
    terminal.begin();
    // Users come before passes because addPasses() draws on the users known at that time.
    for (long i = 1; i <= userCount; ++i) terminal.addUser(QString::number(i), QStringLiteral("Kişi %1").arg(i));
    if (userCount > 0) terminal.changed();
    if (passCount > 0) {
        terminal.addPasses(int(passCount));
        terminal.changed();
    }
    if (p.isSet(addPass)) {
        if (s.stateFile.isEmpty()) {
            std::fprintf(stderr, "zkemu: --add-pass needs --state\n");
            return 2;
        }
        // Works while another emulator serves the same state file: the lock keeps the two apart,
        // and the other one reads the changed file at its next begin().
        for (const QString& id : p.values(addPass)) terminal.addPass(id, QDateTime(), 0);
        terminal.changed();
        // The new passes are in memory only until this writes them.
        terminal.end();
        return 0;
    }
    terminal.end();

    // Socket writes already suppress the signal; this covers the "ok" lines when whoever read
    // stdout has gone.
    std::signal(SIGPIPE, SIG_IGN);
    Server server(terminal);
    QString why;
    if (!server.listen(why)) {
        std::fprintf(stderr, "zkemu: cannot listen: %s\n", qPrintable(why));
        return 1;
    }
    // Printed once the sockets are bound, so a client may connect as soon as it sees the line: the
    // system queues the connection until run() accepts it. The port is the bound one, which a
    // caller that passed 0 learns here.
    std::printf("zkemu listening %s %d\n", qPrintable(s.address), server.port());
    std::fflush(stdout);
    s.port = server.port();
    // The Terminal took its settings by value, so its own copy has to be told the port.
    terminal.settings().port = server.port();
    server.run();
    return 0;
}
