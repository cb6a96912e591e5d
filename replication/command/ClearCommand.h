#pragma once

#include "replication/command/EraseCommand.h"

namespace netrep::command {

// Erases every item of the list; an empty list leaves nothing to undo.
template <class ListClass>
class ClearOperation : public EraseOperation<ListClass> {
public:
    using Parameters = void(const obj::Path&);

    explicit ClearOperation(const obj::Path& listPath, Command* parent = nullptr)
        : EraseOperation<ListClass>(listPath, 0, parent)
    {
    }
};

template <class ListClass, std::uint32_t Key>
using ClearCommand = KeyedCommand<ClearOperation<ListClass>, Key>;

} // namespace netrep::command
