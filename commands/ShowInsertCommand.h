#pragma once

#include "commands/ItemJson.h"
#include "commands/TakenName.h"
#include "model/layout/User.h"
#include "replication/command/InsertCommand.h"

#include <type_traits>

namespace tesmir::command {

// Creates an item in a show list (uid 0: the lowest free uid) with properties from a JSON text
// that is never logged; a new user's clear password is kept only as its hash. A name held apart
// that another item of the list answers to by then is refused, with the reason.
template <class ListClass>
class ShowInsertCommand : public netrep::command::InsertOperation<ListClass> {
public:
    using Item = typename ListClass::Item;

    ShowInsertCommand(const netrep::obj::Path& listPath, const std::uint32_t& uid, const QString& json,
        netrep::command::Command* parent = nullptr)
        : netrep::command::InsertOperation<ListClass>(listPath, uid, kept(json), parent)
    {
    }

protected:
    void redoOn(ListClass& list) override
    {
        netrep::obj::ObjectList<Item>& items = list;
        if (refusesTakenName(items))
            return;
        const auto init = [this](Item* item) { applyItemJson(item, this->json()); };
        Item* created = this->_uid != 0 ? items.insert(this->_uid, init) : items.append(init);
        if (created)
            this->_insertedUid = created->netrep::obj::ObjectNode::uid();
        else
            this->fail();
    }

private:
    // True, the redo refused with the reason, when the new item would take a name held apart that
    // another item of the list answers to.
    bool refusesTakenName(const netrep::obj::ObjectList<Item>& items)
    {
        if constexpr (NAMES_HELD_APART<Item>) {
            const QString taken = takenNameRefusal(Step::Redo, *this, items, nameOfItemJson(this->json()), 0);
            if (!taken.isEmpty())
                this->refuse(taken);
            return !taken.isEmpty();
        }
        return false;
    }

    static QString kept(const QString& json)
    {
        if constexpr (std::is_base_of_v<User, Item>)
            return withPasswordHashed(json);
        else
            return json;
    }
};

} // namespace tesmir::command
