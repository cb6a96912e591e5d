#pragma once

#include "sensors/nettcpjson/BudgetShares.h"
#include "sensors/nettcpjson/ReadBudget.h"

#include "net/tcp/Server.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QTimer;

namespace nettcpjson {

class Socket;

// A TCP server whose clients are JSON sockets. The socket hook sees each new socket before it
// starts, so it can connect `jsonAvailable` before the first byte arrives. The receiver tells
// which texts it took as its messages (`Socket::noteTaken`); any other text is no sign of use. A
// client none of whose texts was taken for `idleTimeout` is closed, and when a new connection
// finds every place taken, a client gives way to it once it has been silent for
// `giveWaySilence`: one none of whose texts was ever taken before any other (among them the one
// connected longest), else the one whose last taken text is oldest. Connections that send
// nothing or nothing of use cannot keep the sensors out, however seldom a sensor sends. The
// clients share the server amounts of the read budget.
class Server : public net::tcp::Server {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DEFAULT_IDLE_TIMEOUT {10000};
    static constexpr std::chrono::milliseconds DEFAULT_GIVE_WAY_SILENCE {1000};
    // How often the clients' silence is looked at.
    static constexpr std::chrono::milliseconds IDLE_CHECK_PERIOD {1000};

    explicit Server(QObject* parent = nullptr);

    // Replaces the socket hook.
    void connectToSocket(std::function<void(Socket*)> hook);
    // For the clients accepted afterwards; the server amounts are shared with those before.
    void setReadBudget(const ReadBudget& budget);
    // Times of the transport's clock.
    void setIdleTimeout(std::chrono::milliseconds timeout) { _idleTimeout = timeout; }
    void setGiveWaySilence(std::chrono::milliseconds silence) { _giveWaySilence = silence; }

protected:
    net::tcp::Socket* newSocket(QObject* parent) override;
    bool makeRoomForNewClient() override;

private:
    void closeIdleClients();
    // The listed client to give way first, and how many ms it has been silent; null without
    // clients.
    std::pair<Socket*, std::uint64_t> nextToGiveWay() const;

    std::function<void(Socket*)> _socketHook;
    ReadBudget _readBudget;
    std::shared_ptr<BudgetShares> _shares = std::make_shared<BudgetShares>();
    std::chrono::milliseconds _idleTimeout = DEFAULT_IDLE_TIMEOUT;
    std::chrono::milliseconds _giveWaySilence = DEFAULT_GIVE_WAY_SILENCE;
    QTimer* _idleCheck;
};

} // namespace nettcpjson
