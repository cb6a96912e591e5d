#pragma once

#include "replication/Logger.h"

#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <sstream>
#include <string>

namespace netrep::test {

// Collects what the library logs while it lives.
class LogCapture {
public:
    LogCapture()
        : _sink(std::make_shared<spdlog::sinks::ostream_sink_st>(_out))
    {
        _sink->set_pattern("%l %v");
        Logger::registerSink(_sink);
    }
    ~LogCapture() { Logger::unRegisterSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return _out.str(); }
    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
    void clear() { _out.str({}); }

private:
    std::ostringstream _out;
    std::shared_ptr<spdlog::sinks::ostream_sink_st> _sink;
};

} // namespace netrep::test
