#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace netsession {

class Logger : public common::LoggerRegistry<Logger> {
public:
    static inline const std::string NETSESSION_NAME = "net.session";
    static inline const LoggerPtr NETSESSION = create(NETSESSION_NAME);
};

} // namespace netsession
