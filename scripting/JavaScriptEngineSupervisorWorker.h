#pragma once

#include "scripting/JavaScriptEngineSupervisedStack.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

class QTimer;

namespace tesmir {

// Lives in the watchdog thread: on its coarse timer it looks at the supervised stack and
// interrupts the innermost engine once the same top has held past the busy limit, once per
// busy spell.
class JavaScriptEngineSupervisorWorker : public QObject {
    Q_OBJECT

public:
    struct Verdict {
        bool interrupt = false;
        // When to look again.
        int nextCheckMs = 0;
    };

    explicit JavaScriptEngineSupervisorWorker(std::shared_ptr<JavaScriptEngineSupervisedStack> stack);

    // `interrupted` is the change count of the spell already interrupted, if any.
    static Verdict judge(const JavaScriptEngineSupervisedStack::Top& top, std::uint64_t now, int busyLimitMs,
        std::optional<std::uint64_t> interrupted);

public slots:
    // Starts the timer; called in the worker's thread once it runs.
    void begin();

private:
    void supervise();
    void schedule(int ms);

    std::shared_ptr<JavaScriptEngineSupervisedStack> _stack;
    QTimer* _supervisionTimer = nullptr;
    std::optional<std::uint64_t> _interrupted;
};

} // namespace tesmir
