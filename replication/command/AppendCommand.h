#pragma once

#include "replication/command/InsertCommand.h"

namespace netrep::command {

// Creates an item at the list's lowest free uid.
template <class ListClass, std::uint32_t Key>
class AppendCommand : public InsertCommand<ListClass, Key> {
public:
    AppendCommand(const obj::Path& listPath, const QString& json, Command* parent = nullptr)
        : InsertCommand<ListClass, Key>(listPath, 0, json, parent)
    {
    }
};

} // namespace netrep::command
