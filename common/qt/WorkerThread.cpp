#include "common/qt/WorkerThread.h"

#include "common/SignalStack.h"
#include "common/qt/HandOverMarks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace common::qt {

namespace {

// Posted behind the calls queued to a worker: it reaches no handler, and Qt deletes it in the
// worker's thread once the calls before it have run, or when the worker or its thread goes.
// Marked as handed over, for ThreadSanitizer.
class Marker : public QEvent {
public:
    explicit Marker(std::shared_ptr<QSemaphore> reached)
        : QEvent(type())
        , _reached(std::move(reached))
    {
        markHandedOver(this);
    }
    ~Marker() override
    {
        markTakenOver(this);
        _reached->release();
    }

private:
    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }

    std::shared_ptr<QSemaphore> _reached;
};

} // namespace

WorkerThread::WorkerThread(QObject* worker, const QString& name, QObject* owner)
    : _worker(worker)
    , _thread(new QThread(owner))
{
    _thread->setObjectName(name);
    worker->moveToThread(_thread);
    QObject::connect(_thread, &QThread::finished, worker, &QObject::deleteLater);
    // Its own signal stack, taken as it starts: a fault that leaves it no stack is still reported.
    QObject::connect(_thread, &QThread::started, &common::SignalStack::forThisThread);
}

void WorkerThread::start(QThread::Priority priority)
{
    _thread->start(priority);
}

bool WorkerThread::stop(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout.count());
    // Events posted to one thread are delivered in order: once the marker is, the calls before it
    // have run.
    auto reached = std::make_shared<QSemaphore>();
    if (_worker)
        QCoreApplication::postEvent(_worker, new Marker(reached));
    const bool answered = _worker && reached->tryAcquire(1, int(deadline.remainingTime()));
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
