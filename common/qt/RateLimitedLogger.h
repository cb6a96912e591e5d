#pragma once

#include "common/LogRateLimiter.h"

#include <spdlog/logger.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace common::qt {

// Runs `alarm` in the application's thread after `ms` milliseconds, whichever thread asks;
// false, and nothing runs, without an application object. Alarms still pending go with it.
bool runInApplicationThreadLater(std::int64_t ms, std::function<void()> alarm);

// A logger's lines that outside input causes, through one `LogRateLimiter` whose time is
// `Clock::now()` (a library's `Timestamp`). The summary goes to the same logger as a warning,
// after `subject` (the owner's "[address] " prefix and what the lines are about), when the
// interval that dropped lines ends: the application's event loop wakes the logger then, so the
// count comes even when the flood has stopped. Without an application it comes with the next
// line, or when the logger goes. Safe from any thread.
template <class Clock>
class RateLimitedLogger {
public:
    RateLimitedLogger(std::shared_ptr<spdlog::logger> logger, std::string subject, LogRateLimiter::Budget budget = {})
        : _state(std::make_shared<State>(std::move(logger), std::move(subject), budget))
    {
    }
    // Reads no clock: at exit the clock's owner may already be gone.
    ~RateLimitedLogger()
    {
        const std::lock_guard<std::mutex> lock(_state->mutex);
        _state->limiter.flush(_state->summary());
    }
    RateLimitedLogger(const RateLimitedLogger&) = delete;
    RateLimitedLogger& operator=(const RateLimitedLogger&) = delete;

    template <class... Args>
    void log(spdlog::level::level_enum level, spdlog::format_string_t<Args...> format, Args&&... args)
    {
        if (_state->logger->should_log(level) && admit())
            _state->logger->log(level, format, std::forward<Args>(args)...);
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
    bool admit()
    {
        const std::lock_guard<std::mutex> lock(_state->mutex);
        const std::int64_t time = now();
        const bool passed = _state->limiter.admit(time, _state->summary());
        if (!passed && !_state->alarmSet)
            setAlarm(_state, _state->limiter.untilIntervalEnd(time));
        return passed;
    }

private:
    // Shared with the pending alarm, which may outlive the logger.
    struct State {
        State(std::shared_ptr<spdlog::logger> l, std::string s, LogRateLimiter::Budget budget)
            : logger(std::move(l))
            , subject(std::move(s))
            , limiter(budget)
        {
        }
        auto summary()
        {
            return [this](std::uint64_t dropped, std::int64_t overMs) {
                logger->warn("{}: {} more lines dropped over {} ms", subject, dropped, overMs);
            };
        }

        std::shared_ptr<spdlog::logger> logger;
        std::string subject;
        LogRateLimiter limiter;
        bool alarmSet = false;
        // The alarm runs in the application's thread, the lines in the owner's.
        std::mutex mutex;
    };

    static std::int64_t now() { return static_cast<std::int64_t>(Clock::now()); }

    // Called with the state's mutex held.
    static void setAlarm(const std::shared_ptr<State>& state, std::int64_t ms)
    {
        state->alarmSet = runInApplicationThreadLater(ms, [weak = std::weak_ptr<State>(state)] { ring(weak); });
    }
    static void ring(const std::weak_ptr<State>& weak)
    {
        const auto state = weak.lock();
        if (!state)
            return;
        const std::lock_guard<std::mutex> lock(state->mutex);
        // The library's clock decides: a timer may wake a little before it says the interval ended.
        const std::int64_t left = state->limiter.summarizeWhenEnded(now(), state->summary());
        state->alarmSet = false;
        if (left > 0)
            setAlarm(state, left);
    }

    std::shared_ptr<State> _state;
};

} // namespace common::qt
