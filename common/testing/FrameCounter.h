#pragma once

#include <QObject>

#include <atomic>
#include <climits>
#include <functional>

class QEventLoop;
class QQuickWindow;

namespace common::testing {

// Counts the frames the window synchronises and swaps, from whichever thread renders them. With
// `shows`, only a frame synchronised while it holds counts as swapped: it is asked on the render
// thread while the GUI thread waits for the synchronisation, so it may read the GUI's objects.
// A signal spy's wait is no measure of a frame the render thread swaps: each swap during a wait
// queues an exit of the spy's loop, and one left over ends the next wait before any frame.
// The render thread calls into it until the window is gone: it outlives the window.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QQuickWindow& window, std::function<bool()> shows = {});

    int synced() const { return _synced.load(); }
    // The frames synchronised up to the last counted swap.
    int swapped() const { return _swapped.load(); }
    // Runs the event loop until a frame synchronised after the first `synced` has swapped, woken
    // by the swap itself; whether one did within `capMs`.
    bool waitForFrameAfter(int synced, int capMs);

private:
    void wake();

    std::function<bool()> _shows;
    std::atomic<int> _synced{0};
    // The last frame synchronised while `shows` held.
    std::atomic<int> _showing{0};
    std::atomic<int> _swapped{0};
    // What the running wait waits beyond; none waits at INT_MAX.
    std::atomic<int> _awaited{INT_MAX};
    QEventLoop* _loop = nullptr;
};

} // namespace common::testing
