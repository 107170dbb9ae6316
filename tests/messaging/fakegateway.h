#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A loopback HTTP server for the gateway tests: listens on 127.0.0.1 on a free port, records
// every request it gets and answers as told (200, 500, not at all, or with a long body sent
// piece by piece).
class FakeGateway {
public:
    enum class Answer { Ok, ServerError, Hang, Stream };

    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };

    FakeGateway();
    ~FakeGateway();
    FakeGateway(const FakeGateway&) = delete;
    FakeGateway& operator=(const FakeGateway&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    void setAnswer(Answer a) { answer_ = a; }
    void setReplyBody(const QByteArray& body);
    // Answer::Stream: a 200 answer whose body is bytes long, made on the fly and sent in pieces
    // until the client stops taking it; with announceLength its Content-Length says so first.
    void setStream(qint64 bytes, bool announceLength)
    {
        streamBytes_ = bytes;
        announceLength_ = announceLength;
    }
    // The body bytes of the last streamed answer that the client's side took.
    qint64 streamedBytes() const { return streamed_; }

    std::vector<Request> requests() const;
    size_t requestCount() const;

    // A port on 127.0.0.1 that nothing listens on (connections are refused).
    static int refusingPort();
    // True when something on 127.0.0.1 accepts connections on port.
    static bool accepts(int port);

private:
    void serve();
    void handle(int client);
    void stream(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<Answer> answer_{Answer::Ok};
    std::atomic<qint64> streamBytes_{0};
    std::atomic<bool> announceLength_{false};
    std::atomic<qint64> streamed_{0};
    mutable std::mutex mutex_;
    QByteArray replyBody_ = "OK";
    std::vector<Request> requests_;
    std::thread thread_;
};
