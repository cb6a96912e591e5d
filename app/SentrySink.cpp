/*
 * Formats each log message it receives and passes it on as a breadcrumb, under spdlog's base sink,
 * which holds its mutex while `sink_it_` runs.
 */
#include "app/SentrySink.h"

#include "app/Sentry.h"

namespace tesmir {

std::string SentrySink::logCategory(spdlog::level::level_enum level)
{
    switch (level) {
    case spdlog::level::trace:
        return "trace";
    case spdlog::level::debug:
        return "debug";
    case spdlog::level::info:
        return "info";
    case spdlog::level::warn:
        return "warning";
    case spdlog::level::err:
        return "error";
    case spdlog::level::critical:
        return "critical";
    // Catches what is no message level, such as `off`.
    default:
        return "unknown";
    }
}

void SentrySink::sink_it_(const spdlog::details::log_msg& message)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    std::string text = fmt::to_string(formatted);
    // The pattern's line ending is not part of the message.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    // The logger's name is a view that need not end in a zero, so the copy takes its length from
    // size().
    Sentry::logBreadcrumb(std::string(message.logger_name.data(), message.logger_name.size()),
        logCategory(message.level), text);
}

} // namespace tesmir
