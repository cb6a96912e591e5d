#pragma once

#include <QMutex>

#include <cstddef>
#include <deque>

namespace tesmir {

class JavaScriptEngine;

// The engines whose evaluation or call is in progress on one thread, innermost last, shared by
// that thread's supervisor (which alone pushes and pops) and the watchdog worker (which reads).
// Every access holds the one mutex.
class JavaScriptEngineSupervisedStack {
public:
    void push(JavaScriptEngine* engine);
    // Pops the innermost entry, whichever engine it is: scopes close in strict nesting.
    void pop();
    // Pops every entry, innermost first, calling `popped` with each under the mutex.
    template <class Popped>
    void clear(Popped&& popped);
    std::size_t depth() const;
    // Interrupts the innermost engine when the stack has `depth` entries and `engine` on top,
    // that is when the worker's copy has caught up with it; false otherwise.
    bool interruptTop(std::size_t depth, const JavaScriptEngine* engine);

private:
    mutable QMutex _mutex;
    std::deque<JavaScriptEngine*> _engines;
};

template <class Popped>
void JavaScriptEngineSupervisedStack::clear(Popped&& popped)
{
    const QMutexLocker lock(&_mutex);
    while (!_engines.empty()) {
        popped(_engines.back());
        _engines.pop_back();
    }
}

} // namespace tesmir
