#pragma once

#include "replication/command/BaseMoveCommand.h"
#include "replication/command/KeyedCommand.h"
#include "replication/command/ListCommand.h"

namespace netrep::command {

// Moves an item of a list of class `ListClass` to a free uid; undo moves it back.
template <class ListClass>
class MoveOperation : public ListCommand<BaseMoveCommand, ListClass> {
public:
    using Items = typename ListCommand<BaseMoveCommand, ListClass>::Items;
    using ListCommand<BaseMoveCommand, ListClass>::ListCommand;

protected:
    void redoOn(ListClass& list) override
    {
        Items& items = list;
        if (this->_first == 0 || this->_second == 0 || !items.moveImpl(this->_first, this->_second))
            this->fail();
    }

    void undoOn(ListClass& list) override
    {
        Items& items = list;
        if (!items.moveImpl(this->_second, this->_first))
            this->setObsolete(true);
    }
};

template <class ListClass, std::uint32_t Key>
using MoveCommand = KeyedCommand<MoveOperation<ListClass>, Key>;

} // namespace netrep::command
