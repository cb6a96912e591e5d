#pragma once

#include "scripting/JavaScriptEngineSupervisedStack.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <memory>

class QTimer;

namespace tesmir {

// Lives in the watchdog thread and mirrors the supervised stack through the supervisor's queued
// requests: each push or pop restarts a single-shot timer of one busy limit, so the top is
// interrupted once it has held that long, unless the worker's copy still lags the stack.
class JavaScriptEngineSupervisorWorker : public QObject {
    Q_OBJECT

public:
    explicit JavaScriptEngineSupervisorWorker(std::shared_ptr<JavaScriptEngineSupervisedStack> stack);

public slots:
    void startSupervise(tesmir::JavaScriptEngine* engine);
    // Pops the innermost entry, whichever engine it is.
    void stopSupervise(tesmir::JavaScriptEngine* engine);
    // The timer's timeout.
    void supervise();

private:
    void startSupervisionTimer();

    std::shared_ptr<JavaScriptEngineSupervisedStack> _stack;
    QTimer* _supervisionTimer = nullptr;
    std::deque<JavaScriptEngine*> _supervisedEngines;
    std::uint64_t _supervisionStart = 0;
};

} // namespace tesmir
