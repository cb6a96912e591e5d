#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace netudp {

// The library's loggers. They have no sink until a host calls `registerSink`, so the library is
// silent by default.
class Logger : public common::LoggerRegistry<Logger> {
public:
    static inline const std::string SOCKET_NAME = "netudp.socket";
    static inline const std::string WORKER_NAME = "netudp.worker";
    static inline const std::string UTILS_NAME = "netudp.utils";

    static inline const LoggerPtr SOCKET = create(SOCKET_NAME);
    static inline const LoggerPtr WORKER = create(WORKER_NAME);
    static inline const LoggerPtr UTILS = create(UTILS_NAME);
};

} // namespace netudp
