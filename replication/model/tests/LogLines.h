/*
 * Collects what the Logger puts out during the lifetime of one object and returns it as plain
 * lines that tests can compare.
 */
#pragma once

#include "replication/Logger.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <memory>
#include <string>
#include <vector>

namespace netrep::model::test {

// The lines the library logs while this lives, as "<level> <message>".
class LogLines {
public:
    // Only the last 64 messages are kept, and the sink does no locking, so logging has to stay on
    // one thread.
    LogLines()
        : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_st>(64))
    {
        _sink->set_pattern("%l %v");
        Logger::registerSink(_sink);
    }
    ~LogLines() { Logger::unRegisterSink(_sink); }
    // A copy would unregister the shared sink when destroyed.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines = _sink->last_formatted();
        for (auto& line : lines) {
            // The formatter ends each message with the platform's line ending.
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
        }
        return lines;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_st> _sink;
};

} // namespace netrep::model::test
