/*
 * Feeds the watchdog from the scripts' thread: each start or stop changes the shared stack first
 * and then signals the worker, whose copy trails the stack until it has handled the request. The
 * worker is built on demand, and a single-shot idle timer, rearmed at each stop, takes it down
 * again.
 */
#include "scripting/JavaScriptEngineSupervisor.h"

#include "common/qt/WorkerThread.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JavaScriptEngineSupervisorWorker.h"

#include <QThread>
#include <QTimer>

#include <chrono>

Q_DECLARE_METATYPE(tesmir::JavaScriptEngine*)

namespace tesmir {

namespace {
// The worker only ever holds the stack's mutex for a moment.
constexpr std::chrono::seconds WORKER_STOP_TIMEOUT(10);
}

JavaScriptEngineSupervisor::JavaScriptEngineSupervisor()
    : _stack(std::make_shared<JavaScriptEngineSupervisedStack>())
    , _delayWorkerStopper(new QTimer(this))
{
    // The requests cross threads.
    qRegisterMetaType<JavaScriptEngine*>();
    _delayWorkerStopper->setSingleShot(true);
    _delayWorkerStopper->setTimerType(Qt::VeryCoarseTimer);
    connect(_delayWorkerStopper, &QTimer::timeout, this, &JavaScriptEngineSupervisor::stopWorker);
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
    // Comes before the signal: a request emitted while no worker is connected would reach nobody,
    // and this run would go untimed.
    startWorker();
    emit requestWorkerStartSupervision(engine);
}

void JavaScriptEngineSupervisor::stopSupervise(JavaScriptEngine* engine)
{
    _stack->pop();
    emit requestWorkerStopSupervision(engine);
    startDelayWorkerStopper();
}

void JavaScriptEngineSupervisor::stopAnySupervision()
{
    // One stop request for each entry, so that the worker's copy empties too and its timer stops.
    _stack->clear([this](JavaScriptEngine* engine) { emit requestWorkerStopSupervision(engine); });
    startDelayWorkerStopper();
}

QThread* JavaScriptEngineSupervisor::workerThread() const
{
    return _workerThread ? findChild<QThread*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void JavaScriptEngineSupervisor::startWorker()
{
    // A run that begins within the idle delay keeps the thread and only cancels the pending stop.
    if (_workerThread) {
        _delayWorkerStopper->stop();
        return;
    }
    auto* worker = new JavaScriptEngineSupervisorWorker(_stack);
    _workerThread = std::make_unique<common::qt::WorkerThread>(worker, WORKER_THREAD_NAME, this);
    connect(this, &JavaScriptEngineSupervisor::requestWorkerStartSupervision, worker,
        &JavaScriptEngineSupervisorWorker::startSupervise);
    connect(this, &JavaScriptEngineSupervisor::requestWorkerStopSupervision, worker,
        &JavaScriptEngineSupervisorWorker::stopSupervise);
    _workerThread->start(QThread::LowestPriority);
}

void JavaScriptEngineSupervisor::stopWorker()
{
    _delayWorkerStopper->stop();
    if (!_workerThread)
        return;
    _workerThread->stop(WORKER_STOP_TIMEOUT);
    // Without this reset the next startWorker would take the ended thread for a running one and
    // create no worker.
    _workerThread.reset();
}

void JavaScriptEngineSupervisor::startDelayWorkerStopper()
{
    _delayWorkerStopper->start(idleDelayMs());
}

} // namespace tesmir
