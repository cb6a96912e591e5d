#pragma once

#include "replication/command/BaseMoveCommand.h"
#include "replication/command/ListCommand.h"

namespace netrep::command {

// Moves an item of a list of class `ListClass` to a free uid; undo moves it back.
template <class ListClass, std::uint32_t Key>
class MoveCommand : public ListCommand<BaseMoveCommand, ListClass, Key> {
public:
    using ListCommand<BaseMoveCommand, ListClass, Key>::ListCommand;

protected:
    void redoOn(ListClass& list) override
    {
        typename ListCommand<BaseMoveCommand, ListClass, Key>::Items& items = list;
        if (this->_first == 0 || this->_second == 0 || !items.moveImpl(this->_first, this->_second))
            this->fail();
    }

    void undoOn(ListClass& list) override
    {
        typename ListCommand<BaseMoveCommand, ListClass, Key>::Items& items = list;
        if (!items.moveImpl(this->_second, this->_first))
            this->setObsolete(true);
    }
};

} // namespace netrep::command
