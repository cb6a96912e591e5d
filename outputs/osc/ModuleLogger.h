#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace tesmir {

// The logger the modules and their transports share. Silent until a host registers a sink;
// the application shell takes it over when it arrives.
class ModuleLogger : public common::LoggerRegistry<ModuleLogger> {
public:
    static inline const std::string MODULE_NAME = "tesmir.engine.module";

    static inline const LoggerPtr MODULE = create(MODULE_NAME);
};

} // namespace tesmir
