/*
 * Passes the parent on to QObject, which then owns the socket.
 */
#include "net/udp/ISocket.h"

namespace netudp {

ISocket::ISocket(QObject* parent)
    : QObject(parent)
{
}

} // namespace netudp
