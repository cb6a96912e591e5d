#pragma once

#include <QMutex>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tesmir {

class JavaScriptEngine;

// The engines whose evaluation or call is in progress on one thread, innermost last, shared by
// that thread's supervisor (which alone pushes and pops) and the watchdog worker (which reads).
// Every access holds the one mutex. Each push or pop counts as one change of the top: the
// worker times the top from the moment it sees a change, so a busy spell is one change count
// and pushing reads no clock.
class JavaScriptEngineSupervisedStack {
public:
    struct Top {
        std::size_t depth = 0;
        std::uint64_t change = 0;
    };

    JavaScriptEngineSupervisedStack();

    void push(JavaScriptEngine* engine);
    // Pops the innermost entry, whichever engine it is: scopes close in strict nesting.
    void pop();
    void clear();
    Top top() const;
    // Interrupts the innermost engine while it is still there and the top has not changed since
    // `change`; returns it (for its address in a log line only) or null.
    const JavaScriptEngine* interruptTop(std::uint64_t change);

private:
    mutable QMutex _mutex;
    std::vector<JavaScriptEngine*> _engines;
    std::uint64_t _change = 0;
};

} // namespace tesmir
