#include "platform/crashreport/Outbox.h"

#include "platform/crashreport/CrashHandler.h"
#include "platform/crashreport/SignalSafe.h"
#include "platform/crashreport/StackSymbols.h"

#include "common/SignalStack.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace crashreport {
namespace {

namespace fs = std::filesystem;

std::int64_t steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The file's bytes; empty when it cannot be read or is too large to be ours.
QByteArray readEnvelope(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size == 0 || size > Outbox::MAX_ENVELOPE_BYTES)
        return {};
    std::ifstream file(path, std::ios::binary);
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    if (!file.read(bytes.data(), bytes.size()))
        return {};
    return bytes;
}

} // namespace

Outbox::Outbox(std::string folder, Dsn dsn, bool debug, std::string crashReportPath)
    : _folder(std::move(folder))
    , _debug(debug)
    , _crashReportPath(std::move(crashReportPath))
    , _transport(std::move(dsn))
    , _deadline(std::numeric_limits<std::int64_t>::max())
{
    _thread = std::thread([this] {
        common::SignalStack::forThisThread();
        run();
    });
}

Outbox::~Outbox()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _deadline.store(steadyNow() + std::int64_t{SHUTDOWN_WAIT_MS} * 1000000);
    }
    _wake.notify_one();
    _thread.join();
}

void Outbox::post(const std::string& eventId, QByteArray envelope)
{
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back({_folder + "/" + eventId + SUFFIX, std::move(envelope), false});
    }
    _wake.notify_one();
}

void Outbox::run()
{
    queueStoredEnvelopes();
    for (;;) {
        Item item;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty())
                return;
            item = std::move(_queue.front());
            _queue.pop_front();
        }
        if (!item.stored && !store(item))
            report("could not keep", item.path);
        if (!pastDeadline())
            deliver(item);
    }
}

// Oldest first, ahead of anything posted meanwhile; a crash report's frames named on the way (the
// file keeps the report as written).
void Outbox::queueStoredEnvelopes()
{
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_folder, error)) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError))
            continue;
        if (entry.path().extension() == SUFFIX && entry.path() != _crashReportPath)
            found.emplace_back(entry.last_write_time(entryError), entry.path());
        else
            removeIfCutOff(entry.path());
    }
    std::sort(found.begin(), found.end());
    std::vector<Item> stored;
    for (const auto& [time, path] : found) {
        QByteArray bytes = readEnvelope(path);
        if (bytes.isEmpty()) {
            report("dropped unreadable or oversized", path.string());
            fs::remove(path, error);
            continue;
        }
        stored.push_back({path.string(), StackSymbols::namedEnvelope(bytes, MAX_ENVELOPE_BYTES), true});
    }
    const std::lock_guard lock(_mutex);
    _queue.insert(_queue.begin(), std::make_move_iterator(stored.begin()), std::make_move_iterator(stored.end()));
}

// A report's part whose writer is gone was cut off before its rename and will never be whole; the
// part of another process still running is left to it. Nothing of this outbox is written yet, so
// a part named by this process's id was left by an earlier run that had the same id (as a
// container's first process always has), unless it is the report the crash handler writes now.
void Outbox::removeIfCutOff(const std::filesystem::path& path) const
{
    const auto partial = CrashHandler::partialOf(path.string());
    if (!partial || fs::path(partial->path).extension() != SUFFIX || partial->path == _crashReportPath)
        return;
    const pid_t writer = partial->writer;
    if (writer > 0 && writer != ::getpid() && (::kill(writer, 0) == 0 || errno != ESRCH))
        return;
    std::error_code error;
    if (fs::remove(path, error))
        report("removed, cut off before its rename by a process no longer running", path.string());
}

// Written beside its final name and renamed, so that a file of the folder is always whole.
bool Outbox::store(const Item& item) const
{
    const std::string partial = CrashHandler::partialPath(item.path, ::getpid());
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool written = signalsafe::writeAll(fd, item.bytes.constData(), static_cast<std::size_t>(item.bytes.size()));
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(partial.c_str(), item.path.c_str()) == 0)
        return true;
    ::unlink(partial.c_str());
    return false;
}

void Outbox::deliver(const Item& item)
{
    const auto result = _transport.send(item.bytes, [this] { return pastDeadline(); });
    if (result == Transport::Result::Unreachable) {
        report("kept for later", item.path);
        return;
    }
    report(result == Transport::Result::Delivered ? "sent" : "refused by the service, dropped", item.path);
    ::unlink(item.path.c_str());
}

bool Outbox::pastDeadline() const
{
    return steadyNow() > _deadline.load();
}

void Outbox::report(const char* what, const std::string& path) const
{
    if (_debug)
        std::fprintf(stderr, "crash report %s: %s\n", what, path.c_str());
}

} // namespace crashreport
