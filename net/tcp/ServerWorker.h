#pragma once

#include "net/tcp/LineLog.h"

#include <QTcpServer>

#include <cstdint>
#include <limits>
#include <memory>

class QTimer;

namespace net::tcp {

// The listener of a server: it hands every accepted connection over as its bare native
// descriptor, so that a `Socket` (and its worker thread) can adopt it. Each one costs the
// server's thread, accepted or refused: at most the accept budget's count are taken in each
// interval (the transport's clock). Past them the listener rests until the interval ends, each
// rest told among the server's connection lines (one budget for all that a peer's connections
// cause); the connections that come meanwhile wait in the system's backlog, which refuses them
// once it is full.
class ServerWorker : public QTcpServer {
    Q_OBJECT

public:
    // Its rests are told among the server's connection lines.
    ServerWorker(std::shared_ptr<ConnectionLines> lines, QObject* parent);

    // At least one connection an interval; by default there is no bound.
    void setAcceptBudget(std::uint32_t count, std::uint64_t intervalMs);

signals:
    void newIncomingConnection(qintptr handle);

protected:
    void incomingConnection(qintptr handle) override;

private:
    void rest(std::uint64_t now);
    // Resumes once the clock says the interval is over; a timer that wakes before only sets
    // itself again.
    void resumeWhenDue();

    std::uint32_t _acceptCount = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t _intervalMs = 1000;
    std::uint64_t _intervalStart = 0;
    std::uint32_t _taken = 0;
    // What the listener held before it rested.
    int _maxPending = 0;
    QTimer* _restEnd;
    std::shared_ptr<ConnectionLines> _lines;
};

} // namespace net::tcp
