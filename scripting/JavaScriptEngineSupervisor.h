#pragma once

#include "scripting/JavaScriptEngineSupervisedStack.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class QThread;
class QTimer;

namespace common::qt {
class WorkerThread;
}

namespace tesmir {

// The watchdog of one thread that runs scripts: keeps the stack of busy engines and runs the
// worker thread that interrupts an engine busy for too long. The worker thread starts with the
// first supervision and ends once no script has run for the idle delay. Supervising costs a push
// and a pop under the stack's mutex, no clock and no event: the worker and the idle check look
// on coarse timers of their own. Lives in the scripts' thread.
class JavaScriptEngineSupervisor : public QObject {
    Q_OBJECT

public:
    static constexpr int DEFAULT_BUSY_LIMIT_MS = 1000;
    static constexpr int DEFAULT_IDLE_DELAY_MS = 10000;
    static inline const QString WORKER_THREAD_NAME = QStringLiteral("JavaScript Engine Supervisor");

    // Shared by every supervisor, read at each look; settable for tests.
    static int busyLimitMs() { return _busyLimitMs; }
    static void setBusyLimitMs(int ms) { _busyLimitMs = ms; }
    static int idleDelayMs() { return _idleDelayMs; }
    static void setIdleDelayMs(int ms) { _idleDelayMs = ms; }
    // Both timers look a quarter of their delay apart.
    static int checkPeriodMs(int delayMs) { return delayMs / 4 > 0 ? delayMs / 4 : 1; }
    // (Re)starts a repeating timer only when it is stopped or its period changed: restarting
    // registers the timer anew.
    static void keepTimerPeriod(QTimer& timer, int ms);

    JavaScriptEngineSupervisor();
    ~JavaScriptEngineSupervisor() override;

    void startSupervise(JavaScriptEngine* engine);
    void stopSupervise(JavaScriptEngine* engine);
    void stopAnySupervision();

    // The running worker thread, null while none runs.
    QThread* workerThread() const;

private:
    void startWorker();
    void stopWorker();
    void stopWorkerWhenIdle();

    std::shared_ptr<JavaScriptEngineSupervisedStack> _stack;
    std::unique_ptr<common::qt::WorkerThread> _workerThread;
    QTimer* _delayWorkerStopper;
    std::uint64_t _idleChange = 0;
    std::uint64_t _idleSince = 0;

    static inline std::atomic<int> _busyLimitMs { DEFAULT_BUSY_LIMIT_MS };
    static inline std::atomic<int> _idleDelayMs { DEFAULT_IDLE_DELAY_MS };
};

} // namespace tesmir
