#pragma once

#include "sensors/nettcpjson/ReadBudget.h"

#include "net/tcp/Server.h"

#include <functional>

namespace nettcpjson {

class Socket;

// A TCP server whose clients are JSON sockets. The socket hook sees each new socket before it
// starts, so it can connect `jsonAvailable` before the first byte arrives.
class Server : public net::tcp::Server {
    Q_OBJECT

public:
    using net::tcp::Server::Server;

    // Replaces the socket hook.
    void connectToSocket(std::function<void(Socket*)> hook);
    // For the clients accepted afterwards.
    void setReadBudget(const ReadBudget& budget) { _readBudget = budget; }

protected:
    net::tcp::Socket* newSocket(QObject* parent) override;

private:
    std::function<void(Socket*)> _socketHook;
    ReadBudget _readBudget;
};

} // namespace nettcpjson
