/*
 * Runs redo and undo each as one swapImpl call on the list, and turns a refusal by the list into a
 * failed redo or a dropped undo step.
 */
#pragma once

#include "replication/command/BaseSwapCommand.h"
#include "replication/command/KeyedCommand.h"
#include "replication/command/ListCommand.h"

namespace netrep::command {

// Exchanges the uids of two items of a list of class `ListClass`; undo exchanges them back.
template <class ListClass>
class SwapOperation : public ListCommand<BaseSwapCommand, ListClass> {
public:
    using Items = typename ListCommand<BaseSwapCommand, ListClass>::Items;
    using ListCommand<BaseSwapCommand, ListClass>::ListCommand;

protected:
    void redoOn(ListClass& list) override
    {
        Items& items = list;
        // The zero checks come first and short-circuit, so a zero uid fails the command before the
        // list is touched.
        if (this->_first == 0 || this->_second == 0 || !items.swapImpl(this->_first, this->_second))
            this->fail();
    }

    void undoOn(ListClass& list) override
    {
        Items& items = list;
        // The step was already applied, so a refusal here only marks it obsolete.
        if (!items.swapImpl(this->_second, this->_first))
            this->setObsolete(true);
    }
};

template <class ListClass, std::uint32_t Key>
using SwapCommand = KeyedCommand<SwapOperation<ListClass>, Key>;

} // namespace netrep::command
