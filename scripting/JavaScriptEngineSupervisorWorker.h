#pragma once

#include "scripting/JavaScriptEngineSupervisedStack.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

class QTimer;

namespace tesmir {

// Lives in the watchdog thread: on its coarse timer, a quarter of the busy limit apart, it looks
// at the supervised stack and interrupts the innermost engine once the same top has held past
// the limit, once per busy spell. A busy top is caught one to one and a quarter limits after it
// began.
class JavaScriptEngineSupervisorWorker : public QObject {
    Q_OBJECT

public:
    // What the worker saw of the stack.
    struct Watch {
        std::uint64_t change = 0;
        // tesmir::Timestamp::now() when `change` was first seen.
        std::uint64_t since = 0;
        // The change count of the spell already interrupted.
        std::optional<std::uint64_t> interrupted;
    };

    explicit JavaScriptEngineSupervisorWorker(std::shared_ptr<JavaScriptEngineSupervisedStack> stack);

    // Updates `watch` with what the stack shows at `now`; true when its top must be interrupted.
    static bool judge(const JavaScriptEngineSupervisedStack::Top& top, std::uint64_t now, int busyLimitMs, Watch& watch);

public slots:
    // Starts the timer; called in the worker's thread once it runs.
    void begin();

private:
    void supervise();

    std::shared_ptr<JavaScriptEngineSupervisedStack> _stack;
    QTimer* _supervisionTimer = nullptr;
    Watch _watch;
};

} // namespace tesmir
