#include "common/SignalStack.h"

#include <optional>

#include <sys/mman.h>
#include <unistd.h>

namespace common {

SignalStack::SignalStack()
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* mapped = mmap(nullptr, page + BYTES, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return;
    char* const stack = static_cast<char*>(mapped) + page;
    stack_t own = {};
    own.ss_sp = stack;
    own.ss_size = BYTES;
    if (mprotect(stack, BYTES, PROT_READ | PROT_WRITE) != 0 || sigaltstack(&own, &_previous) != 0) {
        munmap(mapped, page + BYTES);
        return;
    }
    _mapping = mapped;
    _mappingBytes = page + BYTES;
}

SignalStack::~SignalStack()
{
    if (!_mapping)
        return;
    sigaltstack(&_previous, nullptr);
    munmap(_mapping, _mappingBytes);
}

void SignalStack::forThisThread()
{
    // Made on the thread's first call, destroyed when the thread ends. A thread that has one large
    // enough keeps it: a task that a waiting thread runs itself must not take the stack its caller
    // gives back later.
    thread_local const std::optional<SignalStack> stack = hasOneLargeEnough()
        ? std::nullopt
        : std::optional<SignalStack>(std::in_place);
    static_cast<void>(stack);
}

bool SignalStack::hasOneLargeEnough()
{
    stack_t current = {};
    return sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) && current.ss_size >= BYTES;
}

} // namespace common
