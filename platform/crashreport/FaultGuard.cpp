/*
 * Turns a fault inside a guarded body into a false return, by jumping out of the signal handler to
 * the point saved before the body ran.
 */
#include "platform/crashreport/FaultGuard.h"

#include "platform/crashreport/SignalSafe.h"

#include <atomic>
#include <csetjmp>

namespace crashreport {
namespace {

sigjmp_buf resumePoint;
// The thread inside run(), 0 for none.
std::atomic<pid_t> guardedThread{0};

} // namespace

void FaultGuard::resumeIfGuarded()
{
    if (guardedThread.load() == signalsafe::threadId())
        siglongjmp(resumePoint, 1);
}

bool FaultGuard::runGuarded(void (*body)(void*), void* data)
{
    // Saving the signal mask (the 1) lets the jump out of the handler restore it.
    if (sigsetjmp(resumePoint, 1) != 0) {
        guardedThread.store(0);
        return false;
    }
    guardedThread.store(signalsafe::threadId());
    body(data);
    guardedThread.store(0);
    return true;
}

} // namespace crashreport
