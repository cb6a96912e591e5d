/*
 * Accumulates traffic amounts between timer ticks and hands each period's share to a callback.
 */
#include "net/udp/TrafficCounters.h"

#include <QTimer>

namespace netudp {

void TrafficCounters::start(QObject* owner, Report report)
{
    // Ends an earlier timer first, so a repeated start leaves one timer reporting; amounts
    // received and sent before it are dropped.
    stop();
    _timer = new QTimer(owner);
    _timer->setTimerType(Qt::VeryCoarseTimer);
    _timer->setInterval(PERIOD_MS);
    QObject::connect(_timer, &QTimer::timeout, owner, [this, report = std::move(report)] { report(take()); });
    _timer->start();
}

TrafficCounters::Amounts TrafficCounters::take()
{
    const Amounts amounts = _amounts;
    _amounts = Amounts {};
    return amounts;
}

void TrafficCounters::stop()
{
    const auto rejected = _amounts.rxInvalidPackets;
    _amounts = Amounts {};
    _amounts.rxInvalidPackets = rejected;
    if (!_timer)
        return;
    _timer->stop();
    _timer->deleteLater();
    _timer = nullptr;
}

} // namespace netudp
