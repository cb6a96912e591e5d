/*
 * Builds the terminal and breadcrumb sinks and hands them to the logger catalogue.
 */
#include "app/ProgramLogging.h"

#include "app/SentrySink.h"

#include "common/LoggerCatalogue.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>

namespace tesmir {

void ProgramLogging::attachSinks()
{
    attach(std::make_shared<spdlog::sinks::stdout_color_sink_mt>(spdlog::color_mode::automatic));
    auto breadcrumbs = std::make_shared<SentrySink>();
    // The message text alone, without spdlog's usual time, logger name and level.
    breadcrumbs->set_pattern("%v");
    attach(breadcrumbs);
}

void ProgramLogging::attach(const spdlog::sink_ptr& sink) { common::LoggerCatalogue::registerSink(sink); }

} // namespace tesmir
