// Starts the reporter, then dies of one fault: "null" reads through a null pointer, "overflow"
// uses up its stack, "jump" calls through the unmapped address 0x41414141, "call-null" through a
// null function pointer, "two-threads" and "four-threads" read through a null pointer in that many
// threads at once, "wild" jumps to 0x41414141 with its stack and frame pointers there too.
// Arguments: the database folder, the service address (empty for none), the fault. The tests read
// the report it leaves.
#include "platform/crashreport/Reporter.h"

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

// Our handler alone, as in a build without AddressSanitizer: its own would take the fault first,
// and give the thread a signal stack that the program would otherwise lack.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:use_sigaltstack=0";
}

namespace crashreport::testing {

constexpr std::uintptr_t UNMAPPED = 0x41414141;

// UBSan would stop at the null load itself, before the fault this program is for.
__attribute__((noinline, no_sanitize("null"))) int readThroughNull(volatile int* pointer)
{
    return *pointer;
}

// Each call keeps a page of the stack until there is none left.
__attribute__((noinline)) std::size_t descend(std::size_t depth)
{
    volatile char page[4096];
    page[0] = static_cast<char>(depth);
    if (depth == 0)
        return 0;
    return descend(depth + 1) + static_cast<std::size_t>(page[0]);
}

// UBSan's function check would read the code before the target, faulting before the call does.
__attribute__((noinline, no_sanitize("undefined"))) int callThrough(int (*function)())
{
    return function() + 1;
}

__attribute__((noinline)) int callThroughUnmapped()
{
    return callThrough(reinterpret_cast<int (*)()>(UNMAPPED));
}

// Held at the barrier until every thread is there, so that their faults come together.
__attribute__((noinline)) void faultTogether(pthread_barrier_t* barrier)
{
    pthread_barrier_wait(barrier);
    readThroughNull(nullptr);
}

int faultInThreads(unsigned count)
{
    pthread_barrier_t barrier;
    pthread_barrier_init(&barrier, nullptr, count);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back(faultTogether, &barrier);
    for (auto& thread : threads)
        thread.join();
    return 5;
}

// Nothing left to unwind from: every register the unwinder starts with points nowhere.
[[noreturn]] void jumpWild()
{
#if defined(__x86_64__)
    asm volatile("mov %0, %%rsp\n\tmov %0, %%rbp\n\tjmp *%0" : : "r"(UNMAPPED));
#endif
    __builtin_trap();
}

} // namespace crashreport::testing

int main(int argc, char** argv)
{
    using namespace crashreport::testing;
    if (argc != 4)
        return 2;
    crashreport::Options options;
    options.databasePath = argv[1];
    options.dsn = argv[2];
    options.release = "tesmir@1.5.6";
    options.environment = "production";
    if (crashreport::Reporter::init(options) != 0)
        return 3;
    crashreport::Reporter::addBreadcrumb("default", "tesmir", "critical", std::string("about to fail: ") + argv[3]);
    const std::string fault = argv[3];
    if (fault == "null")
        return readThroughNull(nullptr);
    if (fault == "overflow")
        return static_cast<int>(descend(1));
    if (fault == "jump")
        return callThroughUnmapped();
    if (fault == "call-null")
        return callThrough(nullptr);
    if (fault == "two-threads")
        return faultInThreads(2);
    if (fault == "four-threads")
        return faultInThreads(4);
    if (fault == "wild")
        jumpWild();
    return 4;
}
