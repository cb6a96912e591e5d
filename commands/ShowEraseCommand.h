#pragma once

#include "model/Logger.h"
#include "replication/command/EraseCommand.h"

namespace tesmir::command {

// Erases one item (uid 0: every item) of a show list; undo brings every erased item back with
// its subtree. An item whose uid was taken meanwhile (by another user's edit) returns under the
// lowest free uid with a warning rather than being lost, and the redo that follows erases it
// there.
template <class ListClass, std::uint32_t Key>
class ShowEraseCommand : public netrep::command::EraseCommand<ListClass, Key> {
public:
    using Item = typename ListClass::Item;
    using Items = netrep::obj::List_<Item>;
    using netrep::command::EraseCommand<ListClass, Key>::EraseCommand;

protected:
    void undoOn(ListClass& list) override
    {
        Items& items = list;
        for (const auto& [uid, memento] : this->_savedObjects) {
            const auto restore = [&memento = memento](Item* item) { memento.restore(item, Base::RESTORE_FLAGS); };
            if (items.insert(uid, restore))
                continue;
            Item* moved = items.append(restore);
            if (!moved) {
                this->setObsolete(true);
                continue;
            }
            const std::uint32_t movedUid = moved->netrep::obj::Object::uid();
            Logger::TESMIR->warn("\"{}\": uid {} was taken meanwhile, the item comes back as uid {}",
                this->text().toStdString(), uid, movedUid);
            if (this->_uid == uid)
                this->_uid = movedUid;
        }
    }

private:
    using Base = netrep::command::BaseEraseCommand;
};

} // namespace tesmir::command
