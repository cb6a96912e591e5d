#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace net::tcp {

// The library's loggers. They have no sink until a host calls `registerSink`, so the
// library is silent by default.
class Logger : public common::LoggerRegistry<Logger> {
public:
    static inline const std::string SERVER_NAME = "net.tcp.server";
    static inline const std::string SOCKET_NAME = "net.tcp.socket";
    static inline const std::string SOCKET_WORKER_NAME = "net.tcp.socket.worker";
    static inline const std::string UTILS_NAME = "net.tcp.utils";

    static inline const LoggerPtr SERVER = create(SERVER_NAME);
    static inline const LoggerPtr SOCKET = create(SOCKET_NAME);
    static inline const LoggerPtr SOCKET_WORKER = create(SOCKET_WORKER_NAME);
    static inline const LoggerPtr UTILS = create(UTILS_NAME);
};

} // namespace net::tcp
