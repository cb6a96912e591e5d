#pragma once

#include "platform/crashreport/Options.h"

#include <cstddef>
#include <string>

namespace crashreport {

// Reports events, with the breadcrumbs that preceded them. With a service address (Options::dsn)
// each event is queued for the service (see Outbox) and a fatal signal leaves its report in the
// database folder for the next start to send; without one, events and fatal signals are lines
// of the local file REPORT_FILE_NAME (mode 0600) and nothing leaves the machine. A fatal signal
// is raised again once written. Process-wide; every call may come from any thread (one mutex),
// except init and close, which belong to the main thread.
class Reporter {
public:
    enum class Level { Debug, Info, Warning, Error, Fatal };

    static constexpr const char* REPORT_FILE_NAME = "reports.jsonl";
    static constexpr const char* VERSION = "0.5.0";
    // Breadcrumbs kept for the next event, the oldest dropped first.
    static constexpr std::size_t MAX_BREADCRUMBS = 100;

    static constexpr int FOLDER_UNUSABLE = 1;
    static constexpr int BAD_SERVICE_ADDRESS = 2;

    // 0 once reporting; FOLDER_UNUSABLE or BAD_SERVICE_ADDRESS, with the reason in `refusal`,
    // when it cannot start (nothing is reported then).
    static int init(const Options& options, std::string* refusal = nullptr);
    // Stops reporting (see Outbox for what is still sent) and restores the signal handlers;
    // calls after it do nothing.
    static void close();
    static bool isRecording();

    // One event with the breadcrumbs kept so far.
    static void captureEvent(Level level, const std::string& logger, const std::string& message);
    static void addBreadcrumb(
        const std::string& type, const std::string& category, const std::string& level, const std::string& message);

    static const char* levelName(Level level);
};

} // namespace crashreport
