#pragma once

#include "replication/command/BaseMoveCommand.h"
#include "replication/command/ListCommand.h"

namespace netrep::command {

// Moves an item of a list of class `ListClass` to a free uid; undo moves it back.
template <class ListClass>
class MoveCommand : public ListCommand<BaseMoveCommand, ListClass> {
public:
    using ListCommand<BaseMoveCommand, ListClass>::ListCommand;

protected:
    void redoOn(ListClass& list) override
    {
        typename ListCommand<BaseMoveCommand, ListClass>::Items& items = list;
        if (this->_from == 0 || this->_to == 0 || !items.moveImpl(this->_from, this->_to))
            this->setObsolete(true);
    }

    void undoOn(ListClass& list) override
    {
        typename ListCommand<BaseMoveCommand, ListClass>::Items& items = list;
        if (!items.moveImpl(this->_to, this->_from))
            this->setObsolete(true);
    }
};

} // namespace netrep::command
