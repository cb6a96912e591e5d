#pragma once

#include "net/tcp/LineLog.h"
#include "net/tcp/IServer.h"

#include <QSet>

#include <cstdint>
#include <memory>

class QTimer;

namespace net::tcp {

class ServerWorker;

// Listens on `address`:`port` (an empty address binds every IPv4 interface) and hands every
// accepted connection to a new `Socket` started from its descriptor; started clients are the
// items of the list. While the port cannot be bound, binding is retried every
// `watchdogPeriod` ms. Protocols override `newSocket` for their own socket class and
// `canAcceptNewClient` for their own admission rule.
class Server : public IServer {
    Q_OBJECT

public:
    // The lines of every accepted connection together: the full story of the first one or two,
    // then a count per second.
    static constexpr common::LogBudget CONNECTION_LINE_BUDGET {16, 1000};

    explicit Server(QObject* parent = nullptr);

    // Clients whose start is under way: they are not listed yet but hold a place.
    int pendingClientCount() const { return int(_pending.size()); }

public slots:
    bool setWatchdogPeriod(const qulonglong& value) override;
    bool setAddress(const QString& value) override;
    bool setPort(const quint16& value) override;
    bool setUseWorkerThread(const bool& value) override;

    bool start() override;
    bool start(quint16 port) override;
    bool start(QString address, quint16 port) override;
    bool stop() override;
    bool restart() override;
    net::tcp::Socket* getSocket(QString address, quint16 port) override;
    QList<net::tcp::Socket*> getSockets(QString address) override;
    void disconnectFrom(QString address, quint16 port) override;
    void disconnectFrom(QString address) override;

protected:
    // Default: listed and starting clients together stay below `maxClientCount`.
    virtual bool canAcceptNewClient() const;
    // When a new connection finds no place: a protocol may let a listed client go for it.
    // Default: none goes, the connection is refused.
    virtual bool makeRoomForNewClient() { return false; }
    virtual Socket* newSocket(QObject* parent);
    // Every connection taken costs this thread, accepted or refused: at most `count` are taken
    // in each interval of `intervalMs`, the next ones waiting in the system (see ServerWorker).
    // By default there is no bound.
    void setAcceptBudget(std::uint32_t count, std::uint64_t intervalMs);
    // Takes a listed client out of the list, which deletes it later and so closes its connection.
    void dropClient(Socket* client);
    ConnectionLines& connectionLines() { return *_connectionLines; }

private:
    void onIncomingConnection(qintptr handle);
    void onClientInserted(Socket* client);
    void refuse(qintptr handle);
    void discard(Socket* client);
    void tryStart();
    void startWorker();
    void stopWorker();
    void startWatchdog();
    void stopWatchdog();

    // Before the listener, which tells its rests in them too.
    std::shared_ptr<ConnectionLines> _connectionLines;
    ServerWorker* _worker;
    QTimer* _watchdog = nullptr;
    QSet<Socket*> _pending;
};

} // namespace net::tcp
