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

// An alarm on its way to the application's thread, marked as handed over for ThreadSanitizer.
class Arming {
public:
    Arming(int interval, std::function<void()> alarm)
        : _alarm(std::make_unique<Alarm>(Alarm { interval, std::move(alarm) }))
    {
    }
    Arming(Arming&& other) noexcept
        : _alarm(std::move(other._alarm))
    {
        markHandedOver(_alarm.get());
    }

    void operator()()
    {
        markTakenOver(_alarm.get());
        QTimer::singleShot(_alarm->interval, Qt::PreciseTimer, std::move(_alarm->alarm));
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
