#pragma once

#include <type_traits>

namespace crashreport {

// Memory read inside a fatal-signal handler that may not be there (a stack gone wild): a fault
// while `run` runs comes back to it as a false return, in place of a second report. For the one
// thread that writes the report; async-signal-safe.
class FaultGuard {
public:
    // The handler's first call: when the fault came from inside `run` on this thread, resumes
    // there and does not return.
    static void resumeIfGuarded();

    // Runs `body`; false when it faulted, with what it did until then kept.
    template <typename Body>
    static bool run(Body&& body)
    {
        using Type = std::remove_reference_t<Body>;
        return runGuarded([](void* data) { (*static_cast<Type*>(data))(); }, &body);
    }

private:
    static bool runGuarded(void (*body)(void*), void* data);
};

} // namespace crashreport
