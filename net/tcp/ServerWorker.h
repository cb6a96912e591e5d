#pragma once

#include <QTcpServer>

namespace net::tcp {

// The listener of a server: it hands every accepted connection over as its bare native
// descriptor, so that a `Socket` (and its worker thread) can adopt it.
class ServerWorker : public QTcpServer {
    Q_OBJECT

public:
    using QTcpServer::QTcpServer;

signals:
    void newIncomingConnection(qintptr handle);

protected:
    void incomingConnection(qintptr handle) override;
};

} // namespace net::tcp
