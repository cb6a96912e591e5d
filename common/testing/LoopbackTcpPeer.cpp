/*
 * Accepts connections on a loopback server and keeps the newest as the current client, gathering
 * what arrives through signal handlers. Those handlers run only while the owning thread's event
 * loop turns. The received total spans connections, while the current buffer restarts with each.
 */
#include "common/testing/LoopbackTcpPeer.h"

#include "common/testing/WaitFor.h"

#include <QHostAddress>

namespace common::testing {

LoopbackTcpPeer::LoopbackTcpPeer()
{
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] { onNewConnection(); });
    _server.listen(QHostAddress::LocalHost, 0);
    // Remembered because serverPort() gives 0 once the server closes, and restart() must listen on
    // the same port.
    _port = _server.serverPort();
}

bool LoopbackTcpPeer::isConnected() const { return _client && _client->state() == QAbstractSocket::ConnectedState; }

bool LoopbackTcpPeer::waitForClient(int count) const
{
    return waitFor([this, count] { return _connections >= count && _client; });
}

bool LoopbackTcpPeer::write(const QByteArray& bytes)
{
    if (!isConnected())
        return false;
    _client->write(bytes);
    _client->flush();
    return true;
}

void LoopbackTcpPeer::disconnectClient()
{
    if (_client)
        _client->disconnectFromHost();
}

void LoopbackTcpPeer::abortClient()
{
    if (_client)
        _client->abort();
}

void LoopbackTcpPeer::stop()
{
    abortClient();
    _server.close();
}

bool LoopbackTcpPeer::restart() { return _server.isListening() || _server.listen(QHostAddress::LocalHost, _port); }

// The sockets are the server's children: none outlives the peer.
void LoopbackTcpPeer::onNewConnection()
{
    while (QTcpSocket* next = _server.nextPendingConnection()) {
        ++_connections;
        // The replaced socket lives until the event loop deletes it; bytes it reads until then
        // reach _received but not _current.
        if (_client)
            _client->deleteLater();
        _client = next;
        _current.clear();
        QObject::connect(next, &QTcpSocket::readyRead, next, [this, next] {
            const QByteArray bytes = next->readAll();
            _received += bytes;
            if (next == _client)
                _current += bytes;
        });
        // Deletion clears the QPointer, so waitForClient() no longer accepts a client that has
        // gone.
        QObject::connect(next, &QTcpSocket::disconnected, next, &QObject::deleteLater);
    }
}

} // namespace common::testing
