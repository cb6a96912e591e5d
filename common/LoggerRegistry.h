#pragma once

#include "common/LoggerCatalogue.h"

#include <spdlog/logger.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace common {

// A library's set of named loggers. `Owner` is the library's own `Logger` class,
// which declares one `static inline const std::shared_ptr<spdlog::logger>` per name,
// each made by `create`. Loggers start without sinks (silent) and stay out of spdlog's
// global registry; sinks are added and removed for all of them at once, at start-up and
// shutdown, without a lock. Each logger also joins the process-wide `LoggerCatalogue`, under
// the owner's qualified name.
template <class Owner>
class LoggerRegistry {
public:
    using LoggerPtr = std::shared_ptr<spdlog::logger>;
    using SinkPtr = spdlog::sink_ptr;

    static const std::set<LoggerPtr>& loggers() { return registry(); }

    // Every message now also reaches `sink`; a sink registered twice gets each message twice.
    static void registerSink(const SinkPtr& sink)
    {
        for (const auto& logger : registry())
            logger->sinks().push_back(sink);
    }

    // Removes the first occurrence of `sink` from every logger; others keep their order.
    static void unRegisterSink(const SinkPtr& sink)
    {
        for (const auto& logger : registry()) {
            auto& sinks = logger->sinks();
            auto it = std::find(sinks.begin(), sinks.end(), sink);
            if (it != sinks.end())
                sinks.erase(it);
        }
    }

protected:
    static LoggerPtr create(const std::string& name)
    {
        auto logger = std::make_shared<spdlog::logger>(name);
        registry().insert(logger);
        LoggerCatalogue::add(ownerName(), logger);
        return logger;
    }

private:
    static std::string ownerName()
    {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(Owner).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(Owner).name();
        std::free(demangled);
        return name;
    }

    static std::set<LoggerPtr>& registry()
    {
        static std::set<LoggerPtr> loggers;
        return loggers;
    }
};

} // namespace common
