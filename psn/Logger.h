/*
 * Binds each part of the library to a named logger created during static initialisation; inline
 * members give the whole program one instance of each.
 */
#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace psn {

// The library's loggers; silent until a sink is registered.
class Logger : public common::LoggerRegistry<Logger> {
public:
    static inline const std::string CLIENT_NAME = "net.psn.client";
    static inline const std::string CLIENT_LIST_NAME = "net.psn.clientList";
    static inline const std::string SERVER_NAME = "net.psn.server";
    static inline const std::string MULTICAST_SERVER_NAME = "net.psn.multicastServer";
    static inline const std::string UTILS_NAME = "net.psn.utils";
    // The names must stay declared above the loggers: these members initialise from top to bottom,
    // and `create` needs a string that is already built.
    static inline const LoggerPtr CLIENT = create(CLIENT_NAME);
    static inline const LoggerPtr CLIENT_LIST = create(CLIENT_LIST_NAME);
    static inline const LoggerPtr SERVER = create(SERVER_NAME);
    static inline const LoggerPtr MULTICAST_SERVER = create(MULTICAST_SERVER_NAME);
    static inline const LoggerPtr UTILS = create(UTILS_NAME);
};

} // namespace psn
