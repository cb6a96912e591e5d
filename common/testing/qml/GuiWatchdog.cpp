/*
 * A timer on the GUI thread stamps the time once a second, while a second thread wakes as often,
 * compares the last stamp with the limit and aborts the process once the stamp is too old. The
 * stamp crosses between the threads as an atomic; the mutex guards only the stop flag.
 */
#include "common/testing/qml/GuiWatchdog.h"

#include <cstdio>
#include <cstdlib>

namespace common::testing {

namespace {

std::chrono::steady_clock::rep now()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

GuiWatchdog::GuiWatchdog(std::chrono::seconds limit, QObject* parent)
    : QObject(parent)
    , _limit(limit)
    , _lastBeat(now())
{
    _heartbeat.setInterval(std::chrono::seconds(1));
    connect(&_heartbeat, &QTimer::timeout, this, [this] { _lastBeat = now(); });
    _heartbeat.start();
    // Started last, because watch() reads the limit, the stamp and the stop flag at once.
    _watcher = std::thread([this] { watch(); });
}

GuiWatchdog::~GuiWatchdog()
{
    {
        // Without the lock the flag could change between the watcher's check and its wait, and the
        // wake-up would be lost.
        const std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _stopped.notify_all();
    _watcher.join();
}

void GuiWatchdog::watch()
{
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_stopped.wait_for(lock, std::chrono::seconds(1), [this] { return _stop; })) {
        const auto silent = std::chrono::steady_clock::duration(now() - _lastBeat);
        if (silent > _limit) {
            std::fprintf(stderr, "GuiWatchdog: the GUI thread has not answered for %lld s\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(silent).count()));
            std::abort();
        }
    }
}

} // namespace common::testing
