/*
 * Joins the server and the socket in both directions: the writer set in the constructor carries
 * transactions out, and the socket's signals bring packets in and end pending requests on a
 * disconnect.
 */
#include "lumivex/net/TransactionLink.h"

#include "lumivex/net/TransactionServer.h"
#include "lumivex/net/tcp/Socket.h"

namespace lumivex::net {

TransactionLink::TransactionLink(TransactionServer& server, tcp::Socket& socket, QObject* parent)
    : QObject(parent)
    , _server(server)
    , _socket(&socket)
{
    _server.setWriteTransactionCallback([this](const SharedTransaction& transaction) {
        if (!_socket || !_socket->isConnected())
            return false;
        _socket->sendTransaction(transaction);
        return true;
    });
    connect(&socket, &tcp::Socket::packetReceived, this, &TransactionLink::onPacketReceived);
    connect(&socket, &tcp::Socket::isConnectedChanged, this, &TransactionLink::onConnectedChanged);
}

TransactionLink::~TransactionLink()
{
    // The writer captures this, so it must be gone before the link is; without one the server
    // refuses each send.
    _server.setWriteTransactionCallback({});
}

void TransactionLink::onPacketReceived(const SharedPacket& packet)
{
    if (!_server.onMessageReceived(packet))
        emit badPacket();
}

void TransactionLink::onConnectedChanged(bool connected)
{
    if (!connected)
        _server.clearQueues();
}

} // namespace lumivex::net
