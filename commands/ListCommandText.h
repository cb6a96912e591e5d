#pragma once

#include <QString>

namespace tesmir::command {

// The undo text of a list operation: the operation translated in context "QObject", one blank
// and the list's element kind ("Append Target").
QString listCommandText(const char* operation, const char* element);

} // namespace tesmir::command
