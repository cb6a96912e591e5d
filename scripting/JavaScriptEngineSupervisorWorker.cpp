/*
 * Times the innermost busy run and has its engine interrupted once the busy limit has passed.
 * Requests keep a copy of the stack and restart the timer; at the timeout the copy's depth and top
 * go to the shared stack, which interrupts on a match only.
 */
#include "scripting/JavaScriptEngineSupervisorWorker.h"

#include "model/Logger.h"
#include "model/Timestamp.h"
#include "scripting/JavaScriptEngineSupervisor.h"

#include <QTimer>

namespace tesmir {

JavaScriptEngineSupervisorWorker::JavaScriptEngineSupervisorWorker(std::shared_ptr<JavaScriptEngineSupervisedStack> stack)
    : _stack(std::move(stack))
{
}

void JavaScriptEngineSupervisorWorker::startSupervise(JavaScriptEngine* engine)
{
    // Made at the first request, hence in the thread that handles requests, which is the one that
    // must start and stop the timer.
    if (!_supervisionTimer) {
        _supervisionTimer = new QTimer(this);
        _supervisionTimer->setSingleShot(true);
        // 5 % accuracy: a very coarse timer could fire half a second late.
        _supervisionTimer->setTimerType(Qt::CoarseTimer);
        connect(_supervisionTimer, &QTimer::timeout, this, &JavaScriptEngineSupervisorWorker::supervise);
    }
    _supervisedEngines.push_back(engine);
    startSupervisionTimer();
}

void JavaScriptEngineSupervisorWorker::stopSupervise(JavaScriptEngine* /*engine*/)
{
    if (!_supervisedEngines.empty())
        _supervisedEngines.pop_back();
    if (_supervisedEngines.empty()) {
        if (_supervisionTimer)
            _supervisionTimer->stop();
        return;
    }
    // The run below gets a whole limit again: with 1000 ms, 900 ms before a nested run and 900 ms
    // after it do not add up.
    startSupervisionTimer();
}

void JavaScriptEngineSupervisorWorker::startSupervisionTimer()
{
    _supervisionTimer->stop();
    _supervisionStart = Timestamp::now();
    _supervisionTimer->start(JavaScriptEngineSupervisor::busyLimitMs());
}

void JavaScriptEngineSupervisorWorker::supervise()
{
    if (_supervisedEngines.empty())
        return;
    const auto limit = std::uint64_t(JavaScriptEngineSupervisor::busyLimitMs());
    const auto now = Timestamp::now();
    // A clock that has not advanced counts as 0, where the unsigned difference would wrap to a
    // huge time and interrupt at once.
    const std::uint64_t elapsed = now > _supervisionStart ? now - _supervisionStart : 0;
    if (elapsed < limit) {
        // A coarse timer may fire a little early: wait out the rest only.
        _supervisionTimer->start(int(limit - elapsed));
        return;
    }
    Logger::JS->error("[{}] Try to kill JavaScript engine that is not responding since {} ms", fmt::ptr(this), elapsed);
    JavaScriptEngine* top = _supervisedEngines.back();
    if (_stack->interruptTop(_supervisedEngines.size(), top)) {
        Logger::JS->error("[{}] Kill JavaScript engine [{}] that is not responding since {} ms", fmt::ptr(this),
            fmt::ptr(top), elapsed);
        // The timer stays off until the next request, such as the stop of the interrupted run.
        return;
    }
    // Requests are still on their way: time the new top afresh.
    startSupervisionTimer();
}

} // namespace tesmir
