#include "scripting/JavaScriptEngineSupervisor.h"

#include "common/qt/WorkerThread.h"
#include "model/Timestamp.h"
#include "scripting/JavaScriptEngineSupervisorWorker.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace tesmir {

namespace {
// The worker only ever holds the stack's mutex for a moment.
constexpr std::chrono::seconds WORKER_STOP_TIMEOUT(10);
}

void JavaScriptEngineSupervisor::keepTimerPeriod(QTimer& timer, int ms)
{
    if (timer.isActive() && timer.interval() == ms)
        return;
    // Whole-second accuracy for long periods, 5 % for short ones.
    timer.setTimerType(ms >= 1000 ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
    timer.start(ms);
}

JavaScriptEngineSupervisor::JavaScriptEngineSupervisor()
    : _stack(std::make_shared<JavaScriptEngineSupervisedStack>())
    , _delayWorkerStopper(new QTimer(this))
{
    connect(_delayWorkerStopper, &QTimer::timeout, this, &JavaScriptEngineSupervisor::stopWorkerWhenIdle);
}

JavaScriptEngineSupervisor::~JavaScriptEngineSupervisor()
{
    stopWorker();
}

void JavaScriptEngineSupervisor::startSupervise(JavaScriptEngine* engine)
{
    if (!engine)
        return;
    _stack->push(engine);
    if (!_workerThread)
        startWorker();
}

void JavaScriptEngineSupervisor::stopSupervise(JavaScriptEngine* engine)
{
    if (engine)
        _stack->pop();
}

void JavaScriptEngineSupervisor::stopAnySupervision()
{
    _stack->clear();
}

QThread* JavaScriptEngineSupervisor::workerThread() const
{
    return _workerThread ? findChild<QThread*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void JavaScriptEngineSupervisor::startWorker()
{
    auto* worker = new JavaScriptEngineSupervisorWorker(_stack);
    _workerThread = std::make_unique<common::qt::WorkerThread>(worker, WORKER_THREAD_NAME, this);
    _workerThread->start(QThread::LowestPriority);
    QMetaObject::invokeMethod(worker, &JavaScriptEngineSupervisorWorker::begin, Qt::QueuedConnection);
    _idleChange = _stack->top().change;
    _idleSince = Timestamp::now();
    keepTimerPeriod(*_delayWorkerStopper, checkPeriodMs(idleDelayMs()));
}

void JavaScriptEngineSupervisor::stopWorker()
{
    _delayWorkerStopper->stop();
    if (!_workerThread)
        return;
    _workerThread->stop(WORKER_STOP_TIMEOUT);
    _workerThread.reset();
}

// Idle from the first look that finds the stack empty and unchanged; the worker stops once that
// has lasted the idle delay.
void JavaScriptEngineSupervisor::stopWorkerWhenIdle()
{
    const int delay = idleDelayMs();
    keepTimerPeriod(*_delayWorkerStopper, checkPeriodMs(delay));
    const auto top = _stack->top();
    const auto now = Timestamp::now();
    if (top.depth > 0 || top.change != _idleChange) {
        _idleChange = top.change;
        _idleSince = now;
        return;
    }
    if (now > _idleSince && now - _idleSince >= std::uint64_t(delay))
        stopWorker();
}

} // namespace tesmir
