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

bool JavaScriptEngineSupervisorWorker::judge(
    const JavaScriptEngineSupervisedStack::Top& top, std::uint64_t now, int busyLimitMs, Watch& watch)
{
    if (top.change != watch.change) {
        watch.change = top.change;
        watch.since = now;
    }
    if (top.depth == 0 || watch.interrupted == top.change)
        return false;
    const std::uint64_t elapsed = now > watch.since ? now - watch.since : 0;
    return elapsed >= std::uint64_t(busyLimitMs);
}

void JavaScriptEngineSupervisorWorker::begin()
{
    if (_supervisionTimer)
        return;
    _watch.since = Timestamp::now();
    _supervisionTimer = new QTimer(this);
    connect(_supervisionTimer, &QTimer::timeout, this, &JavaScriptEngineSupervisorWorker::supervise);
    JavaScriptEngineSupervisor::keepTimerPeriod(*_supervisionTimer, JavaScriptEngineSupervisor::checkPeriodMs(JavaScriptEngineSupervisor::busyLimitMs()));
}

void JavaScriptEngineSupervisorWorker::supervise()
{
    const int limit = JavaScriptEngineSupervisor::busyLimitMs();
    JavaScriptEngineSupervisor::keepTimerPeriod(*_supervisionTimer, JavaScriptEngineSupervisor::checkPeriodMs(limit));
    const auto top = _stack->top();
    const auto now = Timestamp::now();
    if (!judge(top, now, limit, _watch))
        return;
    const auto elapsed = now - _watch.since;
    Logger::JS->error("[{}] Try to kill JavaScript engine that is not responding since {} ms", fmt::ptr(this), elapsed);
    // Null when the top changed meanwhile: the next look times the new one.
    if (const JavaScriptEngine* killed = _stack->interruptTop(top.change)) {
        Logger::JS->error("[{}] Kill JavaScript engine [{}] that is not responding since {} ms", fmt::ptr(this),
            fmt::ptr(killed), elapsed);
        _watch.interrupted = top.change;
    }
}

} // namespace tesmir
