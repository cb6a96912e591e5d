#pragma once

#include "common/testing/LoopbackTcpPeer.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tesmir::test {

// The assistant service on 127.0.0.1 for the tests: it takes one HTTP request at a time and
// answers as the test tells it, byte by byte if need be.
class FakeAssistantServer {
public:
    // One HTTP request as it came: header names in lower case.
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    // What a show names as the service's address.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(_peer.port()); }
    int connections() const { return _peer.connections(); }
    bool isConnected() const { return _peer.isConnected(); }

    // Waits (with the generous cap) for the whole of the next request.
    bool waitForRequest();
    const Request& request() const { return _request; }

    // The status line and headers of a reply whose body comes in chunks.
    bool respond(const QByteArray& status = "200 OK", const QByteArray& extraHeaders = {});
    // The CR LF line "data: " + `json` for a "replace" of the answer with `text`.
    static QByteArray answerLine(const QString& text);
    // The bytes as one chunk of the body.
    bool send(const QByteArray& bytes);
    // Ends the body and the connection.
    void close();
    // Drops the connection at once.
    void reset() { _peer.abortClient(); }

private:
    common::testing::LoopbackTcpPeer _peer;
    Request _request;
    int _consumed = 0;
};

} // namespace tesmir::test
