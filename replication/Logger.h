/*
 * Gives each area of the replication code its own named logger, reached as a static member, as
 * when a refused property command is reported through COMMAND. Each name constant is passed to
 * create once, and LOGGERS then refers to the registry's set.
 */
#pragma once

#include "common/LoggerRegistry.h"

#include <set>

namespace netrep {

// The replication library's named loggers; silent until the host registers a sink.
class Logger : public common::LoggerRegistry<Logger> {
public:
    // All names share the dotted prefix net.rep, followed by the area and mostly a part of it.
    static constexpr const char* JSON_NAME = "net.rep.serialization.json";
    static constexpr const char* OBJECT_NAME = "net.rep.obj.object";
    static constexpr const char* OBJECT_LIST_NAME = "net.rep.obj.list";
    static constexpr const char* OBJECT_REFERENCE_NAME = "net.rep.obj.reference";
    static constexpr const char* OBJECT_MANAGER_NAME = "net.rep.obj.manager";
    static constexpr const char* OBJECT_PATH_NAME = "net.rep.obj.path";
    static constexpr const char* OBJECT_MEMENTO_NAME = "net.rep.obj.memento";
    static constexpr const char* COMMAND_NAME = "net.rep.command";
    static constexpr const char* MODEL_OBJECT_NAME = "net.rep.model.object";
    static constexpr const char* MODEL_LIST_NAME = "net.rep.model.list";
    static constexpr const char* MODEL_REFERENCE_NAME = "net.rep.model.reference";
    static constexpr const char* UTILS_NAME = "net.rep.utils";

    // Inline static members are initialized in the order they stand here, so a new logger belongs
    // above LOGGERS, with a name of its own.
    static inline const LoggerPtr JSON = create(JSON_NAME);
    static inline const LoggerPtr OBJECT = create(OBJECT_NAME);
    static inline const LoggerPtr OBJECT_LIST = create(OBJECT_LIST_NAME);
    static inline const LoggerPtr OBJECT_REFERENCE = create(OBJECT_REFERENCE_NAME);
    static inline const LoggerPtr OBJECT_MANAGER = create(OBJECT_MANAGER_NAME);
    static inline const LoggerPtr OBJECT_PATH = create(OBJECT_PATH_NAME);
    static inline const LoggerPtr OBJECT_MEMENTO = create(OBJECT_MEMENTO_NAME);
    static inline const LoggerPtr COMMAND = create(COMMAND_NAME);
    static inline const LoggerPtr MODEL_OBJECT = create(MODEL_OBJECT_NAME);
    static inline const LoggerPtr MODEL_LIST = create(MODEL_LIST_NAME);
    static inline const LoggerPtr MODEL_REFERENCE = create(MODEL_REFERENCE_NAME);
    static inline const LoggerPtr UTILS = create(UTILS_NAME);

    // Declared last so that the create calls above have run when loggers() is called. It is a
    // reference, not a copy made here.
    static inline const std::set<LoggerPtr>& LOGGERS = loggers();
};

} // namespace netrep
