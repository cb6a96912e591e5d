#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

namespace common::qt {

// A precise single-shot timer for a loop that re-arms it at every turn with an interval of its
// own: a QTimer registers a new timer, and allocates, at every start. A timerfd watched on the
// owner's thread, whose event loop delivers the timeout; a QTimer when the system gives no
// descriptor. One thread.
class OneShotTimer : public QObject {
    Q_OBJECT

public:
    explicit OneShotTimer(QObject* parent = nullptr);
    ~OneShotTimer() override;

    // Times out once, `ms` milliseconds from now (at once for 0 or less); a pending timeout is
    // replaced.
    void start(int ms);
    void stop();
    bool isActive() const { return _active; }
    // The interval of the last start; -1 before any.
    int interval() const { return _interval; }

signals:
    void timeout();

private:
    void arm(long nanoseconds);
    void onExpired();

    int _fd;
    QSocketNotifier* _notifier = nullptr;
    QTimer* _fallback = nullptr;
    int _interval = -1;
    bool _active = false;
};

} // namespace common::qt
