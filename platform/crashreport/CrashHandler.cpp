#include "platform/crashreport/CrashHandler.h"

#include "platform/crashreport/BreadcrumbRing.h"
#include "platform/crashreport/CrashStack.h"
#include "platform/crashreport/EventJson.h"
#include "platform/crashreport/FaultGuard.h"
#include "platform/crashreport/SignalSafe.h"

#include "common/SignalStack.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace crashreport {
namespace {

struct FatalSignal {
    int number;
    const char* name;
};
constexpr FatalSignal FATAL_SIGNALS[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}};
constexpr std::size_t SIGNAL_COUNT = sizeof(FATAL_SIGNALS) / sizeof(FATAL_SIGNALS[0]);
// How long a fatal signal in another thread waits for the report, at the most.
constexpr int REPORT_WAIT_MS = 10000;

// What the handler reads; written only while it is not installed.
char head[CrashHandler::MAX_HEAD_BYTES];
std::size_t headSize = 0;
char createPath[PATH_MAX];
// The report is written here, then takes its name once whole.
char writingPath[PATH_MAX];
int appendFd = -1;
const BreadcrumbRing* breadcrumbs = nullptr;
struct sigaction previous[SIGNAL_COUNT] = {};
bool armed = false;
CrashStack stack;
// The signal stack of the thread that armed the handler, until it disarms it.
std::optional<common::SignalStack> armingThreadStack;
// The thread writing the report (0 before the first fatal signal), and whether it is done.
std::atomic<pid_t> reportingThread{0};
std::atomic<bool> reportWritten{false};

// Everything up to the stack, so that a report whose stack cannot be taken still says what happened.
void writeHead(int fd, const FatalSignal& signal, pid_t thread)
{
    using namespace signalsafe;
    writeAll(fd, head, headSize);
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    writeText(fd, ",\"timestamp\":");
    writeNumber(fd, static_cast<std::uint64_t>(now.tv_sec));
    writeText(fd, ",\"exception\":{\"values\":[{\"type\":\"");
    writeText(fd, signal.name);
    writeText(fd, "\",\"value\":\"Fatal signal\",\"thread_id\":");
    writeNumber(fd, static_cast<std::uint64_t>(thread));
    writeText(fd, ",\"mechanism\":{\"type\":\"signalhandler\",\"handled\":false,"
                  "\"meta\":{\"signal\":{\"number\":");
    writeNumber(fd, static_cast<std::uint64_t>(signal.number));
    writeText(fd, ",\"name\":\"");
    writeText(fd, signal.name);
    writeText(fd, "\"}}}");
}

void writeStackAndRest(int fd)
{
    using namespace signalsafe;
    stack.writeStacktrace(fd);
    writeText(fd, "}]}");
    stack.writeDebugMeta(fd);
    writeText(fd, EventJson::BREADCRUMBS_OPEN);
    breadcrumbs->writeTo(fd);
    writeText(fd, EventJson::EVENT_CLOSE);
}

void writeReport(const FatalSignal& signal, void* context, pid_t thread)
{
    const bool ownFile = appendFd < 0;
    const int fd = ownFile ? ::open(writingPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600) : appendFd;
    if (fd < 0)
        return;
    writeHead(fd, signal, thread);
    stack.capture(context);
    writeStackAndRest(fd);
    if (ownFile) {
        ::close(fd);
        ::rename(writingPath, createPath);
    }
}

void onFatalSignal(int number, siginfo_t*, void* context)
{
    const int interruptedErrno = errno;
    FaultGuard::resumeIfGuarded();
    std::size_t index = 0;
    while (index + 1 < SIGNAL_COUNT && FATAL_SIGNALS[index].number != number)
        ++index;
    const pid_t self = signalsafe::threadId();
    pid_t none = 0;
    if (reportingThread.compare_exchange_strong(none, self)) {
        writeReport(FATAL_SIGNALS[index], context, self);
        reportWritten.store(true);
    } else if (none != self) {
        // Another thread writes the report: ending the process now would cut it short. A writer
        // that never gets done (held by a lock a faulting thread holds) ends it after a while.
        for (int waited = 0; !reportWritten.load() && waited < REPORT_WAIT_MS; ++waited)
            poll(nullptr, 0, 1);
    }
    // The writing thread faulting again, outside the guarded reads, goes no further: the report
    // stays as far as it got, under its temporary name when it has one.
    sigaction(number, &previous[index], nullptr);
    raise(number);
    errno = interruptedErrno;
}

} // namespace

std::string CrashHandler::partialPath(const std::string& path, pid_t writer)
{
    return path + "." + std::to_string(writer) + PARTIAL_SUFFIX;
}

std::optional<CrashHandler::Partial> CrashHandler::partialOf(const std::string& path)
{
    const std::string_view suffix(PARTIAL_SUFFIX);
    std::string_view named(path);
    if (named.size() <= suffix.size() || named.substr(named.size() - suffix.size()) != suffix)
        return std::nullopt;
    named.remove_suffix(suffix.size());
    const std::size_t dot = named.rfind('.');
    if (dot == std::string_view::npos)
        return Partial{std::string(named), 0};
    const std::string_view digits = named.substr(dot + 1);
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || writer <= 0)
        return Partial{std::string(named), 0};
    return Partial{std::string(named.substr(0, dot)), writer};
}

bool CrashHandler::arm(const QByteArray& newHead, int newAppendFd, const std::string& newCreatePath,
    const BreadcrumbRing* ring)
{
    disarm();
    const std::string newPartialPath = partialPath(newCreatePath, getpid());
    if (static_cast<std::size_t>(newHead.size()) > sizeof(head) || newPartialPath.size() >= sizeof(writingPath))
        return false;
    headSize = static_cast<std::size_t>(newHead.size());
    std::memcpy(head, newHead.constData(), headSize);
    std::memcpy(createPath, newCreatePath.c_str(), newCreatePath.size() + 1);
    std::memcpy(writingPath, newPartialPath.c_str(), newPartialPath.size() + 1);
    appendFd = newAppendFd;
    breadcrumbs = ring;
    reportingThread.store(0);
    reportWritten.store(false);
    CrashStack::prime();
    armingThreadStack.emplace();
    struct sigaction action = {};
    action.sa_sigaction = &onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
        sigaction(FATAL_SIGNALS[i].number, &action, &previous[i]);
    armed = true;
    return true;
}

void CrashHandler::disarm()
{
    if (!armed)
        return;
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
        sigaction(FATAL_SIGNALS[i].number, &previous[i], nullptr);
    armingThreadStack.reset();
    armed = false;
}

} // namespace crashreport
