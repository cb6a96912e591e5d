// Starts the reporter, then dies of one fault: "null" reads through a null pointer, "overflow"
// uses up its stack, "jump" calls through the unmapped address 0x41414141, "call-null" through a
// null function pointer, "two-threads" and "four-threads" read through a null pointer in that many
// threads at once, "wild" jumps to 0x41414141 with its stack and frame pointers there too, "vdso"
// has the kernel's clock_gettime write through 0x41414141; code written into an anonymous page,
// called from native code, pushes the address of decoy() and reads through a null pointer in
// "jit", only reads through it in "jit-leaf", and pushes decoy() then calls readThroughNull() in
// "jit-calls-native"; in "script", a script function compiled by Qt's JIT calls a method that
// reads through a null pointer; "worker-overflow" and "worker-wild" are "overflow" and "wild" on
// a worker thread of the kind the program's sockets start.
// Arguments: the database folder, the service address (empty for none), the fault. The tests read
// the report it leaves, and for code of no file the memory map ("maps" in the folder) as it was
// just before the fault.
#include "platform/crashreport/Reporter.h"

#include "common/qt/WorkerThread.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QSemaphore>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/mman.h>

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

__attribute__((noinline)) int readClockThroughUnmapped()
{
    return clock_gettime(CLOCK_MONOTONIC, reinterpret_cast<timespec*>(UNMAPPED));
}

// Its address is what the written code pushes: a value on the stack that is no return address.
__attribute__((noinline)) int decoy()
{
    return 7;
}

std::string mapsPath;

void keepMaps()
{
    std::ofstream(mapsPath) << std::ifstream("/proc/self/maps").rdbuf();
}

// `code` in a page of its own that may run and not be written, as a JIT leaves it.
int (*writtenCode(const std::vector<unsigned char>& code))()
{
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return nullptr;
    std::memcpy(page, code.data(), code.size());
    if (mprotect(page, 4096, PROT_READ | PROT_EXEC) != 0)
        return nullptr;
    return reinterpret_cast<int (*)()>(page);
}

// A movabs of `address` into %rax.
void appendLoad(std::vector<unsigned char>& code, std::uintptr_t address)
{
    code.insert(code.end(), {0x48, 0xb8});
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address);
    code.insert(code.end(), bytes, bytes + sizeof(address));
}

// Code without unwind tables: the page of "jit" makes a frame as compiled code does (push %rbp;
// mov %rsp,%rbp; movabs $decoy,%rax; push %rax; mov 0x0,%rax), the leaf's makes none.
int (*codeFor(const std::string& fault))()
{
#if defined(__x86_64__)
    const std::vector<unsigned char> frame = {0x55, 0x48, 0x89, 0xe5};
    const std::vector<unsigned char> readNull = {0x48, 0x8b, 0x04, 0x25, 0, 0, 0, 0};
    const auto pushed = reinterpret_cast<std::uintptr_t>(&decoy) + 4;
    std::vector<unsigned char> code;
    if (fault == "jit") {
        code = frame;
        appendLoad(code, pushed);
        code.push_back(0x50);
        code.insert(code.end(), readNull.begin(), readNull.end());
    } else if (fault == "jit-leaf") {
        code = readNull;
        code.push_back(0xc3);
    } else {
        // Two pushes keep the stack aligned for the call: xor %edi,%edi; call *%rax; leave; ret.
        code = frame;
        appendLoad(code, pushed);
        code.insert(code.end(), {0x50, 0x50, 0x31, 0xff});
        appendLoad(code, reinterpret_cast<std::uintptr_t>(&readThroughNull));
        code.insert(code.end(), {0xff, 0xd0, 0xc9, 0xc3});
    }
    return writtenCode(code);
#else
    (void)fault;
    return nullptr;
#endif
}

// What a script calls; Qt's JIT has compiled the script by then, so the map holds its code.
class Faulting : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE int read() const
    {
        keepMaps();
        return readThroughNull(nullptr);
    }
};

__attribute__((noinline)) int runScript(QJSValue function)
{
    return function.call().toInt() + 1;
}

int faultInScript(int argc, char** argv)
{
    // Compiled at the first call rather than interpreted.
    qputenv("QV4_JIT_CALL_THRESHOLD", "0");
    QCoreApplication application(argc, argv);
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("faulting"), engine.newQObject(new Faulting));
    return runScript(engine.evaluate(QStringLiteral("(function () { return faulting.read() + 1; })")));
}

void overflow()
{
    descend(1);
}

// The worker is handed the fault as a queued call; the process ends with it.
int faultInWorker(int argc, char** argv, void (*fault)())
{
    QCoreApplication application(argc, argv);
    auto* worker = new QObject;
    common::qt::WorkerThread thread(worker, QStringLiteral("worker"), &application);
    thread.start();
    QMetaObject::invokeMethod(worker, fault, Qt::QueuedConnection);
    // Only when the fault did not end it.
    QSemaphore().tryAcquire(1, 60000);
    return 6;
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
    mapsPath = std::string(argv[1]) + "/maps";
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
    if (fault == "vdso")
        return readClockThroughUnmapped();
    if (fault == "jit" || fault == "jit-leaf" || fault == "jit-calls-native") {
        int (*const code)() = codeFor(fault);
        keepMaps();
        return code ? callThrough(code) : 4;
    }
    if (fault == "script")
        return faultInScript(argc, argv);
    if (fault == "worker-overflow")
        return faultInWorker(argc, argv, &overflow);
    if (fault == "worker-wild")
        return faultInWorker(argc, argv, &jumpWild);
    return 4;
}

#include "CrashChild.moc"
