#include "sensors/nettcpjson/Server.h"

#include "sensors/nettcpjson/Socket.h"

namespace nettcpjson {

void Server::connectToSocket(std::function<void(Socket*)> hook) { _socketHook = std::move(hook); }

net::tcp::Socket* Server::newSocket(QObject* parent)
{
    auto* socket = new Socket(parent);
    socket->setReadBudget(_readBudget);
    if (_socketHook)
        _socketHook(socket);
    return socket;
}

} // namespace nettcpjson
