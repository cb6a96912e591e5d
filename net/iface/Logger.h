/*
 * Creates the library's two loggers, one general and one for its utilities.
 */
#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace netiface {

class Logger : public common::LoggerRegistry<Logger> {
public:
    // The names stay above the loggers, whose initialisers read them.
    static inline const std::string NETIFACE_NAME = "netiface";
    static inline const std::string UTILS_NAME = "netiface.utils";
    static inline const LoggerPtr NETIFACE = create(NETIFACE_NAME);
    static inline const LoggerPtr UTILS = create(UTILS_NAME);
};

} // namespace netiface
