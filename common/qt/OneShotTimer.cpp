/*
 * Turns the expiry of a timerfd, or of a QTimer when no descriptor could be created, into one
 * signal: both sources end in the same handler, which emits only while a start is pending.
 */
#include "common/qt/OneShotTimer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace common::qt {

OneShotTimer::OneShotTimer(QObject* parent)
    : QObject(parent)
    , _fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (_fd < 0) {
        _fallback = new QTimer(this);
        _fallback->setSingleShot(true);
        _fallback->setTimerType(Qt::PreciseTimer);
        connect(_fallback, &QTimer::timeout, this, &OneShotTimer::onExpired);
        return;
    }
    _notifier = new QSocketNotifier(_fd, QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &OneShotTimer::onExpired);
}

OneShotTimer::~OneShotTimer()
{
    // The notifier must go before its descriptor is closed; left to QObject's child cleanup, it
    // would outlive it.
    delete _notifier;
    if (_fd >= 0)
        ::close(_fd);
}

void OneShotTimer::start(int ms)
{
    _interval = ms;
    _active = true;
    // A zero value would disarm the descriptor: the shortest wait there is instead.
    arm(ms > 0 ? long(ms) * 1'000'000 : 1);
}

void OneShotTimer::stop()
{
    _active = false;
    arm(0);
}

void OneShotTimer::arm(long nanoseconds)
{
    if (_fallback) {
        if (nanoseconds > 0)
            _fallback->start(int(nanoseconds / 1'000'000));
        else
            _fallback->stop();
        return;
    }
    itimerspec due{};
    // The nanosecond field must stay below one second: 1500 ms arrives as 1'500'000'000 and
    // becomes 1 s and 500'000'000 ns.
    due.it_value.tv_sec = nanoseconds / 1'000'000'000;
    due.it_value.tv_nsec = nanoseconds % 1'000'000'000;
    timerfd_settime(_fd, 0, &due, nullptr);
}

// An expiry read after a stop or a new start that came before it is not theirs.
void OneShotTimer::onExpired()
{
    if (_notifier) {
        std::uint64_t expirations = 0;
        if (::read(_fd, &expirations, sizeof expirations) <= 0)
            return;
    }
    if (!_active)
        return;
    // Cleared before the signal, so that a slot that calls start() keeps its new timeout active.
    _active = false;
    emit timeout();
}

} // namespace common::qt
