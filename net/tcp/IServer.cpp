/*
 * Constructs the base over Socket with a fixed list of names.
 */
#include "net/tcp/IServer.h"

namespace net::tcp {

IServer::IServer(QObject* parent)
    : ivra::Ivra<Socket>(parent, {"address", "port", "peerAddress", "peerPort"})
{
}

} // namespace net::tcp
