/*
 * Gives each new connection a socket with the read budget and the shared amounts, and frees places
 * held by silent clients. Silence is measured by one rule for two uses: a periodic check, running
 * only while the server does, closes clients that reach the idle timeout, and a new connection
 * without a place may push out the first in line. Both rely on the times the sockets keep, so a
 * receiver that never calls noteTaken loses its clients.
 */
#include "sensors/nettcpjson/Server.h"

#include "sensors/nettcpjson/Socket.h"

#include "net/tcp/Timestamp.h"

#include <QTimer>

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace nettcpjson {

namespace {

// Since when the client has been of no use: its last text the receiver took, or its connection
// when the receiver took none.
std::uint64_t unusedSince(const Socket& client) { return client.lastTakenTime().value_or(client.connectedTime()); }

// A time later than now counts as no silence: 5003 against 5000 gives 0, where plain unsigned
// subtraction would wrap to a huge value.
std::uint64_t silenceOf(const Socket& client, std::uint64_t now) { return now - std::min(now, unusedSince(client)); }

// Which of two clients gives way first: one the receiver never took a text from before one it
// did, else the one of no use for longer.
bool givesWayBefore(const Socket& a, const Socket& b)
{
    const bool aTook = a.lastTakenTime().has_value();
    const bool bTook = b.lastTakenTime().has_value();
    // A client that just connected and had no text taken still ranks before one whose last taken
    // text is an hour old.
    return aTook != bTook ? !aTook : unusedSince(a) < unusedSince(b);
}

} // namespace

Server::Server(QObject* parent)
    : net::tcp::Server(parent)
    , _idleCheck(new QTimer(this))
{
    // Passes the default accept amounts to the base class, which this class otherwise tells only
    // when a caller sets a budget.
    setReadBudget(_readBudget);
    _idleCheck->setObjectName(QStringLiteral("idleCheck"));
    _idleCheck->setInterval(IDLE_CHECK_PERIOD);
    connect(_idleCheck, &QTimer::timeout, this, &Server::closeIdleClients);
    connect(this, &Server::isRunningChanged, _idleCheck, [this](bool running) {
        if (running)
            _idleCheck->start();
        else
            _idleCheck->stop();
    });
}

void Server::connectToSocket(std::function<void(Socket*)> hook) { _socketHook = std::move(hook); }

void Server::setReadBudget(const ReadBudget& budget)
{
    _readBudget = budget;
    setAcceptBudget(budget.serverAccepts, budget.intervalMs);
}

net::tcp::Socket* Server::newSocket(QObject* parent)
{
    auto* socket = new Socket(parent);
    socket->setReadBudget(_readBudget, _shares);
    if (_socketHook)
        _socketHook(socket);
    return socket;
}

std::pair<Socket*, std::uint64_t> Server::nextToGiveWay() const
{
    Socket* found = nullptr;
    for (int row = 0; row < count(); ++row) {
        auto* client = static_cast<Socket*>(get(row));
        if (!found || givesWayBefore(*client, *found))
            found = client;
    }
    return {found, found ? silenceOf(*found, net::tcp::Timestamp::now()) : 0};
}

bool Server::makeRoomForNewClient()
{
    const auto [client, silence] = nextToGiveWay();
    // With the default of 1000 ms, a silence of 999 drops nobody and 1000 is enough.
    if (!client || silence < std::uint64_t(_giveWaySilence.count()))
        return false;
    connectionLines().info("[{}] Client {}:{} silent for {} ms gives way to a new connection", fmt::ptr(this),
        client->peerAddress().toStdString(), client->peerPort(), silence);
    dropClient(client);
    return true;
}

void Server::closeIdleClients()
{
    const std::uint64_t now = net::tcp::Timestamp::now();
    // Collected first, so that dropping a client cannot disturb the walk over the rows.
    std::vector<Socket*> idle;
    for (int row = 0; row < count(); ++row) {
        auto* client = static_cast<Socket*>(get(row));
        if (silenceOf(*client, now) >= std::uint64_t(_idleTimeout.count()))
            idle.push_back(client);
    }
    for (auto* client : idle) {
        connectionLines().info("[{}] Close client {}:{}: no complete message taken for {} ms", fmt::ptr(this),
            client->peerAddress().toStdString(), client->peerPort(), _idleTimeout.count());
        dropClient(client);
    }
}

} // namespace nettcpjson
