#pragma once

#include "replication/command/InsertCommand.h"

namespace netrep::command {

// Creates an item at the list's lowest free uid.
template <class ListClass>
class AppendCommand : public InsertCommand<ListClass> {
public:
    AppendCommand(const obj::Path& listPath, const QString& json, Command* parent = nullptr)
        : InsertCommand<ListClass>(listPath, 0, json, parent)
    {
    }
};

} // namespace netrep::command
