#pragma once

#include "common/LoggerRegistry.h"

#include <string>

namespace corvalite {

// The library's named loggers; silent until the application registers its sinks.
class Logger : public common::LoggerRegistry<Logger> {
public:
    static inline const std::string UTILS_NAME = "corvalite.utils";
    static inline const std::string FOLDER_TREE_MODEL_NAME = "corvalite.folderTreeModel";
    static inline const std::string TEXT_FILE_NAME = "corvalite.textfile";

    static inline const LoggerPtr UTILS = create(UTILS_NAME);
    static inline const LoggerPtr FOLDER_TREE_MODEL = create(FOLDER_TREE_MODEL_NAME);
    static inline const LoggerPtr TEXT_FILE = create(TEXT_FILE_NAME);
};

} // namespace corvalite
