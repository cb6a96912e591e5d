#include "common/qt/RateLimitedLogger.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace common::qt {

bool runInApplicationThreadLater(std::int64_t ms, std::function<void()> alarm)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return false;
    const auto interval = int(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<int>::max()));
    // The timer is made in the application's thread, where it belongs to the event dispatcher
    // and goes with it; from another thread the call gets there first.
    auto arm = [interval, alarm = std::move(alarm)]() mutable {
        QTimer::singleShot(interval, Qt::PreciseTimer, std::move(alarm));
    };
    if (QThread::currentThread() == application->thread())
        arm();
    else
        QMetaObject::invokeMethod(application, std::move(arm), Qt::QueuedConnection);
    return true;
}

} // namespace common::qt
