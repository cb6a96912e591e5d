/*
 * Turns accepted descriptors into listed clients and keeps the port bound. The worker passes each
 * descriptor to `onIncomingConnection`, which refuses it or starts a `Socket` that waits in
 * `_pending` until `startSuccess` moves it to the list or `startFailed` discards it. Two flags
 * carry the state: running means the server was asked to serve, listening that the port is bound.
 * While it is running but not listening, the watchdog calls `tryStart` again. A changed address,
 * port or thread mode on a running server goes through `restart`, which stops the clients.
 */
#include "net/tcp/Server.h"

#include "net/tcp/Logger.h"
#include "net/tcp/ServerWorker.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <spdlog/fmt/fmt.h>

#include <limits>

namespace net::tcp {

namespace {

QHostAddress bindAddress(const QString& address)
{
    // `QHostAddress` parses literal addresses and looks up no names: "localhost" or a typo gives a
    // null address, which `startWorker` treats as a failed bind.
    return address.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(address);
}

// Closes a descriptor that no socket took over.
void closeHandle(qintptr handle, QObject* parent)
{
    // Adopting the descriptor gives it an owner; `abort` then closes it at once, without waiting
    // for unsent data.
    auto* socket = new QTcpSocket(parent);
    socket->setSocketDescriptor(handle);
    socket->abort();
    socket->deleteLater();
}

} // namespace

Server::Server(QObject* parent)
    : IServer(parent)
    , _connectionLines(std::make_shared<ConnectionLines>(
          Logger::SERVER, fmt::format("[{}] Client connection lines", fmt::ptr(this)), CONNECTION_LINE_BUDGET))
    , _worker(new ServerWorker(_connectionLines, this))
{
    _worker->setObjectName(QStringLiteral("worker"));
    connect(_worker, &ServerWorker::newIncomingConnection, this, &Server::onIncomingConnection);
    connect(_worker, &QTcpServer::acceptError, this,
        [this](QAbstractSocket::SocketError error) { emit acceptError(int(error), _worker->errorString()); });
    onInserted(this, [this](Socket* client) { onClientInserted(client); });
    onRemoved(this, [this](Socket* client) { emit clientLost(client->peerAddress(), client->peerPort()); });
}

bool Server::setWatchdogPeriod(const qulonglong& value)
{
    if (!IServer::setWatchdogPeriod(value))
        return false;
    // A retry already counting down starts over with the new period. Otherwise the value waits for
    // the next failed bind.
    if (_watchdog && _watchdog->isActive())
        startWatchdog();
    return true;
}

bool Server::setAddress(const QString& value)
{
    if (!IServer::setAddress(value))
        return false;
    restart();
    return true;
}

bool Server::setPort(const quint16& value)
{
    if (!IServer::setPort(value))
        return false;
    restart();
    return true;
}

bool Server::setUseWorkerThread(const bool& value)
{
    if (!IServer::setUseWorkerThread(value))
        return false;
    restart();
    return true;
}

bool Server::start()
{
    if (isRunning())
        return false;
    Logger::SERVER->info("[{}] Start Server on {}:{}", fmt::ptr(this), address().toStdString(), port());
    setRunning(true);
    // The result is true even when the bind fails: the server stays running and the watchdog keeps
    // trying.
    tryStart();
    return true;
}

bool Server::start(quint16 port)
{
    // On a running server a changed port has already caused a restart here, and the `start()`
    // below then returns false.
    setPort(port);
    return start();
}

bool Server::start(QString address, quint16 port)
{
    setAddress(address);
    return start(port);
}

bool Server::stop()
{
    setListening(false);
    setRunning(false);
    stopWatchdog();
    // Stopped clients stay in the list, where they can still be looked up, until the next
    // `startWorker` clears it.
    stopWorker();
    return true;
}

bool Server::restart()
{
    if (!isRunning())
        return false;
    Logger::SERVER->info("[{}] Restart", fmt::ptr(this));
    stop();
    return start();
}

Socket* Server::getSocket(QString address, quint16 port)
{
    for (int row = 0; row < count(); ++row) {
        auto* client = get(row);
        if (client->peerAddress() == address && client->peerPort() == port)
            return client;
    }
    return nullptr;
}

QList<Socket*> Server::getSockets(QString address)
{
    // Addresses are compared as text, so another spelling of the same address finds nothing.
    QList<Socket*> clients;
    for (int row = 0; row < count(); ++row) {
        auto* client = get(row);
        if (client->peerAddress() == address)
            clients.append(client);
    }
    return clients;
}

void Server::disconnectFrom(QString address, quint16 port) { remove(getSocket(address, port)); }

void Server::disconnectFrom(QString address)
{
    // `getSockets` returns a list of its own, so removing clients does not shift the rows being
    // looped over.
    for (auto* client : getSockets(address))
        remove(client);
}

// With a maximum of 10, 7 listed and 3 starting clients leave no place, while 7 and 2 leave one.
// Counting the starting ones keeps a burst of connections from passing the limit before any of
// them is listed.
bool Server::canAcceptNewClient() const { return count() + pendingClientCount() < maxClientCount(); }

Socket* Server::newSocket(QObject* parent) { return new Socket(parent); }

void Server::setAcceptBudget(std::uint32_t count, std::uint64_t intervalMs) { _worker->setAcceptBudget(count, intervalMs); }

void Server::onIncomingConnection(qintptr handle)
{
    if (handle == 0) {
        _connectionLines->error(
            "[{}] Incoming connection with invalid handle. This connection is discarded.", fmt::ptr(this));
        return;
    }
    _connectionLines->info("[{}] Incoming new connection detected", fmt::ptr(this));
    // The admission rule is asked again after `makeRoomForNewClient`, since a true from it does
    // not prove that a place is now free.
    if (!canAcceptNewClient() && !(makeRoomForNewClient() && canAcceptNewClient())) {
        refuse(handle);
        return;
    }
    auto* client = newSocket(this);
    client->setObjectName(QStringLiteral("socket sd%1").arg(handle));
    client->setUseWorkerThread(useWorkerThread());
    client->setNoDelay(noDelay());
    client->setConnectionLines(_connectionLines);
    // Without a worker thread, `start` can emit `startSuccess` or `startFailed` before it returns,
    // so the client is in `_pending` and both handlers are connected beforehand.
    _pending.insert(client);
    connect(client, &ISocket::startFailed, this, [this, client] {
        _connectionLines->error("[{}] Client Start fail : disconnect", fmt::ptr(this));
        discard(client);
    });
    connect(client, &ISocket::startSuccess, this, [this, client](const QString& address, quint16 port) {
        _connectionLines->info("[{}] Client successful started {}:{}", fmt::ptr(this), address.toStdString(), port);
        // It leaves `_pending` before it joins the list, so that code run by `append` does not see
        // this client counted twice.
        _pending.remove(client);
        client->setObjectName(QStringLiteral("socket %1:%2").arg(address).arg(port));
        append(client);
    });
    // A new socket returns false here only when it got no worker. Nothing has then taken over the
    // descriptor, and it has to be closed separately.
    if (!client->start(quintptr(handle))) {
        _connectionLines->error("[{}] Fail to handle new socket from handle {}", fmt::ptr(this), handle);
        discard(client);
        closeHandle(handle, this);
    }
}

void Server::onClientInserted(Socket* client)
{
    emit newClient(client->peerAddress(), client->peerPort());
    _connectionLines->info(
        "[{}] Client {}:{} connected", fmt::ptr(this), client->peerAddress().toStdString(), client->peerPort());
    connect(client, &ISocket::isConnectedChanged, this, [this, client](bool connected) {
        if (connected)
            return;
        _connectionLines->info("[{}] Client {}:{} disconnected", fmt::ptr(this), client->peerAddress().toStdString(),
            client->peerPort());
        dropClient(client);
    });
}

void Server::dropClient(Socket* client)
{
    // Both directions are cut before the removal, so that a later change of the client's state
    // cannot lead here a second time.
    disconnect(client, nullptr, this, nullptr);
    disconnect(this, nullptr, client, nullptr);
    remove(client);
}

void Server::refuse(qintptr handle)
{
    auto* refused = new QTcpSocket(this);
    refused->setSocketDescriptor(handle, QAbstractSocket::ConnectedState, QIODevice::ReadWrite);
    // The peer is read before `close`, which resets the socket's peer address and port.
    const QString peerAddress = refused->peerAddress().toString();
    const quint16 peerPort = refused->peerPort();
    refused->setObjectName(QStringLiteral("refusing socket %1:%2").arg(peerAddress).arg(peerPort));
    _connectionLines->info(
        "[{}] Refuse connection of client {}:{}", fmt::ptr(this), peerAddress.toStdString(), peerPort);
    emit clientRefused(peerAddress, peerPort);
    refused->close();
    refused->deleteLater();
}

void Server::discard(Socket* client)
{
    // The client is not stopped here: its destructor ends the worker. Cutting its signals first
    // keeps a late `startSuccess` from listing a client that is about to be deleted.
    _pending.remove(client);
    disconnect(client, nullptr, this, nullptr);
    client->deleteLater();
}

void Server::tryStart()
{
    // Removes the watchdog that fired, so that a failure below creates a new one with the current
    // period.
    stopWatchdog();
    startWorker();
    if (!isListening()) {
        Logger::SERVER->error("[{}] Fail to start worker, start watchdog to retry in {} ms. Reason : {}", fmt::ptr(this),
            watchdogPeriod(), _worker->errorString().toStdString());
        startWatchdog();
    }
}

void Server::startWorker()
{
    // Clients left from before the last stop go now, before the listener can bring new ones.
    clear();
    const QHostAddress address = bindAddress(IServer::address());
    setListening(!address.isNull() && _worker->listen(address, port()));
}

void Server::stopWorker()
{
    for (int row = 0; row < count(); ++row) {
        auto* client = get(row);
        Logger::SERVER->info("[{}] Destroy client {}:{}", fmt::ptr(this), client->peerAddress().toStdString(), client->peerPort());
        // `stop` sets the client to disconnected; with the signal still connected, `dropClient`
        // would remove rows in the middle of this loop.
        disconnect(client, nullptr, this, nullptr);
        client->stop();
    }
    // A client still starting would otherwise join the list of a stopped server.
    for (auto* client : QSet<Socket*>(_pending))
        discard(client);
    if (_worker->isListening())
        _worker->close();
}

void Server::startWatchdog()
{
    // `QTimer` takes an int, so a period above 2147483647 ms, some 24 days, is capped to that.
    const int period = int(std::min<qulonglong>(watchdogPeriod(), std::numeric_limits<int>::max()));
    if (_watchdog) {
        // Reached from `setWatchdogPeriod` only, because `tryStart` removes the timer before it
        // can ask for a new one.
        Logger::SERVER->info("[{}] Try restart server remaining {} ms", fmt::ptr(this), _watchdog->remainingTime());
    } else {
        _watchdog = new QTimer(this);
        _watchdog->setObjectName(QStringLiteral("watchdog"));
        // Coarse keeps millisecond periods; a very coarse timer rounds short ones to zero.
        _watchdog->setTimerType(Qt::CoarseTimer);
        connect(_watchdog, &QTimer::timeout, this, &Server::tryStart, Qt::QueuedConnection);
        Logger::SERVER->info("[{}] Try restart server in {} ms", fmt::ptr(this), watchdogPeriod());
    }
    _watchdog->start(period);
}

void Server::stopWatchdog()
{
    if (!_watchdog)
        return;
    _watchdog->stop();
    _watchdog->deleteLater();
    _watchdog = nullptr;
}

} // namespace net::tcp
