#pragma once

#include "net/iface/Logger.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <memory>
#include <string>
#include <vector>

namespace netiface::test {

// The lines of the "netiface" loggers while this lives, as "<level> <message>".
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_st>(32))
    {
        _sink->set_pattern("%l %v");
        Logger::registerSink(_sink);
    }
    ~LogCapture() { Logger::unRegisterSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const
    {
        auto lines = _sink->last_formatted();
        for (auto& line : lines)
            line.erase(line.find_last_not_of("\r\n") + 1);
        return lines;
    }

    // The one line logged, with the "[address] " prefix of its object taken out.
    std::string onlyLineWithoutAddress() const
    {
        const auto all = lines();
        if (all.size() != 1)
            return "expected one line, got " + std::to_string(all.size());
        const auto open = all.front().find('[');
        const auto close = all.front().find("] ");
        return all.front().substr(0, open) + all.front().substr(close + 2);
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_st> _sink;
};

} // namespace netiface::test
