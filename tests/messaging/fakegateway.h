#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A loopback HTTP server for the gateway tests: listens on 127.0.0.1 on a free port, records
// every request it gets and answers as told (200, 500, or not at all).
class FakeGateway {
public:
    enum class Answer { Ok, ServerError, Hang };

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

    std::vector<Request> requests() const;
    size_t requestCount() const;

    // A port on 127.0.0.1 that nothing listens on (connections are refused).
    static int refusingPort();
    // True when something on 127.0.0.1 accepts connections on port.
    static bool accepts(int port);

private:
    void serve();
    void handle(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<Answer> answer_{Answer::Ok};
    mutable std::mutex mutex_;
    QByteArray replyBody_ = "OK";
    std::vector<Request> requests_;
    std::thread thread_;
};
