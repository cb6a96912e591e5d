#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace common::testing {

// The server end of a fake TCP peer on 127.0.0.1, at a port the system picks: each new
// connection takes the place of the previous one, and what arrives is kept. Driven by the event
// loop of the thread that made it.
class LoopbackTcpPeer {
public:
    LoopbackTcpPeer();
    LoopbackTcpPeer(const LoopbackTcpPeer&) = delete;
    LoopbackTcpPeer& operator=(const LoopbackTcpPeer&) = delete;

    // The port stays the peer's while it is stopped.
    quint16 port() const { return _port; }
    // Connections accepted so far.
    int connections() const { return _connections; }
    bool isConnected() const;
    // Waits (with the generous cap) for `count` connections, the last one still there.
    bool waitForClient(int count = 1) const;

    // Every byte received on every connection, and those of the current connection.
    const QByteArray& received() const { return _received; }
    const QByteArray& receivedOnCurrent() const { return _current; }

    // Writes the bytes on the current connection and pushes them out; false without one.
    bool write(const QByteArray& bytes);
    // Closes the current connection gracefully, or at once.
    void disconnectClient();
    void abortClient();
    // A peer that is down: the current connection drops and new ones are refused, until it
    // listens again on its port; false when the port was taken meanwhile.
    void stop();
    bool restart();

private:
    void onNewConnection();

    QTcpServer _server;
    quint16 _port = 0;
    QPointer<QTcpSocket> _client;
    int _connections = 0;
    QByteArray _received;
    QByteArray _current;
};

} // namespace common::testing
