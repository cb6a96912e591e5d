/*
 * Counts the connections of the current interval and hands each one on at once through
 * `newIncomingConnection`. When the count reaches the budget, `rest` sets the pending limit to
 * zero and starts a timer; `resumeWhenDue` restores the limit and lets the listener accept again.
 * `_intervalStart` and `_taken` change only in `incomingConnection`, so a new count begins with
 * the first connection after the rest.
 */
#include "net/tcp/ServerWorker.h"

#include "common/Timestamp.h"

#include <QTimer>

#include <spdlog/fmt/fmt.h>

#include <algorithm>

namespace net::tcp {

ServerWorker::ServerWorker(std::shared_ptr<ConnectionLines> lines, QObject* parent)
    : QTcpServer(parent)
    , _restEnd(new QTimer(this))
    , _lines(std::move(lines))
{
    _restEnd->setObjectName(QStringLiteral("restEnd"));
    _restEnd->setSingleShot(true);
    _restEnd->setTimerType(Qt::PreciseTimer);
    connect(_restEnd, &QTimer::timeout, this, &ServerWorker::resumeWhenDue);
}

void ServerWorker::setAcceptBudget(std::uint32_t count, std::uint64_t intervalMs)
{
    _acceptCount = std::max<std::uint32_t>(1, count);
    _intervalMs = intervalMs;
}

void ServerWorker::incomingConnection(qintptr handle)
{
    const std::uint64_t now = Timestamp::now();
    const std::uint64_t start = common::intervalStartAt(_intervalStart, now, _intervalMs);
    if (start != _intervalStart) {
        _intervalStart = start;
        _taken = 0;
    }
    ++_taken;
    // The connection that fills the budget is still handed over: with a budget of 3, the third is
    // taken and the rest begins after it.
    emit newIncomingConnection(handle);
    if (_taken >= _acceptCount)
        rest(now);
}

// With no place for a pending connection, the listener takes none, even in the loop over the
// connections it was told of at once; resuming tells it of those that waited.
void ServerWorker::rest(std::uint64_t now)
{
    // A second pass would save the zero limit in `_maxPending`, and resuming would then restore
    // zero.
    if (_restEnd->isActive())
        return;
    _maxPending = maxPendingConnections();
    setMaxPendingConnections(0);
    // An interval of 1000 ms begun at 5000 has 700 ms left at 5300. The inner minimum keeps the
    // unsigned subtraction from wrapping once the interval is over.
    const std::uint64_t left = _intervalMs - std::min(_intervalMs, now - _intervalStart);
    _lines->info("[{}] {} connections taken in {} ms: the next ones wait {} ms", fmt::ptr(this), _taken,
        _intervalMs, left);
    _restEnd->start(int(std::min<std::uint64_t>(left, std::numeric_limits<int>::max())));
}

void ServerWorker::resumeWhenDue()
{
    const std::uint64_t now = Timestamp::now();
    if (common::intervalStartAt(_intervalStart, now, _intervalMs) == _intervalStart) {
        _restEnd->start(int(std::min<std::uint64_t>(_intervalMs - (now - _intervalStart), std::numeric_limits<int>::max())));
        return;
    }
    // Restored even if the listener was closed during the rest, so that a later `listen` does not
    // keep the zero limit.
    setMaxPendingConnections(_maxPending);
    if (isListening())
        resumeAccepting();
}

} // namespace net::tcp
