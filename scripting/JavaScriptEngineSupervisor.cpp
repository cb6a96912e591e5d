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

JavaScriptEngineSupervisor::JavaScriptEngineSupervisor()
    : _stack(std::make_shared<JavaScriptEngineSupervisedStack>())
    , _delayWorkerStopper(new QTimer(this))
{
    _delayWorkerStopper->setSingleShot(true);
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
    startWorker();
}

void JavaScriptEngineSupervisor::stopSupervise(JavaScriptEngine* engine)
{
    if (!engine)
        return;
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
    if (_workerThread)
        return;
    auto* worker = new JavaScriptEngineSupervisorWorker(_stack);
    _workerThread = std::make_unique<common::qt::WorkerThread>(worker, WORKER_THREAD_NAME, this);
    _workerThread->start(QThread::LowestPriority);
    QMetaObject::invokeMethod(worker, &JavaScriptEngineSupervisorWorker::begin, Qt::QueuedConnection);
    startDelayWorkerStopper(idleDelayMs());
}

void JavaScriptEngineSupervisor::stopWorker()
{
    _delayWorkerStopper->stop();
    if (!_workerThread)
        return;
    _workerThread->stop(WORKER_STOP_TIMEOUT);
    _workerThread.reset();
}

// The idle delay counts from the last end of a supervision, read on this timer rather than
// restarted at every end.
void JavaScriptEngineSupervisor::stopWorkerWhenIdle()
{
    const int delay = idleDelayMs();
    if (_stack->top().depth > 0) {
        startDelayWorkerStopper(delay);
        return;
    }
    const auto now = Timestamp::now();
    const auto lastEnd = _stack->lastEnd();
    const std::uint64_t idle = now > lastEnd ? now - lastEnd : 0;
    if (idle >= std::uint64_t(delay))
        stopWorker();
    else
        startDelayWorkerStopper(delay - int(idle));
}

void JavaScriptEngineSupervisor::startDelayWorkerStopper(int ms)
{
    _delayWorkerStopper->setTimerType(timerTypeFor(ms));
    _delayWorkerStopper->start(ms);
}

} // namespace tesmir
