#pragma once

#include "commands/TakenName.h"
#include "model/Logger.h"
#include "replication/command/EraseCommand.h"

#include <map>
#include <vector>

namespace tesmir::command {

// Erases one item (uid 0: every item) of a show list; undo brings every erased item back with
// its subtree. An item whose uid was taken meanwhile (by another user's edit) returns under the
// lowest free uid with a warning rather than being lost, and the redo that follows erases it
// there. An undo that would bring back a name held apart that another item of the list answers
// to by then brings back nothing and is refused, with the reason.
template <class ListClass>
class ShowEraseCommand : public netrep::command::EraseOperation<ListClass> {
public:
    using Item = typename ListClass::Item;
    using Items = netrep::obj::ObjectList<Item>;
    using netrep::command::EraseOperation<ListClass>::EraseOperation;

    // Keeps the name of an item whose name is held apart beside its snapshot.
    bool saveObject(const netrep::obj::ObjectNode* object) override
    {
        const bool saved = Base::saveObject(object);
        if constexpr (NAMES_HELD_APART<Item>) {
            if (const auto* item = dynamic_cast<const Item*>(object); saved && item)
                _names[object->uid()] = item->name();
        }
        return saved;
    }

protected:
    void redoOn(ListClass& list) override
    {
        _names.clear();
        netrep::command::EraseOperation<ListClass>::redoOn(list);
    }

    // Items go back to their own uids first, so that one moved aside takes no uid another needs.
    void undoOn(ListClass& list) override
    {
        Items& items = list;
        if (refusesTakenName(items))
            return;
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

    // True, the undo refused with the reason, when an item saved would come back under a name
    // another item of the list answers to.
    bool refusesTakenName(const Items& items)
    {
        if constexpr (NAMES_HELD_APART<Item>) {
            for (const auto& saved : _names) {
                const QString refusal = takenNameRefusal(Step::Undo, *this, items, saved.second, 0);
                if (!refusal.isEmpty()) {
                    this->refuse(refusal);
                    return true;
                }
            }
        }
        return false;
    }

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

    // The names of the items the last redo erased, by uid, for the lists whose names are held apart.
    std::map<std::uint32_t, QString> _names;
};

} // namespace tesmir::command
