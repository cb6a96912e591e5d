#pragma once

#include "lumivex/net/Packet.h"

#include <QObject>
#include <QPointer>

namespace lumivex::net {

class TransactionServer;

namespace tcp {
class Socket;
}

// Wires a transaction server to the tracking-core socket: transactions go to the socket while it
// is connected (else the sender hears ServiceUnAvailable at once), received packets go to the
// server, and every pending request is answered ServiceUnAvailable when the connection drops, so
// none outlives the link it was sent on. Both must outlive the link.
class TransactionLink : public QObject {
    Q_OBJECT

public:
    TransactionLink(TransactionServer& server, tcp::Socket& socket, QObject* parent = nullptr);
    ~TransactionLink() override;

signals:
    // A packet the server refused (it does not verify, or answers nothing pending).
    void badPacket();

private:
    void onPacketReceived(const SharedPacket& packet);
    void onConnectedChanged(bool connected);

    TransactionServer& _server;
    QPointer<tcp::Socket> _socket;
};

} // namespace lumivex::net
