#include "common/testing/FrameCounter.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

namespace common::testing {

FrameCounter::FrameCounter(QQuickWindow& window, std::function<bool()> shows)
    : _shows(std::move(shows))
{
    connect(&window, &QQuickWindow::afterSynchronizing, this, [this] {
        const int synced = ++_synced;
        if (!_shows || _shows())
            _showing = synced;
    }, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] {
        _swapped = _showing.load();
        // Only a wait's frame wakes the GUI thread: counting alone posts nothing.
        if (_swapped.load() > _awaited.load())
            QMetaObject::invokeMethod(this, &FrameCounter::wake, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

bool FrameCounter::waitForFrameAfter(int synced, int capMs)
{
    QEventLoop loop;
    QTimer cap;
    cap.setSingleShot(true);
    QObject::connect(&cap, &QTimer::timeout, &loop, &QEventLoop::quit);
    _loop = &loop;
    _awaited = synced;
    // A swap before the wait was set up posted no wake.
    if (_swapped.load() <= synced) {
        cap.start(capMs);
        loop.exec();
    }
    _awaited = INT_MAX;
    _loop = nullptr;
    return _swapped.load() > synced;
}

// A wake left over from an earlier wait finds its own condition or none.
void FrameCounter::wake()
{
    if (_loop && _swapped.load() > _awaited.load())
        _loop->quit();
}

} // namespace common::testing
