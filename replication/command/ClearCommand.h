#pragma once

#include "replication/command/EraseCommand.h"

namespace netrep::command {

// Erases every item of the list; an empty list leaves nothing to undo.
template <class ListClass, std::uint32_t Key>
class ClearCommand : public EraseCommand<ListClass, Key> {
public:
    explicit ClearCommand(const obj::Path& listPath, Command* parent = nullptr)
        : EraseCommand<ListClass, Key>(listPath, 0, parent)
    {
    }
};

} // namespace netrep::command
