#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <thread>

namespace common::testing {

// How long a test waits for something that should take milliseconds: long enough for a
// machine busy with other builds and tests, short enough for a broken test to end.
inline constexpr int GENEROUS_CAP_MS = 20000;

// Runs the event loop until `condition` holds; false when it still does not after `capMs`.
inline bool waitFor(const std::function<bool()>& condition, int capMs = GENEROUS_CAP_MS)
{
    const QDeadlineTimer deadline(capMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Waits for `condition` without running any event of this thread, for a state that other
// threads or the system bring about while this thread's objects must not act yet.
inline bool waitWithoutEvents(const std::function<bool()>& condition, int capMs = GENEROUS_CAP_MS)
{
    const QDeadlineTimer deadline(capMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Deletes the objects whose deletion is already queued, and runs nothing else.
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Delivers what is already queued to the objects of this thread (queued calls, posted events,
// deferred deletions), so a test can check what they did without waiting for time to pass.
inline void runQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace common::testing
