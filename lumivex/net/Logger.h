#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace lumivex::net {

// The link library's loggers; silent until the application registers its sinks.
class Logger : public common::LoggerRegistry<Logger> {
public:
    static inline const std::string SOCKET_WORKER_NAME = "lumivex.net.socket.worker";

    static inline const LoggerPtr SOCKET_WORKER = create(SOCKET_WORKER_NAME);
};

} // namespace lumivex::net
