/*
 * Keeps one process-wide recorder behind a mutex: init() starts it, captureEvent() and
 * addBreadcrumb() feed it, and close() stops it. Breadcrumbs gather as JSON text in a ring, which
 * goes into captured events and is also handed to the crash handler. An event goes to the outbox
 * or to the local file, whichever start() opened. While nothing is recording, events and
 * breadcrumbs are dropped.
 */
#include "platform/crashreport/Reporter.h"

#include "platform/crashreport/BreadcrumbRing.h"
#include "platform/crashreport/CrashHandler.h"
#include "platform/crashreport/EventJson.h"
#include "platform/crashreport/Outbox.h"
#include "platform/crashreport/SignalSafe.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crashreport {
namespace {

static_assert(BreadcrumbRing::CAPACITY == Reporter::MAX_BREADCRUMBS);
// Compared as string_view, since == on two char pointers would compare addresses and not the text.
static_assert(std::string_view(Reporter::VERSION) == EventJson::SDK_VERSION);

struct State {
    std::mutex mutex;
    Options options;
    BreadcrumbRing breadcrumbs;
    // The local file, without a service.
    int reportFd = -1;
    // The queue to the service, with one.
    std::unique_ptr<Outbox> outbox;
    // Written only with the mutex held; atomic so that isRecording() can read it without the
    // mutex.
    std::atomic<bool> recording{false};
};

State& state()
{
    static State s;
    return s;
}

bool makeFolder(const std::string& folder)
{
    // mkdir makes only the last folder of the path, so its parent must exist. A folder left by an
    // earlier run is accepted through EEXIST.
    return !folder.empty() && (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST);
}

int openReportFile(const std::string& folder)
{
    const std::string path = folder + "/" + Reporter::REPORT_FILE_NAME;
    // O_APPEND keeps the reports of earlier runs, and O_NOFOLLOW refuses a symbolic link in the
    // file's place. The mode given here counts only for a new file, hence the fchmod.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0)
        ::fchmod(fd, 0600);
    return fd;
}

int refuse(int code, const std::string& reason, std::string* refusal)
{
    if (refusal)
        *refusal = reason;
    return code;
}

// Opens the local file or the outbox, then arms the crash handler with the head of its report.
int start(State& s, const Options& options, std::string* refusal)
{
    std::string error;
    const auto dsn = options.dsn.empty() ? std::nullopt : Dsn::parse(options.dsn, &error);
    // `dsn` is empty both for no address, which selects the local file, and for one that does not
    // parse, which is an error.
    if (!options.dsn.empty() && !dsn)
        return refuse(Reporter::BAD_SERVICE_ADDRESS, "the service address is refused: " + error, refusal);
    const std::string unusable = "the folder " + options.databasePath + " cannot hold the reports";
    if (!makeFolder(options.databasePath))
        return refuse(Reporter::FOLDER_UNUSABLE, unusable, refusal);
    // The crash report's id and head are made now, because building them allocates memory, which a
    // signal handler must not do.
    const std::string crashId = EventJson::newEventId();
    QByteArray crashHead = EventJson::openEvent(crashId, Reporter::levelName(Reporter::Level::Fatal), options);
    std::string crashPath;
    if (dsn) {
        crashHead.prepend(EventJson::envelopeHead(crashId));
        crashPath = options.databasePath + "/" + crashId + Outbox::SUFFIX;
    } else {
        s.reportFd = openReportFile(options.databasePath);
        if (s.reportFd < 0)
            return refuse(Reporter::FOLDER_UNUSABLE, unusable, refusal);
    }
    // The handler gets either an open descriptor and an empty path, or -1 and the path of the
    // envelope to write.
    if (!CrashHandler::arm(crashHead, s.reportFd, crashPath, &s.breadcrumbs)) {
        if (s.reportFd >= 0)
            ::close(s.reportFd);
        s.reportFd = -1;
        return refuse(Reporter::FOLDER_UNUSABLE, unusable, refusal);
    }
    // Created last, so that no failure above leaves a sending thread behind. It is told crashPath
    // so that it leaves that file alone.
    if (dsn)
        s.outbox = std::make_unique<Outbox>(options.databasePath, *dsn, options.debug, crashPath);
    return 0;
}

} // namespace

int Reporter::init(const Options& options, std::string* refusal)
{
    // Must come before the lock, as close() takes the same non-recursive mutex. It also leaves no
    // descriptor or outbox open for start() to overwrite.
    close();
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.breadcrumbs.clear();
    const int result = start(s, options, refusal);
    if (result == 0) {
        s.options = options;
        s.recording.store(true);
    }
    return result;
}

void Reporter::close()
{
    State& s = state();
    std::unique_ptr<Outbox> outbox;
    {
        const std::lock_guard lock(s.mutex);
        // The exchange makes a second close(), or one before any successful init(), return here.
        if (!s.recording.exchange(false))
            return;
        // Disarmed before the descriptor that the handler was given is closed.
        CrashHandler::disarm();
        if (s.reportFd >= 0)
            ::close(s.reportFd);
        s.reportFd = -1;
        outbox = std::move(s.outbox);
        s.breadcrumbs.clear();
    }
    // Drained outside the lock: the transfers may take a while.
    outbox.reset();
}

bool Reporter::isRecording()
{
    return state().recording.load();
}

void Reporter::captureEvent(Level level, const std::string& logger, const std::string& message)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // Tested under the mutex, so close() cannot take the outbox or the descriptor away halfway
    // through.
    if (!s.recording.load())
        return;
    const std::string eventId = EventJson::newEventId();
    const QByteArray event = EventJson::openMessageEvent(eventId, levelName(level), logger, message, s.options)
        + EventJson::BREADCRUMBS_OPEN + s.breadcrumbs.joined() + EventJson::EVENT_CLOSE;
    if (s.options.debug)
        std::fwrite(event.constData(), 1, static_cast<std::size_t>(event.size()), stderr);
    // The envelope's header lines go only to the service. EVENT_CLOSE ends in a newline, so the
    // local file gets the bare event as a line.
    if (s.outbox)
        s.outbox->post(eventId, EventJson::envelopeHead(eventId) + event);
    else
        signalsafe::writeAll(s.reportFd, event.constData(), static_cast<std::size_t>(event.size()));
}

void Reporter::addBreadcrumb(
    const std::string& type, const std::string& category, const std::string& level, const std::string& message)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.recording.load())
        return;
    s.breadcrumbs.add(EventJson::breadcrumb(type, category, level, message, BreadcrumbRing::SLOT_BYTES));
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
    // Reached only by a value cast to Level that is none of its enumerators.
    return "unknown";
}

} // namespace crashreport
