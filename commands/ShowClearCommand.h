#pragma once

#include "commands/ShowEraseCommand.h"

namespace tesmir::command {

// Erases every item of a show list; an empty list leaves nothing to undo.
template <class ListClass, std::uint32_t Key>
class ShowClearCommand : public ShowEraseCommand<ListClass, Key> {
public:
    explicit ShowClearCommand(const netrep::obj::Path& listPath, netrep::command::Command* parent = nullptr)
        : ShowEraseCommand<ListClass, Key>(listPath, 0, parent)
    {
    }
};

} // namespace tesmir::command
