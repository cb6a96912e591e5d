#pragma once

#include "replication/command/BaseSwapCommand.h"
#include "replication/command/ListCommand.h"

namespace netrep::command {

// Exchanges the uids of two items of a list of class `ListClass`; undo exchanges them back.
template <class ListClass, std::uint32_t Key>
class SwapCommand : public ListCommand<BaseSwapCommand, ListClass, Key> {
public:
    using ListCommand<BaseSwapCommand, ListClass, Key>::ListCommand;

protected:
    void redoOn(ListClass& list) override
    {
        typename ListCommand<BaseSwapCommand, ListClass, Key>::Items& items = list;
        if (this->_first == 0 || this->_second == 0 || !items.swapImpl(this->_first, this->_second))
            this->fail();
    }

    void undoOn(ListClass& list) override
    {
        typename ListCommand<BaseSwapCommand, ListClass, Key>::Items& items = list;
        if (!items.swapImpl(this->_second, this->_first))
            this->setObsolete(true);
    }
};

} // namespace netrep::command
