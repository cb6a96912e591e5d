#pragma once

#include "commands/ShowEraseCommand.h"

namespace tesmir::command {

// Erases every item of a show list; an empty list leaves nothing to undo.
template <class ListClass>
class ShowClearCommand : public ShowEraseCommand<ListClass> {
public:
    using Parameters = void(const netrep::obj::Path&);

    explicit ShowClearCommand(const netrep::obj::Path& listPath, netrep::command::Command* parent = nullptr)
        : ShowEraseCommand<ListClass>(listPath, 0, parent)
    {
    }
};

} // namespace tesmir::command
