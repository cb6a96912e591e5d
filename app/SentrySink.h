#pragma once

#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <string>

namespace tesmir {

// Turns every log line into a crash-report breadcrumb: the logger's name as category, the
// level's text as level, the line formatted by the sink's pattern ("%v" at start-up) as message.
class SentrySink : public spdlog::sinks::base_sink<std::mutex> {
public:
    static std::string logCategory(spdlog::level::level_enum level);

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}
};

} // namespace tesmir
