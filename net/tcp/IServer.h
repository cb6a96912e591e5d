#pragma once

#include "listmodel/Ivra.h"
#include "net/tcp/Socket.h"

#include <QList>
#include <QString>

namespace net::tcp {

// A TCP listener whose accepted clients form a list model (roles "qtObject", "peerAddress"
// and "peerPort"). Its properties come from the declaration table IServer.properties.
class IServer : public ivra::Ivra<Socket> {
    Q_OBJECT
#include "net/tcp/IServerProperties.h"

public:
    static constexpr qulonglong DEFAULT_WATCHDOG_PERIOD = 1000;
    static constexpr int DEFAULT_MAX_CLIENT_COUNT = 32;

    explicit IServer(QObject* parent = nullptr);

public slots:
    virtual bool start() = 0;
    virtual bool start(quint16 port) = 0;
    virtual bool start(QString address, quint16 port) = 0;
    virtual bool stop() = 0;
    virtual bool restart() = 0;
    virtual net::tcp::Socket* getSocket(QString address, quint16 port) = 0;
    virtual QList<net::tcp::Socket*> getSockets(QString address) = 0;
    virtual void disconnectFrom(QString address, quint16 port) = 0;
    virtual void disconnectFrom(QString address) = 0;

signals:
    // Addresses and ports are those of the remote peer.
    void acceptError(int error, QString description);
    void newClient(QString address, quint16 port);
    void clientLost(QString address, quint16 port);
    void clientRefused(QString address, quint16 port);
};

} // namespace net::tcp
