#pragma once

#include "common/testing/WaitFor.h"

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace telnet::testing {

// A console on 127.0.0.1: takes one connection at a time, records what it receives.
class FakeConsole {
public:
    FakeConsole()
    {
        _server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            _client = _server.nextPendingConnection();
            ++_connections;
        });
    }

    quint16 port() const { return _server.serverPort(); }
    int connections() const { return _connections; }

    bool waitForClient(int count = 1)
    {
        return common::testing::waitFor([this, count] { return _connections >= count && _client; });
    }
    void send(const QByteArray& bytes) { _client->write(bytes); }
    void drop()
    {
        _client->disconnectFromHost();
        _client.clear();
    }

    // The next `count` bytes received.
    QByteArray receive(int count)
    {
        common::testing::waitFor([this, count] {
            _received += _client ? _client->readAll() : QByteArray();
            return _received.size() >= count;
        });
        const auto bytes = _received.left(count);
        _received.remove(0, count);
        return bytes;
    }

private:
    QTcpServer _server;
    QPointer<QTcpSocket> _client;
    int _connections = 0;
    QByteArray _received;
};

} // namespace telnet::testing
