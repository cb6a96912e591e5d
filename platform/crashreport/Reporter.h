#pragma once

#include "platform/crashreport/Options.h"

#include <cstddef>
#include <string>

namespace crashreport {

// Records events, with the breadcrumbs that preceded them, as JSON lines in the file
// REPORT_FILE_NAME of the database folder (mode 0600); a fatal signal appends one line and is
// raised again. Nothing leaves the machine and no program is started. Process-wide; every call
// may come from any thread (one mutex), except init and close, which belong to the main thread.
class Reporter {
public:
    enum class Level { Debug, Info, Warning, Error, Fatal };

    static constexpr const char* REPORT_FILE_NAME = "reports.jsonl";
    static constexpr const char* VERSION = "0.5.0";
    // Breadcrumbs kept for the next event, the oldest dropped first.
    static constexpr std::size_t MAX_BREADCRUMBS = 100;

    // 0 once recording; 1 when the folder or the file cannot be opened (nothing is recorded then).
    static int init(const Options& options);
    // Stops recording and restores the signal handlers; calls after it do nothing.
    static void close();
    static bool isRecording();

    // One line with the event and the breadcrumbs kept so far.
    static void captureEvent(Level level, const std::string& logger, const std::string& message);
    static void addBreadcrumb(
        const std::string& type, const std::string& category, const std::string& level, const std::string& message);

    static const char* levelName(Level level);
};

} // namespace crashreport
