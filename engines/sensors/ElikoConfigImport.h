#pragma once

#include <QString>

#include <functional>
#include <string>

namespace netrep::command {
class IStack;
}

namespace tesmir {

class LogEntryModel;
class Show;

// Where an import of UWB tag assignments (a YAML file with the root keys "tags" and "targets")
// plans, applies and reports: the show it is read against, the stack of the user who imports
// (a user's command stack or edit controller), the operator log and the snack bar.
struct ElikoConfigImport {
    static constexpr int INFO_LEVEL = 1;
    static constexpr int ERROR_LEVEL = 3;
    // The largest file imported, and the most text its values may bring (an alias repeats one
    // without bound): far more than a list of tags holds, and little beside a show file's size.
    static constexpr int MAX_SIZE_MIB = 1;

    Show* show = nullptr;
    netrep::command::IStack* stack = nullptr;
    LogEntryModel* log = nullptr;
    std::function<void(int level, const QString& message)> feedback;
};

// Reads the file and imports its text; "Success load" follows only an applied import.
bool importElikoConfigFromYamlFile(const ElikoConfigImport& import, const std::string& path);

// Reads the whole document before anything changes, then pushes every change as one undo step
// on the importer's stack; a document refused anywhere, or a stack without authority, changes
// nothing. Returns whether the import was applied. Main thread only.
bool importElikoConfigFromYaml(const ElikoConfigImport& import, const std::string& yaml);

} // namespace tesmir
