#pragma once

#include "replication/command/BaseEraseCommand.h"
#include "replication/command/KeyedCommand.h"
#include "replication/command/ListCommand.h"

namespace netrep::command {

// Erases one item (uid 0: every item) of a list of class `ListClass`. Each redo snapshots what
// it erases; undo re-creates the items at their uids from the snapshots. An erase that could
// not be undone in full is not done: a failed snapshot or a failed clear leaves the list as it
// was and the command obsolete.
template <class ListClass>
class EraseOperation : public ListCommand<BaseEraseCommand, ListClass> {
public:
    using Item = typename ListClass::Item;
    using Items = obj::ObjectList<Item>;
    using ListCommand<BaseEraseCommand, ListClass>::ListCommand;

protected:
    void redoOn(ListClass& list) override
    {
        this->clearMementos();
        if (this->_uid != 0)
            eraseOne(list);
        else
            eraseAll(list);
    }

    void undoOn(ListClass& list) override { restoreSaved(list, false); }

private:
    void eraseOne(Items& items)
    {
        Item* item = items.item(this->_uid);
        if (!item || !this->saveObject(item) || !items.eraseImpl(this->_uid))
            this->fail();
    }

    void eraseAll(ListClass& list)
    {
        Items& items = list;
        if (items.count() == 0) {
            this->setObsolete(true);
            return;
        }
        for (const auto& row : items.rows()) {
            if (!this->saveObject(row.item)) {
                this->clearMementos();
                this->fail();
                return;
            }
        }
        if (list.clear() && items.count() == 0)
            return;
        items.logErr("Fail to clear list because of internal error. (Status::Internal)");
        restoreSaved(items, true);
        this->fail();
    }

    // Re-creates every saved item, ascending uid; with `skipPresent`, only those gone.
    void restoreSaved(Items& items, bool skipPresent)
    {
        this->doForeachSavedObject([&](const std::uint32_t& uid) {
            if (skipPresent && items.item(uid))
                return;
            if (!items.insert(uid, [this](Item* item) { this->restoreObject(item); }))
                this->setObsolete(true);
        });
    }
};

template <class ListClass, std::uint32_t Key>
using EraseCommand = KeyedCommand<EraseOperation<ListClass>, Key>;

} // namespace netrep::command
