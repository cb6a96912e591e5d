/*
 * Brackets one run on an engine with a start and a stop at the current thread's supervisor. A
 * scope reaches that supervisor through a thread-local pointer, while the map under the mutex
 * serves lookups by thread. The supervisor goes when its thread finishes or, for the application's
 * thread, in a post routine.
 */
#include "scripting/JavaScriptEngineSupervisorScope.h"

#include "scripting/JavaScriptEngineSupervisor.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace tesmir {

QHash<QThread*, JavaScriptEngineSupervisor*> JavaScriptEngineSupervisorScope::_supervisors;
QMutex JavaScriptEngineSupervisorScope::_supervisorMutex;

namespace {
// This thread's entry of the map, so that a scope neither locks nor looks up once it exists.
thread_local JavaScriptEngineSupervisor* threadSupervisor = nullptr;
}

JavaScriptEngineSupervisorScope::JavaScriptEngineSupervisorScope(JavaScriptEngine* engine)
    : _engine(engine)
    , _supervisor(findOrCreateSupervisor())
{
    _supervisor->startSupervise(_engine);
}

JavaScriptEngineSupervisorScope::~JavaScriptEngineSupervisorScope()
{
    _supervisor->stopSupervise(_engine);
}

JavaScriptEngineSupervisor* JavaScriptEngineSupervisorScope::findOrCreateSupervisor()
{
    if (threadSupervisor)
        return threadSupervisor;
    QThread* thread = QThread::currentThread();
    const QMutexLocker lock(&_supervisorMutex);
    auto* supervisor = new JavaScriptEngineSupervisor();
    _supervisors.insert(thread, supervisor);
    threadSupervisor = supervisor;
    // The signal comes from the ending thread, where the supervisor lives too, so the lambda runs
    // there directly and takeSupervisor sees that thread's own pointer.
    QObject::connect(thread, &QThread::finished, supervisor, [thread] { deleteSupervisor(thread); });
    // The application's thread never reports its end: its supervisor and worker thread go
    // with the application object.
    if (QCoreApplication::instance() && thread == QCoreApplication::instance()->thread())
        qAddPostRoutine(&deleteApplicationThreadSupervisor);
    return supervisor;
}

JavaScriptEngineSupervisor* JavaScriptEngineSupervisorScope::takeSupervisor(QThread* thread)
{
    const QMutexLocker lock(&_supervisorMutex);
    auto* supervisor = _supervisors.take(thread);
    // Cleared so that a later scope on this thread makes a new supervisor instead of using the
    // deleted one.
    if (supervisor == threadSupervisor)
        threadSupervisor = nullptr;
    return supervisor;
}

void JavaScriptEngineSupervisorScope::deleteSupervisor(QThread* thread)
{
    if (auto* supervisor = takeSupervisor(thread)) {
        supervisor->stopAnySupervision();
        // Deferred because the call comes from a connection whose context is this supervisor; a
        // finishing QThread still handles deferred deletions.
        supervisor->deleteLater();
    }
}

void JavaScriptEngineSupervisorScope::deleteApplicationThreadSupervisor()
{
    // Deleted at once, as the application's event loop no longer runs to handle a deferred
    // deletion.
    delete takeSupervisor(QThread::currentThread());
}

JavaScriptEngineSupervisor* JavaScriptEngineSupervisorScope::supervisorOf(QThread* thread)
{
    const QMutexLocker lock(&_supervisorMutex);
    return _supervisors.value(thread);
}

} // namespace tesmir
