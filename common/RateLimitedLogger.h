#pragma once

#include "common/LogRateLimiter.h"

#include <spdlog/logger.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace common {

// A logger's lines that outside input causes, through one `LogRateLimiter` whose time is
// `Clock::now()` (a library's `Timestamp`). The summary goes to the same logger as a warning,
// after `subject` (the owner's "[address] " prefix and what the lines are about).
template <class Clock>
class RateLimitedLogger {
public:
    RateLimitedLogger(std::shared_ptr<spdlog::logger> logger, std::string subject, LogRateLimiter::Budget budget = {})
        : _logger(std::move(logger))
        , _subject(std::move(subject))
        , _limiter(budget)
    {
    }
    // Reads no clock: at exit the clock's owner may already be gone.
    ~RateLimitedLogger() { _limiter.flush(summary()); }
    RateLimitedLogger(const RateLimitedLogger&) = delete;
    RateLimitedLogger& operator=(const RateLimitedLogger&) = delete;

    template <class... Args>
    void log(spdlog::level::level_enum level, spdlog::format_string_t<Args...> format, Args&&... args)
    {
        if (_logger->should_log(level) && admit())
            _logger->log(level, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void info(spdlog::format_string_t<Args...> format, Args&&... args)
    {
        log(spdlog::level::info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void warn(spdlog::format_string_t<Args...> format, Args&&... args)
    {
        log(spdlog::level::warn, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void error(spdlog::format_string_t<Args...> format, Args&&... args)
    {
        log(spdlog::level::err, format, std::forward<Args>(args)...);
    }

    // For a line that also goes elsewhere (an operator's log): whether it may go now.
    bool admit() { return _limiter.admit(now(), summary()); }

private:
    static std::int64_t now() { return static_cast<std::int64_t>(Clock::now()); }
    auto summary()
    {
        return [this](std::uint64_t dropped, std::int64_t overMs) {
            _logger->warn("{}: {} more lines dropped over {} ms", _subject, dropped, overMs);
        };
    }

    std::shared_ptr<spdlog::logger> _logger;
    std::string _subject;
    LogRateLimiter _limiter;
};

} // namespace common
