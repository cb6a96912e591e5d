#pragma once

#include "replication/command/EraseCommand.h"

namespace netrep::command {

// Erases every item of the list; an empty list leaves nothing to undo.
template <class ListClass>
class ClearCommand : public EraseCommand<ListClass> {
public:
    explicit ClearCommand(const obj::Path& listPath, Command* parent = nullptr)
        : EraseCommand<ListClass>(listPath, 0, parent)
    {
    }
};

} // namespace netrep::command
