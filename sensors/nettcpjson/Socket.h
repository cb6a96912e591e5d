#pragma once

#include "sensors/nettcpjson/BudgetShares.h"
#include "sensors/nettcpjson/ReadBudget.h"

#include "net/tcp/Socket.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace nettcpjson {

// A TCP connection that carries JSON objects written back to back (see SocketWorker).
class Socket : public net::tcp::Socket {
    Q_OBJECT

public:
    using net::tcp::Socket::Socket;

    // For the workers of the next starts; with `shares`, they share the budget's server amounts.
    void setReadBudget(const ReadBudget& budget, std::shared_ptr<BudgetShares> shares = nullptr)
    {
        _readBudget = budget;
        _shares = std::move(shares);
    }
    // The receiver took the text it was just given as one of its messages: a text alone is no
    // sign that a peer is of use, the receiver says which are.
    void noteTaken();
    // When the current connection started, and when the receiver last took one of its texts:
    // none while it took none (the transport's clock).
    std::uint64_t connectedTime() const { return _connectedTime; }
    std::optional<std::uint64_t> lastTakenTime() const { return _lastTakenTime; }

signals:
    void jsonAvailable(QString s);
    void sendJsonToWorker(QString s);

public slots:
    void sendJson(QString s);
    net::tcp::SocketWorker* createWorker() override;

private:
    ReadBudget _readBudget;
    std::shared_ptr<BudgetShares> _shares;
    std::uint64_t _connectedTime = 0;
    std::optional<std::uint64_t> _lastTakenTime;
};

} // namespace nettcpjson
