#pragma once

#include "net/tcp/Timestamp.h"

#include "common/qt/RateLimitedLogger.h"

#include <spdlog/logger.h>

#include <memory>
#include <utility>

namespace net::tcp {

// The lines of the connections a server accepts, one budget for all of them: a peer can open
// and close connections as fast as it likes. The summary goes to the server's logger.
using ConnectionLines = common::qt::RateLimitedLogger<Timestamp>;

// Where a socket or its worker logs: its logger, through the server's connection lines when the
// connection is an accepted one.
class LineLog {
public:
    explicit LineLog(std::shared_ptr<spdlog::logger> logger)
        : _logger(std::move(logger))
    {
    }

    const std::shared_ptr<ConnectionLines>& lines() const { return _lines; }
    void setLines(std::shared_ptr<ConnectionLines> lines) { _lines = std::move(lines); }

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

private:
    template <class... Args>
    void log(spdlog::level::level_enum level, spdlog::format_string_t<Args...> format, Args&&... args)
    {
        if (_logger->should_log(level) && (!_lines || _lines->admit()))
            _logger->log(level, format, std::forward<Args>(args)...);
    }

    std::shared_ptr<spdlog::logger> _logger;
    std::shared_ptr<ConnectionLines> _lines;
};

} // namespace net::tcp
