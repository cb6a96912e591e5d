#pragma once

#include "sensors/nettcpjson/ReadBudget.h"

#include "net/tcp/Socket.h"

namespace nettcpjson {

// A TCP connection that carries JSON objects written back to back (see SocketWorker).
class Socket : public net::tcp::Socket {
    Q_OBJECT

public:
    using net::tcp::Socket::Socket;

    // For the workers of the next starts.
    void setReadBudget(const ReadBudget& budget) { _readBudget = budget; }

signals:
    void jsonAvailable(QString s);
    void sendJsonToWorker(QString s);

public slots:
    void sendJson(QString s);
    net::tcp::SocketWorker* createWorker() override;

private:
    ReadBudget _readBudget;
};

} // namespace nettcpjson
