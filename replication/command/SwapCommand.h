#pragma once

#include "replication/command/BaseSwapCommand.h"
#include "replication/command/ListCommand.h"

namespace netrep::command {

// Exchanges the uids of two items of a list of class `ListClass`; undo exchanges them back.
template <class ListClass>
class SwapCommand : public ListCommand<BaseSwapCommand, ListClass> {
public:
    using ListCommand<BaseSwapCommand, ListClass>::ListCommand;

protected:
    void redoOn(ListClass& list) override
    {
        typename ListCommand<BaseSwapCommand, ListClass>::Items& items = list;
        if (this->_first == 0 || this->_second == 0 || !items.swapImpl(this->_first, this->_second))
            this->setObsolete(true);
    }

    void undoOn(ListClass& list) override
    {
        typename ListCommand<BaseSwapCommand, ListClass>::Items& items = list;
        if (!items.swapImpl(this->_second, this->_first))
            this->setObsolete(true);
    }
};

} // namespace netrep::command
