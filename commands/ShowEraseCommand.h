#pragma once

#include "model/Logger.h"
#include "replication/command/EraseCommand.h"

#include <vector>

namespace tesmir::command {

// Erases one item (uid 0: every item) of a show list; undo brings every erased item back with
// its subtree. An item whose uid was taken meanwhile (by another user's edit) returns under the
// lowest free uid with a warning rather than being lost, and the redo that follows erases it
// there.
template <class ListClass>
class ShowEraseCommand : public netrep::command::EraseOperation<ListClass> {
public:
    using Item = typename ListClass::Item;
    using Items = netrep::obj::ObjectList<Item>;
    using netrep::command::EraseOperation<ListClass>::EraseOperation;

protected:
    // Items go back to their own uids first, so that one moved aside takes no uid another needs.
    void undoOn(ListClass& list) override
    {
        Items& items = list;
        std::vector<std::uint32_t> taken;
        for (const auto& [uid, memento] : this->_savedObjects) {
            if (!items.item(uid) && items.insert(uid, restorer(memento)))
                continue;
            taken.push_back(uid);
        }
        for (const std::uint32_t uid : taken)
            restoreAside(items, uid);
    }

private:
    using Base = netrep::command::BaseEraseCommand;

    static auto restorer(const netrep::obj::HierarchyMemento& memento)
    {
        return [&memento](Item* item) { memento.restore(item, Base::RESTORE_FLAGS); };
    }

    void restoreAside(Items& items, std::uint32_t uid)
    {
        Item* moved = items.append(restorer(this->_savedObjects.at(uid)));
        if (!moved) {
            this->setObsolete(true);
            return;
        }
        const std::uint32_t movedUid = moved->netrep::obj::ObjectNode::uid();
        Logger::TESMIR->warn("\"{}\": uid {} was taken meanwhile, the item comes back as uid {}",
            this->text().toStdString(), uid, movedUid);
        if (this->_uid == uid)
            this->_uid = movedUid;
    }
};

} // namespace tesmir::command
