/*
 * Supplies the server's sockets with echo switched on before createWorker copies that flag into a
 * worker.
 */
#include "net/tcp/tests/EchoServer.h"

#include "net/tcp/tests/EchoSocket.h"

namespace net::tcp::testing {

EchoServer::EchoServer(QObject* parent)
    : Server(parent)
{
}

Socket* EchoServer::newSocket(QObject* parent)
{
    auto* socket = new EchoSocket(parent);
    socket->setEcho(true);
    return socket;
}

} // namespace net::tcp::testing
