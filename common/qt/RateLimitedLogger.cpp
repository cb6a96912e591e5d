#include "common/qt/RateLimitedLogger.h"

#include "common/qt/HandOverMarks.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

namespace common::qt {

namespace {

// An alarm on its way to the application's thread. Qt moves it into its queued call and hands
// that over under a futex ThreadSanitizer does not see: each move marks the new place as handed
// over, and the application's thread marks it taken over before it reads a member, the pointer
// to the alarm included. Qt's last hold on the call may go in either thread, so the application's
// thread hands it back once it took the alarm out, and the destructor takes over what it left.
class Arming {
public:
    Arming(int interval, std::function<void()> alarm)
        : _alarm(std::make_unique<Alarm>(Alarm { interval, std::move(alarm) }))
    {
    }
    Arming(Arming&& other) noexcept
        : _alarm(std::move(other._alarm))
    {
        markHandedOver(this);
    }
    Arming(const Arming&) = delete;
    Arming& operator=(const Arming&) = delete;
    Arming& operator=(Arming&&) = delete;
    ~Arming() { markTakenOver(this); }

    void operator()()
    {
        markTakenOver(this);
        QTimer::singleShot(_alarm->interval, Qt::PreciseTimer, std::move(_alarm->alarm));
        markHandedOver(this);
    }

private:
    struct Alarm {
        int interval;
        std::function<void()> alarm;
    };
    std::unique_ptr<Alarm> _alarm;
};

} // namespace

bool runInApplicationThreadLater(std::int64_t ms, std::function<void()> alarm)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return false;
    const auto interval = int(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<int>::max()));
    // The timer is made in the application's thread, where it belongs to the event dispatcher
    // and goes with it; from another thread the call gets there first.
    Arming arming(interval, std::move(alarm));
    if (QThread::currentThread() == application->thread())
        arming();
    else
        QMetaObject::invokeMethod(application, std::move(arming), Qt::QueuedConnection);
    return true;
}

} // namespace common::qt
