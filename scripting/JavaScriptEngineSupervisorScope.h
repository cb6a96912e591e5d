#pragma once

#include <QHash>
#include <QMutex>

class QThread;

namespace tesmir {

class JavaScriptEngine;
class JavaScriptEngineSupervisor;

// Puts an engine on its thread's supervision stack for the lifetime of one evaluation or call.
// The first scope on a thread creates the thread's supervisor; the thread's end deletes it.
class JavaScriptEngineSupervisorScope {
public:
    explicit JavaScriptEngineSupervisorScope(JavaScriptEngine* engine);
    ~JavaScriptEngineSupervisorScope();
    JavaScriptEngineSupervisorScope(const JavaScriptEngineSupervisorScope&) = delete;
    JavaScriptEngineSupervisorScope& operator=(const JavaScriptEngineSupervisorScope&) = delete;

    // Called on `thread` itself, as it ends.
    static void deleteSupervisor(QThread* thread);
    // The supervisor of `thread`, null when none exists.
    static JavaScriptEngineSupervisor* supervisorOf(QThread* thread);

private:
    static JavaScriptEngineSupervisor* findOrCreateSupervisor();
    static JavaScriptEngineSupervisor* takeSupervisor(QThread* thread);
    static void deleteApplicationThreadSupervisor();

    JavaScriptEngine* _engine;
    JavaScriptEngineSupervisor* _supervisor;

    static QHash<QThread*, JavaScriptEngineSupervisor*> _supervisors;
    static QMutex _supervisorMutex;
};

} // namespace tesmir
