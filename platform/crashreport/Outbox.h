#pragma once

#include "platform/crashreport/Transport.h"

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace crashreport {

// Sends envelopes to the service from a thread of its own. Each one is first kept as a file
// "<event id>.envelope" of the database folder and removed once the service has taken it (or
// refused it for good); what could not be sent stays there, and the next outbox of that folder
// sends it, before anything new. The file that this process's crash handler would write is left
// alone: it is the next start's to send. A file cut off before it took its name (see
// CrashHandler::partialPath) is removed once its writer has gone; at start, one named by this
// process's own id is an earlier run's.
class Outbox {
public:
    static constexpr const char* SUFFIX = ".envelope";
    // Larger files in the folder are not ours to send and are removed.
    static constexpr std::size_t MAX_ENVELOPE_BYTES = 1024 * 1024;
    // How long the destructor lets the queue drain before it ends the transfer under way.
    static constexpr int SHUTDOWN_WAIT_MS = 2000;

    Outbox(std::string folder, Dsn dsn, bool debug, std::string crashReportPath);
    // Stops once the queue is sent or SHUTDOWN_WAIT_MS have passed; the rest stays on disk.
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    void post(const std::string& eventId, QByteArray envelope);

private:
    struct Item {
        std::string path;
        QByteArray bytes;
        bool stored = false;
    };

    void run();
    void queueStoredEnvelopes();
    void removeIfCutOff(const std::filesystem::path& path) const;
    bool store(const Item& item) const;
    void deliver(const Item& item);
    bool pastDeadline() const;
    void report(const char* what, const std::string& path) const;

    const std::string _folder;
    const bool _debug;
    const std::string _crashReportPath;
    Transport _transport;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Item> _queue;
    bool _stopping = false;
    // Steady-clock nanoseconds after which nothing more is sent; the maximum while running.
    std::atomic<std::int64_t> _deadline;
    std::thread _thread;
};

} // namespace crashreport
