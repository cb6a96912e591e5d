/*
 * Gates crash reporting behind one process-wide flag. The constructor reads the setting, raises
 * the flag and starts the reporter with its options; the static calls then test the flag before
 * they forward an event or a breadcrumb, so callers need no Sentry object and no check of their
 * own. The destructor closes the reporter.
 */
#include "app/Sentry.h"

#include "model/Logger.h"

#include "platform/crashreport/Reporter.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace tesmir {
namespace {

// An atomic, so that the static calls can test it from any thread without a lock.
std::atomic<bool> enabled{false};

void sendEvent(crashreport::Reporter::Level level, const std::string& logger, const std::string& message)
{
    if (enabled.load())
        crashreport::Reporter::captureEvent(level, logger, message);
}

} // namespace

Sentry::Sentry(const std::string& handlerPath, bool debug) : Sentry(handlerPath, debug, buildDsn()) {}

Sentry::Sentry(const std::string& handlerPath, bool debug, const std::string& dsn)
{
    // QSettings() takes its file from the organization and application names, so these must be set
    // before a Sentry is made. A missing setting counts as false.
    if (!QSettings().value(ENABLED_SETTING, false).toBool())
        return;
    enabled.store(true);
    // Lets the destructor close the reporter only for an object that got past the setting.
    _started = true;
    crashreport::Options options;
    options.dsn = dsn;
    options.release = RELEASE;
    options.environment = ENVIRONMENT;
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The reporter's database goes into this folder, which may not exist on a first run.
    QDir().mkpath(dataFolder);
    options.databasePath = (dataFolder + "/.sentry").toUtf8().toStdString();
    options.handlerPath = handlerPath;
    options.debug = debug;
    std::string refusal;
    const int result = crashreport::Reporter::init(options, &refusal);
    Logger::TESMIR->info("[{}] Init sentry {}", static_cast<const void*>(this), crashreport::Reporter::VERSION);
    if (result != 0) {
        Logger::TESMIR->error("[{}] Fail to init Sentry with error {}", static_cast<const void*>(this), result);
        Logger::TESMIR->error("Crash reporting is off: {}", refusal);
    }
}

Sentry::~Sentry()
{
    if (_started)
        crashreport::Reporter::close();
}

bool Sentry::isEnabled()
{
    return enabled.load();
}

std::string Sentry::buildDsn()
{
    return TESMIR_CRASH_REPORT_DSN;
}

std::string Sentry::handlerPathBesideExecutable()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return {};
    // An executable at /opt/tesmir/bin/tesmir gives /opt/tesmir/bin/crashpad/crashpad_handler;
    // whether that file exists is not checked here.
    return (executable.parent_path() / "crashpad" / "crashpad_handler").string();
}

void Sentry::sendEventInfo(const std::string& logger, const std::string& message)
{
    sendEvent(crashreport::Reporter::Level::Info, logger, message);
}

void Sentry::sendEventWarn(const std::string& logger, const std::string& message)
{
    sendEvent(crashreport::Reporter::Level::Warning, logger, message);
}

void Sentry::sendEventError(const std::string& logger, const std::string& message)
{
    sendEvent(crashreport::Reporter::Level::Error, logger, message);
}

void Sentry::sendEventFatal(const std::string& logger, const std::string& message)
{
    sendEvent(crashreport::Reporter::Level::Fatal, logger, message);
}

void Sentry::logBreadcrumb(const std::string& category, const std::string& level, const std::string& message)
{
    if (enabled.load())
        crashreport::Reporter::addBreadcrumb("default", category, level, message);
}

} // namespace tesmir
