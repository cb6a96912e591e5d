#pragma once

#include "commands/ShowInsertCommand.h"

namespace tesmir::command {

// Creates an item at the show list's lowest free uid, chosen afresh at every redo.
template <class ListClass>
class ShowAppendCommand : public ShowInsertCommand<ListClass> {
public:
    using Parameters = void(const netrep::obj::Path&, const QString&);

    ShowAppendCommand(const netrep::obj::Path& listPath, const QString& json, netrep::command::Command* parent = nullptr)
        : ShowInsertCommand<ListClass>(listPath, 0, json, parent)
    {
    }
};

} // namespace tesmir::command
