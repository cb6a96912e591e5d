#include "common/qt/WorkerThread.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace common::qt {

WorkerThread::WorkerThread(QObject* worker, const QString& name, QObject* owner)
    : _worker(worker)
    , _thread(new QThread(owner))
{
    _thread->setObjectName(name);
    worker->moveToThread(_thread);
    QObject::connect(_thread, &QThread::finished, worker, &QObject::deleteLater);
}

void WorkerThread::start()
{
    _thread->start();
}

bool WorkerThread::stop(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout.count());
    // Queued calls to one thread run in order: once this one runs, the earlier ones have.
    auto reached = std::make_shared<QSemaphore>();
    const bool queued = _worker && QMetaObject::invokeMethod(
        _worker, [reached] { reached->release(); }, Qt::QueuedConnection);
    const bool answered = queued && reached->tryAcquire(1, int(deadline.remainingTime()));
    _thread->quit();
    if (answered && _thread->wait(deadline)) {
        delete _thread;
        _thread = nullptr;
        return true;
    }
    _thread->setParent(nullptr);
    QObject::connect(_thread, &QThread::finished, _thread, &QObject::deleteLater);
    if (_thread->isFinished())
        _thread->deleteLater();
    _thread = nullptr;
    return false;
}

} // namespace common::qt
