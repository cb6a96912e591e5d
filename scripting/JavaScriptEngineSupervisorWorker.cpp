#include "scripting/JavaScriptEngineSupervisorWorker.h"

#include "model/Logger.h"
#include "model/Timestamp.h"
#include "scripting/JavaScriptEngineSupervisor.h"

#include <QTimer>

#include <algorithm>

namespace tesmir {

JavaScriptEngineSupervisorWorker::JavaScriptEngineSupervisorWorker(std::shared_ptr<JavaScriptEngineSupervisedStack> stack)
    : _stack(std::move(stack))
{
}

JavaScriptEngineSupervisorWorker::Verdict JavaScriptEngineSupervisorWorker::judge(
    const JavaScriptEngineSupervisedStack::Top& top, std::uint64_t now, int busyLimitMs,
    std::optional<std::uint64_t> interrupted)
{
    if (top.depth == 0 || interrupted == top.change)
        return { false, busyLimitMs };
    const std::uint64_t elapsed = now > top.since ? now - top.since : 0;
    if (elapsed < std::uint64_t(busyLimitMs))
        return { false, std::max(1, busyLimitMs - int(elapsed)) };
    return { true, busyLimitMs };
}

void JavaScriptEngineSupervisorWorker::begin()
{
    if (_supervisionTimer)
        return;
    _supervisionTimer = new QTimer(this);
    _supervisionTimer->setSingleShot(true);
    connect(_supervisionTimer, &QTimer::timeout, this, &JavaScriptEngineSupervisorWorker::supervise);
    schedule(JavaScriptEngineSupervisor::busyLimitMs());
}

void JavaScriptEngineSupervisorWorker::supervise()
{
    const int limit = JavaScriptEngineSupervisor::busyLimitMs();
    const auto top = _stack->top();
    const auto now = Timestamp::now();
    const auto verdict = judge(top, now, limit, _interrupted);
    if (!verdict.interrupt) {
        schedule(verdict.nextCheckMs);
        return;
    }
    const auto elapsed = now - top.since;
    Logger::JS->error("[{}] Try to kill JavaScript engine that is not responding since {} ms", fmt::ptr(this), elapsed);
    const JavaScriptEngine* killed = _stack->interruptTop(top.change);
    if (!killed) {
        // The top changed meanwhile: time the new one.
        schedule(1);
        return;
    }
    Logger::JS->error("[{}] Kill JavaScript engine [{}] that is not responding since {} ms", fmt::ptr(this),
        fmt::ptr(killed), elapsed);
    _interrupted = top.change;
    schedule(verdict.nextCheckMs);
}

void JavaScriptEngineSupervisorWorker::schedule(int ms)
{
    _supervisionTimer->setTimerType(JavaScriptEngineSupervisor::timerTypeFor(ms));
    _supervisionTimer->start(ms);
}

} // namespace tesmir
