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

// Milliseconds since the client's last text the receiver took, at `now`.
std::uint64_t silenceOf(const Socket& client, std::uint64_t now) { return now - std::min(now, client.lastTakenTime()); }

} // namespace

Server::Server(QObject* parent)
    : net::tcp::Server(parent)
    , _idleCheck(new QTimer(this))
{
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

net::tcp::Socket* Server::newSocket(QObject* parent)
{
    auto* socket = new Socket(parent);
    socket->setReadBudget(_readBudget, _shares);
    if (_socketHook)
        _socketHook(socket);
    return socket;
}

std::pair<Socket*, std::uint64_t> Server::longestSilent() const
{
    const std::uint64_t now = net::tcp::Timestamp::now();
    std::pair<Socket*, std::uint64_t> found {nullptr, 0};
    for (int row = 0; row < count(); ++row) {
        auto* client = static_cast<Socket*>(get(row));
        const std::uint64_t silence = silenceOf(*client, now);
        if (!found.first || silence > found.second)
            found = {client, silence};
    }
    return found;
}

bool Server::makeRoomForNewClient()
{
    const auto [client, silence] = longestSilent();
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
