#pragma once

#include <string>

namespace tesmir {

// Crash and event reporting (see crashreport::Reporter), off unless the setting ENABLED_SETTING is
// true. Reports go to the service at the build's address (buildDsn) and stay in a local file
// when the build has none. While no Sentry has started it, every static call does nothing.
// `main` keeps one from before the Qt application object until it returns.
class Sentry {
public:
    static constexpr const char* ENABLED_SETTING = "crashReport/enabled";
    static constexpr const char* RELEASE = "tesmir@1.5.6";
    static constexpr const char* ENVIRONMENT = "production";

    // `debug` only turns on the reporter's own output. A reporter that cannot start is logged
    // with the reason, and reporting stays off.
    Sentry(const std::string& handlerPath, bool debug);
    // Reports to the service at `dsn` (none when empty) in place of the build's.
    Sentry(const std::string& handlerPath, bool debug, const std::string& dsn);
    ~Sentry();
    Sentry(const Sentry&) = delete;
    Sentry& operator=(const Sentry&) = delete;

    // Whether a Sentry started recording in this process.
    static bool isEnabled();
    // The service's project address this program was built with; empty when none.
    static std::string buildDsn();
    // The crash handler beside the running executable (from /proc/self/exe, never argv[0]);
    // empty when the executable cannot be found.
    static std::string handlerPathBesideExecutable();

    static void sendEventInfo(const std::string& logger, const std::string& message);
    static void sendEventWarn(const std::string& logger, const std::string& message);
    static void sendEventError(const std::string& logger, const std::string& message);
    static void sendEventFatal(const std::string& logger, const std::string& message);
    static void logBreadcrumb(const std::string& category, const std::string& level, const std::string& message);

private:
    bool _started = false;
};

} // namespace tesmir
