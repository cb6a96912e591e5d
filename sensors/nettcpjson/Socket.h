#pragma once

#include "sensors/nettcpjson/ReadBudget.h"

#include "net/tcp/Socket.h"

#include <cstdint>

namespace nettcpjson {

// A TCP connection that carries JSON objects written back to back (see SocketWorker).
class Socket : public net::tcp::Socket {
    Q_OBJECT

public:
    using net::tcp::Socket::Socket;

    // For the workers of the next starts.
    void setReadBudget(const ReadBudget& budget) { _readBudget = budget; }
    // When the last text arrived, or the current connection started if none did since (the
    // transport's clock).
    std::uint64_t lastTextTime() const { return _lastTextTime; }

signals:
    void jsonAvailable(QString s);
    void sendJsonToWorker(QString s);

public slots:
    void sendJson(QString s);
    net::tcp::SocketWorker* createWorker() override;

private:
    ReadBudget _readBudget;
    std::uint64_t _lastTextTime = 0;
};

} // namespace nettcpjson
