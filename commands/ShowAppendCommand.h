#pragma once

#include "commands/ShowInsertCommand.h"

namespace tesmir::command {

// Creates an item at the show list's lowest free uid, chosen afresh at every redo.
template <class ListClass, std::uint32_t Key>
class ShowAppendCommand : public ShowInsertCommand<ListClass, Key> {
public:
    ShowAppendCommand(const netrep::obj::Path& listPath, const QString& json, netrep::command::Command* parent = nullptr)
        : ShowInsertCommand<ListClass, Key>(listPath, 0, json, parent)
    {
    }
};

} // namespace tesmir::command
