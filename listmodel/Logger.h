#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace ivra {

// The list library's named logger; silent until the application registers its sinks.
class Logger : public common::LoggerRegistry<Logger> {
public:
    static inline const std::string LIST_NAME = "ivra.list";

    static inline const LoggerPtr LIST = create(LIST_NAME);
};

} // namespace ivra
