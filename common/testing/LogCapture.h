#pragma once

#include <spdlog/details/log_msg.h>
#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace common::testing {

// The lines a library logs while this lives, as "<level> <message>" (or as `pattern` lays them
// out in spdlog's terms), through the library's `Logger` registry (see LoggerRegistry). Safe for
// workers that log from their own threads.
template <class Logger>
class LogCapture {
public:
    explicit LogCapture(const std::string& pattern = "%l %v")
    {
        _sink->set_pattern(pattern);
        Logger::registerSink(_sink);
    }
    ~LogCapture() { Logger::unRegisterSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const { return _sink->lines(); }
    // Every line, each followed by a line break.
    std::string text() const
    {
        std::string all;
        for (const auto& line : lines())
            all += line + '\n';
        return all;
    }
    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
    // The number of lines that hold `part`.
    int count(const std::string& part) const
    {
        const auto all = lines();
        return int(std::count_if(
            all.begin(), all.end(), [&part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    void clear() { _sink->clear(); }

    // The one line logged, with the "[address] " prefix of its object taken out.
    std::string onlyLineWithoutAddress() const
    {
        const auto all = lines();
        if (all.size() != 1)
            return "expected one line, got " + std::to_string(all.size());
        const auto open = all.front().find('[');
        const auto close = all.front().find("] ");
        if (open == std::string::npos || close == std::string::npos)
            return all.front();
        return all.front().substr(0, open) + all.front().substr(close + 2);
    }

private:
    class Sink : public spdlog::sinks::base_sink<std::mutex> {
    public:
        std::vector<std::string> lines()
        {
            std::lock_guard<std::mutex> lock(mutex_);
            return _lines;
        }
        void clear()
        {
            std::lock_guard<std::mutex> lock(mutex_);
            _lines.clear();
        }

    protected:
        void sink_it_(const spdlog::details::log_msg& message) override
        {
            spdlog::memory_buf_t formatted;
            formatter_->format(message, formatted);
            std::string line(formatted.data(), formatted.size());
            line.erase(line.find_last_not_of("\r\n") + 1);
            _lines.push_back(std::move(line));
        }
        void flush_() override { }

    private:
        std::vector<std::string> _lines;
    };

    std::shared_ptr<Sink> _sink = std::make_shared<Sink>();
};

} // namespace common::testing
