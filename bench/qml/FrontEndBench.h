#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>

class QEventLoop;

namespace tesmir {
class Application;
}

class QQmlEngine;

namespace tesmir::bench {

// The program's application object over its own show, with the front end registered, in a
// QGuiApplication named `name` whose windows swap without waiting for the screen; made once.
Application& frontEndApplication(const char* name);
// The one QML engine of the run, with the program's import paths: the program's singletons
// belong to one engine.
QQmlEngine& frontEndEngine();

// A window of `size` showing the QML text `source` in the run's engine; no root when it does not
// load.
struct BenchWindow {
    BenchWindow(const char* source, const QSize& size);

    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// Counts the frames the window synchronises and swaps, from whichever thread renders them. With
// `shows`, only a frame synchronised while it holds counts as swapped: it is asked on the render
// thread while the GUI thread waits for the synchronisation, so it may read the GUI's objects.
// A signal spy's wait is no measure of a frame the render thread swaps: each swap during a wait
// queues an exit of the spy's loop, and one left over ends the next wait before any frame.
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

// Runs the event loop until `done` holds, looking every `pollMs` milliseconds; whether it held
// within `capMs`.
bool waitUntil(const std::function<bool()>& done, int capMs, int pollMs = 10);

// The first item below `item` (itself included), depth first, named `name` and of the class
// `className` or one derived from it; null when there is none.
QQuickItem* itemNamed(QQuickItem* item, const QString& name, const char* className = "QQuickItem");

} // namespace tesmir::bench
