#include "platform/crashreport/Reporter.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crashreport {
namespace {

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t SIGNAL_COUNT = sizeof(FATAL_SIGNALS) / sizeof(FATAL_SIGNALS[0]);

struct State {
    std::mutex mutex;
    Options options;
    std::deque<QJsonObject> breadcrumbs;
    struct sigaction previous[SIGNAL_COUNT] = {};
};

State& state()
{
    static State s;
    return s;
}

// What the signal handler may touch: plain bytes and a descriptor, all set before it is installed.
std::atomic<int> reportFd{-1};
char crashPrefix[1024];
std::size_t crashPrefixSize = 0;
struct sigaction* previousActions = nullptr;

QJsonObject withRelease(QJsonObject line, const Options& options)
{
    line.insert("release", QString::fromStdString(options.release));
    line.insert("environment", QString::fromStdString(options.environment));
    return line;
}

QByteArray lineOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// write() until every byte is out; async-signal-safe.
void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void onFatalSignal(int signal)
{
    const int fd = reportFd.load();
    if (fd >= 0) {
        char digits[16];
        std::size_t n = 0;
        for (int value = signal; value > 0 && n < sizeof(digits); value /= 10)
            digits[n++] = static_cast<char>('0' + value % 10);
        char line[sizeof(digits) + 2];
        std::size_t size = 0;
        while (n > 0)
            line[size++] = digits[--n];
        line[size++] = '}';
        line[size++] = '\n';
        writeAll(fd, crashPrefix, crashPrefixSize);
        writeAll(fd, line, size);
    }
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i) {
        if (FATAL_SIGNALS[i] == signal && previousActions) {
            sigaction(signal, &previousActions[i], nullptr);
            break;
        }
    }
    raise(signal);
}

void installHandlers(State& s)
{
    struct sigaction action = {};
    action.sa_handler = &onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_NODEFER;
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
        sigaction(FATAL_SIGNALS[i], &action, &s.previous[i]);
    previousActions = s.previous;
}

void restoreHandlers(State& s)
{
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
        sigaction(FATAL_SIGNALS[i], &s.previous[i], nullptr);
}

int openReportFile(const std::string& folder)
{
    if (folder.empty() || (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST))
        return -1;
    const std::string path = folder + "/" + Reporter::REPORT_FILE_NAME;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0)
        ::fchmod(fd, 0600);
    return fd;
}

} // namespace

int Reporter::init(const Options& options)
{
    close();
    State& s = state();
    std::lock_guard lock(s.mutex);
    const int fd = openReportFile(options.databasePath);
    if (fd < 0)
        return 1;
    s.options = options;
    s.breadcrumbs.clear();
    QByteArray prefix = lineOf(withRelease({{"type", "crash"}}, options));
    prefix.chop(2); // "}\n"
    prefix += ",\"signal\":";
    crashPrefixSize = std::min<std::size_t>(static_cast<std::size_t>(prefix.size()), sizeof(crashPrefix));
    std::memcpy(crashPrefix, prefix.constData(), crashPrefixSize);
    reportFd.store(fd);
    installHandlers(s);
    return 0;
}

void Reporter::close()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    const int fd = reportFd.exchange(-1);
    if (fd < 0)
        return;
    restoreHandlers(s);
    ::close(fd);
    s.breadcrumbs.clear();
}

bool Reporter::isRecording()
{
    return reportFd.load() >= 0;
}

void Reporter::captureEvent(Level level, const std::string& logger, const std::string& message)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    const int fd = reportFd.load();
    if (fd < 0)
        return;
    QJsonArray breadcrumbs;
    for (const auto& breadcrumb : s.breadcrumbs)
        breadcrumbs.append(breadcrumb);
    const QByteArray line = lineOf(withRelease({{"type", "event"}, {"level", levelName(level)},
                                                   {"logger", QString::fromStdString(logger)},
                                                   {"message", QString::fromStdString(message)},
                                                   {"timestamp", QDateTime::currentMSecsSinceEpoch()},
                                                   {"breadcrumbs", breadcrumbs}},
        s.options));
    writeAll(fd, line.constData(), static_cast<std::size_t>(line.size()));
    if (s.options.debug)
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

void Reporter::addBreadcrumb(
    const std::string& type, const std::string& category, const std::string& level, const std::string& message)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (reportFd.load() < 0)
        return;
    if (s.breadcrumbs.size() == MAX_BREADCRUMBS)
        s.breadcrumbs.pop_front();
    s.breadcrumbs.push_back({{"type", QString::fromStdString(type)}, {"category", QString::fromStdString(category)},
        {"level", QString::fromStdString(level)}, {"message", QString::fromStdString(message)},
        {"timestamp", QDateTime::currentMSecsSinceEpoch()}});
    if (s.options.debug)
        std::fprintf(stderr, "breadcrumb %s %s %s\n", category.c_str(), level.c_str(), message.c_str());
}

const char* Reporter::levelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    case Level::Fatal:
        return "fatal";
    }
    return "unknown";
}

} // namespace crashreport
