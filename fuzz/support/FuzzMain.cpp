// libFuzzer's start-up hook shared by every target: the application object Qt code expects,
// quiet Qt messages, the libraries' clocks held, and the seeds written on request; and, before
// the first input, libFuzzer's own thread started and its alarm moved off the inputs' stack.
#include "fuzz/support/Fuzz.h"

#include "common/SignalStack.h"
#include "lumivex/Timestamp.h"
#include "lumivexio/MonotonicTimestamp.h"
#include "lumivexio/Timestamp.h"
#include "model/Timestamp.h"
#include "net/iface/Timestamp.h"
#include "net/session/MonotonicTimestamp.h"
#include "net/session/Timestamp.h"
#include "net/tcp/Timestamp.h"
#include "net/udp/Timestamp.h"
#include "psn/Timestamp.h"
#include "replication/Timestamp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// What an input does must not depend on when it runs (a rate limit's interval, a time-out), or
// two runs of one commit would reach other code: every library's clock stands still.
template <class Timestamp>
void holdClock()
{
    using Rep = decltype(Timestamp::now());
    struct Held : Timestamp::IProvider {
        Rep now() const override { return Rep{1'000'000}; }
    };
    Timestamp::setProvider(std::make_shared<Held>());
}

// The application's clock also gives the dates it stamps (a phone's last message).
void holdApplicationClock()
{
    struct Held : tesmir::Timestamp::IProvider {
        std::uint64_t now() const override { return 1'000'000; }
        std::uint64_t nowSystem() const override { return 1'700'000'000'000; }
    };
    tesmir::Timestamp::setProvider(std::make_shared<Held>());
}

void holdClocks()
{
    holdClock<lumivex::Timestamp>();
    holdClock<lumivexio::MonotonicTimestamp>();
    holdClock<lumivexio::Timestamp>();
    holdApplicationClock();
    holdClock<netiface::Timestamp>();
    holdClock<netsession::MonotonicTimestamp>();
    holdClock<netsession::Timestamp>();
    holdClock<net::tcp::Timestamp>();
    holdClock<netudp::Timestamp>();
    holdClock<psn::Timestamp>();
    holdClock<netrep::Timestamp>();
}

void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

// With TESMIR_FUZZ_SEEDS=<folder> the program writes its seeds there and exits.
void writeSeeds(const char* folder)
{
    QDir().mkpath(QString::fromLocal8Bit(folder));
    int index = 0;
    for (const auto& seed : tesmir::fuzz::seeds()) {
        QFile file(QStringLiteral("%1/seed-%2").arg(QString::fromLocal8Bit(folder)).arg(index++, 3, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(seed.data()), qint64(seed.size())) != qint64(seed.size())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
    std::exit(0);
}

QStringList threads()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// The threads of the targets' own set-up.
QStringList& initialThreads()
{
    static QStringList names;
    return names;
}

// Whether the thread is in sleep(3), or gone. Asked many times while the first input waits, it
// allocates nothing: each allocation takes fresh memory, and the addresses an input is given
// (which the comparisons libFuzzer watches may hold) would depend on how long it waited.
bool asleep(const QString& thread)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/syscall", thread.toInt());
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return true;
    char call[32] = {};
    const auto read = ::read(file, call, sizeof call - 1);
    ::close(file);
    const long number = read > 0 ? std::strtol(call, nullptr, 10) : -1;
    return number == SYS_clock_nanosleep || number == SYS_nanosleep;
}

// libFuzzer starts the thread that watches its memory limit after the initialisation, and
// AddressSanitizer's set-up of that thread allocates when the scheduler first runs it: within
// the first inputs, or dozens later on a busy core. libFuzzer counts every thread's
// allocations while an input runs and runs the input once more, to look for a leak, when they
// outnumber the frees: that run took one input's place and all the inputs after it differed.
// The first input waits until every thread started since sleeps, its set-up done.
void awaitLibFuzzerThreads()
{
    const QDeadlineTimer deadline(60'000);
    for (const QString& thread : threads()) {
        while (!initialThreads().contains(thread) && !asleep(thread) && !deadline.hasExpired())
            QThread::msleep(1);
    }
    if (deadline.hasExpired())
        std::fprintf(stderr, "fuzz: libFuzzer's threads still not asleep after 60 s: the run may differ\n");
}

// libFuzzer's alarm, which looks every few seconds for an input that hangs, runs on the stack of
// the input it interrupts: its frame, some kilobytes below the stack pointer, overwrote at a
// moment the clock chose what the input's calls had left there, and what a later call read of
// it uninitialised (two checks of one commit whose stacks differed only there reached other
// coverage) depended on the machine's load. It runs on the thread's signal stack instead, and
// restarts the calls it interrupts.
void moveAlarmOffTheStack()
{
    common::SignalStack::forThisThread();
    struct sigaction alarm = {};
    if (sigaction(SIGALRM, nullptr, &alarm) != 0 || !(alarm.sa_flags & SA_SIGINFO))
        return;
    alarm.sa_flags |= SA_ONSTACK | SA_RESTART;
    sigaction(SIGALRM, &alarm, nullptr);
}

} // namespace

extern "C" {

// Every target is linked with --wrap=LLVMFuzzerTestOneInput: libFuzzer calls this instead.
int __real_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
int __wrap_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] static const bool settled = (awaitLibFuzzerThreads(), moveAlarmOffTheStack(), true);
    return __real_LLVMFuzzerTestOneInput(data, size);
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    if (!std::getenv("TESMIR_FUZZ_LOG"))
        qInstallMessageHandler(dropMessage);
    holdClocks();
    tesmir::fuzz::setUp();
    initialThreads() = threads();
    if (const char* folder = std::getenv("TESMIR_FUZZ_SEEDS"))
        writeSeeds(folder);
    return 0;
}
}
