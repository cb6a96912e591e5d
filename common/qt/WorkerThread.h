#pragma once

#include <QPointer>
#include <QString>
#include <QThread>

#include <chrono>

namespace common::qt {

// The thread of a socket's worker: named, owned by the socket and started with its priority.
// The worker moves into it and is deleted there when the thread ends. Stopping waits a bounded
// time, so a worker stuck in a call cannot freeze the owner's (GUI) thread. Used from the
// owner's thread only.
class WorkerThread {
public:
    WorkerThread(QObject* worker, const QString& name, QObject* owner);
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void start(QThread::Priority priority = QThread::InheritPriority);
    // Waits until every call queued to the worker before this one has run, then ends the thread.
    // False when that takes longer than `timeout`: the thread is then left to end on its own,
    // and deletes the worker and itself once it has.
    bool stop(std::chrono::milliseconds timeout);

private:
    QPointer<QObject> _worker;
    QThread* _thread;
};

} // namespace common::qt
