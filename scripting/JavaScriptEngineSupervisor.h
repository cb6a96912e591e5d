#pragma once

#include "scripting/JavaScriptEngineSupervisedStack.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;
class QTimer;

namespace common::qt {
class WorkerThread;
}

namespace tesmir {

// The watchdog of one thread that runs scripts: keeps the stack of busy engines and runs the
// worker thread that interrupts an engine busy for too long. Each supervision start and stop is
// pushed onto the stack and sent to the worker as a queued request. The worker thread starts
// with the first supervision and ends once no script has run for the idle delay. Lives in the
// scripts' thread.
class JavaScriptEngineSupervisor : public QObject {
    Q_OBJECT

public:
    static constexpr int DEFAULT_BUSY_LIMIT_MS = 1000;
    static constexpr int DEFAULT_IDLE_DELAY_MS = 10000;
    static inline const QString WORKER_THREAD_NAME = QStringLiteral("JavaScript Engine Supervisor");

    // Shared by every supervisor, read at each timer start; settable for tests.
    static int busyLimitMs() { return _busyLimitMs; }
    static void setBusyLimitMs(int ms) { _busyLimitMs = ms; }
    static int idleDelayMs() { return _idleDelayMs; }
    static void setIdleDelayMs(int ms) { _idleDelayMs = ms; }

    JavaScriptEngineSupervisor();
    ~JavaScriptEngineSupervisor() override;

    void startSupervise(JavaScriptEngine* engine);
    void stopSupervise(JavaScriptEngine* engine);
    void stopAnySupervision();

    // The running worker thread, null while none runs.
    QThread* workerThread() const;

signals:
    void requestWorkerStartSupervision(tesmir::JavaScriptEngine* engine);
    void requestWorkerStopSupervision(tesmir::JavaScriptEngine* engine);

private:
    void startWorker();
    void stopWorker();
    void startDelayWorkerStopper();

    std::shared_ptr<JavaScriptEngineSupervisedStack> _stack;
    std::unique_ptr<common::qt::WorkerThread> _workerThread;
    QTimer* _delayWorkerStopper;

    static inline std::atomic<int> _busyLimitMs { DEFAULT_BUSY_LIMIT_MS };
    static inline std::atomic<int> _idleDelayMs { DEFAULT_IDLE_DELAY_MS };
};

} // namespace tesmir
