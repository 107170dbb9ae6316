/*
 * A worker thread accepts one loopback connection at a time, reads a single HTTP request from it,
 * records the request and sends the answer the test has chosen. The test thread sets the answer
 * and reads the records while the worker runs, so the request list and the reply body are shared
 * under mutex_ and the simple settings are atomics. A request is recorded before its answer goes
 * out, so a client that has its reply will find the request already counted. Waits for input last
 * at most 50 ms each, so that stop_ is noticed soon.
 */
#include "fakegateway.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

// Returns a listening descriptor that the caller must close, or -1 with *port left as it was.
int listenLoopback(int* port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port; getsockname() below reads back which one.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

// Waits up to ms for fd to become readable.
bool readable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    // poll() also reports a hangup or an error, so true may mean that the next recv() returns 0 or
    // less.
    return ::poll(&p, 1, ms) > 0;
}

} // namespace

FakeGateway::FakeGateway()
{
    // The socket listens before the thread starts, so a client may connect as soon as the
    // constructor returns.
    listener_ = listenLoopback(&port_);
    thread_ = std::thread([this] { serve(); });
}

FakeGateway::~FakeGateway()
{
    // The order matters: the worker uses listener_ until it is joined, so the descriptor is closed
    // last.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

QString FakeGateway::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

void FakeGateway::setReplyBody(const QByteArray& body)
{
    std::lock_guard lock(mutex_);
    replyBody_ = body;
}

std::vector<FakeGateway::Request> FakeGateway::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t FakeGateway::requestCount() const
{
    std::lock_guard lock(mutex_);
    return requests_.size();
}

int FakeGateway::refusingPort()
{
    int port = 0;
    // Takes a free port from the kernel and gives it up at once, so a connect right afterwards
    // finds no listener.
    const int fd = listenLoopback(&port);
    if (fd >= 0) ::close(fd);
    return port;
}

bool FakeGateway::accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(quint16(port));
    // Probing a FakeGateway this way adds no request, because handle() drops a connection that
    // closes before a full head.
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

void FakeGateway::serve()
{
    while (!stop_) {
        if (listener_ < 0 || !readable(listener_, 50)) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        handle(client);
        ::close(client);
    }
}

void FakeGateway::handle(int client)
{
    QByteArray data;
    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    qsizetype headerEnd = -1;
    qsizetype contentLength = 0;
    Request req;
    // Read the head, then as many body bytes as Content-Length says.
    while (std::chrono::steady_clock::now() < deadline && !stop_) {
        // The 4 is the blank line's "\r\n\r\n": a 100-byte head with Content-Length 20 is complete
        // at 124 bytes.
        if (headerEnd >= 0 && data.size() >= headerEnd + 4 + contentLength) break;
        if (!readable(client, 50)) continue;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, n);
        // The search covers all data so far, so an end of head split over two recv() calls is
        // still found.
        if (headerEnd < 0 && (headerEnd = data.indexOf("\r\n\r\n")) >= 0) {
            const QList<QByteArray> lines = data.left(headerEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            req.method = first.value(0);
            req.path = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon <= 0) continue;
                // Lower-case names let tests look headers up in one spelling; a repeated header
                // keeps its last value.
                req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // A missing or unreadable length gives 0, and the request then ends with its head.
            contentLength = req.headers.value("content-length").toLongLong();
        }
    }
    // Without a full head nothing is recorded, but a body cut short by a close or the deadline is
    // kept as far as it came.
    if (headerEnd < 0) return;
    req.body = data.mid(headerEnd + 4, contentLength);
    QByteArray reply;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(req);
        reply = replyBody_;
    }
    const Answer a = answer_;
    if (a == Answer::Hang) {
        // Say nothing until the client gives up (it closes the connection) or the test ends.
        while (!stop_) {
            if (readable(client, 50) && ::recv(client, buf, sizeof buf, 0) <= 0) break;
        }
        return;
    }
    if (a == Answer::Stream) {
        stream(client);
        return;
    }
    const QByteArray status = a == Answer::Ok ? "200 OK" : "500 Internal Server Error";
    const QByteArray out = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                           QByteArray::number(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply;
    ::send(client, out.constData(), size_t(out.size()), MSG_NOSIGNAL);
}

void FakeGateway::stream(int client)
{
    const qint64 total = streamBytes_;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
    if (announceLength_) head += "Content-Length: " + QByteArray::number(total) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // Reset before the head goes out, so a client that sees the head cannot read the previous
    // stream's count.
    streamed_ = 0;
    if (::send(client, head.constData(), size_t(head.size()), MSG_NOSIGNAL) < 0) return;
    const QByteArray piece(64 * 1024, 'x');
    qint64 sent = 0;
    while (sent < total && !stop_) {
        // The last piece is cut to fit: 150000 bytes go out as at most 65536, 65536 and 18928.
        const ssize_t n = ::send(client, piece.constData(), size_t(std::min<qint64>(piece.size(), total - sent)), MSG_NOSIGNAL);
        if (n <= 0) break;  // the client closed its end
        sent += n;
        // Counts what send() has taken, which includes bytes still in socket buffers that the
        // client has not read.
        streamed_ = sent;
    }
}
