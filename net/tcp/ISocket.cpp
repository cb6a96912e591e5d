/*
 * Passes the parent to QObject, which then owns the socket.
 */
#include "net/tcp/ISocket.h"

namespace net::tcp {

ISocket::ISocket(QObject* parent)
    : QObject(parent)
{
}

} // namespace net::tcp
