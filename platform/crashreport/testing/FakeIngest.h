#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

#include <string>
#include <vector>

namespace crashreport::testing {

// The error-reporting service on loopback: it answers every HTTP request with one status and
// keeps what it received. Driven by the event loop of the thread that made it.
class FakeIngest : public QObject {
    Q_OBJECT

public:
    static constexpr const char* PUBLIC_KEY = "0123456789abcdef0123456789abcdef";
    static constexpr int PROJECT = 42;

    struct Request {
        QByteArray method;
        QByteArray path;
        // Names in lower case.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    // Status 0 never answers: the request is read and left hanging.
    explicit FakeIngest(int status = 200);

    std::string dsn() const;
    // A loopback address where nothing listens.
    static std::string unreachableDsn();
    static std::string dsnFor(quint16 port);

    void setStatus(int status) { _status = status; }
    const std::vector<Request>& requests() const { return _requests; }
    // The event item of each envelope received, in order.
    std::vector<QJsonObject> events() const;

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);

    QTcpServer _server;
    int _status;
    QMap<QTcpSocket*, QByteArray> _pending;
    std::vector<Request> _requests;
};

} // namespace crashreport::testing
