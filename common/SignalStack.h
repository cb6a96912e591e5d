#pragma once

#include <csignal>
#include <cstddef>
#include <utility>

namespace common {

// A stack for the signal handlers of the thread that makes it (sigaltstack), with a page without
// access below it: a fatal-signal handler still runs on a thread that has used up its own stack or
// whose stack pointer went wild. Each thread has its own; glibc calls nothing when a thread
// starts, so every thread the program starts takes one itself (forThisThread), and so does each
// task it hands to a thread pool, whose threads it does not start (withSignalStack).
class SignalStack {
public:
    // Room for a crash report's unwinder, and for a sanitizer's handler after it.
    static constexpr std::size_t BYTES = 64 * 1024;

    // Becomes the calling thread's signal stack; none when the memory cannot be had.
    SignalStack();
    // On the thread that made it: the thread's previous signal stack comes back.
    ~SignalStack();
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;

    // The calling thread gets one that lasts until the thread ends, unless it has one of at least
    // BYTES already; later calls there do nothing.
    static void forThisThread();

private:
    static bool hasOneLargeEnough();

    void* _mapping = nullptr;
    std::size_t _mappingBytes = 0;
    stack_t _previous = {};
};

// `task`, whose thread takes its signal stack before the task runs.
template <typename Task>
auto withSignalStack(Task task)
{
    return [task = std::move(task)](auto&&... arguments) mutable {
        SignalStack::forThisThread();
        return task(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace common
