#pragma once

#include <QMutex>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tesmir {

class JavaScriptEngine;

// The engines whose evaluation or call is in progress on one thread, innermost last, shared by
// that thread's supervisor (which alone pushes and pops) and the watchdog worker (which reads).
// Every access holds the one mutex. Each push or pop counts as one change of the top and
// restarts the top's clock, so a busy spell is one change count.
class JavaScriptEngineSupervisedStack {
public:
    struct Top {
        std::size_t depth = 0;
        std::uint64_t change = 0;
        // tesmir::Timestamp::now() of the last change.
        std::uint64_t since = 0;
    };

    JavaScriptEngineSupervisedStack();

    void push(JavaScriptEngine* engine);
    // Pops the innermost entry, whichever engine it is: scopes close in strict nesting.
    void pop();
    void clear();
    Top top() const;
    // tesmir::Timestamp::now() when the stack last became empty.
    std::uint64_t lastEnd() const;
    // Interrupts the innermost engine while it is still there and the top has not changed since
    // `change`; returns it (for its address in a log line only) or null.
    const JavaScriptEngine* interruptTop(std::uint64_t change);

private:
    void changed();

    mutable QMutex _mutex;
    std::vector<JavaScriptEngine*> _engines;
    std::uint64_t _change = 0;
    std::uint64_t _since = 0;
    std::uint64_t _lastEnd = 0;
};

} // namespace tesmir
