#pragma once

#include <spdlog/logger.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace common {

// Every logger of every library linked into the process, by the name of its registry (the
// library's `Logger` class, as "netudp::Logger"). Filled by `LoggerRegistry` while the static
// objects are built, before `main`; read-only afterwards, so reads need no lock.
class LoggerCatalogue {
public:
    using LoggerPtr = std::shared_ptr<spdlog::logger>;

    static const std::map<std::string, std::vector<LoggerPtr>>& registries() { return catalogue(); }

    // Every logger of every registry now also sends its lines to `sink`.
    static void registerSink(const spdlog::sink_ptr& sink)
    {
        for (const auto& [name, loggers] : catalogue()) {
            for (const auto& logger : loggers)
                logger->sinks().push_back(sink);
        }
    }

    // Removes the first occurrence of `sink` from every logger of every registry.
    static void unRegisterSink(const spdlog::sink_ptr& sink)
    {
        for (const auto& [name, loggers] : catalogue()) {
            for (const auto& logger : loggers) {
                auto& sinks = logger->sinks();
                if (const auto it = std::find(sinks.begin(), sinks.end(), sink); it != sinks.end())
                    sinks.erase(it);
            }
        }
    }

    static void add(const std::string& registry, const LoggerPtr& logger) { catalogue()[registry].push_back(logger); }

private:
    static std::map<std::string, std::vector<LoggerPtr>>& catalogue()
    {
        static std::map<std::string, std::vector<LoggerPtr>> registries;
        return registries;
    }
};

} // namespace common
